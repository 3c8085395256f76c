// Voronoi cells of nearly collinear and nearly cocircular sites (jittered well patterns) against
// Boost.Polygon's diagram of the same single-precision sites, clipped to the same box.
#include "geometry/tlvVoronoi.h"

#include <boost/polygon/voronoi.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>

using talven::geometry::tlvVoronoi;
using Point = std::pair<double, double>;

namespace {

// The sites as the cell build computes them: relative to the rounded lower-left corner, in
// single precision, with the box 10 units beyond their rounded extent.
struct LocalSites {
    double originX = 0;
    double originY = 0;
    std::vector<Point> sites;
    Point boxMin;
    Point boxMax;
};

LocalSites ToLocal(const std::vector<Point>& points)
{
    LocalSites local;
    local.originX = points[0].first;
    local.originY = points[0].second;
    for (const auto& [x, y] : points) {
        local.originX = std::min(local.originX, x);
        local.originY = std::min(local.originY, y);
    }
    local.originX = std::floor(local.originX);
    local.originY = std::floor(local.originY);
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const auto& [x, y] : points) {
        const Point p{double(float(x - local.originX)), double(float(y - local.originY))};
        local.sites.push_back(p);
        minX = std::min(minX, p.first);
        minY = std::min(minY, p.second);
        maxX = std::max(maxX, p.first);
        maxY = std::max(maxY, p.second);
    }
    local.boxMin = {double(std::floor(float(minX)) - 10.0f), double(std::floor(float(minY)) - 10.0f)};
    local.boxMax = {double(std::ceil(float(maxX)) + 10.0f), double(std::ceil(float(maxY)) + 10.0f)};
    return local;
}

// The part of the line p + t·d with t in [t0, t1] that lies inside the box, as a length.
double ClippedLength(Point p, Point d, double t0, double t1, Point boxMin, Point boxMax)
{
    auto clipAxis = [&](double start, double step, double low, double high) {
        if (step == 0.0)
            return start >= low && start <= high;
        double a = (low - start) / step;
        double b = (high - start) / step;
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return true;
    };
    if (!clipAxis(p.first, d.first, boxMin.first, boxMax.first) ||
        !clipAxis(p.second, d.second, boxMin.second, boxMax.second) || t1 <= t0)
        return 0.0;
    return (t1 - t0) * std::hypot(d.first, d.second);
}

// Shared-edge length of every neighbouring pair (i < j) of Boost.Polygon's diagram, clipped to
// the box. The sites are scaled to integers, which Boost.Polygon requires.
std::map<std::pair<int, int>, double> ReferenceEdges(const LocalSites& local)
{
    double extent = 1;
    for (const auto& [x, y] : local.sites)
        extent = std::max({extent, std::fabs(x), std::fabs(y)});
    const double scale = std::ldexp(1.0, 30 - std::ilogb(extent) - 1);
    std::vector<boost::polygon::point_data<int>> input;
    for (const auto& [x, y] : local.sites)
        input.emplace_back(int(std::lround(x * scale)), int(std::lround(y * scale)));
    boost::polygon::voronoi_diagram<double> diagram;
    boost::polygon::construct_voronoi(input.begin(), input.end(), &diagram);

    std::map<std::pair<int, int>, double> edges;
    for (const auto& edge : diagram.edges()) {
        const int i = int(edge.cell()->source_index());
        const int j = int(edge.twin()->cell()->source_index());
        if (i >= j)
            continue;
        const Point p = local.sites[std::size_t(i)];
        const Point q = local.sites[std::size_t(j)];
        // Along the bisector with p on the left, as Boost.Polygon orients the edges of p's cell.
        const Point mid{(p.first + q.first) * 0.5, (p.second + q.second) * 0.5};
        const Point dir{-(q.second - p.second), q.first - p.first};
        const double dir2 = dir.first * dir.first + dir.second * dir.second;
        auto param = [&](const boost::polygon::voronoi_vertex<double>* v) {
            return ((v->x() / scale - mid.first) * dir.first + (v->y() / scale - mid.second) * dir.second) /
                   dir2;
        };
        const double t0 = edge.vertex0() ? param(edge.vertex0()) : -1e300;
        const double t1 = edge.vertex1() ? param(edge.vertex1()) : 1e300;
        edges[{i, j}] +=
            ClippedLength(mid, dir, std::min(t0, t1), std::max(t0, t1), local.boxMin, local.boxMax);
    }
    return edges;
}

struct LatticeCase {
    const char* name;
    double origin;  // lower-left site
    double spacing; // between wells
    double jitter;  // largest offset, as a fraction of the spacing
};

