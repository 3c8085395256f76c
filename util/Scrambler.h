#pragma once

#include <string>

namespace talven::utils {

// A reversible scrambling (not encryption) of texts the deck classes store: it keeps them from
// being read or edited by eye, nothing more. It works on the UTF-16LE bytes of the text, so the
// output is the same on every platform.
std::wstring ScrambleString(const std::wstring& text, const std::wstring& key);
std::wstring UnscrambleString(const std::wstring& scrambled, const std::wstring& key);

} // namespace talven::utils
