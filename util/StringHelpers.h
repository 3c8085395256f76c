#pragma once

// Text helpers shared by every subsystem. Narrow strings are UTF-8 throughout (this platform's
// "ANSI code page" is UTF-8), wide strings are std::wstring; every conversion between the two
// lives here.

#include <string>
#include <vector>

namespace talven::utils {

// Wide -> UTF-8. Characters that are not Unicode scalar values become U+FFFD.
std::string CStringToUtf8(const std::wstring& text);
// Narrow (UTF-8) -> wide. Malformed byte sequences become U+FFFD, one per bad byte.
std::wstring StringToCString(const std::string& text);
// Wide -> narrow, up to the first zero character.
std::string WideToAcp(const std::wstring& text);
// Narrow -> wide over the narrow string's whole length (zero bytes included).
std::wstring AcpToWide(const std::string& text);

// Cuts text at every occurrence of any of the separator characters; empty pieces are dropped.
// pieces is emptied first.
void SplitString(const std::string& text, const std::string& separators, std::vector<std::string>& pieces);
void SplitString(const std::wstring& text, const std::wstring& separators, std::vector<std::wstring>& pieces);

// Splits at the last "\" (or the last "/" when there is no "\"). Without any separator the whole
// path is the folder, name is emptied and extension is left as it was.
void SplitPath(const std::string& path, std::string& folder, std::string& name, std::string& extension);
void SplitPath(const std::wstring& path, std::wstring& folder, std::wstring& name, std::wstring& extension);

// The path without its extension; the whole path when the last "." belongs to a folder name or
// there is none.
std::wstring StripExtension(const std::wstring& path);
std::string StripExtension(const std::string& path);

// The text after the last "\" (or the last "/" when there is no "\"); the whole path without any.
std::string FileNameOf(const std::string& path);

// Appends each string followed by separator.
template <typename It>
void AppendWithSeparator(It first, It last, const std::string& separator, std::string& text)
{
    for (; first != last; ++first) {
        text += *first;
        text += separator;
    }
}

// Joins with separator between the strings; an empty list gives the empty text. Always 0.
// The trailing separator is removed one character only, so a longer separator keeps all but
// its last character at the end.
int JoinStrings(const std::vector<std::string>& strings, std::string& text, const std::string& separator);

} // namespace talven::utils
