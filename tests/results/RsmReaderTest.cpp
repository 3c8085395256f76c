// The run summary text reader on small texts written for each case.
#include "results/tlvSummaryResult.h"

#include "results/RsmCellCodes.h"
#include "tests/results/GridTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

// A row of 13-character columns; the first is given the carriage-control blank when asked.
std::string Row(const std::vector<std::string>& cells, bool control = true)
{
    // resize cuts a cell longer than 13 characters as well as filling up a short one, so column n
    // starts at character 13 * n, or at 1 + 13 * n behind the control blank.
    std::string row = control ? " " : "";
    for (const std::string& cell : cells) {
        std::string padded = cell;
        padded.resize(13, ' ');
        row += padded;
    }
    return row;
}

// One page: the page break, dashes, title, dashes, the four header rows, dashes and the data rows.
std::string Page(const std::vector<std::string>& keywords, const std::vector<std::string>& units,
                 const std::vector<std::string>& names, const std::vector<std::string>& numbers,
                 const std::vector<std::vector<std::string>>& rows, const std::string& multipliers = "")
{
    // The 1 in the first column is the page break. The lines built after it carry a blank in that
    // place, which the reader takes off before it cuts the columns.
    std::string text = "1" + std::string(60, ' ') + "\n";
    text += " " + std::string(60, '-') + "\n";
    text += " SUMMARY OF RUN TEST\n";
    text += " " + std::string(60, '-') + "\n";
    text += Row(keywords) + "\n" + Row(units) + "\n";
    // This optional row goes between units and names and moves the names and numbers down one
    // line. The caller passes a finished row, control blank included.
    if (!multipliers.empty())
        text += multipliers + "\n";
    text += Row(names) + "\n" + Row(numbers) + "\n";
    text += " " + std::string(60, '-') + "\n";
    for (const auto& row : rows)
        text += Row(row) + "\n";
    return text;
}

// Writes the text to a file and reads it in the constructor, so one declaration gives a test both
// the return code and the summary that was filled. Tests check the code before they look up
// vectors.
struct RsmFile {
    gridtest::TempDir dir;
    tlvSummaryResult summary;
    int code = 0;

    explicit RsmFile(const std::string& text)
    {
        const std::string path = dir.File("CASE.RSM");
        // The unnamed stream closes at the end of this statement, so the whole text is written out
        // before ReadRsm opens the file. Binary mode keeps the line ends as given.
        std::ofstream(path, std::ios::binary) << text;
        // gtest allows one stdout capture at a time, so this start must be paired with the
        // GetCapturedStdout below. The captured text is dropped, which keeps it out of the test
        // log.
        testing::internal::CaptureStdout();
        code = summary.ReadRsm(path);
        testing::internal::GetCapturedStdout();
    }
    // The index runs over the columns kept from all pages, not over one page. The reference points
    // into summary and must not outlive this object.
    const std::vector<float>& Values(std::size_t index) { return summary.m_vectors.At(index)->m_values; }
};

} // namespace

TEST(RsmReader, MissingEmptyAndDashOnlyFiles)
{
    tlvSummaryResult summary;
    EXPECT_EQ(summary.ReadRsm("/nonexistent/CASE.RSM"), -1);
    // A file that opens but yields no vector gives -101, whether it has no bytes at all or only
    // dash lines; a file that cannot be opened gives -1.
    EXPECT_EQ(RsmFile("").code, -101);
    EXPECT_EQ(RsmFile(" ----\n ----\n -- x --\n").code, -101);
}

