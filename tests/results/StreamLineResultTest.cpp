/*
 * Builds streamline header and data files in memory, reads them with tlvEclStreamLineResult and
 * checks the steps, banks and strips that come out. TwoPointStrip gives a strip with known values,
 * tests change the fields they care about, SlnFile turns the steps into a stream, and StripAt
 * reaches into the result. Two tests write their records by hand, because WriteSlnSteps produces
 * well-formed files and they need records that do not fit. The later tests go on to what is
 * derived after reading: oil saturation, the list of value names, and flows per well pair and per
 * well.
 */
#include "results/tlvEclDataItem.h"
#include "results/tlvEclStreamLineResult.h"
#include "tests/results/StreamLineFiles.h"
#include "tests/support/EclRecordWriter.h"

#include <gtest/gtest.h>

#include <sstream>

using testsupport::SlnStep;
using testsupport::SlnStrip;

namespace {

// Two points (one segment) from (x, 0, z) to (x + 10, 0, z + 1).
SlnStrip TwoPointStrip(double x, int32_t idBegin, int32_t idEnd)
{
    // The array sizes are part of the contract: two values for per-point arrays, one for
    // per-segment arrays. A test that replaces an array has to keep its size, or the reader sees a
    // record that does not fit.
    SlnStrip strip;
    strip.points = {x, 0, 100, x + 10, 0, 101};
    strip.idBegin = idBegin;
    strip.idEnd = idEnd;
    strip.timeBegin = {0, 5};
    strip.timeEnd = {5, 9};
    strip.flowWater = {1.5, 2.5};
    strip.cells = {42};
    strip.swat = {0.3};
    strip.sgas = {0.2};
    strip.pressure = {250};
    strip.pfracWater = 0.25;
    return strip;
}

std::stringstream SlnFile(const std::vector<SlnStep>& steps)
{
    std::stringstream file;
    testsupport::WriteSlnSteps(file, steps);
    return file;
}

tlvEclStreamLineStrip& StripAt(const tlvEclStreamLineResult& result, size_t step, size_t bank, int strip)
{
    // The strip has to exist, since its pointer is dereferenced as it comes; a missing bank throws
    // from at().
    return *result.m_steps->At(step)->m_banks.at(bank)->GetEclStrip(strip);
}

} // namespace

TEST(StreamLineResult, DataFilesAppendStepsBanksAndStripsWithTheirValues)
{
    tlvEclStreamLineResult result;
    std::stringstream spec;
    // Of "P1 extra" just the part before the blank is expected back as the end-point name.
    testsupport::WriteSlnspec(spec, {"P1 extra", "I1"});
    ASSERT_EQ(result.ReadSlnspec(spec), 0);
    EXPECT_EQ(result.m_endPointNames, (std::vector<std::string>{"P1", "I1"}));
    EXPECT_EQ(result.m_unitFlag, 1);
    EXPECT_DOUBLE_EQ(result.m_extent[5], 2100);

    SlnStep first;
    // Every date field gets a different value, so two swapped fields would show in the step's
    // text.
    first.year = 2001, first.month = 2, first.day = 3, first.hour = 4, first.minute = 5, first.second = 6;
    first.banks = {{TwoPointStrip(0, 1, 2), TwoPointStrip(50, 2, 0)}, {TwoPointStrip(100, 3, 1)}};
    SlnStep second = first;
    second.month = 3;
    // The second file repeats the time of the first file's second step. It is still appended as a
    // third step, and its key continues the count at 2 instead of starting over.
    std::stringstream fileOne = SlnFile({first, second});
    std::stringstream fileTwo = SlnFile({second});
    ASSERT_EQ(result.ReadSln(fileOne), 0);
    ASSERT_EQ(result.ReadSln(fileTwo), 0);

    ASSERT_EQ(result.m_steps->Size(), 3u);
    EXPECT_EQ(result.m_steps->KeyAt(2), 2);
    EXPECT_EQ(result.m_steps->At(0)->GetText(), "2001-02-03 04:05:06.000000");
    EXPECT_EQ(result.m_steps->At(0)->m_phaseCode, 7);
    ASSERT_EQ(result.m_steps->At(0)->m_banks.size(), 2u);
    EXPECT_EQ(result.m_steps->At(0)->m_banks[0]->GetStripCount(), 2);

    const tlvEclStreamLineStrip& strip = StripAt(result, 0, 0, 1);
    // Without map axes the y coordinate is negated; z stays as read.
    EXPECT_EQ(*strip.GetPoints(), (std::vector<double>{50, -0.0, 100, 60, -0.0, 101}));
    // This strip was written with ids 2 and 0. File ids are 1-based and the stored ones 0-based,
    // so 2 becomes 1 and names "I1", while 0 becomes -1.
    EXPECT_EQ(strip.GetBeginName(), "I1");
    EXPECT_EQ(strip.GetBeginId(), 1);
    EXPECT_EQ(strip.GetEndName(), "") << "id 0 names no end point";
    EXPECT_EQ(strip.GetEndId(), -1);
    EXPECT_EQ(*strip.GetValues("TIME_END"), (std::vector<double>{5, 9}));
    EXPECT_EQ(*strip.GetValues("FLOWAT"), (std::vector<double>{1.5, 2.5}));
    // The file has one PFRACWAT value per strip; it is repeated for both points so that it reads
    // like the other per-point arrays.
    EXPECT_EQ(*strip.GetValues("PFRACWAT"), (std::vector<double>{0.25, 0.25}));
    EXPECT_EQ(*strip.GetCellIds(), (std::vector<int32_t>{42}));
    EXPECT_EQ(*strip.GetValues("PRESSURE"), (std::vector<double>{250}));
    EXPECT_EQ(StripAt(result, 0, 1, 0).GetBeginName(), "") << "id 3 is beyond the two names";
    EXPECT_EQ(result.m_steps->At(0)->m_banks[0]->GetStrip(2), nullptr);
    EXPECT_EQ(result.m_steps->At(0)->m_banks[0]->GetStrip(-1), nullptr);

    // Steps 1 and 2 share this time; the search gives the first of them.
    EXPECT_EQ(result.FindStepByTimeText("2001-03-03 04:05:06.000000"), 1);
    EXPECT_EQ(result.FindStepByTimeText("2001-04-03 04:05:06.000000"), -1);
}

