/*
 * Compares the cells built by tlvVoronoi with an independent half-plane reference, then pins down
 * results for small inputs and degenerate sets. The reference cuts a box by the bisector of every
 * pair of differing sites, which is slow but needs nothing beyond the standard library. The random
 * cases compare areas, neighbours, shared edge lengths and half areas; the other tests look at box
 * corners, repeated and collinear sites, segment direction and refused input. One test drives
 * voronoi_generate directly and frees the diagram itself. Reference and result must use the same
 * box, because the outer cells end on its sides.
 */
#include "geometry/tlvVoronoi.h"
#include "geometry/voronoiGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

using talven::geometry::tlvVoronoi;
using Point = std::pair<double, double>;

namespace {

// The reference: each cell as the box cut by the half-plane of every other site, in double.
using Polygon = std::vector<Point>;

// Keeps the part of a convex polygon that is nearer to site than to other. side() is negative on
// the site's half, zero on the bisector and positive beyond it. With site (0,0), other (10,0) and
// the edge from (-10,-10) to (20,-10), side gives -150 and 150, so t is 0.5 and the cut falls at
// (5,-10). The order of the vertices is preserved.
Polygon ClipHalfPlane(const Polygon& poly, Point site, Point other)
{
    const double nx = other.first - site.first;
    const double ny = other.second - site.second;
    const double mx = (other.first + site.first) * 0.5;
    const double my = (other.second + site.second) * 0.5;
    auto side = [&](Point p) { return (p.first - mx) * nx + (p.second - my) * ny; };
    Polygon out;
    for (std::size_t k = 0; k < poly.size(); ++k) {
        const Point a = poly[k];
        const Point b = poly[(k + 1) % poly.size()];
        const double sa = side(a);
        const double sb = side(b);
        if (sa <= 0)
            out.push_back(a);
        // Both signs must be strict: a vertex exactly on the bisector was already kept by the test
        // above, and a cut there would add it a second time. Strict signs also keep sa - sb away
        // from zero.
        if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) {
            const double t = sa / (sa - sb);
            out.push_back({a.first + t * (b.first - a.first), a.second + t * (b.second - a.second)});
        }
    }
    return out;
}

// Shoelace sum, positive for counter-clockwise vertices. The reference box starts
// counter-clockwise and clipping keeps that order, so reference areas come out positive. A polygon
// without vertices gives 0.
double PolygonArea(const Polygon& poly)
{
    double twice = 0;
    for (std::size_t k = 0; k < poly.size(); ++k) {
        const Point a = poly[k];
        const Point b = poly[(k + 1) % poly.size()];
        twice += a.first * b.second - b.first * a.second;
    }
    return twice * 0.5;
}

struct Reference {
    std::vector<Polygon> cells;
    Point boxMin, boxMax;
};

// Cells are stored in input order, so ref.cells[i] belongs to points[i]. Sites are compared by
// value, so repeated points would each get the same full cell here; this reference therefore suits
// inputs without repeats.
Reference BruteForce(const std::vector<Point>& points, Point boxMin, Point boxMax)
{
    Reference ref{{}, boxMin, boxMax};
    for (const Point& site : points) {
        Polygon poly{boxMin, {boxMax.first, boxMin.second}, boxMax, {boxMin.first, boxMax.second}};
        for (const Point& other : points)
            if (other != site)
                poly = ClipHalfPlane(poly, site, other);
        ref.cells.push_back(poly);
    }
    return ref;
}

// Length of the part of the reference cell of site that lies on its bisector with other.
double SharedLength(const Polygon& poly, Point site, Point other, double tolerance)
{
    // The two points must differ, since norm divides the distance. An edge counts when both its
    // ends are within tolerance of the bisector, so a tiny edge of another bisector near a corner
    // may count as well. That is why callers ignore lengths up to a multiple of the tolerance.
    const double nx = other.first - site.first;
    const double ny = other.second - site.second;
    const double norm = std::hypot(nx, ny);
    const double mx = (other.first + site.first) * 0.5;
    const double my = (other.second + site.second) * 0.5;
    auto onBisector = [&](Point p) { return std::fabs((p.first - mx) * nx + (p.second - my) * ny) / norm < tolerance; };
    double length = 0;
    for (std::size_t k = 0; k < poly.size(); ++k) {
        const Point a = poly[k];
        const Point b = poly[(k + 1) % poly.size()];
        if (onBisector(a) && onBisector(b))
            length += std::hypot(b.first - a.first, b.second - a.second);
    }
    return length;
}

