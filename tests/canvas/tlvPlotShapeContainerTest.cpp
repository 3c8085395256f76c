/*
 * Drives a shape container with polygons and well tracks and checks keys, bounds, fitting,
 * editing, selection and drawing. Shapes are made with new and handed to AddShape, which sets
 * their key and owner and merges their bounds into the union that FitToData later pads. Drawing
 * and pixel input go through the container's transform, so tests that deal in pixels call
 * SetUnitBox first to get round numbers. The recording renderer keeps the draw calls for
 * comparison.
 */
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotShapeContainer.h"
#include "canvas/tlvPlotWellTrack.h"
#include "canvas/tlvShapePolygon.h"
#include "tests/canvas/support/tlvRecordingRenderer.h"

#include <gtest/gtest.h>

using namespace talven::canvas;
using talven::canvas::testing::tlvRecordingRenderer;

namespace {

// World 0..100 onto pixels 0..200 in x and 200..0 in y.
void SetUnitBox(tlvPlotObject& object)
{
    // Gives two pixels per world unit with y flipped: world (20, 40) lands on pixel (40, 120), as
    // 200 - 2 * 40 = 120.
    object.m_transform.m_screenLeft = 0;
    object.m_transform.m_screenRight = 200;
    object.m_transform.m_screenTop = 0;
    object.m_transform.m_screenBottom = 200;
    object.SetRanges(0, 100, 0, 100);
    // Comes last because the transform is worked out from the screen box and the ranges set above.
    object.UpdateTransform();
}

tlvPlotWellTrack* Track(std::initializer_list<tlvWorldPoint> points)
{
    auto* track = new tlvPlotWellTrack(0, 0);
    track->m_points = points;
    track->SetName("W-1");
    // m_points is assigned directly, so the bounds have to be brought up to date before AddShape
    // takes them into the union.
    track->UpdateBounds();
    return track;
}

} // namespace

TEST(ShapeContainer, ShapeIdsCountFromOneAgainAfterRemoval)
{
    tlvPlotShapeContainer container(1);
    EXPECT_EQ(container.GetPlotKind(), 6);
    auto* first = new tlvShapePolygon(9, 9);
    auto* second = new tlvShapePolygon(9, 9);
    container.AddShape(first);
    container.AddShape(second);
    // AddShape hands out keys 1 and 2 although both polygons were built with the same 9, 9.
    EXPECT_EQ(first->m_key, 1);
    EXPECT_EQ(second->m_key, 2);
    EXPECT_EQ(first->m_owner, &container);
    container.RemoveAllShapes();
    EXPECT_EQ(container.GetShapeCount(), 0u);
    auto* third = new tlvShapePolygon(9, 9);
    container.AddShape(third);
    EXPECT_EQ(third->m_key, 1);
}

TEST(ShapeContainer, OnlyShapesWithBoundsWidenTheUnion)
{
    tlvPlotShapeContainer container(1);
    auto* empty = new tlvShapePolygon(0, 0);
    container.AddShape(empty);
    empty->AddVertex(-1000, -1000); // points set after adding do not count
    container.AddShape(Track({{10, 20}, {30, 40}}));
    // A track's bounds reach 7 beyond its points: 10 - 7 = 3 and 40 + 7 = 47.
    EXPECT_DOUBLE_EQ(container.m_unionXMin, 3);
    EXPECT_DOUBLE_EQ(container.m_unionYMax, 47);
    auto* polygon = new tlvShapePolygon(0, 0);
    polygon->AddVertex(50, 0);
    container.AddShape(polygon);
    // Polygon bounds carry no such margin: the lone vertex (50, 0) moves the right edge from 37 to
    // 50 and the lower edge from 13 to 0.
    EXPECT_DOUBLE_EQ(container.m_unionXMax, 50);
    EXPECT_DOUBLE_EQ(container.m_unionYMin, 0);

    SetUnitBox(container);
    container.FitToData();
    // The union is now 3..50 by 0..47, so 47 wide both ways, and the fit goes 5 percent of that,
    // 2.35, beyond it.
    EXPECT_DOUBLE_EQ(container.XAxis().m_min, 3 - 47 * 0.05);
    EXPECT_DOUBLE_EQ(container.YAxis().m_max, 47 + 47 * 0.05);
}

TEST(ShapeContainer, FittingWithoutExtentKeepsTheRangesOpen)
{
    tlvPlotShapeContainer empty(1);
    SetUnitBox(empty);
    empty.FitToData();
    EXPECT_DOUBLE_EQ(empty.XAxis().m_min, -0.011);
    EXPECT_DOUBLE_EQ(empty.YAxis().m_max, 0.011);
    // FitToData refreshes the transform as well: world 0 was at pixel 0 before and is now in the
    // middle of the box.
    EXPECT_EQ(empty.ToScreenX(0), 100);

    tlvPlotShapeContainer point(2);
    SetUnitBox(point);
    auto* polygon = new tlvShapePolygon(0, 0);
    polygon->AddVertex(10, 20);
    point.AddShape(polygon);
    point.FitToData();
    // A lone point is first opened by a tenth of its coordinate, 10 to 9..11 and 20 to 18..22; the
    // usual 5 percent of the width then adds 0.1 and 0.2.
    EXPECT_DOUBLE_EQ(point.XAxis().m_min, 9 - 0.1);
    EXPECT_DOUBLE_EQ(point.YAxis().m_max, 22 + 0.2);
}

