#include "geometry/cellVolumeAndHull.h"
#include "geometry/tlvQuaternion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace talven::geometry;

namespace {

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
    const tlvQuaternion q(0.5, {1.0, -2.0, 0.25});
    const tlvQuaternion one = q * q.Inverse();
    EXPECT_NEAR(one.w, 1.0, 1e-12);
    EXPECT_NEAR(one.v.Length(), 0.0, 1e-12);
}

TEST(VectorTest, PathFromTurnsStepsAndTurnsTheRunningDirection)
{
    std::vector<tlvVector3<double>> path;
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

TEST(CellVolumeTest, BoxVolumeIsExactAndNeverNegative)
{
    EXPECT_NEAR(HexahedronVolume({0.5, 0.5, 0.5}, Box(1, 1, 1)), 1.0, 1e-12);
    EXPECT_NEAR(HexahedronVolume({1.0, 1.5, 2.0}, Box(2, 3, 4)), 24.0, 1e-12);
    // A centre outside the cell over-counts but stays positive.
    EXPECT_GT(HexahedronVolume({5.0, 5.0, 5.0}, Box(1, 1, 1)), 1.0);
    EXPECT_EQ(CellFaceTable().size(), 24u);
}

TEST(ExpandedHullTest, RatioZeroGivesTheClosedClockwiseHull)
{
    const std::vector<double> xs = {0, 10, 10, 0, 5};
    const std::vector<double> ys = {0, 0, 10, 10, 5};
    std::vector<double> ox, oy;
    EXPECT_EQ(BuildExpandedHull(xs, ys, ox, oy, 0.0, 0.0), 0);
    ASSERT_EQ(ox.size(), 5u);
    EXPECT_DOUBLE_EQ(ox.front(), ox.back());
    EXPECT_DOUBLE_EQ(oy.front(), oy.back());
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
    EXPECT_EQ(BuildExpandedHull({0, 1, 2}, {0, 1, 2}, ox, oy, 0.5, 0.0), 0);
    for (double v : ox)
        EXPECT_TRUE(std::isfinite(v));
}
