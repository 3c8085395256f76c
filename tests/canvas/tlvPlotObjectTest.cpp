/*
 * Checks the behaviour plot objects share: mapping between data and pixels, axis ranges, aspect
 * lock, clipping and linking. Most expectations follow from one chain: ranges and a screen box go
 * into the transform, and the transform gives the pixels. Operations that change ranges for the
 * caller are checked through ToScreenX as well, to show that the transform was refreshed. Clipping
 * is checked through the order of the recorded calls.
 */
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotObject.h"
#include "canvas/tlvShapePolygon.h"
#include "canvas/tlvViewport.h"
#include "tests/canvas/support/tlvFakePlotObject.h"
#include "tests/canvas/support/tlvRecordingRenderer.h"

#include <gtest/gtest.h>

#include <limits>

using namespace talven::canvas;
using talven::canvas::testing::tlvFakePlotObject;
using talven::canvas::testing::tlvRecordingRenderer;

namespace {

// x 0..10 onto pixels 100..300, y 0..1 onto 400..200.
void SetBox(tlvPlotObject& object)
{
    // The box and the ranges must both be set before UpdateTransform, which derives the scales
    // from them: 20 pixels per x unit and -200 per y unit, as screen y grows downwards.
    object.m_transform.m_screenLeft = 100;
    object.m_transform.m_screenRight = 300;
    object.m_transform.m_screenBottom = 400;
    object.m_transform.m_screenTop = 200;
    object.SetRanges(0, 10, 0, 1);
    object.UpdateTransform();
}

} // namespace

