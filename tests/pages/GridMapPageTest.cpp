/*
 * Builds grid map pages from simulator cases and checks both the document's data and the painted
 * picture. OpenModel registers a case in the global g_resModelManager, BuildGridMap reads one
 * property of it into a CpondixDoc, and RefreshPlot redraws after a test has changed the layer,
 * view direction or time step directly on the document. Tests on pixels or screen coordinates hand
 * the document to a CpondixView and grab it, since painting settles the screen layout. The manager
 * is shared by all tests, so each starts with a new one, in which the first case opened gets id 1.
 */
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotGrid2D.h"
#include "canvas/tlvPlotShapeContainer.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/pages/PageTestSupport.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <atomic>
#include <thread>

using talven::canvas::tlvPlotGrid2D;
using talven::canvas::tlvPlotShapeContainer;

namespace {

// The simulator fixture of a 3x2x2 corner-point case: PERMX 800 in layer 1 and 300 in layer 2,
// wells PROD and INJ, three report steps.
class GridMapPage : public testing::Test {
protected:
    void SetUp() override
    {
        g_resModelManager = std::make_shared<tlvResModelManager>();
        const std::string deck = (testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.DATA").string();
        // The tests pass the literal id 1 to BuildGridMap, so an id other than 1 has to stop them
        // here.
        ASSERT_EQ(OpenModel(deck, 1, "eix", {}), 1);
    }
    void TearDown() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }

    // The kind number 3 finds the grid, and the result is dereferenced unchecked: call this after
    // a BuildGridMap that returned 0. The grid can be changed even through a const document.
    static tlvPlotGrid2D& Grid(const CpondixDoc& doc)
    {
        return *static_cast<tlvPlotGrid2D*>(doc.m_canvas.FindPlotObjectByKind(3));
    }
};

} // namespace

TEST_F(GridMapPage, BuildsOneViewportWithTheLayerCellsAndTheWellTracks)
{
    CpondixDoc doc;
    ASSERT_EQ(doc.BuildGridMap(1, "PERMX", 0), 0);
    EXPECT_EQ(doc.m_plotType, PT_GRIDMAP);
    EXPECT_EQ(doc.GetTitle(), "PERMX");
    EXPECT_EQ(doc.m_canvas.m_width, 1200);
    EXPECT_EQ(doc.m_canvas.m_height, 600);
    ASSERT_EQ(doc.m_canvas.GetViewportCount(), 1);
    // The document holds all 3 x 2 x 2 = 12 cells, while the grid object below gets the 3 x 2 = 6
    // cells of the shown layer.
    EXPECT_EQ(doc.m_nx * doc.m_ny * doc.m_nz, 12);
    EXPECT_EQ(doc.m_cellCorners.CellCount(), 12u);
    EXPECT_EQ(doc.m_timeSteps.size(), 3u);

    const tlvPlotGrid2D& grid = Grid(doc);
    EXPECT_EQ(grid.m_name, "PERMX");
    ASSERT_EQ(grid.m_cells.size(), 6u);
    for (const auto& cell : grid.m_cells) {
        EXPECT_FLOAT_EQ(cell.value, 800.0f);
        EXPECT_EQ(cell.edges.size(), 4u);
    }
    // These limits cover the whole property: 300 occurs in layer 2 only, which is not on show. The
    // colour table is fitted separately, to the shown cells.
    EXPECT_FLOAT_EQ(doc.m_valueMin, 300.0f);
    EXPECT_FLOAT_EQ(doc.m_valueMax, 800.0f);

    const auto* wells = static_cast<tlvPlotShapeContainer*>(doc.m_canvas.FindPlotObjectByKind(6));
    ASSERT_NE(wells, nullptr);
    EXPECT_EQ(wells->GetShapeCount(), 2u);
}

