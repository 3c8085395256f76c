/*
 * Loads a small case with streamlines from disk and checks what the query functions return, also
 * when a streamline or allocation file is damaged. The fixture copies the simulator files into a
 * temporary directory and writes the streamline files next to them, so a test can spoil its own
 * copy. OpenModel makes the model current in the global g_resModelManager, which the queries need;
 * LoadModel hands the model to the caller together with a report of the files it had trouble with.
 * Each test therefore starts and ends with a new manager.
 */
#include "results/ResultsApi.h"
#include "results/tlvIStreamLineBank.h"
#include "results/tlvResModelManager.h"
#include "tests/results/GridTestFiles.h"
#include "tests/results/StreamLineFiles.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using testsupport::SlnStep;
using testsupport::SlnStrip;

namespace {

// Makes one streamline from x, y, z triples. Saturations, pressure and cells have one value per
// segment, times and flow one per point, so swat must have one entry fewer than there are points:
// nine coordinates are three points and need two values.
SlnStrip Strip(std::vector<double> points, int32_t idBegin, int32_t idEnd, std::vector<double> swat)
{
    SlnStrip strip;
    strip.points = std::move(points);
    strip.idBegin = idBegin;
    strip.idEnd = idEnd;
    // swat is copied, not moved, because its size sets the length of the arrays below.
    strip.swat = swat;
    strip.sgas.assign(swat.size(), 0.1);
    strip.pressure.assign(swat.size(), 200.0);
    strip.cells.assign(swat.size(), 3);
    // The count is taken from strip.points, since the parameter was moved from above.
    const size_t points_ = strip.points.size() / 3;
    strip.timeBegin.assign(points_, 1.0);
    strip.timeEnd.assign(points_, 2.0);
    strip.flowWater.assign(points_, 5.0);
    return strip;
}

// A step with two banks, of two strips and one. The end ids count from 1: ids 1 and 2 are the
// wells of the case, 3 and 4 the two names that follow them, EXPAND and COMPRESS. The geometry is
// the same for each date.
SlnStep Step(int year, int month, int day)
{
    SlnStep step;
    step.year = year, step.month = month, step.day = day;
    step.banks = {{Strip({0, 0, 1, 10, 0, 1, 20, 5, 1}, 1, 2, {0.2, 0.4}), Strip({0, 0, 1, 5, 5, 1}, 2, 3, {0.9})},
                  {Strip({1, 1, 1, 2, 2, 2}, 1, 4, {0.3})}};
    return step;
}

// The simulator fixture of a small corner-point case with two wells, given streamline and
// allocation files of its own.
class StreamLineCase : public testing::Test {
protected:
    void SetUp() override
    {
        g_resModelManager = std::make_shared<tlvResModelManager>();
        const std::filesystem::path fixture = testsupport::FixtureDir() / "cp3x2x2";
        for (const char* ext : {".DATA", ".EGRID", ".INIT", ".SMSPEC", ".UNSMRY", ".UNRST"})
            std::filesystem::copy_file(fixture / (std::string("CP3X2X2") + ext), m_dir.Path() / (std::string("CP3X2X2") + ext));
        std::ofstream spec(m_dir.File("CP3X2X2.SLNSPEC"), std::ios::binary);
        // The name written here must not show up in the results; the tests expect the well names
        // of the model as end points.
        testsupport::WriteSlnspec(spec, {"ignored"});
        // Report steps at 2001-06-09, 2001-09-17, 2001-12-26: streamline steps share the first
        // and fall between and after the others.
        const SlnStep steps[] = {Step(2001, 6, 9), Step(2001, 8, 1), Step(2002, 2, 1)};
        // Each step gets a file of its own, SLN0001 to SLN0003, closed at the end of its pass.
        for (int i = 0; i < 3; ++i) {
            std::ofstream data(m_dir.File("CP3X2X2.SLN000" + std::to_string(i + 1)), std::ios::binary);
            testsupport::WriteSlnSteps(data, {steps[i]});
        }
        std::ofstream(m_dir.File("CP3X2X2.UNALN"))
            << "Date StartWellId EndWellId PatternSet OilProdRate GasProdRate WtrProdRate WtrInjRate GasInjRate "
               "Pressure PoreVol AlloFac\n"
               "'09-Jun-2001' INJ PROD PS 10 0 2 0 0 250 1e4 0.6\n";
    }
    // Putting in a new manager lets go of the opened model before m_dir is destroyed, and leaves
    // nothing for the next test.
    void TearDown() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }

