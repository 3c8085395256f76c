// Keyword forms whose records are not a fixed list: a last record that repeats, an optional
// record, alternating header and table records, free-text conditions and bare defaults. Each is
// read without loss, written split and as one file, and read back the same, by this reader and by
// the simulator's own parser.
#include "DeckTestSupport.h"

#include "deck/tlvDeckText.h"
#include "deck/tlvEclDataWriter.h"
#include "deck/tlvEclRecordUser.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct FormDeck
{
    const char* file;
    // Lines of the deck's description that show nothing was lost.
    std::vector<std::string> shows;
    // The simulator's parser reads only one table of some keywords, whatever TABDIMS says.
    bool simulatorReadsIt = true;
};

class DeckFormsTest : public ::testing::TestWithParam<FormDeck>
{
};

TEST_P(DeckFormsTest, ReadsWritesAndReadsBackEveryRecord)
{
    const FormDeck& form = GetParam();
    const auto source = testsupport::FixtureDir() / "decks/forms" / form.file;
    decktest::ReadResult original;
    decktest::ReadDeckFile(source, original);
    ASSERT_EQ(original.code, 0);
    for (const tlvDeckProblem& problem : original.reader.GetProblems())
        ADD_FAILURE() << problem.m_code << " line " << problem.m_line << ": " << problem.m_text;
    const std::string text = decktest::Describe(original.deck);
    for (const std::string& line : form.shows)
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;

    decktest::WrittenDeck written;
    ASSERT_TRUE(decktest::WriteSplitAndSingle(original.deck, source, written));
    for (const auto& path : {written.split, written.single}) {
        decktest::ReadResult back;
        decktest::ReadDeckFile(path, back);
        ASSERT_EQ(back.code, 0) << path;
        EXPECT_TRUE(back.reader.GetProblems().empty()) << path;
        EXPECT_EQ(decktest::Describe(back.deck), text) << path << "\n" << decktest::ReadFile(path);
    }
    if (!form.simulatorReadsIt)
        return;
    std::string log;
    const int code = decktest::CompareWithSimulatorParser(source, written, log);
    if (code == 2)
        GTEST_SKIP() << "python3-opm-common is absent";
    EXPECT_EQ(code, 0) << log;
}

const std::string kTwentySegments = [] {
    std::string rows;
    for (int s = 2; s <= 21; ++s)
        rows += " (" + std::to_string(s) + "|" + std::to_string(s) + "|1|" + std::to_string(s - 1) +
                "|10.0|" + std::to_string(1000 + 5 * s) + ".0|0.1|1.0E-4|)";
    return "WELSEGS [1P1|1000.0|0.0||INC|] [2" + rows + "]\n";
}();

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DeckFormsTest,
    ::testing::Values(
        FormDeck{"WELSEGS.DATA",
                 {kTwentySegments, "COMPSEGS [1P1|] [2 (1|1|1|1|10.0|20.0|)",
                  "COMPSEGS [1P2|] [2 (5|5|1|1|10.0|20.0|)", "(5|5|2|1|50.0|60.0|)]\nTSTEP"}},
        // Conditions stay as written: quotes kept, operators and connectives are words.
        FormDeck{
            "ACTIONX.DATA",
            {"ACTIONX [1ACT1|10|30.0|] [2 (WWCT|'P1'|>|0.75|AND|) (FPR|<|2500|OR|) (WOPR|'P2'|<|1000.0|)]\n"
             "WELOPEN [2 (P1|SHUT|)]\nWCONPROD [2 (P2|OPEN|ORAT|500.0|||||1000.0|)]\nENDACTIO\n"}},
        FormDeck{"SAVE.DATA", {"SAVE\nDATES [2 (24|AUG|2021|)]\nSAVE [1]\nTSTEP"}},
        FormDeck{
            "PVTWSALT.DATA",
            {"PVTWSALT [6SUBKEYWORD [13000.0|0.0|] [3 (0.0|1.01|3.0E-6|0.5|0.0|5.0|1.02|3.1E-6|0.6|0.0|)]\n"
             "SUBKEYWORD [13500.0|0.0|] [3 (0.0|1.00|3.0E-6|0.5|0.0|)]\n]"}},
        FormDeck{"PLYSHLOG.DATA",
                 {"PLYSHLOG [6SUBKEYWORD [12.0|||] [3 (0.0|1.0|1.0|1.2|2.0|1.4|)]\nSUBKEYWORD [13.0|||] [3 "
                  "(0.0|1.0|5.0|1.5|)]\n]"},
                 false},
        FormDeck{"SOF32D.DATA", {"SOF32D [10.2|0.5|0.8|] [2 (0.0|1.0|) (0.2|0.6|) (0.4|0.3|) (0.6|0.0|)]\n"}},
        // A bare "*" is one defaulted item.
        FormDeck{"DEFAULTS.DATA",
                 {"WCONPROD [2 (P1|OPEN|ORAT|500.0||||1000.0|)]", "WTEST [2 (P2|30.0||)]"}}));

