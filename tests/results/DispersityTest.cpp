// Patch areas and perimeters of a label property and the entropy weights over the report steps,
// on small grids of 10 x 10 cells built in memory.

#include "results/AnalysisCodes.h"
#include "tests/results/AnalysisCaseBuilder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using analysistest::CaseBuilder;

TEST(Dispersity, AreasAndPerimetersOfPatchesInALayer)
{
    const float nan = std::nanf("");
    const struct
    {
        const char* what;
        std::vector<int> inactive;
        std::vector<float> labels; // 3x3, active cells only
        std::vector<float> areas, perimeters;
    } cases[] = {
        {"no favourable cell", {}, std::vector<float>(9, 0.0f), {900}, {120}},
        {"one cell in the middle", {}, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {800, 100}, {160, 40}},
        {"one cell in the corner", {}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, {800, 100}, {120, 40}},
        {"two patches touching diagonally", {}, {1, 0, 0, 0, 2, 0, 0, 0, 0}, {700, 100, 100}, {160, 40, 40}},
        // The side towards the inactive cell is no border.
        {"an inactive neighbour", {1}, {1, 0, 0, 0, 0, 0, 0, 0}, {700, 100}, {100, 30}},
        // Labels that name no patch are left out; the vectors grow to the largest label.
        {"labels out of range", {}, {-1, nan, 1e9f, 0, 3, 0, 0, 0, 0}, {500, 0, 0, 100}, {120, 0, 0, 40}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        CaseBuilder c(3, 3, 1, test.inactive);
        c.Restart("SYYFSDH", test.labels);
        std::vector<float> areas, perimeters;
        ASSERT_EQ(c->ComputeDispersity("SYYFSDH", 1, 0, areas, perimeters), 0);
        ASSERT_EQ(areas.size(), test.areas.size());
        for (size_t i = 0; i < areas.size(); ++i) {
            EXPECT_NEAR(areas[i], test.areas[i], 1e-3) << i;
            EXPECT_NEAR(perimeters[i], test.perimeters[i], 1e-3) << i;
        }
    }
}

TEST(Dispersity, EachSideOfACellIsMeasuredOnItsOwnEdge)
{
    // Cell 0 is a trapezoid: its J-1 edge is 10 long, its J+1 edge (shared with cell 1, same
    // patch) 20, its I+1 edge sqrt(200). Cell 1 is a 20 x 10 rectangle.
    CaseBuilder c(1, 2, 1);
    tlvGridGeometry& geometry = *c->m_geologicalModel->m_gridGeometry;
    const tlvPoint3f trapezoid[4] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {20, 10, 0}};
    const tlvPoint3f rectangle[4] = {{0, 10, 0}, {20, 10, 0}, {0, 20, 0}, {20, 20, 0}};
    for (int p = 0; p < 4; ++p) {
        geometry.GetCell(0)->m_points[size_t(p)] = trapezoid[p];
        geometry.GetCell(1)->m_points[size_t(p)] = rectangle[p];
    }
    c.Restart("SYYFSDH", {1, 1});
    std::vector<float> areas, perimeters;
    ASSERT_EQ(c->ComputeDispersity("SYYFSDH", 1, 0, areas, perimeters), 0);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_NEAR(areas[1], 150.0f + 200.0f, 1e-3);
    EXPECT_NEAR(perimeters[1], (10 + std::sqrt(200.0f) + 10) + (10 + 10 + 20), 1e-3);

    // A cell whose corners all coincide has no area, and no NaN.
    for (int p = 0; p < 4; ++p)
        geometry.GetCell(0)->m_points[size_t(p)] = {5, 5, 0};
    areas.clear(), perimeters.clear();
    ASSERT_EQ(c->ComputeDispersity("SYYFSDH", 1, 0, areas, perimeters), 0);
    EXPECT_NEAR(areas[1], 200.0f, 1e-3);

    EXPECT_EQ(c->ComputeDispersity("SYYFSDH", 1, 1, areas, perimeters), kAnalysisNoStepProperty);
    EXPECT_EQ(c->ComputeDispersity("SYYFSDL", 1, 0, areas, perimeters), kAnalysisInputMissing);
    EXPECT_EQ(c->ComputeDispersity("SYYFSDH", 2, 0, areas, perimeters), kAnalysisNoGeologicalModel);
}

TEST(Dispersity, WeightsAndScoresOverTheStepsWithTheirDump)
{
    testsupport::TempDir dir;
    CaseBuilder c(3, 3, 1, {}, {100, 200, 300});
    c->SetCasePath(dir.File("CASE"));
    // Step 1: two one-cell patches; step 2: one patch of three cells; step 3: a patch of two
    // cells and one of one cell, which the minimum area of 150 leaves out.
    c.RestartAt("SYYFSDH", 100, {1, 0, 2, 0, 0, 0, 0, 0, 0});
    c.RestartAt("SYYFSDH", 200, {1, 1, 1, 0, 0, 0, 0, 0, 0});
    c.RestartAt("SYYFSDH", 300, {1, 1, 0, 0, 0, 0, 0, 0, 2});
    std::vector<double> weights, scores;
    ASSERT_EQ(c->ComputeDispersityWeights("SYYFSDH", 1, weights, scores, 150.0), 0);
    ASSERT_EQ(weights.size(), 3u);
    ASSERT_EQ(scores.size(), 3u);
    // Mean areas 0, 300, 200 (step 1 keeps no patch); densities 0, 1/300, 1/200; shape indices
    // 0, 80 × 0.25 / sqrt(300), 60 × 0.25 / sqrt(200).
    const double a[] = {1.0, 0.0, 1.0 / 3.0};
    const double d[] = {0.0, (1.0 / 300) / (1.0 / 200), 1.0};
    const double s[] = {0.0, 1.0, (15 / std::sqrt(200.0)) / (20 / std::sqrt(300.0))};
    auto divergence = [](const double* x) {
        const double sum = x[0] + x[1] + x[2];
        double e = 0;
        for (int m = 0; m < 3; ++m)
            if (x[m] != 0)
                e += x[m] / sum * std::log(x[m] / sum);
        return 1 + e / std::log(3.0);
    };
    const double total = divergence(a) + divergence(d) + divergence(s);
    EXPECT_NEAR(weights[0], divergence(a) / total, 1e-12);
    EXPECT_NEAR(weights[1], divergence(d) / total, 1e-12);
    EXPECT_NEAR(weights[2], divergence(s) / total, 1e-12);
    for (int m = 0; m < 3; ++m)
        EXPECT_NEAR(scores[size_t(m)], weights[1] * d[m] + weights[0] * a[m] + weights[2] * s[m], 1e-12) << m;

    std::ifstream dump(dir.File("all_ts.txt"));
    std::stringstream text;
    text << dump.rdbuf();
    EXPECT_EQ(text.str().substr(0, 32), "@ 100\n1   100   40\n2   100   40\n");
    EXPECT_NE(text.str().find(">>> 汇总指标 \n100   0   0   0\n200   300   "), std::string::npos)
        << text.str();

    // One step, or steps that are all alike: nothing tells the steps apart, every weight is 0.
    CaseBuilder one(3, 3, 1);
    one->SetCasePath(dir.File("ONE"));
    one.Restart("SYYFSDH", {1, 0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(one->ComputeDispersityWeights("SYYFSDH", 1, weights, scores, 0.0), 0);
    EXPECT_EQ(weights, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(scores, (std::vector<double>{0}));
    EXPECT_EQ(one->ComputeDispersityWeights("BLLC", 1, weights, scores, 0.0), kAnalysisInputMissing);
    EXPECT_TRUE(weights.empty());
}
