#pragma once

#include <string>

// Cell helpers of the run summary text reader.

// Removes leading and trailing spaces (the space character only; tabs stay).
void TrimBlanks(std::string& text);

// Code of a well control mode cell: 0 for a text holding "SHUT" or "STOP", the table's code for
// an exact match, else kUnknownCellCode.
float ControlModeCode(const std::string& text);
// Code of a time-step kind cell: "INIT" 1, "MAXF" 2, "REPT" 3, "HALF" 4, else kUnknownCellCode.
float StepTypeCode(const std::string& text);

constexpr float kUnknownCellCode = -999.999f;
