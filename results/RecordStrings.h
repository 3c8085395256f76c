#pragma once

#include <string>
#include <vector>

class tlvEclDataItem;

// The "CHAR" values of a record, each cut at its first blank (names and keywords padded to 8
// characters); empty for a record of another type.
std::vector<std::string> CutStringValues(const tlvEclDataItem& item);