// Every keyword of the header-and-rows form takes as many tables as TABDIMS asks for, and gives
// each back with its header.
TEST(DeckForms, EveryHeaderAndRowsKeywordOfTheBookKeepsTwoTables)
{
    const tlvEclKeywordFile& book = decktest::Book();
    std::vector<std::string> names;
    for (std::size_t k = 0; k < book.GetCount(); ++k) {
        const tlvEclKeyword& entry = *book.GetAt(k);
        if (entry.GetRecordCount() != 1 || entry.GetRecord(0)->m_kind != tlvEclRecord::kUser)
            continue;
        const auto& user = static_cast<const tlvEclRecordUser&>(*entry.GetRecord(0));
        const auto sub = user.GetSubKeywordTemplate();
        if (!sub || sub->GetRecordCount() != 2 || sub->GetRecord(0)->m_kind != tlvEclRecord::kSingleLine)
            continue;
        const std::string name = tlvDeckText::Narrow(entry.m_name);
        names.push_back(name);
        long long item = 0;
        ASSERT_TRUE(tlvDeckText::ParseInt(user.m_controlItemNo, item)) << name;
        std::string dims;
        for (long long i = 0; i < item; ++i)
            dims += " 2";
        const std::string text = "RUNSPEC\n" + tlvDeckText::Narrow(user.m_control) + "\n" + dims +
                                 " /\nPROPS\n" + name +
                                 "\n 1.0 2.0 /\n 0.0 1.0\n 1.0 2.0 /\n 3.0 4.0 /\n 0.5 1.5 /\nEND\n";
        decktest::ReadResult read;
        decktest::ReadDeckText(text, read);
        EXPECT_TRUE(read.reader.GetProblems().empty()) << name;
        const std::string described = decktest::Describe(read.deck);
        EXPECT_NE(
            described.find(
                name +
                " [6SUBKEYWORD [11.0|2.0|] [3 (0.0|1.0|1.0|2.0|)]\nSUBKEYWORD [13.0|4.0|] [3 (0.5|1.5|)]\n]"),
            std::string::npos)
            << described;
        const testsupport::TempDir formsDir("forms");
        const auto single = formsDir.Path() / "single.DATA";
        ASSERT_EQ(tlvEclDataWriter().WriteDeckSingleFile(single.string(), &read.deck), 0);
        decktest::ReadResult back;
        decktest::ReadDeckFile(single, back);
        EXPECT_EQ(decktest::Describe(back.deck), described) << name;
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"PLYSHLOG", "PVTWSALT", "PVZG", "STOG", "STOW", "STWG"}));
}

// Data that a keyword's entry cannot place is reported where the keyword stands, and the keyword
// is written back as it was.
TEST(DeckForms, AKeywordWithMoreRecordsThanItTakesIsReportedAndKeptAsWritten)
{
    decktest::ReadResult read;
    decktest::ReadDeckText("RUNSPEC\nDIMENS\n 2 2 1 /\nSCHEDULE\nTSTEP\n 10 /\n 20 30 /\nTSTEP\n 5 /\nEND\n",
                           read);
    ASSERT_EQ(read.reader.GetProblems().size(), 1u);
    EXPECT_EQ(read.reader.GetProblems()[0].m_code, kDeckStrayData);
    EXPECT_EQ(read.reader.GetProblems()[0].m_line, 5);
    EXPECT_EQ(decktest::Describe(read.deck),
              "RUNSPEC\nDIMENS [12|2|1|]\nSCHEDULE\nTSTEP raw: 10 / raw: 20 30 /\nTSTEP [15|]\nEND\n");
    const testsupport::TempDir strayDir("stray");
    const auto single = strayDir.Path() / "single.DATA";
    ASSERT_EQ(tlvEclDataWriter().WriteDeckSingleFile(single.string(), &read.deck), 0);
    EXPECT_NE(decktest::ReadFile(single).find("TSTEP\n 10 /\n 20 30 /\nTSTEP\n"), std::string::npos)
        << decktest::ReadFile(single);
}

} // namespace
