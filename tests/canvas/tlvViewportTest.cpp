/*
 * Checks how a viewport creates, stacks, orders, zooms, pans, links and draws its plot objects.
 * Real objects from the factory serve the tests of ranges, axes and transforms, while fake ones
 * leave a text mark when drawn, so that order and clipping can be read from the recording
 * renderer. Objects are addressed in two ways: by index from 0 in GetPlotObject and SetActivePlot,
 * and by id from 1 in BringToFront and m_linkedObjectId. Tests that use pixels set the ranges
 * first and then update the transform.
 */
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotShapeContainer.h"
#include "canvas/tlvViewport.h"
#include "tests/canvas/support/tlvFakePlotObject.h"
#include "tests/canvas/support/tlvRecordingRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace talven::canvas;
using talven::canvas::testing::tlvFakePlotObject;
using talven::canvas::testing::tlvRecordingRenderer;

namespace {

// The viewport takes ownership through the unique_ptr, and the pointer handed back is borrowed, so
// it must not outlive the viewport. The cast is valid because the adopted object is the fake made
// here.
tlvFakePlotObject* AddFake(tlvViewport& viewport, int kind, const std::string& name)
{
    return static_cast<tlvFakePlotObject*>(viewport.AdoptPlotObject(std::make_unique<tlvFakePlotObject>(kind, name)));
}

// Collects the texts that fake objects write with DrawTextInRect, such as "draw:grid" or
// "legend:grid", in the order they were drawn.
std::vector<std::string> Marks(const tlvRecordingRenderer& renderer)
{
    std::vector<std::string> out;
    for (const auto& call : renderer.Calls("DrawTextInRect"))
        out.push_back(call.text);
    return out;
}

// Index of the first call of op, or -1.
int FirstIndex(const tlvRecordingRenderer& renderer, const std::string& op)
{
    const auto ops = renderer.Ops();
    const auto it = std::find(ops.begin(), ops.end(), op);
    return it == ops.end() ? -1 : static_cast<int>(it - ops.begin());
}

} // namespace

TEST(Viewport, FactoryGivesGrowingIdsAndNullForUnknownKinds)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    for (int kind : {0, 7, -1})
        EXPECT_EQ(viewport.CreatePlotObject(kind), nullptr) << kind;
    // A refused kind uses up no id, so the first real object still gets id 1.
    EXPECT_EQ(viewport.m_objectCounter, 0);
    tlvPlotObject* first = viewport.CreatePlotObject(tlvPlotObject::KIND_SHAPES);
    tlvPlotObject* second = viewport.CreatePlotObject(tlvPlotObject::KIND_SHAPES);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_id, 1);
    EXPECT_EQ(second->m_id, 2);
    EXPECT_EQ(first->GetViewport(), &viewport);
    // Both objects are of kind 6, and the search returns the one created first.
    EXPECT_EQ(viewport.FindPlotObjectByKind(6), first);
    // Indices start at 0, so with two objects 2 is already out of range although it is a valid id.
    EXPECT_EQ(viewport.GetPlotObject(2), nullptr);
    EXPECT_EQ(viewport.GetPlotObject(-1), nullptr);
}

TEST(Viewport, AxesOfLaterObjectsStackOutward)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    tlvPlotObject* first = viewport.CreatePlotObject(6);
    tlvPlotObject* second = viewport.CreatePlotObject(6);
    // The first object's axes lie on the edges of the 400 by 300 box: the A origins at the top and
    // left, the B origins at the bottom and right.
    EXPECT_EQ(first->XAxis().m_originA.y, 0);
    EXPECT_EQ(first->XAxis().m_originB.y, 300);
    EXPECT_EQ(first->YAxis().m_originA.x, 0);
    EXPECT_EQ(first->YAxis().m_originB.x, 400);
    EXPECT_EQ(first->XAxis().m_length, 400);
    EXPECT_EQ(first->YAxis().m_length, 300);
    // The first object's axes take a band of 50 pixels above and below and 70 at the left and
    // right, which pushes the second object's out: 300 + 50 = 350 and 400 + 70 = 470.
    EXPECT_EQ(second->XAxis().m_originB.y, 350);
    EXPECT_EQ(second->XAxis().m_originA.y, -50);
    EXPECT_EQ(second->YAxis().m_originA.x, -70);
    EXPECT_EQ(second->YAxis().m_originB.x, 470);

    first->ShowAxes(false);
    viewport.UpdateLayout();
    EXPECT_EQ(second->XAxis().m_originB.y, 300) << "hidden sides take no band";
}