TEST(RsmReader, PageGivesVectorsWithUnitsNamesAndValues)
{
    // The two WBHP columns share a keyword and are told apart by the name row. FOPR has a blank
    // name and is found under the group FIELD.
    RsmFile rsm(Page({"TIME", "FOPR", "WBHP", "WBHP"}, {"DAYS", "STB/DAY", "PSIA", "PSIA"},
                     {"", "", "PROD WELL", "INJ"}, {"", "", "", ""},
                     {{"1", "100.5", "3000", "4000"}, {"31", "1.5E+02", "", "4100"}}));
    ASSERT_EQ(rsm.code, 0);
    ASSERT_EQ(rsm.summary.GetVectorCount(), 4);
    EXPECT_EQ(rsm.summary.GetTimeVector()->m_values, (std::vector<float>{1, 31}));
    EXPECT_EQ(rsm.summary.GetGroupVector("FIELD", "FOPR")->m_values, (std::vector<float>{100.5f, 150}));
    // A name cell of two words keeps the first; an empty cell is 0.
    EXPECT_EQ(rsm.summary.GetWellVector("PROD", "WBHP")->m_values, (std::vector<float>{3000, 0}));
    // The unit keeps the blanks of its 13-character cell.
    EXPECT_EQ(rsm.summary.GetWellVector("INJ", "WBHP")->m_unit, "PSIA         ");
    // The start date is the time the summary was made, whatever the file says.
    EXPECT_GT(rsm.summary.GetStartDate().m_tm.tm_year + 1900, 2020);
}

TEST(RsmReader, CarriageControlDecidesWhereColumnsStart)
{
    // The two files below differ only in their first line, 1 or X, so that line alone decides
    // whether later lines lose their first character. The line "short" is too short for a data row
    // and adds no values.
    const std::string rows = Row({"DATE", "FOPR"}) + "\n" + Row({"", ""}) + "\n" + Row({"", ""}) + "\n"
        + Row({"", ""}) + "\n" + Row({"1-JAN-2000", "5"}) + "\n" + "short\n";
    const std::string head = " ----\n TITLE\n";
    RsmFile withControl("1\n" + head + rows);
    ASSERT_EQ(withControl.code, 0);
    EXPECT_EQ(withControl.summary.m_vectors.At(0)->m_keyword, "DATE");
    EXPECT_EQ(withControl.summary.m_vectors.At(1)->m_keyword, "FOPR");
    // Read whole, column 0 starts with the blank: the page makes no vector.
    EXPECT_EQ(RsmFile("X\n" + head + rows).code, -101);
}

TEST(RsmReader, LaterPagesPassOverColumnZeroAndAPageHoldsTenColumns)
{
    std::vector<std::string> first{"TIME"}, second{"TIME"}, blanks(12, ""), data(12, "1");
    // Eleven names follow TIME, which makes 12 cells in a row. A page gives ten of them, TIME and
    // FOP1 to FOP9, so FOP10 and FOP11 are dropped.
    for (int c = 1; c < 12; ++c) {
        first.push_back("FOP" + std::to_string(c));
        second.push_back("FWP" + std::to_string(c));
    }
    RsmFile rsm(Page(first, blanks, blanks, blanks, {data}) + Page(second, blanks, blanks, blanks, {data, data}));
    ASSERT_EQ(rsm.code, 0);
    // The first page gives ten vectors and the second gives nine, as its TIME is passed over: 10 +
    // 9 = 19. FWP1 therefore lands at index 10 and FWP9 at index 18.
    ASSERT_EQ(rsm.summary.GetVectorCount(), 19);
    EXPECT_EQ(rsm.summary.m_vectors.At(9)->m_keyword, "FOP9");
    EXPECT_EQ(rsm.summary.m_vectors.At(10)->m_keyword, "FWP1");
    EXPECT_EQ(rsm.summary.m_vectors.At(18)->m_keyword, "FWP9");
    // This vector has the two data rows of the second page, while TIME keeps the one row of the
    // first. Vectors from different pages can differ in length.
    EXPECT_EQ(rsm.Values(18).size(), 2u);
    EXPECT_EQ(rsm.summary.m_units.size(), 19u);
    // Every page makes new vectors; the TIME of the first page is the time vector.
    EXPECT_EQ(rsm.summary.m_timeVectorIndex, 0);
    EXPECT_EQ(rsm.Values(0).size(), 1u);
}

TEST(RsmReader, KeywordRowEndingInsideAColumnStillMakesItsVector)
{
    // The keyword line ends after 3 of the 13 characters of its last cell. A reader that took only
    // cells of full width would lose FWP.
    const std::string text = "1\n ----\n T\n TIME         FOPR         FWP\n" + Row({"", "", ""}) + "\n"
        + Row({"", "", ""}) + "\n" + Row({"", "", ""}) + "\n" + Row({"2", "3", "4"}) + "\n";
    RsmFile rsm(text);
    ASSERT_EQ(rsm.code, 0);
    ASSERT_EQ(rsm.summary.GetVectorCount(), 3);
    EXPECT_EQ(rsm.summary.m_vectors.At(2)->m_keyword, "FWP");
    EXPECT_EQ(rsm.Values(2), std::vector<float>{4});
}

