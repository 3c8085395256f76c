// The binary SMSPEC and summary data readers and the summary catalogue, on synthetic files.
#include "results/tlvSummaryResult.h"

#include "results/ResultsApi.h"

#include "results/ResultCodes.h"
#include "results/tlvEclDataItem.h"
#include "tests/results/GridTestFiles.h"
#include "tests/support/EclRecordWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>

namespace {

using testsupport::EclRecordWriter;

// One vector of the summary. Its place in the entry list is its place in KEYWORDS, WGNAMES, NUMS
// and UNITS, and in each PARAMS record.
struct SpecEntry {
    std::string keyword;
    std::string name;
    int number;
};

// An SMSPEC of the given entries on a 10 x 10 x 3 grid starting 2015-01-01.
std::string Smspec(const std::vector<SpecEntry>& entries, bool withDimens = true)
{
    // DIMENS goes before KEYWORDS here; another test covers the opposite order. Passing withDimens
    // = false leaves the grid size unknown, which matters once a cell number has to be turned into
    // i,j,k.
    std::ostringstream out;
    EclRecordWriter writer(out);
    writer.Ints("INTEHEAD", {1, 100});
    writer.Strings("RESTART", {"BASE    ", "RUN  ", "", "", "", "", "", "", ""});
    if (withDimens)
        writer.Ints("DIMENS", {static_cast<int32_t>(entries.size()), 10, 10, 3, 0, -1});
    std::vector<std::string> keywords, names, units;
    std::vector<int32_t> numbers;
    for (const SpecEntry& e : entries) {
        keywords.push_back(e.keyword);
        names.push_back(e.name);
        // The unit carries the first two letters of its keyword, so a unit attached to the wrong
        // vector is noticed: BPR gets "UNITBP", WBHP gets "UNITWB".
        units.push_back("UNIT" + e.keyword.substr(0, 2));
        numbers.push_back(e.number);
    }
    writer.Strings("KEYWORDS", keywords);
    writer.Strings("WGNAMES", names);
    writer.Ints("NUMS", numbers);
    writer.Strings("UNITS", units);
    // The order is day, month, year, then the time of day.
    writer.Ints("STARTDAT", {1, 1, 2015, 0, 0, 0});
    return out.str();
}

// PARAMS records of n vectors, record r holding r * 10 + i at position i.
std::string Unsmry(int records, int n, int first = 0)
{
    // A value tells where it came from: 24 is record 2, position 4. Beyond ten vectors the numbers
    // overlap (10 is record 0, position 10 and also record 1, position 0), so expectations go by
    // vector as well as by value. The first argument lets a second file continue the numbering of
    // the one before.
    std::ostringstream out;
    EclRecordWriter writer(out);
    for (int r = first; r < first + records; ++r) {
        // SEQHDR and MINISTEP surround the values as records that the data reader has to pass
        // over.
        writer.Ints("SEQHDR", {r});
        writer.Ints("MINISTEP", {r});
        std::vector<float> values;
        for (int i = 0; i < n; ++i)
            values.push_back(static_cast<float>(r * 10 + i));
        writer.Floats("PARAMS", values);
    }
    return out.str();
}

// Tests address these entries by position, and the expected values follow from it, so add new ones
// at the end. ":+:+:+:+" stands where a vector has no name. The RWFR number packs two regions: the
// low part is 1 and the multiple of 32768 is 12, which is 10 more than the second region, 2.
const std::vector<SpecEntry> kEntries{
    {"TIME", ":+:+:+:+", 0},  {"FOPR", ":+:+:+:+", 0}, {"WBHP", "PROD", 0},      {"WBHP", "INJ", 0},
    {"WOPR", "PROD", 0},      {"GOPR", "G1", 0},       {"GOPR", ":+:+:+:+", 0},  {"BPR", ":+:+:+:+", 101},
    {"CWIR", "INJ", 1},       {"CWIR", "INJ", 0},      {"AAQP", ":+:+:+:+", 2},  {"RPR", ":+:+:+:+", 3},
    {"RWFR", ":+:+:+:+", 1 + 32768 * (2 + 10)},        {"TCPU", ":+:+:+:+", 0},  {"YEARS", ":+:+:+:+", 0},
};

// Reads the spec first, because the data is checked against its vector count. The codes of the
// data files are not looked at, so tests about those codes call the reader themselves.
void Load(tlvSummaryResult& summary, const std::string& spec, const std::vector<std::string>& data)
{
    std::istringstream specIn(spec);
    EXPECT_EQ(summary.ReadSmspec(specIn), 0);
    for (const std::string& file : data) {
        std::istringstream in(file);
        summary.ReadSummaryData(in);
    }
}

} // namespace

