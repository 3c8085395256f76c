#pragma once

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvPlotLegend.h"
#include "canvas/tlvPlotObject.h"

#include <string>
#include <vector>

namespace talven::canvas::testing {

// A plot object of any kind that leaves a mark in the renderer when drawn ("draw:" or
// "legend:" and its name, through DrawTextInRect) and remembers the rectangles it was asked
// to select in. Kind 1 carries a legend entry like a line plot.
class tlvFakePlotObject : public tlvPlotObject {
public:
    explicit tlvFakePlotObject(int kind, const std::string& name = {}) : tlvPlotObject(0)
    {
        m_plotKind = kind;
        m_name = name;
        m_legend.SetName(name);
    }

    void Draw(tlvCanvasRenderer& renderer) override
    {
        DrawRegion(renderer, false);
        renderer.DrawTextInRect("draw:" + m_name, 0, 0, 0, 0);
        DrawRegion(renderer, true);
    }
    void DrawLegend(tlvCanvasRenderer& renderer) override
    {
        renderer.DrawTextInRect("legend:" + m_name, m_legend.m_left, m_legend.m_top, 0, 0);
    }
    int SelectPointsInRect(int x1, int y1, int x2, int y2) override
    {
        m_selectRects.push_back({x1, y1, x2, y2});
        return 1;
    }
    bool AddScreenPoint(int x, int y) override
    {
        m_screenPoints.push_back({x, y});
        return true;
    }
    tlvPlotLegend* GetLegend() override { return m_plotKind == KIND_LINE ? &m_legend : nullptr; }

    tlvPlotLegend m_legend;
    std::vector<std::vector<int>> m_selectRects;
    std::vector<std::vector<int>> m_screenPoints;
};

} // namespace talven::canvas::testing
