/*
 * Draws a well path in screen coordinates through the plot object in m_owner, keeps its world
 * bounds and answers rectangle hits. Positions are converted from m_points at the time of use, so
 * a zoom or pan needs no update here. The name is either written at once or handed to the owner's
 * label collector, which sets it later with other labels. Without an owner nothing is drawn or
 * hit.
 */
#include "canvas/tlvPlotWellTrack.h"

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvMapLabels.h"
#include "canvas/tlvPlotObject.h"

#include <algorithm>

namespace talven::canvas {

tlvPlotWellTrack::tlvPlotWellTrack(int id, int kind) : tlvPlotShape(id, kind)
{
    m_markerFill.m_size = 1;
    m_markerFill.m_visible = true;
    // Opaque black: a name drawn with alpha 0 is never seen.
    m_nameFont.m_color = 0xff000000;
}

void tlvPlotWellTrack::Draw(tlvCanvasRenderer& renderer)
{
    if (m_owner == nullptr || !m_markerFill.m_visible || m_points.empty())
        return;
    // Text background mode 1 is transparent in GDI terms, so the name does not blank out the track
    // under it.
    renderer.SetBkMode(1);
    renderer.SetPenColor(m_lineStyle.m_color);
    renderer.SetPenWidth(m_lineStyle.m_width);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    renderer.MoveTo(m_owner->ToScreenX(m_points.front().x), m_owner->ToScreenY(m_points.front().y));
    for (std::size_t i = 1; i < m_points.size(); ++i)
        renderer.LineTo(m_owner->ToScreenX(m_points[i].x), m_owner->ToScreenY(m_points[i].y));

    // Half-size of the drawn marker; the name offset and the bounds use m_markerRadius instead.
    const int r = m_markerFill.m_size;
    for (const tlvWorldPoint& p : m_points) {
        const int x = m_owner->ToScreenX(p.x);
        const int y = m_owner->ToScreenY(p.y);
        renderer.SetPenColor(m_markerOutline.m_color);
        renderer.SetPenWidth(m_markerOutline.m_width);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
        renderer.SetFillColor(m_markerFill.m_color, true);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
        renderer.FillEllipse(x - r, y - r, x + r, y + r);
    }

    if (m_showName) {
        const int x = m_owner->ToScreenX(m_points.front().x);
        const int y = m_owner->ToScreenY(m_points.front().y);
        if (tlvMapLabels* labels = m_owner->GatheringMapLabels()) {
            // Set with the map's other labels, clear of them and of every well's markers.
            for (const tlvWorldPoint& p : m_points)
                labels->AddMarker(m_owner->ToScreenX(p.x), m_owner->ToScreenY(p.y), r);
            // The label is placed later by the collector, so the direct text path below must not
            // run as well.
            labels->AddBeside(m_name, m_nameFont, x, y, m_markerRadius, m_namePriority);
            return;
        }
        renderer.SetFont(m_nameFont);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
        int w = 0, h = 0;
        renderer.MeasureText(m_name, w, h);
        // Starts the text its own height plus the radius above the first point: y 100, h 12 and
        // radius 7 give 81.
        renderer.DrawTextAligned(x, y - h - m_markerRadius, m_name, 1, 3);
    }
}

void tlvPlotWellTrack::UpdateBounds()
{
    if (m_points.empty()) {
        m_xMin = m_yMin = m_xMax = m_yMax = 0.0;
        m_boundsValid = false;
        return;
    }
    SetBoundsFromPoints(m_points, m_markerRadius);
}

void tlvPlotWellTrack::ClearPoints()
{
    m_points.clear();
    m_boundsValid = false;
}

bool tlvPlotWellTrack::IntersectsRect(int x1, int y1, int x2, int y2)
{
    // Tests the points themselves; a segment crossing the rectangle between two points is no hit.
    if (m_owner == nullptr || m_points.empty())
        return false;
    // The corners may come in either order, as a rectangle can be dragged in any direction.
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    for (const tlvWorldPoint& p : m_points) {
        const double sx = m_owner->m_transform.WorldToScreenX(p.x);
        const double sy = m_owner->m_transform.WorldToScreenY(p.y);
        if (left <= sx && sx <= right && top <= sy && sy <= bottom)
            return true;
    }
    return false;
}

} // namespace talven::canvas
