#pragma once

#include "canvas/tlvDrawLineStyle.h"

#include <cstdint>

namespace talven::canvas {

// A pen: dash style, width (0 means no pen), visibility and packed colour.
class tlvLineStyle {
public:
    tlvLineStyle() = default;
    tlvLineStyle(std::uint32_t colour, std::uint64_t width, int dashStyle = 0, bool visible = true)
        : m_dash(dashStyle), m_width(width), m_visible(visible), m_color(colour)
    {
    }
    virtual ~tlvLineStyle() = default;

    tlvDrawLineStyle m_dash;
    std::uint64_t m_width = 1;
    bool m_visible = true;
    std::uint32_t m_color = 0xff000000;
};

} // namespace talven::canvas
