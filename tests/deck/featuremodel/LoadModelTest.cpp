#include "FeatureModelSupport.h"

#include "deck/featuremodel/FeaturePoints.h"
#include "tests/deck/DeckTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The grid text lands in the GRID section behind the corner points, the schedule text behind
// SCHEDULE. Nothing is put between the pieces, so a non-empty grid text has to end with its own
// newline, or PROPS would run into it.
std::string Deck(int nx, int ny, int nz, const std::string& grid, const std::string& schedule)
{
    std::ostringstream out;
    out << "RUNSPEC\nDIMENS\n " << nx << ' ' << ny << ' ' << nz << " /\nGRID\n"
        << fmtest::CornerPointGrid(nx, ny, nz, 100, 100, 10) << grid << "PROPS\nSCHEDULE\n"
        << schedule;
    return out.str();
}

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed search
// for its text.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(LoadModel, GridOnlyDeckGivesActiveCellsAndVolumes)
{
    auto model = fmtest::ModelFromText(Deck(2, 2, 1, "", ""));
    ASSERT_EQ(model->LoadModel(), 0);
    EXPECT_EQ(*model->m_intProps.Find("ACTNUM"), std::vector<int>(4, 1));
    EXPECT_EQ(model->m_doubleProps.Find("PORO"), nullptr);
    EXPECT_EQ(model->m_doubleProps.Find("NTG"), nullptr);
    const std::vector<double>& bulk = *model->m_doubleProps.Find("BULKV");
    for (double v : bulk)
        EXPECT_NEAR(v, 100.0 * 100.0 * 10.0, 1e-6);
    // 4 cells × 100 × 100 × 10 = 4e5: without ACTNUM, PORO and NTG the four cells count as active.
    EXPECT_NEAR(model->m_activeBulkVolume, 4e5, 1e-6);
    EXPECT_EQ(model->m_completionCells.Size(), 0u);
    // Index 3 is cell (2,2,1): x runs from 100 to 200, and the depth 1005 lies half the thickness
    // of 10 below a top at 1000.
    EXPECT_NEAR(model->m_centres[3][0], 150.0, 1e-9);
    EXPECT_NEAR(model->m_centres[3][2], -1005.0, 1e-9) << "z is the negated depth";
}

// A grid with slanted pillars, non-planar faces, a fault, collapsed, pinched and inverted cells,
// in map coordinates: each bulk volume is the simulator's, and collapsed cells have none.
TEST(LoadModel, BulkVolumesAreTheSimulatorsOnADistortedGrid)
{
    auto model = fmtest::ModelFromFixture("cellvol", "CELLVOL.DATA");
    ASSERT_EQ(model->LoadModel(), 0);
    std::ifstream in(fmtest::FixtureDeck("cellvol", "CELLVOL_VOLUMES.txt"));
    std::vector<double> reference;
    for (double v; in >> v;)
        reference.push_back(v);
    const std::vector<double>& bulk = *model->m_doubleProps.Find("BULKV");
    ASSERT_EQ(reference.size(), bulk.size());
    const std::vector<int>& actnum = *model->m_intProps.Find("ACTNUM");
    double worst = 0.0, active = 0.0;
    std::size_t collapsed = 0;
    for (std::size_t c = 0; c < bulk.size(); ++c) {
        // Collapsed cells are split off first: they must be exactly 0 here, and a relative error
        // against a reference near 0 would mean nothing.
        if (reference[c] < 1e-6) {
            // The simulator's own rounding leaves up to 1e-9 ft3 of a collapsed cell.
            EXPECT_EQ(bulk[c], 0.0) << "cell " << c;
            ++collapsed;
        } else {
            worst = std::max(worst, std::abs(bulk[c] - reference[c]) / reference[c]);
            EXPECT_NEAR(bulk[c], reference[c], 1e-6 * reference[c]) << "cell " << c;
        }
        if (actnum[c] > 0)
            active += reference[c];
    }
    // Pins the count, so that the exact-zero branch is known to have run.
    EXPECT_EQ(collapsed, 5u);
    EXPECT_NEAR(model->m_activeBulkVolume, active, 1e-9 * active) << "inactive cells add none";
    std::cout << "largest relative difference to the simulator's cell volumes: " << worst << "\n";
}

