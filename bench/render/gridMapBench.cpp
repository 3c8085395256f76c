// Drawing a 250,000- and a 1,000,000-cell grid map into a 1200 x 600 back buffer: the grid map's
// own drawing (the renderer's cell fill), the cell-by-cell path through the renderer, and a plain
// QPainter loop that fills the same triangles with the same settings (anti-aliased, solid brush
// and a 1-pixel pen of the cell's colour, flat caps, miter joins). The second argument distorts
// the grid so that, as in a corner-point grid of a real field, nearly every cell has a shape of
// its own on screen. The first draw (a new renderer, as after a zoom) is set beside the
// cell-by-cell path: small maps of distinct shapes must not draw slower through the fast path.

#include "canvas/render/qtPaintHelpers.h"
#include "canvas/render/tlvCanvasRendererGDIPlus.h"
#include "canvas/render/tlvPaintTarget.h"
#include "canvas/tlvPlotGrid2D.h"
#include "canvas/tlvViewport.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace talven::canvas;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 600;

struct GridMapScene {
    GridMapScene(int kCellsPerSide, bool distorted) : viewport(1, 0, 0, kWidth, kHeight)
    {
        // Corner (i, j), moved by up to 0.35 of a cell in a pattern that does not repeat.
        auto corner = [distorted](int i, int j) {
            if (!distorted)
                return std::pair<double, double>(i, j);
            const std::uint32_t h = std::uint32_t(i) * 2654435761u ^ std::uint32_t(j) * 40503u * 2246822519u;
            const double dx = double(h & 0xffffu) / 0xffff - 0.5;
            const double dy = double(h >> 16) / 0xffff - 0.5;
            return std::pair<double, double>(i + 0.7 * dx, j + 0.7 * dy);
        };
        grid = static_cast<tlvPlotGrid2D*>(viewport.CreatePlotObject(tlvPlotObject::KIND_GRID));
        grid->m_labelStyle.m_visible = false;
        grid->m_edgeStyle.m_visible = false;
        grid->m_cells.reserve(kCellsPerSide * kCellsPerSide);
        for (int j = 0; j < kCellsPerSide; ++j) {
            for (int i = 0; i < kCellsPerSide; ++i) {
                st_voronoi_cell cell;
                cell.x = i + 0.5;
                cell.y = j + 0.5;
                cell.value = (i * 7 + j * 13) % 100;
                const std::pair<double, double> ring[4] = {corner(i, j), corner(i + 1, j),
                                                           corner(i + 1, j + 1), corner(i, j + 1)};
                for (int k = 0; k < 4; ++k)
                    cell.edges.push_back({ring[k].first, ring[k].second, ring[(k + 1) % 4].first,
                                          ring[(k + 1) % 4].second});
                grid->m_cells.push_back(std::move(cell));
            }
        }
        grid->UpdateValueRange();
        grid->SetColorNodeCount(11);
        grid->m_paddingRatio = 0.0;
        grid->FitToData();
    }

    tlvViewport viewport;
    tlvPlotGrid2D* grid = nullptr;
};

// The scene of the benchmark's arguments; one at a time, as a million cells take memory.
GridMapScene& Scene(const benchmark::State& state)
{
    static std::unique_ptr<GridMapScene> scene;
    static std::pair<std::int64_t, std::int64_t> made;
    const std::pair<std::int64_t, std::int64_t> wanted(state.range(0), state.range(1));
    if (!scene || made != wanted) {
        scene.reset();
        scene = std::make_unique<GridMapScene>(int(wanted.first), wanted.second != 0);
        made = wanted;
    }
    return *scene;
}

template <bool kCellByCell>
void BM_GridMapThroughRenderer(benchmark::State& state)
{
    GridMapScene& scene = Scene(state);
    QImage window(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    tlvPaintTarget target(window);
    tlvCanvasRendererGDIPlus renderer;
    renderer.BeginBackBuffer(&target, kWidth, kHeight, true);
    for (auto _ : state) {
        if constexpr (kCellByCell)
            scene.grid->DrawCellByCell(renderer);
        else
            scene.grid->Draw(renderer);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.grid->m_cells.size()));
}