// The fixed seed makes a failing case repeatable with the same library. The braces fix the order
// of the two draws, x before y.
std::vector<Point> RandomPoints(int count, double x0, double y0, double extent, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0.0, extent);
    std::vector<Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back({x0 + u(rng), y0 + u(rng)});
    return points;
}

struct RandomCase {
    const char* name;
    double x0;
    double y0;
    double extent;
    int count;
    double lengthTolerance; // absolute, in coordinate units
};

class VoronoiAgainstHalfPlanes : public ::testing::TestWithParam<RandomCase> {};

} // namespace

// Runs five seeds per parameter set. Every index i below is an input position, which ties together
// points, polygons, reference cells, neighbours and the rows of both matrices.
TEST_P(VoronoiAgainstHalfPlanes, CellsMatchTheDoublePrecisionReference)
{
    const RandomCase c = GetParam();
    for (unsigned seed = 1; seed <= 5; ++seed) {
        const std::vector<Point> points = RandomPoints(c.count, c.x0, c.y0, c.extent, seed);
        tlvVoronoi voronoi;
        ASSERT_EQ(voronoi.Build(points), 0);
        const auto& polygons = voronoi.GetPolygons();
        ASSERT_EQ(polygons.size(), points.size());

        // The box is 10 units beyond the rounded extent of the points.
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        for (const Point& p : points) {
            minX = std::min(minX, p.first);
            minY = std::min(minY, p.second);
            maxX = std::max(maxX, p.first);
            maxY = std::max(maxY, p.second);
        }
        // For x from -37.4 to -36.6 the box runs from -38 - 10 = -48 to -36 + 10 = -26. If Build
        // widened its box differently, the inner cells would still agree while the outer ones
        // failed.
        const Point boxMin{std::floor(minX) - 10, std::floor(minY) - 10};
        const Point boxMax{std::ceil(maxX) + 10, std::ceil(maxY) + 10};
        const double boxArea = (boxMax.first - boxMin.first) * (boxMax.second - boxMin.second);
        const Reference ref = BruteForce(points, boxMin, boxMax);

        double total = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            total += polygons[i].area;
            const double expected = PolygonArea(ref.cells[i]);
            // The margin has a relative part and a small absolute part for tiny cells. For a map
            // cell of 400000 square units it is 80 plus 0.02 squared.
            EXPECT_NEAR(polygons[i].area, expected, 2e-4 * expected + c.lengthTolerance * c.lengthTolerance)
                << c.name << " seed " << seed << " cell " << i;
            // Every vertex lies in the box.
            for (const auto& [x, y] : polygons[i].vertices) {
                EXPECT_GE(x, boxMin.first - c.lengthTolerance);
                EXPECT_LE(x, boxMax.first + c.lengthTolerance);
                EXPECT_GE(y, boxMin.second - c.lengthTolerance);
                EXPECT_LE(y, boxMax.second + c.lengthTolerance);
            }
        }
        // The sum is held to 1e-4, tighter than the 2e-4 of a single cell, so small errors that
        // all lean the same way still show up here.
        EXPECT_NEAR(total, boxArea, 1e-4 * boxArea) << c.name << " seed " << seed;

        // Neighbours and shared edges: the reference's edges longer than the tolerance must be
        // there, with the same length seen from both cells, and each pair listed once.
        const auto& lengths = *voronoi.GetEdgeLengths();
        const auto& halfAreas = *voronoi.GetHalfAreas();
        std::set<std::pair<int, int>> listed;
        for (const auto& pair : voronoi.GetPairs()) {
            // Ordering the two indices makes (3,7) and (7,3) the same key, so a pair listed from
            // both sides fails the insert.
            EXPECT_TRUE(listed.insert({std::min(pair.i, pair.j), std::max(pair.i, pair.j)}).second);
        }
        const int n = int(points.size());
        for (int i = 0; i < n; ++i) {
            const auto& neighbours = voronoi.GetNeighbours()[i];
            for (int j = 0; j < n; ++j) {
                if (i == j)
                    continue;
                const double refLength = SharedLength(ref.cells[i], points[i], points[j], c.lengthTolerance);
                const double refOther = SharedLength(ref.cells[j], points[j], points[i], c.lengthTolerance);
                // Checks the reference against itself: both cells must see the same stretch of
                // bisector before it is used to judge the result.
                EXPECT_NEAR(refLength, refOther, 2 * c.lengthTolerance);
                const bool isNeighbour = std::find(neighbours.begin(), neighbours.end(), j) != neighbours.end();
                // Only edges clearly longer than the noise must be reported, 0.4 units for the map
                // case. Shorter ones may be present or absent, because rounding can decide whether
                // nearly cocircular sites touch.
                if (refLength > 20 * c.lengthTolerance) {
                    EXPECT_TRUE(isNeighbour) << c.name << " seed " << seed << " cells " << i << ", " << j;
                    EXPECT_TRUE(listed.count({std::min(i, j), std::max(i, j)}));
                }
                if (!isNeighbour) {
                    // A pair that is not reported may only have a negligible edge, and there is
                    // then no length or half area to compare.
                    EXPECT_LT(refLength, 20 * c.lengthTolerance);
                    continue;
                }
                EXPECT_NEAR(lengths(i, j), refLength, 4 * c.lengthTolerance + 1e-5 * refLength)
                    << c.name << " seed " << seed << " cells " << i << ", " << j;
                // Exact equality on purpose: both entries must hold one and the same value, not
                // two separately rounded ones.
                EXPECT_EQ(lengths(i, j), lengths(j, i));
                // The site's triangle over the shared edge: base times half the site's distance
                // from the bisector.
                const double h = 0.5 * std::hypot(points[j].first - points[i].first, points[j].second - points[i].second);
                // With sites 6 apart and a shared edge of 4, h is 3 and the triangle has area 6.
                // The margin allows for an edge that is off by about the length tolerance.
                EXPECT_NEAR(halfAreas(i, j), 0.5 * refLength * h, 1e-4 * refLength * h + c.lengthTolerance * h);
            }
        }
    }
}

