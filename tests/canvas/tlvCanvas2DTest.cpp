/*
 * Checks the 2D canvas through its public members: grid layout, viewport lookup and ranking,
 * drawing, fitting, buffered painting and mouse gestures. The plain tests set fields on a fresh
 * canvas, 1200 x 200 by default, and compare boxes or recorded renderer calls with exact pixels.
 * The gesture tests share a fixture with two viewports and send press, move and release in order,
 * because the canvas keeps the running gesture in its own state between calls. The first argument
 * of those calls is a flag: 1 for the left button, 2 for the right, 8 for the control key.
 */
#include "canvas/tlvCanvas2D.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotShapeContainer.h"
#include "canvas/tlvShapePolygon.h"
#include "tests/canvas/support/tlvFakePlotObject.h"
#include "tests/canvas/support/tlvRecordingRenderer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace talven::canvas;
using talven::canvas::testing::tlvFakePlotObject;
using talven::canvas::testing::tlvRecordingRenderer;

namespace {

// Holds position and size as one comparable value, so a single EXPECT_EQ covers the four numbers.
// The brace lists in the tests depend on this member order.
struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

// Leaves out m_right and m_bottom, so a test that cares about those edges has to check them
// separately.
Box BoxOf(const tlvViewport& v)
{
    return {v.m_left, v.m_top, v.m_width, v.m_height};
}

} // namespace

// Viewports fill the grid row by row. A 900 x 900 canvas with 2 rows and 3 columns has cells of
// 300 x 450, so index 4 is the middle cell of the lower row, with its corner at (300, 450). Insets
// of 18 and 27 pixels on opposite sides put the viewport at (318, 477) and leave 264 x 396.
TEST(CanvasLayout, AutoLayoutViewportsTakeTheLayoutRatioOfTheirCell)
{
    // The first case also pins the rounding: 200 pixels less 72 above and below would be 56, while
    // the expected height is 55.
    const struct {
        int width, height, rows, columns, count, index;
        Box expected;
    } cases[] = {
        {1200, 200, 1, 1, 1, 0, {72, 72, 1056, 55}},
        {1200, 600, 1, 1, 1, 0, {72, 72, 1056, 456}},
        {900, 900, 2, 3, 5, 4, {318, 477, 264, 396}},
        {900, 900, 2, 3, 5, 2, {618, 27, 264, 396}},
    };
    for (const auto& c : cases) {
        tlvCanvas2D canvas;
        canvas.m_width = c.width;
        canvas.m_height = c.height;
        canvas.SetGrid(c.rows, c.columns);
        for (int i = 0; i < c.count; ++i)
            canvas.AddViewport(0, 0, 100, 100);
        // Cleared just before the layout so that the check below can only pass if LayoutViewports
        // itself sets the flag.
        canvas.m_redraw = false;
        canvas.LayoutViewports();
        EXPECT_TRUE(canvas.m_redraw);
        EXPECT_EQ(BoxOf(*canvas.GetViewport(c.index)), c.expected) << c.width << "x" << c.height << " #" << c.index;
    }
    tlvCanvas2D canvas;
    canvas.m_width = canvas.m_height = 900;
    canvas.SetGrid(2, 3);
    for (int i = 0; i < 5; ++i)
        canvas.AddViewport(0, 0, 100, 100);
    canvas.LayoutViewports();
    // A cell rectangle is given by its edges, not by a size: the 300 x 450 cell at (300, 450)
    // reads 300, 450, 600, 900.
    const tlvCellRect cell = canvas.GetCellRects().at(4);
    EXPECT_EQ((std::vector<int>{cell.left, cell.top, cell.right, cell.bottom}), (std::vector<int>{300, 450, 600, 900}));
}

