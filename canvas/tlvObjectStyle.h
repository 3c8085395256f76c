#pragma once

#include <cstdint>

namespace talven::canvas {

// Look of a simple drawn element: selection marks, streamlines, well tracks; the root of the font
// style. Colours are packed 0xAABBGGRR.
class tlvObjectStyle {
public:
    tlvObjectStyle() = default;
    tlvObjectStyle(std::uint32_t colour, int width) : m_color(colour), m_width(width) {}
    virtual ~tlvObjectStyle() = default;

    int m_dashStyle = 0;
    bool m_filled = true;
    std::uint32_t m_color = 0xff000000;
    int m_width = 1;
    int m_size = 1; // marker half-size in pixels
    bool m_visible = true;
};

} // namespace talven::canvas