    gridtest::TempDir m_dir;
};

} // namespace

TEST_F(StreamLineCase, OpenWithStreamlinesNamesEndPointsFromTheRestartWells)
{
    ASSERT_EQ(OpenModel(m_dir.File("CP3X2X2.DATA"), 1, "eisxlnc", {}), 1);
    tlvReservoirModel& model = *g_resModelManager->GetCurrentModel();
    ASSERT_TRUE(model.m_streamLines);
    ASSERT_EQ(model.m_streamLines->m_steps->Size(), 3u);
    EXPECT_EQ(model.m_streamLines->m_endPointNames.back(), "COMPRESS");
    EXPECT_EQ(model.m_streamLines->m_allocations->m_dateGroups.Size(), 1u);

    std::vector<std::string> wells;
    GetSolutionWellNames(wells);
    ASSERT_EQ(wells.size(), 2u);

    std::vector<tlvStreamLineTrace> traces;
    // The traces of all banks come in one list: two from the first bank, then one from the second.
    ASSERT_EQ(GetStreamLines(0, "SOIL", traces), 0);
    ASSERT_EQ(traces.size(), 3u);
    EXPECT_EQ(traces[0].m_startName, wells[0]);
    EXPECT_EQ(traces[0].m_endName, wells[1]);
    EXPECT_EQ(traces[1].m_endName, "EXPAND");
    EXPECT_EQ(traces[2].m_endName, "COMPRESS");
    EXPECT_EQ(traces[0].m_x, (std::vector<double>{0, 10, 20}));
    // The y axis is turned round, so 5 in the file comes back as -5. The sign of a zero does not
    // matter to the comparison.
    EXPECT_EQ(traces[0].m_y, (std::vector<double>{-0.0, -0.0, -5}));
    // Two segments give three values: the last one is repeated.
    ASSERT_EQ(traces[0].m_values.size(), 3u);
    // SOIL is not in the file but worked out as 1 - SWAT - SGAS: 1 - 0.2 - 0.1 = 0.7 on the first
    // segment and 1 - 0.4 - 0.1 = 0.5 on the second.
    EXPECT_NEAR(traces[0].m_values[0], 0.7, 1e-12);
    EXPECT_NEAR(traces[0].m_values[2], 0.5, 1e-12);

    ASSERT_EQ(GetStreamLines(1, "ID_CELL", traces), 0);
    EXPECT_EQ(traces[2].m_values, (std::vector<double>{3, 3}));
    // An unknown property is no error: the lines come back with a zero for each point.
    ASSERT_EQ(GetStreamLines(1, "NO_SUCH_ARRAY", traces), 0);
    EXPECT_EQ(traces[0].m_values, (std::vector<double>{0, 0, 0}));
    // Steps count from 0, so 3 is one past the end. The failed call also empties the list, and no
    // lines of the query before are left in it.
    EXPECT_EQ(GetStreamLines(3, "SOIL", traces), -120);
    EXPECT_TRUE(traces.empty());
    EXPECT_EQ(GetStreamLines(-1, "SOIL", traces), -120);

    EXPECT_EQ(GetStreamLineBankCount(2), 2);
    // The bank queries have no error code: a step out of range has 0 banks, and a bank out of
    // range is a null pointer.
    EXPECT_EQ(GetStreamLineBankCount(3), 0);
    ASSERT_NE(GetStreamLineBank(2, 1), nullptr);
    EXPECT_EQ(GetStreamLineBank(2, 1)->GetStripCount(), 1);
    EXPECT_EQ(GetStreamLineBank(2, 2), nullptr);

    std::vector<std::string> names;
    ASSERT_EQ(GetStreamLinePropertyNames(names), 0);
    EXPECT_EQ(names.front(), "ID_CELL");
    EXPECT_EQ(names.back(), "SOIL");

    std::vector<std::string> texts;
    model.GetTimeTexts(texts);
    // Report and streamline times are merged in order. Three of each with one date in common give
    // five.
    std::vector<std::string> expected{"2001-06-09 00:00:00.000000", "2001-08-01 00:00:00.000000",
                                      "2001-09-17 00:00:00.000000", "2001-12-26 00:00:00.000000",
                                      "2002-02-01 00:00:00.000000"};
    if (!texts.empty() && texts.front() == "2001-03-01 00:00:00.000000")
        expected.insert(expected.begin(), texts.front()); // a restart at the start date
    EXPECT_EQ(texts, expected);
}

