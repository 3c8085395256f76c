#include "geometry/tlvGContour.h"

#include <gtest/gtest.h>

#include <cmath>

using talven::geometry::tlvGContour;
using talven::geometry::tlvGContourLine;

namespace {

void ExpectPoint(const tlvGContourLine& line, int k, double x, double y, double tolerance = 1e-9)
{
    ASSERT_LT(k, line.GetPointCount());
    EXPECT_NEAR(line.GetPoints()[std::size_t(k)].first, x, tolerance) << "point " << k;
    EXPECT_NEAR(line.GetPoints()[std::size_t(k)].second, y, tolerance) << "point " << k;
}

// Three rows of four nodes whose value is the column number.
std::vector<double> Ramp()
{
    std::vector<double> values;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            values.push_back(j);
    return values;
}

} // namespace

TEST(Contour, RingAroundAnInteriorMaximumIsTracedOnceAndCloses)
{
    std::vector<double> values(25, 0.0);
    values[2 + 2 * 5] = 10.0;
    tlvGContour contour;
    contour.SetOrigin(100, 200);
    ASSERT_EQ(contour.CreateContours(values, 5, 5, 1.0, 1.0, 3), 0);
    // Level 0 crosses nothing (its nodes are lifted); 5 rings the peak half-way; 10 rings it
    // tightly, since the peak itself is lifted above the top level.
    const auto& lines = contour.GetLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].GetLevel(), 5.0);
    EXPECT_DOUBLE_EQ(lines[1].GetLevel(), 10.0);
    for (const tlvGContourLine& line : lines) {
        ASSERT_EQ(line.GetPointCount(), 5);
        EXPECT_EQ(line.GetPoints().front(), line.GetPoints().back());
    }
    // Started on the edge left of the peak, entering upward, then counter-clockwise round it.
    // (The lifted peak, 10.0001, moves the crossings by a hair.)
    ExpectPoint(lines[0], 0, 101.5, 202, 1e-4);
    ExpectPoint(lines[0], 1, 102, 202.5, 1e-4);
    ExpectPoint(lines[0], 2, 102.5, 202, 1e-4);
    ExpectPoint(lines[0], 3, 102, 201.5, 1e-4);
    for (const auto& [x, y] : lines[1].GetPoints())
        EXPECT_NEAR(std::hypot(x - 102, y - 202), 1e-5, 1e-6);
}

TEST(Contour, LineCrossingTheGridRunsFromTheFirstRowToTheLast)
{
    // A ramp along the rows: every level is a straight line across the grid, started on the
    // first row. Negative dy: rows run downward from the origin.
    const std::vector<double> values = Ramp();
    tlvGContour contour;
    contour.SetOrigin(1000, 50);
    ASSERT_EQ(contour.CreateContours(values, 3, 4, 10.0, -5.0, 3), 0);
    const auto& lines = contour.GetLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].GetLevel(), 1.5);
    ASSERT_EQ(lines[0].GetPointCount(), 3);
    ExpectPoint(lines[0], 0, 1015, 50);
    ExpectPoint(lines[0], 1, 1015, 45);
    ExpectPoint(lines[0], 2, 1015, 40);
    // Three points: the label sits on the middle one, turned to the vertical.
    EXPECT_EQ(lines[0].GetLabelIndex(), 1);
    EXPECT_NEAR(std::fabs(lines[0].GetLabelAngle()), 90.0, 1e-6);
    // The top level is traced just inside the lifted maximum column.
    EXPECT_NEAR(lines[1].GetPoints()[0].first, 1030, 1e-2);
}

TEST(Contour, SaddleIsResolvedByTheFixedEdgeOrder)
{
    // One cell, high corners on one diagonal: the middle level crosses all four edges.
    const std::vector<double> values{1, 0, 0, 1};
    tlvGContour contour;
    ASSERT_EQ(contour.CreateContours(values, 2, 2, 1.0, 1.0, 3), 0);
    const auto& lines = contour.GetLines();
    ASSERT_GE(lines.size(), 2u);
    // From the bottom edge upward the left edge comes first; from the top edge downward the
    // right edge: the level cuts off the two low corners.
    ASSERT_EQ(lines[0].GetPointCount(), 2);
    ExpectPoint(lines[0], 0, 0.5, 0, 1e-3);
    ExpectPoint(lines[0], 1, 0, 0.5, 1e-3);
    EXPECT_EQ(lines[0].GetLabelIndex(), 0);
    EXPECT_NEAR(lines[0].GetLabelAngle(), -45.0, 1e-6);
    ASSERT_EQ(lines[1].GetPointCount(), 2);
    ExpectPoint(lines[1], 0, 0.5, 1, 1e-3);
    ExpectPoint(lines[1], 1, 1, 0.5, 1e-3);
}

TEST(Contour, NodesOnALevelAreLiftedSoNoCrossingFallsOnANode)
{
    const std::vector<double> values = Ramp();
    tlvGContour contour;
    // Levels 0, 1, 2, 3 sit exactly on the node values.
    ASSERT_EQ(contour.CreateContours(values, 3, 4, 1.0, 1.0, 4), 0);
    ASSERT_EQ(contour.GetLines().size(), 3u);
    for (const tlvGContourLine& line : contour.GetLines())
        for (const auto& [x, y] : line.GetPoints())
            EXPECT_GT(std::fabs(x - std::round(x)), 1e-6);
}

TEST(Contour, ConstantOrMisfittingGridLeavesThePreviousLines)
{
    tlvGContour contour;
    ASSERT_EQ(contour.CreateContours({1, 0, 0, 1}, 2, 2, 1.0, 1.0, 3), 0);
    const std::size_t before = contour.GetLines().size();
    EXPECT_EQ(contour.CreateContours(std::vector<double>(9, 4.0), 3, 3, 1.0, 1.0, 5), -1);
    EXPECT_EQ(contour.CreateContours({1, 2, 3}, 2, 2, 1.0, 1.0, 3), -2);
    EXPECT_EQ(contour.CreateContours({1, 2, 3, 4}, 2, 2, 1.0, 1.0, 1), -2);
    EXPECT_EQ(contour.GetLines().size(), before);
}
