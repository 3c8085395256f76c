// The feature points of the wells: one per well by default, whatever their spacing and path; the
// options that add or take away points still do.

#include "FeatureModelSupport.h"

#include "deck/featuremodel/FeaturePoints.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace {

// 8 × 4 × 3 cells of 100 × 100 × 10: an injector and a producer in neighbouring columns, a
// deviated producer crossing three columns, and a fourth well in a corner column.
std::string WellsDeck()
{
    std::ostringstream out;
    out << "RUNSPEC\nDIMENS\n 8 4 3 /\nGRID\n"
        << fmtest::CornerPointGrid(8, 4, 3, 100, 100, 10)
        << "PORO\n 96*0.2 /\nPERMX\n 96*100 /\nPROPS\nSCHEDULE\n"
           "WELSPECS\n 'I1' 'G' 3 2 1* 'WATER' /\n 'P1' 'G' 4 2 1* 'OIL' /\n 'D1' 'G' 6 1 1* 'OIL' /\n"
           " 'P2' 'G' 1 4 1* 'OIL' /\n/\n"
           "COMPDAT\n 'I1' 3 2 1 3 'OPEN' /\n 'P1' 4 2 1 3 'OPEN' /\n 'D1' 6 1 1 1 'OPEN' /\n 'D1' 7 2 2 2 'OPEN' /\n"
           " 'D1' 8 3 3 3 'OPEN' /\n 'P2' 1 4 1 3 'OPEN' /\n/\nEND\n";
    return out.str();
}

} // namespace

TEST(FeaturePoints, EachWellGetsItsOwnPointAndItsOwnReducedCells)
{
    auto model = fmtest::ModelFromText(WellsDeck());
    ASSERT_EQ(model->LoadModel(), 0);
    ASSERT_EQ(ComputeFeaturePoints(*model, tlvFeaturePointOptions()), 0);
    // The wells' centres come first, in the schedule's order: the mean top centre of each
    // well's completions (the deviated well's middle column); y runs against J without MAPAXES.
    const std::vector<std::pair<double, double>> centres{{250, -150}, {350, -150}, {650, -150}, {50, -350}};
    ASSERT_GE(model->m_featurePoints.size(), centres.size());
    for (std::size_t w = 0; w < centres.size(); ++w) {
        EXPECT_DOUBLE_EQ(model->m_featurePoints[w].first, centres[w].first) << w;
        EXPECT_DOUBLE_EQ(model->m_featurePoints[w].second, centres[w].second) << w;
    }
    const std::size_t hull = model->m_seedCount - centres.size();

    ASSERT_EQ(fmtest::ReduceOnFeaturePoints(*model), 0);
    const std::vector<int>& mcellnum = *model->m_intProps.Find("MCELLNUM");
    std::map<int, std::set<std::string>> wellsOf;
    for (std::size_t i = 0; i < model->m_completionCells.Size(); ++i) {
        const tlvCompletionEntry& completion = model->m_completionCells.At(i);
        wellsOf[mcellnum[std::size_t(completion.m_cell - 1)]].insert(completion.m_well);
    }
    for (const auto& [reduced, wells] : wellsOf)
        EXPECT_EQ(wells.size(), 1u) << "reduced cell " << reduced << " holds " << *wells.begin() << " and "
                                    << *wells.rbegin();

    // Taking a point away clusters the wells themselves; points for horizontal wells split the
    // wells' cells further.
    tlvFeaturePointOptions fewer;
    fewer.constrain = 1;
    ASSERT_EQ(ComputeFeaturePoints(*model, fewer), 0);
    EXPECT_EQ(model->m_seedCount, hull + 3);
    tlvFeaturePointOptions more;
    more.hwellCount = 1;
    more.hwellPpw = 2;
    ASSERT_EQ(ComputeFeaturePoints(*model, more), 0);
    EXPECT_EQ(model->m_seedCount, hull + 6) << "two more points, where the deviated well reaches farthest";
}
