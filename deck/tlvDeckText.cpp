/*
 * Converts, changes case, trims, quotes and parses short texts, keeping no state between calls.
 * The wide case functions follow the current C locale, while the narrow ones change ASCII letters
 * only.
 */
#include "deck/tlvDeckText.h"

#include "util/StringHelpers.h"

#include <algorithm>
#include <charconv>
#include <cwctype>

namespace tlvDeckText {

std::string Narrow(const std::wstring& text)
{
    return talven::utils::WideToAcp(text);
}

std::wstring Wide(const std::string& text)
{
    // Deck names are nearly always ASCII: widen those directly.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::wstring(text.begin(), text.end());
    return talven::utils::AcpToWide(text);
}

std::wstring Upper(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

std::string Upper(std::string text)
{
    // Bytes of a multi-byte UTF-8 character are all 0x80 or above, so they miss this range and
    // stay intact.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::wstring TrimLeft(const std::wstring& text)
{
    const std::size_t first = text.find_first_not_of(L" \t\r\n");
    return first == std::wstring::npos ? std::wstring() : text.substr(first);
}

bool NeedsQuotes(std::string_view value)
{
    // Only a double hyphen counts: "-5" stays bare, while "A--B" gets quotes.
    return value.find_first_of(" \t,/*") != std::string_view::npos || value.find("--") != std::string_view::npos;
}

void AppendDeckValue(std::string& out, std::string_view value, bool quoted)
{
    // Tested first, so an empty value becomes a default even when quotes were asked for.
    if (value.empty()) {
        out += "1*";
    } else if (quoted || NeedsQuotes(value)) {
        out += '\'';
        out += value;
        out += '\'';
    } else {
        out += value;
    }
}

bool ParseInt(std::string_view text, long long& value)
{
    // from_chars accepts a leading minus but no plus, so the plus is dropped here; a lone "+" then
    // fails as empty.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the error code catches overflow, the end position trailing text. For
    // "12a" the result is false although value already holds 12, so callers must not use value
    // after a failure.
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseInt(const std::wstring& text, long long& value)
{
    std::string narrow;
    for (wchar_t c : text) {
        // Rejected before the cast, which could otherwise turn a foreign character into a digit:
        // 0x131 would become 0x31, "1".
        if (c > 0x7f)
            return false;
        narrow += static_cast<char>(c);
    }
    return ParseInt(std::string_view(narrow), value);
}

} // namespace tlvDeckText
