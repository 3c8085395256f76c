#pragma once

#include <ostream>
#include <string>
#include <vector>

// Writes one deck keyword holding a float per cell (SWATINIT of the history match): 4 decimals,
// 7 values a line, ended by "/". Leaves the stream in fixed notation; returns 0.
int WriteFloatArrayKeyword(const std::string& name, const std::vector<float>& values, std::ostream& out);
