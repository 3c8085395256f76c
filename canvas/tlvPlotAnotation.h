#pragma once

#include "canvas/tlvFontStyle.h"

#include <string>

namespace talven::canvas {

class tlvCanvasRenderer;

// A text at a pixel position with a font and an alignment; when relative, the position is an
// offset from the anchor.
class tlvPlotAnotation {
public:
    tlvPlotAnotation() = default;
    virtual ~tlvPlotAnotation() = default;

    virtual void Draw(tlvCanvasRenderer& renderer);

    int m_x = 0;
    int m_y = 0;
    int m_anchorY = 0;
    int m_anchorX = 0;
    int m_relative = 0;
    std::string m_text;
    tlvFontStyle m_font;
    int m_hAlign = 0; // 0 left, 1 centre, 2 right
    int m_vAlign = 3; // 3 top, 4 middle, 5 bottom
};

} // namespace talven::canvas