TEST(SummaryReader, SmspecGivesVectorsNamesUnitsNumbersAndStartDate)
{
    tlvSummaryResult summary;
    std::istringstream in(Smspec(kEntries));
    ASSERT_EQ(summary.ReadSmspec(in), 0);
    EXPECT_EQ(summary.GetVectorCount(), static_cast<int>(kEntries.size()));
    EXPECT_EQ(summary.m_vectors.At(2)->m_keyword, "WBHP");
    EXPECT_EQ(summary.m_names[2], "PROD");
    EXPECT_EQ(summary.m_units[7], "UNITBP");
    EXPECT_EQ(summary.m_numbers[7], 101);
    EXPECT_EQ((std::vector<int>{summary.m_nx, summary.m_ny, summary.m_nz}), (std::vector<int>{10, 10, 3}));
    EXPECT_EQ(summary.m_simulatorKind, 0);
    // The restart root keeps the blanks of its 8-character pieces.
    EXPECT_EQ(summary.m_restartRoot.substr(0, 16), "BASE    RUN     ");
    EXPECT_EQ(summary.GetStartDate().ToString(), "2015-01-01 00:00:00.000000");
    // Before the catalogue no vector has a name or a unit and there is no time vector.
    EXPECT_EQ(summary.m_vectors.At(2)->m_name, "");
    // The time vector is chosen by BuildCatalogue; until then its index points at no vector.
    EXPECT_THROW(summary.GetTimeVector(), std::out_of_range);
}

TEST(SummaryReader, StartDateOfZerosIs1900AndMissingStartDateKeepsCreationTime)
{
    {
        std::ostringstream out;
        EclRecordWriter writer(out);
        writer.Ints("STARTDAT", {0, 0, 0, 0, 0, 0});
        tlvSummaryResult summary;
        std::istringstream in(out.str());
        testing::internal::CaptureStdout();
        // The code is left unchecked, as a file without KEYWORDS fails; the start date is taken
        // from it all the same.
        summary.ReadSmspec(in);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Empty Date array in SMSPEC file, using 1900-01-01 instead. \n");
        EXPECT_EQ(summary.GetStartDate().ToString(), "1900-01-01 00:00:00.000000");
    }
    // 31 February is no date and is treated like a missing record, unlike all zeros, which mean
    // 1900.
    for (const std::vector<int32_t>& date : {std::vector<int32_t>{31, 2, 2015}, std::vector<int32_t>{}}) {
        std::ostringstream out;
        EclRecordWriter writer(out);
        if (!date.empty())
            writer.Ints("STARTDAT", date);
        tlvSummaryResult summary;
        // Taken from the same object before reading, so the comparison does not depend on the day
        // the test runs. The year is enough to tell it from the 2015 in the file.
        const int year = summary.GetStartDate().m_tm.tm_year;
        std::istringstream in(out.str());
        summary.ReadSmspec(in);
        EXPECT_EQ(summary.GetStartDate().m_tm.tm_year, year);
    }
}

TEST(SummaryReader, DataRecordsAppendOneValuePerVectorAndSkipOtherRecords)
{
    const int n = static_cast<int>(kEntries.size());
    tlvSummaryResult summary;
    // Records 0 and 1 come from the first file and record 2 from the second, so vector 4 holds 4,
    // 14, 24.
    Load(summary, Smspec(kEntries), {Unsmry(2, n), Unsmry(1, n, 2)});
    std::vector<float> values;
    ASSERT_EQ(summary.m_vectors.At(4)->GetValues(values), 0);
    EXPECT_EQ(values, (std::vector<float>{4, 14, 24}));
}

