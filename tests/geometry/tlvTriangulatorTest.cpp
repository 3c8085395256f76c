/*
 * Checks the triangulator mainly through properties that a valid mesh must have, since added
 * points make the exact output hard to list beforehand. Random point sets run through several
 * option combinations, and the hull, areas and angles used for comparison are computed here
 * independently. Other tests fix the switch string, the error path and the handling of repeated or
 * collinear points. Triangles and edges come back as flat lists of indices into the output points,
 * three and two entries per item.
 */
#include "geometry/tlvTriangulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

using talven::geometry::tlvTriangulationError;
using talven::geometry::tlvTriangulator;
using Point = std::pair<double, double>;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The fixed seed repeats the same points on each run, so a failure message that names the seed can
// be replayed.
std::vector<Point> RandomPoints(int count, double extent, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0.0, extent);
    std::vector<Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back({u(rng), u(rng)});
    return points;
}

// Twice the signed area of triangle o, a, b, positive when b lies left of the direction from o to
// a: (0,0), (1,0), (0,1) gives 1. The hull, the area sum and the inside test all depend on this
// sign.
double Cross(Point o, Point a, Point b)
{
    return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
}

// Convex hull, counter-clockwise (monotone chain).
std::vector<Point> Hull(std::vector<Point> p)
{
    std::sort(p.begin(), p.end());
    // Each of the two sweeps pushes a point at most once, so twice the input size is enough room.
    std::vector<Point> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Popping on zero as well drops points in the middle of a straight side, leaving true
        // corners only.
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    // The upper chain runs back from the second-last point, as the last already ends the lower
    // chain. The limit t keeps this sweep from popping anything of the lower chain.
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0)
            --k;
        h[k++] = p[i - 1];
    }
    // The second sweep ends by pushing the first point again; dropping it leaves an open ring,
    // which users close with a modulo.
    h.resize(k - 1);
    return h;
}

// Adds the signed triangles from the origin to each side; parts outside the hull cancel. The unit
// square gives 0 + 1 + 1 + 0 = 2, halved to 1.
double HullArea(const std::vector<Point>& hull)
{
    double twice = 0;
    for (std::size_t k = 0; k < hull.size(); ++k)
        twice += Cross({0, 0}, hull[k], hull[(k + 1) % hull.size()]);
    return twice * 0.5;
}

// Angle at a in degrees, from 0 to 180 whichever way the corners run. atan2 of cross and dot
// product stays accurate for very thin angles, where acos would lose digits.
double AngleAt(Point a, Point b, Point c)
{
    const double ux = b.first - a.first, uy = b.second - a.second;
    const double vx = c.first - a.first, vy = c.second - a.second;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180.0 / kPi;
}

// maxArea matters only together with areaLimit; the row without a limit carries a value that is
// not checked.
struct MeshCase {
    const char* name;
    bool areaLimit;
    double maxArea;
    bool noBoundarySteiner;
    bool conforming;
};

class TriangulatorInvariants : public ::testing::TestWithParam<MeshCase> {};

} // namespace

TEST_P(TriangulatorInvariants, HoldOnRandomPointSets)
{
    const MeshCase c = GetParam();
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const std::vector<Point> points = RandomPoints(60, 100.0, seed);
        const std::vector<Point> hull = Hull(points);
        // Looked up by exact coordinates, which works because input points must reappear unchanged
        // in the output.
        std::set<Point> hullVertices(hull.begin(), hull.end());

        tlvTriangulator triangulator;
        triangulator.SetAreaLimit(c.areaLimit);
        triangulator.SetMaxArea(c.maxArea);
        triangulator.SetNoBoundarySteiner(c.noBoundarySteiner);
        triangulator.SetConformingDelaunay(c.conforming);
        std::vector<Point> outPoints;
        std::vector<int> markers, triangles, edges;
        ASSERT_EQ(triangulator.Triangulate(points, outPoints, markers, triangles, edges), 0);

        // The size is asserted first because std::equal reads that many output points. Input
        // points must lead the output in their order, so the last loop can treat everything from
        // points.size() on as added.
        ASSERT_GE(outPoints.size(), points.size());
        EXPECT_TRUE(std::equal(points.begin(), points.end(), outPoints.begin()));
        EXPECT_EQ(markers.size(), outPoints.size());
        ASSERT_EQ(triangles.size() % 3, 0u);
        ASSERT_FALSE(triangles.empty());
        // Asserted rather than expected, since these indices are used below without another range
        // check.
        for (int index : triangles) {
            ASSERT_GE(index, 0);
            ASSERT_LT(index, int(outPoints.size()));
        }
        for (int index : edges) {
            ASSERT_GE(index, 0);
            ASSERT_LT(index, int(outPoints.size()));
        }
        // Euler: a triangulated disc has V - E + F = 1 without the outer face.
        EXPECT_EQ(int(outPoints.size()) - int(edges.size() / 2) + int(triangles.size() / 3), 1);

        double total = 0;
        for (std::size_t t = 0; t < triangles.size(); t += 3) {
            const Point a = outPoints[std::size_t(triangles[t])];
            const Point b = outPoints[std::size_t(triangles[t + 1])];
            const Point d = outPoints[std::size_t(triangles[t + 2])];
            const double area = 0.5 * Cross(a, b, d);
            EXPECT_GT(area, 0) << c.name << ": triangles run counter-clockwise";
            if (c.areaLimit) {
                EXPECT_LE(area, c.maxArea * (1 + 1e-9)) << c.name;
            }
            total += area;
            if (c.noBoundarySteiner)
                continue; // without points on the hull, thin triangles along it may stay
            // The smallest angle is at least 20 degrees unless it sits at a hull vertex, where
            // the input itself can force a sharp angle.
            const Point corners[3] = {a, b, d};
            for (int k = 0; k < 3; ++k) {
                const double angle = AngleAt(corners[k], corners[(k + 1) % 3], corners[(k + 2) % 3]);
                if (angle < 20.0) {
                    const bool atHull = hullVertices.count(corners[k]) > 0;
                    EXPECT_TRUE(atHull) << c.name << " seed " << seed << ": angle " << angle;
                }
            }
        }
        // With every triangle positively oriented, a hole would make the sum too small and an
        // overlap too large.
        EXPECT_NEAR(total, HullArea(hull), 1e-6 * HullArea(hull)) << c.name;

        if (c.noBoundarySteiner) {
            // Every added point lies strictly inside the hull.
            for (std::size_t k = points.size(); k < outPoints.size(); ++k)
                for (std::size_t h = 0; h < hull.size(); ++h) {
                    const Point a = hull[h], b = hull[(h + 1) % hull.size()];
                    // Dividing the cross product by the side's length gives the signed distance to
                    // it, positive inside because the hull runs counter-clockwise.
                    const double distance = Cross(a, b, outPoints[k]) / std::hypot(b.first - a.first, b.second - a.second);
                    EXPECT_GT(distance, 1e-9) << c.name << ": added point on or beyond the hull";
                }
        }
    }
}

