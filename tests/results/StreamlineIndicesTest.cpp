// Streamline-bundle arrays and Lorenz curves on small cases built in memory.

#include "results/AnalysisCodes.h"
#include "results/tlvWellDynamic.h"
#include "tests/results/AnalysisCaseBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

using analysistest::CaseBuilder;

namespace {

// A strip of cells (1-based ids) with one point more than cells; the fractions, when given, are
// IFRACWAT, IFRACOIL and IFRACRES.
std::unique_ptr<tlvEclStreamLineStrip> Strip(const std::string& begin, const std::string& end,
                                             std::vector<int32_t> cells, std::vector<double> fractions = {})
{
    auto strip = std::make_unique<tlvEclStreamLineStrip>();
    strip->SetBeginName(begin);
    strip->SetEndName(end);
    *strip->m_cellIds = cells;
    strip->m_points->assign(3 * (cells.size() + 1), 0.0);
    const char* names[] = {"IFRACWAT", "IFRACOIL", "IFRACRES"};
    for (size_t f = 0; f < fractions.size(); ++f)
        strip->AddValues(names[f])->assign(cells.size() + 1, fractions[f]);
    return strip;
}

// A 3x2x1 case (cell 5 inactive) with one streamline step 100 days after the start, an injector
// INJ at rate 50 then and a producer PROD without a state at that time.
CaseBuilder StreamlineCase()
{
    CaseBuilder c(3, 2, 1, {4});
    c.Restart("SOIL", {0.5f, 0.4f, 0.3f, 0.2f, 0.1f}).Restart("RPORV", {10, 20, 30, 40, 50});
    tlvGeologicalModel& grid = *c->m_geologicalModel;
    grid.m_startDate.m_year = 2010, grid.m_startDate.m_month = 1, grid.m_startDate.m_day = 1;
    c->m_solution->m_wells = std::make_shared<tlvWellSolution>();
    auto state = std::make_unique<tlvWellDynamic>();
    state->SetXwelValue(1, -50.0);
    c->m_solution->m_wells->AddWell("INJ")->m_dynamics->Add(100.0, std::move(state));
    c->m_solution->m_wells->AddWell("PROD");

    auto lines = std::make_shared<tlvEclStreamLineResult>();
    auto step = std::make_unique<tlvEclStreamLineStep>();
    step->m_dateTime.m_year = 2010, step->m_dateTime.m_month = 4, step->m_dateTime.m_day = 11;
    auto bank = std::make_unique<tlvEclStreamLineBank>();
    bank->m_strips.Add(0, Strip("INJ", "PROD", {1, 2, 2, 3}, {0.5, 0.2, 0.7}));
    // Ids outside the grid are no cells of the bundle.
    bank->m_strips.Add(1, Strip("INJ", "PROD", {3, 4, 999, 0}, {0.25, 0.1, 0.35}));
    bank->m_strips.Add(2, Strip("PROD", "INJ", {1}, {0.4, 0.4, 0.4}));
    // From the boundary, through the inactive cell only, without flow arrays.
    bank->m_strips.Add(3, Strip("EXPAND", "PROD", {5}));
    step->m_banks.push_back(std::move(bank));
    lines->m_steps->Add(0, std::move(step));
    c->m_streamLines = lines;
    return c;
}

const tlvEclStreamLineStrip& StripAt(CaseBuilder& c, int index)
{
    return *c->m_streamLines->m_steps->At(0)->m_banks[0]->m_strips.At(size_t(index));
}

std::vector<double> Repeat(size_t n, double value)
{
    return std::vector<double>(n, value);
}

// n values, each value within float rounding.
void ExpectAll(const std::vector<double>* values, size_t n, double value)
{
    ASSERT_TRUE(values);
    ASSERT_EQ(values->size(), n);
    for (const double v : *values)
        EXPECT_NEAR(v, value, 1e-5);
}

} // namespace

TEST(StreamlineIndices, BundleFlowIsTheStripFractionTimesItsBeginWellsRate)
{
    const struct
    {
        int selector;
        double fraction;
    } cases[] = {{0, 0.5}, {3, 0.5}, {-7, 0.5}, {1, 0.7}, {2, 0.2}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.selector);
        CaseBuilder c = StreamlineCase();
        ASSERT_EQ(c->ComputeStreamlineFlows(test.selector), 0);
        EXPECT_EQ(*StripAt(c, 0).GetValues("LXSLL"), Repeat(5, test.fraction * 50.0));
        // No state of PROD at the step, EXPAND is no well, and a strip without the flow array
        // carries nothing.
        EXPECT_EQ(*StripAt(c, 2).GetValues("LXSLL"), Repeat(2, 0.0));
        EXPECT_EQ(*StripAt(c, 3).GetValues("LXSLL"), Repeat(2, 0.0));
    }
}

