// Line-plot pages of summary items on real simulator output, against OPM's summary reader.
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/pages/PageTestSupport.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"
#include "util/TreeItemKey.h"

#include <gtest/gtest.h>

#include <QImage>

using talven::canvas::tlvPlotAxis2D;
using talven::canvas::tlvPlotLine;
using talven::utils::tlvTreeItemData;

namespace {

// The model manager is a global, so it is replaced both before and after each test: a case opened
// by one test never shows up in the next, and none stays loaded after the last.
class LinePlotPage : public testing::Test {
protected:
    void SetUp() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }
    void TearDown() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }

    // Opens a deck and returns its case id, which the tests require to be above 0. What the loader
    // prints is captured and dropped. GetCapturedStdout also ends the capture, so it has to follow
    // every CaptureStdout.
    static int Open(const std::filesystem::path& deck)
    {
        testing::internal::CaptureStdout();
        const int id = OpenModel(deck.string(), 1, "s", {});
        testing::internal::GetCapturedStdout();
        return id;
    }
};

// Turns tree paths into the items BuildLinePlot takes, in the order given. That order decides
// which viewport or object index a curve gets, and the tests rely on it.
std::vector<tlvTreeItemData> Items(int caseId, std::initializer_list<const char*> paths)
{
    std::vector<tlvTreeItemData> items;
    for (const char* path : paths) {
        const std::string text = path;
        // The depth follows from the path's separators plus 2: "SUMMARY@GROUPS@FIELD@FOPR" has
        // three, so its depth is 5.
        const int depth = static_cast<int>(std::count(text.begin(), text.end(), '@')) + 2;
        items.emplace_back(pagetest::SimKey(caseId, depth, text), "@");
    }
    return items;
}

// Columns of the picture's left and right edges that hold a dark pixel: a label or title drawn
// there runs past the window.
int InkedEdgeColumns(const QImage& image, int edge)
{
    // With edge 3 and a picture 1100 wide, the columns looked at are 0 to 2 and 1097 to 1099. A
    // column counts once however many dark pixels it has, since the scan leaves it at the first.
    int inked = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (x >= edge && x < image.width() - edge)
            continue;
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                ++inked;
                break;
            }
    }
    return inked;
}

} // namespace

