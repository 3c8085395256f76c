// The sweep-line generator against Boost.Polygon's Voronoi diagram on the same random points.
#include "geometry/tlvVoronoi.h"
#include "geometry/voronoiGenerator.h"

#include <benchmark/benchmark.h>
#include <boost/polygon/voronoi.hpp>

#include <random>
#include <vector>

namespace {

// Integer coordinates, which Boost.Polygon requires, spread over a map-sized square.
const std::vector<boost::polygon::point_data<int>>& RandomPoints(int count)
{
    // Holds the points of the last count asked for. A call with another count refills the same
    // vector, so a reference from an earlier call then shows the new points.
    static std::vector<boost::polygon::point_data<int>> points;
    if (int(points.size()) != count) {
        // Reseeding on each refill gives all three benchmarks the same points for the same count.
        std::mt19937 rng(42);
        std::uniform_int_distribution<int> u(0, 1 << 20);
        points.clear();
        for (int i = 0; i < count; ++i)
            points.emplace_back(u(rng), u(rng));
    }
    return points;
}

void BM_SweepLineGenerator(benchmark::State& state)
{
    const auto& input = RandomPoints(int(state.range(0)));
    std::vector<talven::geometry::voronoi_point> points;
    // The conversion loses nothing: float holds integers exactly up to 2^24, and the coordinates
    // end at 2^20.
    for (const auto& p : input)
        points.push_back({float(p.x()), float(p.y())});
    for (auto _ : state) {
        talven::geometry::voronoi_diagram diagram{};
        talven::geometry::voronoi_generate(int(points.size()), points.data(), &diagram);
        benchmark::DoNotOptimize(diagram.site_count);
        // Each generated diagram is released within its own pass, so the timing covers the release
        // as well.
        talven::geometry::voronoi_free(&diagram);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_BoostPolygonVoronoi(benchmark::State& state)
{
    const auto& input = RandomPoints(int(state.range(0)));
    for (auto _ : state) {
        // Declared inside the loop so that its destruction is timed too, as voronoi_free is for
        // the sweep-line generator.
        boost::polygon::voronoi_diagram<double> diagram;
        boost::polygon::construct_voronoi(input.begin(), input.end(), &diagram);
        benchmark::DoNotOptimize(diagram.num_cells());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole cell build the feature model runs: generator, cells, neighbour tables.
void BM_VoronoiCells(benchmark::State& state)
{
    const auto& input = RandomPoints(int(state.range(0)));
    std::vector<std::pair<double, double>> points;
    for (const auto& p : input)
        points.emplace_back(p.x(), p.y());
    // The points are converted before the loop, so only the build and the teardown of the object
    // are measured.
    for (auto _ : state) {
        talven::geometry::tlvVoronoi voronoi;
        benchmark::DoNotOptimize(voronoi.Build(points));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// The three benchmarks share their sizes, so rows compare directly. Each size is four times the
// last, which shows how the time grows with the point count.
BENCHMARK(BM_SweepLineGenerator)->Arg(25000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostPolygonVoronoi)->Arg(25000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoronoiCells)->Arg(25000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