TEST(CanvasLayout, FixedViewportsUseTheirMarginsInsideCanvasMargins)
{
    tlvCanvas2D canvas;
    canvas.m_width = 1000;
    canvas.m_height = 500;
    canvas.m_marginLeft = 5;
    canvas.m_marginRight = 5;
    canvas.m_marginBottom = 20;
    canvas.SetGrid(1, 2);
    tlvViewport* a = canvas.AddViewport(0, 0, 100, 100);
    tlvViewport* b = canvas.AddViewport(0, 0, 100, 100);
    // With automatic layout off, the margins are fixed pixels instead of a share of the cell. The
    // canvas margins come off first: 1000 - 5 - 5 = 990 gives two cells of 495, and 500 - 20 =
    // 480. Taking 48 from each side then leaves 399 x 384.
    a->m_autoLayout = b->m_autoLayout = false;
    canvas.LayoutViewports();
    // cells of 495 x 480
    EXPECT_EQ(BoxOf(*a), (Box{53, 48, 399, 384}));
    // The second cell starts at 5 + 495 = 500, and its 48 pixel margin moves the viewport to 548.
    EXPECT_EQ(BoxOf(*b), (Box{548, 48, 399, 384}));
    // The layout must keep the stored edges in step with the size: 548 + 399 = 947 and 48 + 384 =
    // 432.
    EXPECT_EQ(b->m_right, 947);
    EXPECT_EQ(b->m_bottom, 432);
}

TEST(CanvasLayout, DegenerateCanvasesNeverGiveNegativeSizesOrDivideByZero)
{
    tlvCanvas2D canvas;
    // At this width the inset is 72 pixels above and below, more than the 100 pixels of height can
    // hold, so a plain subtraction would go negative.
    canvas.m_width = 1200;
    canvas.m_height = 100;
    canvas.AddViewport(0, 0, 100, 100);
    canvas.LayoutViewports();
    EXPECT_GE(canvas.GetViewport(0)->m_height, 0);

    tlvCanvas2D noGrid;
    // Row and column counts below one must be raised to one before the cell size is divided out.
    // The result then equals the 1 x 1 case at the default size.
    noGrid.m_rows = 0;
    noGrid.m_columns = -2;
    noGrid.AddViewport(0, 0, 100, 100);
    noGrid.LayoutViewports();
    EXPECT_EQ(noGrid.m_columns, 1);
    EXPECT_EQ(BoxOf(*noGrid.GetViewport(0)), (Box{72, 72, 1056, 55}));

    tlvCanvas2D flat;
    flat.m_height = 0;
    flat.AddViewport(0, 0, 100, 100);
    EXPECT_NO_THROW(flat.LayoutViewports());
    EXPECT_GE(flat.GetViewport(0)->m_height, 0);
}

// The given count fixes one direction and the other is rounded up to hold the four viewports: 3
// columns need 2 rows. A count of 0 is taken as 1, and a count above the number of viewports is
// kept, so 8 columns stay 8 in one row.
TEST(CanvasLayout, ArrangeViewportsSpreadsByColumnsOrRows)
{
    const struct {
        bool byColumns;
        int n, rows, columns;
    } cases[] = {{true, 3, 2, 3}, {false, 0, 1, 4}, {false, 2, 2, 2}, {true, 8, 1, 8}};
    for (const auto& c : cases) {
        tlvCanvas2D canvas;
        for (int i = 0; i < 4; ++i)
            canvas.AddViewport(0, 0, 100, 100);
        canvas.ArrangeViewports(c.byColumns, c.n);
        EXPECT_EQ(canvas.m_rows, c.rows) << c.n;
        EXPECT_EQ(canvas.m_columns, c.columns) << c.n;
    }
    tlvCanvas2D empty;
    // With no viewports the rounded-up row count would be 0; the grid still keeps one row.
    empty.ArrangeViewports(true, 3);
    EXPECT_EQ(empty.m_rows, 1);
}

