// The mean pore volume of the feature-model connection quantities counts active cells only.
#include "pages/PoreVolumeMean.h"

#include <gtest/gtest.h>

namespace {

struct MeanCase {
    const char* name;
    std::vector<float> porv;
    std::vector<std::int32_t> active;
    bool perGridCell;
    double mean;
};

class PoreVolumeMeanTest : public ::testing::TestWithParam<MeanCase> {};

TEST_P(PoreVolumeMeanTest, CountsTheCellsTheArrayHoldsForActiveCellsOnly)
{
    const MeanCase& c = GetParam();
    EXPECT_DOUBLE_EQ(featurepage::MeanPoreVolume(c.porv, &c.active, c.perGridCell), c.mean);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PoreVolumeMeanTest,
    ::testing::Values(
        // INIT PORV of four grid cells, two inactive with 0: the mean is the active cells' 3, not 1.5.
        MeanCase{"InitPorvSkipsInactiveCells", {2, 0, 4, 0}, {0, -1, 1, -1}, true, 3.0},
        // An RPORV already holds active cells only.
        MeanCase{"RporvTakesEveryValue", {2, 4}, {0, -1, 1, -1}, false, 3.0},
        // An active map shorter than the array leaves the cells it does not reach out.
        MeanCase{"CellsBeyondTheActiveMapDoNotCount", {2, 4, 9}, {0, 1}, true, 3.0},
        MeanCase{"NoActiveCellGivesZero", {2, 4}, {-1, -1}, true, 0.0},
        MeanCase{"NoValuesGiveZero", {}, {}, false, 0.0}),
    [](const ::testing::TestParamInfo<MeanCase>& info) { return std::string(info.param.name); });

TEST(PoreVolumeMean, WithoutAnActiveMapNoGridCellCounts)
{
    EXPECT_EQ(featurepage::MeanPoreVolume({2, 4}, nullptr, true), 0.0);
}

} // namespace
