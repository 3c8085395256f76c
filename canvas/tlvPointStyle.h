#pragma once

#include "canvas/tlvBackgroundStyle.h"

#include <cstdint>

namespace talven::canvas {

class tlvCanvasRenderer;

// A point marker: the background part gives outline and fill, its visible flag whether the
// marker is drawn at all. Symbols: 0 circle, 1 square, 2 triangle up, 3 triangle down, 4 cross.
class tlvPointStyle : public tlvBackgroundStyle {
public:
    tlvPointStyle();
    ~tlvPointStyle() override = default;

    int m_symbol = 0;
    std::uint64_t m_symbolSize = 5; // half-extent in pixels
};

// Draws the marker of style at screen (x, y): sets pen and brush from the style and draws its
// shape; an unknown symbol sets pen and brush but draws no shape. Nothing when the style is
// not visible.
void DrawPointMarker(tlvCanvasRenderer& renderer, const tlvPointStyle& style, int x, int y);

} // namespace talven::canvas
