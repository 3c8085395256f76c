// The restart reader and the wells built from its arrays, on synthetic restart files.
#include "results/tlvSolutionResult.h"

#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"

#include "results/WellCodes.h"
#include "results/tlvEclDataItem.h"
#include "results/tlvSimDataEncode.h"
#include "tests/results/GridTestFiles.h"
#include "tests/support/EclRecordWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using testsupport::EclRecordWriter;

// Header sizes of the synthetic steps.
constexpr int kNiwel = 50, kNswel = 70, kNxwel = 91, kNzwel = 3, kNicon = 15, kNscon = 7, kNxcon = 53;
// Each well owns kMaxConnections records in ICON, SCON and XCON whether it uses them or not, so a
// connection slot must be 0 or 1: slot 2 of one well would land in the next well's records, or
// past the end for the last well. ZGRP holds kGroupEntries × kNzgrp = 10 strings, which WriteStep
// spells out by hand, so these constants and that list change together.
constexpr int kMaxConnections = 2, kGroupEntries = 2, kNzgrp = 5;

// The cell goes into ICON items 2 to 4 as it stands and comes back from GetCell unchanged, so i, j
// and k are the file's own numbers, not shifted array indices.
struct Connection {
    int slot; // position j within the well; ICON item 1 is j + 1
    int i, j, k;
    // Goes to ICON item 6. The reader maps it: 1 comes back as status code 0 and -1 as 1.
    int status = 1;
};

// The group is a position in ZGRP counted from 1: 1 reads back as "G1", and 0 means no group and
// reads back as an empty name. The type is mapped as well, 1 to 0 for PROD and 4 to 3 for INJ.
struct Well {
    std::string name;
    int headI, headJ;
    int group; // IWEL item 6
    int type;  // IWEL item 7
    std::vector<Connection> connections;
};

// The first five flags leave single arrays out of a step; IWEL and ZWEL have no flag and are
// written every time. The last two both reorder the well arrays but tell the reader so in
// different ways: alternative by the array names alone, with a plain INTEHEAD, and marker by
// INTEHEAD, with the standard names kept.
struct StepArrays {
    bool swel = true, xwel = true, icon = true, scon = true, xcon = true;
    bool alternative = false; // write under PAINDEX, PAREFD, ... in the reordered form
    bool marker = false;      // reordered step marked in INTEHEAD
};

// Header items count from 1, so item n sits at head[n - 1]. The counts and record sizes set here
// must agree with the arrays WriteStep lays out, since they describe how those arrays are divided
// into wells and connections.
std::vector<int32_t> Intehead(int wells, int day, int month, int year, bool marker)
{
    std::vector<int32_t> head(411, 0);
    head[16] = wells;
    head[17] = kMaxConnections;
    head[20] = kGroupEntries;
    head[24] = kNiwel;
    head[25] = kNswel;
    head[26] = kNxwel;
    head[27] = kNzwel;
    head[32] = kNicon;
    head[33] = kNscon;
    head[34] = kNxcon;
    head[39] = kNzgrp;
    head[64] = day;
    head[65] = month;
    head[66] = year;
    head[94] = marker ? tlvSimDataEncode::kReorderedMarker : 100;
    head[206] = 6;
    head[207] = 30;
    // Seconds and their fraction in one count of microseconds: 15500000 is 15.5 s, so with hour 6
    // and minute 30 the date text ends in 06:30:15.500000. This is the last item used and the
    // reason the header has 411 entries.
    head[410] = 15500000;
    return head;
}

// Takes the values by copy, because ReorderRecords works in place and the caller's plain array
// must stay as it is. The size of values has to be records × size.
template <typename T>
std::vector<T> Encoded(std::vector<T> values, std::size_t records, int size, std::size_t start)
{
    tlvSimDataEncode().ReorderRecords(values, records, static_cast<std::size_t>(size), start);
    return values;
}