TEST_F(StreamLineCase, ADamagedAllocationFileIsNamedAndTheLoadGoesOn)
{
    std::ofstream(m_dir.File("CP3X2X2.UNALN"), std::ios::app) << "'09-Jun-2001' INJ PROD PS 10 0 2 0 0 250 1e4\n";
    std::unique_ptr<tlvReservoirModel> model;
    std::vector<std::string> report;
    testing::internal::CaptureStdout();
    ASSERT_EQ(LoadModel(m_dir.File("CP3X2X2.DATA"), 1, "eixln", {}, model, &report), 0);
    testing::internal::GetCapturedStdout();
    // The good row before the damaged one is kept, so its date group is still there.
    EXPECT_EQ(model->m_streamLines->m_allocations->m_dateGroups.Size(), 1u);
    EXPECT_EQ(report, std::vector<std::string>{m_dir.File("CP3X2X2.UNALN") +
                                               ": 第 3 行有 11 个字段，表头有 12 个；此前各行已读入"});
}

TEST_F(StreamLineCase, DamagedStreamlineFilesDoNotEndTheLoad)
{
    // A cut header, then an empty file: the load goes on, and the output pane names both.
    const std::string cut("\x00\x00\x00\x10GEOM", 8);
    gridtest::WriteBytes(m_dir.File("CP3X2X2.SLN0002"), cut);
    std::unique_ptr<tlvReservoirModel> model;
    std::vector<std::string> report;
    ASSERT_EQ(LoadModel(m_dir.File("CP3X2X2.DATA"), 1, "eixln", {}, model, &report), 0);
    EXPECT_EQ(model->m_streamLines->m_steps->Size(), 2u);
    EXPECT_EQ(report, std::vector<std::string>{m_dir.File("CP3X2X2.SLN0002") +
                                               ": 记录 '' 在字节 0 处：文件在记录头内结束；该文件的步都未保留"});
    gridtest::WriteBytes(m_dir.File("CP3X2X2.SLN0002"), "");
    ASSERT_EQ(LoadModel(m_dir.File("CP3X2X2.DATA"), 1, "eixln", {}, model, &report), 0);
    // The report passed in still held the message of the load before; only the new one may be
    // left.
    EXPECT_EQ(report, std::vector<std::string>{m_dir.File("CP3X2X2.SLN0002") + ": 文件为空（没有任何记录）"});
    ASSERT_EQ(OpenModel(m_dir.File("CP3X2X2.DATA"), 1, "eixln", {}), 1);
    std::vector<tlvStreamLineTrace> traces;
    // The steps that remain close up, so index 1 is valid although the second file gave no step.
    EXPECT_EQ(GetStreamLines(1, "SWAT", traces), 0);
}

TEST_F(StreamLineCase, QueriesWithoutStreamlinesGiveTheirCode)
{
    ASSERT_EQ(OpenModel(m_dir.File("CP3X2X2.DATA"), 1, "ei", {}), 1);
    std::vector<tlvStreamLineTrace> traces;
    std::vector<std::string> names;
    // A model without streamlines gives -118, apart from the -120 of a bad step index. The bank
    // count can only say 0.
    EXPECT_EQ(GetStreamLines(0, "SOIL", traces), -118);
    EXPECT_EQ(GetStreamLinePropertyNames(names), -118);
    EXPECT_EQ(GetStreamLineBankCount(0), 0);
}
