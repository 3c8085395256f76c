#pragma once

#include <ostream>
#include <string>
#include <vector>

// Array keywords of the feature model's text outputs: a header line with the banner "Exported
// by PONDIX", the values, and "/".

// Fixed notation with 4 decimals, 7 values a line; returns 0.
int WriteDoubleArrayKeyword(const std::string& name, const std::vector<double>& values, std::ostream& out);
// Ten significant digits, 7 values a line: volumes that span many magnitudes; returns 0.
int WriteVolumeArrayKeyword(const std::string& name, const std::vector<double>& values, std::ostream& out);
// Integers, breakValue + 1 a line; returns 0.
int WriteIntArrayKeyword(const std::string& name, const std::vector<int>& values, std::ostream& out, int breakValue);
// The fixed restart request and time-step controls of an exported deck.
void WriteRptrst(std::ostream& out);
void WriteTuning(std::ostream& out);
