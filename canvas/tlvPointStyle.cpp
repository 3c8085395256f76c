/*
 * Turns a marker style into renderer calls: DrawPointMarker selects pen and brush from the style,
 * then DrawMarkerShape issues the geometry for the symbol. DrawMarkerShape can also be called
 * alone, with whatever pen and brush are current.
 */
#include "canvas/tlvPointStyle.h"

#include "canvas/render/tlvCanvasRenderer.h"

#include <cmath>

namespace talven::canvas {

tlvPointStyle::tlvPointStyle() = default;

void DrawMarkerShape(tlvCanvasRenderer& renderer, int symbol, int x, int y, int s, bool filled)
{
    switch (symbol) {
    case 0:
        renderer.FillEllipse(x - s, y - s, x + s, y + s);
        break;
    case 1:
        renderer.DrawRect(x - s, y - s, x + s, y + s, filled);
        break;
    case 2:
    case 3: {
        // Equilateral triangle of side 2s: its height is sqrt(3) * s.
        const int h = static_cast<int>(std::sqrt(3.0) * 2.0 * s * 0.5);
        const int f = static_cast<int>(h * 0.5);
        // Screen y grows downward, so a positive base puts the flat edge below the centre and the
        // tip above. With s = 5, h is 8 and f is 4: symbol 2 has its edge at y + 4 and its tip at
        // y - 4.
        const int base = symbol == 2 ? f : -f;
        renderer.FillTriangle(x - s, y + base, x + s, y + base, x, y - base);
        break;
    }
    case 4:
        // Two pen strokes along the diagonals; the fill plays no part.
        renderer.MoveTo(x - s, y + s);
        renderer.LineTo(x + s, y - s);
        renderer.MoveTo(x - s, y - s);
        renderer.LineTo(x + s, y + s);
        break;
    default:
        break;
    }
}

void DrawPointMarker(tlvCanvasRenderer& renderer, const tlvPointStyle& style, int x, int y)
{
    if (!style.m_visible)
        return;
    renderer.SetPenColor(style.m_border.m_color);
    renderer.SetPenWidth(style.m_border.m_visible ? static_cast<int>(style.m_border.m_width) : 0);
    renderer.SetDashStyle(style.m_border.m_dash.m_dashStyle);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    renderer.SetFillColor(style.m_fillColor, style.m_filled);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    DrawMarkerShape(renderer, style.m_symbol, x, y, static_cast<int>(style.m_symbolSize), style.m_filled);
}

} // namespace talven::canvas
