// The feature model of SPE9 on the corner-point grid of its EGRID, against OPM's readers and
// the transmissibilities that flow computes for the same grid.

#include "FeatureModelSupport.h"

#include "deck/featuremodel/FeaturePoints.h"
#include "tests/deck/DeckTestSupport.h"
#include "tests/support/OpmReaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>

namespace {

const std::filesystem::path kDeck = fmtest::FixtureDeck("spe9cp", "SPE9CP.DATA");

bool HaveFlow()
{
    return std::system("command -v flow >/dev/null 2>&1") == 0;
}

// Runs flow's dry run (grid and INIT only) on a copy of the fixture and dumps what the tests
// compare: cell volumes, the corners of every 97th cell, TRANX and TRANY, one value a line.
std::vector<double> FlowReference(const std::filesystem::path& folder)
{
    for (const char* name : {"SPE9CP.DATA", "SPE9CP_GRID.INC", "PERMVALUES.DATA"})
        std::filesystem::copy_file(kDeck.parent_path() / name, folder / name);
    const std::string run = "cd " + testsupport::ShellQuote(folder.string()) +
                            " && flow --enable-dry-run=true SPE9CP.DATA --output-dir=. > run.log 2>&1";
    if (std::system(run.c_str()) != 0)
        return {};
    const std::string script =
        "from opm.io.ecl import EGrid, EclFile\n"
        "g = EGrid('SPE9CP.EGRID'); init = EclFile('SPE9CP.INIT')\n"
        "out = open('reference.txt', 'w')\n"
        "for v in g.cellvolumes(): out.write('%.10g\\n' % v)\n"
        "for c in range(0, 9000, 97):\n"
        "    i, j, k = g.ijk_from_global_index(c)\n"
        "    x, y, z = g.xyz_from_ijk(i, j, k)\n"
        "    for n in range(8): out.write('%.10g\\n%.10g\\n%.10g\\n' % (x[n], y[n], z[n]))\n"
        "for name in ('TRANX', 'TRANY'):\n"
        "    for v in init[name]: out.write('%.10g\\n' % v)\n";
    decktest::WriteFile(folder / "reference.py", script);
    const std::string python = "cd " + testsupport::ShellQuote(folder.string()) + " && " +
                               testsupport::kSystemPython + " reference.py";
    if (std::system(python.c_str()) != 0)
        return {};
    std::ifstream in(folder / "reference.txt");
    std::vector<double> values;
    for (double v; in >> v;)
        values.push_back(v);
    return values;
}

} // namespace

TEST(Spe9FeatureModel, DefaultFeaturePointsAreDistinctAndEveryActiveCellHasAVoronoiCell)
{
    auto model = fmtest::ModelFromFixture("spe9cp", "SPE9CP.DATA");
    ASSERT_EQ(model->LoadModel(), 0);
    EXPECT_EQ(model->m_dims, (std::vector<int>{24, 25, 15}));
    EXPECT_EQ(model->m_wellHeads.Size(), 26u);
    ASSERT_EQ(ComputeFeaturePoints(*model, tlvFeaturePointOptions()), 0);
    const auto& points = model->m_featurePoints;
    EXPECT_EQ((std::set<std::pair<double, double>>(points.begin(), points.end()).size()), points.size());
    ASSERT_EQ(model->BuildVoronoi(), 0);
    ASSERT_EQ(model->m_voronoi.GetPolygons().size(), points.size());
    for (const auto& polygon : model->m_voronoi.GetPolygons())
        EXPECT_GE(polygon.vertices.size(), 3u);

    // The columns beyond the outermost wells, and those whose centres lie on an edge between
    // two feature points, belong to a cell too.
    ASSERT_EQ(model->BuildCellMapping(), 0);
    EXPECT_TRUE(model->UnmappedActiveCells().empty()) << model->UnmappedActiveCells().size() << " unmapped";
    const std::vector<int>& map = *model->m_intProps.Find("_MAPREDU");
    for (std::size_t c = 600; c < map.size(); ++c)
        ASSERT_EQ(map[c], map[c % 600]) << "a column maps as a whole, cell " << c;
}

