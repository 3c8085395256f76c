/*
 * Turns the text entries of deck keywords into numbers and hands out a keyword's first record in
 * the shape the caller expects. Trouble is reported by exception: std::invalid_argument for text
 * that is not wholly a number, std::out_of_range for a first record of another type.
 */
#include "deck/featuremodel/DeckValues.h"

#include "deck/tlvEclKeyword.h"
#include "deck/tlvEclRecordMultiLine.h"

#include <charconv>
#include <stdexcept>

namespace featuremodel {

namespace {

// The result is a view into the caller's text; blank text gives an empty view, which both number
// converters refuse.
std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

[[noreturn]] void BadCast()
{
    throw std::invalid_argument("bad cast");
}

} // namespace

int ToInt(std::string_view text)
{
    text = Trimmed(text);
    // std::from_chars accepts a minus but no plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: 3.5 stops at the point and is refused, as is a number too
    // large for int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        BadCast();
    return value;
}

double ToDouble(std::string_view text)
{
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // 1.5E3 gives 1500, while 1.5D3 stops at the D and is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        BadCast();
    return value;
}

std::string Unquoted(std::string_view text)
{
    text = Trimmed(text);
    // The size test keeps a lone quote from counting as both ends.
    if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return std::string(text);
}

const tlvDeckValueList& FirstRecordValues(const tlvEclKeyword& keyword)
{
    const auto* record = dynamic_cast<const tlvEclRecordSingleLine*>(keyword.GetRecord(0));
    // Rows are refused even if the first cast lets them through; FirstRecordRows is for those.
    if (!record || dynamic_cast<const tlvEclRecordMultiLine*>(record))
        throw std::out_of_range("index is out of range");
    return record->GetValues();
}

const tlvEclRecordMultiLine& FirstRecordRows(const tlvEclKeyword& keyword)
{
    const auto* record = dynamic_cast<const tlvEclRecordMultiLine*>(keyword.GetRecord(0));
    if (!record)
        throw std::out_of_range("index is out of range");
    return *record;
}

void ReadDoubles(const tlvEclKeyword& keyword, std::vector<double>& values)
{
    // Fetched before the clear, so a wrong record type leaves values untouched.
    const tlvDeckValueList& texts = FirstRecordValues(keyword);
    values.clear();
    values.reserve(texts.size());
    for (std::string_view text : texts)
        values.push_back(ToDouble(text));
}

} // namespace featuremodel
