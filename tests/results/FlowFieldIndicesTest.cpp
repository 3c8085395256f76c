// Oil potential, flow intensity, flow-field classes and favourable patches on small cases built in
// memory: the codes, the zero cases of the formulas and the patch rules.

#include "results/AnalysisCodes.h"
#include "tests/results/AnalysisCaseBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

using analysistest::CaseBuilder;

namespace {

const char* const kPotentialInputs[] = {"OIL_DEN", "BO", "SOIL", "OILKR", "WATKR", "OIL_VISC", "WAT_VISC"};
const char* const kFlowInputs[] = {"FLOOILI+", "FLOOILJ+", "FLOWATI+", "FLOWATJ+", "RPORV"};

// A 2x1x1 case with every input of the potential and the intensity, all cells alike.
CaseBuilder CompleteCase()
{
    CaseBuilder c(2, 1, 1);
    c.Init("DZ", c.Fill(10)).Init("PORO", c.Fill(0.2f)).Init("PERMX", c.Fill(100));
    for (const char* name : kPotentialInputs)
        c.Restart(name, c.Fill(0.5f));
    for (const char* name : kFlowInputs)
        c.Restart(name, c.Fill(1.0f));
    return c;
}

} // namespace

TEST(FlowFieldIndices, MissingPartsAndArraysGiveTheirCodesAndAddNothing)
{
    {
        tlvReservoirModel empty;
        empty.m_geologicalModel = std::make_shared<tlvGeologicalModel>();
        EXPECT_EQ(empty.ComputeOilPotential(), kAnalysisNoRestart);
        EXPECT_EQ(empty.ComputeFlowDynamics(), kAnalysisNoRestart);
        EXPECT_EQ(empty.ComputeScalarField(5, -5.5), kAnalysisNoRestart);
        EXPECT_EQ(empty.ComputeFavourableRegions(1, 1, "SYYFSDL"), kAnalysisNoRestart);
    }
    {
        CaseBuilder c = CompleteCase();
        c->m_geologicalModel.reset();
        EXPECT_EQ(c->ComputeOilPotential(), kAnalysisNoGeologicalModel);
        EXPECT_EQ(c->ComputeFlowDynamics(), kAnalysisNoGeologicalModel);
        EXPECT_EQ(c->ComputeFavourableRegions(1, 1, "SYYFSDL"), kAnalysisNoGeologicalModel);
        // The classification needs only the restart result: here its inputs are missing.
        EXPECT_EQ(c->ComputeScalarFlowField(5, -5.5), kAnalysisInputMissing);
    }
    struct Case
    {
        const char* what;
        void (*change)(CaseBuilder&);
        int potential;
        int intensity;
        // What the missing-input query names for each: absent arrays, never arrays cut short.
        std::vector<std::string> potentialLacks = {};
        std::vector<std::string> intensityLacks = {};
    };
    const Case cases[] = {
        {"no PERMX",
         [](CaseBuilder& c) {
             c->m_geologicalModel->m_realProperties.Clear();
             c.Init("DZ", c.Fill(1)).Init("PORO", c.Fill(1));
         },
         kAnalysisInitPropertyMissing,
         0,
         {"PERMX"}},
        {"no PORO",
         [](CaseBuilder& c) {
             c->m_geologicalModel->m_realProperties.Clear();
             c.Init("DZ", c.Fill(1)).Init("PERMX", c.Fill(1));
         },
         kAnalysisInitPropertyMissing,
         kAnalysisInitPropertyMissing,
         {"PORO"},
         {"PORO"}},
        {"empty DZ",
         [](CaseBuilder& c) { c->m_geologicalModel->FindRealProperty("DZ")->GetRealArray()->clear(); },
         kAnalysisInputMissing,
         0,
         {"DZ"}},
        {"no BO",
         [](CaseBuilder& c) { c->m_solution->m_propertyArrays.Remove("BO"); },
         kAnalysisInputMissing,
         0,
         {"BO"}},
        {"no RPORV",
         [](CaseBuilder& c) { c->m_solution->m_propertyArrays.Remove("RPORV"); },
         0,
         kAnalysisInputMissing,
         {},
         {"RPORV"}},
        {"short SOIL at a report time",
         [](CaseBuilder& c) {
             c->m_solution->FindPropertyArray("SOIL")->FindAtTime(100.0)->GetRealArray()->pop_back();
         },
         kAnalysisInputMissing, 0},
        {"short FLOWATJ+",
         [](CaseBuilder& c) {
             c->m_solution->FindPropertyArray("FLOWATJ+")->FindAtTime(100.0)->GetRealArray()->pop_back();
         },
         0, kAnalysisInputMissing},
        {"two layers without K+ flows",
         [](CaseBuilder& c) { c->m_geologicalModel->m_nz = 2; },
         0,
         kAnalysisInputMissing,
         {},
         {"FLOOILK+", "FLOWATK+"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        CaseBuilder c = CompleteCase();
        test.change(c);
        using Step = tlvReservoirModel::AnalysisStep;
        EXPECT_EQ(c->MissingAnalysisInputs(Step::OilPotential), test.potentialLacks);
        EXPECT_EQ(c->MissingAnalysisInputs(Step::FlowDynamics), test.intensityLacks);
        EXPECT_EQ(c->ComputeOilPotential(), test.potential);
        EXPECT_EQ(c->ComputeFlowDynamics(), test.intensity);
        if (test.potential != 0) {
            EXPECT_FALSE(c->m_solution->FindPropertyArray("SYYQL"));
        }
        if (test.intensity != 0) {
            EXPECT_FALSE(c->m_solution->FindPropertyArray("SDLXQDN"));
        }
    }

    // The later steps: the classes read the first two steps' arrays, the Lorenz curves the times of
    // flight of a streamline run, the dispersity the patches it is given.
    using Step = tlvReservoirModel::AnalysisStep;
    CaseBuilder c = CompleteCase();
    EXPECT_EQ(c->MissingAnalysisInputs(Step::ScalarField), (std::vector<std::string>{"SYYQL", "SDLXQD"}));
    EXPECT_EQ(c->MissingAnalysisInputs(Step::Lorenz), (std::vector<std::string>{"TIME_END", "TIME_BEG"}));
    EXPECT_EQ(c->MissingAnalysisInputs(Step::Dispersity, "SYYFSDH"), std::vector<std::string>{"SYYFSDH"});
    ASSERT_EQ(c->ComputeOilPotential(), 0);
    ASSERT_EQ(c->ComputeFlowDynamics(), 0);
    EXPECT_TRUE(c->MissingAnalysisInputs(Step::ScalarField).empty());
    c->m_solution.reset();
    EXPECT_TRUE(c->MissingAnalysisInputs(Step::OilPotential).empty()) << "no restart has its own code";
}

TEST(FlowFieldIndices, OilPotentialOfEachCellFollowsTheFormulaAndItsZeroCases)
{
    // Cell 0 is the worked cell: lambda_o 0.25, lambda_w 0.4, f = 0.25 / 0.65 × 0.6, factor 1,
    // SYYQL = f × 100 × 10 × 0.2 × 0.001 × 800 / 1.25 = 29.538462.
    CaseBuilder c(6, 1, 1);
    c.Init("DZ", c.Fill(10)).Init("PORO", c.Fill(0.2f)).Init("PERMX", {1000, 1000, 1000, 1000, 0.5f, 1000});
    c.Restart("OIL_DEN", c.Fill(800)).Restart("SOIL", c.Fill(0.6f));
    c.Restart("BO", {1.25f, 1.25f, 1.25f, 0, 1.25f, 1.25f});
    c.Restart("OILKR", {0.5f, 0.5f, 0, 0.5f, 0.5f, 0.5f});
    c.Restart("WATKR", {0.2f, 0.2f, 0, 0.2f, 0.2f, 0.2f});
    c.Restart("OIL_VISC", {2, 0, 2, 2, 2, 2});
    c.Restart("WAT_VISC", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0});
    ASSERT_EQ(c->ComputeOilPotential(), 0);
    const std::vector<float> potential = c.Values("SYYQL");
    ASSERT_EQ(potential.size(), 6u);
    EXPECT_NEAR(potential[0], 29.538462, 1e-4);
    EXPECT_EQ(potential[1], 0.0f) << "OIL_VISC 0";
    EXPECT_EQ(potential[2], 0.0f) << "both mobilities 0";
    EXPECT_EQ(potential[3], 0.0f) << "BO 0";
    EXPECT_EQ(potential[4], 0.0f) << "PERMX below 1";
    EXPECT_NEAR(potential[5], 76.8, 1e-4) << "WAT_VISC 0: the oil carries all the flow";

    // A second run appends behind the first: what a lookup sees does not change.
    ASSERT_EQ(c->ComputeOilPotential(), 0);
    EXPECT_EQ(c->m_solution->FindPropertyArray("SYYQL")->Size(), 2u);
    EXPECT_EQ(c.Values("SYYQL"), potential);

    // A largest PERMX of 1 or less: every factor is 0, none is NaN.
    CaseBuilder low = CompleteCase();
    *low->m_geologicalModel->FindRealProperty("PERMX")->GetRealArray() = {1.0f, 0.3f};
    ASSERT_EQ(low->ComputeOilPotential(), 0);
    EXPECT_EQ(low.Values("SYYQL"), (std::vector<float>{0, 0}));
}

TEST(FlowFieldIndices, IntensityIsTheFlowLengthPerReservoirPoreVolume)
{
    CaseBuilder c(2, 1, 1);
    c.Init("PORO", c.Fill(0.2f));
    c.Restart("FLOOILI+", {3, 3})
        .Restart("FLOWATI+", {-1, -1})
        .Restart("FLOOILJ+", {0, 0})
        .Restart("FLOWATJ+", {3, 3});
    c.Restart("RPORV", {2, 0});
    // One layer: the K+ flows are neither needed nor read.
    ASSERT_EQ(c->ComputeFlowDynamics(), 0);
    EXPECT_EQ(c.Values("SDLXQDN"), (std::vector<float>{2.5f, 0}));
    const std::vector<float> logs = c.Values("SDLXQD");
    EXPECT_NEAR(logs[0], std::log(2.5), 1e-6);
    EXPECT_EQ(logs[1], 0.0f) << "RPORV 0";

    // A report time without a flow array's property reads zeros there.
    CaseBuilder gap(1, 1, 1, {}, {100.0, 200.0});
    gap.Init("PORO", {0.2f});
    for (const char* name : kFlowInputs)
        gap.RestartAt(name, 100.0, {4});
    gap.RestartAt("FLOOILI+", 200.0, {4}).RestartAt("RPORV", 200.0, {2});
    ASSERT_EQ(gap->ComputeFlowDynamics(), 0);
    EXPECT_NEAR(gap.Values("SDLXQDN", 100.0)[0], std::sqrt(64.0f + 64.0f) / 4.0f, 1e-6);
    EXPECT_EQ(gap.Values("SDLXQDN", 200.0), (std::vector<float>{2}));
}

TEST(FlowFieldIndices, ClassesPutValuesAtTheLimitsIntoTheUpperClass)
{
    CaseBuilder c(4, 1, 1);
    c.Restart("SYYQL", {4, 4, 5, 5}).Restart("SDLXQD", {-6, -5.5f, -6, -5.5f});
    ASSERT_EQ(c->ComputeScalarFlowField(5.0, -5.5), 0);
    EXPECT_EQ(c.Values("BLLC"), (std::vector<float>{1, 2, 3, 4}));
    // Recomputed in place: one property per report time, with the new classes.
    ASSERT_EQ(c->ComputeScalarFlowField(4.0, -7.0), 0);
    EXPECT_EQ(c->m_solution->FindPropertyArray("BLLC")->Size(), 1u);
    EXPECT_EQ(c.Values("BLLC"), (std::vector<float>{4, 4, 4, 4}));
    CaseBuilder mismatch(4, 1, 1);
    mismatch.Restart("SYYQL", {4, 4, 5, 5}).Restart("SDLXQD", {-6, -5.5f});
    EXPECT_EQ(mismatch->ComputeScalarFlowField(5.0, -5.5), kAnalysisInputMissing);
}

TEST(FlowFieldIndices, PatchesAreFourConnectedWithinALayerAndNumberedInScanOrder)
{
    // Layer 1 is a checkerboard of classes 3 and 1 (patches touch only diagonally); layer 2 is all
    // class 3 with its middle column inactive, which cuts it in two.
    CaseBuilder c(3, 3, 2, {10, 13, 16});
    std::vector<float> classes = {3, 1, 3, 1, 3, 1, 3, 1, 3};
    classes.insert(classes.end(), 6, 3.0f);
    c.Restart("BLLC", classes);
    EXPECT_EQ(c->ComputeFavourableRegions(1, 1, "SYYFSDL"), 0);
    EXPECT_EQ(c->ComputeFavourableRegions(3, 3, "SYYFSDH"), 0);
    EXPECT_EQ(c.Values("SYYFSDH"), (std::vector<float>{1, 0, 2, 0, 3, 0, 4, 0, 5, 1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(c.Values("SYYFSDL"), (std::vector<float>{0, 1, 0, 2, 0, 3, 0, 4, 0, 0, 0, 0, 0, 0, 0}));

    // Relabelled in place after the classes change.
    c->m_solution->FindPropertyArray("BLLC")->FindAtTime(100.0)->GetRealArray()->assign(15, 3.0f);
    EXPECT_EQ(c->ComputeFavourableRegions(3, 3, "SYYFSDH"), 0);
    EXPECT_EQ(c->m_solution->FindPropertyArray("SYYFSDH")->Size(), 1u);
    EXPECT_EQ(c.Values("SYYFSDH"), (std::vector<float>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 1, 2}));

    CaseBuilder without(2, 1, 1);
    without.Restart("SWAT", without.Fill(0.2f));
    EXPECT_EQ(without->ComputeFavourableRegions(3, 3, "SYYFSDH"), kAnalysisInputMissing);
    CaseBuilder shortClasses(3, 1, 1);
    shortClasses.Restart("BLLC", {3, 3});
    EXPECT_EQ(shortClasses->ComputeFavourableRegions(3, 3, "SYYFSDH"), kAnalysisInputMissing);
}
