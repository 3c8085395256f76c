/*
 * Draws one text in its own font at its position, or at that offset from the anchor; an empty text
 * leaves the renderer's font as it was.
 */
#include "canvas/tlvPlotAnotation.h"

#include "canvas/render/tlvCanvasRenderer.h"

namespace talven::canvas {

void tlvPlotAnotation::Draw(tlvCanvasRenderer& renderer)
{
    if (m_text.empty())
        return;
    renderer.SetFont(m_font);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    const int x = m_relative != 0 ? m_anchorX + m_x : m_x;
    const int y = m_relative != 0 ? m_anchorY + m_y : m_y;
    renderer.DrawTextAligned(x, y, m_text, m_hAlign, m_vAlign);
}

} // namespace talven::canvas