TEST(SummaryReader, DataRecordOfWrongLengthGives151AndTheNextFileIsStillRead)
{
    const int n = static_cast<int>(kEntries.size());
    tlvSummaryResult summary;
    std::istringstream spec(Smspec(kEntries));
    summary.ReadSmspec(spec);
    std::istringstream good(Unsmry(1, n));
    EXPECT_EQ(summary.ReadSummaryData(good), 0);
    // Records 1 and 2 have 14 values for 15 vectors. Neither may leave a value behind, or the
    // vectors would differ in length and no longer line up in time.
    std::istringstream shortRecords(Unsmry(2, n - 1, 1));
    EXPECT_EQ(summary.ReadSummaryData(shortRecords), kSummaryParamsLength);
    std::istringstream next(Unsmry(1, n, 5));
    EXPECT_EQ(summary.ReadSummaryData(next), 0);
    // An empty file is no error and adds nothing.
    std::istringstream none("");
    EXPECT_EQ(summary.ReadSummaryData(none), 0);
    // Position 1 of record 0 and of record 5; the refused records left no gap and no filler.
    EXPECT_EQ(summary.m_vectors.At(1)->m_values, (std::vector<float>{1, 51}));
}

TEST(SummaryReader, DimensAfterKeywordsSetsTheCountThatDataIsCheckedAgainst)
{
    std::ostringstream out;
    EclRecordWriter writer(out);
    writer.Strings("KEYWORDS", {"TIME", "FOPR", "FWPR"});
    // Announces five vectors although three keywords were read. The count from DIMENS wins, so a
    // PARAMS record with three values is too short even though it matches the keywords.
    writer.Ints("DIMENS", {5, 1, 1, 1});
    tlvSummaryResult summary;
    std::istringstream in(out.str());
    // Without WGNAMES this gives an error code, but the vectors and their count are there, and
    // they are what the test needs.
    summary.ReadSmspec(in);
    EXPECT_EQ(summary.GetVectorCount(), 5);
    std::istringstream three(Unsmry(1, 3));
    EXPECT_EQ(summary.ReadSummaryData(three), kSummaryParamsLength);
    // Five values for three vectors: the positions without a vector are passed over.
    std::istringstream five(Unsmry(1, 5));
    EXPECT_EQ(summary.ReadSummaryData(five), 0);
    EXPECT_EQ(summary.m_vectors.At(2)->m_values, (std::vector<float>{2}));
}

TEST(SummaryReader, DamagedFilesGiveTheRecordCodeAndKeepWholeRecordsOnly)
{
    const int n = static_cast<int>(kEntries.size());
    const std::string spec = Smspec(kEntries);
    tlvSummaryResult damagedSpec;
    // The cut falls inside the last record, STARTDAT, so everything before it is intact and the
    // code is still an error.
    std::istringstream cut(spec.substr(0, spec.size() - 30));
    EXPECT_EQ(damagedSpec.ReadSmspec(cut), kEclRecordCorrupt);

    tlvSummaryResult summary;
    std::istringstream specIn(spec);
    summary.ReadSmspec(specIn);
    const std::string data = Unsmry(3, n);
    // Seven bytes take the closing length marker and part of the last value of the third PARAMS
    // record. The 14 values before it are readable, yet the record is dropped whole and every
    // vector stays at two values.
    std::istringstream truncated(data.substr(0, data.size() - 7));
    EXPECT_EQ(summary.ReadSummaryData(truncated), kEclRecordCorrupt);
    for (std::size_t i = 0; i < summary.m_vectors.Size(); ++i)
        EXPECT_EQ(summary.m_vectors.At(i)->m_values.size(), 2u);
}