TEST(RsmReader, DateCellsCountDaysFromTheFirstDate)
{
    RsmFile rsm(Page({"DATE", "FOPR"}, {"", ""}, {"", ""}, {"", ""},
                     {{"1-JAN-2000", "1"}, {"1-FEB-2000", "2"}, {"1-MAR-2000", "3"}, {"1-DEC-1999", "4"}}));
    ASSERT_EQ(rsm.code, 0);
    EXPECT_EQ(rsm.summary.GetTimeVector()->m_keyword, "DATE");
    // January 2000 has 31 days and February 29, so 1 March is day 31 + 29 = 60. Dates need not
    // rise: 1 December 1999 lies 31 days before the first and gives -31.
    EXPECT_EQ(rsm.Values(0), (std::vector<float>{0, 31, 60, -31}));
}

TEST(RsmReader, ControlModeAndStepTypeCells)
{
    RsmFile rsm(Page({"TIME", "WMCTL", "STEPTYPE"}, {"", "", ""}, {"", "P", ""}, {"", "", ""},
                     {{"1", "ORAT", "REPT"}, {"2", "SHUT", "INIT"}, {"3", "XSTOPX", "rept"}, {"4", "GRUPORAT", ""},
                      {"5", "GRUPWRAT", "HALF"}, {"6", "XYZ", "MAXF"}, {"7", "", ""}}));
    ASSERT_EQ(rsm.code, 0);
    // The prefix GRUP turns the sign of the mode behind it: ORAT is 1, so GRUPORAT is -1. XSTOPX
    // gives 0 as SHUT does, an unknown text gives -999.999 and an empty cell 0; none of these
    // fails the read.
    EXPECT_EQ(rsm.Values(1), (std::vector<float>{1, 0, 0, -1, -2, -999.999f, 0}));
    // Case counts here: REPT is 3, but rept is unknown and gives -999.999.
    EXPECT_EQ(rsm.Values(2), (std::vector<float>{3, 1, -999.999f, 0, 4, 2, 0}));
    EXPECT_EQ(ControlModeCode("DRAWDOWN"), 12.0f);
    EXPECT_EQ(ControlModeCode("GRUPSATT"), -43.0f);
    EXPECT_EQ(ControlModeCode("grup"), kUnknownCellCode);
}

// A simulator writes the control mode and step type as numbers; those keep their values.
TEST(RsmReader, NumberCellsInControlModeAndStepTypeColumnsKeepTheirValues)
{
    // Each cell is judged by itself, so one column can mix numbers and texts. The second WMCTL
    // column reads 2 and -1 as they stand, then SHUT as 0 and XYZ as -999.999; in the last column
    // the text REPT and the number 3 give the same value.
    RsmFile rsm(Page({"TIME", "WMCTL", "WMCTL", "STEPTYPE"}, {"", "", "", ""}, {"", "P1", "I1", ""},
                     {"", "", "", ""},
                     {{"1", "4", "2", "0"}, {"2", "0", "-1", "3"}, {"3", "7", "SHUT", "REPT"}, {"4", "-7", "XYZ", "2.0"}}));
    ASSERT_EQ(rsm.code, 0);
    EXPECT_EQ(rsm.Values(1), (std::vector<float>{4, 0, 7, -7}));
    EXPECT_EQ(rsm.Values(2), (std::vector<float>{2, -1, 0, -999.999f}));
    EXPECT_EQ(rsm.Values(3), (std::vector<float>{0, 3, 3, 2}));
}

