#include "pages/AxisRoom.h"

#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLegend.h"
#include "canvas/tlvPlotLine.h"
#include "canvas/tlvViewport.h"

#include <algorithm>
#include <vector>

namespace pages {

void LeaveRoomForAxes(talven::canvas::tlvViewport& viewport)
{
    using talven::canvas::tlvPlotAxis2D;
    constexpr int kTitleRoom = 16;
    int left = 0, right = 0, top = 0, bottom = 0;
    for (int i = 0; i < viewport.GetPlotObjectCount(); ++i) {
        const tlvPlotAxis2D& x = viewport.GetPlotObject(i)->XAxis();
        const tlvPlotAxis2D& y = viewport.GetPlotObject(i)->YAxis();
        top += x.HasSide(tlvPlotAxis2D::SIDE_TOP) ? x.m_band : 0;
        bottom += x.HasSide(tlvPlotAxis2D::SIDE_BOTTOM) ? x.m_band : 0;
        left += y.HasSide(tlvPlotAxis2D::SIDE_LEFT) ? y.m_band : 0;
        right += y.HasSide(tlvPlotAxis2D::SIDE_RIGHT) ? y.m_band : 0;
    }
    viewport.m_autoLayout = false;
    viewport.m_marginLeft = left + kTitleRoom;
    viewport.m_marginRight = right + kTitleRoom;
    viewport.m_marginTop = top + kTitleRoom;
    viewport.m_marginBottom = bottom + kTitleRoom;
}

void LeaveRoomForLegends(talven::canvas::tlvViewport& viewport, talven::canvas::tlvCanvasRenderer& renderer)
{
    using talven::canvas::tlvPlotLegend;
    using talven::canvas::tlvPlotLine;
    using talven::canvas::tlvPlotObject;
    constexpr int kLegendRow = 20;  // one entry with the gap below it, in pixels
    constexpr int kMarkerRoom = 6;  // half a point marker under the last entry
    // The lines whose legends the viewport places: visible ones with a visible legend.
    std::vector<tlvPlotLine*> lines;
    for (int i = 0; i < viewport.GetPlotObjectCount(); ++i) {
        tlvPlotObject* object = viewport.GetPlotObject(i);
        const tlvPlotLegend* legend = object->m_visible && object->GetPlotKind() == tlvPlotObject::KIND_LINE
                                          ? object->GetLegend()
                                          : nullptr;
        if (legend && legend->m_visible)
            lines.push_back(static_cast<tlvPlotLine*>(object));
    }
    if (lines.empty())
        return;
    // The entries where the draw will put them: fewer columns than asked when the names are wide.
    viewport.LayoutLegends(renderer);
    int lowest = viewport.m_top;
    for (const tlvPlotLine* line : lines)
        lowest = std::max(lowest, line->m_legend.m_top);
    const int band = lowest - viewport.m_top + kLegendRow + kMarkerRoom;
    const int height = viewport.m_height;
    // In a box this short the legend would take half the plot: the curves keep their range.
    if (height <= 2 * band)
        return;
    for (tlvPlotLine* line : lines) {
        const double low = line->YAxis().m_min;
        const double high = line->YAxis().m_max;
        std::vector<tlvPlotLine*> sharing;
        double top = low;
        for (tlvPlotLine* other : lines) {
            if (other->YAxis().m_min != low || other->YAxis().m_max != high)
                continue;
            sharing.push_back(other);
            if (!other->m_yData.empty())
                top = std::max(top, *std::max_element(other->m_yData.begin(), other->m_yData.end()));
        }
        // A range below the curves' top is a zoom: it stays.
        const double needed = low + (top - low) * height / (height - band);
        if (top <= low || top > high || high >= needed)
            continue;
        for (tlvPlotLine* other : sharing) {
            other->YAxis().m_max = needed;
            other->UpdateTransform();
        }
    }
}

} // namespace pages
