/*
 * Checks a grid of value-coloured cells and a set of streamlines against the calls they send to a
 * recording renderer. The drawing tests use plots from IdentityPlot, whose data coordinates come
 * back unchanged as pixels. They fill the public lists directly, so the derived state has to be
 * refreshed in order: the value range first, then the colour table, then the cell colours.
 */
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotGrid2D.h"
#include "canvas/tlvPlotStreamLine.h"
#include "canvas/tlvViewport.h"
#include "tests/canvas/PlotTestFixtures.h"
#include "tests/canvas/support/tlvRecordingRenderer.h"

#include <gtest/gtest.h>

using namespace talven::canvas;
using talven::canvas::testing::tlvRecordingRenderer;

using plottest::IdentityPlot;
using plottest::Square;

TEST(PlotGridTest, FactoryBuildsEveryKindOfThisFamily)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    for (int kind : {1, 2, 3, 5}) {
        tlvPlotObject* plot = viewport.CreatePlotObject(kind);
        ASSERT_NE(plot, nullptr) << kind;
        EXPECT_EQ(plot->GetPlotKind(), kind);
    }
    EXPECT_NE(dynamic_cast<tlvPlotGrid2D*>(viewport.FindPlotObjectByKind(3)), nullptr);
    EXPECT_NE(dynamic_cast<tlvPlotStreamLine*>(viewport.FindPlotObjectByKind(5)), nullptr);
}

TEST(PlotGridTest, CellsWithoutEdgesKeepTheirPlaceButAreNotDrawnFittedOrLabelled)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    auto* grid = IdentityPlot<tlvPlotGrid2D>(viewport, tlvPlotObject::KIND_GRID);
    // The middle cell has a value but no edges. Its 99.0 still sets the top of the value range,
    // and it keeps slot 1 in m_cellColors, so cell and colour indices stay parallel.
    grid->m_cells = {Square(100, 100, 10, 5.0), st_voronoi_cell{1000, 1000, 99.0, {}}, Square(200, 100, 10, 0.1)};
    grid->UpdateValueRange();
    EXPECT_EQ(grid->m_valueMin, 0.1);
    EXPECT_EQ(grid->m_valueMax, 99.0);
    grid->SetColorNodeCount(1);
    EXPECT_EQ(grid->m_colorTable.GetNodeCount(), 2u);
    ASSERT_EQ(grid->m_cellColors.size(), 3u);
    EXPECT_EQ(grid->m_cellColors[1], grid->m_colorTable.m_maxColor.GetPacked());

    tlvRecordingRenderer renderer;
    grid->Draw(renderer);
    const auto triangles = renderer.Calls("FillTriangle");
    // Each square is filled as a fan from its centre, one triangle per edge: 2 squares x 4 edges =
    // 8.
    ASSERT_EQ(triangles.size(), 8u);
    EXPECT_EQ(triangles[0].args, (std::vector<int>{100, 100, 90, 90, 110, 90}));
    EXPECT_EQ(triangles[0].fillColor, grid->m_cellColors[0]);
    EXPECT_EQ(renderer.Count("LineTo"), 8);
    const auto labels = renderer.Texts();
    EXPECT_EQ(labels, (std::vector<std::string>{"5", "0.1"}));
    EXPECT_EQ(renderer.Calls("DrawTextAligned")[0].args, (std::vector<int>{100, 100, 0, 3}));

    // Without padding the limits are the outer edges of the two squares, 100 - 10 and 200 + 10.
    // The edgeless cell at 1000 must not stretch them.
    grid->m_paddingRatio = 0.0;
    grid->FitToData();
    EXPECT_EQ(grid->XAxis().m_min, 90.0);
    EXPECT_EQ(grid->XAxis().m_max, 210.0);
    EXPECT_EQ(grid->YAxis().m_max, 110.0);

    // Colours follow a new table range only after UpdateCellColors.
    const std::uint32_t before = grid->m_cellColors[0];
    grid->m_colorTable.m_minValue = 10.0;
    grid->m_colorTable.m_maxValue = 20.0;
    grid->RebuildColorTable();
    EXPECT_EQ(grid->m_cellColors[0], before);
    grid->UpdateCellColors();
    // The value 5 lies below the new range 10..20 and is clamped to the lowest colour.
    EXPECT_EQ(grid->m_cellColors[0], grid->m_colorTable.m_minColor.GetPacked());
}