TEST(Viewport, BringToFrontDrawsTheObjectLast)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    AddFake(viewport, 6, "a");
    AddFake(viewport, 6, "b");
    AddFake(viewport, 6, "c");
    // The argument is an id, so this moves the object at index 0. The draw order lists indices,
    // hence 1, 2, 0 below.
    viewport.BringToFront(1);
    std::vector<int> order;
    for (const auto& entry : viewport.GetDrawOrder())
        order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(viewport.GetPlotObject(0)->m_drawOrder, 2);
    // Neither raising the front object again nor an unknown id may disturb the order.
    viewport.BringToFront(1);
    viewport.BringToFront(99);
    EXPECT_EQ(viewport.GetDrawOrder().back().first, 0);
}

TEST(Viewport, WheelZoomStepsBySignOnly)
{
    // A positive delta widens the range by 5 percent of its width at both ends, 0..10 to
    // -0.5..10.5, and a negative one narrows it by as much. Deltas 120 and 1 give the same step.
    const struct {
        int delta;
        bool lockX;
        double x0, x1;
    } cases[] = {{120, false, -0.5, 10.5}, {1, false, -0.5, 10.5}, {-120, false, 0.5, 9.5}, {120, true, 0, 10}};
    for (const auto& c : cases) {
        // A fresh viewport per case keeps one zoom from adding to the next.
        tlvViewport viewport(1, 0, 0, 400, 300);
        tlvPlotObject* object = viewport.CreatePlotObject(6);
        object->SetRanges(0, 10, 0, 10);
        viewport.m_zoomLock[0] = c.lockX;
        viewport.ZoomWheel(c.delta);
        EXPECT_DOUBLE_EQ(object->XAxis().m_min, c.x0) << c.delta;
        EXPECT_DOUBLE_EQ(object->XAxis().m_max, c.x1) << c.delta;
        EXPECT_NE(object->YAxis().m_max, 10.0) << "y zooms too";
    }
}

TEST(Viewport, PanMovesRangesAgainstTheDragAndHonoursLocks)
{
    for (bool lockX : {false, true}) {
        tlvViewport viewport(1, 0, 0, 200, 100);
        tlvPlotObject* object = viewport.CreatePlotObject(6);
        object->SetRanges(0, 100, 0, 100); // 2 pixels per x unit
        object->UpdateTransform();
        viewport.m_panLock[0] = lockX;
        viewport.Pan(100, 100, 110, 100);
        // Dragging 10 pixels to the right at 2 pixels per unit moves the range 5 units down, so
        // the content follows the pointer.
        EXPECT_DOUBLE_EQ(object->XAxis().m_min, lockX ? 0 : -5);
        EXPECT_DOUBLE_EQ(object->XAxis().m_max, lockX ? 100 : 95);
        EXPECT_DOUBLE_EQ(object->YAxis().m_min, 0);
        // The pixel offset obeys the lock too. It is what shifts the cached layer during a drag,
        // so a locked axis must not build one up.
        EXPECT_EQ(viewport.m_panOffsetX, lockX ? 0 : 10);
    }
}

TEST(Viewport, ZoomToRectTakesTheWorldOfTheBox)
{
    tlvViewport viewport(1, 0, 0, 200, 200);
    tlvPlotObject* object = viewport.CreatePlotObject(6);
    object->SetRanges(0, 100, 0, 100);
    object->UpdateTransform();
    viewport.ZoomToRect(50, 40, 150, 140);
    // At 2 pixels per unit, x 50..150 becomes 25..75. World y grows upward, so the lower pixel
    // edge gives the minimum: (200 - 140) / 2 = 30, and (200 - 40) / 2 = 80 is the maximum.
    EXPECT_DOUBLE_EQ(object->XAxis().m_min, 25);
    EXPECT_DOUBLE_EQ(object->XAxis().m_max, 75);
    EXPECT_DOUBLE_EQ(object->YAxis().m_min, 30);
    EXPECT_DOUBLE_EQ(object->YAxis().m_max, 80);

    // A collapsed transform maps every pixel to 0: the ranges stay rather than collapse.
    object->m_transform.m_xScale = 0;
    viewport.ZoomToRect(50, 40, 150, 140);
    EXPECT_DOUBLE_EQ(object->XAxis().m_min, 25);
}