TEST(RsmReader, NumberRowGivesRegionPairsAndCellTexts)
{
    RsmFile rsm(Page({"TIME", "RWFR", "BPR", "BPR", "CWIR", "RPR", "AAQP"}, std::vector<std::string>(7, ""),
                     {"", "", "", "", "INJ", "", ""}, {"", "1 2", "12 5 3", "12", "3,4, 5", "7", "2"},
                     {{"1", "1", "2", "3", "4", "5", "6"}}));
    ASSERT_EQ(rsm.code, 0);
    // A region pair is packed into one number: "1 2" becomes 1 + 32768 * (2 + 10) = 393217. Blocks
    // and connections all get 1981 whatever their cell is, so only the cell text can tell them
    // apart. A single region or aquifer keeps its plain number.
    EXPECT_EQ(rsm.summary.m_numbers, (std::vector<int32_t>{0, 1 + 32768 * (2 + 10), 1981, 1981, 1981, 7, 2}));
    // Blanks between the indices become commas. A cell with one index still gets both commas, so
    // the text has three places even when two are empty.
    EXPECT_EQ(rsm.summary.m_cellTexts[2], "12,5,3");
    EXPECT_EQ(rsm.summary.m_cellTexts[3], "12,,");
    std::vector<std::string> names;
    rsm.summary.m_regions.GetNodeNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"1,2", "7"}));
    std::vector<std::string> keywords;
    // The number cell was "3,4, 5" and is found as "3,4,5": the blank after a comma is dropped,
    // and a lookup must use this form.
    EXPECT_EQ(rsm.summary.GetConnectionKeywords("INJ", "3,4,5", keywords), 0);
    EXPECT_EQ(rsm.summary.GetAquiferVector("2", "AAQP")->m_values, std::vector<float>{6});
}