// Without its names or numbers a vector would be filed under "" or cell 0: the file fails.
// Without units or a start date it is read, and the report says what the vectors lack.
TEST(SummaryReader, SpecWithoutNamesOrNumbersFailsAndOneWithoutUnitsOrStartDateSaysSo)
{
    struct Case {
        std::string omitted; // a record left out, or WGNAMES cut to one name
        int code;
        std::string line;
    };
    for (const Case& c : {Case{"KEYWORDS", kResultRecordMissing, "没有 KEYWORDS 记录"},
                          Case{"WGNAMES", kResultRecordMissing, "没有 WGNAMES 记录"},
                          Case{"NUMS", kResultRecordMissing, "没有 NUMS 记录"},
                          Case{"one name", kResultArrayLength, "WGNAMES 有 1 项，而向量有 3 个"},
                          Case{"UNITS", 0, "没有 UNITS 记录：向量没有单位"},
                          Case{"STARTDAT", 0, "没有 STARTDAT 记录：日期从读入时刻算起"}}) {
        std::ostringstream out;
        EclRecordWriter writer(out);
        // Writes a record unless it is the omitted one. "one name" matches no keyword, so that
        // case writes all records and shortens WGNAMES instead.
        auto unless = [&](const std::string& keyword, const std::function<void()>& write) {
            if (c.omitted != keyword)
                write();
        };
        unless("KEYWORDS", [&] { writer.Strings("KEYWORDS", {"TIME", "WBHP", "BPR"}); });
        unless("WGNAMES", [&] {
            writer.Strings("WGNAMES", c.omitted == "one name" ? std::vector<std::string>{"PROD"}
                                                              : std::vector<std::string>{"", "PROD", ""});
        });
        unless("NUMS", [&] { writer.Ints("NUMS", {0, 0, 7}); });
        unless("UNITS", [&] { writer.Strings("UNITS", {"DAYS", "BARSA", "BARSA"}); });
        unless("STARTDAT", [&] { writer.Ints("STARTDAT", {1, 1, 2015}); });
        tlvSummaryResult summary;
        tlvLoadReport report;
        std::istringstream in(out.str());
        EXPECT_EQ(summary.ReadSmspec(in, &report), c.code) << c.omitted;
        // One line even where later records would be useless without the missing one: a fault is
        // reported once, at its cause.
        ASSERT_EQ(report.Lines().size(), 1u) << c.omitted;
        EXPECT_NE(report.Lines()[0].find(c.line), std::string::npos) << report.Lines()[0];
    }
}

TEST(SummaryReader, VectorWithoutValuesGives113)
{
    tlvEclSummaryVector vector("FOPR");
    std::vector<float> values{7};
    EXPECT_EQ(vector.GetValues(values), -113);
    // The caller's values stay as they were. The flat query functions differ here: they empty
    // their output when they fail.
    EXPECT_EQ(values, std::vector<float>{7});
}

TEST(SummaryCatalogue, FilesEveryCategoryByItsRule)
{
    const int n = static_cast<int>(kEntries.size());
    tlvSummaryResult summary;
    Load(summary, Smspec(kEntries), {Unsmry(2, n)});
    ASSERT_EQ(summary.BuildCatalogue(false), 0);

    EXPECT_EQ(summary.GetTimeVector()->m_keyword, "TIME");
    // Field vectors are filed as those of a group called "FIELD".
    EXPECT_EQ(summary.GetGroupVector("FIELD", "FOPR")->m_values, (std::vector<float>{1, 11}));
    EXPECT_EQ(summary.GetWellVector("INJ", "WBHP")->m_values, (std::vector<float>{3, 13}));
    EXPECT_EQ(summary.GetWellVector("PROD", "WBHP")->m_unit, "UNITWB");
    // Name and unit reach the vector when the catalogue is built; before that both are empty.
    EXPECT_EQ(summary.GetWellVector("PROD", "WBHP")->m_name, "PROD");
    EXPECT_EQ(summary.GetGroupVector("G1", "GOPR")->m_values[0], 5);
    // An aquifer has no name of its own and is filed under its number as text.
    EXPECT_EQ(summary.GetAquiferVector("2", "AAQP")->m_values[0], 10);
    EXPECT_EQ(summary.GetMiscVector("TCPU")->m_values[0], 13);
    EXPECT_EQ(summary.GetMiscVector("YEARS")->m_values[0], 14);
    EXPECT_EQ(summary.GetWellVector("PROD", "WBHP2"), nullptr);
    EXPECT_EQ(summary.GetWellVector("NONE", "WBHP"), nullptr);

    std::vector<std::string> names;
    summary.m_groups.GetNodeNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"FIELD", "G1"})); // ":+:+:+:+" is no group
    summary.m_wells.GetNodeNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"PROD", "INJ"}));
    summary.m_regions.GetNodeNames(names);
    // 393217 = 1 + 32768 * 12 unpacks to region 1 and region 12 - 10 = 2, while a plain 3 stays a
    // single region.
    EXPECT_EQ(names, (std::vector<std::string>{"3", "1,2"}));
    // Cell 101 of a 10 x 10 grid is the first cell of layer 2; a connection numbered 0 is not filed.
    ASSERT_EQ(summary.m_blocks.Size(), 1u);
    summary.m_blocks.At(0)->m_children->GetNodeNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"1,1,2"}));
    std::vector<std::string> keywords;
    EXPECT_EQ(summary.GetConnectionKeywords("INJ", "1,1,1", keywords), 0);
    EXPECT_EQ(keywords, std::vector<std::string>{"CWIR"});
    // INJ is known but has no connection in this cell. The code says so, and the list is emptied
    // so that the keywords of the previous call do not linger.
    EXPECT_EQ(summary.GetConnectionKeywords("INJ", "2,1,1", keywords), -106);
    EXPECT_TRUE(keywords.empty());
    EXPECT_EQ(summary.m_connections.At(0)->m_entries.size(), 0u);
    // One flag per vector in file order. The zeros are TIME, which is reached through
    // GetTimeVector, the GOPR without a group name, and the CWIR with number 0.
    EXPECT_EQ(summary.m_filed, (std::vector<int>{0, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 1}));

    // A second build starts again from scratch.
    ASSERT_EQ(summary.BuildCatalogue(false), 0);
    // Still two wells: a rebuild that kept the old nodes would list them again or file vectors
    // twice.
    summary.m_wells.GetNodeNames(names);
    EXPECT_EQ(names.size(), 2u);
}