TEST_F(GridMapPage, LayerViewAndTimeStepChangesRedrawTheCells)
{
    CpondixDoc doc;
    ASSERT_EQ(doc.BuildGridMap(1, "PERMX", 0), 0);
    // Layers count from 1. Setting the member changes nothing on the canvas until RefreshPlot
    // runs.
    doc.m_layer = 2;
    doc.RefreshPlot();
    ASSERT_EQ(Grid(doc).m_cells.size(), 6u);
    EXPECT_FLOAT_EQ(Grid(doc).m_cells[0].value, 300.0f);

    // The front view of row 1: three columns by two layers, depth stretched five times.
    doc.m_viewDirection = 1;
    // In the front view the same member picks the row instead of the layer, so 1 now means row 1.
    doc.m_layer = 1;
    doc.RefreshPlot();
    ASSERT_EQ(Grid(doc).m_cells.size(), 6u);
    EXPECT_DOUBLE_EQ(doc.m_canvas.GetViewport(0)->m_yUnitWeight, 5.0);
    // Cell 0 lies in layer 1 (800) and cell 5, the last of 3 x 2, in layer 2 (300), so both layers
    // are in the section.
    EXPECT_FLOAT_EQ(Grid(doc).m_cells[0].value, 800.0f);
    EXPECT_FLOAT_EQ(Grid(doc).m_cells[5].value, 300.0f);

    CpondixDoc restart;
    ASSERT_EQ(restart.BuildGridMap(1, "SWAT", 2), 0);
    ASSERT_EQ(restart.m_cellValues.size(), 12u);
    // A copy, because RefreshPlot loads the new step into the same member and a reference would
    // compare the values with themselves.
    const std::vector<float> first = restart.m_cellValues;
    // Time steps count from 0, unlike layers: 2 is the last of the three.
    restart.m_curTimeStep = 2;
    restart.RefreshPlot();
    ASSERT_EQ(restart.m_cellValues.size(), 12u);
    EXPECT_NE(restart.m_cellValues, first) << "water moves between the first and the last step";
}

TEST_F(GridMapPage, UnknownCasesAndPropertiesBuildNothing)
{
    CpondixDoc doc;
    // An unknown case is refused before anything is set up: the plot type stays PT_NONE, there is
    // no viewport, and a refresh afterwards does nothing and returns 0.
    EXPECT_EQ(doc.BuildGridMap(7, "PERMX", 0), -1);
    EXPECT_EQ(doc.m_plotType, PT_NONE);
    EXPECT_EQ(doc.m_canvas.GetViewportCount(), 0);
    EXPECT_EQ(doc.RefreshPlot(), 0);

    // An unknown property is no error. The page is built with a grid that has no cells, and both
    // limits are 0 instead of the start values of a search for extremes.
    ASSERT_EQ(doc.BuildGridMap(1, "NOSUCH", 0), 0);
    EXPECT_TRUE(Grid(doc).m_cells.empty());
    EXPECT_EQ(doc.m_valueMax, 0.0f);
    EXPECT_EQ(doc.m_valueMin, 0.0f);
}

TEST_F(GridMapPage, TheViewPaintsEachCellInTheColourOfItsValue)
{
    auto document = std::make_unique<CpondixDoc>();
    // Bound before the move, since the unique_ptr is empty afterwards; valid while the view holds
    // the document.
    CpondixDoc& doc = *document;
    CpondixView view(std::move(document));
    view.resize(1200, 600);
    ASSERT_EQ(doc.BuildGridMap(1, "PERMX", 0), 0);
    doc.m_layer = 2;
    doc.RefreshPlot();
    const QImage image = view.grab().toImage();
    image.save(QString(PONDIX_TEST_OUTPUT_DIR) + "/gridmap-cp3x2x2.png");

    const tlvPlotGrid2D& grid = Grid(doc);
    ASSERT_EQ(grid.m_cells.size(), 6u);
    const auto& cell = grid.m_cells[1]; // cells 0 and 5 carry the well markers
    // Screen coordinates index the image directly, which holds at a device pixel ratio of 1. The
    // colour is compared with a tolerance of 2 per channel.
    const QColor shown = image.pixelColor(grid.ToScreenX(cell.x), grid.ToScreenY(cell.y));
    const talven::canvas::tlvColorRGBi expected = grid.m_colorTable.GetColor(cell.value);
    EXPECT_NEAR(shown.red(), expected.m_red, 2);
    EXPECT_NEAR(shown.green(), expected.m_green, 2);
    EXPECT_NEAR(shown.blue(), expected.m_blue, 2);

    // The colour bar lies in its own band below the map: below the plot box and every cell.
    ASSERT_TRUE(grid.m_legendBox.m_recorded);
    const auto* viewport = doc.m_canvas.GetViewport(0);
    // Screen y grows downwards, so a larger value is further down.
    EXPECT_GT(grid.m_legendBox.m_top, viewport->m_top + viewport->m_height);
    EXPECT_LT(grid.m_legendBox.m_bottom + 20, image.height()) << "room for the bar's labels";
    for (const auto& c : grid.m_cells)
        for (const auto& edge : c.edges)
            EXPECT_LT(grid.ToScreenY(edge.y1), grid.m_legendBox.m_top);

    // The compact axes' labels lie inside the box, some 70 pixels wide at the sides and 30 high
    // at the top and bottom: no cell reaches under them, in the top view nor in the
    // cross-section, whose cells span the width.
    for (const int direction : {0, 1}) {
        SCOPED_TRACE(direction == 0 ? "top view" : "front view");
        doc.m_viewDirection = direction;
        doc.m_layer = 1;
        doc.RefreshPlot();
        // Repaints so that the screen coordinates belong to the new direction. The grid and
        // viewport references date from the first build, so RefreshPlot has to refill those
        // objects and not replace them.
        view.grab();
        for (const auto& c : grid.m_cells)
            for (const auto& edge : c.edges) {
                EXPECT_GE(grid.ToScreenX(edge.x1), viewport->m_left + 70);
                EXPECT_LE(grid.ToScreenX(edge.x1), viewport->m_left + viewport->m_width - 70);
                EXPECT_GE(grid.ToScreenY(edge.y1), viewport->m_top + 30);
                EXPECT_LE(grid.ToScreenY(edge.y1), viewport->m_top + viewport->m_height - 30);
            }
    }
}