TEST(PlotGridTest, HitTestFindsTheCellStrictlyInsideAndVisible)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    auto* grid = IdentityPlot<tlvPlotGrid2D>(viewport, tlvPlotObject::KIND_GRID);
    grid->m_cells = {st_voronoi_cell{}, Square(100, 100, 10, 1.0), Square(120, 100, 10, 2.0), Square(390, 100, 20, 3.0)};
    // The result tells the kind of hit: 3 for a cell, 4 for the legend, -1 for nothing. The cell's
    // index goes to the viewport's selection and counts the empty cell at 0.
    EXPECT_EQ(grid->HitTest(104, 97), 3);
    EXPECT_EQ(viewport.m_hitKind, 3);
    ASSERT_FALSE(viewport.m_selection.m_indices.empty());
    EXPECT_EQ(viewport.m_selection.m_indices[0], 1);
    EXPECT_EQ(grid->HitTest(125, 103), 3);
    EXPECT_EQ(viewport.m_selection.m_indices[0], 2);

    EXPECT_EQ(grid->HitTest(110, 100), -1) << "on the shared edge of two cells";
    // The diagonal from the centre (100, 100) to the corner (110, 90) holds the points with x + y
    // = 200, so (105, 95) is inside neither triangle.
    EXPECT_EQ(grid->HitTest(105, 95), -1) << "on the diagonal between two triangles of a cell";
    EXPECT_EQ(grid->HitTest(300, 200), -1);
    grid->SetRanges(0, 380, 300, 0);
    grid->UpdateTransform();
    EXPECT_EQ(grid->HitTest(385, 100), -1) << "the cell's centre is outside the axis range";

    tlvPlotGrid2D empty(9);
    EXPECT_EQ(empty.HitTest(0, 0), -1);
    empty.m_legendBox = {0, 0, 10, 10};
    EXPECT_EQ(empty.HitTest(10, 10), 4);
    empty.UpdateValueRange();
    empty.FitToData(); // no cells: ranges stay
    EXPECT_EQ(empty.XAxis().m_min, 0.0);
}

TEST(PlotStreamLineTest, SegmentsTakeTheColourOfTheValueAtTheirEnd)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    auto* plot = IdentityPlot<tlvPlotStreamLine>(viewport, tlvPlotObject::KIND_STREAMLINE);
    tlvRecordingRenderer renderer;
    plot->SetData({1, 2}, {1, 2});
    plot->Draw(renderer);
    EXPECT_TRUE(renderer.m_calls.empty()) << "no streamlines: nothing at all";

    plot->m_streamLines = {
        {"I1", "P1", {0, 50, 100}, {10, 10, 10}, {0, 5, 10}},
        {"I2", "P2", {7}, {7}, {1}},
        {"I3", "P3", {0, 10, 20, 30}, {20, 20, 20, 20}, {1, 2}}, // short value list
    };
    plot->UpdateValueRange();
    EXPECT_EQ(plot->m_valueMin, 0.0);
    EXPECT_EQ(plot->m_valueMax, 10.0);
    plot->SetColorNodeCount(0);
    EXPECT_EQ(plot->m_colorTable.GetNodeCount(), 2u);
    plot->m_colorTable.m_nodeCount = 11;
    plot->RebuildColorTable();
    // ClearData leaves the streamlines and the colour table alone: the draw below still finds
    // both.
    plot->ClearData();

    renderer.Clear();
    plot->Draw(renderer);
    const auto moves = renderer.Calls("MoveTo");
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[1].args, (std::vector<int>{7, 7}));
    const auto lines = renderer.Calls("LineTo");
    ASSERT_EQ(lines.size(), 3u) << "two segments, then one where values run out";
    // The segment from value 0 to value 5 takes the colour of 5, not of its start or its mean.
    EXPECT_EQ(lines[0].penColor, plot->m_colorTable.GetColor(5).GetPacked());
    EXPECT_EQ(lines[1].penColor, plot->m_colorTable.m_maxColor.GetPacked());
    EXPECT_EQ(lines[2].args, (std::vector<int>{10, 20}));

    plot->m_streamLines = {{"", "", {0, 100}, {0, 50}, {0, 0}}};
    plot->FitToData();
    // The padding is a tenth of the span on each side: 100 gives 10, and 50 gives 5.
    EXPECT_DOUBLE_EQ(plot->XAxis().m_min, -10.0);
    EXPECT_DOUBLE_EQ(plot->XAxis().m_max, 110.0);
    EXPECT_DOUBLE_EQ(plot->YAxis().m_max, 55.0);
}