TEST(Viewport, ZoomToRectKeepsALockedAxis)
{
    for (const bool lockX : {false, true}) {
        tlvViewport viewport(1, 0, 0, 200, 200);
        tlvPlotObject* object = viewport.CreatePlotObject(6);
        object->SetRanges(0, 100, 0, 100);
        object->UpdateTransform();
        // Entry 0 locks x and entry 1 locks y, so in either pass just one axis may change.
        viewport.m_zoomLock = {lockX, !lockX};
        viewport.ZoomToRect(50, 40, 150, 140);
        EXPECT_DOUBLE_EQ(object->XAxis().m_min, lockX ? 0 : 25);
        EXPECT_DOUBLE_EQ(object->XAxis().m_max, lockX ? 100 : 75);
        EXPECT_DOUBLE_EQ(object->YAxis().m_min, lockX ? 30 : 0);
        EXPECT_DOUBLE_EQ(object->YAxis().m_max, lockX ? 80 : 100);
    }
}

TEST(Viewport, AReversedAxisDrawsItsMinimumAtTheTopAndZoomsToASortedRange)
{
    tlvViewport viewport(1, 0, 0, 200, 200);
    tlvPlotObject* object = viewport.CreatePlotObject(6);
    // Has to be set before UpdateTransform, which builds the direction into the transform.
    object->YAxis().m_reversed = true;
    object->SetRanges(0, 100, 0, 100);
    object->UpdateTransform();
    EXPECT_EQ(object->ToScreenY(0), 0);
    EXPECT_EQ(object->ToScreenY(100), 200);
    viewport.ZoomToRect(50, 40, 150, 140);
    // Pixels 40 and 140 are now world 20 and 70. The range stays in rising order, as the direction
    // is held by m_reversed and not by swapped limits.
    EXPECT_DOUBLE_EQ(object->YAxis().m_min, 20);
    EXPECT_DOUBLE_EQ(object->YAxis().m_max, 70);
}

TEST(Viewport, LegendEntriesFillAGridByRows)
{
    // The box position is given as top, then left: this one starts at x = 10, y = 20, and the
    // first legend entry sits 5 pixels in from both edges.
    tlvViewport viewport(1, 20, 10, 400, 300);
    tlvFakePlotObject* a = AddFake(viewport, 1, "a");
    tlvFakePlotObject* b = AddFake(viewport, 1, "bb");
    tlvFakePlotObject* hidden = AddFake(viewport, 1, "hidden");
    tlvFakePlotObject* c = AddFake(viewport, 1, "ccc");
    hidden->m_legend.m_visible = false;
    tlvRecordingRenderer renderer;
    renderer.m_textSizes = {{"a", {60, 12}}, {"bb", {90, 12}}, {"ccc", {30, 12}}};
    viewport.Draw(renderer);
    EXPECT_EQ(std::make_pair(a->m_legend.m_left, a->m_legend.m_top), std::make_pair(15, 25));
    // Columns are as wide as the widest name plus 40: 15 + 90 + 40 = 145.
    EXPECT_EQ(std::make_pair(b->m_legend.m_left, b->m_legend.m_top), std::make_pair(145, 25));
    // The hidden object takes no cell, so "ccc" is the third entry and opens the second row, 12 +
    // 6 = 18 pixels further down.
    EXPECT_EQ(std::make_pair(c->m_legend.m_left, c->m_legend.m_top), std::make_pair(15, 43));
    // A box too narrow for two names a row (the second would end 262 pixels in) stacks them.
    viewport.m_width = 260;
    viewport.Draw(renderer);
    EXPECT_EQ(std::make_pair(b->m_legend.m_left, b->m_legend.m_top), std::make_pair(15, 43));
    EXPECT_EQ(std::make_pair(c->m_legend.m_left, c->m_legend.m_top), std::make_pair(15, 61));

    // A column count below 1 is raised to 1.
    viewport.SetLegendColumns(0);
    EXPECT_EQ(viewport.m_legendColumns, 1);
}

TEST(Viewport, DrawOrderClipPairingAndLegendsOutsideTheClip)
{
    tlvViewport viewport(1, 10, 10, 100, 100);
    AddFake(viewport, 1, "line");
    AddFake(viewport, 3, "grid");
    tlvFakePlotObject* hidden = AddFake(viewport, 2, "hidden");
    AddFake(viewport, 6, "shapes");
    hidden->m_visible = false;
    viewport.BringToFront(1);
    viewport.AddAnnotation("note", 7, 1, 2);
    tlvRecordingRenderer renderer;
    viewport.Draw(renderer);
    // The raised "line" is drawn last, yet legends keep the order in which the objects were added.
    // The hidden object leaves no mark at all, and "shapes", of kind 6, has no legend entry.
    EXPECT_EQ(Marks(renderer), (std::vector<std::string>{"draw:grid", "draw:shapes", "draw:line", "legend:line",
                                   "legend:grid"}));
    // A count of 0 means that the saved clips were all restored by the end of the draw.
    EXPECT_EQ(renderer.m_savedClips, 0);
    const int clip = FirstIndex(renderer, "ClipToRect");
    const int restore = FirstIndex(renderer, "RestoreClip");
    EXPECT_LT(FirstIndex(renderer, "DrawRect"), clip) << "the border is drawn before the clip";
    EXPECT_LT(clip, FirstIndex(renderer, "DrawTextInRect"));
    EXPECT_LT(restore, FirstIndex(renderer, "DrawTextAligned")) << "axes and annotations lie outside the clip";
    EXPECT_EQ(renderer.Texts().back(), "note");
    EXPECT_EQ(renderer.Calls("ClipToRect")[0].args, (std::vector<int>{10, 10, 110, 110}));
}