// Paints the map with and without the names and counts the pixels that differ. Nothing else
// changes between the two pictures, so the difference is what the names draw.
TEST_F(GridMapPage, WellNamesAreSeenOnTheMap)
{
    auto document = std::make_unique<CpondixDoc>();
    CpondixDoc& doc = *document;
    CpondixView view(std::move(document));
    view.resize(1200, 600);
    ASSERT_EQ(doc.BuildGridMap(1, "PERMX", 0), 0);
    const QImage named = view.grab().toImage();
    auto* wells = static_cast<tlvPlotShapeContainer*>(doc.m_canvas.FindPlotObjectByKind(6));
    ASSERT_NE(wells, nullptr);
    ASSERT_EQ(wells->GetShapeCount(), 2u);
    for (std::size_t i = 0; i < wells->GetShapeCount(); ++i)
        wells->GetShape(i)->m_showName = false;
    // The shapes were changed without the document's knowledge, so the flag asks for a new
    // drawing; otherwise the second picture could repeat the first.
    doc.m_redraw = 1;
    const QImage unnamed = view.grab().toImage();
    int differing = 0;
    for (int y = 0; y < named.height(); ++y)
        for (int x = 0; x < named.width(); ++x)
            differing += named.pixel(x, y) != unnamed.pixel(x, y);
    EXPECT_GT(differing, 40) << "the names of PROD and INJ leave no mark";
}

TEST_F(GridMapPage, ResizingTheViewAndBackKeepsTheMapsExtent)
{
    auto document = std::make_unique<CpondixDoc>();
    CpondixDoc& doc = *document;
    CpondixView view(std::move(document));
    view.resize(1200, 600);
    ASSERT_EQ(doc.BuildGridMap(1, "PERMX", 0), 0);
    const tlvPlotGrid2D& grid = Grid(doc);
    // Kept as plain numbers, because the axes behind the grid reference change with every resize.
    const double built[4] = {grid.XAxis().m_min, grid.XAxis().m_max, grid.YAxis().m_min, grid.YAxis().m_max};

    // Dragging a window edge: wider, taller, collapsed to nothing, back to the first size.
    // A hidden view gets its resize events when it is painted.
    const auto resize = [&view](QSize size) {
        view.resize(size);
        view.grab();
    };
    // The widget passes through a width of one pixel and an empty size before returning. If each
    // resize worked from the limits left by the one before, such a step would spoil the extent for
    // good.
    for (const QSize size : {QSize(1600, 500), QSize(700, 900), QSize(1, 600), QSize(0, 0), QSize(1200, 600)})
        resize(size);
    EXPECT_DOUBLE_EQ(grid.XAxis().m_min, built[0]);
    EXPECT_DOUBLE_EQ(grid.XAxis().m_max, built[1]);
    EXPECT_DOUBLE_EQ(grid.YAxis().m_min, built[2]);
    EXPECT_DOUBLE_EQ(grid.YAxis().m_max, built[3]);

    // Every corner of every cell is inside the box after a resize to another shape.
    resize(QSize(500, 800));
    for (const auto& cell : grid.m_cells)
        for (const auto& edge : cell.edges) {
            // Axis limits and edges are both in map units here, so no screen conversion is
            // involved.
            EXPECT_GE(edge.x1, grid.XAxis().m_min);
            EXPECT_LE(edge.x1, grid.XAxis().m_max);
            EXPECT_GE(edge.y1, grid.YAxis().m_min);
            EXPECT_LE(edge.y1, grid.YAxis().m_max);
        }
    // The share of the axis that the map's original width takes up. An axis grown from 100 to
    // 100.5 gives 0.995 and passes, one grown to 125 gives 0.8 and fails. In a tall box the spare
    // room belongs to the other axis.
    const double widthShare = (built[1] - built[0]) / (grid.XAxis().m_max - grid.XAxis().m_min);
    EXPECT_GT(widthShare, 0.99) << "a box taller than wide keeps the map's full width";
}

