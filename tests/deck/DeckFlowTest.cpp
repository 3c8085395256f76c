// A deck written by the writer runs in a real simulator exactly as the deck it was read from.
#include "DeckTestSupport.h"

#include "deck/tlvEclDataWriter.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <sys/wait.h>

namespace {

std::filesystem::path FindOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const auto candidate = std::filesystem::path(folder) / program;
        std::error_code error;
        if (!folder.empty() && std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return {};
}

// Runs the simulator on a deck; the paths are the test's own temporary ones.
int RunFlow(const std::filesystem::path& flow, const std::filesystem::path& deck,
            const std::filesystem::path& output)
{
    std::filesystem::create_directories(output);
    const std::string command = "'" + flow.string() + "' '" + deck.string() + "' --output-dir='" +
                                output.string() +
                                "' --threads-per-process=1 --enable-terminal-output=false > '" +
                                (output / "run.log").string() + "' 2>&1";
    return std::system(command.c_str());
}

// The records of an unformatted result file without the MINISTEP counters: the simulator may
// number its internal steps differently from run to run (a retried step under load) while every
// reported value stays the same.
std::string WithoutStepCounters(const std::string& bytes)
{
    std::string kept;
    bool skipping = false;
    std::size_t pos = 0;
    while (pos + 4 <= bytes.size()) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
        const std::size_t length = (std::size_t(byte(pos)) << 24) | (std::size_t(byte(pos + 1)) << 16) |
                                   (std::size_t(byte(pos + 2)) << 8) | byte(pos + 3);
        const std::size_t total = length + 8;
        if (pos + total > bytes.size())
            return kept + bytes.substr(pos);
        const std::string type = length == 16 ? bytes.substr(pos + 16, 4) : std::string();
        if (type == "INTE" || type == "REAL" || type == "DOUB" || type == "LOGI" || type == "CHAR" ||
            type == "MESS")
            skipping = bytes.compare(pos + 4, 8, "MINISTEP") == 0;
        if (!skipping)
            kept.append(bytes, pos, total);
        pos += total;
    }
    return kept;
}

TEST(SimulatorRun, WrittenSpe1DeckGivesTheSameSummaryAsTheOriginal)
{
    SKIP_WITHOUT_SHARED_DATA();
    const std::filesystem::path flow = FindOnPath("flow");
    if (flow.empty())
        GTEST_SKIP() << "the simulator flow is not installed";
    const auto source = testsupport::SharedDataDir() / "cases/spe1/SPE1CASE1.DATA";
    decktest::ReadResult original;
    decktest::ReadDeckFile(source, original);
    ASSERT_EQ(original.code, 0);

    const testsupport::TempDir flowDir("flow");
    const auto folder = flowDir.Path();
    const auto written = folder / "written" / "SPE1CASE1.DATA";
    std::filesystem::create_directories(written.parent_path());
    std::size_t position = 0;
    ASSERT_EQ(tlvEclDataWriter().WriteDeck(written.string(), &original.deck, 0, position), 0);

    ASSERT_EQ(RunFlow(flow, source, folder / "out-original"), 0);
    ASSERT_EQ(RunFlow(flow, written, folder / "out-written"), 0)
        << decktest::ReadFile(folder / "out-written" / "run.log");
    const std::string expected =
        WithoutStepCounters(decktest::ReadFile(folder / "out-original" / "SPE1CASE1.UNSMRY"));
    ASSERT_GT(expected.size(), 20000u);
    EXPECT_TRUE(expected ==
                WithoutStepCounters(decktest::ReadFile(folder / "out-written" / "SPE1CASE1.UNSMRY")));
    EXPECT_TRUE(decktest::ReadFile(folder / "out-original" / "SPE1CASE1.UNRST") ==
                decktest::ReadFile(folder / "out-written" / "SPE1CASE1.UNRST"));
}

} // namespace

// The simulator's own parser reads every real deck, written split and as one file, to the same
// keywords and values as the deck it was read from.
TEST(DeckSimulatorParser, ReadsEveryWrittenRealDeckAsTheOriginal)
{
    SKIP_WITHOUT_SHARED_DATA();
    const char* const decks[] = {"cases/spe1/SPE1CASE1.DATA",
                                 "cases/spe9/SPE9.DATA",
                                 "decks/spe3/SPE3CASE1.DATA",
                                 "decks/spe3/SPE3CASE2.DATA",
                                 "decks/spe5/SPE5CASE1.DATA",
                                 "decks/spe10model1/SPE10_MODEL1.DATA",
                                 "decks/spe10model1/SPE10_MODEL1_CP.DATA"};
    for (const char* name : decks) {
        const auto source = testsupport::SharedDataDir() / name;
        decktest::ReadResult read;
        decktest::ReadDeckFile(source, read);
        ASSERT_EQ(read.code, 0) << name;
        decktest::WrittenDeck written;
        ASSERT_TRUE(decktest::WriteSplitAndSingle(read.deck, source, written)) << name;
        std::string log;
        const int code = decktest::CompareWithSimulatorParser(source, written, log);
        if (code == 2)
            GTEST_SKIP() << "python3-opm-common is not installed";
        EXPECT_EQ(code, 0) << name << ": " << log;
    }
}
