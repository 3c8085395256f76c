#include "util/Scrambler.h"

#include "util/Base64.h"
#include "util/StringHelpers.h"

#include <utility>
#include <vector>

namespace talven::utils {

namespace {

std::vector<char16_t> ToUtf16(const std::wstring& text)
{
    std::vector<char16_t> units;
    units.reserve(text.size());
    for (const wchar_t w : text) {
        char32_t c = static_cast<char32_t>(w);
        if constexpr (sizeof(wchar_t) > 2) {
            if (c >= 0x10000 && c <= 0x10FFFF) {
                c -= 0x10000;
                units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
                units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
                continue;
            }
            if (c > 0x10FFFF)
                c = 0xFFFD;
        }
        units.push_back(static_cast<char16_t>(c));
    }
    return units;
}

std::wstring FromUtf16(const std::vector<char16_t>& units)
{
    std::wstring text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if constexpr (sizeof(wchar_t) > 2) {
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
                ++i;
            }
        }
        text += static_cast<wchar_t>(c);
    }
    return text;
}

void CombineWithKey(std::vector<unsigned char>& bytes, const std::vector<char16_t>& key)
{
    if (key.empty())
        return;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= static_cast<unsigned char>(key[i % key.size()] & 0xFF);
}

// Byte 0 with the last, byte 2 with the third from last, ...: ceil(n / 2) swaps for n characters.
void SwapFromBothEnds(std::vector<unsigned char>& bytes, std::size_t characters)
{
    const std::size_t size = bytes.size();
    const std::size_t swaps = (characters + 1) / 2;
    for (std::size_t s = 0; s < swaps; ++s) {
        const std::size_t front = 2 * s;
        const std::size_t back = size - 1 - 2 * s;
        if (front < size && back < size)
            std::swap(bytes[front], bytes[back]);
    }
}

} // namespace

std::wstring ScrambleString(const std::wstring& text, const std::wstring& key)
{
    if (text.empty())
        return {};
    const std::vector<char16_t> units = ToUtf16(text);
    const std::size_t n = units.size();
    std::vector<unsigned char> bytes(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[2 * i] = static_cast<unsigned char>(units[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<unsigned char>(units[i] >> 8);
    }
    CombineWithKey(bytes, ToUtf16(key));
    SwapFromBothEnds(bytes, n);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(bytes[i] + 2 * n + i);
    return AcpToWide(Base64Encode(bytes));
}

std::wstring UnscrambleString(const std::wstring& scrambled, const std::wstring& key)
{
    std::vector<unsigned char> bytes = Base64Decode(WideToAcp(scrambled));
    const std::size_t m = bytes.size();
    if (m == 0)
        return {};
    for (std::size_t i = 0; i < m; ++i)
        bytes[i] = static_cast<unsigned char>(bytes[i] - (m + i));
    SwapFromBothEnds(bytes, m / 2);
    CombineWithKey(bytes, ToUtf16(key));
    std::vector<char16_t> units(m / 2);
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return FromUtf16(units);
}

} // namespace talven::utils