// Mode 0 gives each item its own viewport, so four items make a grid of two by two. The test
// checks every curve's data, name, colour and axes there.
TEST_F(LinePlotPage, Spe1CurvesEqualOpmsVectorsWithTheirLabelsColoursAndAxes)
{
    SKIP_WITHOUT_SHARED_DATA();
    const auto deck = testsupport::SharedDataDir() / "cases/spe1/SPE1CASE1.DATA";
    const int id = Open(deck);
    ASSERT_GT(id, 0);

    auto document = std::make_unique<CpondixDoc>();
    // The reference is taken before the move empties the pointer. From then on the page is reached
    // through it, so the view has to outlive every use of doc.
    CpondixDoc& doc = *document;
    CpondixView view(std::move(document));
    view.resize(1100, 700);
    const auto items = Items(id, {"SUMMARY@GROUPS@FIELD@FOPR", "SUMMARY@WELLS@PROD@WOPR", "SUMMARY@WELLS@INJ@WBHP",
                                  "SUMMARY@WELLS@PROD@WGOR"});
    ASSERT_EQ(doc.BuildLinePlot(items, 0), 0);
    view.grab().toImage().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/lineplot-spe1.png");

    EXPECT_EQ(doc.m_plotType, PT_LINE);
    EXPECT_EQ(doc.GetTitle(), "曲线图(4)");
    ASSERT_EQ(doc.m_canvas.GetViewportCount(), 4);
    EXPECT_EQ(doc.m_canvas.m_columns, 2);
    EXPECT_EQ(doc.m_canvas.m_rows, 2);

    // TIME comes first because it is the x vector of every curve. The y vector of viewport v is
    // therefore keys[v + 1]: viewport 2 is compared with WBHP:INJ.
    const std::vector<std::string> keys = {"TIME", "FOPR", "WOPR:PROD", "WBHP:INJ", "WGOR:PROD"};
    const std::vector<std::string> labels = {"SPE1CASE1|FOPR", "SPE1CASE1|PROD|WOPR", "SPE1CASE1|INJ|WBHP",
                                             "SPE1CASE1|PROD|WGOR"};
    const auto opm = pagetest::OpmVectors(deck.string(), keys);
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(labels[static_cast<size_t>(v)]);
        // The count is asserted first because the next line takes object 0 and casts it without a
        // check.
        ASSERT_EQ(doc.m_canvas.GetViewport(v)->GetPlotObjectCount(), 1);
        const auto& line = *static_cast<const tlvPlotLine*>(doc.m_canvas.GetViewport(v)->GetPlotObject(0));
        // An empty map means there is nothing to compare with. Only the value checks depend on it;
        // names, colours and axes are still tested. Values are compared exactly, with no
        // tolerance.
        if (!opm.empty()) {
            EXPECT_EQ(line.m_xData, opm.at("TIME"));
            EXPECT_EQ(line.m_yData, opm.at(keys[static_cast<size_t>(v + 1)]));
        }
        EXPECT_EQ(line.m_legend.GetName(), labels[static_cast<size_t>(v)]);
        EXPECT_EQ(line.m_lineStyle.m_color, CurvePaletteColor(v));
        EXPECT_TRUE(line.m_lineStyle.m_visible);
        const tlvPlotAxis2D& y = line.YAxis();
        EXPECT_EQ(y.m_title.m_text, labels[static_cast<size_t>(v)]);
        EXPECT_EQ(y.m_tickCount, 5);
        EXPECT_TRUE(y.HasSide(tlvPlotAxis2D::SIDE_LEFT));
        EXPECT_FALSE(y.HasSide(tlvPlotAxis2D::SIDE_RIGHT));
        EXPECT_EQ(line.XAxis().m_title.m_text, "Days");
        EXPECT_FALSE(line.XAxis().HasSide(tlvPlotAxis2D::SIDE_TOP));
        EXPECT_EQ(doc.m_canvas.GetViewport(v)->m_legendColumns, 2);
    }
    // Red, then blue: the palette's first entries.
    EXPECT_EQ(CurvePaletteColor(0), 0xff0000ffu);
    // Colours are packed 0xAABBGGRR: the low byte ff of 0xff0000ff is red, and the ff next to the
    // alpha byte of 0xffff0000 is blue.
    EXPECT_EQ(CurvePaletteColor(1), 0xffff0000u);
    EXPECT_EQ(CurvePaletteColor(17), CurvePaletteColor(0));
    // The page steps through the case's wells.
    EXPECT_EQ(doc.m_wellNames.Size(), 2u);
    EXPECT_EQ(doc.m_curWell, doc.m_wellNames.KeyAt(0));
    // The skip comes last, so all checks that need no reference values have run by then.
    if (opm.empty())
        GTEST_SKIP() << "python3-opm-common is absent: values not compared";
}

