/*
 * Tests the spherical model and the kriging estimator on small sample sets with known answers. A
 * test sets samples, calls Estimate for one location, and then reads the result and the weights
 * which that call left in the object. The expected status is 0 for a solved system, 1 for one that
 * cannot be solved and 2 when there are no samples.
 */
#include "geometry/tlvGsKriging.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <sstream>
#include <stdexcept>

using talven::utils::covarSpherical;
using talven::utils::tlvGsKriging;

namespace {

// The message stream is set on the class, not on one estimator. TearDown must point it back to
// std::cerr before m_messages is destroyed, or later messages would go to a dead stream.
class KrigingTest : public ::testing::Test {
protected:
    void SetUp() override { tlvGsKriging::SetMessageStream(&m_messages); }
    void TearDown() override { tlvGsKriging::SetMessageStream(&std::cerr); }
    std::ostringstream m_messages;
};

} // namespace

TEST(CovarSpherical, RisesFromTheNuggetToTheSillAtTheRange)
{
    const covarSpherical model(20, 0.5, 10);
    EXPECT_DOUBLE_EQ(model.Value(1, 1, 1, 1), 0.5);
    // Half the range: 1.5 * 0.5 - 0.5 * 0.125 = 0.6875 of the sill 20, plus the nugget 0.5, gives
    // 14.25.
    EXPECT_DOUBLE_EQ(model.Value(0, 0, 5, 0), 0.5 + 20 * (0.75 - 0.0625));
    // The distance is hypot(6, 8) = 10, exactly the range; beyond it the value stays flat.
    EXPECT_DOUBLE_EQ(model.Value(0, 0, 6, 8), 20.5);
    EXPECT_DOUBLE_EQ(model.Value(0, 0, 30, 0), 20.5);
}

TEST_F(KrigingTest, EstimateAtASampleReturnsItWithWeightsSummingToOne)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(0, 100);
    std::vector<double> xs, ys, values;
    for (int i = 0; i < 15; ++i) {
        xs.push_back(u(rng));
        ys.push_back(u(rng));
        values.push_back(u(rng));
    }
    tlvGsKriging kriging(20, 0.0, 40);
    kriging.SetSamples(xs, ys, values);
    for (int i = 0; i < 15; ++i) {
        double result = -1;
        ASSERT_EQ(kriging.Estimate(xs[i], ys[i], result), 0);
        EXPECT_NEAR(result, values[i], 1e-8) << i;
        const auto& w = kriging.GetWeights();
        ASSERT_EQ(w.size(), 15u);
        EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), 1.0, 1e-10);
    }
    // Between the samples the estimate stays within their range and the weights still sum to one.
    for (double x = 5; x < 100; x += 17) {
        double result = -1;
        ASSERT_EQ(kriging.Estimate(x, 100 - x, result), 0);
        // Kriging weights can be negative, so an estimate may overshoot the samples; the bounds
        // allow 20 at either end.
        EXPECT_GE(result, *std::min_element(values.begin(), values.end()) - 20);
        EXPECT_LE(result, *std::max_element(values.begin(), values.end()) + 20);
        const auto& w = kriging.GetWeights();
        EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), 1.0, 1e-10);
    }
    EXPECT_NE(m_messages.str().find("... using Gauss instead"), std::string::npos);
}

TEST_F(KrigingTest, FarSamplesShareTheWeightEquallyAndOneSampleIsCopied)
{
    tlvGsKriging kriging(20, 0.001, 1);
    // With range 1, all distances between samples and to the centre lie on the flat part of the
    // model. Nothing favours one sample, so the result is (1 + 2 + 3 + 6) / 4 = 3.
    kriging.SetSamples({0, 100, 0, 100}, {0, 0, 100, 100}, {1, 2, 3, 6});
    double result = 0;
    ASSERT_EQ(kriging.Estimate(50, 50, result), 0);
    EXPECT_NEAR(result, 3.0, 1e-9);
    for (double w : kriging.GetWeights())
        EXPECT_NEAR(w, 0.25, 1e-9);

    tlvGsKriging single(20, 0.001, 10);
    single.SetSamples({3}, {4}, {7.5});
    ASSERT_EQ(single.Estimate(50, 50, result), 0);
    EXPECT_DOUBLE_EQ(result, 7.5);
}

TEST_F(KrigingTest, CoincidentSamplesStillSolve)
{
    tlvGsKriging kriging(20, 0.0, 10);
    // Two samples at (1, 1) give the system two identical rows. The estimate must still come out
    // near their mean, (2 + 4) / 2 = 3, with a wider tolerance than elsewhere.
    kriging.SetSamples({1, 1, 5}, {1, 1, 5}, {2, 4, 9});
    double result = 0;
    ASSERT_EQ(kriging.Estimate(1, 1, result), 0);
    EXPECT_NEAR(result, 3.0, 1e-2);
}

TEST_F(KrigingTest, EmptyNeighbourhoodAndVanishingPivotLeaveTheResult)
{
    tlvGsKriging kriging(20, 0.0, 10);
    // 42 is a marker value: a failed Estimate must not write to its output.
    double result = 42;
    EXPECT_EQ(kriging.Estimate(0, 0, result), 2);
    EXPECT_EQ(result, 42);
    EXPECT_NE(m_messages.str().find("Empty neighborhood. No kriging to be done. "), std::string::npos);

    // A model without sill or nugget has no covariance at all: the first pivot vanishes.
    tlvGsKriging flat(0, 0, 10);
    flat.SetSamples({0, 1}, {0, 0}, {1, 2});
    EXPECT_EQ(flat.Estimate(0.5, 0, result), 1);
    EXPECT_EQ(result, 42);
}

TEST_F(KrigingTest, SamplesOfDifferentSizesAreRefusedAndEmptyOnesIgnored)
{
    tlvGsKriging kriging(20, 0.0, 10);
    kriging.SetSamples({0, 1}, {0, 0}, {1, 2});
    EXPECT_THROW(kriging.SetSamples({0}, {0, 1}, {1}), std::invalid_argument);
    try {
        kriging.SetSamples({0}, {0}, {});
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Input vector size are different.");
    }
    kriging.SetSamples({}, {}, {});
    EXPECT_EQ(kriging.GetSamples().size(), 2u);
}

TEST_F(KrigingTest, NewSamplesOrModelReplaceTheSolvedSystem)
{
    tlvGsKriging kriging(20, 0.0, 10);
    kriging.SetSamples({0, 4, 8}, {0, 0, 0}, {1, 2, 3});
    double first = 0;
    ASSERT_EQ(kriging.Estimate(4, 0, first), 0);
    EXPECT_NEAR(first, 2.0, 1e-9);
    // Same locations, new values: a solution kept from the first set would return 2 again.
    kriging.SetSamples({0, 4, 8}, {0, 0, 0}, {1, 7, 3});
    double second = 0;
    ASSERT_EQ(kriging.Estimate(4, 0, second), 0);
    EXPECT_NEAR(second, 7.0, 1e-9);
    // Without any covariance the system cannot be solved.
    kriging.SetModel(0, 0, 10);
    EXPECT_EQ(kriging.Estimate(4, 0, second), 1);
}