// The lambda puts the row's name into the test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Options, TriangulatorInvariants,
                         ::testing::Values(MeshCase{"quality", false, 1.0, false, false},
                                           MeshCase{"area", true, 25.0, false, false},
                                           MeshCase{"conforming", true, 60.0, false, true},
                                           MeshCase{"noBoundaryPoints", true, 25.0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Triangulator, SwitchesFollowTheOptions)
{
    struct Case {
        int algorithm;
        bool noBoundary;
        bool conforming;
        bool areaLimit;
        double maxArea;
        const char* expected;
    };
    // Letters follow a fixed order after the common prefix: i or F for algorithm 1 or 2, then Y, D
    // and the area with three decimals. 0.0625 lies exactly between two such values and is
    // expected as 0.062.
    const Case cases[] = {
        {0, false, false, false, 12.5, "pczAevnq"},
        {1, false, false, false, 1.0, "pczAevnqi"},
        {2, true, false, false, 1.0, "pczAevnqFY"},
        {3, false, true, true, 12.5, "pczAevnqDa12.500"},
        {1, true, true, true, 0.0625, "pczAevnqiYDa0.062"},
    };
    for (const Case& c : cases) {
        tlvTriangulator triangulator;
        triangulator.SetAlgorithm(c.algorithm);
        triangulator.SetNoBoundarySteiner(c.noBoundary);
        triangulator.SetConformingDelaunay(c.conforming);
        triangulator.SetAreaLimit(c.areaLimit);
        triangulator.SetMaxArea(c.maxArea);
        EXPECT_EQ(triangulator.BuildSwitches(), c.expected);
    }
    tlvTriangulator defaults;
    EXPECT_DOUBLE_EQ(defaults.GetMaxArea(), 1.0);
    EXPECT_FALSE(defaults.GetAreaLimit());
    EXPECT_FALSE(defaults.GetConformingDelaunay());
}

TEST(Triangulator, FewerThanThreePointsRaiseTheLibraryError)
{
    tlvTriangulator triangulator;
    std::vector<Point> outPoints;
    std::vector<int> markers, triangles;
    // The error text goes to stdout as well as into the exception, so it is captured here and
    // compared after the catch.
    testing::internal::CaptureStdout();
    try {
        triangulator.Triangulate({{0, 0}, {1, 1}}, outPoints, markers, triangles);
        ADD_FAILURE() << "no exception";
    } catch (const tlvTriangulationError& e) {
        EXPECT_EQ(e.GetCode(), 1);
        EXPECT_NE(std::string(e.what()).find("Input must have at least three input vertices."), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("1"), std::string::npos);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error:  Input must have at least three input vertices.\n");
    EXPECT_TRUE(outPoints.empty());
    // The switches of the failed call stay readable.
    EXPECT_EQ(triangulator.GetSwitches(), "pczAevnq");
}

TEST(Triangulator, RepeatedInputPointStaysInTheOutputButIsNotUsed)
{
    tlvTriangulator triangulator;
    std::vector<Point> outPoints;
    std::vector<int> markers, triangles{7, 7, 7};
    // The fourth point repeats the second. It must keep its slot 3, so that input indices stay
    // valid, while triangles refer to slot 1 instead.
    ASSERT_EQ(triangulator.Triangulate({{0, 0}, {10, 0}, {0, 10}, {10, 0}}, outPoints, markers, triangles), 0);
    ASSERT_GE(outPoints.size(), 4u);
    EXPECT_EQ(outPoints[3], (Point{10, 0}));
    ASSERT_FALSE(triangles.empty());
    for (int index : triangles)
        EXPECT_NE(index, 3);
    // All markers are 1, the repeated point's included.
    EXPECT_EQ(std::count(markers.begin(), markers.end(), 1), std::ptrdiff_t(markers.size()));
}

TEST(Triangulator, CollinearPointsGiveNoTriangle)
{
    tlvTriangulator triangulator;
    triangulator.SetAreaLimit(true);
    triangulator.SetMaxArea(0.5);
    std::vector<Point> outPoints;
    std::vector<int> markers, triangles, edges;
    ASSERT_EQ(triangulator.Triangulate({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, outPoints, markers, triangles, edges), 0);
    EXPECT_EQ(outPoints.size(), 4u);
    EXPECT_TRUE(triangles.empty());
    // Six entries are three edges, enough to link four points in a row.
    EXPECT_EQ(edges.size(), 6u);
}
