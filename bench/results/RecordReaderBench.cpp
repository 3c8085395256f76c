// Throughput of reading every record of a large result file from the page cache, beside the OPM
// reader (python3-opm-common) loading every array of the same files in the same run.
//
//   record_reader_bench [benchmark options]
//
// Files: SPE9.UNRST of the reference data (when present) and a generated restart file of about
// 300 MB (written once into the build folder, never committed).

#include "results/tlvEclDataItem.h"
#include "tests/support/EclRecordWriter.h"
#include "tests/support/SharedData.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Steps like a restart file of a million-cell model: headers, well arrays and four solution
// arrays of a million values each, 19 steps.
fs::path GeneratedRestart()
{
    const fs::path path = fs::path(PONDIX_BENCH_DATA_DIR) / "GENERATED300.UNRST";
    std::error_code ec;
    // The size test tells a finished file from a short one: four arrays of a million 4-byte floats
    // are 16 MB a step, so 19 steps give 304 MB plus headers and pass, while 18 steps would give
    // about 288 MB and be written again on every run.
    if (fs::exists(path, ec) && fs::file_size(path, ec) > 300'000'000)
        return path;
    // Written under another name and renamed at the end, so an interrupted run leaves only the
    // .part file, which the next run overwrites.
    const fs::path partial = path.string() + ".part";
    {
        // The stream lives in this inner block so that it is flushed and closed before the rename.
        std::ofstream out(partial, std::ios::binary);
        testsupport::EclRecordWriter writer(out);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
        const int cells = 1'000'000;
        std::vector<float> solution(cells);
        std::vector<int32_t> header(411);
        std::vector<double> doubles(229);
        std::vector<std::string> wells(26 * 3, "PROD    ");
        for (int step = 1; step <= 19; ++step) {
            writer.Ints("SEQNUM", {step});
            for (size_t i = 0; i < header.size(); ++i)
                header[i] = static_cast<int32_t>(random());
            writer.Ints("INTEHEAD", header);
            writer.Ints("LOGIHEAD", std::vector<int32_t>(121, -1), "LOGI");
            for (double& d : doubles)
                d = uniform(random) * 1e4;
            writer.Doubles("DOUBHEAD", doubles);
            writer.Strings("ZWEL", wells);
            writer.Doubles("XCON", std::vector<double>(7540, 1.25));
            writer.Message("STARTSOL");
            // One buffer is refilled for each array, so writing 304 MB needs only about 4 MB for
            // the values.
            for (const char* name : {"PRESSURE", "SWAT", "SGAS", "RS"}) {
                for (float& value : solution)
                    value = uniform(random);
                writer.Floats(name, solution);
            }
            writer.Message("ENDSOL");
        }
    }
    fs::rename(partial, path);
    return path;
}

std::vector<fs::path>& Files()
{
    static std::vector<fs::path> files;
    return files;
}

// Reads the whole file once and drops the data. It runs before the timed loop, so the first
// iteration does not pay for the disk.
void WarmPageCache(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> block(1 << 24);
    // The last, short block sets the fail state but still has a count above zero, so the loop goes
    // round once more and ends on a count of zero. A 40 MiB file is read as 16, 16, 8 and 0 MiB.
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
    }
}

void ReadEveryRecord(benchmark::State& state, const fs::path& path)
{
    const int64_t size = static_cast<int64_t>(fs::file_size(path));
    WarmPageCache(path);
    int64_t records = 0;
    for (auto _ : state) {
        std::ifstream stream;
        if (OpenStream(path.string(), stream) != 0) {
            state.SkipWithError("cannot open the file");
            return;
        }
        tlvEclDataItem item;
        // Reset in each iteration, so the counter gives the records of one pass and not the sum
        // over passes.
        records = 0;
        for (;;) {
            const int code = item.ReadRecord(stream);
            // kEclRecordUnread does not stop the pass: such a record is counted and reading goes
            // on. Any other nonzero code ends the benchmark with the reader's message.
            if (code != 0 && code != kEclRecordUnread) {
                state.SkipWithError(item.GetLastError().c_str());
                return;
            }
            // Both conditions are needed to stop: a record with a keyword still counts when the
            // stream is already at its end.
            if (item.GetKeyword().empty() && stream.eof())
                break;
            ++records;
        }
        benchmark::DoNotOptimize(item.m_floatValues.data());
        CloseStream(stream);
    }
    // The library turns this into the bytes_per_second counter that ThroughputReporter collects. A
    // run that returned early on an error never gets here and so has no figure in the comparison.
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["records"] = static_cast<double>(records);
}

// Runs the OPM script on the same files and prints both figures side by side.
void CompareWithOpm(const std::map<std::string, double>& ours)
{
    if (std::system("/usr/bin/python3 -c 'import opm.io.ecl' >/dev/null 2>&1") != 0) {
        std::cout << "python3-opm-common is not installed: no comparison\n";
        return;
    }
    std::string command = "/usr/bin/python3 '" + std::string(PONDIX_SOURCE_DIR) + "/tools/bench_opm_read.py'";
    for (const fs::path& file : Files())
        command += " '" + file.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return;
    char line[4096];
    std::cout << "\nfile                      this reader MB/s   OPM EclFile MB/s   ratio\n";
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string path;
        double bytes = 0, seconds = 0, opm = 0;
        // Lines that do not begin with a word and three numbers are passed over. The bytes and
        // seconds are read only to reach the fourth field, the OPM figure.
        if (!(fields >> path >> bytes >> seconds >> opm))
            continue;
        const std::string name = fs::path(path).filename().string();
        const auto found = ours.find(name);
        // A file without a figure of ours, for instance one left out by a benchmark filter, is
        // shown as 0.0.
        const double mine = found == ours.end() ? 0.0 : found->second;
        std::printf("%-25s %18.1f %18.1f %7.2f\n", name.c_str(), mine, opm, opm > 0 ? mine / opm : 0.0);
    }
    pclose(pipe);
}

// Collects this reader's throughput per file for the comparison.
class ThroughputReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> m_throughput; // MB/s by file name

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto bytes = run.counters.find("bytes_per_second");
            // Takes only plain runs: with repetitions, the mean and deviation rows are left out
            // and the last repetition's figure stays in the map.
            if (bytes == run.counters.end() || run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.benchmark_name();
            // Keeps the part between the first and second slash:
            // "ReadEveryRecord/GENERATED300.UNRST/min_time:1.000" gives "GENERATED300.UNRST", the
            // same key CompareWithOpm looks up by file name.
            const std::string file = name.substr(name.find('/') + 1);
            m_throughput[file.substr(0, file.find('/'))] = bytes->second / 1e6;
        }
    }
};

} // namespace

// The order matters: the file list is complete before the benchmarks are registered from it, and
// the comparison comes after the run because the run fills the reporter's map.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!testsupport::SharedDataDir().empty())
        Files().push_back(testsupport::SharedDataDir() / "cases" / "spe9" / "SPE9.UNRST");
    // A missing restart file is generated here, before anything is timed.
    Files().push_back(GeneratedRestart());
    for (const fs::path& file : Files())
        benchmark::RegisterBenchmark(("ReadEveryRecord/" + file.filename().string()).c_str(),
                                     [file](benchmark::State& state) { ReadEveryRecord(state, file); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
    ThroughputReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    CompareWithOpm(reporter.m_throughput);
    benchmark::Shutdown();
    return 0;
}
