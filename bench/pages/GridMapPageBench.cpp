// Grid-map pages of a field-sized corner-point case: the time to open a map page on a case that
// is loaded, and the peak memory of the case's open alone and with three map pages open beside
// it. A page draws one layer, so three pages should add little to what the case holds.
//
// The case is the base path in PONDIX_BENCH_CORNERPOINT_CASE (BASE.EGRID and BASE.INIT). Without
// it the benchmark writes its own 200 x 200 x 150 case (6 million cells, about 1.3 million
// active) into $TMPDIR/pondix-gridmap-bench with tools/make_cornerpoint_case.py, once; without
// Debian's python3 and its opm module it skips.

#include "bench/support/BenchCase.h"
#include "bench/support/ChildProcessMeasure.h"
#include "canvas/tlvPlotGrid2D.h"
#include "pages/CpondixDoc.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kPages = 3;
const char* const kProperty = "PORO";

// The base path of the case, made once when it is not given.
std::string CaseBase()
{
    const std::string base = (fs::temp_directory_path() / "pondix-gridmap-bench" / "CP6M").string();
    return pondix::bench::FindOrMakeCase(
        "PONDIX_BENCH_CORNERPOINT_CASE", base, {".EGRID", ".INIT"}, [](const std::string& made) {
            std::cerr << "Writing the benchmark case " << made << " ..." << std::endl;
            const std::string command =
                "/usr/bin/python3 '" PONDIX_SOURCE_DIR "/tools/make_cornerpoint_case.py' '" + made + "' >&2";
            return std::system(command.c_str()) == 0;
        });
}

const std::string& Base()
{
    static const std::string base = CaseBase();
    return base;
}

bool OpenCase(const std::string& base)
{
    g_resModelManager = std::make_shared<tlvResModelManager>();
    std::cout.setstate(std::ios::failbit); // the readers' progress lines
    const int id = OpenModel(base + ".DATA", 1, "ei", {});
    std::cout.clear();
    return id == 1;
}

// Peaks above the resident size before the open, in bytes, measured in a child process of its
// own so that they are not those of what the benchmark ran before.
struct PageMemory {
    double openPeakBytes = 0;
    double pagesPeakBytes = 0;
    double heldPerPageBytes = 0;
    double cells = 0;
    double activeCells = 0;
    double layerCells = 0;
};

PageMemory MeasurePageMemory(const std::string& base)
{
    return pondix::bench::MeasureInChildProcess<PageMemory>([&base](PageMemory& memory) {
        const long before = pondix::bench::ResidentKilobytes();
        if (!OpenCase(base))
            return;
        memory.openPeakBytes = pondix::bench::PeakBytesAbove(before);
        const tlvGeologicalModel& grid = *g_resModelManager->GetCurrentModel()->m_geologicalModel;
        memory.cells = double(grid.m_cellCount);
        memory.activeCells = double(grid.m_activeList.size());
        const long opened = pondix::bench::ResidentKilobytes();
        std::vector<std::unique_ptr<CpondixDoc>> pages;
        for (int p = 0; p < kPages; ++p)
            if (pages.emplace_back(std::make_unique<CpondixDoc>())->BuildGridMap(1, kProperty, 0) != 0)
                return;
        memory.pagesPeakBytes = pondix::bench::PeakBytesAbove(before);
        memory.heldPerPageBytes = double(pondix::bench::ResidentKilobytes() - opened) * 1024.0 / kPages;
        if (const auto* object = pages.front()->m_canvas.FindPlotObjectByKind(3))
            memory.layerCells = double(static_cast<const talven::canvas::tlvPlotGrid2D*>(object)->m_cells.size());
    });
}

// Timed: one grid-map page built on the loaded case (its cells, colours and wells), as the
// double-click in the results tree does.
void BM_GridMapPageOpen(benchmark::State& state)
{
    const std::string& base = Base();
    if (base.empty()) {
        state.SkipWithError("no case: set PONDIX_BENCH_CORNERPOINT_CASE or install python3-opm-common");
        return;
    }
    const PageMemory memory = MeasurePageMemory(base);
    if (memory.openPeakBytes <= 0 || memory.layerCells <= 0) {
        state.SkipWithError("the case did not open, or its map has no cells");
        return;
    }
    if (!OpenCase(base)) {
        state.SkipWithError("open failed");
        return;
    }
    for (auto _ : state) {
        CpondixDoc page;
        if (page.BuildGridMap(1, kProperty, 0) != 0) {
            state.SkipWithError("the page was not built");
            break;
        }
        benchmark::DoNotOptimize(page.m_canvas.GetViewportCount());
    }
    g_resModelManager = std::make_shared<tlvResModelManager>();
    const double added = memory.pagesPeakBytes - memory.openPeakBytes;
    state.counters["cells"] = memory.cells;
    state.counters["active"] = memory.activeCells;
    state.counters["layer_cells"] = memory.layerCells;
    state.counters["open_peak_MB"] = memory.openPeakBytes / 1e6;
    state.counters["three_pages_peak_MB"] = memory.pagesPeakBytes / 1e6;
    state.counters["held_per_page_MB"] = memory.heldPerPageBytes / 1e6;
    // The three pages' share of the open's memory; at most 0.3.
    state.counters["pages_per_open"] = added / memory.openPeakBytes;
}
BENCHMARK(BM_GridMapPageOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
