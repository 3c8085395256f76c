// Damaged decks read in a child process whose peak memory is measured: the reader takes no more
// than its text calls for, reports what it refused and never lets an exception out.
#include "DeckTestSupport.h"

#include "deck/tlvEclDataWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// AddressSanitizer keeps freed blocks in quarantine and shadows every byte, so a peak measured
// under it says nothing about the reader; the problems it reports are still checked there.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kPeakMeansTheReader = false;
#else
constexpr bool kPeakMeansTheReader = true;
#endif

struct DamagedDeck {
    const char* name;
    std::string text;
    std::vector<int> problems;
    // Values the deck really holds, which may take 8 bytes each.
    std::size_t valuesHeld;
};

long ResidentKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return 0;
}

struct ChildRead {
    bool exited = false;
    long growthKilobytes = 0;
    std::vector<int> problems;
};

// Reads the deck in a forked child, which reports its problem codes and how far its resident
// memory grew.
ChildRead ReadInChild(const std::filesystem::path& path)
{
    const tlvEclKeywordFile& book = decktest::Book();
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const long before = ResidentKilobytes("VmRSS:");
        std::vector<long> report;
        try {
            tlvEclKeywordFile deck;
            tlvEclDataFileReaderMFC reader;
            reader.ReadDeck(path.wstring(), deck, book);
            report.push_back(ResidentKilobytes("VmHWM:") - before);
            for (const tlvDeckProblem& problem : reader.GetProblems())
                report.push_back(problem.m_code);
        } catch (...) {
            _exit(3);
        }
        const ssize_t size = static_cast<ssize_t>(report.size() * sizeof(long));
        _exit(write(channel[1], report.data(), static_cast<std::size_t>(size)) == size ? 0 : 4);
    }
    close(channel[1]);
    std::vector<long> report;
    long value = 0;
    while (read(channel[0], &value, sizeof(value)) == static_cast<ssize_t>(sizeof(value)))
        report.push_back(value);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ChildRead result;
    result.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !report.empty();
    if (result.exited) {
        result.growthKilobytes = report[0];
        result.problems.assign(report.begin() + 1, report.end());
    }
    return result;
}

std::string Repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

class DamagedDeckTest : public ::testing::TestWithParam<DamagedDeck> {};

TEST_P(DamagedDeckTest, ReadsWithinTheMemoryItsTextCallsForAndReportsWhatItRefused)
{
    const DamagedDeck& damaged = GetParam();
    const testsupport::TempDir folder("damaged");
    const auto path = folder.Path() / "deck.DATA";
    decktest::WriteFile(path, damaged.text);
    const ChildRead read = ReadInChild(path);
    ASSERT_TRUE(read.exited) << "the reader ended the process or threw";
    EXPECT_EQ(read.problems, damaged.problems);
    if (!kPeakMeansTheReader)
        return;
    const long allowed = static_cast<long>((2 * damaged.text.size() + 8 * damaged.valuesHeld) / 1024) + 32 * 1024;
    EXPECT_LE(read.growthKilobytes, allowed) << "kB; the text is " << damaged.text.size() / 1024 << " kB";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedDeckTest,
    ::testing::Values(
        DamagedDeck{"RepeatPastAGridTooLargeToNumber",
                    "RUNSPEC\nDIMENS\n 100000 100000 100000 /\nGRID\nPORO\n 2147483647*1.0 /\nEND\n",
                    {kDeckBadDimens, kDeckRepeatTooLarge},
                    0},
        // A billion cells fit the cell numbers: the grid is taken, but no record reserves for
        // values its text cannot hold.
        DamagedDeck{"LargeGridWithFewValues",
                    "RUNSPEC\nDIMENS\n 1000 1000 1000 /\nGRID\nPORO\n 4*0.1 /\nPERMX\n 4*100 /\nEND\n",
                    {},
                    8},
        DamagedDeck{"RepeatsPastTheCellCount",
                    "RUNSPEC\nDIMENS\n 10 10 10 /\nGRID\nPORO\n 999*0.1 5000000*0.2 /\nZCORN\n 8000*1 1*2 /\nEND\n",
                    {kDeckRepeatTooLarge, kDeckRepeatTooLarge},
                    9000},
        DamagedDeck{"LargeRepeatsBeforeAnyGrid", "GRID\n" + Repeated("PORO\n 16777215*1.0 /\n", 8) + "END\n",
                    std::vector<int>(8, kDeckRepeatTooLarge), 0},
        DamagedDeck{"KeywordOfAHundredMegabytes", "GRID\n" + std::string(100 << 20, 'A') + " 1 2 /\nPORO\n 0.1 /\n",
                    {kDeckLongWord}, 1},
        DamagedDeck{"HugeRepeatCountText", "GRID\nPORO\n 99999999999999999999*1.0 /\n", {kDeckRepeatTooLarge}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// An INCLUDE without a name is still closed, so the main-file write keeps every keyword after it.
TEST(DamagedDeck, AnIncludeWithoutANameKeepsTheKeywordsAfterItInTheMainFile)
{
    decktest::ReadResult read;
    decktest::ReadDeckText("RUNSPEC\nDIMENS\n 2 1 1 /\nGRID\nINCLUDE\n/\nPORO\n 0.1 0.2 /\nEND\n", read);
    ASSERT_EQ(read.reader.GetProblems().size(), 1u);
    EXPECT_EQ(read.reader.GetProblems()[0].m_code, kDeckEmptyInclude);
    const testsupport::TempDir nonameDir("noname");
    const auto main = nonameDir.Path() / "main.DATA";
    ASSERT_EQ(tlvEclDataWriter().WriteMainDeck(main.string(), &read.deck), 0);
    const std::string text = decktest::ReadFile(main);
    EXPECT_NE(text.find("PORO\n"), std::string::npos) << text;
    EXPECT_NE(text.find("END"), std::string::npos) << text;
}

} // namespace