TEST(StreamLineResult, MapAxesOfTheHeaderFileMovePointsInDoublePrecision)
{
    tlvEclStreamLineResult result;
    std::stringstream spec;
    // Axes of a grid shifted to (1e6, 2e6) and not rotated.
    testsupport::WriteSlnspec(spec, {"P1"}, {1e6f, 2e6f + 1000, 1e6f, 2e6f, 1e6f + 1000, 2e6f}, "FEET");
    ASSERT_EQ(result.ReadSlnspec(spec), 0);
    EXPECT_EQ(result.m_unitFlag, 0);
    SlnStep step;
    step.banks = {{TwoPointStrip(0.5, 1, 1)}};
    std::stringstream file = SlnFile({step});
    result.ReadSln(file);
    const std::vector<double>& points = *StripAt(result, 0, 0, 0).GetPoints();
    // The local point (0.5, 0) is expected at the origin of the axes plus its offset: 1000000.5
    // and 2000000.
    EXPECT_DOUBLE_EQ(points[0], 1e6 + 0.5);
    EXPECT_DOUBLE_EQ(points[1], 2e6);
}

TEST(StreamLineResult, GeometryIndexClosingValueEndsTheLastStrip)
{
    struct Case {
        std::vector<int32_t> index;
        size_t strips;
    };
    // Index values are 1-based starts into the 12 GEOMETRY values, and the last one closes the
    // last strip. 13 (one past the end) and 12 (the end itself) both give values 1-6 and 7-12. A
    // lone 1 closes nothing, so there is no strip. A closing 40 lies beyond the data and a start
    // of 0 is not 1-based; either one rejects the whole index, not just the strip it belongs to.
    const Case cases[] = {{{1, 7, 13}, 2}, {{1, 7, 12}, 2}, {{1}, 0}, {{1, 7, 40}, 0}, {{0, 7, 13}, 0}};
    for (const Case& c : cases) {
        std::stringstream file;
        testsupport::EclRecordWriter writer(file);
        writer.Ints("INTEHEAD", {0, 0, 3, 0, 1, 1, 2001, 0, 0, 0});
        writer.Doubles("GEOMETRY", {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3});
        writer.Ints("GEOMINDX", c.index);
        // One value per segment, dealt out across the strips in order: the first strip gets 5, the
        // second 6.
        writer.Ints("ID_CELL", {5, 6});
        tlvEclStreamLineResult result;
        result.ReadSln(file);
        // A rejected index leaves the bank in place without strips, so this access holds for every
        // case.
        const tlvEclStreamLineBank& bank = *result.m_steps->At(0)->m_banks[0];
        ASSERT_EQ(bank.GetStripCount(), static_cast<int>(c.strips)) << c.index.back();
        for (size_t i = 0; i < c.strips; ++i) {
            EXPECT_EQ(bank.GetEclStrip(static_cast<int>(i))->GetPoints()->size(), 6u);
            EXPECT_EQ(*bank.GetEclStrip(static_cast<int>(i))->GetCellIds(), std::vector<int32_t>{5 + int32_t(i)});
        }
    }
}

