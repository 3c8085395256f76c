#pragma once

#include "canvas/tlvFontStyle.h"
#include "canvas/tlvObjectStyle.h"
#include "canvas/tlvPlotShape.h"

#include <vector>

namespace talven::canvas {

// A well path: a line through the points, a filled marker at each and the well's name above
// the first point.
class tlvPlotWellTrack : public tlvPlotShape {
public:
    tlvPlotWellTrack(int id, int kind);
    ~tlvPlotWellTrack() override = default;

    void Draw(tlvCanvasRenderer& renderer) override;
    // Bounds of the points widened by the marker radius; invalid for an empty track.
    void UpdateBounds() override;
    void ClearPoints() override;
    bool IntersectsRect(int x1, int y1, int x2, int y2) override;

    std::vector<tlvWorldPoint> m_points;
    int m_markerRadius = 7;
    tlvObjectStyle m_lineStyle{0xff000000, 2};
    // Its visible flag switches the whole drawing; size is the marker half-size.
    tlvObjectStyle m_markerFill{0x000000ff, 1};
    tlvObjectStyle m_markerOutline{0xff000000, 1};
    tlvFontStyle m_nameFont;
    // Where the name comes among the map's labels (tlvMapLabels::Priority): a well off the
    // shown slice gives way to one in it.
    int m_namePriority = 0;
};

} // namespace talven::canvas
