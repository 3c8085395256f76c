#pragma once

#include "canvas/tlvLineStyle.h"

#include <cstdint>

namespace talven::canvas {

// A filled area with a border; the visible flag switches fill and border together.
class tlvBackgroundStyle {
public:
    tlvBackgroundStyle() = default;
    virtual ~tlvBackgroundStyle() = default;

    tlvLineStyle m_border;
    bool m_filled = true;
    std::uint32_t m_fillColor = 0xffffffff;
    bool m_visible = true;
};

} // namespace talven::canvas
