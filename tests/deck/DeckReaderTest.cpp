// The deck reader: tokens and records, sections and includes, counted and user records, bad
// input, re-reading one keyword and the unknown-keyword report.
#include "DeckTestSupport.h"

#include "deck/tlvDeckText.h"
#include "deck/tlvEclRecordMultiLine.h"
#include "deck/tlvEclRecordUser.h"
#include "deck/tlvXMLEclDataset.h"

#include <gtest/gtest.h>

namespace {

using decktest::ReadResult;

// Runs ReadRecord once over text held in memory and returns the values it gathered. They are
// returned even when the read fails, so a test can check what was kept before the failing token;
// pass code to see the result as well.
std::vector<std::string> Record(const std::string& text, int* code = nullptr)
{
    tlvEclDataFileReader reader;
    reader.OpenText(text, "record");
    tlvDeckValueList values;
    std::string comments;
    const int result = reader.ReadRecord(values, comments);
    if (code)
        *code = result;
    return values.ToVector();
}

// Finds a keyword by its exact stored name. which counts from zero and goes down only on a name
// match, because && stops at the first false test: with which = 1 the first match lowers it to 0
// and the second is returned. Gives nullptr when there are too few matches, so a caller that uses
// the result directly needs the keyword to be in the deck.
const tlvEclKeyword* Keyword(const tlvEclKeywordFile& deck, const wchar_t* name, std::size_t which = 0)
{
    for (std::size_t i = 0; i < deck.GetCount(); ++i)
        if (deck.GetAt(i)->m_name == name && which-- == 0)
            return deck.GetAt(i);
    return nullptr;
}

// The cast is to a reference, so a record of another kind throws std::bad_cast instead of giving
// wrong values. The keyword must not be null.
std::vector<std::string> Values(const tlvEclKeyword* keyword, std::size_t record = 0)
{
    return dynamic_cast<const tlvEclRecordSingleLine&>(*keyword->GetRecord(record)).GetValues().ToVector();
}

// As Values, but for records that hold rows. The reference points into the deck, so the deck must
// outlive it.
const tlvEclRecordMultiLine& Rows(const tlvEclKeyword* keyword, std::size_t record = 0)
{
    return dynamic_cast<const tlvEclRecordMultiLine&>(*keyword->GetRecord(record));
}

// Keeps the reader's order and any repeats, so comparing with an expected list checks the order
// and number of problems too, not just their kinds.
std::vector<int> ProblemCodes(const ReadResult& result)
{
    std::vector<int> codes;
    for (const tlvDeckProblem& problem : result.reader.GetProblems())
        codes.push_back(problem.m_code);
    return codes;
}

// Each line is one record. A value the deck leaves to its default comes back as an empty string,
// so it still holds its place among the others.
TEST(RecordReading, RepeatCountsQuotesCommentsAndSeparators)
{
    using V = std::vector<std::string>;
    // A count with nothing after the star stands for that many defaulted values, here three.
    EXPECT_EQ(Record("3* /"), V({"", "", ""}));
    EXPECT_EQ(Record("2*0.25 1 /"), V({"0.25", "0.25", "1"}));
    EXPECT_EQ(Record("'PROD 1' 'A/B' /"), V({"PROD 1", "A/B"}));
    // The comment ends at the line break but the record goes on: 2 and 3 still belong to it, the
    // comma separates like a blank, and 4 and 5 after the slash are left out.
    EXPECT_EQ(Record("1 -- not a value\n 2, 3 / 4 5"), V({"1", "2", "3"}));
    EXPECT_EQ(Record("1\t-2\r\n3/"), V({"1", "-2", "3"}));
    // The text is split at the first star only, and only when digits stand before it: 2*3*4 is two
    // copies of "3*4". A quoted or lettered star is plain text.
    EXPECT_EQ(Record("P* 'x*' 2*3*4 /"), V({"P*", "x*", "3*4", "3*4"})) << "only digits make a repeat count";
    EXPECT_EQ(Record("1 2"), V({"1", "2"})) << "the end of the file keeps the pending value";
    EXPECT_EQ(Record("1.5--comment\n/"), V({"1.5"}));
    int code = 0;
    // A count that is too large stops the record there: the 1 read before it stays, while the 1 it
    // would repeat and the 2 after it are not returned.
    EXPECT_EQ(Record("1 99999999999999*1 2 /", &code), V({"1"}));
    EXPECT_EQ(code, kDeckRepeatTooLarge);
}

// The calls share one reader and each goes on where the last stopped, so their order matters. The
// result is 1 for a keyword, -1 for something that is no keyword and 0 at the end of the file.
TEST(KeywordLineReading, TokensCommentsAndEndOfFile)
{
    tlvEclDataFileReader reader;
    reader.OpenText("-- head\n\r\nDIMENS -- tail\nECHO--glued\n - x\nEND", "t");
    std::string token, tail;
    // The first call passes over the comment line and the empty line before it gives DIMENS.
    EXPECT_EQ(reader.ReadKeywordLine(token, tail), 1);
    EXPECT_EQ(token, "DIMENS");
    EXPECT_EQ(reader.ReadKeywordLine(token, tail), 1);
    EXPECT_EQ(token, "ECHO");
    // After the -1 the reader is still on the same line, so the next call gives the x that follows
    // the dash.
    EXPECT_EQ(reader.ReadKeywordLine(token, tail), -1) << "a lone dash";
    EXPECT_EQ(reader.ReadKeywordLine(token, tail), 1);
    EXPECT_EQ(token, "x");
    // END has no line break after it, so the end of the file is met while reading it. A caller
    // must look at the token even when the result is 0; only an empty token with 0, as in the last
    // call, means nothing is left.
    EXPECT_EQ(reader.ReadKeywordLine(token, tail), 0);
    EXPECT_EQ(token, "END") << "a token cut by the end of the file is still given";
    EXPECT_EQ(reader.ReadKeywordLine(token, tail), 0);
    EXPECT_EQ(token, "");
}

// The line ends are "\r\n" throughout, so a carriage return left on a name or value would break
// the comparisons below.
TEST(DeckReading, SectionsValuesAndWindowsLineEnds)
{
    ReadResult result;
    decktest::ReadDeckText("RUNSPEC\r\nTITLE\r\n  My  case  \r\nDIMENS 1 1 1\r\n 2 3 4 /\r\nCPR\r\n"
                           "GRID\r\nPORO\r\n 2*0.25 0.3 /\r\nSUMMARY\r\nWOPR\r\n 'P1' /\r\nFOPR\r\n"
                           "CPR\r\n 'P1' 1 1 1 /\r\n/\r\nEND",
                           result);
    ASSERT_EQ(result.code, 0);
    // The title is kept as one value: the blanks around it go, the two inside it stay.
    EXPECT_EQ(Values(Keyword(result.deck, L"TITLE")), std::vector<std::string>({"My  case"}));
    const tlvEclKeyword* dimens = Keyword(result.deck, L"DIMENS");
    EXPECT_EQ(Values(dimens), std::vector<std::string>({"2", "3", "4"}))
        << "values on the name line are ignored";
    EXPECT_EQ(dimens->GetSection(), L"RUNSPEC");
    EXPECT_NE(Keyword(result.deck, L"CPR_"), nullptr) << "CPR in RUNSPEC is the book's CPR_";
    // A section keyword belongs to the section it opens, not to the one before it.
    EXPECT_EQ(Keyword(result.deck, L"GRID")->GetSection(), L"GRID");
    // 2*0.25 gives two values and 0.3 the third.
    EXPECT_EQ(Values(Keyword(result.deck, L"PORO")).size(), 3u);
    const tlvEclKeyword* wopr = Keyword(result.deck, L"WOPR");
    ASSERT_NE(wopr, nullptr) << "a SUMMARY vector is read by its family and keeps its own name";
    // The family entry in the book is a pattern; the keyword read through it must not be marked as
    // one.
    EXPECT_FALSE(wopr->m_pattern);
    EXPECT_EQ(Values(wopr), std::vector<std::string>({"P1"}));
    EXPECT_EQ(Rows(Keyword(result.deck, L"CPR")).GetRowCount(), 1u)
        << "CPR in SUMMARY is the connection vector";
    EXPECT_NE(Keyword(result.deck, L"END"), nullptr);
    EXPECT_TRUE(result.reader.GetProblems().empty());
}

// How many records these keywords take is not written beside them: it comes from TABDIMS, from
// lone slashes, or from a list read earlier in the same keyword. A wrong count would swallow the
// keyword that follows.
TEST(DeckReading, CountedRecordsAndTablesPerRegion)
{
    ReadResult result;
    decktest::ReadDeckText(
        "RUNSPEC\nTABDIMS\n 2 2 /\nPROPS\nSWOF\n 0 0 1 0\n 1 1 0 0 /\n /\n"
        "PVTO\n 1 10 1.1 1.0\n   20 1.0 1.1 /\n 2 30 1.2 0.9 /\n/\n 3 40 1.3 0.8 /\n/\n"
        "EQUIL\n 100 200 /\nSCHEDULE\nVFPINJ\n 1 2000 WAT THP METRIC BHP /\n 1 2 3 /\n 10 20 /\n"
        " 1 100 110 120 /\n 2 200 210 220 /\nTSTEP\n 1 /\n",
        result);
    ASSERT_EQ(result.code, 0);
    // Each table is one flat row: the eight numbers before the first slash are row 0, and the lone
    // slash after them is the empty second table.
    const auto& swof = Rows(Keyword(result.deck, L"SWOF"));
    ASSERT_EQ(swof.GetRowCount(), 2u) << "two tables counted by TABDIMS";
    EXPECT_EQ(swof.GetRow(1), swof.GetRow(0)) << "an empty table repeats the one before";
    const auto& pvto = dynamic_cast<const tlvEclRecordUser&>(*Keyword(result.deck, L"PVTO")->GetRecord(0));
    // A lone slash ends each region's table. The first holds the records starting with 1 and 2,
    // the second the one starting with 3, so the row counts are 2 and 1.
    ASSERT_EQ(pvto.m_subKeywords->Size(), 2u);
    EXPECT_EQ(Rows(pvto.m_subKeywords->At(0)).GetRowCount(), 2u);
    // The record starting with 1 runs over two lines up to its slash: 4 values and then 3 more
    // make 7.
    EXPECT_EQ(Rows(pvto.m_subKeywords->At(0)).GetRow(0).size(), 7u);
    EXPECT_EQ(Rows(pvto.m_subKeywords->At(1)).GetRowCount(), 1u);
    EXPECT_EQ(Rows(Keyword(result.deck, L"EQUIL")).GetRowCount(), 1u) << "EQLDIMS absent: one row";
    const tlvEclKeyword* vfp = Keyword(result.deck, L"VFPINJ");
    // The last record holds the table body. The list before it, "10 20", has two THP values, so
    // two rows are read.
    EXPECT_EQ(Rows(vfp, vfp->GetRecordCount() - 1).GetRowCount(), 2u) << "one row per THP value";
    // TSTEP is found only if the rows of VFPINJ stopped at the right place.
    EXPECT_NE(Keyword(result.deck, L"TSTEP"), nullptr);
}

// The lines under an unknown name are kept as they stand, leading blank included, until a known
// keyword starts. The text after the name, "extra", is not among them.
TEST(DeckReading, UnknownKeywordKeepsItsLinesAndIsReported)
{
    ReadResult result;
    decktest::ReadDeckText("GRID\nFOOBAR extra\n 1 2 /\n 3 /\nPORO\n 0.1 /\n", result);
    const tlvEclKeyword* unknown = Keyword(result.deck, L"FOOBAR");
    ASSERT_NE(unknown, nullptr);
    EXPECT_FALSE(unknown->m_known);
    EXPECT_EQ(unknown->m_rawLines, std::vector<std::string>({" 1 2 /", " 3 /"}));
    EXPECT_EQ(Values(Keyword(result.deck, L"PORO")), std::vector<std::string>({"0.1"}));
    const testsupport::TempDir reportDir("report");
    const auto report = reportDir.Path() / "unknown_keywords.txt";
    ASSERT_EQ(ReportUnknownKeywords(report.string(), &result.deck), 0);
    // The total counts known and unknown keywords alike: GRID, FOOBAR and PORO.
    EXPECT_EQ(decktest::ReadFile(report), "Total 3 keywords read.\n1:FOOBAR\n");
    EXPECT_EQ(ReportUnknownKeywords("/nonexistent/dir/report.txt", &result.deck), -1);
}

// The deck spells its include names with a backslash and in other letter case than the files on
// disk, so on a case-sensitive file system a plain open would fail.
TEST(DeckReading, IncludesResolveSlashesAndCase)
{
    const testsupport::TempDir includeDir("include");
    const auto folder = includeDir.Path();
    decktest::WriteFile(folder / "main.DATA",
                        "GRID\nINCLUDE\n 'Sub\\Poro.inc' /\nINCLUDE\n './SUB/perm.INC' /\nEND\n");
    decktest::WriteFile(folder / "sub" / "poro.inc", "PORO\n 4*0.2 /\n");
    decktest::WriteFile(folder / "sub" / "perm.inc", "PERMX\n 4*100 /\n");
    ReadResult result;
    decktest::ReadDeckFile(folder / "main.DATA", result);
    ASSERT_EQ(result.code, 0);
    EXPECT_TRUE(result.reader.GetProblems().empty());
    std::vector<std::wstring> names;
    for (std::size_t i = 0; i < result.deck.GetCount(); ++i)
        names.push_back(result.deck.GetAt(i)->m_name);
    // An INCLUDE stays in the deck, followed by what its file held and then by "@endinclude". The
    // writer tests depend on this layout to tell included keywords from those of the main file.
    EXPECT_EQ(names, std::vector<std::wstring>({L"GRID", L"INCLUDE", L"PORO", L"@endinclude", L"INCLUDE",
                                                L"PERMX", L"@endinclude", L"END"}));
    // The included file has no section keyword of its own: the section open at the INCLUDE carries
    // over.
    EXPECT_EQ(Keyword(result.deck, L"PORO")->GetSection(), L"GRID");
}

// One row of the table below: a deck text and everything its read must give.
struct MalformedDeck
{
    const char* name;
    const char* text;
    // What ReadDeck returns. In the table it is non-zero only for the include cycles; the other
    // rows read on to the end and leave their trace in problems or unknown.
    int code;
    // The expected problem codes, in the order the reader reports them.
    std::vector<int> problems;
    // How many keywords must end up in the deck with m_known false.
    std::size_t unknown;
};

class MalformedDeckTest : public ::testing::TestWithParam<MalformedDeck>
{
};

TEST_P(MalformedDeckTest, GivesItsCodeAndReport)
{
    const MalformedDeck& deck = GetParam();
    const testsupport::TempDir malformedDir("malformed");
    const auto folder = malformedDir.Path();
    decktest::WriteFile(folder / "deck.DATA", deck.text);
    // Written for each row, though only IncludeLoop names it. It includes deck.DATA again, which
    // closes a loop of two files; SelfInclude needs one file only.
    decktest::WriteFile(folder / "loop.inc", "PORO\n 1 /\nINCLUDE\n 'deck.DATA' /\n");
    ReadResult result;
    decktest::ReadDeckFile(folder / "deck.DATA", result);
    EXPECT_EQ(result.code, deck.code);
    EXPECT_EQ(ProblemCodes(result), deck.problems);
    std::size_t unknown = 0;
    for (std::size_t i = 0; i < result.deck.GetCount(); ++i)
        unknown += !result.deck.GetAt(i)->m_known;
    EXPECT_EQ(unknown, deck.unknown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedDeckTest,
    ::testing::Values(
        MalformedDeck{"MissingSlash", "GRID\nPORO\n 0.1 0.2\nPERMX\n 1 2 /\n", 0, {kDeckMissingSlash}, 0},
        MalformedDeck{"MissingSlashAtEnd", "GRID\nPORO\n 0.1 0.2\n", 0, {kDeckRecordNotEnded}, 0},
        MalformedDeck{"StrayText", "GRID\nhello world\n 1 2 /\nPORO\n 1 /\n", 0, {}, 1},
        MalformedDeck{"StrayNumbersAndSlash", "GRID\n1 2 3 /\n/\n - \nPORO\n 1 /\n", 0, {kDeckStrayData}, 0},
        MalformedDeck{"BadNumbers",
                      "RUNSPEC\nTABDIMS\n two /\nPROPS\nSWOF\n 1 2 3 4 /\nGRID\nPORO\n 2.5*0.1 abc /\n",
                      0,
                      {kDeckBadNumber},
                      0},
        MalformedDeck{"HugeRepeat",
                      "RUNSPEC\nDIMENS\n 2 2 1 /\nGRID\nPORO\n 4*0.1 2000000*0.2 /\nEND\n",
                      0,
                      {kDeckRepeatTooLarge},
                      0},
        MalformedDeck{
            "SelfInclude", "GRID\nINCLUDE\n 'deck.DATA' /\nEND\n", kDeckIncludeCycle, {kDeckIncludeCycle}, 0},
        MalformedDeck{
            "IncludeLoop", "GRID\nINCLUDE\n 'loop.inc' /\nEND\n", kDeckIncludeCycle, {kDeckIncludeCycle}, 0},
        MalformedDeck{"MissingInclude", "GRID\nINCLUDE\n 'none.inc' /\nEND\n", 0, {kDeckNotOpen}, 0},
        // A name that resolves to a folder (the deck's own, or a subfolder named before an unquoted "/").
        MalformedDeck{"IncludeNamesAFolder", "GRID\nINCLUDE\n '.' /\nEND\n", 0, {kDeckNotOpen}, 0},
        MalformedDeck{"IncludeWithEmptyName", "GRID\nINCLUDE\n '' /\nEND\n", 0, {kDeckEmptyInclude}, 0},
        MalformedDeck{"IncludeWithNoName", "GRID\nINCLUDE\n/\nPORO\n 1 /\nEND\n", 0, {kDeckEmptyInclude}, 0},
        MalformedDeck{"DimensOfZeros", "RUNSPEC\nDIMENS\n 0 0 0 /\n", 0, {kDeckBadDimens}, 0},
        MalformedDeck{"DimensNegative", "RUNSPEC\nDIMENS\n -2 3 1 /\n", 0, {kDeckBadDimens}, 0},
        MalformedDeck{"DimensNotWhole", "RUNSPEC\nDIMENS\n 2.5 3 1 /\n", 0, {kDeckBadDimens}, 0},
        // Its cells would pass the 32-bit cell numbers of the result files: no grid size is taken,
        // so the repeat count stops at the bound of an undeclared grid.
        MalformedDeck{"DimensPastTheCellNumbers",
                      "RUNSPEC\nDIMENS\n 100000 100000 100000 /\nGRID\nPORO\n 2147483647*1.0 /\n",
                      0,
                      {kDeckBadDimens, kDeckRepeatTooLarge},
                      0},
        MalformedDeck{"RepeatCountThatFitsNoNumber", "GRID\nPORO\n 99999999999999999999*1.0 /\n", 0, {kDeckRepeatTooLarge}, 0},
        MalformedDeck{
            "CountedRowsPastTheEnd", "RUNSPEC\nTABDIMS\n 99999999 /\nPROPS\nSWOF\n 1 2 3 4 /\n", 0, {}, 0},
        MalformedDeck{"Empty", "", 0, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// For the main deck, failing to open is the result of ReadDeck itself; a missing include, as in
// the table above, is only a problem in a read that returns 0. The deck stays empty.
TEST(DeckReading, DeckThatDoesNotOpenGivesMinusTwo)
{
    tlvEclKeywordFile deck;
    tlvEclDataFileReaderMFC reader;
    EXPECT_EQ(reader.ReadDeck(L"/nonexistent/deck.DATA", deck, decktest::Book()), kDeckNotOpen);
    EXPECT_EQ(deck.GetCount(), 0u);
    // A folder is not a deck, whatever its name.
    const testsupport::TempDir folderDeckDir("folder-deck");
    const auto folder = folderDeckDir.Path() / "CASE.DATA";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(reader.ReadDeck(folder.wstring(), deck, decktest::Book()), kDeckNotOpen);
    EXPECT_EQ(deck.GetCount(), 0u);
}

// The two ways a record can say how often it repeats: through an item of another keyword, or
// through a formula on the records of its own keyword. Negative results mean no count could be
// worked out.
TEST(LoopCounts, FromKeywordAndFormula)
{
    ReadResult result;
    decktest::ReadDeckText("RUNSPEC\nTABDIMS\n 3 1* /\n", result);
    tlvEclRecordMultiLine record;
    record.m_loopKind = tlvEclRecord::kLoopKeyword;
    // The leading blank is deliberate: the name must be found all the same. Record and item
    // numbers are texts and count from 1, so this asks for the 3 in TABDIMS.
    record.m_control = L" TABDIMS";
    record.m_controlRecordNo = L"1";
    record.m_controlItemNo = L"1";
    EXPECT_EQ(GetLoopCountFromKeyword(&record, &result.deck, nullptr), 3);
    record.m_controlItemNo = L"2";
    EXPECT_EQ(GetLoopCountFromKeyword(&record, &result.deck, nullptr), 1)
        << "a defaulted dimension counts one";
    // An item past the end of the record counts one, just like a defaulted item.
    record.m_controlItemNo = L"9";
    EXPECT_EQ(GetLoopCountFromKeyword(&record, &result.deck, nullptr), 1);
    // A control text that names no keyword gives -1, as does a null record.
    record.m_control = L"$";
    EXPECT_EQ(GetLoopCountFromKeyword(&record, &result.deck, nullptr), -1);
    EXPECT_EQ(GetLoopCountFromKeyword(nullptr, &result.deck, nullptr), -1);

    tlvEclKeyword keyword;
    for (int i = 0; i < 3; ++i) {
        auto single = std::make_unique<tlvEclRecordSingleLine>();
        // The three records get 2, 3 and 4 values; the counts below follow from these sizes.
        single->GetValues().assign(static_cast<std::size_t>(i + 2), "1");
        keyword.AddRecord(std::move(single));
    }
    // The numbers pick records, counted from 1, and their sizes are multiplied: records 2 and 3
    // have 3 and 4 values, so 12.
    record.m_control = L"cnt(2,3)";
    EXPECT_EQ(GetLoopCountFromFormula(&record, &keyword), 12);
    // Upper case works too. There is no record 9, so it leaves the product alone and the 2 values
    // of record 1 remain.
    record.m_control = L"CNT(1,9)";
    EXPECT_EQ(GetLoopCountFromFormula(&record, &keyword), 2);
    // An equals sign gives the count itself, here after a leading blank.
    record.m_control = L" =5";
    EXPECT_EQ(GetLoopCountFromFormula(&record, &keyword), 5);
    // A formula that cannot be understood gives -3, whether its number or its function is wrong;
    // an empty one gives -2.
    record.m_control = L"=x";
    EXPECT_EQ(GetLoopCountFromFormula(&record, &keyword), -3);
    record.m_control = L"sum(1)";
    EXPECT_EQ(GetLoopCountFromFormula(&record, &keyword), -3);
    record.m_control.clear();
    EXPECT_EQ(GetLoopCountFromFormula(&record, &keyword), -2);
}

// A reload changes the one keyword it is given and leaves the rest of the deck as it was.
TEST(KeywordReload, ReadsTheEditedValuesOfOneKeyword)
{
    ReadResult result;
    decktest::ReadDeckText("RUNSPEC\nDIMENS\n 1 1 1 /\nCPR\nGRID\nPORO\n 0.1 /\n", result);
    // The deck itself is not const, so the cast is allowed. The pointer leads into the deck, so
    // the reload changes the keyword in place.
    tlvEclKeyword* poro = const_cast<tlvEclKeyword*>(Keyword(result.deck, L"PORO"));
    const testsupport::TempDir reloadDir("reload");
    const auto folder = reloadDir.Path();
    // DIMENS stands before PORO with other values, to show that the reload passes over it and does
    // not take it into the deck.
    decktest::WriteFile(folder / "edit.txt", "-- edited\nDIMENS\n 9 9 9 /\nPORO\n 0.5 0.6 /\n");
    tlvEclDataFileReaderMFC reader;
    EXPECT_EQ(reader.ReloadKeyword(tlvDeckText::Wide((folder / "edit.txt").string()), poro, &result.deck,
                                   &decktest::Book()),
              0);
    EXPECT_EQ(Values(poro), std::vector<std::string>({"0.5", "0.6"}));
    EXPECT_EQ(Values(Keyword(result.deck, L"DIMENS")), std::vector<std::string>({"1", "1", "1"}));
    tlvEclKeyword* cpr = const_cast<tlvEclKeyword*>(Keyword(result.deck, L"CPR_"));
    // The edited file holds no CPR, so there is nothing to reload and the result is -1; a file
    // that does not open gives -2.
    EXPECT_EQ(reader.ReloadKeyword(tlvDeckText::Wide((folder / "edit.txt").string()), cpr, &result.deck,
                                   &decktest::Book()),
              -1);
    EXPECT_EQ(reader.ReloadKeyword(L"/nonexistent/edit.txt", poro, &result.deck, &decktest::Book()), -2);
}

} // namespace

namespace {

// A small book with two user records that repeat automatically, so only the data says where they
// end. LIST repeats a single record, ROWS a whole group of rows. The XML file is gone when this
// returns; the book must not need it any more.
tlvEclKeywordFile UserRecordBook()
{
    const testsupport::TempDir userbookDir("userbook");
    const auto path = userbookDir.Path() / "book.xml";
    decktest::WriteFile(path, R"(<book>
      <GRID type="section" norecord="true"/>
      <LIST><record type="user" Loop="auto"><record type="singleline"><item name="A"/></record></record></LIST>
      <ROWS><record type="user" Loop="auto"><record type="multiline" Loop="auto"><item name="B"/></record></record></ROWS>
      <END norecord="true"/>
    </book>)");
    tlvEclKeywordFile book;
    tlvXMLEclDataset().LoadKeywordBook(tlvDeckText::Wide(path.string()), book);
    return book;
}

// How often the user record's content was repeated. The keyword must be in the deck, and its first
// record must be a user record, or the cast throws.
std::size_t SubKeywordCount(const tlvEclKeywordFile& deck, const wchar_t* name)
{
    return dynamic_cast<const tlvEclRecordUser&>(*Keyword(deck, name)->GetRecord(0)).m_subKeywords->Size();
}

TEST(UserRecords, AutomaticListEndsOnAnEmptyRecordOrAtTheEndOfTheFile)
{
    const tlvEclKeywordFile book = UserRecordBook();
    const testsupport::TempDir userDir("user");
    const auto folder = userDir.Path();
    // In LIST the lone slash ends the list after 1 and 2. ROWS needs two levels: a slash after 1
    // and 2 ends the first group, one after 3 ends the second, and one more ends the list, so the
    // count is 2 groups and not 3 rows.
    decktest::WriteFile(folder / "ended.DATA",
                        "GRID\nLIST\n 1 /\n 2 /\n/\nROWS\n 1 /\n 2 /\n/\n 3 /\n/\n/\nEND\n");
    decktest::WriteFile(folder / "open.DATA", "GRID\nLIST\n 1 /\n 2 /\n");
    tlvEclKeywordFile ended;
    EXPECT_EQ(
        tlvEclDataFileReaderMFC().ReadDeck(tlvDeckText::Wide((folder / "ended.DATA").string()), ended, book),
        0);
    EXPECT_EQ(SubKeywordCount(ended, L"LIST"), 2u);
    EXPECT_EQ(SubKeywordCount(ended, L"ROWS"), 2u);
    // The closing slashes must be used up exactly, or END would not be read as a keyword.
    EXPECT_NE(Keyword(ended, L"END"), nullptr);
    tlvEclKeywordFile open;
    EXPECT_EQ(
        tlvEclDataFileReaderMFC().ReadDeck(tlvDeckText::Wide((folder / "open.DATA").string()), open, book),
        0);
    EXPECT_EQ(SubKeywordCount(open, L"LIST"), 2u) << "no end mark: the list ends with the file";
}

} // namespace
