#pragma once

#include <string>
#include <string_view>

// Text helpers of the deck model. Narrow deck text is UTF-8, this platform's ANSI code page.
namespace tlvDeckText {

std::string Narrow(const std::wstring& text);
std::wstring Wide(const std::string& text);
std::wstring Upper(std::wstring text);
std::wstring Lower(std::wstring text);
std::string Upper(std::string text);
std::string Lower(std::string text);
std::wstring TrimLeft(const std::wstring& text);

// A value that would not read back as itself unquoted: it holds a separator, a "/", a "*", a
// quote or a comment mark.
bool NeedsQuotes(std::string_view value);

// Writes a value as a deck item: "1*" when defaulted, quoted when asked for or when needed.
void AppendDeckValue(std::string& out, std::string_view value, bool quoted);

// Strict decimal integer (optional sign, digits only); false for any other text.
bool ParseInt(std::string_view text, long long& value);
bool ParseInt(const std::wstring& text, long long& value);

} // namespace tlvDeckText
