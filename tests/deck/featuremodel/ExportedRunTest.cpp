// A reduced model checked where an engineer would check it: its exported deck run in the
// simulator against the source deck's own run (tests/data/*/flow_figures.txt, written by
// tools/make_featuremodel_fixtures.py), on fields shaped like users' grids.

#include "FeatureModelSupport.h"

#include "deck/featuremodel/FeaturePoints.h"
#include "tests/deck/DeckTestSupport.h"
#include "tests/support/FlowRunner.h"
#include "tests/support/OpmReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

namespace {

// Reads the file as alternating names and numbers and stops at the first pair that does not parse.
// A missing file gives an empty map rather than an error, so the caller has to check for the names
// it needs. A repeated name keeps its last value.
std::map<std::string, double> FlowFigures(const std::filesystem::path& folder)
{
    std::map<std::string, double> figures;
    std::ifstream in(folder / "flow_figures.txt");
    std::string name;
    for (double value; in >> name >> value;)
        figures[name] = value;
    return figures;
}

// The reduced cells that hold completions of two wells with no source column in common.
std::vector<std::string> SharedWellCells(const tlvEclDatafile& model)
{
    // MCELLNUM is indexed by source cell and gives the reduced cell it went to, so the model must
    // have been reduced before this is called.
    const std::vector<int>& mcellnum = *model.m_intProps.Find("MCELLNUM");
    const std::size_t columns = std::size_t(model.m_dims[0]) * std::size_t(model.m_dims[1]);
    // reduced cell -> well -> its source columns there
    std::map<int, std::map<std::string, std::set<std::size_t>>> wellsOf;
    for (std::size_t i = 0; i < model.m_completionCells.Size(); ++i) {
        const tlvCompletionEntry& completion = model.m_completionCells.At(i);
        // m_cell counts from 1, the property arrays from 0.
        const std::size_t cell = std::size_t(completion.m_cell - 1);
        // The remainder drops the layer: on a 10 x 10 areal grid, cell index 234 is column 34 of
        // layer 2. A well completed through several layers of one column therefore leaves a single
        // entry in the set.
        wellsOf[mcellnum[cell]][completion.m_well].insert(cell % columns);
    }
    std::vector<std::string> shared;
    for (const auto& [reduced, wells] : wellsOf)
        for (auto a = wells.begin(); a != wells.end(); ++a)
            for (auto b = std::next(a); b != wells.end(); ++b) {
                const bool commonColumn = std::any_of(a->second.begin(), a->second.end(),
                                                      [&](std::size_t c) { return b->second.count(c) != 0; });
                // Wells with a column in common already meet in the source grid, so only pairs
                // brought together by the reduction are reported.
                if (!commonColumn)
                    shared.push_back(a->first + "+" + b->first + " in reduced cell " + std::to_string(reduced));
            }
    return shared;
}

struct RunCase {
    const char* folder;
    const char* deck;
    int level;           // the triangulation level of the feature points
    double oilTolerance; // relative, of the initial oil in place
};

// GoogleTest finds this by argument-dependent lookup and prints the case with it, so it has to
// stay in the namespace of RunCase.
void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << c.folder << " level " << c.level;
}

class ExportedRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(ExportedRun, KeepsTheSourceRunsPoreVolumeOilAndOneCellPerWell)
{
    SKIP_WITHOUT_FLOW();
    SKIP_WITHOUT_OPM_READERS();
    const RunCase& c = GetParam();
    auto model = fmtest::ModelFromFixture(c.folder, c.deck);
    // Loading, feature points and reduction each build on the step before, so a nonzero code ends
    // the test here instead of failing later on half-built data.
    ASSERT_EQ(model->LoadModel(), 0);
    tlvFeaturePointOptions options;
    options.level = c.level;
    ASSERT_EQ(ComputeFeaturePoints(*model, options), 0);
    ASSERT_EQ(fmtest::ReduceOnFeaturePoints(*model), 0);

    EXPECT_EQ(model->UnmappedActiveCells().size(), 0u);
    const std::vector<std::string> shared = SharedWellCells(*model);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(shared.empty()) << shared.front();

    const tlvReduGeoGrid& grid = *model->m_reducedGrid;
    const std::size_t n = grid.GetCellCount();
    const std::vector<int>& holds = *grid.m_intProps.Find("_ACTINVR");
    const std::vector<int>& reducedActnum = *grid.m_intProps.Find("ACTNUM");
    const std::vector<double>& porv = *grid.m_doubleProps.Find("PORV");
    for (std::size_t r = 0; r < n; ++r)
        if (holds[r] == 0) {
            EXPECT_EQ(reducedActnum[r], 0) << "reduced cell " << r << " holds no active source cell";
        }

