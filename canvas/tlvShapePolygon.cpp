/*
 * Holds an outline as world vertices and draws it as pen strokes with a circle on each vertex,
 * converting to pixels through the owner at each draw. Vertices arrive in world units or as screen
 * positions, and both ways end in AddVertex, which refreshes the bounds. Drawing depends on those
 * bounds being valid, so code that changes m_vertices directly has to call UpdateBounds itself.
 */
#include "canvas/tlvShapePolygon.h"

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvPlotObject.h"

namespace talven::canvas {

tlvShapePolygon::tlvShapePolygon(int id, int kind) : tlvPlotShape(id, kind)
{
    m_vertexMarker.m_filled = true;
    m_vertexMarker.m_fillColor = 0xffffffff;
    m_vertexMarker.m_visible = true;
    m_vertexMarker.m_symbolSize = 5;
}

void tlvShapePolygon::Draw(tlvCanvasRenderer& renderer)
{
    if (!m_boundsValid || m_owner == nullptr || m_vertices.empty())
        return;
    if (m_outlineStyle.m_visible) {
        renderer.SetDashStyle(m_outlineStyle.m_dash.m_dashStyle);
        renderer.SetPenColor(m_outlineStyle.m_color);
        renderer.SetPenWidth(static_cast<int>(m_outlineStyle.m_width));
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
        // Kept for the closing stroke, which returns to exactly this pixel.
        const int x0 = m_owner->ToScreenX(m_vertices.front().x);
        const int y0 = m_owner->ToScreenY(m_vertices.front().y);
        renderer.MoveTo(x0, y0);
        // Begins with the vertex the pen already stands on, so the first stroke has no length.
        for (const tlvWorldPoint& v : m_vertices)
            renderer.LineTo(m_owner->ToScreenX(v.x), m_owner->ToScreenY(v.y));
        if (m_closed)
            renderer.LineTo(x0, y0);
    }
    if (m_vertexMarker.m_visible) {
        // The outline may have left its own pen selected, so the marker's pen and brush are set
        // afresh before the circles.
        const tlvLineStyle& border = m_vertexMarker.m_border;
        renderer.SetFillColor(m_vertexMarker.m_fillColor, m_vertexMarker.m_filled);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
        renderer.SetPenWidth(border.m_visible ? static_cast<int>(border.m_width) : 0);
        renderer.SetPenColor(border.m_color);
        renderer.SetDashStyle(border.m_dash.m_dashStyle);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
        const int s = static_cast<int>(m_vertexMarker.m_symbolSize);
        for (const tlvWorldPoint& v : m_vertices) {
            const int x = m_owner->ToScreenX(v.x);
            const int y = m_owner->ToScreenY(v.y);
            renderer.DrawEllipse(x - s, y - s, x + s, y + s);
        }
    }
}

void tlvShapePolygon::UpdateBounds()
{
    SetBoundsFromPoints(m_vertices, 0.0);
}

bool tlvShapePolygon::AddScreenVertex(int x, int y)
{
    // The pixel-to-world conversion belongs to the owner, so without one nothing is added.
    if (m_owner == nullptr)
        return false;
    AddVertex(m_owner->ToWorldX(x), m_owner->ToWorldY(y));
    return true;
}

void tlvShapePolygon::ClearPoints()
{
    m_vertices.clear();
    m_boundsValid = false;
}

void tlvShapePolygon::AddVertex(double x, double y)
{
    m_vertices.push_back({x, y});
    UpdateBounds();
}

} // namespace talven::canvas