TEST(Spe9FeatureModel, GeometryAndTransmissibilitiesEqualTheSimulatorsOnTheSameGrid)
{
    SKIP_WITHOUT_OPM_READERS();
    if (!HaveFlow())
        GTEST_SKIP() << "the simulator flow is not installed";
    testsupport::TempDir folder("spe9cp");
    const std::vector<double> reference = FlowReference(folder.Path());
    const std::size_t cells = 9000, sampled = (cells + 96) / 97;
    ASSERT_EQ(reference.size(), cells + sampled * 24 + 2 * cells) << decktest::ReadFile(folder.Path() / "run.log");

    auto model = fmtest::ModelFromFixture("spe9cp", "SPE9CP.DATA");
    ASSERT_EQ(model->LoadModel(), 0);
    const std::vector<double>& bulk = *model->m_doubleProps.Find("BULKV");
    for (std::size_t c = 0; c < cells; ++c)
        ASSERT_NEAR(bulk[c], reference[c], 1e-6 * reference[c]) << "cell " << c;
    for (std::size_t s = 0; s < sampled; ++s)
        for (int corner = 0; corner < 8; ++corner) {
            const double* ours = model->m_corners.data() + 24 * (97 * s) + 3 * corner;
            const double* theirs = reference.data() + cells + 24 * s;
            EXPECT_NEAR(ours[0], theirs[3 * corner], 1e-3);
            EXPECT_NEAR(-ours[1], theirs[3 * corner + 1], 1e-3) << "y is negated like z";
            EXPECT_NEAR(-ours[2], theirs[3 * corner + 2], 1e-3) << "z is the negated depth";
        }

    // One feature point per column, one reduced layer per source layer: the reduced cells are
    // the source cells and the in-layer TRANS, over the √2 of PERM2D and after the FIELD Darcy
    // constant, is flow's TRANX / TRANY where two cells meet face to face.
    ASSERT_EQ(fmtest::ReduceOnColumns(*model), 0);
    const tlvReduGeoGrid& grid = *model->m_reducedGrid;
    ASSERT_EQ(grid.GetCellCount(), cells);
    const std::vector<int>& map = *model->m_intProps.Find("_MAPREDU");
    for (std::size_t c = 0; c < cells; ++c)
        ASSERT_EQ(map[c], int(c % 600)) << "column centres map to their own cell";
    const double* tranx = reference.data() + cells + sampled * 24;
    const double* trany = tranx + cells;
    const double unit = 0.00112712 / std::sqrt(2.0);
    auto faceToFace = [&](std::size_t a, std::size_t b, const int (&pairs)[4][2]) {
        for (const auto& p : pairs)
            if (model->m_corners[24 * a + 3 * p[0] + 2] != model->m_corners[24 * b + 3 * p[1] + 2])
                return false;
        return true;
    };
    const int xFace[4][2] = {{1, 0}, {3, 2}, {5, 4}, {7, 6}};
    const int yFace[4][2] = {{2, 0}, {3, 1}, {6, 4}, {7, 5}};
    std::size_t compared = 0;
    for (std::size_t c = 0; c < cells; ++c) {
        const std::size_t i = c % 24, j = c / 24 % 25;
        if (i == 0 || j == 0 || j >= 23)
            continue;
        if (i < 22 && faceToFace(c, c + 1, xFace)) {
            EXPECT_NEAR(grid.m_trans->Get(int(c), int(c + 1)) * unit, tranx[c], 1e-4 * tranx[c]) << "cell " << c;
            ++compared;
        }
        if (i < 23 && faceToFace(c, c + 24, yFace)) {
            EXPECT_NEAR(grid.m_trans->Get(int(c), int(c + 24)) * unit, trany[c], 1e-4 * trany[c]) << "cell " << c;
            ++compared;
        }
    }
    EXPECT_GT(compared, 1000u);
    EXPECT_NEAR(model->m_bulkVolumeRatio, 1.0, 1e-6);
}
