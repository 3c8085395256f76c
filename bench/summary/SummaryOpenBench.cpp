// The full open of a large case with grid, INIT, summary and restart files ("eisx"), beside the
// OPM readers (python3-opm-common) loading every array of the same files in the same run.
//
//   PONDIX_BENCH_SUMMARY_CASE=/path/to/out/BIG summary_open_bench
//
// The variable names the base path of a simulated case with unified outputs (BIG.EGRID,
// BIG.INIT, BIG.SMSPEC, BIG.UNSMRY, BIG.UNRST). Without it, or without the files, the benchmark
// skips. Such a case is made with the OPM Flow simulator from a deck of at least 250 000 cells
// reporting enough steps for 100 MB of restart data; it is never committed.

#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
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
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const long before = ResidentKilobytes();
        std::cout.setstate(std::ios::failbit);
        OpenFigures figures;
        if (OpenModel(base + ".DATA", 1, "eisx", {}) > 0) {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            const tlvReservoirModel& model = *g_resModelManager->GetCurrentModel();
            figures.peakBytes = double(usage.ru_maxrss - before) * 1024.0;
            figures.arrayBytes = CaseArrayBytes(model);
            figures.cells = model.m_geologicalModel ? double(model.m_geologicalModel->m_cellCount) : 0.0;
            figures.steps = model.m_solution ? double(model.m_solution->GetStepCount()) : 0.0;
        }
        (void)!write(fds[1], &figures, sizeof figures);
        _exit(0);
    }
    close(fds[1]);
    OpenFigures figures;
    (void)!read(fds[0], &figures, sizeof figures);
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return figures;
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
    const std::string& base = Base();
    if (base.empty()) {
        state.SkipWithError("no case");
        return;
    }
    if (std::system("/usr/bin/python3 -c 'import opm.io.ecl' > /dev/null 2>&1") != 0) {
        state.SkipWithError("python3-opm-common is absent");
        return;
    }
    const fs::path script = fs::temp_directory_path() / "pondix-summary-bench-opm.py";
    std::ofstream(script) << kOpmScript;
    const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + base + "'";
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        double seconds = 0, values = 0;
        if (!pipe || std::fscanf(pipe, "%lf %lf", &seconds, &values) != 2) {
            if (pipe)
                pclose(pipe);
            state.SkipWithError("the OPM script failed");
            break;
        }
        pclose(pipe);
        // The time inside the script: interpreter start-up and imports are not the reader's.
        state.SetIterationTime(seconds);
        state.counters["values"] = values;
    }
}
BENCHMARK(BM_OpmReadersLoadTheSameArrays)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

BENCHMARK_MAIN();
