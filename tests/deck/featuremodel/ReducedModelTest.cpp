/*
 * Runs decks of a few cells through the reduction and compares the result with numbers worked out
 * by hand. Reduce() holds the order the model needs: load, set the feature points, build the
 * Voronoi cells, fill the layer map, map the source cells, build the reduced grid. Other tests
 * call single steps to show refusals and edge cases, or fill a tlvReduGeoGrid directly without
 * loading a deck. Reduced arrays follow the order of the points, layer after layer, so Voronoi
 * cell c of layer k, both from 0, sits at k × cells per layer + c.
 */
#include "FeatureModelSupport.h"

#include "tests/deck/DeckTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

namespace {

// The grid text goes into GRID, the text in after into PROPS, where it may open REGIONS itself. A
// non-empty cornerPoints replaces the generated grid of 100 × 100 × 10 cells and then has to
// supply COORD and ZCORN for the given dimensions.
std::string Deck(int nx, int ny, int nz, const std::string& grid, const std::string& after = "",
                 const std::string& cornerPoints = "")
{
    std::ostringstream out;
    out << "RUNSPEC\nDIMENS\n " << nx << ' ' << ny << ' ' << nz << " /\nGRID\n"
        << (cornerPoints.empty() ? fmtest::CornerPointGrid(nx, ny, nz, 100, 100, 10) : cornerPoints) << grid
        << "PROPS\n" << after << "SCHEDULE\nEND\n";
    return out.str();
}

// Points in the model's plane, where y is the negated deck y like z is the negated depth.
std::vector<std::pair<double, double>> Plane(std::vector<std::pair<double, double>> points)
{
    // The points came by value, so the caller's list keeps its deck y.
    for (auto& p : points)
        p.second = -p.second;
    return points;
}

// Loads the deck, builds the Voronoi cells of the points and the reduced model, one layer per
// source layer.
std::unique_ptr<tlvEclDatafile> Reduce(const std::string& text, const std::vector<std::pair<double, double>>& points)
{
    auto model = fmtest::ModelFromText(text);
    // The empty deleter lets the model share the book without owning it: Book() hands out a
    // reference to an object that must not be deleted when the model goes.
    model->m_keywordBook = std::shared_ptr<const tlvEclKeywordFile>(&decktest::Book(), [](const tlvEclKeywordFile*) {});
    // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot stand
    // in a function that returns one. After a failure the later steps still run.
    EXPECT_EQ(model->LoadModel(), 0);
    model->m_featurePoints = Plane(points);
    EXPECT_EQ(model->BuildVoronoi(), 0);
    // Entries count from 1: three source layers give 1, 2, 3, so no layers are merged.
    for (int k = 1; k <= model->m_dims[2]; ++k)
        model->m_layerMap.push_back(k);
    EXPECT_EQ(model->BuildCellMapping(), 0);
    EXPECT_EQ(model->BuildReducedModel(), 0);
    return model;
}

// Returns a reference into the model, valid as long as the model keeps that array. A name that is
// not there gives the static empty vector, which outlives the call; indexing it is not allowed, so
// a test that reads [0] relies on the array being present.
const std::vector<double>& Reduced(const tlvEclDatafile& model, const std::string& name)
{
    static const std::vector<double> none;
    const std::vector<double>* values = model.m_reducedGrid->m_doubleProps.Find(name);
    return values ? *values : none;
}

// Returns a copy, empty when the name is not there, so a comparison with an expected vector fails
// cleanly instead of reading through null.
std::vector<int> ReducedInt(const tlvEclDatafile& model, const std::string& name)
{
    const std::vector<int>* values = model.m_reducedGrid->m_intProps.Find(name);
    return values ? *values : std::vector<int>();
}

std::string LogText(const tlvEclDatafile& model)
{
    return decktest::ReadFile(model.ReportPath("ecl_data_file.log"));
}

// Two Voronoi cells over a row of four columns: columns 1-2 in cell 0, columns 3-4 in cell 1.
// Two more far out let the diagram's box cover the grid.
const std::vector<std::pair<double, double>> kTwoCells = {{100, 50}, {300, 50}, {-500, 50}, {900, 50}};

} // namespace