    const std::filesystem::path folder = std::filesystem::path(model->m_deckPath).parent_path();
    // DIPFIELD.DATA becomes DIPFIELDKQ, a name of its own beside the source deck in the copied
    // folder.
    const std::string name = std::string(c.deck).substr(0, std::string(c.deck).find('.')) + "KQ";
    ASSERT_EQ(model->ExportDeck((folder / (name + ".data")).string()), 0);
    testsupport::RunFlow(folder / (name + ".data"), folder / "run");
    auto run = fmtest::ReadRunArrays(folder / "run", name);
    // A run that failed leaves PORV empty, so its log is printed as the message. The check also
    // guards the indexing by reduced cell below.
    ASSERT_EQ(run["PORV"].size(), n) << decktest::ReadFile(folder / "run" / "run.log");
    // Either message in the print file means that a well lost a connection in the exported deck,
    // which the pore volume checks would not reveal.
    const std::string print = decktest::ReadFile(folder / "run" / (name + ".PRT"));
    for (const char* warning : {"is not active and the connection will be ignored", "not connected to grid"})
        EXPECT_EQ(print.find(warning), std::string::npos) << warning;
    std::vector<double>& runActnum = run["ACTNUM"];
    // With no ACTNUM array in the output, every cell is taken as active.
    if (runActnum.empty())
        runActnum.assign(n, 1.0);

    // The run's pore volume is the model's cell by cell, and the source run's in sum.
    double runPore = 0;
    for (std::size_t r = 0; r < n; ++r) {
        // A cell inactive in the model must be inactive in the run too; its pore volume is neither
        // compared nor summed.
        if (reducedActnum[r] == 0) {
            EXPECT_EQ(runActnum[r], 0.0) << "reduced cell " << r;
            continue;
        }
        // The factor brings the model's pore volume to the unit of the run's output. The tolerance
        // is relative: an expected 2000 may be off by 0.02.
        const double expected = porv[r] * model->PoreVolumeUnit();
        EXPECT_NEAR(run["PORV"][r], expected, 1e-5 * expected) << "reduced cell " << r;
        // A cell that the run itself made inactive adds nothing, so the sum stays comparable with
        // the source run's active pore volume.
        runPore += runActnum[r] > 0 ? run["PORV"][r] : 0.0;
    }
    const std::map<std::string, double> source = FlowFigures(folder);
    // Checked first because at() throws on a missing name.
    ASSERT_TRUE(source.count("active_pore_volume") && source.count("initial_oil_in_place"));
    EXPECT_NEAR(runPore / source.at("active_pore_volume"), 1.0, 0.01);
    // The reader takes one value from the print file; an empty array means that no totals line was
    // found.
    ASSERT_EQ(run["OIP"].size(), 1u);
    EXPECT_NEAR(run["OIP"][0] / source.at("initial_oil_in_place"), 1.0, c.oilTolerance);

    // For the record: the exported run's rates beside the source run's.
    std::cout << c.folder << " level " << c.level << ": pore volume " << runPore << " against "
              << source.at("active_pore_volume") << ", oil in place " << run["OIP"][0] << " against "
              << source.at("initial_oil_in_place") << "\n";
    const std::vector<double>& time = run["TIME"];
    for (int day : {100, 500, 900}) {
        // The times have passed through text, so they are matched within a small tolerance. A day
        // without a report step is left out, and nothing in this loop can fail the test.
        const auto at = std::find_if(time.begin(), time.end(), [day](double t) { return std::abs(t - day) < 1e-6; });
        if (at == time.end())
            continue;
        const std::size_t i = std::size_t(at - time.begin());
        for (const char* vector : {"FOPR", "FWPR", "FGOR"}) {
            // The keys in the figures file look like FOPR_100.
            const std::string key = std::string(vector) + "_" + std::to_string(day);
            // An absent vector is empty, so the size test skips it as well as one shorter than
            // TIME.
            if (run[vector].size() > i && source.count(key))
                std::cout << "  day " << day << " " << vector << " " << run[vector][i] << " against " << source.at(key)
                          << "\n";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, ExportedRun,
                         // SPE9's oil-water contact cuts its dipping layers, and a reduced cell
                         // equilibrates at one depth for cells hundreds of feet apart: its oil
                         // in place is kept only to a few per cent.
                         ::testing::Values(RunCase{"dipfield", "DIPFIELD.DATA", 0, 0.02},
                                           RunCase{"dipfield", "DIPFIELD.DATA", 1, 0.02},
                                           RunCase{"spe9cp", "SPE9CP.DATA", 0, 0.04},
                                           RunCase{"spe9cp", "SPE9CP.DATA", 1, 0.04}),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                             // Gives names such as dipfieldDefault and dipfieldTriangulated. Test
                             // names must be unique, so a second nonzero level for the same folder
                             // would need another suffix.
                             return std::string(info.param.folder) + (info.param.level ? "Triangulated" : "Default");
                         });

} // namespace
