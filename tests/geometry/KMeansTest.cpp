#include "geometry/KMeans.h"

#include <gtest/gtest.h>

#include <vector>

TEST(KMeans, EvenlySpacedStartSeparatesTwoClumps)
{
    // Mode 2 with n = 10 and k = 3 starts at samples 0, 3 and 6.
    std::vector<double> samples;
    for (int i = 0; i < 10; ++i) {
        samples.push_back(i < 5 ? 0.0 + i * 0.1 : 100.0 + i * 0.1);
        samples.push_back(0.0);
    }
    KMeans kmeans(2, 3);
    kmeans.SetInitMode(2);
    kmeans.SetMaxIterations(1);
    std::vector<int> labels(10);
    std::vector<double> centres(6);
    ASSERT_EQ(kmeans.Cluster(samples.data(), 10, labels.data(), centres.data()), 0);
    // After one pass from samples 0 (0.0), 3 (0.3), 6 (100.6): 0..1 -> 0; 2..4 -> 1; 5..9 -> 2.
    EXPECT_NEAR(centres[0], 0.05, 1e-12);
    EXPECT_NEAR(centres[2], 0.3, 1e-12);
    EXPECT_NEAR(centres[4], 100.7, 1e-12);

    KMeans full(2, 2);
    full.SetInitMode(2);
    ASSERT_EQ(full.Cluster(samples.data(), 10, labels.data(), centres.data()), 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(labels[i], i < 5 ? 0 : 1) << i;
    EXPECT_NEAR(centres[0], 0.2, 1e-12);
    EXPECT_NEAR(centres[2], 100.7, 1e-12);
}

TEST(KMeans, TiesGoToTheLowerCentreAndAnEmptyClusterKeepsItsCentre)
{
    // Mode 2 starts all three centres at 5: every tie goes to the lower centre, so centre 2
    // never gets a sample and keeps its start.
    const std::vector<double> samples{5, 5, 5, 9};
    KMeans kmeans(1, 3);
    kmeans.SetInitMode(2);
    std::vector<int> labels(4);
    std::vector<double> centres(3);
    ASSERT_EQ(kmeans.Cluster(samples.data(), 4, labels.data(), centres.data()), 0);
    EXPECT_EQ(labels, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(centres, (std::vector<double>{9, 5, 5}));
}

TEST(KMeans, StopsAfterTenStablePassesOrTheIterationLimit)
{
    const std::vector<double> spread{0, 2, 10, 12};
    std::vector<int> labels(4);
    std::vector<double> centres(2);
    KMeans stable(1, 2);
    stable.SetInitMode(2);
    ASSERT_EQ(stable.Cluster(spread.data(), 4, labels.data(), centres.data()), 0);
    // Mean distance 1 from the first pass on: passes 2 to 11 count as stable.
    EXPECT_EQ(stable.GetPassCount(), 11);

    // Every sample on its centre: a mean of 0 never counts as stable.
    const std::vector<double> exact{1, 1, 9, 9};
    KMeans exactRun(1, 2);
    exactRun.SetInitMode(2);
    ASSERT_EQ(exactRun.Cluster(exact.data(), 4, labels.data(), centres.data()), 0);
    EXPECT_EQ(exactRun.GetPassCount(), 500);
}

TEST(KMeans, RandomStartPicksASampleOfEachBlockAndBadCountsAreRefused)
{
    std::vector<double> samples;
    for (int i = 0; i < 1000; ++i)
        samples.push_back(i);
    std::vector<int> labels(1000);
    std::vector<double> centres(4);
    KMeans kmeans(1, 4);
    kmeans.SetMaxIterations(1);
    ASSERT_EQ(kmeans.Cluster(samples.data(), 1000, labels.data(), centres.data()), 0);
    for (int c = 0; c < 4; ++c) {
        EXPECT_GE(centres[c], 0.0);
        EXPECT_LT(centres[c], 1000.0);
    }

    KMeans tooMany(1, 5);
    EXPECT_EQ(tooMany.Cluster(samples.data(), 4, labels.data(), centres.data()), -1);
    KMeans none(1, 0);
    EXPECT_EQ(none.Cluster(samples.data(), 4, labels.data(), centres.data()), -1);
}