TEST(LoadModel, CodesOfDecksItCannotUse)
{
    // The last case cuts the grid text after 120 characters and then gives 4 ZCORN values where 2
    // × 1 × 1 cells need 8 × 2 = 16.
    struct Case {
        const char* what;
        std::string text;
        int code;
    } cases[] = {
        {"no DIMENS", "RUNSPEC\nGRID\nPORO\n 1*0.2 /\nPROPS\n", -202},
        {"box grid", "RUNSPEC\nDIMENS\n 2 1 1 /\nGRID\nDX\n 2*10 /\nDY\n 2*10 /\nDZ\n 2*1 /\nTOPS\n 2*100 /\nPROPS\n", -203},
        {"ZCORN short", "RUNSPEC\nDIMENS\n 2 1 1 /\nGRID\n" + fmtest::CornerPointGrid(2, 1, 1, 1, 1, 1).substr(0, 120) +
                            "\n/\nZCORN\n 4*1 /\nPROPS\n", -111},
    };
    for (const Case& c : cases) {
        auto model = fmtest::ModelFromText(c.text);
        EXPECT_EQ(model->LoadModel(), c.code) << c.what;
        EXPECT_TRUE(model->m_corners.empty()) << c.what;
    }
    // A model without a single keyword has its own code, apart from the -202 of a deck that merely
    // lacks DIMENS.
    tlvEclDatafile empty;
    EXPECT_EQ(empty.LoadModel(), -201);
}

TEST(LoadModel, ActnumPoroAndNtgDecideTheActiveCells)
{
    // ACTNUM gives three of four values; PORO 0 and NTG 0 switch cells off.
    auto model = fmtest::ModelFromText(Deck(4, 1, 1, "ACTNUM\n 1 1 1 /\nPORO\n 0.2 0 0.2 0.2 /\nNTG\n 1 1 0 1 /\n", ""));
    ASSERT_EQ(model->LoadModel(), 0);
    // Cell 1 passes the three tests, cell 2 falls on PORO and cell 3 on NTG. Cell 4 has good PORO
    // and NTG but no ACTNUM value, and a value not given counts as 0.
    EXPECT_EQ(*model->m_intProps.Find("ACTNUM"), (std::vector<int>{1, 0, 0, 0}));
}

TEST(LoadModel, CompletionsFollowTheirWellHeadsAndSkipWhatTheyCannotPlace)
{
    const std::string schedule =
        "WELSPECS\n 'P1' 'G' 2 1 1* 'OIL' /\n 'P2' 'G' 3 2 1* 'OIL' /\n/\n"
        "COMPDAT\n"
        " 'P1' 1* 1* 1 2 'OPEN' /\n"    // I and J from the head: cells (2,1,1) and (2,1,2)
        " 'P2' 3 2 2 1 'OPEN' /\n"      // K1 > K2: nothing
        " 'P2' 2 1 2 2 'OPEN' /\n"      // (2,1,2) again: stays under P1
        " 'P2' 1 1 1 1 'OPEN' /\n"      // inactive cell
        " 'PX' 1* 1* 1 1 'OPEN' /\n"    // unknown well, defaulted location
        " 'P2' 9 9 1 1 'OPEN' /\n"      // outside the grid
        " 'P2' 3 2 1 1 'OPEN' /\n/\nEND\n";
    auto model = fmtest::ModelFromText(Deck(3, 2, 2, "ACTNUM\n 0 11*1 /\n", schedule));
    ASSERT_EQ(model->LoadModel(), 0);
    ASSERT_EQ(model->m_completionCells.Size(), 3u);
    // Cell number = I + 3 (J - 1) + 6 (K - 1) on this 3 × 2 × 2 grid: (2,1,1) is 2, (2,1,2) is 2 +
    // 6 = 8 and (3,2,1) is 3 + 3 = 6.
    EXPECT_EQ(model->m_completionCells.At(0).m_cell, 2);
    EXPECT_EQ(model->m_completionCells.At(1).m_cell, 8);
    EXPECT_EQ(model->m_completionCells.At(1).m_well, "P1");
    EXPECT_EQ(model->m_completionCells.At(2).m_cell, 6);
    EXPECT_EQ(model->m_headCells.Size(), 2u);
    // Counts the COMPDAT keyword, not its seven records.
    EXPECT_EQ(model->m_compdatCount, 1);
    const std::string log = ReadText(model->ReportPath("ecl_data_file.log"));
    EXPECT_NE(log.find("Completion of well PX without a WELSPECS head, skipped."), std::string::npos) << log;
    EXPECT_NE(log.find("(9,9,1) is outside the grid"), std::string::npos) << log;

    model->CollectWellCells();
    // Cells 2 and 6 are the heads of P1 and P2. They come back among the completions 2, 8, 6, so
    // the list keeps duplicates.
    EXPECT_EQ(model->m_wellCells, (std::vector<int>{2, 6, 2, 8, 6})) << "heads first, then completions";
}