// Builds one viewport with two well curves and a field curve, then walks the page through all 26
// wells. After that it covers the edges of SwitchWell and the rules for keeping a user's range.
TEST_F(LinePlotPage, Spe9SwitchWellStepsThroughEveryWellAndWraps)
{
    SKIP_WITHOUT_SHARED_DATA();
    const auto deck = testsupport::SharedDataDir() / "cases/spe9/SPE9.DATA";
    const int id = Open(deck);
    ASSERT_GT(id, 0);
    // This list is the expected order of the steps below. The call names no case; the fixture's
    // fresh manager holds just the one opened above.
    std::vector<std::string> wells;
    ASSERT_EQ(GetWellNames(wells), 0);
    ASSERT_EQ(wells.size(), 26u);

    auto document = std::make_unique<CpondixDoc>();
    CpondixDoc& doc = *document;
    CpondixView view(std::move(document));
    view.resize(1100, 700);
    // Mode 1: one viewport, y axes alternating left and right; the field curve stays put.
    ASSERT_EQ(doc.BuildLinePlot(Items(id, {"SUMMARY@WELLS@PRODU2@WOPR", "SUMMARY@WELLS@PRODU2@WBHP",
                                           "SUMMARY@GROUPS@FIELD@FOPR"}),
                                1),
              0);
    const QImage picture = view.grab().toImage();
    picture.save(QString(PONDIX_TEST_OUTPUT_DIR) + "/lineplot-spe9.png");
    EXPECT_EQ(InkedEdgeColumns(picture, 3), 0) << "the third axis and the right title fit in the window";
    EXPECT_EQ(pagetest::PointsUnderLegends(*doc.m_canvas.GetViewport(0)), 0) << "the plateaus run under the legend";
    ASSERT_EQ(doc.m_canvas.GetViewportCount(), 1);
    const auto& viewport = *doc.m_canvas.GetViewport(0);
    ASSERT_EQ(viewport.GetPlotObjectCount(), 3);
    // These references are used through all the steps below, so SwitchWell has to refill the
    // existing line objects. Replacing them would leave the references dangling.
    const auto& wopr = *static_cast<const tlvPlotLine*>(viewport.GetPlotObject(0));
    const auto& wbhp = *static_cast<const tlvPlotLine*>(viewport.GetPlotObject(1));
    const auto& fopr = *static_cast<const tlvPlotLine*>(viewport.GetPlotObject(2));
    EXPECT_TRUE(wopr.YAxis().HasSide(tlvPlotAxis2D::SIDE_LEFT));
    EXPECT_FALSE(wopr.YAxis().HasSide(tlvPlotAxis2D::SIDE_RIGHT));
    EXPECT_TRUE(wbhp.YAxis().HasSide(tlvPlotAxis2D::SIDE_RIGHT));
    EXPECT_FALSE(wbhp.YAxis().HasSide(tlvPlotAxis2D::SIDE_LEFT));
    // The second curve draws no bottom axis of its own, so its x range has to equal the first
    // curve's; otherwise its points would be read against the wrong days.
    EXPECT_FALSE(wbhp.XAxis().HasSide(tlvPlotAxis2D::SIDE_BOTTOM));
    EXPECT_EQ(wbhp.XAxis().m_max, wopr.XAxis().m_max);
    EXPECT_EQ(doc.GetTitle(), "曲线图(3)");
    // The items name PRODU2, yet the page's current well starts as the first of the list. The
    // first step forward therefore leads to wells[1].
    EXPECT_EQ(doc.m_curWell, wells[0]);

    std::vector<std::string> keys = {"TIME", "FOPR"};
    for (const std::string& well : wells)
        keys.push_back("WOPR:" + well);
    const auto opm = pagetest::OpmVectors(deck.string(), keys);
    // A copy, so that the check after the loop can tell whether switching wells touched the field
    // curve.
    const std::vector<double> field = fopr.m_yData;

    // Forward through all wells from the first (PRODU2's curves show the first well's data).
    for (size_t step = 1; step <= wells.size(); ++step) {
        // Step 1 expects wells[1] and step 25 the last well, wells[25]. Step 26 gives 26 % 26 = 0,
        // the wrap back to the first.
        const std::string& well = wells[step % wells.size()];
        SCOPED_TRACE(well);
        ASSERT_EQ(doc.SwitchWell(1), 0);
        EXPECT_EQ(doc.m_curWell, well);
        EXPECT_EQ(doc.GetTitle(), "曲线(3)" + well);
        EXPECT_EQ(wopr.m_legend.GetName(), "SPE9|" + well + "|WOPR");
        EXPECT_EQ(wopr.YAxis().m_title.m_text, "SPE9|" + well + "|WOPR");
        EXPECT_EQ(wbhp.m_name, "SPE9|" + well + "|WBHP");
        // Each well's curves are refitted: none is cut at the previous well's range (PRODU10's
        // bottom-hole pressure rises above PRODU2's).
        for (const tlvPlotLine* line : {&wopr, &wbhp}) {
            // Both iterators are dereferenced below, so each curve needs at least one value for
            // every well.
            const auto [low, high] = std::minmax_element(line->m_yData.begin(), line->m_yData.end());
            EXPECT_GE(*low, line->YAxis().m_min) << line->m_name;
            EXPECT_LE(*high, line->YAxis().m_max) << line->m_name;
        }
        if (well == "PRODU10")
            view.grab().toImage().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/lineplot-spe9-produ10.png");
        if (!opm.empty()) {
            EXPECT_EQ(wopr.m_yData, opm.at("WOPR:" + well));
            EXPECT_EQ(wopr.m_xData, opm.at("TIME"));
        }
    }
    EXPECT_EQ(fopr.m_yData, field);
    if (!opm.empty()) {
        EXPECT_EQ(field, opm.at("FOPR"));
    }
    // Back from the first well goes to the last.
    ASSERT_EQ(doc.m_curWell, wells[0]);
    // The step back starts at index 0, so this is the wrap in the other direction, to index 25.
    doc.SwitchWell(-1);
    EXPECT_EQ(doc.m_curWell, wells.back());
    // A well that is not in the list moves forward to the first.
    doc.m_curWell = "NOSUCH";
    doc.SwitchWell(1);
    EXPECT_EQ(doc.m_curWell, wells[0]);
    // Under the vertical lock the ranges the user chose stay.
    doc.m_canvas.GetViewport(0)->m_zoomLock[1] = true;
    // Index 1 of the lock is the vertical direction. The top is read before the switch, which
    // would otherwise refit the axis to the next well as in the loop above.
    const double lockedTop = wbhp.YAxis().m_max;
    doc.SwitchWell(1);
    EXPECT_EQ(wbhp.YAxis().m_max, lockedTop);
    // Released again, so that the zoom check below does not pass merely because of the lock.
    doc.m_canvas.GetViewport(0)->m_zoomLock[1] = false;

    // The field curve zoomed below its top keeps the zoom when another curve joins its
    // viewport: the room for the legends never undoes a zoom.
    talven::canvas::tlvPlotObject& zoomed = *doc.m_canvas.GetViewport(0)->GetPlotObject(2);
    // Makes sure that half the axis range really cuts the curve. If all its points lay below the
    // new top, the check would not cover a zoom that hides data.
    ASSERT_GT(*std::max_element(fopr.m_yData.begin(), fopr.m_yData.end()), fopr.YAxis().m_max / 2);
    const double zoomTop = zoomed.YAxis().m_max / 2;
    zoomed.YAxis().m_max = zoomTop;
    // The range was written straight into the axis, so the transform has to be brought in line
    // with it before the page is built further.
    zoomed.UpdateTransform();
    ASSERT_EQ(doc.BuildLinePlot(Items(id, {"SUMMARY@WELLS@PRODU2@WBHP"}), 2), 0);
    EXPECT_EQ(zoomed.YAxis().m_max, zoomTop);
}