TEST(RsmReader, BlankNumberRowFilesNoConnectionOrBlock)
{
    // The columns still become vectors with number 0, but without a cell there is no key to file
    // them under, so both trees stay empty.
    RsmFile rsm(Page({"TIME", "BPR", "CWIR"}, {"", "", ""}, {"", "", "INJ"}, {"", "", ""}, {{"1", "2", "3"}}));
    ASSERT_EQ(rsm.code, 0);
    EXPECT_EQ(rsm.summary.m_numbers, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(rsm.summary.m_blocks.Size(), 0u);
    EXPECT_EQ(rsm.summary.m_connections.Size(), 0u);
}

TEST(RsmReader, PageEndsAtAShortLineOrFifteenBlanksAndDashLinesAreSkipped)
{
    const std::string head = "1\n ----\n T\n" + Row({"TIME", "FOPR"}) + "\n" + Row({"", ""}) + "\n"
        + Row({"", ""}) + "\n" + Row({"", ""}) + "\n";
    // The dash line between the rows is skipped and the page goes on. The nine-character line ends
    // it, so the row 5, 6 is never reached and FOPR holds 2 and 4.
    RsmFile shortLine(head + Row({"1", "2"}) + "\n" + " -- note --  \n" + Row({"3", "4"}) + "\n" + "123456789\n"
                      + Row({"5", "6"}) + "\n");
    ASSERT_EQ(shortLine.code, 0);
    EXPECT_EQ(shortLine.Values(1), (std::vector<float>{2, 4}));
    // Sixteen blanks are the control blank and fifteen more, just enough to end the page although
    // other text follows on the line.
    RsmFile blanks(head + Row({"1", "2"}) + "\n" + std::string(16, ' ') + "7   8\n" + Row({"5", "6"}) + "\n");
    ASSERT_EQ(blanks.code, 0);
    EXPECT_EQ(blanks.Values(1), std::vector<float>{2});
}

TEST(RsmReader, EmptyDataLineUnderCarriageControlLosesItsLineEnd)
{
    const std::string head = "1\n ----\n T\n" + Row({"TIME", "FOPR"}) + "\n" + Row({"", ""}) + "\n"
        + Row({"", ""}) + "\n" + Row({"", ""}) + "\n";
    // An empty line neither ends the page, as the short line above does, nor adds a row of zeros:
    // the row after it is still read, and FOPR is 2 and 4.
    RsmFile rsm(head + Row({"1", "2"}) + "\n\n" + Row({"3", "4"}) + "\n");
    ASSERT_EQ(rsm.code, 0);
    EXPECT_EQ(rsm.Values(1), (std::vector<float>{2, 4}));
}

TEST(RsmReader, MultiplierRowScalesItsColumns)
{
    // The cell *10**3 multiplies its column by 1000, so 1.5 is stored as 1500. A blank cell in
    // this row leaves its column as it is, and the names below are still read from the right line.
    RsmFile rsm(Page({"TIME", "FOPT", "WBHP"}, {"DAYS", "STB", "PSIA"}, {"", "", "P"}, {"", "", ""},
                     {{"1", "1.5", "10"}, {"2", "-2", "20"}}, Row({"", "*10**3", ""})));
    ASSERT_EQ(rsm.code, 0);
    EXPECT_EQ(rsm.summary.GetGroupVector("FIELD", "FOPT")->m_values, (std::vector<float>{1500, -2000}));
    EXPECT_EQ(rsm.summary.GetWellVector("P", "WBHP")->m_values, (std::vector<float>{10, 20}));
}

TEST(RsmReader, StatusTextInANumberColumnKeepsTheOtherColumns)
{
    RsmFile rsm(Page({"TIME", "WSTAT", "FOPR"}, {"", "", ""}, {"", "P", ""}, {"", "", ""},
                     {{"1", "OPEN", "5"}, {"2", "SHUT", "6"}}));
    ASSERT_EQ(rsm.code, 0);
    const std::vector<float>& status = rsm.summary.GetWellVector("P", "WSTAT")->m_values;
    // NaN is not equal to itself, so the values are checked one by one instead of as a whole
    // vector. OPEN gives NaN, while SHUT gives 0.
    EXPECT_TRUE(std::isnan(status[0]));
    EXPECT_EQ(status[1], 0.0f);
    EXPECT_EQ(rsm.summary.GetGroupVector("FIELD", "FOPR")->m_values, (std::vector<float>{5, 6}));
}

TEST(RsmReader, UnreadableCellsFailTheRead)
{
    // One header and one data row that must fail, with the code expected. The first four hold a
    // cell that cannot be read: a region number, the second half of a region pair, a day that
    // February lacks and an unknown month. In the last the cells are good, but the first column is
    // neither TIME nor DATE.
    struct Case {
        std::vector<std::string> keywords;
        std::vector<std::string> numbers;
        std::vector<std::string> row;
        int code;
    };
    for (const Case& c : {Case{{"TIME", "RPR"}, {"", "1x"}, {"1", "2"}, kRsmFormatError},
                          Case{{"TIME", "RWFR"}, {"", "1 b"}, {"1", "2"}, kRsmFormatError},
                          Case{{"DATE", "FOPR"}, {"", ""}, {"31-FEB-2000", "2"}, kRsmFormatError},
                          Case{{"DATE", "FOPR"}, {"", ""}, {"1-XYZ-2000", "2"}, kRsmFormatError},
                          Case{{"FOPR", "FWPR"}, {"", ""}, {"1", "2"}, kSummaryCatalogueError}}) {
        RsmFile rsm(Page(c.keywords, {"", ""}, {"", ""}, c.numbers, {c.row}));
        // The message names the case, as the loop gives no other hint. The two DATE cases share
        // their keywords and are told apart by the date cell.
        EXPECT_EQ(rsm.code, c.code) << c.keywords[1] << " " << c.row[0];
    }
}

TEST(RsmReader, FileEndingInsideAPageHeaderKeepsTheListsInStep)
{
    // The file stops after the units row, before names, numbers and data. The read still succeeds,
    // and names and numbers are filled up to one entry for each of the two columns, so an index
    // fits all lists.
    RsmFile rsm("1\n ----\n T\n" + Row({"TIME", "FOPR"}) + "\n" + Row({"DAYS", ""}) + "\n");
    ASSERT_EQ(rsm.code, 0);
    EXPECT_EQ(rsm.summary.m_names.size(), 2u);
    EXPECT_EQ(rsm.summary.m_numbers.size(), 2u);
    std::vector<float> values;
    // The time vector exists but has no values, and GetValues reports that with -113.
    EXPECT_EQ(rsm.summary.GetTimeVector()->GetValues(values), -113);
}

TEST(RsmCells, TrimBlanksRemovesSpacesOnly)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // A tab is no blank here: it stays at the front, and the space behind the x goes. Blanks
    // inside the text are kept, and a text of blanks alone becomes empty.
    for (const Case& c : {Case{"  a b  ", "a b"}, Case{"\tx ", "\tx"}, Case{"   ", ""}, Case{"", ""}}) {
        std::string text = c.in;
        TrimBlanks(text);
        EXPECT_EQ(text, c.out);
    }
}
