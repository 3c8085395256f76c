// Well-pair connection strengths over a hand-made streamline step, every figure worked by hand.

#include "results/AnalysisCodes.h"
#include "results/ResultsApi.h"
#include "results/tlvReservoirModel.h"
#include "results/tlvWellDynamic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The bundle and flow arrays of one strip (one value each is enough: pairs read the first).
struct StripValues {
    const char* begin;
    const char* end;
    double lxsll, lxsql, lxshyl, water, reservoir, oil;
};

// Pairs in order: I1→P, I2→P, EXPAND→P (no well), I1→COMPRESS; a second I1→P strip that the
// pairs ignore. Injector rates at day 100: I1 200 (its XWEL value is −200), I2 100.
const StripValues kStrips[] = {
    {"I1", "P", 100, 30, 0.6, 0.4, 0.5, 0.1},    {"I2", "P", 50, 60, 0.2, 0.3, 0.25, 0.2},
    {"EXPAND", "P", 20, 10, 0.4, 0.2, 0.2, 0.1}, {"I1", "COMPRESS", 30, 90, 0.9, 0.1, 0.05, 0.3},
    {"I1", "P", 999, 999, 999, 999, 999, 999},
};

void AddWellAt(tlvWellSolution& wells, const std::string& name, double days, double rate)
{
    auto state = std::make_unique<tlvWellDynamic>();
    state->SetXwelValue(1, rate);
    wells.AddWell(name)->m_dynamics->Add(days, std::move(state));
}

// Restart and streamline steps at day 0 (2010-01-01) and day 100 (2010-04-11); the strips at both.
std::unique_ptr<tlvReservoirModel> PairCase(bool wellsFlow = true)
{
    auto model = std::make_unique<tlvReservoirModel>();
    model->m_solution = std::make_shared<tlvSolutionResult>();
    tlvSolutionResult& solution = *model->m_solution;
    auto lines = std::make_shared<tlvEclStreamLineResult>();
    for (const int day : {0, 100}) {
        tlvSimulationDateTime date;
        date.m_year = 2010, date.m_month = day ? 4 : 1, date.m_day = day ? 11 : 1;
        solution.m_stepDates.push_back(date);
        solution.m_stepTimes.push_back(day);
        solution.m_stepDateTimes.push_back(day);
        auto step = std::make_unique<tlvEclStreamLineStep>();
        step->m_dateTime = date;
        auto bank = std::make_unique<tlvEclStreamLineBank>();
        for (const StripValues& v : kStrips) {
            auto strip = std::make_unique<tlvEclStreamLineStrip>();
            strip->SetBeginName(v.begin);
            strip->SetEndName(v.end);
            const std::pair<const char*, double> arrays[] = {{"LXSLL", v.lxsll},        {"LXSQL", v.lxsql},
                                                             {"LXSHYL", v.lxshyl},      {"IFRACWAT", v.water},
                                                             {"IFRACRES", v.reservoir}, {"IFRACOIL", v.oil}};
            for (const auto& [name, value] : arrays)
                strip->AddValues(name)->assign(2, value);
            bank->m_strips.Add(int(bank->m_strips.Size()), std::move(strip));
        }
        step->m_banks.push_back(std::move(bank));
        lines->m_steps->Add(day, std::move(step));
    }
    model->m_streamLines = lines;
    solution.m_wells = std::make_shared<tlvWellSolution>();
    if (wellsFlow) {
        AddWellAt(*solution.m_wells, "I1", 100, -200);
        AddWellAt(*solution.m_wells, "I2", 100, 100);
        AddWellAt(*solution.m_wells, "P", 100, 250);
    }
    return model;
}

} // namespace

