// Damaged decks read in a child process whose peak memory is measured: the reader takes no more
// than its text calls for, reports what it refused and never lets an exception out.
#include "DeckTestSupport.h"
#include "tests/support/ChildProcess.h"

#include "deck/tlvEclDataWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// AddressSanitizer keeps freed blocks in quarantine and shadows every byte, so a peak measured
// under it says nothing about the reader; the problems it reports are still checked there.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kPeakMeansTheReader = false;
#else
constexpr bool kPeakMeansTheReader = true;
#endif

// A problem as the child reports it: its code, line and the name of its file.
struct Problem {
    int code;
    int line;
    std::string file;
    bool operator==(const Problem&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Problem& problem)
{
    return out << problem.code << " " << problem.file << ":" << problem.line;
}

struct DamagedDeck {
    const char* name;
    std::string text;
    std::vector<Problem> problems;
    // Values the deck really holds, which may take 8 bytes each.
    std::size_t valuesHeld;
    // Size of "big.inc", a file of zeros beside the deck taking no room on disk; 0 for none.
    std::uintmax_t sparseInclude = 0;
};

struct ChildRead {
    bool exited = false;
    int result = 0;
    long growthKilobytes = 0;
    std::vector<Problem> problems;
};

// Reads the deck in a forked child, which reports the reader's result, how far its resident
// memory grew and its problems. With a memory limit (bytes of address space beyond what the
// child holds) the child's allocations fail past it.
ChildRead ReadInChild(const std::filesystem::path& path, std::size_t memoryLimit = 0)
{
    const tlvEclKeywordFile& book = decktest::Book();
    std::string report;
    const testsupport::ChildOutput output = testsupport::RunInChild([&]() -> std::string_view {
        // The report's room is taken before the limit, and filled after the deck is freed.
        report.reserve(1 << 16);
        int result = 0;
        std::vector<tlvDeckProblem> problems;
        problems.reserve(64);
        const long before = testsupport::StatusKilobytes("VmRSS:");
        long growth = 0;
        try {
            auto deck = std::make_unique<tlvEclKeywordFile>();
            tlvEclDataFileReaderMFC reader;
            if (memoryLimit > 0) {
                const rlimit limit{testsupport::StatusKilobytes("VmSize:") * 1024 + memoryLimit, RLIM_INFINITY};
                if (setrlimit(RLIMIT_AS, &limit) != 0)
                    _exit(5);
            }
            result = reader.ReadDeck(path.wstring(), *deck, book);
            growth = testsupport::StatusKilobytes("VmHWM:") - before;
            deck.reset();
            for (std::size_t i = 0; i < reader.GetProblems().size() && i < problems.capacity(); ++i)
                problems.push_back(reader.GetProblems()[i]);
        } catch (...) {
            _exit(3);
        }
        report = std::to_string(result) + " " + std::to_string(growth) + "\n";
        for (const tlvDeckProblem& problem : problems)
            report += std::to_string(problem.m_code) + " " + std::to_string(problem.m_line) + " " +
                      std::filesystem::path(problem.m_file).filename().string() + "\n";
        return report;
    });
    ChildRead read;
    std::istringstream lines(output.bytes);
    read.exited = output.exitedCleanly && lines >> read.result >> read.growthKilobytes;
    for (Problem problem; lines >> problem.code >> problem.line >> problem.file;)
        read.problems.push_back(problem);
    return read;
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
    if (damaged.sparseInclude > 0) {
        decktest::WriteFile(folder.Path() / "big.inc", "");
        std::filesystem::resize_file(folder.Path() / "big.inc", damaged.sparseInclude);
    }
    const ChildRead read = ReadInChild(path);
    ASSERT_TRUE(read.exited) << "the reader ended the process or threw";
    EXPECT_EQ(read.problems, damaged.problems);
    if (!kPeakMeansTheReader)
        return;
    const long allowed = static_cast<long>((2 * damaged.text.size() + 8 * damaged.valuesHeld) / 1024) + 32 * 1024;
    EXPECT_LE(read.growthKilobytes, allowed) << "kB; the text is " << damaged.text.size() / 1024 << " kB";
}

// 12.5 million explicit values for a grid of a thousand cells, ten to a line.
std::string ValuesPastTheGrid()
{
    std::string line;
    for (int i = 0; i < 10; ++i)
        line += " 0.25";
    line += '\n';
    return "RUNSPEC\nDIMENS\n 10 10 10 /\nGRID\nPORO\n" + Repeated(line, 1250000) + "/\nEND\n";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedDeckTest,
    ::testing::Values(
        DamagedDeck{"RepeatPastAGridTooLargeToNumber",
                    "RUNSPEC\nDIMENS\n 100000 100000 100000 /\nGRID\nPORO\n 2147483647*1.0 /\nEND\n",
                    {{kDeckBadDimens, 3, "deck.DATA"}, {kDeckRepeatTooLarge, 6, "deck.DATA"}},
                    0},
        // A billion cells fit the cell numbers: the grid is taken, but no record reserves for
        // values its text cannot hold.
        DamagedDeck{"LargeGridWithFewValues",
                    "RUNSPEC\nDIMENS\n 1000 1000 1000 /\nGRID\nPORO\n 4*0.1 /\nPERMX\n 4*100 /\nEND\n",
                    {},
                    8},
        DamagedDeck{"RepeatsPastTheCellCount",
                    "RUNSPEC\nDIMENS\n 10 10 10 /\nGRID\nPORO\n 999*0.1 5000000*0.2 /\nZCORN\n 8000*1 1*2 /\nEND\n",
                    {{kDeckRepeatTooLarge, 6, "deck.DATA"}, {kDeckRepeatTooLarge, 8, "deck.DATA"}},
                    9000},
        DamagedDeck{"LargeRepeatsBeforeAnyGrid",
                    "GRID\n" + Repeated("PORO\n 16777215*1.0 /\n", 8) + "END\n",
                    {{kDeckRepeatTooLarge, 3, "deck.DATA"},
                     {kDeckRepeatTooLarge, 5, "deck.DATA"},
                     {kDeckRepeatTooLarge, 7, "deck.DATA"},
                     {kDeckRepeatTooLarge, 9, "deck.DATA"},
                     {kDeckRepeatTooLarge, 11, "deck.DATA"},
                     {kDeckRepeatTooLarge, 13, "deck.DATA"},
                     {kDeckRepeatTooLarge, 15, "deck.DATA"},
                     {kDeckRepeatTooLarge, 17, "deck.DATA"}},
                    0},
        DamagedDeck{"KeywordOfAHundredMegabytes",
                    "GRID\n" + std::string(100 << 20, 'A') + " 1 2 /\nPORO\n 0.1 /\n",
                    {{kDeckLongWord, 2, "deck.DATA"}},
                    1},
        DamagedDeck{"HugeRepeatCountText",
                    "GRID\nPORO\n 99999999999999999999*1.0 /\n",
                    {{kDeckRepeatTooLarge, 3, "deck.DATA"}},
                    0},
        DamagedDeck{"TitleWithAnOpenQuote",
                    "RUNSPEC\nTITLE\n'abc\nDIMENS\n 10 10 10 /\nEND\n",
                    {{kDeckOpenQuote, 3, "deck.DATA"}},
                    1},
        DamagedDeck{"WellNameWithAnOpenQuote",
                    "RUNSPEC\nDIMENS\n 1 1 1 /\nGRID\nPORO\n 0.1 /\nSCHEDULE\nWELSPECS\n 'P1 G 1 1 1* OIL /\n/\nEND\n",
                    // The quote takes the "/" of its line, so the rows run on to the end.
                    {{kDeckOpenQuote, 9, "deck.DATA"}, {kDeckRecordNotEnded, 12, "deck.DATA"}},
                    8},
        // Kept as written, so every value is held.
        DamagedDeck{"ExplicitValuesPastTheGrid", ValuesPastTheGrid(), {{kDeckPastGrid, 5, "deck.DATA"}}, 12500000},
        // Refused from its first bytes: nothing of the 2 GB is read.
        DamagedDeck{"IncludeOfATwoGigabyteFileOfZeros",
                    "GRID\nINCLUDE\n 'big.inc' /\nPORO\n 0.1 /\nEND\n",
                    {{kDeckNotText, 3, "deck.DATA"}},
                    1,
                    std::uintmax_t(2) << 30}),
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

// Twenty files of a hundred bytes, each including the next twice: a million include reads.
// The reader stops at its bound with one problem, and the split write writes each file once.
TEST(DamagedDeck, IncludesThatFanOutStopAtTheBoundWithOneProblem)
{
    const testsupport::TempDir folder("fanout");
    constexpr int kFiles = 20;
    for (int i = 1; i <= kFiles; ++i) {
        std::string text = "-- level " + std::to_string(i) + "\nPORO\n 0.1 /\n";
        if (i < kFiles)
            text += Repeated("INCLUDE\n 'f" + std::to_string(i + 1) + ".inc' /\n", 2);
        decktest::WriteFile(folder.Path() / ("f" + std::to_string(i) + ".inc"), text);
    }
    const auto main = folder.Path() / "deck.DATA";
    decktest::WriteFile(main, "RUNSPEC\nDIMENS\n 1 1 1 /\nGRID\nINCLUDE\n 'f1.inc' /\nEND\n");

    const auto start = std::chrono::steady_clock::now();
    const ChildRead read = ReadInChild(main);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(read.exited) << "the reader ended the process or threw";
    EXPECT_EQ(read.result, kDeckOk) << "the deck reads up to the bound";
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(read.problems[0].code, kDeckIncludeBound);
    EXPECT_NE(read.problems[0].file.rfind(".inc"), std::string::npos) << read.problems[0];
    EXPECT_GT(read.problems[0].line, 0);

    decktest::ReadResult deck;
    decktest::ReadDeckFile(main, deck);
    ASSERT_EQ(deck.reader.GetProblems().size(), 1u);
    EXPECT_NE(deck.reader.GetProblems()[0].m_text.find("f"), std::string::npos);
    const testsupport::TempDir out("fanout-out");
    const auto writeStart = std::chrono::steady_clock::now();
    std::size_t position = 0;
    ASSERT_EQ(tlvEclDataWriter().WriteDeck((out.Path() / "deck.DATA").string(), &deck.deck, 0, position), 0);
    const double writeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - writeStart).count();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.Path()), {}), kFiles + 1);
    EXPECT_NE(decktest::ReadFile(out.Path() / "f20.inc").find("PORO"), std::string::npos);
    std::cout << "fan-out deck: read in " << seconds << " s, split write in " << writeSeconds << " s\n";
}