TEST(ReducedModel, AveragesCountActiveSourceCellsAndPermxBecomesPerm2d)
{
    auto model = Reduce(Deck(4, 1, 1, "ACTNUM\n 1 1 0 1 /\nPORO\n 0.2 0.3 0.9 0.2 /\nPERMX\n 100 300 5000 50 /\n"),
                        kTwoCells);
    // The bisector of x = 100 and x = 300 is x = 200, so the centres 50 and 150 go to cell 0, and
    // 250 and 350 to cell 1. The two far points hold no column and count 0.
    EXPECT_EQ(ReducedInt(*model, "_NCEINVR"), (std::vector<int>{2, 2, 0, 0}));
    EXPECT_EQ(ReducedInt(*model, "_ACTINVR"), (std::vector<int>{2, 1, 0, 0}));
    // (0.2 + 0.3) / 2 = 0.25. In cell 1 the inactive column's 0.9 would give 0.55 if it counted.
    EXPECT_NEAR(Reduced(*model, "PORO")[0], 0.25, 1e-12);
    EXPECT_NEAR(Reduced(*model, "PORO")[1], 0.2, 1e-12) << "the inactive cell does not count";
    // PERMX only: PERM2D = √2 PERMX, and the reduced PERMX and PERMY are its mean.
    EXPECT_NEAR(Reduced(*model, "PERMX")[0], std::sqrt(2.0) * 200, 1e-9);
    EXPECT_EQ(Reduced(*model, "PERMY"), Reduced(*model, "PERMX"));
    // Numbers count from 1 here, and the inactive third column gets its number too.
    EXPECT_EQ(*model->m_intProps.Find("MCELLNUM"), (std::vector<int>{1, 1, 2, 2}));
    EXPECT_NE(LogText(*model).find("pore volume"), std::string::npos);
}

TEST(ReducedModel, BoxAndEqualsFillTheirCellsAndRestoreTheBox)
{
    // The second EQUALS sets its box, I 1-2, J 1-2, K 1, in the first record; the records for PORO
    // and MULTNUM give none and stay in it. BOX then sends two PORO values to (1,1,2) and (2,1,2),
    // and ENDBOX must come before PERMY, whose 12 values need the whole grid.
    auto model = Reduce(Deck(3, 2, 2,
                             "PORO\n 12*0.3 /\nPERMX\n 12*100 /\n"
                             "EQUALS\n 'FIPNUM' 2 /\n/\n"
                             "EQUALS\n 'PERMZ' 50 1 2 1 2 1 1 /\n 'PORO' 0.1 /\n 'MULTNUM' 3 /\n/\n"
                             "BOX\n 1 2 1 1 2 2 /\nPORO\n 0.21 0.22 /\nENDBOX\nPERMY\n 12*7 /\n"
                             "SATNUM\n 12*4 /\n",
                             "REGIONS\nSATNUM\n 12*2 /\n"),
                        {{150, 50}, {150, 150}, {-500, -500}});
    const std::vector<double>& poro = *model->m_doubleProps.Find("PORO");
    // Index = (I - 1) + 3 (J - 1) + 6 (K - 1): the EQUALS box covers 0, 1, 3 and 4, the BOX covers
    // 6 and 7, and the rest keep 0.3.
    EXPECT_EQ(poro, (std::vector<double>{0.1, 0.1, 0.3, 0.1, 0.1, 0.3, 0.21, 0.22, 0.3, 0.3, 0.3, 0.3}));
    const std::vector<double>& permz = *model->m_doubleProps.Find("PERMZ");
    // Index 4 is (2,2,1), inside the box. Index 2 is (3,1,1), outside it, and shows that an array
    // first made by EQUALS starts at 0.
    EXPECT_EQ(permz[4], 50.0);
    EXPECT_EQ(permz[2], 0.0);
    EXPECT_EQ(*model->m_doubleProps.Find("PERMY"), std::vector<double>(12, 7.0)) << "ENDBOX restores the grid";
    EXPECT_EQ(*model->m_intProps.Find("FIPNUM"), std::vector<int>(12, 2)) << "EQUALS outside REGIONS is read";
    EXPECT_EQ(*model->m_intProps.Find("SATNUM"), std::vector<int>(12, 2)) << "SATNUM in GRID is not read";
    // Three Voronoi cells × two layers = 6 values. The far third point holds no column and still
    // ends with region 2.
    EXPECT_EQ(ReducedInt(*model, "FIPNUM"), std::vector<int>(6, 2));
    EXPECT_TRUE(model->m_reducedGrid->m_intProps.Find("SATNUM"));
    EXPECT_FALSE(model->m_reducedGrid->m_intProps.Find("MULTNUM")) << "a GRID array is no region";
}

