#include "pages/AxisRoom.h"

#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotObject.h"
#include "canvas/tlvViewport.h"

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

} // namespace pages
