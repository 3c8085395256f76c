// Opening a case of a million cells with its grid and INIT files ("ei"), cell geometry and
// active cells included, beside the OPM readers loading the same files' arrays.
//
// The case is the base path in PONDIX_BENCH_GRID_CASE (CASE.EGRID and CASE.INIT beside each
// other). Without it the benchmark writes its own deck of 100 × 100 × 100 cells into
// $TMPDIR/pondix-grid-bench and runs the OPM Flow simulator ("flow" on PATH) on it once; without
// the simulator it skips.

#include "bench/support/BenchCase.h"
#include "bench/support/ChildProcessMeasure.h"
#include "bench/support/OpmTiming.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "util/LargeArrays.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kDeck = R"(RUNSPEC
TITLE
 one million cells for the grid open benchmark
DIMENS
 100 100 100 /
OIL
WATER
METRIC
START
 1 JAN 2020 /
TABDIMS
 1 1 20 20 /
EQLDIMS
 1 /
WELLDIMS
 1 1 1 1 /
UNIFOUT
GRID
INIT
DX
 1000000*20 /
DY
 1000000*20 /
DZ
 1000000*2 /
TOPS
 10000*2000 /
PORO
 1000000*0.2 /
PERMX
 1000000*100 /
PERMY
 1000000*100 /
PERMZ
 1000000*10 /
NTG
 1000000*0.9 /
BOX
 1 100 1 10 1 5 /
ACTNUM
 5000*0 /
ENDBOX
PROPS
SWOF
 0.2 0 1 0
 1.0 1 0 0 /
PVDO
 100 1.0 1.0
 300 0.98 1.1 /
PVTW
 200 1.0 4e-5 0.5 0 /
DENSITY
 850 1000 1 /
ROCK
 200 1e-5 /
SOLUTION
EQUIL
 2050 200 2300 0 1000 0 /
SUMMARY
FOPR
SCHEDULE
TSTEP
 1 /
END
)";

// Loads every array of both files into numpy arrays and prints the seconds it took.
const char* const kOpmScript = R"(
import sys, time
from opm.io.ecl import EclFile
base = sys.argv[1]
start = time.perf_counter()
total = 0
for ext in ('.EGRID', '.INIT'):
    f = EclFile(base + ext)
    for i in range(len(f.arrays)):
        total += len(f[i])
print(time.perf_counter() - start, total)
)";

// The base path of the case, made once when it is not given.
std::string CaseBase()
{
    const fs::path dir = fs::temp_directory_path() / "pondix-grid-bench";
    return pondix::bench::FindOrMakeCase(
        "PONDIX_BENCH_GRID_CASE", (dir / "out" / "BIG").string(), {".EGRID", ".INIT"}, [&dir](const std::string&) {
            if (std::system("command -v flow > /dev/null 2>&1") != 0)
                return false;
            std::ofstream(dir / "BIG.DATA") << kDeck;
            const std::string command = "cd '" + dir.string() + "' && flow BIG.DATA --output-dir=out > flow.log 2>&1";
            std::cerr << "Making the benchmark case with the simulator in " << dir << " ..." << std::endl;
            return std::system(command.c_str()) == 0;
        });
}

const std::string& Base()
{
    static const std::string base = CaseBase();
    return base;
}

// Peak memory that one open adds, measured in a child process of its own: (peak resident size −
// resident size before the open) in bytes, and the bytes of the arrays the case holds afterwards.
struct OpenMemory {
    double peakBytes = 0;
    double arrayBytes = 0;
};

OpenMemory MeasureOpenMemory(const std::string& base)
{
    return pondix::bench::MeasureInChildProcess<OpenMemory>([&base](OpenMemory& memory) {
        const long before = pondix::bench::ResidentKilobytes();
        std::cout.setstate(std::ios::failbit);
        OpenModel(base + ".DATA", 1, "ei", {});
        const double peak = pondix::bench::PeakBytesAbove(before);
        const tlvGeologicalModel& grid = *g_resModelManager->GetCurrentModel()->m_geologicalModel;
        double arrays = 4.0 * double(grid.m_coord->size() + grid.m_zcorn->size() + grid.m_actnum->size());
        for (std::size_t p = 0; p < grid.m_realProperties.Size(); ++p)
            arrays += 4.0 * grid.m_realProperties.At(p)->GetCount();
        for (std::size_t p = 0; p < grid.m_intProperties.Size(); ++p)
            arrays += 4.0 * grid.m_intProperties.At(p)->GetCount();
        memory = OpenMemory{peak, arrays};
    });
}