TEST(ReducedModel, RegionMajorityTieGoesToTheFirstValueAndEmptyCellsTakeNeighbours)
{
    // Five columns in cell 0 with SATNUM 1 1 2 2 3; cell 1 and 2 hold no column.
    auto model = Reduce(Deck(5, 1, 1, "PERMX\n 5*100 /\n", "REGIONS\nSATNUM\n 1 1 2 2 3 /\n"),
                        {{250, 50}, {250, 700}, {900, 50}, {-400, 50}});
    const std::vector<int> satnum = ReducedInt(*model, "SATNUM");
    ASSERT_EQ(satnum.size(), 4u);
    // Values 1 and 2 have two columns each and 3 has one, so the count alone does not decide and
    // the tie falls to 1.
    EXPECT_EQ(satnum[0], 1);
    for (int value : satnum)
        EXPECT_GE(value, 1) << "an empty cell never ends below 1";
}

TEST(ReducedModel, GeometryKeepsColumnTopAndThicknessAndTheBulkVolume)
{
    // Two columns 4 and 8 thick; a third Voronoi cell holds no column and takes their mean.
    const std::string grid =
        "COORD\n 0 0 1000 0 0 1010  100 0 1000 100 0 1010  200 0 1000 200 0 1010\n"
        " 0 100 1000 0 100 1010  100 100 1000 100 100 1010  200 100 1000 200 100 1010 /\n"
        "ZCORN\n 8*1000 1004 1004 1008 1008 1004 1004 1008 1008 /\n";
    // ZCORN gives eight tops at 1000, then the bottoms row by row, two corners per column: 1004
    // 1004 for the first and 1008 1008 for the second, in the front row and again in the back row.
    auto model = Reduce(Deck(2, 1, 1, "PERMX\n 2*100 /\n", "", grid), {{50, 50}, {150, 50}, {100, 400}});
    const std::vector<double>& dz = Reduced(*model, "DZ");
    const std::vector<double>& tops = Reduced(*model, "TOPS");
    EXPECT_NEAR(dz[0], 4.0, 1e-9);
    EXPECT_NEAR(dz[1], 8.0, 1e-9);
    EXPECT_NEAR(tops[0], 1000.0, 1e-9);
    EXPECT_NEAR(dz[2], 6.0, 1e-9) << "(0 + 4 + 8) / 2 neighbours";
    const std::vector<double>& dx = Reduced(*model, "DX");
    const std::vector<double>& dy = Reduced(*model, "DY");
    // 100 × 100 × 4 + 100 × 100 × 8 = 120000. The third cell is left out of the sum, because its
    // thickness is borrowed from its neighbours and stands for no rock.
    EXPECT_NEAR(dx[0] * dy[0] * dz[0] + dx[1] * dy[1] * dz[1], model->m_activeBulkVolume,
                1e-6 * model->m_activeBulkVolume);
}

TEST(ReducedModel, TheReducedCellsKeepTheActiveBulkOnly)
{
    // An inactive column of padding beside two active ones: the reduced cells hold the bulk of
    // the two, not of all three.
    auto model = Reduce(Deck(4, 1, 1, "ACTNUM\n 1 1 0 0 /\nPERMX\n 4*100 /\n"), {{50, 50}, {150, 50}, {300, 50}});
    // Two active columns × 100 × 100 × 10 = 2e5. The inactive columns, centred at 250 and 350, lie
    // beyond the bisector at x = 225 and so belong to the third cell.
    EXPECT_NEAR(model->m_activeBulkVolume, 2e5, 1e-6);
    const std::vector<double>& dx = Reduced(*model, "DX");
    const std::vector<double>& dy = Reduced(*model, "DY");
    const std::vector<double>& dz = Reduced(*model, "DZ");
    EXPECT_NEAR(dx[0] * dy[0] * dz[0] + dx[1] * dy[1] * dz[1], 2e5, 1e-6 * 2e5);
    EXPECT_NEAR(model->m_bulkVolumeRatio, 1.0, 1e-9);
}