// A page build resolves its case once: another thread opening (and so selecting) other cases
// while case 1 is built must not change what the build reads.
TEST_F(GridMapPage, ABuildReadsItsOwnCaseWhileAnotherThreadOpensCases)
{
    const std::string other = (testsupport::FixtureDir() / "box4x3x1" / "BOX4X3X1.DATA").string();
    std::atomic<bool> stop{false};
    // Stdout is captured for the whole process, so capturing starts before the thread does and
    // ends after the join.
    testing::internal::CaptureStdout();
    std::thread opener([&] {
        while (!stop.load(std::memory_order_relaxed))
            OpenModel(other, 1, "eix", {});
    });
    int wrong = 0;
    // Builds go on until the other thread has registered 100 cases meanwhile.
    for (int n = 0; n < 200 || g_resModelManager->GetModelIds().size() < 101; ++n) {
        CpondixDoc doc;
        // The order of the conditions matters: when the build fails, the rest is skipped and Grid
        // is not called on a page without a grid. Counting the mismatches gives one failure at the
        // end instead of one per round.
        if (doc.BuildGridMap(1, "PERMX", 0) != 0 || doc.m_nx * doc.m_ny * doc.m_nz != 12 ||
            doc.m_timeSteps.size() != 3u || Grid(doc).m_cells.size() != 6u || doc.m_valueMax != 800.0f ||
            doc.m_valueMin != 300.0f)
            ++wrong;
    }
    // Without the flag the thread would loop for ever and join would never return.
    stop.store(true);
    opener.join();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(wrong, 0);
}

TEST_F(GridMapPage, TheColourRangeSpansTheShownCellsUntilTheUserSetsOne)
{
    CpondixDoc doc;
    ASSERT_EQ(doc.BuildGridMap(1, "SWAT", 2), 0);
    tlvPlotGrid2D& grid = Grid(doc);
    // Compares the colour table with the lowest and highest value among the cells now shown. A
    // failed ASSERT leaves just the lambda, and the test goes on with the next step.
    const auto expectSpansCells = [&](const char* where) {
        SCOPED_TRACE(where);
        ASSERT_FALSE(grid.m_cells.empty());
        double low = grid.m_cells.front().value, high = low;
        for (const auto& cell : grid.m_cells) {
            low = std::min(low, cell.value);
            high = std::max(high, cell.value);
        }
        EXPECT_DOUBLE_EQ(grid.m_colorTable.m_minValue, low);
        EXPECT_DOUBLE_EQ(grid.m_colorTable.m_maxValue, high);
        // With the table fitted to the cells, no value can lie outside it, so neither end of the
        // bar may be marked.
        EXPECT_FALSE(grid.m_valuesBelowTable || grid.m_valuesAboveTable);
    };
    expectSpansCells("first step, layer 1");
    doc.m_curTimeStep = 2;
    doc.RefreshPlot();
    expectSpansCells("last step, layer 1");
    doc.m_layer = 2;
    doc.RefreshPlot();
    expectSpansCells("last step, layer 2");

    // A range the user set stays; the cells beyond it are marked on the bar.
    auto& table = grid.m_colorTable;
    const double low = table.m_minValue, high = table.m_maxValue;
    // Narrows the range to the middle fifth: a span from 0.2 to 0.7 becomes 0.4 to 0.5, which
    // leaves room for cells on both sides.
    table.m_minValue = low + 0.4 * (high - low);
    table.m_maxValue = low + 0.6 * (high - low);
    table.Build();
    // Tells RefreshPlot to leave the table alone. Without it the refresh below would fit the range
    // to the cells again, as it did in the steps above.
    doc.m_userColorRange = 1;
    // Another layer brings other values, a change that would have moved an automatic range.
    doc.m_layer = 1;
    doc.RefreshPlot();
    EXPECT_DOUBLE_EQ(table.m_minValue, low + 0.4 * (high - low));
    EXPECT_DOUBLE_EQ(table.m_maxValue, low + 0.6 * (high - low));
    bool below = false, above = false;
    for (const auto& cell : grid.m_cells) {
        below = below || cell.value < table.m_minValue;
        above = above || cell.value > table.m_maxValue;
    }
    EXPECT_EQ(grid.m_valuesBelowTable, below);
    EXPECT_EQ(grid.m_valuesAboveTable, above);
    // Keeps the two checks above from passing emptily: at least one end must really have cells
    // beyond it.
    EXPECT_TRUE(below || above);
}