TEST(LoadModel, AFailedLoadLeavesTheModelAsItWas)
{
    auto model = fmtest::ModelFromText(Deck(2, 1, 1, "PORO\n 0.1 0.2 /\n", ""));
    ASSERT_EQ(model->LoadModel(), 0);
    const std::vector<double> corners = model->m_corners;
    // The same model's deck now carries a value that is not a number.
    auto broken = fmtest::ModelFromText(Deck(2, 1, 1, "PORO\n 0.1 abc /\n", ""));
    // Swapping just the keywords makes the second load run on a model that already holds good
    // data, which is what a failure must not touch.
    model->m_keywords = broken->m_keywords;
    EXPECT_THROW(model->LoadModel(), std::invalid_argument);
    EXPECT_EQ(model->m_corners, corners);
    EXPECT_EQ(*model->m_doubleProps.Find("PORO"), (std::vector<double>{0.1, 0.2}));
}

TEST(FeaturePoints, DistinctPointsFromWellsAndRefusals)
{
    const std::string schedule =
        "WELSPECS\n 'P1' 'G' 1 1 1* 'OIL' /\n 'P2' 'G' 5 1 1* 'OIL' /\n 'P3' 'G' 3 5 1* 'OIL' /\n/\n"
        "COMPDAT\n 'P1' 1* 1* 1 2 'OPEN' /\n 'P2' 1* 1* 1 2 'OPEN' /\n 'P3' 1* 1* 1 2 'OPEN' /\n/\nEND\n";
    auto model = fmtest::ModelFromText(Deck(5, 5, 2, "", schedule));
    ASSERT_EQ(model->LoadModel(), 0);

    tlvFeaturePointOptions options;
    ASSERT_EQ(ComputeFeaturePoints(*model, options), 0);
    // Three wells give three centres, the hull adds its corners; no triangulation: all seeds.
    EXPECT_GE(model->m_featurePoints.size(), 6u);
    EXPECT_EQ(model->m_seedCount, model->m_featurePoints.size());
    // The set drops equal pairs, so equal sizes mean that no point occurs twice; two sites in one
    // place would have no bisector between them.
    std::set<std::pair<double, double>> distinct(model->m_featurePoints.begin(), model->m_featurePoints.end());
    EXPECT_EQ(distinct.size(), model->m_featurePoints.size());
    ASSERT_EQ(model->BuildVoronoi(), 0);
    for (const auto& polygon : model->m_voronoi.GetPolygons())
        EXPECT_GE(polygon.vertices.size(), 3u);

    options.level = 1;
    options.areaUse = true;
    options.areaLevel = 3;
    ASSERT_EQ(ComputeFeaturePoints(*model, options), 0);
    EXPECT_GT(model->m_featurePoints.size(), model->m_seedCount) << "the area limit adds points";

    const std::vector<std::pair<double, double>> before = model->m_featurePoints;
    // Taking 3 points away from 3 wells leaves 3 - 3 = 0 clusters.
    options.constrain = 3;
    EXPECT_EQ(ComputeFeaturePoints(*model, options), kFpNoClusters);
    options.constrain = 0;
    // Three wells with two completed cells apiece are too few samples for 20 horizontal wells. The
    // constraint goes back to 0 first, or its own refusal could hide this one.
    options.hwellCount = 20;
    EXPECT_EQ(ComputeFeaturePoints(*model, options), kFpTooFewSamples);
    EXPECT_EQ(model->m_featurePoints, before) << "a refusal changes nothing";

    auto noWells = fmtest::ModelFromText(Deck(2, 2, 1, "", ""));
    ASSERT_EQ(noWells->LoadModel(), 0);
    EXPECT_EQ(ComputeFeaturePoints(*noWells, tlvFeaturePointOptions()), kFpNoWellCells);
}