// Walks through the refusals in the order they are checked: every step supplies just what the
// previous code asked for, so the next missing piece is reported. Changing the order of the checks
// in BuildReducedModel() would change these codes.
TEST(ReducedModel, RefusesWhatItCannotReduce)
{
    auto model = fmtest::ModelFromText(Deck(2, 1, 1, "PORO\n 2*0.2 /\n"));
    EXPECT_EQ(model->BuildReducedModel(), kFmNoActnum);
    ASSERT_EQ(model->LoadModel(), 0);
    EXPECT_EQ(model->BuildReducedModel(), kFmNoMapping);
    model->m_voronoi.Build(Plane({{50, 50}, {150, 50}}));
    ASSERT_EQ(model->BuildCellMapping(), 0);
    EXPECT_EQ(model->BuildReducedModel(), kFmNoLayerMap);
    model->m_layerMap = {1};
    EXPECT_EQ(model->BuildReducedModel(), kFmNoPermx);
    // The reduced grid object exists before a successful build, so m_built and not the pointer
    // tells whether it holds a result.
    EXPECT_EQ(model->m_reducedGrid->m_built, 0) << "nothing replaced";
}

// Nine sites in a 3 × 3 square make index 4 the centre cell, 5 its right neighbour and 13 = 4 + 9
// the cell below it. The half value in the layer is edge × DZ × PERMX / distance to the edge: 100
// × 10 × 200 / 50 = 4000, and two of them combine as 4000 × 4000 / 8000 = 2000. The vertical half
// is 0.05 × 10000 / 10 × 200 = 10000, and two equal halves give 5000.
TEST(Transmissibilities, EdgeCasesOfTheTwoPointFormula)
{
    struct Case {
        const char* what;
        double spacing;
        double dz0, perm0, dz, perm;
        std::size_t layers;
        double inLayer;   // centre cell to its right neighbour
        double vertical;  // centre cell of layer 0 to layer 1
    } cases[] = {
        {"edge 100, sites 50 away", 100, 10, 200, 10, 200, 2, 2000, 0.05 * 10000 / 10 * 200 / 2},
        {"area 1000, two layers", std::sqrt(1000.0), 10, 100, 10, 100, 2, 1000, 250},
        {"PERMX 0 in the centre", 100, 10, 0, 10, 200, 2, 0, 0.05 * 10000 / 10 * 200},
        {"DZ 0 in the centre", 100, 0, 200, 10, 200, 2, 0, 0.05 * 10000 / 10 * 200},
        {"one layer", 100, 10, 200, 10, 200, 1, 2000, -1},
    };
    for (const Case& c : cases) {
        tlvEclDatafile model;
        std::vector<std::pair<double, double>> points;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                points.emplace_back(i * c.spacing, j * c.spacing);
        ASSERT_EQ(model.m_voronoi.Build(points), 0);
        model.m_reducedGrid = std::make_shared<tlvReduGeoGrid>(9, c.layers);
        const std::size_t n = 9 * c.layers;
        std::vector<double> dz(n, c.dz), perm(n, c.perm);
        // Changes the centre cell of layer 0 alone; cell 13 below it keeps the ordinary values.
        // With a zero here the table expects 0 in the layer, but the lower cell's undivided half,
        // 10000, in the vertical.
        dz[4] = c.dz0;
        perm[4] = c.perm0;
        FindOrAddProperty(model.m_reducedGrid->m_doubleProps, "DZ", n) = dz;
        FindOrAddProperty(model.m_reducedGrid->m_doubleProps, "PERMX", n) = perm;
        model.ComputeTransmissibilities();
        const tlvReduGeoGrid& grid = *model.m_reducedGrid;
        EXPECT_NEAR(grid.m_trans->Get(4, 5), c.inLayer, 1e-3 * std::max(1.0, c.inLayer)) << c.what;
        EXPECT_EQ(grid.m_trans->Get(5, 4), grid.m_trans->Get(4, 5)) << c.what;
        EXPECT_NEAR(grid.m_intersects->Get(4, 5), c.spacing, 1e-4 * c.spacing) << c.what;
        // The value is the same for cells of area 10000 and 1000, so it is a share and not an
        // area: the triangle from the site to one edge is a quarter of the square cell.
        EXPECT_NEAR(grid.m_volume->Get(4, 5), 0.25, 1e-5) << c.what;
        // A negative value marks the single-layer case, where there is no cell 13 to ask for.
        if (c.vertical >= 0) {
            EXPECT_NEAR(grid.m_trans->Get(4, 13), c.vertical, 1e-3 * c.vertical) << c.what;
        }
        std::size_t vertical = 0;
        for (const tlvCellPair& pair : *grid.m_connections) {
            // Indices within a layer differ by 8 at most, so a difference of 9 can only join a
            // cell to the one below it.
            vertical += pair.second - pair.first == 9;
            EXPECT_TRUE(std::isfinite(grid.m_trans->Get(pair.first, pair.second))) << c.what;
        }
        EXPECT_EQ(vertical, (c.layers - 1) * 9) << c.what;
        // The connections of layer 0 repeat in each layer. With the vertical ones they must make
        // up the whole list, so a pair stored twice or left out shows here.
        EXPECT_EQ((*grid.m_layerConnections)[0].size() * c.layers + vertical, grid.m_connections->size()) << c.what;
    }
}

