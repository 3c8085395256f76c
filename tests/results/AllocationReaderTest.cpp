/*
 * Checks the reader of streamline allocation files at two levels. The line reader splits text into
 * fields and comments, and the file reader turns rows into records grouped by date while
 * collecting the distinct wells and pattern sets. Files are written to a temporary folder under a
 * common header, and bad ones must give a code and a reason while the rows before the fault stay.
 */
#include "results/AllocationLine.h"
#include "results/tlvEclStreamLineResult.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

const char* const kHeader =
    "StartWellId EndWellId PatternSet Date OilProdRate WtrProdRate GasProdRate WtrInjRate GasInjRate "
    "Pressure AlloFac PoreVol\n";

class AllocationFile : public testing::Test {
protected:
    // Every call gets a new file name. Binary mode writes the line ends as given, and the stream
    // is closed before the path is returned.
    std::string Write(const std::string& text)
    {
        const std::string path = m_dir.File("CASE" + std::to_string(m_count++) + ".UNALN");
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    testsupport::TempDir m_dir{"aln"};
    int m_count = 0;
};

} // namespace

TEST(AllocationLine, FieldsQuotesRepeatsAndComments)
{
    struct Case {
        const char* text;
        std::vector<std::string> fields;
    };
    // Separators in a row count as one, but '' is an empty field. In n*value only the first star
    // counts, so 2*a*b gives a*b twice and 0*7 gives nothing. A line with only a comment is passed
    // over for the next one, and a single dash is a minus sign.
    const Case cases[] = {
        {"a  b,,c\td\n", {"a", "b", "c", "d"}},
        {"3*0 x\n", {"0", "0", "0", "x"}},
        {"0*7 2*a*b\n", {"a*b", "a*b"}},
        {"'a b' \"c'd\" ''\n", {"a b", "cd", ""}},
        {"-- only a comment\nnext line\n", {"next", "line"}},
        {"a -- rest\nb\n", {"a", "b"}},
        {"-5 x\r\n", {"-5", "x"}},
        {"last line without end", {"last", "line", "without", "end"}},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        std::vector<std::string> fields, comments;
        ASSERT_EQ(ReadAllocationLine(in, fields, comments), 0) << c.text;
        EXPECT_EQ(fields, c.fields) << c.text;
    }

    std::istringstream in("a -- note\n");
    std::vector<std::string> fields, comments;
    ReadAllocationLine(in, fields, comments);
    // The comment text keeps the second of its two dashes.
    EXPECT_EQ(comments, std::vector<std::string>{"- note"});
    in.setstate(std::ios::badbit);
    EXPECT_EQ(ReadAllocationLine(in, fields, comments), -1);
}

TEST_F(AllocationFile, RowsGroupByDateAndListWellsOnce)
{
    const std::string path = Write(std::string(kHeader) +
                                   "P1 I1 PS1 2001-01-01 1 2 3 4 5 6 0.5 1e6\n"
                                   "-- a comment line\n"
                                   "\n"
                                   "P1 I1 PS1 2001-02-01 1 2 3 4 5 6 0.5 1e6\n"
                                   "P2 I1 PS2 2001-02-01 3*0 4 5 6 0.5 7\n");
    tlvEclStreamLineResult result;
    ASSERT_EQ(result.ReadAllocationFile(path), 0);
    const tlvEclSlnAln& aln = *result.m_allocations;
    ASSERT_EQ(aln.m_dateGroups.Size(), 2u);
    EXPECT_EQ(aln.m_dateGroups.KeyAt(0), "2001-01-01");
    const tlvSlnAlnRecord* record = aln.m_dateGroups.At(1)->m_records.Find("P2|I1");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->PatternSet, "PS2");
    // 3*0 fills the oil, water and gas production rates, so the 4 after it lands in WtrInjRate.
    EXPECT_DOUBLE_EQ(record->OilProdRate, 0);
    EXPECT_DOUBLE_EQ(record->WtrInjRate, 4);
    EXPECT_DOUBLE_EQ(record->PoreVol, 7);
    EXPECT_DOUBLE_EQ(aln.m_dateGroups.At(0)->m_records.Find("P1|I1")->AlloFac, 0.5);
    std::vector<std::string> wells;
    aln.m_wellIds.GetKeys(wells);
    EXPECT_EQ(wells, (std::vector<std::string>{"P1", "I1", "P2"}));
    EXPECT_EQ(aln.m_patternSets.Size(), 2u);

    // A second file adds to the same groups.
    ASSERT_EQ(result.ReadAllocationFile(path), 0);
    EXPECT_EQ(aln.m_dateGroups.Size(), 2u);
    // The first date has one row in the file. Reading it twice gives two records, so a repeated
    // pair of wells is added and does not replace the earlier one.
    EXPECT_EQ(aln.m_dateGroups.At(0)->m_records.Size(), 2u);
}

TEST_F(AllocationFile, BadLinesStopTheFileWithACodeAndKeepEarlierRows)
{
    struct Case {
        std::string body;
        int code;
        size_t rows;
        std::string reason;
    };
    // The first row has 4 texts and 7 numbers, 11 fields against 12. The second file fails on its
    // second row and keeps the first. The third shows that a last line without a line end still
    // counts.
    const Case cases[] = {
        {"P1 I1 PS1 D1 1 2 3 4 5 6 7\n", kAllocationFieldCount, 0, "第 2 行有 11 个字段，表头有 12 个；此前各行已读入"},
        {"P1 I1 PS1 D1 1 2 3 4 5 6 7 8\nP1 I1 PS1 D1 x 2 3 4 5 6 7 8\n", kAllocationBadNumber, 1,
         "第 3 行的数值列中有不是数字的值；此前各行已读入"},
        {"P1 I1 PS1 D1 1 2 3 4 5 6 7 8", 0, 1, ""},
    };
    for (const Case& c : cases) {
        tlvEclStreamLineResult result;
        std::string reason;
        EXPECT_EQ(result.ReadAllocationFile(Write(kHeader + c.body), &reason), c.code) << c.body;
        EXPECT_EQ(reason, c.reason);
        // A file that fails on its first row leaves no date group, so the size is checked before
        // group 0 is read.
        const size_t rows = result.m_allocations->m_dateGroups.Size() == 0
                                ? 0
                                : result.m_allocations->m_dateGroups.At(0)->m_records.Size();
        EXPECT_EQ(rows, c.rows) << c.body;
    }
    tlvEclStreamLineResult result;
    EXPECT_EQ(result.ReadAllocationFile("/nonexistent/CASE.UNALN"), -109);
}