TEST(Viewport, LinkedObjectsTakeTheirMastersRangesWhenDrawn)
{
    tlvViewport viewport(1, 0, 0, 100, 100);
    tlvPlotObject* master = viewport.CreatePlotObject(6);
    tlvPlotObject* follower = viewport.CreatePlotObject(6);
    master->SetRanges(1, 2, 3, 4);
    follower->SetRanges(0, 10, 0, 10);
    // The link is held as the master's id, not as its index in the viewport.
    follower->m_linkedObjectId = static_cast<int>(master->m_id);
    follower->m_linkMode = tlvPlotObject::LINK_X;
    tlvRecordingRenderer renderer;
    viewport.Draw(renderer);
    EXPECT_EQ(follower->XAxis().m_min, 1);
    EXPECT_EQ(follower->XAxis().m_max, 2);
    // With LINK_X the y range stays the follower's own.
    EXPECT_EQ(follower->YAxis().m_max, 10);
    // The transform is rebuilt from the adopted range: 2 is now the maximum and falls on the right
    // edge, where under 0..10 it would be at pixel 20.
    EXPECT_EQ(follower->ToScreenX(2), 100);
}

TEST(Viewport, LayerCacheRendersOnceAndGoesWithTheViewport)
{
    // Declared outside the block so that it outlives the viewport, whose destructor has to give
    // the layer back to it.
    tlvRecordingRenderer renderer;
    {
        tlvViewport viewport(1, 10, 20, 100, 50);
        tlvFakePlotObject* object = AddFake(viewport, 6, "a");
        object->SetRanges(0, 1, 0, 1);
        viewport.UpdateLayout();
        viewport.m_layerCache = true;
        viewport.Draw(renderer);
        // The layer has the size of the box, not of the screen; DrawLayer then places it at left
        // 20, top 10.
        EXPECT_EQ(renderer.Calls("CreateLayer")[0].args, (std::vector<int>{100, 50}));
        // Objects are drawn into the layer first, and after that the main target is selected again
        // to receive it.
        EXPECT_LT(FirstIndex(renderer, "DrawTextInRect"), FirstIndex(renderer, "SelectMainTarget"));
        EXPECT_EQ(renderer.Calls("DrawLayer")[0].args, (std::vector<int>{20, 10, 120, 60}));
        // The layer has its own origin at 0, so the box is moved for that pass; left there, world
        // 0 would be at pixel 0 and later mouse positions would be read wrongly.
        EXPECT_EQ(object->ToScreenX(0), 20) << "the real box is back after the layer pass";

        // A pan gesture marks the viewport clean: only the cached layer is shown, shifted.
        viewport.m_layerDirty = false;
        viewport.m_dragging = true;
        viewport.m_panOffsetX = 7;
        viewport.m_panOffsetY = -3;
        renderer.Clear();
        viewport.Draw(renderer);
        EXPECT_EQ(renderer.Count("CreateLayer"), 0);
        EXPECT_TRUE(Marks(renderer).empty());
        // The cached picture moves by the pan offset (7, -3) without any object being drawn again:
        // 20 + 7 = 27 and 10 - 3 = 7.
        EXPECT_EQ(renderer.Calls("DrawLayer")[0].args, (std::vector<int>{27, 7, 127, 57}));

        // The dirty flag wins over the drag still in progress and forces a new layer.
        viewport.m_layerDirty = true;
        renderer.Clear();
        viewport.Draw(renderer);
        EXPECT_EQ(renderer.Count("RemoveLayer"), 1) << "the old layer is replaced";
        EXPECT_EQ(renderer.m_layers.size(), 1u);
    }
    // The destroyed viewport has removed its layer, and the renderer is left drawing to no layer.
    EXPECT_TRUE(renderer.m_layers.empty());
    EXPECT_EQ(renderer.m_currentLayer, nullptr);

    // A renderer that goes first is not called back.
    auto viewport = std::make_unique<tlvViewport>(2, 0, 0, 10, 10);
    viewport->m_layerCache = true;
    {
        tlvRecordingRenderer shortLived;
        viewport->Draw(shortLived);
        EXPECT_EQ(shortLived.m_layers.size(), 1u);
    }
    EXPECT_NO_THROW(viewport.reset());
}

