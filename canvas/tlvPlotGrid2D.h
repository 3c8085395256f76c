#pragma once

#include "canvas/render/tlvScreenCellFiller.h"
#include "canvas/tlvObjectStyle.h"
#include "canvas/tlvPlotLineEx.h"
#include "geometry/voronoiRecords.h"

#include <cstdint>
#include <vector>

namespace talven::canvas {

using talven::geometry::st_voronoi_cell;
using talven::geometry::st_voronoi_segment;

// A map of cells coloured through the colour table, with optional edges and value labels and
// the shared colour-bar legend. Plot kind 3; it does not draw the line data of its base.
class tlvPlotGrid2D : public tlvPlotLineEx {
public:
    explicit tlvPlotGrid2D(std::int64_t id);
    ~tlvPlotGrid2D() override;

    // Cells go to the renderer's cell fill when it has one (see tlvScreenCellFiller), else
    // through DrawCellByCell; cells, edges and labels that cannot reach the plot box are skipped.
    void Draw(tlvCanvasRenderer& renderer) override;
    // Fills every cell triangle by triangle, brush and pen in the cell's colour.
    void DrawCellByCell(tlvCanvasRenderer& renderer);
    // 4 on the colour bar, 3 inside a cell (the viewport's selection then starts with the cell's
    // index), else -1. Boundaries are not inside.
    int HitTest(int x, int y) override;
    void FitToData() override;
    int SelectPointsInRect(int x1, int y1, int x2, int y2) override;
    // The table spans the value range with at least two nodes; the cell colours follow.
    void SetColorNodeCount(int count) override;

    // Leaves the range as it was when there are no cells.
    void UpdateValueRange();
    // The cells' colours, and whether some cells lie beyond the colour table's range.
    void UpdateCellColors();

    tlvObjectStyle m_edgeStyle;
    tlvObjectStyle m_fillStyle;
    tlvObjectStyle m_labelStyle;
    // The font of the value labels; its colour follows the label style's at each draw.
    tlvFontStyle m_valueFont;
    // Each edge and the centre form one triangle of a cell; a cell without edges keeps its place
    // but is neither drawn nor hit.
    std::vector<st_voronoi_cell> m_cells;
    double m_valueMax = 0.0;
    double m_valueMin = 0.0;
    std::vector<std::uint32_t> m_cellColors;

private:
    std::uint32_t CellColor(std::size_t index) const;
    // The cells that can reach the plot box, in screen pixels, into m_screenCells.
    void CollectScreenCells();
    void DrawEdges(tlvCanvasRenderer& renderer);
    // The plot box in pixels, widened by reach: what lies wholly outside it cannot be seen.
    struct ScreenBox {
        int left, top, right, bottom;
        bool Misses(int minX, int minY, int maxX, int maxY) const
        {
            return maxX < left || minX > right || maxY < top || minY > bottom;
        }
    };
    ScreenBox PlotBox(int reach) const;
    void DrawLabels(tlvCanvasRenderer& renderer);

    tlvScreenCells m_screenCells; // kept between redraws for its memory
};

} // namespace talven::canvas