TEST(CellMapping, EdgesGoToTheLowerCellAndTheBoxReachesEveryActiveCell)
{
    auto model = fmtest::ModelFromText(Deck(3, 2, 2, "ACTNUM\n 2*1 0 9*1 /\n"));
    ASSERT_EQ(model->LoadModel(), 0);
    EXPECT_EQ(model->BuildCellMapping(), 0) << "no diagram: every cell unmapped";
    // -1 marks a source cell without a Voronoi cell. It is written for the inactive cell too,
    // although the log counts 11 of the 12.
    EXPECT_EQ(*model->m_intProps.Find("_MAPREDU"), std::vector<int>(12, -1));
    EXPECT_NE(LogText(*model).find("Total 11 cells missing mapping info."), std::string::npos)
        << "the inactive cell is not counted";

    // The bisector of the first two points runs through the centres of the first column (x = 50).
    model->m_voronoi.Build(Plane({{0, 100}, {100, 100}, {50, -400}, {50, 600}, {500, 100}}));
    ASSERT_EQ(model->BuildCellMapping(), 0);
    const std::vector<int> first = *model->m_intProps.Find("_MAPREDU");
    EXPECT_EQ(first[0], 0) << "on the shared edge: the lower cell";
    EXPECT_EQ(first[1], 1);
    EXPECT_EQ(first[6], 0);
    EXPECT_TRUE(model->UnmappedActiveCells().empty());
    ASSERT_EQ(model->BuildCellMapping(), 0);
    // The cell on the shared edge must not change sides when the mapping runs over an array that
    // is already filled.
    EXPECT_EQ(*model->m_intProps.Find("_MAPREDU"), first) << "a second run gives the same";

    // Points near the first column: their own box ends short of x = 150, the model's reaches
    // every active cell.
    model->m_featurePoints = Plane({{20, 50}, {60, 150}});
    ASSERT_EQ(model->m_voronoi.Build(model->m_featurePoints), 0);
    ASSERT_EQ(model->BuildCellMapping(), 0);
    // Indices count from 0. Index 2, the inactive (3,1,1), lies outside as well but is not listed;
    // the log writes index 7 as (2,1,2), counted from 1.
    EXPECT_EQ(model->UnmappedActiveCells(), (std::vector<std::size_t>{1, 4, 5, 7, 8, 10, 11}));
    EXPECT_NE(LogText(*model).find("Cell (2,1,2) is not in any voro cell."), std::string::npos) << LogText(*model);
    // BuildVoronoi() takes the same m_featurePoints but stretches the box over the active cells,
    // which the bare Build() above does not. The mapping has to run again afterwards, as it still
    // holds the old cells.
    ASSERT_EQ(model->BuildVoronoi(), 0);
    ASSERT_EQ(model->BuildCellMapping(), 0);
    EXPECT_TRUE(model->UnmappedActiveCells().empty());
    const std::vector<int>& map = *model->m_intProps.Find("_MAPREDU");
    // The centre (250,150) is 190 from (60,150) and about 251 from (20,50).
    EXPECT_EQ(map[5], 1) << "(3,2,1) is nearer the second point";
    EXPECT_EQ(map[3], 1);
    EXPECT_EQ(map[0], 0);

    // Without corner points the mapping gives the same code as LoadModel() gives for a box grid.
    tlvEclDatafile unloaded;
    EXPECT_EQ(unloaded.BuildCellMapping(), -203);
}