TEST(StreamLineResult, RecordsThatDoNotFitAreSkippedNotReadPastTheirEnd)
{
    std::stringstream file;
    testsupport::EclRecordWriter writer(file);
    writer.Doubles("GEOMETRY", {0, 0, 0, 1, 1, 1});       // before any step
    writer.Ints("GEOMINDX", {1, 7});                      // before any bank
    writer.Ints("INTEHEAD", {0, 0, 3, 0, 1});             // too short for a date
    writer.Ints("INTEHEAD", {0, 0, 3, 0, 1, 1, 2001, 0, 0, 0});
    writer.Ints("ID_BEG", {1});                           // before any strip
    writer.Doubles("GEOMETRY", {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3});
    writer.Ints("GEOMINDX", {1, 7, 13});
    writer.Ints("ID_BEG", {1});                           // two strips, one value
    writer.Doubles("TIME_BEG", {0, 1, 2});                // four points, three values
    writer.Doubles("SWAT", {0.1, 0.2, 0.3});              // two segments, three values: fine
    writer.Ints("ID_CELL", {7});                          // two segments, one value
    writer.Floats("SGAS", {0.5f, 0.25f});                 // single precision is taken too
    tlvEclStreamLineResult result;
    EXPECT_EQ(result.ReadSln(file), 0);
    ASSERT_EQ(result.m_steps->Size(), 1u);
    const tlvEclStreamLineBank& bank = *result.m_steps->At(0)->m_banks.at(0);
    ASSERT_EQ(bank.GetStripCount(), 2);
    const tlvEclStreamLineStrip& first = *bank.GetEclStrip(0);
    EXPECT_EQ(first.GetBeginId(), 0);
    // A skipped array is present but empty, not null.
    EXPECT_TRUE(first.GetValues("TIME_BEG")->empty());
    EXPECT_TRUE(first.GetCellIds()->empty());
    // Two segments take 0.1 and 0.2; the surplus 0.3 is ignored.
    EXPECT_EQ(*first.GetValues("SWAT"), std::vector<double>{0.1});
    EXPECT_EQ(*bank.GetEclStrip(1)->GetValues("SWAT"), std::vector<double>{0.2});
    // 0.25 is exact in single precision, so the widened value can be compared for equality.
    EXPECT_EQ(*bank.GetEclStrip(1)->GetValues("SGAS"), std::vector<double>{0.25});
}

TEST(StreamLineResult, TruncatedDataFilesKeepTheStepsBeforeTheDamage)
{
    SlnStep step;
    step.banks = {{TwoPointStrip(0, 1, 2), TwoPointStrip(5, 2, 1)}};
    const std::string whole = SlnFile({step, step}).str();
    // 7 shares no factor with 4 or 8, so the cuts reach every offset inside a 4-byte or 8-byte
    // value.
    for (size_t cut = 0; cut < whole.size(); cut += 7) {
        std::stringstream file(whole.substr(0, cut));
        tlvEclStreamLineResult result;
        tlvLoadReport report;
        // A cut between two records looks like a shorter file and may give 0 with an incomplete
        // last step. That is why completeness is checked just for a nonzero code.
        const int code = result.ReadSln(file, &report);
        EXPECT_TRUE(code == 0 || code == kEclRecordCorrupt) << cut;
        EXPECT_LE(result.m_steps->Size(), 2u);
        // A damaged file keeps whole steps only, and says so.
        if (code != 0) {
            EXPECT_FALSE(report.Empty()) << cut;
            for (size_t s = 0; s < result.m_steps->Size(); ++s) {
                const auto& banks = result.m_steps->At(s)->m_banks;
                ASSERT_EQ(banks.size(), 1u) << cut;
                EXPECT_EQ(banks[0]->GetStripCount(), 2) << cut;
                EXPECT_EQ(banks[0]->GetEclStrip(1)->GetCellIds()->size(), 1u) << cut;
            }
        }
        // Has to cope with whatever was kept, including no step at all.
        result.PostProcess(1);
    }
}

