#pragma once

#include "canvas/tlvObjectStyle.h"
#include "canvas/tlvPlotLineEx.h"
#include "results/tlvStreamLineTrace.h"

#include <vector>

namespace talven::canvas {

// Streamlines as polylines whose segments take their colour from a value along the line through
// the colour table; well connections come through the inherited pair data. Plot kind 5. Value i
// belongs to the segment that ends at point i.
class tlvPlotStreamLine : public tlvPlotLineEx {
public:
    explicit tlvPlotStreamLine(std::int64_t id);
    ~tlvPlotStreamLine() override;

    // Nothing at all without streamlines; otherwise the streamlines, then the colour-mapped
    // line's own drawing.
    void Draw(tlvCanvasRenderer& renderer) override;
    // Pads by a tenth of each range.
    void FitToData() override;
    int SelectPointsInRect(int x1, int y1, int x2, int y2) override;
    void SetColorNodeCount(int count) override;

    // Both 0 when there are no values.
    void UpdateValueRange();

    tlvObjectStyle m_streamLineStyle;
    std::vector<tlvStreamLineTrace> m_streamLines;
    double m_valueMax = 0.0;
    double m_valueMin = 0.0;
};

} // namespace talven::canvas
