#include "geometry/voronoiLocator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

using talven::geometry::LocateVoronoiCells;
using talven::geometry::tlvVoronoi;

namespace {

// The reference: the nearest site by a scan of all of them, the lower one on a tie.
int NearestSite(const tlvVoronoi& voronoi, double x, double y)
{
    int best = -1;
    double bestDistance = INFINITY;
    const auto& polygons = voronoi.GetPolygons();
    for (std::size_t v = 0; v < polygons.size(); ++v) {
        if (polygons[v].vertices.empty())
            continue;
        const double d = std::hypot(polygons[v].x - x, polygons[v].y - y);
        if (d < bestDistance) {
            bestDistance = d;
            best = int(v);
        }
    }
    return best;
}

} // namespace

TEST(VoronoiLocator, EveryPointInTheBoxGetsItsNearestSite)
{
    // Sites at map coordinates over part of a grid, one repeated; the box is widened to the grid.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<std::pair<double, double>> sites;
    for (int i = 0; i < 300; ++i)
        sites.emplace_back(512000.0 + 3000.0 + 4000.0 * u(rng), 6700000.0 + 2000.0 + 5000.0 * u(rng));
    sites.push_back(sites[17]);
    tlvVoronoi voronoi;
    ASSERT_EQ(voronoi.Build(sites, talven::geometry::st_voronoi_box{512000.0, 6700000.0, 522000.0, 6709000.0}), 0);
    const auto& box = voronoi.GetBox();
    EXPECT_LE(box.xMin, 512000.0);
    EXPECT_GE(box.yMax, 6709000.0);

    std::vector<std::array<double, 3>> points;
    for (int j = 0; j < 90; ++j)
        for (int i = 0; i < 100; ++i)
            points.push_back({512000.0 + 50.0 + 100.0 * i, 6700000.0 + 50.0 + 100.0 * j, -1000.0});
    points.push_back({box.xMax + 1.0, 6704000.0, 0.0});
    std::vector<int> cells(points.size(), -2);
    LocateVoronoiCells(voronoi, points, cells);
    for (std::size_t p = 0; p + 1 < points.size(); ++p)
        ASSERT_EQ(cells[p], NearestSite(voronoi, points[p][0], points[p][1])) << "point " << p;
    EXPECT_EQ(cells.back(), -1) << "beyond the box";
}

TEST(VoronoiLocator, APointOnASharedEdgeOrCornerGoesToTheLowestCell)
{
    tlvVoronoi voronoi;
    // Four sites around (10, 10): the centre is a corner of all four cells.
    ASSERT_EQ(voronoi.Build({{20, 0}, {0, 0}, {20, 20}, {0, 20}}), 0);
    std::vector<std::array<double, 3>> points = {{10, 10, 0}, {10, 3, 0}, {17, 10, 0}, {3, 10, 0}, {4, 4, 0}};
    std::vector<int> cells(points.size(), -2);
    LocateVoronoiCells(voronoi, points, cells);
    EXPECT_EQ(cells, (std::vector<int>{0, 0, 0, 1, 1}));

    tlvVoronoi empty;
    LocateVoronoiCells(empty, points, cells);
    EXPECT_EQ(cells, std::vector<int>(points.size(), -1));
}