void BM_GridMap(benchmark::State& state)
{
    BM_GridMapThroughRenderer<false>(state);
}

void BM_GridMapCellByCell(benchmark::State& state)
{
    BM_GridMapThroughRenderer<true>(state);
}

// A renderer that has drawn no map yet, as after a zoom has given every cell a new screen shape.
void BM_GridMapFirstDraw(benchmark::State& state)
{
    GridMapScene& scene = Scene(state);
    QImage window(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    tlvPaintTarget target(window);
    for (auto _ : state) {
        tlvCanvasRendererGDIPlus renderer;
        renderer.BeginBackBuffer(&target, kWidth, kHeight, true);
        scene.grid->Draw(renderer);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.grid->m_cells.size()));
}

// The first draw and the cell-by-cell path in turn, each timed on its own, so that both meet the
// same load of the machine: the counter first_per_cell_by_cell is their ratio (at most 1).
void BM_GridMapFirstDrawBesideCellByCell(benchmark::State& state)
{
    GridMapScene& scene = Scene(state);
    QImage window(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    tlvPaintTarget target(window);
    tlvCanvasRendererGDIPlus cellByCell;
    cellByCell.BeginBackBuffer(&target, kWidth, kHeight, true);
    using Clock = std::chrono::steady_clock;
    Clock::duration first{}, direct{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        {
            tlvCanvasRendererGDIPlus renderer;
            renderer.BeginBackBuffer(&target, kWidth, kHeight, true);
            scene.grid->Draw(renderer);
            benchmark::ClobberMemory();
        }
        const Clock::time_point between = Clock::now();
        scene.grid->DrawCellByCell(cellByCell);
        benchmark::ClobberMemory();
        const Clock::time_point end = Clock::now();
        first += between - start;
        direct += end - between;
        state.SetIterationTime(std::chrono::duration<double>(between - start).count());
    }
    state.counters["cell_by_cell_ms"] =
        std::chrono::duration<double, std::milli>(direct).count() / double(state.iterations());
    state.counters["first_per_cell_by_cell"] =
        direct.count() > 0 ? std::chrono::duration<double>(first) / std::chrono::duration<double>(direct) : 0.0;
}

void BM_GridMapPlainQPainter(benchmark::State& state)
{
    GridMapScene& scene = Scene(state);
    const tlvPlotGrid2D& grid = *scene.grid;
    QImage buffer(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    buffer.fill(Qt::transparent);
    QPainter painter(&buffer);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (auto _ : state) {
        for (std::size_t c = 0; c < grid.m_cells.size(); ++c) {
            const st_voronoi_cell& cell = grid.m_cells[c];
            const QColor colour = ToQColor(grid.m_cellColors[c]);
            painter.setBrush(colour);
            painter.setPen(MakeCanvasPen(grid.m_cellColors[c], 1.0, 0, false));
            const QPointF centre(grid.ToScreenX(cell.x), grid.ToScreenY(cell.y));
            for (const st_voronoi_segment& edge : cell.edges) {
                const QPointF triangle[3] = {centre, QPointF(grid.ToScreenX(edge.x1), grid.ToScreenY(edge.y1)),
                                             QPointF(grid.ToScreenX(edge.x2), grid.ToScreenY(edge.y2))};
                painter.drawPolygon(triangle, 3, Qt::OddEvenFill);
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(grid.m_cells.size()));
}

// Cells per side, distorted.
void GridMapArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({500, 0})->Args({1000, 0})->Args({150, 1})->Args({500, 1})->Args({60, 1})->Args({20, 1});
    benchmark->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

BENCHMARK(BM_GridMap)->Apply(GridMapArguments);
BENCHMARK(BM_GridMapFirstDraw)->Apply(GridMapArguments);
BENCHMARK(BM_GridMapCellByCell)->Apply(GridMapArguments);
BENCHMARK(BM_GridMapPlainQPainter)->Apply(GridMapArguments);
BENCHMARK(BM_GridMapFirstDrawBesideCellByCell)
    ->Args({20, 1})
    ->Args({60, 1})
    ->Args({150, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