TEST(StreamlineIndices, BundleSumsCountEachActiveCellOnceAndKeepTheDirection)
{
    CaseBuilder c = StreamlineCase();
    ASSERT_EQ(c->ComputeStreamlineFlows(0), 0);
    // INJ -> PROD crosses cells 1 to 4 (cell 2 twice): oil 5 + 8 + 9 + 8 = 30, pores 100.
    ExpectAll(StripAt(c, 0).GetValues("LXSQL"), 4, 30.0);
    ExpectAll(StripAt(c, 1).GetValues("LXSQL"), 4, 30.0);
    ExpectAll(StripAt(c, 0).GetValues("LXSHYL"), 4, 0.3);
    EXPECT_EQ(*StripAt(c, 1).GetValues("LXSHYL"), *StripAt(c, 0).GetValues("LXSHYL"));
    // The opposite direction is a bundle of its own.
    ExpectAll(StripAt(c, 2).GetValues("LXSQL"), 1, 5.0);
    ExpectAll(StripAt(c, 2).GetValues("LXSHYL"), 1, 0.5);
    // Only an inactive cell: no pore volume, ratio 0.
    EXPECT_EQ(*StripAt(c, 3).GetValues("LXSQL"), Repeat(1, 0.0));
    EXPECT_EQ(*StripAt(c, 3).GetValues("LXSHYL"), Repeat(1, 0.0));
    std::vector<std::string> names;
    c->m_streamLines->m_valueNames.GetKeys(names);
    for (const char* name : {"LXSLL", "LXSQL", "LXSHYL"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;

    // A step without RPORV at its time leaves the sums at 0; one with a short SOIL is refused.
    CaseBuilder noPores = StreamlineCase();
    noPores->m_solution->m_propertyArrays.Remove("RPORV");
    ASSERT_EQ(noPores->ComputeStreamlineFlows(0), 0);
    EXPECT_EQ(*StripAt(noPores, 0).GetValues("LXSQL"), Repeat(4, 0.0));
    CaseBuilder shortOil = StreamlineCase();
    shortOil->m_solution->FindPropertyArray("SOIL")->FindAtTime(100.0)->GetRealArray()->resize(2);
    EXPECT_EQ(shortOil->ComputeStreamlineFlows(0), kAnalysisInputMissing);
    EXPECT_FALSE(StripAt(shortOil, 0).GetValues("LXSLL"));

    CaseBuilder none(1, 1, 1);
    EXPECT_EQ(none->ComputeStreamlineFlows(0), kAnalysisNoStreamlines);
}

TEST(LorenzCurve, CurvesAndCoefficientsOfSmallSteps)
{
    const struct
    {
        const char* what;
        std::vector<float> timeBegin, timeEnd, poreVolume;
        std::vector<float> flow, storage;
        float coefficient;
    } cases[] = {
        {"one cell", {1}, {2}, {5}, {1}, {1}, -1.0f},
        // The area sum starts at the second point, so a uniform grid of n cells gives -1 / n²,
        // which is 0 only up to that term.
        {"uniform",
         {1, 1, 1, 1},
         {1, 1, 1, 1},
         {2, 2, 2, 2},
         {0.25f, 0.5f, 0.75f, 1},
         {0.25f, 0.5f, 0.75f, 1},
         -0.0625f},
        // Ordered by total time of flight (stable): cell 1 (0) first; it adds storage, no flow.
        {"time of flight 0", {3, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 1}, -0.5f},
        {"no pore volume", {1, 2}, {1, 2}, {0, 0}, {0, 0}, {0, 0}, 0.0f},
        {"no flow capacity", {0, 0}, {0, 0}, {1, 1}, {0, 0}, {0, 0}, 0.0f},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        CaseBuilder c(int(test.timeEnd.size()), 1, 1);
        c.Restart("TIME_BEG", test.timeBegin)
            .Restart("TIME_END", test.timeEnd)
            .Restart("RPORV", test.poreVolume);
        ASSERT_EQ(c->ComputeLorenzCurve(), 0);
        const std::vector<float> flow = c.Values("LORZF"), storage = c.Values("LORZPHI");
        ASSERT_EQ(flow.size(), test.flow.size());
        for (size_t k = 0; k < flow.size(); ++k) {
            EXPECT_NEAR(flow[k], test.flow[k], 1e-6) << k;
            EXPECT_NEAR(storage[k], test.storage[k], 1e-6) << k;
        }
        for (const float lc : c.Values("LORZCOEF"))
            EXPECT_NEAR(lc, test.coefficient, 1e-6);
    }
}

TEST(LorenzCurve, MissingOrMismatchedInputsAreRefusedBeforeAnythingIsAdded)
{
    CaseBuilder missing(2, 1, 1);
    missing.Restart("TIME_END", {1, 2}).Restart("RPORV", {1, 1});
    EXPECT_EQ(missing->ComputeLorenzCurve(), kAnalysisInputMissing);
    CaseBuilder mismatch(3, 1, 1);
    mismatch.Restart("TIME_BEG", {1, 2, 3}).Restart("TIME_END", {1, 2, 3}).Restart("RPORV", {1, 1});
    EXPECT_EQ(mismatch->ComputeLorenzCurve(), kAnalysisInputMissing);
    EXPECT_FALSE(mismatch->m_solution->FindPropertyArray("LORZF"));

    // A report time without TIME_END gets empty outputs; the other is computed.
    CaseBuilder gap(1, 1, 1, {}, {100.0, 200.0});
    gap.RestartAt("TIME_BEG", 100.0, {1}).RestartAt("TIME_END", 100.0, {1}).RestartAt("RPORV", 100.0, {1});
    ASSERT_EQ(gap->ComputeLorenzCurve(), 0);
    EXPECT_EQ(gap.Values("LORZCOEF", 100.0), (std::vector<float>{-1}));
    EXPECT_TRUE(gap.Values("LORZCOEF", 200.0).empty());
    EXPECT_TRUE(gap->m_solution->FindPropertyArray("LORZCOEF")->FindAtTime(200.0));
}