TEST(Viewport, CursorReadoutBoxFacesAwayFromTheNearestCorner)
{
    // The anchor is 5 pixels from the cursor, on the side with more room. Near the top left the
    // text runs right and down from 15; near the bottom right it ends at 385 and 290, so the 90 by
    // 12 box starts at 295, 278.
    const struct {
        int x, y;
        int anchorX, h, v;
        int boxLeft, boxTop;
    } cases[] = {
        {10, 10, 15, 0, 3, 15, 10},
        {390, 290, 385, 2, 5, 385 - 90, 290 - 12},
    };
    for (const auto& c : cases) {
        tlvViewport viewport(1, 0, 0, 400, 300);
        tlvPlotObject* object = viewport.CreatePlotObject(6);
        object->SetRanges(0, 400, 0, 300);
        object->UpdateTransform();
        // The readout appears only with a visible font and an active plot, so both are set here.
        viewport.m_readoutFont.m_visible = true;
        viewport.SetActivePlot(0);
        tlvRecordingRenderer renderer;
        viewport.DrawCursorReadout(renderer, c.x, c.y);
        const auto text = renderer.Calls("DrawTextAligned");
        ASSERT_EQ(text.size(), 1u);
        EXPECT_EQ(text[0].args, (std::vector<int>{c.anchorX, c.y, c.h, c.v}));
        const auto box = renderer.Calls("DrawRect").at(0);
        EXPECT_EQ(box.args[0], c.boxLeft);
        EXPECT_EQ(box.args[1], c.boxTop);
        EXPECT_EQ(box.fillColor, 0x9e808080u);
        EXPECT_EQ(renderer.Calls("MoveTo")[0].args, (std::vector<int>{0, c.y}));
    }
    tlvViewport viewport(1, 0, 0, 400, 300);
    viewport.CreatePlotObject(6);
    viewport.m_readoutFont.m_visible = true;
    // Index 3 is out of range with a single object, so the active plot becomes -1 and the draw
    // below records nothing, even with the font visible.
    viewport.SetActivePlot(3);
    EXPECT_EQ(viewport.m_activePlot, -1);
    tlvRecordingRenderer renderer;
    viewport.DrawCursorReadout(renderer, 10, 10);
    EXPECT_TRUE(renderer.m_calls.empty());
}

TEST(Viewport, CompactAxesPointInwardWithoutMargins)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    tlvPlotObject* object = viewport.CreatePlotObject(6);
    // Applies to objects that are already in the viewport, and turns automatic layout off along
    // with the margins.
    viewport.SetCompactAxes(true);
    EXPECT_FALSE(viewport.m_autoLayout);
    EXPECT_EQ(viewport.m_marginLeft, 0);
    for (tlvPlotAxis2D* axis : {&object->XAxis(), &object->YAxis()}) {
        EXPECT_TRUE(axis->m_compact);
        EXPECT_EQ(axis->m_tickCount, 7);
        EXPECT_EQ(axis->m_tickLength, 5);
        EXPECT_EQ(axis->m_tickFont.m_fontSize, 9);
        EXPECT_FALSE(axis->m_rotatedLabels);
    }
}

TEST(Viewport, FindsObjectsAndAnnotations)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    AddFake(viewport, 3, "grid");
    tlvFakePlotObject* streams = AddFake(viewport, 5, "streams");
    EXPECT_EQ(viewport.FindPlotObjectByName("streams"), streams);
    // Names must match in full; the beginning of a name is not enough.
    EXPECT_EQ(viewport.FindPlotObjectByName("stream"), nullptr);
    EXPECT_EQ(viewport.FindPlotObjectByKind(5), streams);
    EXPECT_EQ(viewport.FindPlotObjectByKind(4), nullptr);
    tlvPlotAnotation* note = viewport.AddAnnotation("t", 42, 3, 4);
    EXPECT_EQ(viewport.FindAnnotation(42), note);
    EXPECT_EQ(viewport.FindAnnotation(41), nullptr);
    EXPECT_EQ(note->m_vAlign, 3);
}
