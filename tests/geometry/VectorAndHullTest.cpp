/*
 * Tests the vector, cell volume and hull helpers on shapes whose results can be worked out by
 * hand. The volume tests start from one box builder and then move single corners by index. The
 * hull tests check ring direction, area and distances rather than a fixed starting vertex, and
 * they empty the output vectors before reusing them.
 */
#include "geometry/cellVolumeAndHull.h"
#include "geometry/tlvQuaternion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace talven::geometry;

namespace {

// Bit 0 of the corner index selects x, bit 1 y and bit 2 z. Corners 0 to 3 are therefore the
// bottom, and c + 4 lies straight above c: corner 5 = 1 + 4 is (sx, 0, sz). The volume tests
// depend on this pairing.
std::array<std::array<double, 3>, 8> Box(double sx, double sy, double sz)
{
    std::array<std::array<double, 3>, 8> corners{};
    for (int c = 0; c < 8; ++c)
        corners[c] = {(c & 1) ? sx : 0.0, (c & 2) ? sy : 0.0, (c & 4) ? sz : 0.0};
    return corners;
}

} // namespace

TEST(VectorTest, CrossProductAndRotationFollowTheRightHand)
{
    const tlvVector3<double> x(1, 0, 0), y(0, 1, 0);
    const tlvVector3<double> z = x.Cross(y);
    EXPECT_DOUBLE_EQ(z.z, 1.0);
    EXPECT_DOUBLE_EQ(z.x, 0.0);

    const tlvVector3<double> r = tlvQuaternion::Rotate(x, {0, 0, 1}, 90.0);
    EXPECT_NEAR(r.x, 0.0, 1e-9);
    EXPECT_NEAR(r.y, 1.0, 1e-9);
    const tlvVector3<double> back = tlvQuaternion::Rotate(r, {0, 0, 1}, -90.0);
    EXPECT_NEAR(back.x, 1.0, 1e-9);
}

TEST(VectorTest, QuaternionInverseUndoesProduct)
{
    // The squared norm is 0.25 + 1 + 4 + 0.0625 = 5.3125, so an inverse that merely flipped the
    // vector part would give w = 5.3125 instead of 1.
    const tlvQuaternion q(0.5, {1.0, -2.0, 0.25});
    const tlvQuaternion one = q * q.Inverse();
    EXPECT_NEAR(one.w, 1.0, 1e-12);
    EXPECT_NEAR(one.v.Length(), 0.0, 1e-12);
}

TEST(VectorTest, PathFromTurnsStepsAndTurnsTheRunningDirection)
{
    std::vector<tlvVector3<double>> path;
    // Values are read in pairs of turn in degrees and step: 0, 1 leads from (1, 0) to (2, 0), then
    // 90, 1 turns left to (2, 1). The start is not part of the path.
    tlvVector3<double>(1, 0, 0).BuildPathFromTurns({0, 1, 90, 1, 7 /* odd value ignored */}, path);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_NEAR(path[0].x, 2.0, 1e-9);
    EXPECT_NEAR(path[0].y, 0.0, 1e-9);
    EXPECT_NEAR(path[1].x, 2.0, 1e-9);
    EXPECT_NEAR(path[1].y, 1.0, 1e-9);

    path.clear();
    tlvVector3<double>(1, 0, 0).BuildPathFromTurns({}, path);
    EXPECT_TRUE(path.empty());

    // A rectangle of four right turns comes back to the start.
    path.clear();
    tlvVector3<double>(0, 2, 0).BuildPathFromTurns({90, 3, 90, 5, 90, 3, 90, 5}, path);
    ASSERT_EQ(path.size(), 4u);
    EXPECT_NEAR(path[3].x, 0.0, 1e-9);
    EXPECT_NEAR(path[3].y, 2.0, 1e-9);
}