// Reading under a limit of address space: an include larger than memory can take is refused
// and named at its INCLUDE line; a deck whose keywords take more memory than there is ends with
// that problem, without an exception or an abort.
TEST(DamagedDeck, ReadsUnderAMemoryLimitEndWithTheProblemTheyCouldRecord)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve address space far beyond any limit";
#endif
    constexpr std::size_t kLimit = std::size_t(96) << 20;
    const testsupport::TempDir folder("memorylimit");
    // A text head, then zeros past the limit.
    decktest::WriteFile(folder.Path() / "big.inc", std::string(1 << 16, ' ') + "\nPORO\n");
    std::filesystem::resize_file(folder.Path() / "big.inc", 2 * kLimit);
    const auto large = folder.Path() / "large.DATA";
    decktest::WriteFile(large, "GRID\nINCLUDE\n 'big.inc' /\nPORO\n 0.1 /\nEND\n");
    const ChildRead refused = ReadInChild(large, kLimit);
    ASSERT_TRUE(refused.exited) << "the reader ended the process or threw";
    EXPECT_EQ(refused.result, kDeckOk);
    EXPECT_EQ(refused.problems, std::vector<Problem>({{kDeckTooLarge, 3, "large.DATA"}}));

    // Keywords by the hundred thousand, in an include, so that the reader it is nested in stops too.
    decktest::WriteFile(folder.Path() / "many.inc", Repeated("PORO\n 0.1 /\n", 2000000));
    const auto many = folder.Path() / "many.DATA";
    decktest::WriteFile(many, "GRID\nINCLUDE\n 'many.inc' /\nPORO\n 0.1 /\nEND\n");
    const ChildRead exhausted = ReadInChild(many, kLimit);
    ASSERT_TRUE(exhausted.exited) << "the reader ended the process or threw";
    EXPECT_EQ(exhausted.result, kDeckOutOfMemory);
    ASSERT_EQ(exhausted.problems.size(), 1u);
    EXPECT_EQ(exhausted.problems[0].code, kDeckOutOfMemory);
    EXPECT_EQ(exhausted.problems[0].file, "many.inc");
    EXPECT_GT(exhausted.problems[0].line, 1);
}

} // namespace
