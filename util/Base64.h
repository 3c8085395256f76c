#pragma once

#include <string>
#include <vector>

namespace talven::utils {

// Base64 with the standard alphabet, no "=" padding and no line breaks: a last group of one or
// two bytes gives two or three characters.
std::string Base64Encode(const std::vector<unsigned char>& bytes);
// Skips characters outside the alphabet (padding and line breaks included); a lone trailing
// character carries fewer than 8 bits and gives no byte.
std::vector<unsigned char> Base64Decode(const std::string& text);

} // namespace talven::utils
