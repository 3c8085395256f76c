// The full open of a large case with grid, INIT, summary and restart files ("eisx"), beside the
// OPM readers (python3-opm-common) loading every array of the same files in the same run.
//
//   PONDIX_BENCH_SUMMARY_CASE=/path/to/out/BIG summary_open_bench
//
// The variable names the base path of a simulated case with unified outputs (BIG.EGRID,
// BIG.INIT, BIG.SMSPEC, BIG.UNSMRY, BIG.UNRST). Without it, or without the files, the benchmark
// skips. Such a case is made with the OPM Flow simulator from a deck of at least 250 000 cells
// reporting enough steps for 100 MB of restart data; it is never committed.

#include "bench/support/ChildProcessMeasure.h"
#include "bench/support/OpmTiming.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Loads every array of the five files into numpy arrays; prints the seconds and the values read.
const char* const kOpmScript = R"(
import sys, time
from opm.io.ecl import EclFile
base = sys.argv[1]
start = time.perf_counter()
total = 0
for ext in ('.EGRID', '.INIT', '.SMSPEC', '.UNSMRY', '.UNRST'):
    f = EclFile(base + ext)
    for i, (name, kind, size) in enumerate(f.arrays):
        if size > 0 and str(kind) != 'eclArrType.MESS':
            total += len(f[i])
print(time.perf_counter() - start, total)
)";

std::string CaseBase()
{
    const char* given = std::getenv("PONDIX_BENCH_SUMMARY_CASE");
    if (!given)
        return {};
    std::error_code error;
    for (const char* extension : {".EGRID", ".INIT", ".SMSPEC", ".UNSMRY", ".UNRST"})
        if (!fs::exists(std::string(given) + extension, error))
            return {};
    return given;
}

const std::string& Base()
{
    static const std::string base = CaseBase();
    return base;
}

// Bytes of every array the open case holds: grid, cell properties, summary values and restart
// arrays of every step.
double CaseArrayBytes(const tlvReservoirModel& model)
{
    double bytes = 0;
    if (const tlvGeologicalModel* grid = model.m_geologicalModel.get()) {
        bytes += 4.0 * double(grid->m_coord->size() + grid->m_zcorn->size() + grid->m_actnum->size());
        for (std::size_t p = 0; p < grid->m_realProperties.Size(); ++p)
            bytes += 4.0 * grid->m_realProperties.At(p)->GetCount();
        for (std::size_t p = 0; p < grid->m_intProperties.Size(); ++p)
            bytes += 4.0 * grid->m_intProperties.At(p)->GetCount();
    }
    if (const tlvSummaryResult* summary = model.m_summary.get())
        for (std::size_t v = 0; v < summary->m_vectors.Size(); ++v)
            bytes += 4.0 * double(summary->m_vectors.At(v)->m_values.size());
    if (const tlvSolutionResult* solution = model.m_solution.get())
        for (std::size_t a = 0; a < solution->m_propertyArrays.Size(); ++a) {
            tlvSolutionPropertyArray* array = solution->m_propertyArrays.At(a);
            for (std::size_t s = 0; s < array->Size(); ++s)
                bytes += 4.0 * array->GetAt(s)->GetCount();
        }
    return bytes;
}

struct OpenFigures {
    double peakBytes = 0;
    double arrayBytes = 0;
    double cells = 0;
    double steps = 0;
};

// One open in a child process of its own, so that the peak is that of the open alone.
OpenFigures MeasureOpen(const std::string& base)
{
    return pondix::bench::MeasureInChildProcess<OpenFigures>([&base](OpenFigures& figures) {
        const long before = pondix::bench::ResidentKilobytes();
        std::cout.setstate(std::ios::failbit);
        if (OpenModel(base + ".DATA", 1, "eisx", {}) > 0) {
            figures.peakBytes = pondix::bench::PeakBytesAbove(before);
            const tlvReservoirModel& model = *g_resModelManager->GetCurrentModel();
            figures.arrayBytes = CaseArrayBytes(model);
            figures.cells = model.m_geologicalModel ? double(model.m_geologicalModel->m_cellCount) : 0.0;
            figures.steps = model.m_solution ? double(model.m_solution->GetStepCount()) : 0.0;
        }
    });
}

void BM_OpenCaseWithAllResults(benchmark::State& state)
{
    const std::string& base = Base();
    if (base.empty()) {
        state.SkipWithError("no case: set PONDIX_BENCH_SUMMARY_CASE to the base of a simulated case");
        return;
    }
    const OpenFigures figures = MeasureOpen(base);
    std::cout.setstate(std::ios::failbit); // the readers' progress lines
    for (auto _ : state) {
        state.PauseTiming();
        g_resModelManager = std::make_shared<tlvResModelManager>();
        state.ResumeTiming();
        if (OpenModel(base + ".DATA", 1, "eisx", {}) != 1) {
            state.SkipWithError("the open failed");
            break;
        }
        state.PauseTiming();
        g_resModelManager = std::make_shared<tlvResModelManager>();
        state.ResumeTiming();
    }
    std::cout.clear();
    state.counters["cells"] = figures.cells;
    state.counters["steps"] = figures.steps;
    state.counters["array_MB"] = figures.arrayBytes / 1e6;
    state.counters["peak_MB"] = figures.peakBytes / 1e6;
    state.counters["peak_per_array"] = figures.arrayBytes > 0 ? figures.peakBytes / figures.arrayBytes : 0.0;
}
BENCHMARK(BM_OpenCaseWithAllResults)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_OpmReadersLoadTheSameArrays(benchmark::State& state)
{
    pondix::bench::TimeOpmScript(state, "pondix-summary-bench-opm.py", kOpmScript, Base());
}
BENCHMARK(BM_OpmReadersLoadTheSameArrays)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

BENCHMARK_MAIN();