// Writes one whole report step: headers, group names, well arrays, then the solution between
// STARTSOL and ENDSOL. Most array values spell out their own position, so an expected number in a
// test tells which record and item the reader took it from. The day count and the calendar date
// are separate arguments and are not checked against each other here.
void WriteStep(EclRecordWriter& w, int seq, double days, int day, int month, int year, const std::vector<Well>& wells,
               const StepArrays& arrays, const std::vector<float>& swat, bool withSgas = true)
{
    const tlvSimDataEncode encode;
    const std::size_t nw = wells.size();
    const std::size_t nc = nw * kMaxConnections;
    w.Ints("SEQNUM", {seq});
    std::vector<int32_t> head = Intehead(static_cast<int>(nw), day, month, year, arrays.marker);
    // Done after all items are set, the marker included, so the reader has to recognise the step
    // from a header that is itself reordered. The step dates are later compared with those of the
    // plain file to show that the header is restored too.
    if (arrays.marker)
        encode.Reorder(head, 0, head.size(), encode.m_inteheadStart);
    w.Ints("INTEHEAD", head);
    w.Ints("LOGIHEAD", {0, 1}, "LOGI");
    w.Doubles("DOUBHEAD", {days, 1.0});
    // Two entries of five strings, with the group name first in each: G1 at index 0 and FIELD at
    // index 5.
    w.Strings("ZGRP", {"G1", "", "", "", "", "FIELD", "", "", "", ""});

    std::vector<int32_t> iwel(nw * kNiwel, 0), icon(nc * kNicon, 0);
    std::vector<float> swel(nw * kNswel, 0), scon(nc * kNscon, 0);
    std::vector<double> xwel(nw * kNxwel, 0), xcon(nc * kNxcon, 0);
    std::vector<std::string> zwel;
    for (std::size_t n = 0; n < nw; ++n) {
        const Well& well = wells[n];
        int32_t* iw = &iwel[n * kNiwel];
        iw[0] = well.headI;
        iw[1] = well.headJ;
        iw[5] = well.group;
        iw[6] = well.type;
        // Raw codes that the reader maps. Items 8, 9, 16 and 50 hold 3, -2, 2 and 7 and come back
        // as 3, 11, 1 and 7, so for items 9 and 16 a value passed through unmapped would show.
        iw[7] = 3;
        iw[8] = -2;
        iw[10] = 1;
        iw[15] = 2;
        iw[49] = 7;
        // SWEL holds well × 1000 + item, and XWEL the same plus 0.5. A value of 34 is thus item 34
        // of the first well, and 84.5 is XWEL item 84 of that well; for the second well they would
        // be 1034 and 1084.5.
        for (int item = 1; item <= kNswel; ++item)
            swel[n * kNswel + item - 1] = static_cast<float>(n * 1000 + item);
        for (int item = 1; item <= kNxwel; ++item)
            xwel[n * kNxwel + item - 1] = n * 1000 + item + 0.5;
        zwel.insert(zwel.end(), {well.name, "X", "Y"});
        for (const Connection& c : well.connections) {
            // Connection records are grouped by well. INJ is well 1 and uses slot 1, so its data
            // goes to record 1 × 2 + 1 = 3, while record 2 keeps its zeros and stands for an
            // unused slot.
            const std::size_t r = n * kMaxConnections + static_cast<std::size_t>(c.slot);
            int32_t* ic = &icon[r * kNicon];
            ic[0] = c.slot + 1;
            ic[1] = c.i;
            ic[2] = c.j;
            ic[3] = c.k;
            ic[5] = c.status;
            ic[13] = 3;
            for (int item = 1; item <= kNscon; ++item)
                scon[r * kNscon + item - 1] = static_cast<float>(item);
            for (int item = 1; item <= kNxcon; ++item)
                xcon[r * kNxcon + item - 1] = r * 100 + item;
        }
    }
    const bool reorder = arrays.alternative || arrays.marker;
    // Only the well arrays have a second set of names; the headers, ZGRP and the solution arrays
    // are written under the same names in every variant.
    auto name = [&](const char* standard, const char* alternative) {
        return arrays.alternative ? alternative : standard;
    };
    // IWEL, SWEL and ICON are reordered from a start index of their own, XWEL, SCON and XCON from
    // the first item. The start has to match the one the reader uses for that array, or the items
    // do not come back to their places.
    w.Ints(name("IWEL", "PAINDEX"), reorder ? Encoded(iwel, nw, kNiwel, encode.m_iwelStart) : iwel);
    if (arrays.swel)
        w.Floats(name("SWEL", "PAREFD"), reorder ? Encoded(swel, nw, kNswel, encode.m_swelStart) : swel);
    if (arrays.xwel)
        w.Doubles(name("XWEL", "PADATA"), reorder ? Encoded(xwel, nw, kNxwel, 0) : xwel);
    // Names are not reordered in either variant; ZWEL only changes its keyword. Each well has
    // three strings, as kNzwel says, and the well name is the first.
    w.Strings(name("ZWEL", "NALBL"), zwel);
    if (arrays.icon)
        w.Ints(name("ICON", "WPINDEX"), reorder ? Encoded(icon, nc, kNicon, encode.m_iconStart) : icon);
    if (arrays.scon)
        w.Floats(name("SCON", "PAREFW"), reorder ? Encoded(scon, nc, kNscon, 0) : scon);
    if (arrays.xcon)
        w.Doubles(name("XCON", "PWDATA"), reorder ? Encoded(xcon, nc, kNxcon, 0) : xcon);
    w.Message("STARTSOL");
    // The first cell depends on the step, 201 for step 1 and 202 for step 2, so a test can tell
    // which step a lookup returned.
    w.Floats("PRESSURE", {static_cast<float>(200 + seq), 201, 202});
    w.Floats("SWAT", swat);
    if (withSgas)
        w.Floats("SGAS", {0.1f, 0.2f, 0.0f});
    // Arrays that are not single precision: the integers and doubles become float properties,
    // while the strings of REGRPT do not appear among the property names. REGRPT is also the last
    // record with data, and the tests on cut files rely on that.
    w.Ints("FIPNUM", {1, 2, 3});
    w.Doubles("RSDOUB", {1.25, 2.5, 3.75});
    w.Strings("REGRPT", {"X"});
    w.Message("ENDSOL");
}

// PROD fills both of its slots, the second with status -1. INJ uses only slot 1 and has no group,
// which covers the empty slot and the empty group name.
const std::vector<Well> kWells{
    {"PROD", 10, 10, 1, 1, {{0, 10, 10, 3}, {1, 10, 10, 4, -1}}},
    {"INJ", 1, 1, 0, 4, {{1, 1, 1, 1}}},
};

