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

// Draws the marker shape of symbol at screen (x, y) with half-extent s using the current pen and
// brush; the square is filled only when filled is set. An unknown symbol draws nothing.
void DrawMarkerShape(tlvCanvasRenderer& renderer, int symbol, int x, int y, int s, bool filled);

// Sets pen (border colour and dash; width 0 when the border is hidden) and brush from the style,
// then draws its shape at its own symbol size. Nothing when the style is not visible.
void DrawPointMarker(tlvCanvasRenderer& renderer, const tlvPointStyle& style, int x, int y);

} // namespace talven::canvas
