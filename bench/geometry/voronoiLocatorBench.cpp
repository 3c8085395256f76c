// The mapping of grid-cell centres to Voronoi cells: the nearest-site walk of the feature model
// against the loop it replaced, which tested every centre against every cell polygon.
#include "geometry/tlvVoronoi.h"
#include "geometry/voronoiLocator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

using talven::geometry::st_voronoi_polygon;
using Centres = std::vector<std::array<double, 3>>;

// A 1000 x 1000 field of slightly sheared columns at map coordinates, with 3,000 feature points
// scattered over its inner part (the wells and the points the triangulation adds).
struct Field {
    Centres centres;
    talven::geometry::tlvVoronoi voronoi;

    Field()
    {
        const int n = 1000;
        const double x0 = 512000.0, y0 = 6700000.0, size = 25.0;
        centres.reserve(std::size_t(n) * n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                centres.push_back({x0 + size * (i + 0.5) + 0.1 * j, y0 + size * (j + 0.5), -8000.0});
        std::mt19937 rng(2026);
        std::uniform_real_distribution<double> u(0.1, 0.9);
        std::vector<std::pair<double, double>> points;
        for (int p = 0; p < 3000; ++p)
            points.emplace_back(x0 + n * size * u(rng), y0 + n * size * u(rng));
        voronoi.Build(points, talven::geometry::st_voronoi_box{x0, y0, x0 + n * size + 100.0, y0 + n * size});
    }
};

const Field& TheField()
{
    static const Field field;
    return field;
}

// The replaced loop, kept here only as the reference: for each Voronoi cell, every centre not
// yet mapped that lies strictly inside its polygon.
void PolygonLoop(const std::vector<st_voronoi_polygon>& polygons, const Centres& centres, std::vector<int>& map)
{
    std::fill(map.begin(), map.end(), -1);
    for (std::size_t v = 0; v < polygons.size(); ++v) {
        const auto& ring = polygons[v].vertices;
        if (ring.size() < 3)
            continue;
        double x0 = ring[0].first, x1 = x0, y0 = ring[0].second, y1 = y0;
        for (const auto& [x, y] : ring) {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
        for (std::size_t c = 0; c < centres.size(); ++c) {
            if (map[c] >= 0)
                continue;
            const double x = centres[c][0], y = centres[c][1];
            if (x <= x0 || x >= x1 || y <= y0 || y >= y1)
                continue;
            if (talven::geometry::WhereInRing(ring, x, y) == talven::geometry::RingSide::Inside)
                map[c] = int(v);
        }
    }
}

void BM_MapCellsByPolygonLoop(benchmark::State& state)
{
    const Field& field = TheField();
    std::vector<int> map(field.centres.size());
    for (auto _ : state) {
        PolygonLoop(field.voronoi.GetPolygons(), field.centres, map);
        benchmark::DoNotOptimize(map.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(map.size()));
}

void BM_MapCellsByNearestSite(benchmark::State& state)
{
    const Field& field = TheField();
    std::vector<int> map(field.centres.size());
    for (auto _ : state) {
        talven::geometry::LocateVoronoiCells(field.voronoi, field.centres, map);
        benchmark::DoNotOptimize(map.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(map.size()));

    // Once: the same cell wherever the polygon loop finds a centre strictly inside one.
    std::vector<int> reference(map.size());
    PolygonLoop(field.voronoi.GetPolygons(), field.centres, reference);
    std::int64_t differ = 0, onEdges = 0, unmapped = 0;
    for (std::size_t c = 0; c < map.size(); ++c) {
        differ += reference[c] >= 0 && reference[c] != map[c];
        onEdges += reference[c] < 0 && map[c] >= 0;
        unmapped += map[c] < 0;
    }
    state.counters["differ"] = double(differ);
    state.counters["edgeCentres"] = double(onEdges);
    state.counters["unmapped"] = double(unmapped);
    if (differ != 0 || unmapped != 0)
        state.SkipWithError("the mapping differs from the polygon loop");
}

} // namespace

BENCHMARK(BM_MapCellsByPolygonLoop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapCellsByNearestSite)->Unit(benchmark::kMillisecond);
