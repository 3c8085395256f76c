// Building a line plot of 3,000 curves: one WOPR of each of 3,000 wells against its floor, the
// same number of FOPR curves of the field (the same drawing without any well to look up), and
// the well switch over the 3,000 well curves. The curves go into one viewport, as the command
// draws a selection, and one viewport each (the second argument, the build mode).
//
// The summary (3,000 wells of eight vectors, 240 steps) is written by
// tools/make_many_wells_summary.py into a temporary folder at the start of the run.

#include "pages/CpondixDoc.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "util/TreeItemKey.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

using talven::utils::tlvTreeItemData;

namespace fs = std::filesystem;

namespace {

constexpr int kWells = 3000;

// The id of the many-well case, loaded once; 0 when it could not be made.
int ManyWellCase()
{
    static const int id = [] {
        const fs::path folder = fs::temp_directory_path() / ("pondix-lineplot-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        const std::string base = (folder / "MANYWELLS").string();
        const std::string command = std::string("/usr/bin/python3 ") + PONDIX_SOURCE_DIR +
                                    "/tools/make_many_wells_summary.py " + base + " " + std::to_string(kWells);
        if (std::system(command.c_str()) != 0)
            return 0;
        const int opened = OpenModel(base + ".SMSPEC", 1, "s", {});
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        return opened > 0 ? opened : 0;
    }();
    return id;
}

std::vector<tlvTreeItemData> Items(int caseId, bool wells)
{
    std::vector<tlvTreeItemData> items;
    items.reserve(kWells);
    char path[64];
    for (int w = 1; w <= kWells; ++w) {
        if (wells)
            std::snprintf(path, sizeof path, "SUMMARY@WELLS@W%04d@WOPR", w);
        else
            std::snprintf(path, sizeof path, "SUMMARY@GROUPS@FIELD@FOPR");
        items.emplace_back("SIM@" + std::to_string(caseId) + "@5@" + path, "@");
    }
    return items;
}

void Build(benchmark::State& state, bool wells)
{
    const int caseId = ManyWellCase();
    if (caseId == 0) {
        state.SkipWithError("the many-well summary could not be written or read");
        return;
    }
    const std::vector<tlvTreeItemData> items = Items(caseId, wells);
    const int mode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<CpondixDoc>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(document->BuildLinePlot(items, mode));
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.counters["curves"] = kWells;
}

void BM_LinePlotWellCurves(benchmark::State& state)
{
    Build(state, true);
}
void BM_LinePlotFieldCurves(benchmark::State& state)
{
    Build(state, false);
}

void BM_SwitchWell(benchmark::State& state)
{
    const int caseId = ManyWellCase();
    if (caseId == 0) {
        state.SkipWithError("the many-well summary could not be written or read");
        return;
    }
    CpondixDoc document;
    document.BuildLinePlot(Items(caseId, true), static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(document.SwitchWell(1));
    state.counters["curves"] = kWells;
}

// Mode 2: every curve in one viewport; mode 0: a viewport per curve.
BENCHMARK(BM_LinePlotWellCurves)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinePlotFieldCurves)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchWell)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The document's canvas uses Qt's fonts and images.
    QApplication application(argc, argv);
    g_resModelManager = std::make_shared<tlvResModelManager>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