TEST(WellPairConnections, FactorsAndRatesFollowTheHandFigures)
{
    // LXSLL over its largest 100, turned round: x = 0, 0.5, 0.8, 0.7, mean 0.5; R = 1 gives
    // D − μ = 0.5. I1→P: y = 1, w = 1 − 0.5; I2→P on the mean, w = 1; I1→COMPRESS: y = 0.4,
    // w = 1 + 0.5·√0.4. Values: 0.4·200·w, 0.3·100·w, EXPAND→P keeps its raw 20, 0.1·200·w.
    const double w3 = 1 + 0.5 * std::sqrt(0.4);
    // LXSQL over 90: x = 1/3, 2/3, 1/9, 1, mean 19/36 = D − μ; y = 7/19, 5/19, 17/19.
    const double q1 = 1 - 0.5 * std::sqrt(7.0 / 19), q2 = 1 + 0.5 * std::sqrt(5.0 / 19),
                 q3 = 1 + 0.5 * std::sqrt(17.0 / 19);
    // LXSHYL over 0.9: x = 2/3, 2/9, 4/9, 1, mean 21/36 = D − μ; y = 3/21, 13/21, 15/21.
    const double h1 = 1 + 0.5 * std::sqrt(3.0 / 21), h2 = 1 - 0.5 * std::sqrt(13.0 / 21),
                 h3 = 1 + 0.5 * std::sqrt(15.0 / 21);
    const struct {
        const char* what;
        int valueSelector, flowSelector;
        double range, exponent;
        std::vector<double> factors; // of the pairs with a begin well: I1→P, I2→P, I1→COMPRESS
        double pairs[4];             // I1→P, I2→P, EXPAND→P, I1→COMPRESS
    } cases[] = {
        {"bundle flow, water", 0, 0, 1, 0.5, {0.5, 1, w3}, {40, 30, 20, 20 * w3}},
        {"selector -3 is bundle flow", -3, 0, 1, 0.5, {0.5, 1, w3}, {40, 30, 20, 20 * w3}},
        {"oil volume, reservoir fluid", 1, 1, 1, 0.5, {q1, q2, q3}, {100 * q1, 25 * q2, 10, 10 * q3}},
        {"oil ratio, oil", 2, 2, 1, 0.5, {h1, h2, h3}, {20 * h1, 20 * h2, 0.4, 60 * h3}},
        {"selector 7 is oil ratio", 7, 2, 1, 0.5, {h1, h2, h3}, {20 * h1, 20 * h2, 0.4, 60 * h3}},
        // D = μ: every pair off the mean takes 1 ± B; so does an exponent of 0.
        {"range 0", 0, 0, 0, 0.5, {0.5, 1, 1.5}, {40, 30, 20, 30}},
        {"exponent 0", 0, 0, 1, 0, {0.5, 1, 1.5}, {40, 30, 20, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<tlvReservoirModel> model = PairCase();
        WellRateList wells;
        std::vector<std::string> trace;
        ASSERT_EQ(model->ComputeWellPairConnections(c.valueSelector, 1, wells, c.range, 0.5, c.exponent, c.flowSelector,
                                                    &trace),
                  0);
        // One line per pair with a begin well, then one per end point with its two totals.
        ASSERT_EQ(trace.size(), 3u + 5u);
        const char* pairNames[] = {"I1 to P w: ", "I2 to P w: ", "I1 to COMPRESS w: "};
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(trace[k].rfind(pairNames[k], 0), 0u) << trace[k];
            EXPECT_NEAR(std::stod(trace[k].substr(std::string(pairNames[k]).size())), c.factors[k], 1e-5);
        }
        // Totals in order of first appearance; I1 counts its rate once: S_r = 300 over the
        // begin totals I1, I2 and EXPAND.
        const double* v = c.pairs;
        const double totals[] = {v[0] + v[3], v[0] + v[1] + v[2], v[1], v[2], v[3]};
        const double ratio = 300 / (totals[0] + totals[2] + totals[3]);
        const char* names[] = {"I1", "P", "I2", "EXPAND", "COMPRESS"};
        ASSERT_EQ(wells.Size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(wells.At(std::size_t(i))->m_name, names[i]);
            EXPECT_NEAR(wells.At(std::size_t(i))->m_value, ratio * totals[i], 1e-9) << names[i];
            EXPECT_EQ(trace[3 + std::size_t(i)].rfind(std::string(names[i]) + "  ", 0), 0u);
        }
    }
    // The first case by its numbers: I1 66.3246 of 116.3246 begin total, ratio 2.57899.
    const std::unique_ptr<tlvReservoirModel> model = PairCase();
    WellRateList wells;
    ASSERT_EQ(model->ComputeWellPairConnections(0, 1, wells, 1, 0.5, 0.5, 0), 0);
    EXPECT_NEAR(wells.At(0)->m_value, 171.050441941, 1e-8);
    EXPECT_NEAR(wells.Find("P")->m_value, 232.109204507, 1e-8);
}

TEST(WellPairConnections, WithoutWellRatesTheListHoldsThePlainTotals)
{
    // No well has a state at day 100: every pair keeps its raw bundle flow, S_r = 0, ratio 1.
    const std::unique_ptr<tlvReservoirModel> model = PairCase(false);
    WellRateList wells;
    std::vector<std::string> trace;
    ASSERT_EQ(model->ComputeWellPairConnections(0, 1, wells, 1, 0.5, 0.5, 0, &trace), 0);
    const double expected[] = {130, 170, 50, 20, 30};
    ASSERT_EQ(wells.Size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(wells.At(i)->m_value, expected[i], 1e-9);
    EXPECT_EQ(trace.size(), 5u);

    // Bundle arrays all 0 (not computed): the largest value is 0, so every factor is 1.
    const std::unique_ptr<tlvReservoirModel> flat = PairCase();
    for (std::size_t s = 0; s < flat->m_streamLines->m_steps->Size(); ++s)
        for (const auto& bank : flat->m_streamLines->m_steps->At(s)->m_banks)
            for (std::size_t i = 0; i < bank->m_strips.Size(); ++i)
                bank->m_strips.At(i)->GetValues("LXSLL")->assign(2, 0.0);
    trace.clear();
    ASSERT_EQ(flat->ComputeWellPairConnections(0, 1, wells, 1, 0.5, 0.5, 0, &trace), 0);
    EXPECT_EQ(trace[0], "I1 to P w: 1");
    EXPECT_EQ(trace[2], "I1 to COMPRESS w: 1");
    // I1→P 80, I2→P 30, EXPAND→P 0, I1→COMPRESS 20: begin total 130, ratio 300 / 130.
    EXPECT_NEAR(wells.Find("I1")->m_value, 100 * 300.0 / 130, 1e-9);
}

TEST(WellPairConnections, CasesAndTimesThatCannotBeComputedGiveACode)
{
    WellRateList wells;
    const std::unique_ptr<tlvReservoirModel> model = PairCase();
    // The simulation start, before any flow, and indexes outside the report times.
    EXPECT_EQ(model->ComputeWellPairConnections(0, 0, wells, 1, 1, 0.5, 0), kAnalysisFirstReportTime);
    EXPECT_EQ(model->ComputeWellPairConnections(0, 2, wells, 1, 1, 0.5, 0), kAnalysisTimeNotFound);
    EXPECT_EQ(model->ComputeWellPairConnections(0, -1, wells, 1, 1, 0.5, 0), kAnalysisTimeNotFound);

    // The flat interface finds the index by the text and passes the computation's code up.
    wells.Add("OLD", std::make_unique<WellRateItem>(WellRateItem{"OLD", 1.0}));
    EXPECT_EQ(ComputeWellPairConnections(model.get(), 0, "2010-02-01 00:00:00.000000", wells, 1, 1, 0.5, 0),
              kAnalysisTimeNotFound);
    EXPECT_EQ(wells.Size(), 0u);
    EXPECT_EQ(ComputeWellPairConnections(model.get(), 0, "2010-01-01 00:00:00.000000", wells, 1, 1, 0.5, 0),
              kAnalysisFirstReportTime);
    EXPECT_EQ(ComputeWellPairConnections(model.get(), 0, "2010-04-11 00:00:00.000000", wells, 1, 1, 0.5, 0), 0);
    EXPECT_EQ(wells.Size(), 5u);

    EXPECT_EQ(ComputeWellPairConnections(nullptr, 0, "2010-04-11 00:00:00.000000", wells, 1, 1, 0.5, 0),
              kAnalysisNoRestart);
    const std::unique_ptr<tlvReservoirModel> noStreamlines = PairCase();
    noStreamlines->m_streamLines.reset();
    EXPECT_EQ(noStreamlines->ComputeWellPairConnections(0, 1, wells, 1, 1, 0.5, 0), kAnalysisNoStreamlines);
    const std::unique_ptr<tlvReservoirModel> noRestart = PairCase();
    noRestart->m_solution.reset();
    EXPECT_EQ(noRestart->ComputeWellPairConnections(0, 1, wells, 1, 1, 0.5, 0), kAnalysisNoRestart);
}