// Both far edges belong to the viewport: the first spans x 10 to 110 and y 20 to 70, so (110, 70)
// hits and x = 111 misses. A miss is reported as -1.
TEST(Canvas, HitTestIncludesTheEdges)
{
    tlvCanvas2D canvas;
    canvas.AddViewport(10, 20, 100, 50);
    canvas.AddViewport(200, 20, 100, 50);
    const struct {
        int x, y, index;
    } cases[] = {{10, 20, 0}, {110, 70, 0}, {111, 70, -1}, {150, 40, -1}, {300, 45, 1}, {250, 71, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(canvas.HitTestViewport(c.x, c.y), c.index) << c.x << "," << c.y;
}

TEST(Canvas, SortViewportsRenumbersRanks)
{
    tlvCanvas2D canvas;
    for (int i = 0; i < 3; ++i)
        canvas.AddViewport(0, 0, 10, 10);
    // Sorting these ranks ascending visits indices 1, 2, 0. The ranks are then replaced by
    // positions in that order, so 7, 3, 5 become 2, 0, 1 and the gaps disappear.
    const int ranks[] = {7, 3, 5};
    for (int i = 0; i < 3; ++i)
        canvas.GetViewport(i)->m_canvasRank = ranks[i];
    canvas.SortViewports();
    std::vector<int> order;
    // The first member of a draw order entry is the viewport index, not its rank.
    for (const auto& entry : canvas.GetDrawOrder())
        order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(canvas.GetViewport(0)->m_canvasRank, 2);
    EXPECT_EQ(canvas.GetViewport(1)->m_canvasRank, 0);
}

TEST(Canvas, RemoveAllViewportsKeepsIdsGrowingAndDrawsNothingStale)
{
    tlvCanvas2D canvas;
    canvas.AddViewport(0, 0, 10, 10)->CreatePlotObject(6);
    canvas.AddViewport(0, 0, 10, 10);
    EXPECT_EQ(canvas.GetPlotObjectCount(), 1);
    EXPECT_NE(canvas.FindPlotObjectByKind(6), nullptr);
    canvas.RemoveAllViewports();
    EXPECT_EQ(canvas.GetViewportCount(), 0);
    EXPECT_EQ(canvas.FindPlotObjectByKind(6), nullptr);
    tlvRecordingRenderer renderer;
    // Drawing straight after the removal shows that the draw order no longer refers to the removed
    // viewports.
    EXPECT_NO_THROW(canvas.Draw(renderer));
    // Two ids were used before the removal, so the next is 3; an id is not handed out again once
    // its viewport is gone.
    EXPECT_EQ(canvas.AddViewport(0, 0, 10, 10)->m_id, 3);
}

TEST(Canvas, DrawPaintsBackgroundFrameThenViewports)
{
    tlvCanvas2D canvas;
    canvas.AddViewport(10, 10, 50, 50);
    tlvRecordingRenderer renderer;
    canvas.Draw(renderer);
    const auto fill = renderer.Calls("FillRect");
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(fill[0].args, (std::vector<int>{0, 0, 1200, 200}));
    EXPECT_EQ(fill[0].fillColor, 0xffffffffu);
    EXPECT_TRUE(fill[0].fill);
    EXPECT_EQ(renderer.Calls("DrawRectOutline")[0].args, (std::vector<int>{0, 0, 1200, 200}));
    // The clip is passed as edges, so a viewport at 10 with size 50 ends at 60.
    EXPECT_EQ(renderer.Calls("ClipToRect")[0].args, (std::vector<int>{10, 10, 60, 60}));

    // The fill and its border have separate visibility flags, and both must be off for nothing to
    // be painted behind the viewports.
    canvas.m_background.m_visible = false;
    canvas.m_background.m_border.m_visible = false;
    renderer.Clear();
    canvas.Draw(renderer);
    EXPECT_EQ(renderer.Count("FillRect"), 0);
    EXPECT_EQ(renderer.Count("DrawRectOutline"), 0);
}

TEST(Canvas, FitCanvasToWindowIgnoresAnEmptyClientArea)
{
    tlvCanvas2D canvas;
    canvas.m_left = 4;
    canvas.AddViewport(0, 0, 10, 10);
    // A zero width must leave the canvas wholly unchanged, including its offset. The later call
    // with a real size resets the left offset to 0 and also lays the viewports out again, giving
    // the same box as the 1200 x 600 layout case.
    FitCanvasToWindow(0, 300, canvas);
    EXPECT_EQ(canvas.m_width, 1200);
    EXPECT_EQ(canvas.m_left, 4);
    FitCanvasToWindow(1200, 600, canvas);
    EXPECT_EQ(canvas.m_left, 0);
    EXPECT_EQ(canvas.m_height, 600);
    EXPECT_EQ(BoxOf(*canvas.GetViewport(0)), (Box{72, 72, 1056, 456}));
}

TEST(Canvas, FitAllPlotsFitsEveryObject)
{
    tlvCanvas2D canvas;
    tlvCanvas2D empty;
    empty.m_redraw = false;
    // With nothing to fit, no redraw is requested.
    empty.FitAllPlots();
    EXPECT_FALSE(empty.m_redraw);

    // The cast is unchecked and relies on kind 6 creating a shape container.
    auto* container = static_cast<tlvPlotShapeContainer*>(canvas.AddViewport(0, 0, 100, 100)->CreatePlotObject(6));
    auto* polygon = new tlvShapePolygon(0, 0);
    polygon->AddVertex(0, 0);
    polygon->AddVertex(10, 20);
    container->AddShape(polygon);
    canvas.m_redraw = false;
    canvas.FitAllPlots();
    EXPECT_TRUE(canvas.m_redraw);
    // Fitting adds 5 percent of the extent on each side: x spans 0 to 10, so its minimum is -0.5,
    // and y spans 0 to 20, so its maximum is 21.
    EXPECT_DOUBLE_EQ(container->XAxis().m_min, -0.5);
    EXPECT_DOUBLE_EQ(container->YAxis().m_max, 21.0);
}

namespace {

// Stands in for the paint cache and logs sizes and copies, so a test can tell a rebuilt image from
// a reused one.
class RecordingCache : public tlvPaintCache {
public:
    tlvPaintTarget* Recreate(int width, int height) override
    {
        recreated.push_back({width, height});
        // No real target is needed, since the test looks only at the calls logged by the recording
        // renderer and this cache.
        return nullptr;
    }
    void CopyToWindow(int x, int y, int width, int height) override { copies.push_back({x, y, width, height}); }

    std::vector<std::vector<int>> recreated;
    std::vector<std::vector<int>> copies;
};

} // namespace

// The first paint rebuilds the image and copies it; the second only copies. The image is widened
// by the paint offset, 1200 + 2 = 1202, and is copied to x = 3 - 2 = 1, so the canvas itself still
// lands at its own left edge.
TEST(Canvas, BufferedPaintRedrawsOnlyWhenAsked)
{
    tlvCanvas2D canvas;
    canvas.m_left = 3;
    canvas.m_paintOffsetX = 2;
    canvas.AddViewport(0, 0, 10, 10);
    tlvRecordingRenderer renderer;
    RecordingCache cache;
    PaintCanvasBuffered(cache, renderer, canvas, true);
    // Painting uses up the redraw request; if the flag stayed set, later paints would keep
    // rebuilding.
    EXPECT_FALSE(canvas.m_redraw);
    EXPECT_EQ(cache.recreated, (std::vector<std::vector<int>>{{1202, 200}}));
    const auto ops = renderer.Ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front(), "BeginBackBuffer");
    EXPECT_EQ(ops.back(), "BlitBackBuffer");
    EXPECT_EQ(renderer.Calls("BeginBackBuffer")[0].args, (std::vector<int>{1202, 200, 1}));

    renderer.Clear();
    PaintCanvasBuffered(cache, renderer, canvas, false);
    EXPECT_TRUE(renderer.m_calls.empty()) << "a paint without redraw only copies the kept image";
    EXPECT_EQ(cache.recreated.size(), 1u);
    EXPECT_EQ(cache.copies, (std::vector<std::vector<int>>{{1, 0, 1202, 200}, {1, 0, 1202, 200}}));
}

// Mouse gestures through the canvas entry points. The fixture has two viewports side by side,
// each mapping world 1:1 to its pixels (x from its left edge, y up from its bottom edge).
class CanvasMouse : public ::testing::Test {
protected:
    // The viewports cover x 0 to 400 and 500 to 900, leaving a gap that the tests use as a point
    // outside both. Ranges equal to the pixel sizes make the arithmetic direct: pixel (100, 100)
    // in the left viewport is world (100, 200).
    void SetUp() override
    {
        left = canvas.AddViewport(0, 0, 400, 300);
        right = canvas.AddViewport(500, 0, 400, 300);
        for (tlvViewport* v : {left, right}) {
            auto object = std::make_unique<tlvFakePlotObject>(6, "p");
            // The raw pointer has to be taken before the move below, which hands ownership to the
            // viewport and empties the local pointer.
            objects.push_back(object.get());
            v->AdoptPlotObject(std::move(object));
            objects.back()->SetRanges(0, 400, 0, 300);
            // Must follow SetRanges, so that the pixel mapping is computed from the new ranges.
            objects.back()->UpdateTransform();
        }
    }
    tlvPlotAxis2D& X(int i) { return objects[static_cast<std::size_t>(i)]->XAxis(); }
    tlvPlotAxis2D& Y(int i) { return objects[static_cast<std::size_t>(i)]->YAxis(); }

    tlvCanvas2D canvas;
    tlvViewport* left = nullptr;
    tlvViewport* right = nullptr;
    // Borrowed pointers; the viewports own the objects, so they are valid only while those
    // viewports exist.
    std::vector<tlvFakePlotObject*> objects;
};

// The drag runs leftwards and down, so start and end have to be swapped in x. Releasing at (50,
// 140) after a press at (100, 100) gives x 50 to 100 and, with y counted from the bottom, 300 -
// 140 = 160 to 300 - 100 = 200.
TEST_F(CanvasMouse, ZoomBoxZoomsToTheNormalisedBand)
{
    canvas.m_operationMode = tlvCanvas2D::MODE_ZOOM_BOX;
    EXPECT_FALSE(canvas.OnButtonDown(1, 100, 100));
    EXPECT_FALSE(left->m_layerDirty);
    EXPECT_TRUE(canvas.OnMouseMove(1, 70, 120));
    tlvRecordingRenderer renderer;
    canvas.Draw(renderer);
    const auto band = renderer.Calls("DrawRect").back();
    EXPECT_EQ(band.args, (std::vector<int>{70, 100, 100, 120, 0}));

    canvas.m_redraw = false;
    EXPECT_TRUE(canvas.OnButtonUp(1, 50, 140));
    EXPECT_TRUE(canvas.m_redraw);
    EXPECT_TRUE(left->m_layerDirty);
    EXPECT_DOUBLE_EQ(X(0).m_min, 50);
    EXPECT_DOUBLE_EQ(X(0).m_max, 100);
    EXPECT_DOUBLE_EQ(Y(0).m_min, 160);
    EXPECT_DOUBLE_EQ(Y(0).m_max, 200);
    // The state has to be reset on release, or the next move would go on stretching the old band.
    EXPECT_EQ(canvas.m_boxState.m_active, 0);
    EXPECT_EQ(canvas.m_boxState.m_viewportIndex, -1);
    EXPECT_DOUBLE_EQ(X(1).m_max, 400) << "the other viewport is untouched";
}

TEST_F(CanvasMouse, ZoomBoxWithTheAspectLockWidensToTheFactor)
{
    left->m_aspectLock = true;
    left->m_aspectFactor = 2.0;
    canvas.m_operationMode = tlvCanvas2D::MODE_ZOOM_BOX;
    canvas.OnButtonDown(1, 100, 100);
    canvas.OnButtonUp(1, 50, 140);
    EXPECT_DOUBLE_EQ(X(0).m_min, 50);
    // The band is 50 wide and 40 high. A factor of 2 asks for a width of 80, so the minimum stays
    // at 50 and the maximum moves to 130.
    EXPECT_DOUBLE_EQ(X(0).m_max, 130);
    EXPECT_DOUBLE_EQ(Y(0).m_min, 160);
}

// A band 40 pixels high but 0 wide would collapse the x range to a single value, so the ranges
// stay as they were while the gesture still ends normally.
TEST_F(CanvasMouse, ZeroWidthBandOnlyMarksDirtyAndResets)
{
    canvas.m_operationMode = tlvCanvas2D::MODE_ZOOM_BOX;
    canvas.OnButtonDown(1, 100, 100);
    EXPECT_TRUE(canvas.OnButtonUp(1, 100, 140));
    EXPECT_DOUBLE_EQ(X(0).m_min, 0);
    EXPECT_DOUBLE_EQ(X(0).m_max, 400);
    EXPECT_TRUE(left->m_layerDirty);
    EXPECT_EQ(canvas.m_boxState.m_active, 0);
}

TEST_F(CanvasMouse, ReleaseOutsideTheBoxViewportUsesTheLastPointInside)
{
    canvas.m_operationMode = tlvCanvas2D::MODE_ZOOM_BOX;
    canvas.OnButtonDown(1, 100, 100);
    canvas.OnMouseMove(1, 300, 200);
    // This point lies in the gap, so the band ends at the last move inside, (300, 200), which is
    // world y 100.
    canvas.OnButtonUp(1, 450, 250);
    EXPECT_DOUBLE_EQ(X(0).m_min, 100);
    EXPECT_DOUBLE_EQ(X(0).m_max, 300);
    EXPECT_DOUBLE_EQ(Y(0).m_min, 100);
    EXPECT_DOUBLE_EQ(Y(0).m_max, 200);
}

// Pan is measured from the press: 30 pixels right and 10 up shift the minimums to -30 and -10. The
// cursor at (130, 90) then still shows world (100, 200), the point that was pressed.
TEST_F(CanvasMouse, RightDragPansUntilTheCursorLeavesTheViewport)
{
    canvas.m_operationMode = tlvCanvas2D::MODE_PAN;
    EXPECT_FALSE(canvas.OnButtonDown(2, 100, 100));
    EXPECT_TRUE(left->m_dragging);
    EXPECT_FALSE(left->m_layerDirty);
    EXPECT_TRUE(canvas.OnMouseMove(2, 110, 100));
    EXPECT_DOUBLE_EQ(X(0).m_min, -10);
    EXPECT_EQ(left->m_panOffsetX, 10);
    EXPECT_TRUE(canvas.OnMouseMove(2, 130, 90));
    EXPECT_DOUBLE_EQ(X(0).m_min, -30);
    EXPECT_DOUBLE_EQ(Y(0).m_min, -10) << "the world point under the cursor follows it";
    EXPECT_FALSE(canvas.OnMouseMove(2, 600, 90)) << "outside the pan viewport nothing follows";
    EXPECT_DOUBLE_EQ(X(0).m_min, -30);
    EXPECT_DOUBLE_EQ(X(1).m_min, 0);
    // Releasing outside still ends the pan and marks the layer dirty, but keeps the last range
    // reached inside.
    EXPECT_TRUE(canvas.OnButtonUp(2, 600, 90));
    EXPECT_FALSE(left->m_dragging);
    EXPECT_TRUE(left->m_layerDirty);
    EXPECT_EQ(canvas.m_panState.m_active, 0);
    EXPECT_DOUBLE_EQ(X(0).m_min, -30);
}

// No mode is set because the canvas starts in pan mode. The moves add up to 460 - 100 = 360
// pixels; a viewport shifted twice for one move would go beyond -360.
TEST_F(CanvasMouse, LinkedPanMovesEveryViewportOnce)
{
    canvas.m_linked = true;
    canvas.OnButtonDown(2, 100, 100);
    canvas.OnMouseMove(2, 110, 100);
    EXPECT_DOUBLE_EQ(X(0).m_min, -10);
    EXPECT_DOUBLE_EQ(X(1).m_min, -10);
    // Outside the pan viewport the linked viewports keep following step by step.
    canvas.OnMouseMove(2, 450, 100);
    canvas.OnMouseMove(2, 460, 100);
    EXPECT_DOUBLE_EQ(X(0).m_min, -360);
    EXPECT_DOUBLE_EQ(X(1).m_min, -360);
    canvas.OnButtonUp(2, 460, 100);
    EXPECT_DOUBLE_EQ(X(1).m_min, -360);
}

TEST_F(CanvasMouse, ControlMoveAndLeftReleaseSetTheCursorReadoutPoint)
{
    canvas.m_left = 10;
    canvas.m_top = 5;
    canvas.m_scrollX = 1;
    EXPECT_TRUE(canvas.OnMouseMove(8, 50, 60));
    // Window coordinates become canvas coordinates by subtracting the canvas position and adding
    // the scroll: 50 - 10 + 1 = 41, and 60 - 5 = 55.
    EXPECT_EQ(canvas.m_cursorX, 41);
    EXPECT_EQ(canvas.m_cursorY, 55);
    EXPECT_TRUE(canvas.OnButtonUp(1, 20, 30));
    EXPECT_EQ(canvas.m_cursorX, 11);
    EXPECT_FALSE(canvas.OnMouseMove(0, 20, 30));
    EXPECT_FALSE(canvas.OnButtonUp(0, 20, 30));
    EXPECT_FALSE(canvas.OnButtonDown(1, 20, 30)) << "a left press does nothing in pan mode";
}

TEST_F(CanvasMouse, SelectBandPassesTheRectangleAsDragged)
{
    canvas.m_operationMode = tlvCanvas2D::MODE_SELECT;
    canvas.OnButtonDown(1, 200, 150);
    EXPECT_TRUE(canvas.OnMouseMove(1, 120, 50));
    EXPECT_TRUE(canvas.OnButtonUp(1, 100, 40));
    ASSERT_EQ(objects[0]->m_selectRects.size(), 1u);
    // Unlike the zoom box, the corners are not sorted: the press comes first and the release
    // second, so the receiver can still see the drag direction.
    EXPECT_EQ(objects[0]->m_selectRects[0], (std::vector<int>{200, 150, 100, 40}));
    EXPECT_TRUE(objects[1]->m_selectRects.empty());
    EXPECT_EQ(canvas.m_bandStartX, 0);
    EXPECT_EQ(canvas.m_boxState.m_active, 0);
}

TEST_F(CanvasMouse, SelectPressOutsideEveryViewportStaysInactive)
{
    canvas.m_operationMode = tlvCanvas2D::MODE_SELECT;
    EXPECT_FALSE(canvas.OnButtonDown(1, 450, 100));
    EXPECT_EQ(canvas.m_boxState.m_active, 0);
    // In select mode a move or release returns true even when no band was started, so the return
    // value alone doesn't show an active gesture.
    EXPECT_TRUE(canvas.OnMouseMove(1, 100, 100));
    EXPECT_TRUE(canvas.OnButtonUp(1, 100, 100));
    EXPECT_TRUE(objects[0]->m_selectRects.empty());
}

// Only one gesture may run at a time. Otherwise the pan left without a release would react to the
// same moves as the new zoom box.
TEST_F(CanvasMouse, APressOfTheOtherKindCancelsTheRunningGesture)
{
    canvas.OnButtonDown(2, 100, 100);
    EXPECT_EQ(canvas.m_panState.m_active, 1);
    canvas.m_operationMode = tlvCanvas2D::MODE_ZOOM_BOX;
    canvas.OnButtonDown(1, 100, 100);
    EXPECT_EQ(canvas.m_panState.m_active, 0);
    EXPECT_EQ(canvas.m_boxState.m_active, 1);
}

TEST_F(CanvasMouse, WheelZoomsTheViewportUnderTheCursor)
{
    EXPECT_FALSE(canvas.OnMouseWheel(0, 120, 450, 100)) << "the gap between viewports";
    EXPECT_DOUBLE_EQ(X(0).m_max, 400);
    // A step of -120 cuts 5 percent of the range from each end, so 0 to 400 becomes 20 to 380;
    // +120 widens by the same share.
    EXPECT_TRUE(canvas.OnMouseWheel(0, -120, 100, 100));
    EXPECT_DOUBLE_EQ(X(0).m_min, 20);
    EXPECT_DOUBLE_EQ(X(0).m_max, 380);
    EXPECT_DOUBLE_EQ(X(1).m_max, 400);
    canvas.m_linked = true;
    EXPECT_TRUE(canvas.OnMouseWheel(0, 120, 600, 100));
    EXPECT_DOUBLE_EQ(X(1).m_max, 420);
    // Linked viewports scale by their own range, not by that of the viewport under the cursor: 5
    // percent of 360 is 18, so 380 becomes 398.
    EXPECT_DOUBLE_EQ(X(0).m_max, 398);
}

TEST_F(CanvasMouse, AddPointModeFeedsTheViewportUnderThePress)
{
    canvas.m_operationMode = tlvCanvas2D::MODE_ADD_POINTS;
    EXPECT_FALSE(canvas.OnButtonDown(1, 600, 50));
    EXPECT_TRUE(objects[0]->m_screenPoints.empty());
    // The object receives canvas pixels, not pixels relative to its viewport, which starts at x =
    // 500.
    EXPECT_EQ(objects[1]->m_screenPoints, (std::vector<std::vector<int>>{{600, 50}}));
    EXPECT_TRUE(canvas.OnMouseMove(0, 1, 1));
    EXPECT_TRUE(canvas.OnButtonUp(0, 1, 1));
}

TEST(CanvasShapes, AddPointPressesBuildAPolygonInWorldCoordinates)
{
    tlvCanvas2D canvas;
    canvas.m_left = 10; // the canvas sits 10 pixels into the window
    tlvViewport* viewport = canvas.AddViewport(0, 0, 200, 100);
    auto* container = static_cast<tlvPlotShapeContainer*>(viewport->CreatePlotObject(6));
    // Set before the presses, since these are converted with the current mapping: window x 60 is
    // canvas x 50, or 5 units, and y 50 is 5 units above the bottom.
    container->SetRanges(0, 20, 0, 10); // 10 pixels per unit
    container->UpdateTransform();
    container->m_shapeEditing = true;
    auto* polygon = new tlvShapePolygon(0, 0);
    container->AddShape(polygon);
    canvas.m_operationMode = tlvCanvas2D::MODE_ADD_POINTS;
    canvas.OnButtonDown(1, 60, 50);
    EXPECT_TRUE(canvas.OnButtonUp(1, 60, 50));
    // Canvas x 200 is exactly the right edge, which still counts as inside, so this press adds the
    // vertex (20, 0).
    canvas.OnButtonDown(1, 210, 100);
    canvas.OnButtonDown(1, 500, 100); // outside every viewport
    ASSERT_EQ(polygon->m_vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(polygon->m_vertices[0].x, 5);
    EXPECT_DOUBLE_EQ(polygon->m_vertices[0].y, 5);
    EXPECT_DOUBLE_EQ(polygon->m_vertices[1].x, 20);
    EXPECT_DOUBLE_EQ(polygon->m_vertices[1].y, 0);
}

TEST_F(CanvasMouse, MoveShapeModeFindsNoHitOnStockShapes)
{
    canvas.m_operationMode = tlvCanvas2D::MODE_MOVE_SHAPES;
    EXPECT_TRUE(canvas.OnButtonDown(1, 100, 100));
    EXPECT_EQ(canvas.m_dragState.m_active, 1);
    // The drag becomes active even though nothing was hit; an index of -1 marks that there is no
    // viewport to act on.
    EXPECT_EQ(canvas.m_dragState.m_viewportIndex, -1);
    EXPECT_TRUE(canvas.OnMouseMove(1, 120, 100));
    EXPECT_TRUE(canvas.OnButtonUp(1, 120, 100));
    EXPECT_FALSE(canvas.OnMouseMove(0, 120, 100));
    canvas.m_operationMode = 9;
    EXPECT_FALSE(canvas.OnButtonDown(1, 100, 100));
}