// SPE9's 26 wells on its pressure at the last step, whose low values are dark blue: from the top
// (layer 2, where the producers are perforated) every name is set, none over another, each
// readable on its cell; in the cross-section of row 10 only the wells of rows 9 to 11 are drawn.
TEST(GridMapWellNames, Spe9NamesReadOnEveryCellAndNeverOverprint)
{
    SKIP_WITHOUT_SHARED_DATA();
    // There is no fixture class here, so the test replaces the manager itself, to get id 1 now and
    // to release the large case at the end.
    g_resModelManager = std::make_shared<tlvResModelManager>();
    const std::string deck = (testsupport::SharedDataDir() / "cases" / "spe9" / "SPE9.DATA").string();
    ASSERT_EQ(OpenModel(deck, 1, "eix", {}), 1);
    auto document = std::make_unique<CpondixDoc>();
    CpondixDoc& doc = *document;
    CpondixView view(std::move(document));
    view.resize(1600, 1000);
    ASSERT_EQ(doc.BuildGridMap(1, "PRESSURE", 2), 0);
    doc.m_curTimeStep = static_cast<int>(doc.m_timeSteps.size()) - 1;

    struct View {
        int direction, layer;
        const char* picture;
        std::vector<std::string> names;
    };
    std::vector<std::string> all;
    // The names come from the case itself, so the top view is expected to show whatever wells the
    // case holds; the count fixes that at 26.
    GetSolutionWellNames(g_resModelManager->FindModel(1), all);
    ASSERT_EQ(all.size(), 26u);
    for (const View& shown : {View{0, 2, "/gridmap-spe9-wells-top.png", all},
                              View{1, 10, "/gridmap-spe9-wells-front.png", {"PRODU10", "PRODU11", "PRODU12"}}}) {
        SCOPED_TRACE(shown.picture);
        doc.m_viewDirection = shown.direction;
        doc.m_layer = shown.layer;
        doc.RefreshPlot();
        const QImage image = view.grab().toImage();
        image.save(QString(PONDIX_TEST_OUTPUT_DIR) + shown.picture);

        const auto& labels = doc.m_canvas.GetViewport(0)->m_mapLabels;
        std::vector<std::string> named;
        for (const auto& label : labels.GetPlaced())
            named.push_back(label.text);
        // Both lists are sorted, because the order of placing the names does not matter here. A
        // name placed twice would still show up as a difference.
        std::sort(named.begin(), named.end());
        std::vector<std::string> expected = shown.names;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(named, expected) << "every drawn well named, and only those";
        // Names that found no place are counted here, so a crowded map cannot pass by dropping
        // some.
        EXPECT_EQ(labels.GetLeftOutCount(), 0u);
        // Measures the labels in the painted image. The worst contrast of all names has to reach
        // 4.5, so a single unreadable one fails the test, and the message tells which.
        const pagetest::LabelReading reading = pagetest::ReadMapLabels(*doc.m_canvas.GetViewport(0), image);
        EXPECT_EQ(reading.overlappingPairs, 0);
        EXPECT_GE(reading.worstContrast, 4.5) << reading.worstLabel;
    }
    g_resModelManager = std::make_shared<tlvResModelManager>();
}
