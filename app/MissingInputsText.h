#pragma once

#include <QString>

#include <string>
#include <vector>

// The part of an analysis or history-match failure that says what the case lacks, to follow the
// message with its code: "：算例 SPE9 缺少数组 OIL_DEN, BO", "：算例 CASE 缺少向量 WWCTH". Without
// names it says what the code means for these computations (no grid, no restart, no
// streamlines, arrays of the wrong length); empty for any other code.
QString MissingInputsText(const std::string& caseName, int code, const std::vector<std::string>& arrays,
                          const std::vector<std::string>& vectors = {});