TEST(PlotObject, WorldToScreenTruncatesTowardZero)
{
    tlvPlotObject object(1);
    SetBox(object);
    const struct {
        double x;
        int sx;
    } xs[] = {{0, 100}, {10, 300}, {2.5, 150}, {2.5045, 150}, {-5.025, 0}, {1e300, 1 << 30}, {-1e300, -(1 << 30)}};
    for (const auto& c : xs)
        EXPECT_EQ(object.ToScreenX(c.x), c.sx) << c.x;
    EXPECT_EQ(object.ToScreenY(0.5), 300);
    EXPECT_EQ(object.ToScreenY(0.0), 400);
    EXPECT_EQ(object.ToScreenY(1.0), 200);
    EXPECT_EQ(ToScreenPixel(150.9), 150);
    EXPECT_EQ(ToScreenPixel(-0.5), 0);
    EXPECT_EQ(ToScreenPixel(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(PlotObject, ScreenToWorldIsZeroForAVanishingScale)
{
    tlvTransform2D t;
    // A scale this small counts as zero, so the inverse returns 0 for every pixel instead of
    // dividing by it. The offset 3 plays no part. For y, (90 - 100) / -2 = 5.
    t.m_xScale = 0.0000005;
    t.m_xOffset = 3;
    t.m_yScale = -2;
    t.m_yOffset = 100;
    for (double px : {0.0, 17.0, -400.0})
        EXPECT_EQ(t.ScreenToWorldX(px), 0.0);
    EXPECT_DOUBLE_EQ(t.ScreenToWorldY(90), 5.0);
}

TEST(PlotObject, CopyRangesKeepsItsOwnScreenBox)
{
    tlvPlotObject source(1), target(2);
    source.SetRanges(5, 6, -1, 1);
    SetBox(target);
    target.CopyRanges(source);
    EXPECT_EQ(target.XAxis().m_min, 5);
    EXPECT_EQ(target.YAxis().m_max, 1);
    // The new range 5..6 fills the target's old pixels 100..300, so the transform was recomputed
    // without a further call.
    EXPECT_EQ(target.ToScreenX(5), 100);
    EXPECT_EQ(target.ToScreenX(6), 300);
    EXPECT_EQ(target.ToScreenY(0), 300);
}

TEST(PlotObject, ShowAxesSwitchesAllSides)
{
    tlvPlotObject object(1);
    // One side is switched off beforehand to show that ShowAxes(true) turns on both sides instead
    // of restoring an earlier state.
    object.XAxis().SetSideFlag(0, false);
    object.ShowAxes(false);
    EXPECT_EQ(object.XAxis().m_sideBits & 3u, 0u);
    EXPECT_EQ(object.YAxis().m_sideBits & 12u, 0u);
    object.ShowAxes(true);
    EXPECT_TRUE(object.XAxis().HasSide(tlvPlotAxis2D::SIDE_TOP) && object.XAxis().HasSide(tlvPlotAxis2D::SIDE_BOTTOM));
    EXPECT_TRUE(object.YAxis().HasSide(tlvPlotAxis2D::SIDE_LEFT) && object.YAxis().HasSide(tlvPlotAxis2D::SIDE_RIGHT));
}

TEST(PlotObject, AspectAdjustmentRecentresTheNarrowerRange)
{
    tlvViewport viewport(1, 0, 0, 100, 100);
    viewport.m_aspectLock = true;
    viewport.m_aspectFactor = 1.0;
    const struct {
        double x0, x1, y0, y1;
        double ex0, ex1, ey0, ey1;
    } cases[] = {
        {0, 10, 0, 2, 0, 10, -4, 6},
        {0, 2, 0, 10, -4, 6, 0, 10},
    };
    for (const auto& c : cases) {
        tlvPlotObject object(1);
        object.m_viewport = &viewport;
        object.SetRanges(c.x0, c.x1, c.y0, c.y1);
        object.AdjustAspect();
        EXPECT_DOUBLE_EQ(object.XAxis().m_min, c.ex0);
        EXPECT_DOUBLE_EQ(object.XAxis().m_max, c.ex1);
        EXPECT_DOUBLE_EQ(object.YAxis().m_min, c.ey0);
        EXPECT_DOUBLE_EQ(object.YAxis().m_max, c.ey1);
    }
    // A box twice as wide as tall: data 1.5 times as wide as tall is widened in x, never cut in y.
    viewport.m_aspectFactor = 2.0;
    {
        tlvPlotObject object(1);
        object.m_viewport = &viewport;
        object.SetRanges(0, 15, 0, 10);
        object.AdjustAspect();
        EXPECT_DOUBLE_EQ(object.XAxis().m_min, -2.5);
        EXPECT_DOUBLE_EQ(object.XAxis().m_max, 17.5);
        EXPECT_DOUBLE_EQ(object.YAxis().m_min, 0);
        EXPECT_DOUBLE_EQ(object.YAxis().m_max, 10);
    }
    // A lock switched on before any layout has no factor yet: nothing changes.
    viewport.m_aspectFactor = 0.0;
    tlvPlotObject object(1);
    object.m_viewport = &viewport;
    object.SetRanges(0, 10, 0, 2);
    object.AdjustAspect();
    EXPECT_EQ(object.YAxis().m_max, 2);
}

TEST(PlotObject, AspectAdjustmentAfterBoxReshapesDoesNotShrinkTheData)
{
    // A map window resized wider, then taller, then back: each layout adjusts the same data
    // 0..10 x 0..10 for the new box, instead of widening the ranges adjusted before.
    tlvViewport viewport(1, 0, 0, 100, 100);
    viewport.m_aspectLock = true;
    tlvPlotObject object(1);
    object.m_viewport = &viewport;
    object.SetRanges(0, 10, 0, 10);
    const struct {
        double factor;
        double ex0, ex1, ey0, ey1;
    } steps[] = {
        {2.0, -5, 15, 0, 10},
        {0.5, 0, 10, -5, 15},
        {1.0, 0, 10, 0, 10},
        {1.0, 0, 10, 0, 10},
    };
    for (const auto& s : steps) {
        viewport.m_aspectFactor = s.factor;
        object.AdjustAspect();
        EXPECT_DOUBLE_EQ(object.XAxis().m_min, s.ex0) << s.factor;
        EXPECT_DOUBLE_EQ(object.XAxis().m_max, s.ex1) << s.factor;
        EXPECT_DOUBLE_EQ(object.YAxis().m_min, s.ey0) << s.factor;
        EXPECT_DOUBLE_EQ(object.YAxis().m_max, s.ey1) << s.factor;
    }
    // Ranges moved by anything else (a zoom, a pan) are what the next adjustment starts from.
    viewport.m_aspectFactor = 2.0;
    object.AdjustAspect();
    // These ranges differ from the last adjusted ones, so they replace the remembered data: y
    // grows to a span of 4 around 1, giving -1..3.
    object.SetRanges(20, 24, 0, 2);
    viewport.m_aspectFactor = 1.0;
    object.AdjustAspect();
    EXPECT_DOUBLE_EQ(object.XAxis().m_min, 20);
    EXPECT_DOUBLE_EQ(object.XAxis().m_max, 24);
    EXPECT_DOUBLE_EQ(object.YAxis().m_min, -1);
    EXPECT_DOUBLE_EQ(object.YAxis().m_max, 3);
}

TEST(PlotObject, ApplyDataRangesPadsEachSide)
{
    tlvPlotObject object(1);
    SetBox(object);
    object.ApplyDataRanges(0, 10, 2, 4);
    // Each side gains 5% of its span: 0.5 for x and 0.1 for y.
    EXPECT_DOUBLE_EQ(object.XAxis().m_min, -0.5);
    EXPECT_DOUBLE_EQ(object.XAxis().m_max, 10.5);
    EXPECT_DOUBLE_EQ(object.YAxis().m_min, 1.9);
    EXPECT_DOUBLE_EQ(object.YAxis().m_max, 4.1);
    // The new lower limit already maps to the left pixel, so ApplyDataRanges refreshes the
    // transform itself.
    EXPECT_EQ(object.ToScreenX(-0.5), 100);
}

TEST(PlotObject, SetColorColoursAxisTextsOnly)
{
    tlvPlotObject object(1);
    object.SetColor(0xff00ff00);
    for (tlvPlotAxis2D* axis : {&object.XAxis(), &object.YAxis()}) {
        EXPECT_EQ(axis->m_tickFont.m_color, 0xff00ff00u);
        EXPECT_EQ(axis->m_title.m_font.m_color, 0xff00ff00u);
        EXPECT_EQ(axis->m_frameStyle.m_border.m_color, 0xff000000u);
        EXPECT_EQ(axis->m_tickStyle.m_color, 0xff000000u);
    }
}

TEST(PlotObject, RegionClipIsPushedAndPoppedAroundTheContent)
{
    tlvFakePlotObject object(1, "a");
    SetBox(object);
    tlvRecordingRenderer renderer;

    object.m_clipToRegion = true;
    object.Draw(renderer);
    EXPECT_EQ(renderer.Count("PushClip"), 0) << "an empty region draws unclipped";

    auto* polygon = new tlvShapePolygon(0, 0);
    polygon->AddVertex(0, 0);
    polygon->AddVertex(10, 0);
    polygon->AddVertex(10, 1);
    object.m_region->Add(0, polygon);
    object.m_drawRegionOutline = true;
    renderer.Clear();
    object.Draw(renderer);
    // The clip is pushed before it is narrowed, and popped only after the content and the outline,
    // so both are drawn inside the region.
    const std::vector<std::string> expected{"PushClip", "ClipToPolygons", "DrawTextInRect", "SetLineStyle",
        "SelectCurrent", "MoveTo", "LineTo", "LineTo", "PopClip"};
    EXPECT_EQ(renderer.Ops(), expected);
    EXPECT_EQ(renderer.Calls("ClipToPolygons")[0].args, (std::vector<int>{3}));
    // Region vertices are in data units and go through the transform: (0, 0) becomes (100, 400)
    // and (10, 1) becomes (300, 200).
    EXPECT_EQ(renderer.Calls("MoveTo")[0].args, (std::vector<int>{100, 400}));
    EXPECT_EQ(renderer.Calls("LineTo")[1].args, (std::vector<int>{300, 200}));
    EXPECT_EQ(renderer.m_clipStackDepth, 0);
    // A final depth of 0 alone would not reveal a pop that came before its push, so unmatched pops
    // are counted too.
    EXPECT_EQ(renderer.m_unbalancedPops, 0);
}

TEST(PlotObject, LinkToMasterRefusesAMasterThatIsLinkedItself)
{
    tlvPlotObject master(3), follower(4), third(5);
    master.SetRanges(1, 2, 3, 4);
    SetBox(follower);
    follower.m_linkMode = tlvPlotObject::LINK_X;
    follower.LinkToMaster(master);
    EXPECT_EQ(follower.m_linkedObjectId, 3);
    // Linking replaces the earlier x-only mode with both axes and copies the master's ranges at
    // once, while the follower keeps its own pixel box.
    EXPECT_EQ(follower.m_linkMode, tlvPlotObject::LINK_BOTH);
    EXPECT_EQ(follower.XAxis().m_min, 1);
    EXPECT_EQ(follower.YAxis().m_max, 4);
    EXPECT_EQ(follower.ToScreenX(2), 300);

    third.LinkToMaster(follower);
    // A follower cannot serve as master, so links never form a chain. The refusal is stored as a
    // special id, which HasMaster does not count as a master.
    EXPECT_EQ(third.m_linkedObjectId, tlvPlotObject::kRefusedMasterId);
    EXPECT_FALSE(third.HasMaster());
}