// The two times fit the dates when counted from 1 January 2015: 31 days to 1 February and 31 + 28
// = 59 to 1 March. SWAT differs between the steps, so mixing them up would show.
std::string TwoSteps(const StepArrays& arrays = {})
{
    std::ostringstream out;
    EclRecordWriter w(out);
    WriteStep(w, 1, 31.0, 1, 2, 2015, kWells, arrays, {0.2f, 0.3f, 0.4f});
    WriteStep(w, 2, 59.0, 1, 3, 2015, kWells, arrays, {0.5f, 0.6f, 0.7f});
    return out.str();
}

// Reads the records only. SOIL is not derived here, so tests that need it call AddOilSaturation
// themselves; ReadFiles, in contrast, leaves SOIL in place.
int Read(tlvSolutionResult& result, const std::string& bytes)
{
    std::istringstream in(bytes);
    return result.ReadRestartRecords(in);
}

// Gives null for an unknown well as well as for a time without a step of that well, so tests can
// check either case directly.
const tlvWellDynamic* WellAt(const tlvSolutionResult& result, const std::string& name, double days)
{
    const tlvWellModel* model = result.m_wells->m_wells->Find(name);
    return model ? model->m_dynamics->Find(days) : nullptr;
}

} // namespace

TEST(RestartReader, StepsGiveTimesDatesAndPropertiesKeyedByStepTime)
{
    tlvSolutionResult result;
    ASSERT_EQ(Read(result, TwoSteps()), 0);
    ASSERT_EQ(result.GetStepCount(), 2u);
    EXPECT_EQ(result.m_stepTimes, (std::vector<double>{31.0, 59.0}));
    EXPECT_EQ(result.GetStepDate(1).ToString(), "2015-03-01 06:30:15.500000");
    EXPECT_THROW(result.GetStepDate(2), std::out_of_range);
    EXPECT_EQ(result.GetDaysAtDate("2015-03-01 06:30:15.500000"), 59.0);
    // Dates must match to the microsecond; one microsecond off gives -999 instead of the nearest
    // step.
    EXPECT_EQ(result.GetDaysAtDate("2015-03-01 06:30:15.500001"), -999.0);

    std::vector<std::string> names;
    result.GetPropertyArrayNames(names);
    // The names come in the order in which the arrays stand in the file.
    EXPECT_EQ(names, (std::vector<std::string>{"PRESSURE", "SWAT", "SGAS", "FIPNUM", "RSDOUB"}));
    tlvSolutionPropertyArray* pressure = result.FindPropertyArray("PRESSURE");
    EXPECT_EQ(*pressure->FindAtTime(59.0)->GetRealArray(), (std::vector<float>{202, 201, 202}));
    // A time between two steps finds nothing: values are neither interpolated nor taken from a
    // neighbouring step.
    EXPECT_EQ(pressure->FindAtTime(45.0), nullptr);
    // Integer arrays are kept as floats with the same numbers, double arrays at single precision.
    EXPECT_EQ(*result.FindPropertyArray("FIPNUM")->GetAt(0)->GetRealArray(), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(*result.FindPropertyArray("RSDOUB")->GetAt(1)->GetRealArray(), (std::vector<float>{1.25f, 2.5f, 3.75f}));
    EXPECT_THROW(pressure->GetAt(2), std::out_of_range);
    std::vector<double> times;
    pressure->GetTimes(times);
    EXPECT_EQ(times, (std::vector<double>{31.0, 59.0}));
}

TEST(RestartReader, OilSaturationCompletesTheStepsWithoutIt)
{
    tlvSolutionResult both;
    Read(both, TwoSteps());
    both.AddOilSaturation();
    // SOIL is 1 - SWAT - SGAS per cell: 1 - 0.2 - 0.1 = 0.7, 1 - 0.3 - 0.2 = 0.5 and 1 - 0.4 - 0 =
    // 0.6.
    const std::vector<float>& soil = *both.FindPropertyArray("SOIL")->FindAtTime(31.0)->GetRealArray();
    EXPECT_FLOAT_EQ(soil[0], 0.7f);
    EXPECT_FLOAT_EQ(soil[1], 0.5f);
    EXPECT_FLOAT_EQ(soil[2], 0.6f);

    std::ostringstream out;
    EclRecordWriter w(out);
    WriteStep(w, 1, 31.0, 1, 2, 2015, kWells, {}, {0.25f, 0.5f, 1.0f}, false);
    w.Ints("SEQNUM", {2});
    // A step with no wells and one cell, written by hand because WriteStep cannot add a SOIL
    // array. Its SOIL of 0.125 differs from 1 - 0.5 = 0.5, so overwriting it would be noticed.
    w.Ints("INTEHEAD", Intehead(0, 1, 3, 2015, false));
    w.Doubles("DOUBHEAD", {59.0});
    w.Message("STARTSOL");
    w.Floats("SWAT", {0.5f});
    w.Floats("SOIL", {0.125f});
    w.Message("ENDSOL");
    tlvSolutionResult waterOnly;
    ASSERT_EQ(Read(waterOnly, out.str()), 0);
    waterOnly.AddOilSaturation();
    tlvSolutionPropertyArray* oil = waterOnly.FindPropertyArray("SOIL");
    EXPECT_EQ(*oil->FindAtTime(31.0)->GetRealArray(), (std::vector<float>{0.75f, 0.5f, 0.0f}));
    // A step with SOIL of its own keeps it.
    EXPECT_EQ(*oil->FindAtTime(59.0)->GetRealArray(), std::vector<float>{0.125f});
    EXPECT_EQ(oil->Size(), 2u);

    tlvSolutionResult neither;
    neither.AddOilSaturation();
    EXPECT_EQ(neither.FindPropertyArray("SOIL"), nullptr);
}

TEST(RestartReader, MisplacedLgrRecordsEndTheFileAndKeepWhatWasRead)
{
    std::ostringstream out;
    EclRecordWriter w(out);
    WriteStep(w, 1, 31.0, 1, 2, 2015, kWells, {}, {0.2f, 0.3f, 0.4f});
    // An ENDLGR with no open LGR section stops the reading. Step 1 before it is kept; step 2
    // behind it is well formed but is not read, hence the count of 1.
    w.Message("ENDLGR");
    WriteStep(w, 2, 59.0, 1, 3, 2015, kWells, {}, {0.2f, 0.3f, 0.4f});
    tlvSolutionResult result;
    EXPECT_EQ(Read(result, out.str()), kRestartMisplacedLgr);
    EXPECT_EQ(result.GetStepCount(), 1u);

    std::ostringstream nested;
    EclRecordWriter n(nested);
    n.Strings("LGR", {"L1"});
    n.Strings("LGR", {"L2"});
    tlvSolutionResult lgrInLgr;
    EXPECT_EQ(Read(lgrInLgr, nested.str()), kRestartMisplacedLgr);
}

TEST(RestartReader, LocalGridSectionsGoToNestedResultsWithoutWells)
{
    std::ostringstream out;
    EclRecordWriter w(out);
    for (int step = 1; step <= 2; ++step) {
        WriteStep(w, step, step * 10.0, step, 1, 2015, kWells, {}, {0.2f, 0.3f, 0.4f});
        // The name is padded with blanks, but the nested result is found under the trimmed name
        // LGR1. Both steps open a section of this name and must feed one nested result, not two.
        w.Strings("LGR", {"LGR1    "});
        w.Ints("INTEHEAD", Intehead(1, step, 1, 2015, false));
        w.Doubles("DOUBHEAD", {step * 10.0});
        // The local section brings well arrays of its own; the nested result must still end up
        // without wells.
        w.Strings("ZWEL", {"PROD", "", ""});
        w.Ints("IWEL", std::vector<int32_t>(kNiwel, 1));
        w.Message("STARTSOL");
        w.Floats("SWAT", {0.5f, 0.25f});
        w.Floats("PRESSURE", {static_cast<float>(step)});
        w.Message("ENDSOL");
        w.Message("ENDLGR");
    }
    tlvSolutionResult result;
    ASSERT_EQ(Read(result, out.str()), 0);
    ASSERT_EQ(result.m_lgrResults.Size(), 1u);
    tlvSolutionResult* lgr = result.m_lgrResults.Find("LGR1");
    ASSERT_NE(lgr, nullptr);
    EXPECT_TRUE(lgr->m_isLgr);
    EXPECT_EQ(lgr->m_name, "LGR1");
    EXPECT_EQ(lgr->m_stepTimes, (std::vector<double>{10.0, 20.0}));
    EXPECT_EQ(*lgr->FindPropertyArray("PRESSURE")->FindAtTime(20.0)->GetRealArray(), std::vector<float>{2});
    EXPECT_EQ(lgr->m_wells->m_wells->Size(), 0u);
    EXPECT_EQ(result.m_stepTimes, (std::vector<double>{10.0, 20.0}));
    // One call on the outer result also completes the nested ones. The local grid has no SGAS in
    // either step, so its SOIL is 1 - SWAT, giving 0.5 and 0.75, although the outer steps do have
    // SGAS.
    result.AddOilSaturation();
    EXPECT_EQ(*lgr->FindPropertyArray("SOIL")->FindAtTime(10.0)->GetRealArray(), (std::vector<float>{0.5f, 0.75f}));
}

TEST(RestartReader, AlternativeNamesAndMarkedStepsAreReorderedBack)
{
    StepArrays alternative;
    alternative.alternative = true;
    StepArrays marked;
    marked.marker = true;
    tlvSolutionResult plain, renamed, flagged;
    ASSERT_EQ(Read(plain, TwoSteps()), 0);
    ASSERT_EQ(Read(renamed, TwoSteps(alternative)), 0);
    ASSERT_EQ(Read(flagged, TwoSteps(marked)), 0);
    // The raw arrays kept in the result are compared, not just the wells built from them. They
    // must be back in standard order, whichever way the file announced the reordering.
    for (const tlvSolutionResult* result : {&renamed, &flagged}) {
        EXPECT_EQ(result->m_iwel, plain.m_iwel);
        EXPECT_EQ(result->m_swel, plain.m_swel);
        EXPECT_EQ(result->m_xwel, plain.m_xwel);
        EXPECT_EQ(result->m_icon, plain.m_icon);
        EXPECT_EQ(result->m_scon, plain.m_scon);
        EXPECT_EQ(result->m_xcon, plain.m_xcon);
        EXPECT_EQ(result->m_zwel, plain.m_zwel);
        EXPECT_EQ(result->GetStepDate(0).ToString(), plain.GetStepDate(0).ToString());
        const tlvWellDynamic* prod = WellAt(*result, "PROD", 59.0);
        ASSERT_NE(prod, nullptr);
        EXPECT_EQ(prod->GetConnectionCount(), 2u);
    }
    // The reordering really moves values: read without it they differ.
    std::vector<int32_t> iwel = plain.m_iwel;
    tlvSimDataEncode().ReorderRecords(iwel, 2, kNiwel, tlvSimDataEncode().m_iwelStart);
    EXPECT_NE(iwel, plain.m_iwel);
}

TEST(RestartReader, DamagedAndMissingFiles)
{
    const std::string bytes = TwoSteps();
    // A file cut inside its last step keeps the whole step before it, with its wells.
    tlvSolutionResult truncated;
    // The end of the file is REGRPT, with a header of 24 bytes and data of 16, then ENDSOL with
    // 24. Cutting 40 bytes therefore leaves the second step with the REGRPT header as its last
    // record, after all its well and solution arrays, and still nothing of that step may be kept.
    EXPECT_EQ(Read(truncated, bytes.substr(0, bytes.size() - 40)), kEclRecordCorrupt);
    EXPECT_EQ(truncated.m_stepTimes, std::vector<double>{31.0});
    EXPECT_EQ(truncated.FindPropertyArray("PRESSURE")->Size(), 1u);
    EXPECT_NE(WellAt(truncated, "PROD", 31.0), nullptr);
    EXPECT_EQ(WellAt(truncated, "PROD", 59.0), nullptr);

    tlvSolutionResult missing;
    EXPECT_EQ(missing.ReadRestartFile("/nonexistent/CASE.UNRST"), -1);

    // A record of a type the reader does not convert is passed over.
    std::ostringstream out;
    EclRecordWriter w(out);
    w.Strings("ZWLS", {"A LONGER NAME"}, "C0nn", 16);
    w.Strings("ZXYZ", {"TEXT"}, "C016", 16);
    out << bytes;
    tlvSolutionResult skipped;
    EXPECT_EQ(Read(skipped, out.str()), 0);
    EXPECT_EQ(skipped.GetStepCount(), 2u);
}

// A three-phase step that lost its SGAS gets no SOIL (1 - SWAT would be far too high), and the
// load's report names the file and the step; the cut second file keeps nothing and says so.
TEST(RestartReader, ReportNamesCutFilesAndStepsWithoutDerivedOil)
{
    gridtest::TempDir dir;
    std::ostringstream first;
    EclRecordWriter w(first);
    WriteStep(w, 1, 31.0, 1, 2, 2015, kWells, {}, {0.2f, 0.3f, 0.4f});
    // The length written so far is the byte position at which the second step starts, which the
    // report has to name.
    const std::size_t secondStep = first.str().size();
    WriteStep(w, 2, 59.0, 1, 3, 2015, kWells, {}, {0.5f, 0.6f, 0.7f}, false);
    std::ostringstream second;
    EclRecordWriter v(second);
    WriteStep(v, 3, 90.0, 1, 4, 2015, kWells, {}, {0.5f, 0.6f, 0.7f});
    const std::vector<std::string> files{dir.File("CASE.X0001"), dir.File("CASE.X0002")};
    std::ofstream(files[0], std::ios::binary) << first.str();
    // Cuts off ENDSOL (24 bytes) and the last 6 of the 16 bytes of REGRPT data, so not even its
    // single string is complete. Step 3 is the only step in this file, so the file adds none.
    std::ofstream(files[1], std::ios::binary) << second.str().substr(0, second.str().size() - 30);

    tlvSolutionResult result;
    tlvLoadReport report;
    result.ReadFiles(
        files, [](const std::string&) {}, &report);
    EXPECT_EQ(result.m_stepTimes, (std::vector<double>{31.0, 59.0}));
    tlvSolutionPropertyArray* oil = result.FindPropertyArray("SOIL");
    EXPECT_NE(oil->FindAtTime(31.0), nullptr);
    EXPECT_EQ(oil->FindAtTime(59.0), nullptr);
    ASSERT_EQ(report.Lines().size(), 3u);
    EXPECT_EQ(report.Lines()[0],
              files[0] + ": 缺少前一步的数组（SGAS）：共 1 步，第一步在字节 " + std::to_string(secondStep) + " 处");
    // The reported position is that of the damaged record's header, not of the end of the file:
    // REGRPT and ENDSOL together take 40 + 24 = 64 bytes of the uncut text.
    EXPECT_EQ(report.Lines()[1], files[1] + ": 记录 'REGRPT' 在字节 " + std::to_string(second.str().size() - 64) +
                                     " 处：文件在 1 个元素的第 0 个之后结束；该文件的步都未保留");
    // Step 59 has SWAT, but step 31 shows that the case has gas, so 1 - SWAT is not used for it.
    // This line comes last, although it concerns the first file.
    EXPECT_EQ(report.Lines()[2], files[0] + ": 1 步缺少 SWAT 或 SGAS，没有 SOIL，第一步在第 59 天");
}

TEST(RestartReader, OilSaturationOfARepeatedStepTimeComesFromTheArraysFoundAtThatTime)
{
    // Two steps under one time (a file read twice, or a repeated report): the one SOIL made for
    // that time comes from the SWAT and SGAS that lookups at that time find, the first step's.
    std::ostringstream out;
    EclRecordWriter w(out);
    WriteStep(w, 1, 31.0, 1, 2, 2015, kWells, {}, {0.2f, 0.3f, 0.4f});
    WriteStep(w, 2, 31.0, 1, 2, 2015, kWells, {}, {0.5f, 0.6f, 0.7f});
    tlvSolutionResult result;
    ASSERT_EQ(Read(result, out.str()), 0);
    result.AddOilSaturation();
    tlvSolutionPropertyArray* oil = result.FindPropertyArray("SOIL");
    ASSERT_NE(oil, nullptr);
    ASSERT_EQ(oil->Size(), 1u);
    const std::vector<float>& soil = *oil->FindAtTime(31.0)->GetRealArray();
    const std::vector<float>& sw = *result.FindPropertyArray("SWAT")->FindAtTime(31.0)->GetRealArray();
    const std::vector<float>& sg = *result.FindPropertyArray("SGAS")->FindAtTime(31.0)->GetRealArray();
    ASSERT_EQ(soil.size(), sw.size());
    // Pins the first step: the second one would give 0.5 here.
    EXPECT_FLOAT_EQ(sw[0], 0.2f);
    for (std::size_t c = 0; c < soil.size(); ++c)
        EXPECT_FLOAT_EQ(soil[c], 1.0f - sw[c] - (c < sg.size() ? sg[c] : 0.0f)) << c;
}

TEST(RestartReader, FilesAccumulateStepsInOrder)
{
    gridtest::TempDir dir;
    std::vector<std::string> files;
    for (int n = 1; n <= 2; ++n) {
        std::ostringstream out;
        EclRecordWriter w(out);
        WriteStep(w, n, n * 31.0, 1, n + 1, 2015, kWells, {}, {0.2f, 0.3f, 0.4f});
        files.push_back(dir.File("CASE.X000" + std::to_string(n)));
        std::ofstream(files.back(), std::ios::binary) << out.str();
    }
    // This file is not created. It is still passed to the progress callback, and the steps of the
    // two files before it stay.
    files.push_back(dir.File("CASE.X0009"));
    tlvSolutionResult result;
    std::vector<std::string> progress;
    result.ReadFiles(files, [&](const std::string& f) { progress.push_back(f); });
    EXPECT_EQ(progress, files);
    EXPECT_EQ(result.m_stepTimes, (std::vector<double>{31.0, 62.0}));
    EXPECT_EQ(result.FindPropertyArray("SOIL")->Size(), 2u);
}

TEST(RestartReader, AddingArrays)
{
    tlvSolutionResult empty;
    EXPECT_THROW(empty.AddConstantProperty("ONE", 1.0), std::out_of_range);
    // The same empty result throws for a proper name but returns -111 for an empty one, so the
    // name is checked first.
    EXPECT_EQ(empty.AddConstantProperty("", 1.0), -111);

    tlvSolutionResult result;
    Read(result, TwoSteps());
    EXPECT_EQ(result.AddPropertyArray("PRESSURE"), -111);
    // A new array starts without any step, whereas AddConstantProperty fills every step already
    // read with as many values as there are cells, here three.
    EXPECT_EQ(result.AddPropertyArray("SYYQL"), 0);
    EXPECT_EQ(result.FindPropertyArray("SYYQL")->Size(), 0u);
    EXPECT_EQ(result.AddConstantProperty("BLLC", 0.5), 0);
    tlvSolutionPropertyArray* constant = result.FindPropertyArray("BLLC");
    EXPECT_EQ(*constant->FindAtTime(59.0)->GetRealArray(), (std::vector<float>{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(constant->FindAtTime(59.0)->m_type, 2);
    // Adding under a time already present appends a second entry; the first is found.
    constant->AddValues(31.0, {9.0f});
    EXPECT_EQ(constant->Size(), 3u);
    EXPECT_EQ(constant->FindAtTime(31.0)->GetRealArray()->size(), 3u);
}

TEST(WellBuilder, WellsAndConnectionsFromTheStepArrays)
{
    tlvSolutionResult result;
    ASSERT_EQ(Read(result, TwoSteps()), 0);
    std::vector<std::string> names;
    result.m_wells->m_wells->GetKeys(names);
    EXPECT_EQ(names, (std::vector<std::string>{"PROD", "INJ"}));
    EXPECT_EQ(result.m_wells->m_wells->Find("PROD")->m_dynamics->Size(), 2u);
    result.GetWellNamesInStepOrder(names);
    EXPECT_EQ(names, (std::vector<std::string>{"PROD", "INJ"}));

    tlvWellDynamic* prod = result.m_wells->m_wells->Find("PROD")->m_dynamics->Find(31.0);
    ASSERT_NE(prod, nullptr);
    EXPECT_EQ(prod->GetTime(), 31.0);
    EXPECT_EQ(prod->GetHeadI(), 10);
    EXPECT_EQ(prod->GetGroupName(), "G1");
    EXPECT_EQ(prod->GetWellType(), 0);
    EXPECT_EQ(prod->GetIwelItem8Code(), 3);
    EXPECT_EQ(prod->GetIwelItem9Code(), 11);
    EXPECT_EQ(prod->GetStatusCode(), 1);
    EXPECT_EQ(prod->GetIwelItem16Code(), 1);
    EXPECT_TRUE(prod->GetIwelItem50Flag());
    EXPECT_EQ(prod->GetIwelItem50Code(), 7);
    // The argument is an index into the reader's own selection of items, not an item number: index
    // 4 gives the value written for item 34.
    EXPECT_EQ(prod->GetSwelValue(4), 34.0f);
    EXPECT_EQ(prod->GetSwelValue(11), static_cast<float>(tlvWellDynamic::kUnset));
    EXPECT_EQ(prod->GetSwelItem10(), 10.0);
    EXPECT_EQ(prod->GetXwelValue(22), 84.5);
    EXPECT_EQ(prod->GetXwelValue(4), tlvWellDynamic::kUnset);
    // An index beyond the selection gives kOutside, which callers can tell from kUnset for an
    // index that has no value in this step.
    EXPECT_EQ(prod->GetXwelValue(25), tlvWellDynamic::kOutside);
    ASSERT_EQ(prod->GetConnectionCount(), 2u);
    int i = 0, j = 0, k = 0;
    prod->GetConnection(1)->GetCell(i, j, k);
    EXPECT_EQ((std::vector<int>{i, j, k}), (std::vector<int>{10, 10, 4}));
    EXPECT_EQ(prod->GetConnection(1)->GetStatusCode(), 1);
    EXPECT_EQ(prod->GetConnection(0)->GetStatusCode(), 0);
    EXPECT_EQ(prod->GetConnection(0)->GetIconItem14Code(), 2);
    EXPECT_EQ(prod->GetConnection(0)->GetIconItem8Flag(), 1);
    // SCON items hold their own numbers, so 3, 7 and 5 here are the values of items 3, 7 and 5;
    // the result is 1.5 × e², about 11.08.
    EXPECT_FLOAT_EQ(prod->GetConnection(0)->GetEquivalentRadius(), 3.0f * 0.5f * std::exp(7.0f - 5.0f));
    EXPECT_EQ(prod->GetConnection(0)->GetSconItem6(), 6.0f);
    EXPECT_EQ(prod->GetConnection(1)->GetXconValue(3), 150.0); // record 1, item 50
    EXPECT_THROW(prod->GetConnection(2), std::out_of_range);

    // INJ has its connection in slot 1; slot 0 is empty and skipped, the key stays 1.
    tlvWellDynamic* inj = result.m_wells->m_wells->Find("INJ")->m_dynamics->Find(59.0);
    ASSERT_EQ(inj->GetConnectionCount(), 1u);
    // GetConnection takes a position in the list, while the key is the slot in the file. The two
    // differ once a slot is empty: INJ's only connection is at position 0 under key 1.
    EXPECT_EQ(static_cast<tlvWellDynamic*>(inj)->m_connections->KeyAt(0), 1);
    EXPECT_EQ(inj->GetGroupName(), ""); // IWEL item 6 is 0
    EXPECT_EQ(inj->GetWellType(), 3);
}

TEST(WellBuilder, MissingConnectionArraysLeaveDefaults)
{
    StepArrays arrays;
    // The connections themselves come from ICON, so both of them still exist. Missing SCON values
    // then read as 0, and missing XCON, SWEL and XWEL values as kUnset.
    arrays.scon = arrays.xcon = arrays.swel = arrays.xwel = false;
    tlvSolutionResult result;
    ASSERT_EQ(Read(result, TwoSteps(arrays)), 0);
    tlvWellDynamic* prod = result.m_wells->m_wells->Find("PROD")->m_dynamics->Find(31.0);
    ASSERT_EQ(prod->GetConnectionCount(), 2u);
    EXPECT_EQ(prod->GetConnection(0)->GetSconItem1(), 0.0f);
    EXPECT_EQ(prod->GetConnection(0)->GetEquivalentRadius(), 0.0f);
    EXPECT_EQ(prod->GetConnection(0)->GetXconValue(0), tlvWellConnection::kUnset);
    EXPECT_EQ(prod->GetSwelValue(0), static_cast<float>(tlvWellDynamic::kUnset));

    // A step without ICON has wells without connections, even after a step that had them.
    std::ostringstream out;
    EclRecordWriter w(out);
    WriteStep(w, 1, 31.0, 1, 2, 2015, kWells, {}, {0.2f, 0.3f, 0.4f});
    StepArrays noIcon;
    noIcon.icon = false;
    WriteStep(w, 2, 59.0, 1, 3, 2015, kWells, noIcon, {0.2f, 0.3f, 0.4f});
    tlvSolutionResult later;
    ASSERT_EQ(Read(later, out.str()), 0);
    EXPECT_EQ(WellAt(later, "PROD", 31.0)->GetConnectionCount(), 2u);
    EXPECT_EQ(WellAt(later, "PROD", 59.0)->GetConnectionCount(), 0u);
}

TEST(WellBuilder, ArraysShorterThanTheHeaderSaysAreGuarded)
{
    tlvSolutionResult result;
    // BuildWells is called on members filled by hand, which gives arrays that do not fit the sizes
    // and flags set beside them. Well B has 2 of its 50 IWEL items, SCON has 1 value where a
    // record needs 7, and XCON is flagged as present but left empty.
    result.m_zwelSize = 3;
    result.m_iwelSize = kNiwel;
    result.m_iconSize = kNicon;
    result.m_sconSize = kNscon;
    result.m_xconSize = kNxcon;
    result.m_swelSize = kNswel;
    result.m_maxConnections = 2;
    result.m_zwel = {"A", "", "", "B", "", ""};
    // Every item is 4, the group in item 6 too, and no group names are set, so the group lookup
    // must cope with an index that has no entry.
    result.m_iwel = std::vector<int32_t>(kNiwel + 2, 4); // A whole, B cut after two items
    result.m_icon = std::vector<int32_t>(kNicon + 4, 1); // A's first connection whole, its second cut
    result.m_scon = {1.0f};
    result.m_swel = std::vector<float>(kNswel, 2.0f);
    result.m_hasIcon = result.m_hasScon = result.m_hasSwel = result.m_hasXcon = true;
    ASSERT_EQ(result.BuildWells(1.0), 0);
    const tlvWellDynamic* a = WellAt(result, "A", 1.0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetHeadI(), 4);
    EXPECT_EQ(a->GetSwelValue(0), 2.0f);
    ASSERT_EQ(a->GetConnectionCount(), 1u);
    EXPECT_EQ(a->m_connections->At(0).GetSconItem1(), 0.0f);
    const tlvWellDynamic* b = WellAt(result, "B", 1.0);
    // A record cut short is not used in part: B's first two items are there and hold 4, yet its
    // head stays at 0.
    EXPECT_EQ(b->GetHeadI(), 0);
    EXPECT_EQ(b->GetSwelValue(0), static_cast<float>(tlvWellDynamic::kUnset));
    EXPECT_EQ(WellAt(result, "B", 1.0)->GetConnectionCount(), 0u);
}

TEST(WellCodes, TablesOfTheRestartItems)
{
    struct Case {
        int (*map)(int);
        int in;
        int out;
    };
    // The inputs sit on the edges of the tables. Status -505 gives 11 and -506 gives 12;
    // connection status -1000 gives 1, the same as -1, while -1001 gives 4. Values outside a table
    // do not fail but fall back to a fixed code, such as 0 for well type 7 and 5 for ICON item 14
    // of 6.
    for (const Case& c : std::vector<Case>{
             {MapWellModeCode, 1, 1},          {MapWellModeCode, 9, 9},          {MapWellModeCode, -3, 11},
             {MapWellModeCode, 0, 0},          {MapWellModeCode, 10, 0},         {MapWellStatusCode, 5, 5},
             {MapWellStatusCode, 0, 14},       {MapWellStatusCode, -505, 11},    {MapWellStatusCode, -506, 12},
             {MapWellStatusCode, -1000, 13},   {MapWellStatusCode, -7, 10},      {MapWellStatusCode, 12, 0},
             {MapWellTypeCode, 1, 0},          {MapWellTypeCode, 2, 1},          {MapWellTypeCode, 6, 5},
             {MapWellTypeCode, 7, 0},          {MapIwelItem16Code, 1, 0},        {MapIwelItem16Code, 4, 3},
             {MapIwelItem16Code, 5, 0},        {MapConnectionStatusCode, 1, 0},  {MapConnectionStatusCode, 0, 1},
             {MapConnectionStatusCode, -1, 1}, {MapConnectionStatusCode, -5, 2}, {MapConnectionStatusCode, -505, 3},
             {MapConnectionStatusCode, -1000, 1}, {MapConnectionStatusCode, -1001, 4}, {MapIconItem14Code, 1, 0},
             {MapIconItem14Code, 5, 4},        {MapIconItem14Code, 0, 2},        {MapIconItem14Code, -1, 5},
             {MapIconItem14Code, 6, 5}}) {
        EXPECT_EQ(c.map(c.in), c.out) << c.in;
    }
}

TEST(SolutionQueries, FlatInterfaceReadsArraysAndWellsByReportDate)
{
    gridtest::TempDir dir;
    std::ofstream(dir.File("CASE.UNRST"), std::ios::binary) << TwoSteps();
    // The capture keeps whatever loading prints out of the test log; the text is dropped.
    testing::internal::CaptureStdout();
    // Only the restart file exists; CASE.DATA is a name from which the case's files are found. The
    // queries below take no model id and work on the model opened here as the current one.
    ASSERT_GT(OpenModel(dir.File("CASE.DATA"), 1, "x", {}), 0);
    testing::internal::GetCapturedStdout();

    std::vector<std::string> dates;
    g_resModelManager->GetCurrentModel()->GetTimeTexts(dates);
    EXPECT_EQ(dates, (std::vector<std::string>{"2015-02-01 06:30:15.500000", "2015-03-01 06:30:15.500000"}));
    std::vector<std::string> names;
    EXPECT_EQ(GetSolutionPropertyNames(names), 0);
    // SOIL is last because it is derived when the model is loaded, after the arrays of the file.
    EXPECT_EQ(names, (std::vector<std::string>{"PRESSURE", "SWAT", "SGAS", "FIPNUM", "RSDOUB", "SOIL"}));
    EXPECT_EQ(GetSolutionWellNames(names), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"PROD", "INJ"}));

    // Starts with a stale value to show that a successful query replaces the contents and a failed
    // one empties them.
    std::vector<float> values{9};
    EXPECT_EQ(GetSolutionPropertyAtDate("PRESSURE", dates[1], values), 0);
    EXPECT_EQ(values, (std::vector<float>{202, 201, 202}));
    EXPECT_EQ(GetSolutionPropertyAtDate("NONE", dates[1], values), -106);
    EXPECT_TRUE(values.empty());
    // The array exists but no step has this date, half a second off; that gives -117, while an
    // unknown array name gives -106.
    EXPECT_EQ(GetSolutionPropertyAtDate("PRESSURE", "2015-03-01 06:30:15.000000", values), -117);

    const tlvWellDynamic* well = FindWellDynamic("INJ", dates[0]);
    ASSERT_NE(well, nullptr);
    EXPECT_EQ(well->GetTime(), 31.0);
    // The text must be the full date and time as GetTimeTexts returns it; the day alone finds no
    // step.
    EXPECT_EQ(FindWellDynamic("INJ", "2015-02-01"), nullptr);
    EXPECT_EQ(FindWellDynamic("NONE", dates[0]), nullptr);
    EXPECT_FALSE(HasSummaryResult());
}
