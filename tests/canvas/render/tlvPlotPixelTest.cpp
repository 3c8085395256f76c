/*
 * Draws grid maps and a colour legend into a back buffer and compares pixels with the colours that
 * the grid's own colour table gives for the same values. In the map tests a viewport creates the
 * grid, cells are added, and then the value range, the colour nodes and the fit to the data are
 * set before anything is drawn. Probe positions come from the grid's screen transform, so they are
 * read only after FitToData. One test also saves its picture, and another compares drawing through
 * a cached layer with direct drawing.
 */
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotGrid2D.h"
#include "canvas/tlvViewport.h"
#include "tests/canvas/PlotTestFixtures.h"
#include "tests/canvas/render/RendererTestSupport.h"
#include "tests/canvas/render/Spe9MapCells.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

using namespace talven::canvas;
using rendertest::BufferedPaint;
using rendertest::ColourNear;
using plottest::Square;

namespace {

// Gives the probes a known white background. The brush and pen settings stay changed afterwards,
// so code that draws next must select its own.
void PaintWhite(tlvCanvasRenderer& renderer, int width, int height)
{
    renderer.SetFillColor(0xffffffff, true);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    renderer.SetPenWidth(0);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    renderer.DrawRect(0, 0, width, height, true);
}


} // namespace

TEST(GridMapPixelTest, EachCellIsFilledWithTheColourOfItsValue)
{
    tlvViewport viewport(1, 0, 0, 300, 200);
    auto* grid = static_cast<tlvPlotGrid2D*>(viewport.CreatePlotObject(tlvPlotObject::KIND_GRID));
    grid->m_labelStyle.m_visible = false;
    // Six cells in two rows of three: centres at x = 50, 150, 250 and y = 50, 150, with values 3,
    // 13, 23 in the first row and 33, 43, 53 in the second.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            grid->m_cells.push_back(Square(50.0 + 100 * i, 50.0 + 100 * j, 50, 10.0 * (i + 3 * j) + 3));
    grid->UpdateValueRange();
    grid->SetColorNodeCount(6);
    // Without padding the 300 x 200 map fills the 300 x 200 viewport at one unit per pixel, which
    // puts the border between the first two columns at x = 100, where the last check probes.
    grid->m_paddingRatio = 0.0;
    grid->FitToData();

    BufferedPaint paint(300, 200);
    grid->Draw(paint.renderer);
    for (const st_voronoi_cell& cell : grid->m_cells) {
        const std::uint32_t expected = grid->m_colorTable.GetColor(cell.value).GetPacked();
        const int x = grid->ToScreenX(cell.x);
        const int y = grid->ToScreenY(cell.y);
        // Well inside one triangle of the fan, and at the centre where the triangles meet.
        EXPECT_EQ(paint.Pixel(x, y - 20), expected) << cell.value;
        EXPECT_TRUE(ColourNear(paint.Pixel(x, y), expected, 1)) << cell.value;
    }
    // Edges are drawn in black between the cells.
    EXPECT_TRUE(ColourNear(paint.Pixel(100, 50), 0xff000000, 100));
}

TEST(GridMapPixelTest, VerticalColourBarCellsShowTheNodeColours)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    auto* grid = static_cast<tlvPlotGrid2D*>(viewport.CreatePlotObject(tlvPlotObject::KIND_GRID));
    grid->m_showColorLegend = true;
    grid->m_legendLayout = 1;
    grid->m_colorTable.m_legendBackground->m_visible = false;
    BufferedPaint paint(400, 300);
    PaintWhite(paint.renderer, 400, 300);
    grid->DrawLegend(paint.renderer);

    const tlvLegendBox& box = grid->m_legendBox;
    // This must stop the test for a flat box: height / 5 is a divisor below and would be zero for
    // a height under 5.
    ASSERT_GT(box.m_bottom - box.m_top, 100);
    const tlvColorTable& table = grid->m_colorTable;
    const std::size_t n = table.GetNodeCount();
    const int height = box.m_bottom - box.m_top;
    for (std::size_t i = 0; i < n; ++i) {
        // Aims at the middle of cell i, counted up from the bottom. With a height of 200 and 10
        // nodes, cell 0 is probed 10 pixels above the bottom and cell 9 at 190. Ticks would then
        // be 40 apart, and a probe 39 to 41 pixels up moves three pixels higher.
        int y = box.m_bottom - static_cast<int>((i + 0.5) * height / n);
        // Label ticks cross the bar every height / 5 pixels: probe beside them.
        if ((box.m_bottom - y) % (height / 5) <= 1 || (box.m_bottom - y) % (height / 5) >= height / 5 - 1)
            y -= 3;
        // The lower end of step i when the range is cut into n equal parts: for a range of 0 to 10
        // and 5 nodes the values are 0, 2, 4, 6 and 8, so the maximum itself is not looked up.
        const double value = table.m_minValue + i * (table.m_maxValue - table.m_minValue) / n;
        EXPECT_EQ(paint.Pixel((box.m_left + box.m_right) / 2, y), table.GetColor(value).GetPacked()) << i;
    }
}