// Runs on the fixture deck, so it needs no shared data. The later blocks build on one page, and
// their viewport indices depend on the order of the calls before them.
TEST_F(LinePlotPage, BuildModesTicksPaletteAndMissingData)
{
    const int id = Open(testsupport::FixtureDir() / "hist5x5/HIST5X5.DATA");
    ASSERT_GT(id, 0);
    {
        CpondixDoc doc;
        // An empty list fails, but the page has already become a line page by then. With no well
        // to step to, SwitchWell fails too.
        EXPECT_EQ(doc.BuildLinePlot({}, 0), -1);
        EXPECT_EQ(doc.m_plotType, PT_LINE);
        EXPECT_EQ(doc.SwitchWell(1), -1);
    }
    // Tick counts by the number of rows a mode-0 page gets in two columns.
    struct TickCase {
        int items;
        int ticks;
    };
    // In two columns 4 items take 2 rows, 5 take 3, 7 take 4 and 9 take 5. Up to 3 rows keep 5
    // ticks, 4 rows get 3 and 5 rows get 2.
    for (const TickCase c : {TickCase{4, 5}, TickCase{5, 5}, TickCase{7, 3}, TickCase{9, 2}}) {
        CpondixDoc doc;
        std::vector<tlvTreeItemData> items;
        // The same item is repeated on purpose: duplicates are not merged, and each still gets a
        // viewport.
        for (int i = 0; i < c.items; ++i)
            items.push_back(Items(id, {"SUMMARY@GROUPS@FIELD@FOPR"})[0]);
        ASSERT_EQ(doc.BuildLinePlot(items, 0), 0);
        ASSERT_EQ(doc.m_canvas.GetViewportCount(), c.items);
        const auto& last = *doc.m_canvas.GetViewport(c.items - 1)->GetPlotObject(0);
        EXPECT_EQ(last.YAxis().m_tickCount, c.ticks) << c.items << " items";
    }

    CpondixDoc doc;
    // A page with 3 viewports starts its new curves at palette entry 3; the 18th wraps.
    ASSERT_EQ(doc.BuildLinePlot(Items(id, {"SUMMARY@GROUPS@FIELD@FOPR", "SUMMARY@GROUPS@G1@GOPR",
                                           "SUMMARY@WELLS@P1@WOPR"}),
                                0),
              0);
    std::vector<tlvTreeItemData> many;
    for (int i = 0; i < 15; ++i)
        many.push_back(Items(id, {"SUMMARY@WELLS@P2@WOPRH"})[0]);
    // Mode 1 puts all 15 curves into one new viewport. Three exist already, so it has index 3.
    ASSERT_EQ(doc.BuildLinePlot(many, 1), 0);
    const auto& added = *doc.m_canvas.GetViewport(3);
    ASSERT_EQ(added.GetPlotObjectCount(), 15);
    // Curve 0 takes entry 3 and curve 14 takes entry 17, which is entry 0 again.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(static_cast<const tlvPlotLine*>(added.GetPlotObject(i))->m_lineStyle.m_color,
                  CurvePaletteColor(3 + i));
    EXPECT_EQ(static_cast<const tlvPlotLine*>(added.GetPlotObject(14))->m_lineStyle.m_color, CurvePaletteColor(0));

    // A history vector draws crosses only; the simulated one a line.
    const auto& history = *static_cast<const tlvPlotLine*>(added.GetPlotObject(0));
    EXPECT_FALSE(history.m_lineStyle.m_visible);
    // Point styles are indexed just below, which needs at least one point.
    ASSERT_GT(history.GetPointCount(), 0);
    EXPECT_EQ(history.m_pointStyles[0].m_symbol, 4);
    EXPECT_TRUE(history.m_pointStyles[0].m_border.m_visible);
    EXPECT_EQ(history.m_pointStyles[0].m_border.m_width, 2u);
    const auto& simulated = *static_cast<const tlvPlotLine*>(doc.m_canvas.GetViewport(2)->GetPlotObject(0));
    EXPECT_TRUE(simulated.m_lineStyle.m_visible);
    EXPECT_FALSE(simulated.m_pointStyles[0].m_border.m_visible);

    // Mode 3 into viewport 1: the right side first (it holds one object), keyed under index 1.
    doc.m_pickedViewport = 1;
    // Mode 3 adds to the viewport named by m_pickedViewport, which therefore has to be set before
    // the call.
    ASSERT_EQ(doc.BuildLinePlot(Items(id, {"SUMMARY@WELLS@P1@WWCT"}), 3), 0);
    const auto& picked = *doc.m_canvas.GetViewport(1);
    ASSERT_EQ(picked.GetPlotObjectCount(), 2);
    const auto& dropped = *static_cast<const tlvPlotLine*>(picked.GetPlotObject(1));
    EXPECT_TRUE(dropped.YAxis().HasSide(tlvPlotAxis2D::SIDE_RIGHT));
    EXPECT_FALSE(dropped.YAxis().HasSide(tlvPlotAxis2D::SIDE_LEFT));
    EXPECT_FALSE(dropped.XAxis().HasSide(tlvPlotAxis2D::SIDE_BOTTOM));
    // There is one curve list per viewport, at the same index. The lists are keyed by the plot
    // object's id, so the dropped curve must be found in list 1.
    ASSERT_EQ(doc.m_curveLists.size(), 4u);
    EXPECT_NE(doc.m_curveLists[1].Find(static_cast<int>(dropped.GetId())), nullptr);

    // Mode 3 with an index no viewport has: a new viewport, keyed by its real index (4).
    doc.m_pickedViewport = 9;
    ASSERT_EQ(doc.BuildLinePlot(Items(id, {"SUMMARY@WELLS@P1@WWCT"}), 3), 0);
    ASSERT_EQ(doc.m_canvas.GetViewportCount(), 5);
    ASSERT_EQ(doc.m_curveLists.size(), 5u);
    EXPECT_EQ(doc.m_curveLists[4].Size(), 1u);

    // A vector the case lacks is an empty curve, never zeros; an unloaded case is skipped.
    const int before = doc.m_canvas.GetPlotObjectCount();
    ASSERT_EQ(doc.BuildLinePlot(Items(id, {"SUMMARY@WELLS@P1@WGOR"}), 1), 0);
    // Five viewports existed, so the one added by mode 1 has index 5.
    const auto& missing = *static_cast<const tlvPlotLine*>(doc.m_canvas.GetViewport(5)->GetPlotObject(0));
    EXPECT_TRUE(missing.m_yData.empty());
    EXPECT_EQ(missing.GetPointCount(), 0);
    // No case with this id was opened. The build still returns 0: a skipped item is not an error.
    ASSERT_EQ(doc.BuildLinePlot(Items(id + 7, {"SUMMARY@WELLS@P1@WOPR"}), 1), 0);
    EXPECT_EQ(doc.m_canvas.GetPlotObjectCount(), before + 1);
}