// The tolerance is set per case and is largest for map coordinates in the millions. The name
// becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(SmallAndMapCoordinates, VoronoiAgainstHalfPlanes,
                         ::testing::Values(RandomCase{"small", 0.0, 0.0, 100.0, 150, 2e-4},
                                           RandomCase{"offset", -37.5, 12.25, 1.0, 60, 1e-5},
                                           RandomCase{"map", 5.0e6, 4.2e6, 8000.0, 150, 2e-2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Voronoi, OneSiteOwnsTheWholeBoxWalkedCounterClockwise)
{
    tlvVoronoi voronoi;
    ASSERT_EQ(voronoi.Build({{5.5, 7.25}}), 0);
    const auto& cell = voronoi.GetCells()[0];
    // Box (floor - 10, ceil + 10): bottom side, corners up the right and along the top, then the
    // left side straight down.
    ASSERT_EQ(cell.edges.size(), 4u);
    // From (5.5, 7.25) the box runs from 5 - 10 = -5 to 6 + 10 = 16 in x and from 7 - 10 = -3 to 8
    // + 10 = 18 in y, hence the 21 by 21 area. The walk starts at the lower left corner.
    const double expected[4][4] = {{-5, -3, 16, -3}, {16, -3, 16, 18}, {16, 18, -5, 18}, {-5, 18, -5, -3}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(cell.edges[k].x1, expected[k][0]);
        EXPECT_DOUBLE_EQ(cell.edges[k].y1, expected[k][1]);
        EXPECT_DOUBLE_EQ(cell.edges[k].x2, expected[k][2]);
        EXPECT_DOUBLE_EQ(cell.edges[k].y2, expected[k][3]);
    }
    EXPECT_NEAR(voronoi.GetPolygons()[0].area, 21.0 * 21.0, 1e-3);
    EXPECT_TRUE(voronoi.GetPairs().empty());
}

TEST(Voronoi, RepeatedPointKeepsItsCentreButGetsNoCell)
{
    tlvVoronoi voronoi;
    // The repeat is the last input, so the tables must still cover every input position.
    ASSERT_EQ(voronoi.Build({{0, 0}, {10, 0}, {0, 10}, {0, 10}}), 0);
    const auto& polygons = voronoi.GetPolygons();
    ASSERT_EQ(polygons.size(), 4u);
    ASSERT_EQ(voronoi.GetCells().size(), 4u);
    ASSERT_EQ(voronoi.GetNeighbours().size(), 4u);
    EXPECT_EQ(voronoi.GetEdgeLengths()->size1(), 4u);
    // Either copy of (0,10) may be the one without a cell. The indices 2 and 3 add up to 5, so 5 -
    // empty is the other copy.
    const int empty = polygons[2].vertices.empty() ? 2 : 3;
    const int kept = 5 - empty;
    EXPECT_TRUE(polygons[empty].vertices.empty());
    EXPECT_EQ(polygons[empty].area, 0.0);
    EXPECT_EQ(polygons[empty].x, 0.0);
    EXPECT_EQ(polygons[empty].y, 10.0);
    EXPECT_TRUE(voronoi.GetNeighbours()[empty].empty());
    EXPECT_TRUE(voronoi.GetCells()[empty].edges.empty());
    EXPECT_FALSE(polygons[kept].vertices.empty());
    // Three distinct sites remain and their bisectors meet at (5,5), so each touches the other
    // two. The repeat adds no pair.
    EXPECT_EQ(voronoi.GetPairs().size(), 3u);
    double total = 0;
    for (const auto& p : polygons)
        total += p.area;
    EXPECT_NEAR(total, 30.0 * 30.0, 1e-2);
}

TEST(Voronoi, CollinearSitesGetParallelBisectorsClosedAlongTheBox)
{
    tlvVoronoi voronoi;
    ASSERT_EQ(voronoi.Build({{0, 0}, {4, 0}, {8, 0}, {12, 0}}), 0);
    const auto& polygons = voronoi.GetPolygons();
    // Box x from -10 to 22, y from -10 to 10; bisectors at x = 2, 6, 10.
    const double widths[4] = {12, 4, 4, 12};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(polygons[i].area, widths[i] * 20.0, 1e-3) << i;
    EXPECT_EQ(voronoi.GetPairs().size(), 3u);
    EXPECT_DOUBLE_EQ((*voronoi.GetEdgeLengths())(1, 2), 20.0);
    // Sites 0 and 2 have site 1 between them, and a pair without a shared edge reads as zero in
    // the matrix.
    EXPECT_DOUBLE_EQ((*voronoi.GetEdgeLengths())(0, 2), 0.0);
    EXPECT_EQ(voronoi.GetNeighbours()[1].size(), 2u);
}

TEST(Voronoi, SegmentsRunCounterClockwiseAndCloseTheCell)
{
    const std::vector<Point> points = RandomPoints(200, 0, 0, 50, 7);
    tlvVoronoi voronoi;
    ASSERT_EQ(voronoi.Build(points), 0);
    for (const auto& cell : voronoi.GetCells()) {
        ASSERT_GE(cell.edges.size(), 3u);
        for (std::size_t k = 0; k < cell.edges.size(); ++k) {
            const auto& e = cell.edges[k];
            // The modulo makes the last segment lead back to the first, so the chain has to be
            // closed as well as connected.
            const auto& next = cell.edges[(k + 1) % cell.edges.size()];
            EXPECT_NEAR(e.x2, next.x1, 1e-3);
            EXPECT_NEAR(e.y2, next.y1, 1e-3);
            // Twice the signed area of the triangle from the centre to the segment: positive when
            // the segment runs counter-clockwise around it. The small negative limit leaves room
            // for rounding.
            const double cross = (e.x1 - cell.x) * (e.y2 - cell.y) - (e.y1 - cell.y) * (e.x2 - cell.x);
            EXPECT_GE(cross, -1e-6);
        }
    }
}

TEST(Voronoi, RefusedInputLeavesThePreviousCells)
{
    tlvVoronoi voronoi;
    ASSERT_EQ(voronoi.Build({{0, 0}, {1, 1}}), 0);
    EXPECT_EQ(voronoi.Build({}), -1);
    // The bad coordinate sits in the second point, so looking at the first point alone would not
    // be enough to refuse the input.
    EXPECT_EQ(voronoi.Build({{0, 0}, {std::nan(""), 1}}), -1);
    EXPECT_EQ(voronoi.Build({{0, 0}, {INFINITY, 1}}), -1);
    EXPECT_EQ(voronoi.GetPolygons().size(), 2u);
    // xs starts with a stray 9 to show that GetCellCentres replaces the contents of its output
    // vectors instead of appending to them.
    std::vector<double> xs{9}, ys;
    voronoi.GetCellCentres(xs, ys);
    EXPECT_EQ(xs, (std::vector<double>{0, 1}));
    EXPECT_EQ(ys, (std::vector<double>{0, 1}));
}

TEST(VoronoiGenerator, GridOfSitesWithCocircularPointsClosesEveryCell)
{
    // A regular lattice puts four sites on every circle event: the degenerate case of the sweep.
    std::vector<talven::geometry::voronoi_point> points;
    for (int j = 0; j < 20; ++j)
        for (int i = 0; i < 20; ++i)
            points.push_back({float(i), float(j)});
    talven::geometry::voronoi_diagram diagram{};
    talven::geometry::voronoi_generate(int(points.size()), points.data(), &diagram);
    ASSERT_EQ(diagram.site_count, 400);
    const auto* sites = talven::geometry::voronoi_get_sites(&diagram);
    double total = 0;
    for (int s = 0; s < diagram.site_count; ++s) {
        double twice = 0;
        // Each segment adds twice the signed area of its triangle with the site, so the order in
        // the list does not matter but the direction does. A cell left open would lack a triangle
        // and make the total too small.
        for (const auto* seg = sites[s].edges; seg; seg = seg->next) {
            const double ax = seg->ends[0].x - sites[s].point.x, ay = seg->ends[0].y - sites[s].point.y;
            const double bx = seg->ends[1].x - sites[s].point.x, by = seg->ends[1].y - sites[s].point.y;
            twice += ax * by - bx * ay;
        }
        total += twice * 0.5;
    }
    // The sites span 19 units, and 10 more on each side give 39.
    EXPECT_NEAR(total, 39.0 * 39.0, 1e-2);
    talven::geometry::voronoi_free(&diagram);
    EXPECT_EQ(diagram.context, nullptr);
}

TEST(Voronoi, DegenerateSetsStillTileTheBox)
{
    struct Case {
        const char* name;
        std::vector<Point> points;
    };
    std::vector<Case> cases;
    cases.push_back({"two", {{0, 0}, {3, 4}}});
    cases.push_back({"vertical line", {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 7}}});
    cases.push_back({"diagonal line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}});
    cases.push_back({"square corners", {{0, 0}, {10, 0}, {0, 10}, {10, 10}}});
    std::vector<Point> lattice;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> cell(0, 6);
    // There are only 49 places for 120 draws, so at least 71 points are repeats.
    for (int k = 0; k < 120; ++k)
        lattice.push_back({double(cell(rng)), double(cell(rng))}); // many repeats and cocircular sites
    cases.push_back({"repeated lattice", lattice});
    std::vector<Point> close;
    for (int k = 0; k < 50; ++k)
        close.push_back({100 + 1e-3 * k, 100 + 1e-3 * (k % 7)});
    cases.push_back({"close points", close});

    for (const Case& c : cases) {
        tlvVoronoi voronoi;
        ASSERT_EQ(voronoi.Build(c.points), 0) << c.name;
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        for (const Point& p : c.points) {
            minX = std::min(minX, p.first);
            minY = std::min(minY, p.second);
            maxX = std::max(maxX, p.first);
            maxY = std::max(maxY, p.second);
        }
        // The vertical line has no width of its own, so its box is 20 wide and 7 + 20 = 27 high,
        // 540 in all. Repeated points add nothing to the total, so each distinct site has to
        // account for its full share.
        const double boxArea = (std::ceil(maxX) - std::floor(minX) + 20) * (std::ceil(maxY) - std::floor(minY) + 20);
        double total = 0;
        for (const auto& polygon : voronoi.GetPolygons())
            total += polygon.area;
        EXPECT_NEAR(total, boxArea, 1e-3 * boxArea) << c.name;
    }
}
