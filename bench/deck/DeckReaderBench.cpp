// Reading decks: a generated deck of 300,000 cells with full PORO, PERMX and ACTNUM arrays and
// the Norne deck with its includes, beside python3-opm-common's Parser on the same decks.
#include "deck/tlvDeckText.h"
#include "deck/tlvEclDataFileReaderMFC.h"
#include "deck/tlvEclKeywordFile.h"
#include "deck/tlvXMLEclDataset.h"
#include "tests/support/SharedData.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string kBookPath = std::string(PONDIX_SOURCE_DIR) + "/db/keywordBook.xml";

const tlvEclKeywordFile& Book()
{
    static tlvEclKeywordFile book;
    // Initialising a static runs the lambda once, on the first call. Aliases are resolved only
    // after the load has returned 0.
    static const bool loaded = [] {
        tlvXMLEclDataset dataset;
        return dataset.LoadKeywordBook(tlvDeckText::Wide(kBookPath), book) == 0 && dataset.ResolveAliases(book) == 0;
    }();
    (void)loaded;
    return book;
}

// 100 x 100 x 30 cells on a cartesian grid; PORO, PERMX and ACTNUM with every value written out
// (no repeat counts), about 5 MB.
fs::path GeneratedDeck()
{
    // A deck already on disk is returned as it is, so a change to the generator below shows only
    // after the old file is deleted.
    const fs::path path = fs::path(PONDIX_BENCH_DATA_DIR) / "LARGE300K.DATA";
    if (fs::exists(path))
        return path;
    const int nx = 100, ny = 100, nz = 30, cells = nx * ny * nz;
    // The fixed seed makes a regenerated deck repeat the same values with the same standard
    // library.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> poro(0.05, 0.35), perm(1.0, 2000.0);
    std::ofstream out(path);
    out << "RUNSPEC\nTITLE\n generated 300k cells\nDIMENS\n " << nx << " " << ny << " " << nz
        << " /\nOIL\nWATER\nMETRIC\nSTART\n 1 'JAN' 2020 /\nGRID\nDXV\n " << nx << "*50 /\nDYV\n " << ny
        << "*50 /\nDZV\n " << nz << "*5 /\nTOPS\n " << nx * ny << "*2000 /\n";
    char value[32];
    out << "PORO\n";
    for (int i = 0; i < cells; ++i) {
        std::snprintf(value, sizeof value, "%.4f", poro(random));
        // Ten values to a line: i = 9 gives 10 % 10 = 0 and so the newline.
        out << value << ((i + 1) % 10 ? ' ' : '\n');
    }
    out << "/\nPERMX\n";
    for (int i = 0; i < cells; ++i) {
        std::snprintf(value, sizeof value, "%.1f", perm(random));
        out << value << ((i + 1) % 10 ? ' ' : '\n');
    }
    // About nine cells in ten become active, since only a remainder of 0 writes a 0.
    out << "/\nACTNUM\n";
    for (int i = 0; i < cells; ++i)
        out << (random() % 10 ? '1' : '0') << ((i + 1) % 20 ? ' ' : '\n');
    out << "/\nEND\n";
    return path;
}

// Filled by main before the benchmarks are registered, and read again by CompareWithOpm, so both
// sides parse the same files.
std::vector<fs::path>& Decks()
{
    static std::vector<fs::path> decks;
    return decks;
}

void ReadDeck(benchmark::State& state, const fs::path& path)
{
    // Fetched before the timed loop, so that loading the keyword book does not count as reading
    // time.
    const tlvEclKeywordFile& book = Book();
    std::size_t keywords = 0;
    for (auto _ : state) {
        // A fresh deck and reader for each pass keep keywords from piling up; their construction
        // and destruction are part of the measured time.
        tlvEclKeywordFile deck;
        tlvEclDataFileReaderMFC reader;
        if (reader.ReadDeck(tlvDeckText::Wide(path.string()), deck, book) != 0) {
            state.SkipWithError("the deck does not read");
            return;
        }
        keywords = deck.GetCount();
        benchmark::DoNotOptimize(deck.m_names.get());
    }
    state.counters["keywords"] = static_cast<double>(keywords);
}