TEST(ShapeContainer, PolygonOutlineClosesOnlyWhenAsked)
{
    for (bool closed : {false, true}) {
        tlvPlotShapeContainer container(1);
        SetUnitBox(container);
        auto* polygon = new tlvShapePolygon(0, 0);
        polygon->AddVertex(0, 0);
        polygon->AddVertex(50, 0);
        polygon->AddVertex(50, 50);
        polygon->m_closed = closed;
        container.AddShape(polygon);
        tlvRecordingRenderer renderer;
        container.Draw(renderer);
        const auto lines = renderer.Calls("LineTo");
        // There is one LineTo per vertex, as the first one repeats the MoveTo point, and closing
        // adds one more.
        ASSERT_EQ(lines.size(), closed ? 4u : 3u);
        EXPECT_EQ(renderer.Calls("MoveTo")[0].args, lines[0].args) << "the first segment has no length";
        EXPECT_EQ(lines[2].args, (std::vector<int>{100, 100}));
        EXPECT_EQ(lines[2].penWidth, 3);
        EXPECT_EQ(lines[2].penColor, 0xff0000ffu);
        const auto markers = renderer.Calls("DrawEllipse");
        // The closing segment brings no fourth marker.
        ASSERT_EQ(markers.size(), 3u);
        // Vertex (50, 0) is at pixel (100, 200), and the marker box reaches 5 pixels to either
        // side.
        EXPECT_EQ(markers[1].args, (std::vector<int>{95, 195, 105, 205}));
        EXPECT_EQ(markers[1].fillColor, 0xffffffffu);
    }
}

TEST(ShapeContainer, ScreenVerticesGoThroughTheOwnersTransform)
{
    tlvPlotShapeContainer container(1);
    SetUnitBox(container);
    auto* polygon = new tlvShapePolygon(0, 0);
    container.AddShape(polygon);
    EXPECT_FALSE(container.AddScreenPoint(100, 50)) << "shape editing is off";
    container.m_shapeEditing = true;
    EXPECT_TRUE(container.AddScreenPoint(100, 50));
    ASSERT_EQ(polygon->m_vertices.size(), 1u);
    // Pixels are turned back into world units: 100 / 2 = 50 and (200 - 50) / 2 = 75.
    EXPECT_DOUBLE_EQ(polygon->m_vertices[0].x, 50);
    EXPECT_DOUBLE_EQ(polygon->m_vertices[0].y, 75);
    EXPECT_TRUE(polygon->m_boundsValid);

    container.m_transform.m_xScale = 0;
    container.AddScreenPoint(100, 50);
    // With a scale of zero there is nothing to divide by, so x becomes 0 while y is converted as
    // before.
    EXPECT_EQ(polygon->m_vertices[1].x, 0);
    EXPECT_DOUBLE_EQ(polygon->m_vertices[1].y, 75);
}

TEST(ShapeContainer, RubberBandSelectsTouchedTracksWithoutToggling)
{
    tlvPlotShapeContainer container(1);
    SetUnitBox(container);
    container.AddShape(Track({{10, 10}, {90, 90}}));
    container.AddShape(Track({{50, 50}}));
    // (90, 90) is at pixel (180, 20); the band is given corner to corner in any order.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass selects a track that is already selected; a toggle would clear it and
        // fail here.
        EXPECT_EQ(container.SelectPointsInRect(190, 10, 170, 30), 1);
        EXPECT_TRUE(container.IsShapeSelected(0));
        EXPECT_FALSE(container.IsShapeSelected(1));
    }
    EXPECT_EQ(container.SelectPointsInRect(180, 20, 180, 20), 1) << "bounds are inclusive";
    container.ClearSelection();
    EXPECT_FALSE(container.IsShapeSelected(0));
    EXPECT_EQ(container.HitTestShapes(20, 180), 0);
}

TEST(ShapeContainer, WellTrackDrawsLineMarkersAndName)
{
    tlvPlotShapeContainer container(1);
    SetUnitBox(container);
    tlvPlotWellTrack* track = Track({{10, 10}, {20, 10}});
    track->m_markerFill.m_size = 3;
    container.AddShape(track);
    tlvRecordingRenderer renderer;
    container.Draw(renderer);
    EXPECT_EQ(renderer.Calls("MoveTo")[0].args, (std::vector<int>{20, 180}));
    // Unlike the polygon's, a track's first LineTo already goes to its second point.
    EXPECT_EQ(renderer.Calls("LineTo")[0].args, (std::vector<int>{40, 180}));
    EXPECT_EQ(renderer.Calls("LineTo")[0].penWidth, 2);
    const auto markers = renderer.Calls("FillEllipse");
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].args, (std::vector<int>{17, 177, 23, 183}));
    EXPECT_TRUE(markers[0].fill);
    // The name sits above the first point: y = 180 - 12 - 7.
    EXPECT_EQ(renderer.Calls("DrawTextAligned")[0].args, (std::vector<int>{20, 161, 1, 3}));

    track->m_markerFill.m_visible = false;
    renderer.Clear();
    container.Draw(renderer);
    EXPECT_TRUE(renderer.m_calls.empty()) << "an invisible marker style hides the whole track";
}