std::vector<Point> JitteredLattice(const LatticeCase& c)
{
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> offset(-c.jitter * c.spacing, c.jitter * c.spacing);
    std::vector<Point> points;
    for (int j = 0; j < 30; ++j)
        for (int i = 0; i < 30; ++i)
            points.push_back(
                {c.origin + i * c.spacing + offset(rng), c.origin + j * c.spacing + offset(rng)});
    return points;
}

// Areas tile the box, each shared edge is seen from both cells, and the neighbours and shared
// lengths are Boost.Polygon's. Edges shorter than a few single-precision steps of the box cannot
// be resolved and may be missing on either side.
void ExpectCellsOfTheDiagram(const std::string& name, const std::vector<Point>& points, double spacing)
{
    tlvVoronoi voronoi;
    ASSERT_EQ(voronoi.Build(points), 0) << name;
    const LocalSites local = ToLocal(points);
    const double boxWidth = local.boxMax.first - local.boxMin.first;
    const double boxHeight = local.boxMax.second - local.boxMin.second;
    const double step = std::ldexp(1.0, std::ilogb(std::max(boxWidth, boxHeight)) - 23);
    const double tolerance = 4 * step;
    const double resolvable = std::max(1e-4 * spacing, 4 * tolerance);

    double total = 0;
    for (const auto& polygon : voronoi.GetPolygons())
        total += polygon.area;
    EXPECT_NEAR(total, boxWidth * boxHeight, 1e-5 * boxWidth * boxHeight) << name;

    const auto& neighbours = voronoi.GetNeighbours();
    std::map<std::pair<int, int>, double> ours;
    for (int i = 0; i < int(neighbours.size()); ++i) {
        for (const int j : neighbours[std::size_t(i)]) {
            const auto& back = neighbours[std::size_t(j)];
            EXPECT_NE(std::find(back.begin(), back.end(), i), back.end()) << name << ": " << i << " - " << j;
            const Point p = local.sites[std::size_t(i)];
            const Point q = local.sites[std::size_t(j)];
            const double height = 0.5 * std::hypot(q.first - p.first, q.second - p.second);
            EXPECT_NEAR(voronoi.HalfArea(i, j), voronoi.HalfArea(j, i),
                        tolerance * height + 1e-5 * voronoi.HalfArea(i, j))
                << name << ": " << i << " - " << j;
            ours[{std::min(i, j), std::max(i, j)}] = voronoi.EdgeLength(i, j);
        }
    }

    const auto reference = ReferenceEdges(local);
    std::set<std::pair<int, int>> pairs;
    for (const auto& [pair, length] : reference)
        pairs.insert(pair);
    for (const auto& [pair, length] : ours)
        pairs.insert(pair);
    for (const auto& pair : pairs) {
        const auto mine = ours.find(pair);
        const auto theirs = reference.find(pair);
        const double myLength = mine == ours.end() ? 0.0 : mine->second;
        const double theirLength = theirs == reference.end() ? 0.0 : theirs->second;
        if (std::max(myLength, theirLength) < resolvable)
            continue;
        EXPECT_NEAR(myLength, theirLength, tolerance + 1e-6 * theirLength)
            << name << ": cells " << pair.first << " - " << pair.second;
    }
}

} // namespace

TEST(VoronoiLattice, JitteredWellPatternsGiveTheCellsOfTheDiagram)
{
    const LatticeCase cases[] = {
        {"unit, jitter 1e-6", 0.5, 1.0, 1e-6},
        {"unit, jitter 1e-3", 0.5, 1.0, 1e-3},
        {"map, jitter 1e-6", 5.0e6 + 0.25, 100.0, 1e-6},
        {"map, jitter 1e-3", 5.0e6 + 0.25, 100.0, 1e-3},
    };
    for (const LatticeCase& c : cases)
        ExpectCellsOfTheDiagram(c.name, JitteredLattice(c), c.spacing);
}

TEST(VoronoiLattice, ThreeNearlyCollinearSitesKeepTheEdgeOfTheOuterPair)
{
    const std::vector<Point> points{{0.5, 0.5000009}, {1.4999993, 0.5000009}, {3.5000007, 0.4999998}};
    ExpectCellsOfTheDiagram("three points", points, 1.0);
    tlvVoronoi voronoi;
    ASSERT_EQ(voronoi.Build(points), 0);
    // Box x from -10 to 14, y from -10 to 11: the bisectors stand nearly upright.
    EXPECT_NEAR(voronoi.EdgeLength(0, 1), 21.0, 1e-3);
    EXPECT_NEAR(voronoi.EdgeLength(2, 1), 21.0, 1e-3);
    EXPECT_EQ(voronoi.EdgeLength(0, 2), 0.0);
    EXPECT_EQ(voronoi.GetPairs().size(), 2u);
}