TEST(GridMapPixelTest, PermeabilityOfTheTopLayerOfSpe9IsDrawnAndSavedAsPng)
{
    // Absent data skips the test instead of failing it, first for the shared folder and then for
    // this case.
    SKIP_WITHOUT_SHARED_DATA();
    const std::filesystem::path folder = testsupport::SharedDataDir() / "cases" / "spe9";
    if (!std::filesystem::exists(folder / "SPE9.EGRID"))
        GTEST_SKIP() << "no SPE9 case";

    tlvViewport viewport(1, 30, 80, 880, 500);
    auto* grid = static_cast<tlvPlotGrid2D*>(viewport.CreatePlotObject(tlvPlotObject::KIND_GRID));
    grid->m_labelStyle.m_visible = false;
    grid->m_showColorLegend = true;
    grid->m_legendLayout = 1;
    grid->m_legend.m_annotation.m_text = "PERMX";
    ASSERT_TRUE(rendertest::AddSpe9PermxTopLayer(*grid, folder));
    // The exact count also guarantees that the probe index below, 12 + 24 * 12 = 300, exists.
    ASSERT_EQ(grid->m_cells.size(), 24u * 25u);
    grid->UpdateValueRange();
    grid->SetColorNodeCount(11);
    grid->FitToData();

    BufferedPaint paint(1200, 600);
    PaintWhite(paint.renderer, 1200, 600);
    viewport.Draw(paint.renderer);

    // A cell in the middle of the map shows its colour a few pixels inside its top triangle.
    const st_voronoi_cell& probe = grid->m_cells[12 + 24 * 12];
    const int x = grid->ToScreenX(probe.x);
    const int y = grid->ToScreenY(probe.y);
    // Going halfway from the centre to the first edge works whichever way the screen y axis runs:
    // a centre at 200 and an edge at 180 give 190.
    const int top = grid->ToScreenY(probe.edges[0].y1);
    const int inside = y + (top - y) / 2;
    EXPECT_EQ(paint.Pixel(x, inside), grid->m_colorTable.GetColor(probe.value).GetPacked());

    // The picture is written to the working directory and stays there after the test.
    const QString png = QString::fromStdString((std::filesystem::current_path() / "spe9_permx_layer1.png").string());
    ASSERT_TRUE(paint.renderer.GetBackBufferImage()->save(png, "PNG"));
}

TEST(GridMapPixelTest, CachedViewportLayerLandsWhereTheDirectDrawingDoes)
{
    // The same scene is drawn once per setting, and the probes of both passes are compared at the
    // end.
    std::vector<std::uint32_t> direct, cached;
    for (bool layerCache : {false, true}) {
        // The viewport starts away from the origin, so a cached layer placed without that offset
        // would shift the colours.
        tlvViewport viewport(1, 40, 60, 300, 200);
        viewport.m_layerCache = layerCache;
        auto* grid = static_cast<tlvPlotGrid2D*>(viewport.CreatePlotObject(tlvPlotObject::KIND_GRID));
        grid->m_labelStyle.m_visible = false;
        grid->m_edgeStyle.m_visible = false;
        for (int i = 0; i < 3; ++i)
            grid->m_cells.push_back(Square(50.0 + 100 * i, 50.0, 50, 30.0 * i));
        grid->UpdateValueRange();
        grid->SetColorNodeCount(3);
        grid->m_paddingRatio = 0.0;
        grid->FitToData();

        BufferedPaint paint(400, 300);
        PaintWhite(paint.renderer, 400, 300);
        viewport.Draw(paint.renderer);
        std::vector<std::uint32_t>& probes = layerCache ? cached : direct;
        for (const st_voronoi_cell& cell : grid->m_cells)
            probes.push_back(paint.Pixel(grid->ToScreenX(cell.x), grid->ToScreenY(cell.y) - 20));
        probes.push_back(paint.Pixel(30, 20)); // outside the viewport
        // Checked in both passes, because two equally wrong pictures would still satisfy the
        // comparison below.
        EXPECT_EQ(probes[0], grid->m_colorTable.GetColor(0.0).GetPacked());
    }
    EXPECT_EQ(direct, cached);
}