void BM_OpenCaseWithGridAndInit(benchmark::State& state)
{
    const std::string& base = Base();
    if (base.empty()) {
        state.SkipWithError("no case: set PONDIX_BENCH_GRID_CASE or put the simulator on PATH");
        return;
    }
    // First, in a fresh child process, before the timed opens leave freed memory in the heap.
    const OpenMemory memory = MeasureOpenMemory(base);
    std::cout.setstate(std::ios::failbit); // the readers' progress lines
    int64_t cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_resModelManager = std::make_shared<tlvResModelManager>();
        state.ResumeTiming();
        const int id = OpenModel(base + ".DATA", 1, "ei", {});
        if (id != 1) {
            state.SkipWithError(("open failed with " + std::to_string(id)).c_str());
            break;
        }
        cells = g_resModelManager->GetCurrentModel()->m_geologicalModel->m_cellCount;
        state.PauseTiming();
        g_resModelManager = std::make_shared<tlvResModelManager>();
        state.ResumeTiming();
    }
    std::cout.clear();
    state.counters["cells"] = double(cells);
    state.counters["array_MB"] = memory.arrayBytes / 1e6;
    state.counters["peak_MB"] = memory.peakBytes / 1e6;
    state.counters["peak_per_array"] = memory.arrayBytes > 0 ? memory.peakBytes / memory.arrayBytes : 0.0;
}
BENCHMARK(BM_OpenCaseWithGridAndInit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// What any open of the case costs at the least: both files read through one reused buffer (no
// array of their own, nothing decoded), and the memory the open holds afterwards (every array,
// the cell geometry, the active map and list) made fresh, with the same huge-page advice, and
// written once. Beside the open, it shows how much of the open's time is this floor.
void BM_FloorReadFilesAndWriteHeldMemory(benchmark::State& state)
{
    const std::string& base = Base();
    if (base.empty()) {
        state.SkipWithError("no case");
        return;
    }
    std::cout.setstate(std::ios::failbit);
    g_resModelManager = std::make_shared<tlvResModelManager>();
    if (OpenModel(base + ".DATA", 1, "ei", {}) != 1) {
        state.SkipWithError("open failed");
        return;
    }
    std::vector<std::size_t> heldBytes;
    {
        const tlvGeologicalModel& grid = *g_resModelManager->GetCurrentModel()->m_geologicalModel;
        for (const std::size_t count : {grid.m_coord->size(), grid.m_zcorn->size(), grid.m_actnum->size(),
                                        grid.m_activeMap.size(), grid.m_activeList.size()})
            heldBytes.push_back(4 * count);
        for (std::size_t p = 0; p < grid.m_realProperties.Size(); ++p)
            heldBytes.push_back(4 * std::size_t(grid.m_realProperties.At(p)->GetCount()));
        for (std::size_t p = 0; p < grid.m_intProperties.Size(); ++p)
            heldBytes.push_back(4 * std::size_t(grid.m_intProperties.At(p)->GetCount()));
        heldBytes.push_back(sizeof(tlvCellGeometry) * std::size_t(grid.m_cellCount));
    }
    g_resModelManager = std::make_shared<tlvResModelManager>();
    std::cout.clear();
    std::vector<char> buffer(std::size_t(1) << 20);
    double held = 0;
    for (auto _ : state) {
        for (const char* extension : {".EGRID", ".INIT"}) {
            std::ifstream in(base + extension, std::ios::binary);
            while (in.read(buffer.data(), std::streamsize(buffer.size())) || in.gcount() > 0) {
            }
        }
        std::vector<std::vector<float>> arrays;
        held = 0;
        for (const std::size_t bytes : heldBytes) {
            std::vector<float>& array = arrays.emplace_back();
            talven::utils::ReserveArrayToFill(array, bytes / 4);
            array.resize(bytes / 4, 1.0f);
            held += double(bytes);
        }
        benchmark::DoNotOptimize(arrays.data());
        state.PauseTiming();
        arrays.clear();
        state.ResumeTiming();
    }
    state.counters["held_MB"] = held / 1e6;
}
BENCHMARK(BM_FloorReadFilesAndWriteHeldMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_OpmReadersLoadTheSameArrays(benchmark::State& state)
{
    pondix::bench::TimeOpmScript(state, "pondix-grid-bench-opm.py", kOpmScript, Base());
}
BENCHMARK(BM_OpmReadersLoadTheSameArrays)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

BENCHMARK_MAIN();