// Loads into a new book on each pass instead of calling Book(), which does the work only once.
void LoadKeywordBook(benchmark::State& state)
{
    for (auto _ : state) {
        tlvEclKeywordFile book;
        tlvXMLEclDataset dataset;
        dataset.LoadKeywordBook(tlvDeckText::Wide(kBookPath), book);
        dataset.ResolveAliases(book);
        benchmark::DoNotOptimize(book.GetCount());
    }
}

// Prints the usual console table and also keeps the ReadDeck times, which CompareWithOpm needs
// after the run.
class TimeReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> m_seconds; // mean time per read, by deck file name

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            // Skips aggregate rows such as mean or median, and benchmarks other than ReadDeck.
            if (run.run_type != Run::RT_Iteration || name.rfind("ReadDeck/", 0) != 0)
                continue;
            // "ReadDeck/" is 9 characters long. In "ReadDeck/LARGE300K.DATA/min_time:1.000" the
            // next slash is at 23, so 23 - 9 = 14 characters give "LARGE300K.DATA". Without a
            // later slash the count is huge and substr takes the rest.
            const std::string file = name.substr(9, name.find('/', 9) - 9);
            // The adjusted time is in the benchmark's own unit, milliseconds as registered in
            // main, hence the division to get seconds.
            m_seconds[file] = run.GetAdjustedRealTime() / 1e3;
        }
    }
};

void CompareWithOpm(const std::map<std::string, double>& ours)
{
    // A nonzero status means that the import failed or python3 could not be run.
    if (std::system("/usr/bin/python3 -c 'import opm.io.parser' >/dev/null 2>&1") != 0) {
        std::cout << "python3-opm-common is not installed: no comparison\n";
        return;
    }
    std::string command = "/usr/bin/python3 '" + std::string(PONDIX_SOURCE_DIR) + "/bench/deck/opm_parse_bench.py'";
    for (const fs::path& deck : Decks())
        command += " '" + deck.string() + "'";
    // Error output is dropped so that the parser's messages do not break up the table.
    command += " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return;
    char line[4096];
    std::cout << "\ndeck                   this reader ms   OPM Parser ms   OPM / this\n";
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string path;
        double seconds = 0;
        // A line that does not start with a path and a number is not a result and is passed over.
        if (!(fields >> path >> seconds))
            continue;
        const std::string name = fs::path(path).filename().string();
        const auto found = ours.find(name);
        // A deck without a time of ours, for example one left out by a benchmark filter, shows 0.0
        // and a ratio of 0 instead of a division by zero.
        const double mine = found == ours.end() ? 0.0 : found->second;
        std::printf("%-22s %15.1f %15.1f %12.2f\n", name.c_str(), mine * 1e3, seconds * 1e3,
                    mine > 0 ? seconds / mine : 0.0);
    }
    pclose(pipe);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Decks().push_back(GeneratedDeck());
    if (!testsupport::SharedDataDir().empty())
        Decks().push_back(testsupport::SharedDataDir() / "decks" / "norne" / "NORNE_ATW2013.DATA");
    benchmark::RegisterBenchmark("LoadKeywordBook", LoadKeywordBook)->Unit(benchmark::kMillisecond);
    // Registered at run time because the deck list is known only now. The lambda captures its path
    // by copy and so does not depend on the loop variable.
    for (const fs::path& deck : Decks())
        benchmark::RegisterBenchmark(("ReadDeck/" + deck.filename().string()).c_str(),
                                     [deck](benchmark::State& state) { ReadDeck(state, deck); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
    TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Must follow the run, which is what fills m_seconds.
    CompareWithOpm(reporter.m_seconds);
    benchmark::Shutdown();
    return 0;
}
