#pragma once

#include <cstdint>

namespace talven::canvas {

// An RGBA colour held as four bytes in memory order red, green, blue, alpha. Its packed form
// reads 0xAABBGGRR (red in the lowest byte): every style and colour table stores colours so.
class tlvColorRGBi {
public:
    tlvColorRGBi() = default;
    explicit tlvColorRGBi(std::uint32_t packed) { SetPacked(packed); }
    tlvColorRGBi(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 0xff)
        : m_red(red), m_green(green), m_blue(blue), m_alpha(alpha)
    {
    }
    virtual ~tlvColorRGBi() = default;

    std::uint32_t GetPacked() const
    {
        return static_cast<std::uint32_t>(m_red) | (static_cast<std::uint32_t>(m_green) << 8)
            | (static_cast<std::uint32_t>(m_blue) << 16) | (static_cast<std::uint32_t>(m_alpha) << 24);
    }
    void SetPacked(std::uint32_t packed)
    {
        m_red = static_cast<std::uint8_t>(packed & 0xff);
        m_green = static_cast<std::uint8_t>((packed >> 8) & 0xff);
        m_blue = static_cast<std::uint8_t>((packed >> 16) & 0xff);
        m_alpha = static_cast<std::uint8_t>((packed >> 24) & 0xff);
    }

    bool operator==(const tlvColorRGBi& other) const { return GetPacked() == other.GetPacked(); }

    std::uint8_t m_red = 0;
    std::uint8_t m_green = 0;
    std::uint8_t m_blue = 0;
    std::uint8_t m_alpha = 0xff;
};

} // namespace talven::canvas