TEST(CellVolumeTest, BoxesAreExactAndCollapsedOrInvertedCellsAreNeverNegative)
{
    EXPECT_NEAR(HexahedronVolume(Box(1, 1, 1)), 1.0, 1e-12);
    EXPECT_NEAR(HexahedronVolume(Box(2, 3, 4)), 24.0, 1e-12);
    // Top on bottom at every pillar, on a warped surface: no volume at all.
    auto flat = Box(100, 100, 0);
    flat[3][2] = flat[7][2] = 7.0;
    flat[1][2] = flat[5][2] = -3.0;
    // Compared exactly, so even a rounding residue from the warped faces would fail.
    EXPECT_EQ(HexahedronVolume(flat), 0.0);
    // Bottom above top counts as much as the cell the right way up.
    auto inverted = Box(2, 3, 4);
    for (int c = 0; c < 4; ++c)
        std::swap(inverted[c], inverted[c + 4]);
    EXPECT_NEAR(HexahedronVolume(inverted), 24.0, 1e-12);
    // A wedge pinched along one edge: half the box.
    auto wedge = Box(2, 3, 4);
    // Lowering corners 5 and 7 leaves height 4 at x = 0 and height 0 at x = 2, hence 2 * 3 * 4 / 2
    // = 12.
    wedge[5][2] = wedge[1][2];
    wedge[7][2] = wedge[3][2];
    EXPECT_NEAR(HexahedronVolume(wedge), 12.0, 1e-12);
}

TEST(ExpandedHullTest, RatioZeroGivesTheClosedClockwiseHull)
{
    // The fifth point is inside the square, so the ring has four corners plus the repeated first
    // one.
    const std::vector<double> xs = {0, 10, 10, 0, 5};
    const std::vector<double> ys = {0, 0, 10, 10, 5};
    std::vector<double> ox, oy;
    EXPECT_EQ(BuildExpandedHull(xs, ys, ox, oy, 0.0, 0.0), 0);
    ASSERT_EQ(ox.size(), 5u);
    EXPECT_DOUBLE_EQ(ox.front(), ox.back());
    EXPECT_DOUBLE_EQ(oy.front(), oy.back());
    // Shoelace sum, twice the signed area: -200 for this square when it runs clockwise.
    double area2 = 0;
    for (std::size_t i = 0; i + 1 < ox.size(); ++i)
        area2 += ox[i] * oy[i + 1] - ox[i + 1] * oy[i];
    EXPECT_LT(area2, 0.0) << "clockwise ring";
    EXPECT_DOUBLE_EQ(std::fabs(area2) / 2, 100.0);
}

TEST(ExpandedHullTest, VerticesMoveOutByTheSameDistanceAndThinningDropsNearOnes)
{
    const std::vector<double> xs = {0, 10, 10, 0};
    const std::vector<double> ys = {0, 0, 10, 10};
    std::vector<double> ox, oy;
    BuildExpandedHull(xs, ys, ox, oy, 0.1, 0.0);
    const double mean = std::hypot(5.0, 5.0);
    ASSERT_EQ(ox.size(), 5u);
    for (std::size_t i = 0; i < ox.size(); ++i)
        EXPECT_NEAR(std::hypot(ox[i] - 5, oy[i] - 5), mean * 1.1, 1e-9);

    // The pushed-out corners are 11 apart along a side and 15.6 across: spacing 12 keeps only
    // the first corner and the one opposite it.
    ox.clear();
    oy.clear();
    BuildExpandedHull(xs, ys, ox, oy, 0.1, 12.0);
    ASSERT_EQ(ox.size(), 2u);
    EXPECT_GT(std::hypot(ox[1] - ox[0], oy[1] - oy[0]), 12.0);

    ox.clear();
    oy.clear();
    BuildExpandedHull(xs, ys, ox, oy, 0.1, 1.0);
    EXPECT_EQ(ox.size(), 4u) << "the closing point coincides with the first and is dropped";
}

TEST(ExpandedHullTest, DegenerateInputsNeitherCrashNorReadPastTheirEnd)
{
    std::vector<double> ox, oy;
    EXPECT_EQ(BuildExpandedHull({}, {}, ox, oy, 0.1, 0.0), 0);
    EXPECT_TRUE(ox.empty());
    EXPECT_EQ(BuildExpandedHull({1, 2, 3}, {1}, ox, oy, 0.1, 0.0), 0);
    for (double v : ox)
        EXPECT_TRUE(std::isfinite(v));
    ox.clear();
    oy.clear();
    // Points on one line enclose no area; just the status and finite coordinates are required, not
    // a particular ring.
    EXPECT_EQ(BuildExpandedHull({0, 1, 2}, {0, 1, 2}, ox, oy, 0.5, 0.0), 0);
    for (double v : ox)
        EXPECT_TRUE(std::isfinite(v));
}
