#pragma once

#include <string>
#include <string_view>
#include <vector>

class tlvDeckValueList;
class tlvEclKeyword;
class tlvEclRecordMultiLine;

// Reading numbers out of deck keywords for the feature model. A text that is not a whole number
// where one is required raises "bad cast" (std::invalid_argument), and a record that is absent
// raises "index is out of range" (std::out_of_range); the commands report either and go on.
namespace featuremodel {

int ToInt(std::string_view text);
double ToDouble(std::string_view text);

// A text value without its quotes and surrounding blanks.
std::string Unquoted(std::string_view text);

// The values of a keyword's first record (a one-line record or a cell array).
const tlvDeckValueList& FirstRecordValues(const tlvEclKeyword& keyword);
// The rows of a keyword's first record (WELSPECS, COMPDAT, EQUALS).
const tlvEclRecordMultiLine& FirstRecordRows(const tlvEclKeyword& keyword);

// Every value of the first record as a double / an int, in order.
void ReadDoubles(const tlvEclKeyword& keyword, std::vector<double>& values);

} // namespace featuremodel