TEST(SummaryCatalogue, TimeVectorIsTheLastTimeElseTheLastDate)
{
    struct Case {
        std::vector<std::string> keywords;
        int expected;
    };
    // TIME beats DATE wherever it stands, and of several with the same keyword the last one
    // counts.
    for (const Case& c : {Case{{"DATE", "TIME", "FOPR"}, 1}, Case{{"TIME", "DATE"}, 0},
                          Case{{"TIME", "FOPR", "TIME"}, 2}, Case{{"DATE", "FOPR", "DATE"}, 2}}) {
        tlvSummaryResult summary;
        for (std::size_t i = 0; i < c.keywords.size(); ++i)
            summary.m_vectors.Add(static_cast<int>(i), std::make_unique<tlvEclSummaryVector>(c.keywords[i]));
        // The vectors are added by hand, so the count that reading a spec would set has to be set
        // as well.
        summary.m_vectorCount = static_cast<int>(c.keywords.size());
        ASSERT_EQ(summary.BuildCatalogue(false), 0);
        EXPECT_EQ(summary.m_timeVectorIndex, c.expected);
    }
}

TEST(SummaryCatalogue, FailuresAreNoVectorNoTimeAndCellsWithoutDimensions)
{
    tlvSummaryResult empty;
    EXPECT_EQ(empty.BuildCatalogue(false), -101);

    tlvSummaryResult noTime;
    Load(noTime, Smspec({{"FOPR", "", 0}, {"WBHP", "P", 0}}), {});
    EXPECT_THROW(
        {
            try {
                noTime.BuildCatalogue(false);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "No DATE or TIME vector found");
                // Thrown on so that the outer check sees the type; the inner one has looked at the
                // text.
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(noTime.m_timeVectorIndex, -1);
    // The missing time vector is reported after the filing, so the well is already in the
    // catalogue when the exception leaves.
    EXPECT_NE(noTime.GetWellVector("P", "WBHP"), nullptr);

    tlvSummaryResult noDims;
    Load(noDims, Smspec({{"TIME", "", 0}, {"BPR", "", 12}}, false), {});
    // Cell 12 cannot be split into i,j,k without the grid dimensions.
    EXPECT_THROW(noDims.BuildCatalogue(false), std::runtime_error);
}

TEST(SummaryCatalogue, CellTextsFollowTheGridDimensions)
{
    struct Case {
        int number;
        const char* text;
    };
    // The number counts from 1, i fastest, then j, then k on a 10 x 10 layer. For 101 the
    // zero-based index is 100: 100 / 100 = 1 gives layer 2, and the remainder 0 gives i = 1, j =
    // 1. 10 and 100 are the last cells of a row and of a layer, where an off-by-one would spill
    // into the next.
    for (const Case& c : {Case{1, "1,1,1"}, Case{10, "10,1,1"}, Case{11, "1,2,1"}, Case{100, "10,10,1"},
                          Case{101, "1,1,2"}}) {
        tlvSummaryResult summary;
    Load(summary, Smspec({{"TIME", "", 0}, {"BPR", "", c.number}}), {});
        ASSERT_EQ(summary.BuildCatalogue(false), 0);
        std::vector<std::string> cells;
        summary.m_blocks.FindNode(kBlockNodeName)->m_children->GetNodeNames(cells);
        EXPECT_EQ(cells, std::vector<std::string>{c.text});
    }
}

TEST(SummaryFiles, LoadReportsAFailedDataFileAndGoesOn)
{
    const int n = static_cast<int>(kEntries.size());
    gridtest::TempDir dir;
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir.File(name), std::ios::binary) << bytes;
        return dir.File(name);
    };
    const std::string spec = write("A.SMSPEC", Smspec(kEntries));
    // The second file has a value too few. The third is cut at byte 100: SEQHDR and MINISTEP take
    // 36 bytes each, so PARAMS starts at 72, its header ends at 96, and the cut comes right after
    // the 4-byte length marker, before the first value. The fourth is good and shows that loading
    // went on.
    const std::vector<std::string> data{write("A.S0001", Unsmry(1, n)), write("A.S0002", Unsmry(1, n - 1, 1)),
                                        write("A.S0003", Unsmry(3, n, 1).substr(0, 100)),
                                        write("A.S0004", Unsmry(1, n, 4))};
    std::vector<std::string> progress;
    tlvSummaryResult summary;
    tlvLoadReport report;
    testing::internal::CaptureStdout();
    EXPECT_EQ(summary.ReadFiles(
                  spec, data, [&](const std::string& f) { progress.push_back(f); }, &report),
              0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Reading " + data[1] + " error."), std::string::npos);
    EXPECT_NE(out.find("Reading " + data[2] + " error."), std::string::npos);
    // The spec and the four data files; those that fail are announced too.
    EXPECT_EQ(progress.size(), 5u);
    // Record 0 and record 4, the ones from the two good files.
    EXPECT_EQ(summary.GetGroupVector("FIELD", "FOPR")->m_values, (std::vector<float>{1, 41}));
    // The output pane names each file, where it ended and what it kept.
    EXPECT_EQ(
        report.Lines(),
        (std::vector<std::string>{
            data[1] + ": 记录 'PARAMS' 在字节 72 处：有 14 个值，而向量有 15 个；该文件的时间步都未保留",
            data[2] + ": 记录 'PARAMS' 在字节 72 处：文件在 15 个元素的第 0 个之后结束；该文件的时间步都未保留"}));

    tlvSummaryResult missing;
    // A file that cannot be opened ends the load with -1, whether it is the spec or a data file. A
    // damaged data file, as above, does not.
    EXPECT_EQ(missing.ReadFiles(dir.File("NONE.SMSPEC"), data, [](const std::string&) {}), -1);
    tlvSummaryResult missingData;
    EXPECT_EQ(missingData.ReadFiles(spec, {data[0], dir.File("A.S0009")}, [](const std::string&) {}), -1);
    // An SMSPEC without its vectors, or without their names, has nothing to list.
    const std::string bare = write("B.SMSPEC", "");
    tlvSummaryResult nothing;
    // The report still holds the lines of the first load.
    report.Clear();
    EXPECT_EQ(nothing.ReadFiles(
                  bare, {data[0]}, [](const std::string&) {}, &report),
              kResultRecordMissing);
    EXPECT_EQ(report.Lines(), std::vector<std::string>{bare + ": 文件为空（没有任何记录）"});
    const std::string noTime = write("C.SMSPEC", Smspec({{"FOPR", "", 0}}));
    tlvSummaryResult untimed;
    testing::internal::CaptureStdout();
    // BuildCatalogue throws when there is no time vector; ReadFiles turns that into a code, so
    // callers need no handler for it.
    EXPECT_EQ(untimed.ReadFiles(noTime, {write("C.S0001", Unsmry(1, 1))}, [](const std::string&) {}),
              kSummaryCatalogueError);
    testing::internal::GetCapturedStdout();
}

TEST(SummaryQueries, FlatInterfaceListsAndFetchesThroughTheCatalogue)
{
    const int n = static_cast<int>(kEntries.size());
    gridtest::TempDir dir;
    std::ofstream(dir.File("CASE.SMSPEC"), std::ios::binary) << Smspec(kEntries);
    std::ofstream(dir.File("CASE.UNSMRY"), std::ios::binary) << Unsmry(3, n);
    testing::internal::CaptureStdout();
    // The DATA file itself is not written: the summary files are found by the base name beside it.
    // The queries below take no model id and answer for the model opened here.
    const int id = OpenModel(dir.File("CASE.DATA"), 1, "", {});
    testing::internal::GetCapturedStdout();
    ASSERT_GT(id, 0);
    EXPECT_TRUE(HasSummaryResult());

    // A query replaces what the list held before.
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(GetGroupNames(names), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"FIELD", "G1"}));
    EXPECT_EQ(GetAquiferNames(names), 0);
    EXPECT_EQ(names, std::vector<std::string>{"2"});
    EXPECT_EQ(GetAquiferKeywords("2", names), 0);
    EXPECT_EQ(names, std::vector<std::string>{"AAQP"});
    EXPECT_EQ(GetWellKeywords("PROD", names), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"WBHP", "WOPR"}));
    EXPECT_EQ(GetWellKeywords("NONE", names), -106);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(GetGroupKeywords("NONE", names), -106);
    EXPECT_EQ(GetMiscKeywords(names), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"TCPU", "YEARS"}));
    EXPECT_EQ(GetWellConnectionNames("INJ", names), 0);
    EXPECT_EQ(names, std::vector<std::string>{"1,1,1"});
    // A known well without connections is a success with an empty list; -106 is kept for names
    // that are not in the catalogue.
    EXPECT_EQ(GetWellConnectionNames("PROD", names), 0);
    EXPECT_TRUE(names.empty());

    std::vector<float> values{1};
    EXPECT_EQ(GetConnectionVector("INJ", "1,1,1", "CWIR", values), 0);
    EXPECT_EQ(values, (std::vector<float>{8, 18, 28}));
    // Each case is wrong at one level, the well, the cell or the keyword, and all give the same
    // code and an empty result.
    for (const auto& [well, cell, keyword] :
         {std::tuple{"NONE", "1,1,1", "CWIR"}, std::tuple{"INJ", "1,1,2", "CWIR"}, std::tuple{"INJ", "1,1,1", "CWPR"}}) {
        EXPECT_EQ(GetConnectionVector(well, cell, keyword, values), -106);
        EXPECT_TRUE(values.empty());
    }
    // A summary-only case has no restart solutions.
    EXPECT_EQ(GetSolutionWellNames(names), -116);
    EXPECT_EQ(GetSolutionPropertyNames(names), -116);
    EXPECT_EQ(FindWellDynamic("PROD", "2015-01-01 00:00:00.000000"), nullptr);
}