TEST(RegionNumbers, OnePvtRegionPerEquilibrationRegion)
{
    const testsupport::TempDir temp("eqlnum");
    const std::filesystem::path& folder = temp.Path();
    tlvEclDatafile model;
    // The log and the two exports go to the folder of this path, so pointing it into the temporary
    // folder keeps them together there. The deck file itself need not exist.
    model.m_deckPath = (folder / "X.DATA").string();
    model.m_reducedGrid = std::make_shared<tlvReduGeoGrid>(13, 1);
    FindOrAddProperty(model.m_reducedGrid->m_intProps, "EQLNUM", 13) = std::vector<int>(13, 1);
    std::vector<int> pvt(13, 1);
    // Ten cells keep PVT region 1 and three get 2, so 1 is the majority in the single
    // equilibration region and replaces the others.
    pvt[3] = pvt[7] = pvt[11] = 2;
    FindOrAddProperty(model.m_reducedGrid->m_intProps, "PVTNUM", 13) = pvt;
    model.CheckEqlnumPvtnum();
    EXPECT_EQ(*model.m_reducedGrid->m_intProps.Find("PVTNUM"), std::vector<int>(13, 1));
    const std::string log = LogText(model);
    EXPECT_NE(log.find("There are 2 PVT regions.\nPVTNUM with most number of cells in EQLNUM(1) is 1\n"
                       "PVTNUMs: 1 2 \nSet all PVTNUM to 1\n"),
              std::string::npos)
        << log;
    EXPECT_TRUE(std::filesystem::exists(folder / "eqlnum_before.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / "eqlnum_after.txt"));
    // Thirteen values are more than one line holds, which shows the break after nine.
    EXPECT_NE(decktest::ReadFile(folder / "eqlnum_before.txt").find("EQLNUM        -- Exported by PONDIX\n1 1 1 1 1 1 1 1 1 \n"),
              std::string::npos);

    model.m_reducedGrid->m_intProps.Remove("EQLNUM");
    model.CheckEqlnumPvtnum();
    EXPECT_FALSE(model.m_reducedGrid->m_intProps.Find("PVTNUM")) << "no EQLNUM: PVTNUM goes too";
}

TEST(ReducedGrid, ReportLinesAndLayerReads)
{
    tlvReduGeoGrid grid(3, 2);
    grid.m_cellLists.assign(6, {});
    // 25 entries are more than one line of 21: 0 to 20 fill the first, 21 to 24 and the closing
    // slash the second.
    for (int i = 0; i < 25; ++i)
        grid.m_cellLists[1].push_back(i);
    std::ostringstream out;
    grid.Print(out);
    const std::string text = out.str();
    EXPECT_NE(text.find("Cells per layer: 3  No. of layers: 2\n"), std::string::npos);
    EXPECT_NE(text.find("CELL=1(25)\n0  1  2  3  4  5  6  7  8  9  10  11  12  13  14  15  16  17  18  19  20  \n"
                        "21  22  23  24   / \n"),
              std::string::npos)
        << text;
    // No transmissibilities were set, so the closing line follows the heading directly.
    EXPECT_NE(text.find(">>> Grid transmissibilities \n>>> Finished"), std::string::npos);

    tlvEclDatafile model;
    model.m_voronoi.Build({{0, 0}, {10, 0}, {0, 10}, {10, 10}});
    model.m_reducedGrid = std::make_shared<tlvReduGeoGrid>(4, 2);
    FindOrAddProperty(model.m_reducedGrid->m_doubleProps, "PORO", 8) = {0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<talven::geometry::st_voronoi_cell> cells;
    // The layer argument counts from 0: with four sites, layer 1 starts at index 1 × 4, so the
    // values are 4 to 7 in the order of the sites.
    ASSERT_EQ(model.GetLayerCellValues(1, "PORO", cells, true), 0);
    EXPECT_EQ(cells[0].value, 4.0);
    EXPECT_EQ(cells[3].value, 7.0);
    // An unknown property is reported by the code and does not throw.
    EXPECT_EQ(model.GetLayerCellValues(1, "NOPE", cells, true), -1);
}
