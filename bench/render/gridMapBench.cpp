// Drawing a 250,000- and a 1,000,000-cell grid map into a 1200 x 600 back buffer: the grid map's
// own drawing (the renderer's cell fill), the cell-by-cell path through the renderer, and a plain
// QPainter loop that fills the same triangles with the same settings (anti-aliased, solid brush
// and a 1-pixel pen of the cell's colour, flat caps, miter joins).

#include "canvas/render/qtPaintHelpers.h"
#include "canvas/render/tlvCanvasRendererGDIPlus.h"
#include "canvas/render/tlvPaintTarget.h"
#include "canvas/tlvPlotGrid2D.h"
#include "canvas/tlvViewport.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <memory>

using namespace talven::canvas;

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 600;

struct GridMapScene {
    explicit GridMapScene(int kCellsPerSide) : viewport(1, 0, 0, kWidth, kHeight)
    {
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
                cell.edges = {{double(i), double(j), i + 1.0, double(j)},
                                {i + 1.0, double(j), i + 1.0, j + 1.0},
                                {i + 1.0, j + 1.0, double(i), j + 1.0},
                                {double(i), j + 1.0, double(i), double(j)}};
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

// The scene of the benchmark's side length; one at a time, as a million cells take memory.
GridMapScene& Scene(int cellsPerSide)
{
    static std::unique_ptr<GridMapScene> scene;
    static int side = 0;
    if (side != cellsPerSide) {
        scene.reset();
        scene = std::make_unique<GridMapScene>(cellsPerSide);
        side = cellsPerSide;
    }
    return *scene;
}

template <bool kCellByCell>
void BM_GridMapThroughRenderer(benchmark::State& state)
{
    GridMapScene& scene = Scene(int(state.range(0)));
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

void BM_GridMapPlainQPainter(benchmark::State& state)
{
    GridMapScene& scene = Scene(int(state.range(0)));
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

BENCHMARK(BM_GridMap)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GridMapCellByCell)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GridMapPlainQPainter)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