TEST(SummaryQueries, CaseWithoutSummaryGives115)
{
    const int n = static_cast<int>(kEntries.size());
    gridtest::TempDir dir;
    std::ofstream(dir.File("CASE.SMSPEC"), std::ios::binary) << Smspec(kEntries);
    std::ofstream(dir.File("CASE.UNSMRY"), std::ios::binary) << Unsmry(1, n);
    std::ofstream(dir.File("CASE.UNRST"), std::ios::binary) << "";
    testing::internal::CaptureStdout();
    // The summary files are there, but opening with "x" does not load them. The open still
    // succeeds, even though the restart file is empty.
    ASSERT_GT(OpenModel(dir.File("CASE.DATA"), 1, "x", {}), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(HasSummaryResult());
    std::vector<std::string> names;
    std::vector<float> values;
    EXPECT_EQ(GetWellNames(names), -115);
    // -115 comes before any look at the name, so a caller can tell "no summary" from "no such
    // group".
    EXPECT_EQ(GetGroupKeywords("FIELD", names), -115);
    EXPECT_EQ(GetMiscKeywords(names), -115);
    EXPECT_EQ(GetWellConnectionNames("INJ", names), -115);
    EXPECT_EQ(GetConnectionVector("INJ", "1,1,1", "CWIR", values), -115);
}

TEST(SummaryQueries, SummaryWithoutVectorFailsTheOpen)
{
    gridtest::TempDir dir;
    // The records are all present but describe no vector, so nothing is missing for the reader;
    // the open fails with the code that BuildCatalogue gives for an empty summary, in place of a
    // model id.
    std::ofstream(dir.File("EMPTY.SMSPEC"), std::ios::binary) << Smspec({});
    std::ofstream(dir.File("EMPTY.UNSMRY"), std::ios::binary) << "";
    testing::internal::CaptureStdout();
    EXPECT_EQ(OpenModel(dir.File("EMPTY.DATA"), 1, "s", {}), -101);
    testing::internal::GetCapturedStdout();
}