TEST(StreamLineResult, PostProcessListsNamesOnceAndDerivesOilSaturationByPhases)
{
    struct Case {
        int32_t phases;
        double swat, sgas;
        bool hasSoil;
        double soil;
    };
    // Code 3 gives 1 - SWAT and ignores the gas: 1 - 0.3 = 0.7. Code 5 gives 1 - SGAS = 0.8, code
    // 7 subtracts both: 0.5. Negative results become 0, as with 1 - 1.2 and 1 - 0.9 - 0.3. Code 1
    // gets no SOIL array.
    const Case cases[] = {{3, 1.2, 0.0, true, 0.0}, {3, 0.3, 0.2, true, 0.7}, {7, 0.3, 0.2, true, 0.5},
                          {5, 0.3, 0.2, true, 0.8}, {7, 0.9, 0.3, true, 0.0}, {1, 0.3, 0.2, false, 0.0}};
    for (const Case& c : cases) {
        SlnStep step;
        step.phaseCode = c.phases;
        SlnStrip strip = TwoPointStrip(0, 1, 1);
        strip.swat = {c.swat};
        strip.sgas = {c.sgas};
        step.banks = {{strip}};
        std::stringstream file = SlnFile({step});
        tlvEclStreamLineResult result;
        result.ReadSln(file);
        result.PostProcess(1);
        const std::vector<double>* soil = StripAt(result, 0, 0, 0).GetValues("SOIL");
        ASSERT_EQ(soil != nullptr, c.hasSoil) << c.phases;
        if (soil) {
            ASSERT_EQ(soil->size(), 1u);
            EXPECT_NEAR(soil->front(), c.soil, 1e-12) << c.phases << " " << c.swat;
        }
    }

    SlnStep step;
    step.phaseCode = 7;
    step.banks = {{TwoPointStrip(0, 1, 1)}};
    std::stringstream file = SlnFile({step});
    tlvEclStreamLineResult result;
    result.ReadSln(file);
    tlvEclStreamLineStrip& strip = StripAt(result, 0, 0, 0);
    // Adds a second array under a name the strip already has.
    strip.AddValues("FLOWAT")->push_back(99);
    result.PostProcess(1);
    // A repeated run must neither list a name twice nor add another SOIL array.
    result.PostProcess(0);
    std::vector<std::string> names;
    result.m_valueNames.GetKeys(names);
    // The order is ID_CELL, then the arrays as the file holds them, then the derived SOIL.
    EXPECT_EQ(names, (std::vector<std::string>{"ID_CELL", "TIME_BEG", "TIME_END", "PFRACWAT", "FLOWAT", "SWAT",
                                               "SGAS", "PRESSURE", "SOIL"}));
    EXPECT_EQ(*strip.GetValues("FLOWAT"), (std::vector<double>{1.5, 2.5})) << "the first array of a name wins";
    size_t soilArrays = 0;
    for (size_t i = 0; i < strip.GetNamedArrays().Size(); ++i)
        soilArrays += strip.GetNamedArrays().KeyAt(i) == "SOIL";
    EXPECT_EQ(soilArrays, 1u);
}

TEST(StreamLineResult, EndPointNamesFromRestartWellsEndWithExpandAndCompress)
{
    tlvEclStreamLineResult result;
    result.SetEndPointNames({"P1", "I1"});
    SlnStep step;
    // With two names set, ids 3 and 4 are the two that follow them. With names from a header file,
    // an id past the end gives an empty name instead.
    step.banks = {{TwoPointStrip(0, 1, 3), TwoPointStrip(0, 2, 4)}};
    std::stringstream file = SlnFile({step});
    result.ReadSln(file);
    EXPECT_EQ(StripAt(result, 0, 0, 0).GetEndName(), "EXPAND");
    EXPECT_EQ(StripAt(result, 0, 0, 1).GetEndName(), "COMPRESS");
}

TEST(StreamLineResult, WellPairsTakeTheFirstStripOfEachPairAndSumPerWell)
{
    tlvEclStreamLineResult result;
    result.SetEndPointNames({"I1", "P1", "P2"});
    SlnStep step;
    // a and b join the same two wells, so b's 100 must not show up anywhere; c sits in another
    // bank and must still be found.
    SlnStrip a = TwoPointStrip(0, 1, 2), b = TwoPointStrip(0, 1, 2), c = TwoPointStrip(0, 1, 3);
    a.flowWater = {3, 0};
    b.flowWater = {100, 0};
    c.flowWater = {4, 0};
    step.banks = {{a, b}, {c}};
    std::stringstream file = SlnFile({step});
    result.ReadSln(file);

    tlvWellPairTable pairs;
    ASSERT_EQ(result.CollectWellPairs("FLOWAT", 0, pairs), 0);
    ASSERT_EQ(pairs.Size(), 2u);
    EXPECT_DOUBLE_EQ(pairs.Find("I1@P1")->m_value, 3);
    // The second value is also the 4 of the first point, not the 0 of the last.
    EXPECT_DOUBLE_EQ(pairs.Find("I1@P2")->m_secondValue, 4);
    EXPECT_THROW(result.CollectWellPairs("FLOWAT", 1, pairs), std::out_of_range);

    tlvWellFlowTable totals;
    // The throwing call was handed this table too, so it is filled again before the sums.
    result.CollectWellPairs("FLOWAT", 0, pairs);
    ASSERT_EQ(SumWellPairValues(pairs, totals), 0);
    ASSERT_EQ(totals.Size(), 3u);
    // I1 begins both pairs: 3 + 4 = 7. Role 0 marks a well at the beginning of its pairs, role 1
    // one at the end.
    EXPECT_DOUBLE_EQ(totals.Find("I1")->m_total, 7);
    EXPECT_EQ(totals.Find("I1")->m_role, 0);
    EXPECT_EQ(totals.Find("P2")->m_role, 1);
}
