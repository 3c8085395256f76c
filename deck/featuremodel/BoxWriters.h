#pragma once

#include <array>
#include <string>
#include <vector>

class tlvDeckValueList;

// A BOX of the deck: I1, I2, J1, J2, K1, K2, 1-based and inclusive.
using tlvCellBox = std::array<int, 6>;

// The box of the whole grid.
tlvCellBox WholeGridBox(const std::vector<int>& dims);

// Value-list writers of the reduced model's deck pass. The values fill the box in order, I
// fastest, then J, then K (for the whole grid: entry i takes value i). Cells of the box outside
// the grid and values beyond the box are passed over; cells beyond the values keep theirs.
void FillBoxDoubles(const tlvDeckValueList& values, std::vector<double>& target, const std::vector<int>& dims,
                    const tlvCellBox& box);
void FillBoxInts(const tlvDeckValueList& values, std::vector<int>& target, const std::vector<int>& dims,
                 const tlvCellBox& box);
// Every cell of the box gets the one value.
void SetBoxDouble(double value, std::vector<double>& target, const std::vector<int>& dims, const tlvCellBox& box);
void SetBoxInt(int value, std::vector<int>& target, const std::vector<int>& dims, const tlvCellBox& box);
