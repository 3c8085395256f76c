/*
 * Checks the path from corner-point arrays to cell corners, active cells, neighbour lists and
 * clusters on grids small enough to work out by hand. Most tests start from a helper that fills a
 * model and runs the geometry and active-cell steps; connections are then computed from that
 * state, and clusters from the connections. The remaining tests cover the map transform, index
 * arithmetic and the free function that computes corners without a model.
 */
#include "results/ResultsApi.h"
#include "results/tlvGeologicalModel.h"
#include "tests/results/GridTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

using gridtest::BoxGrid;

namespace {

// A model of a box grid with every cell's pore volume 1.
std::unique_ptr<tlvGeologicalModel> BoxModel(const BoxGrid& grid)
{
    auto model = std::make_unique<tlvGeologicalModel>();
    model->m_nx = grid.nx;
    model->m_ny = grid.ny;
    model->m_nz = grid.nz;
    *model->m_coord = grid.coord;
    *model->m_zcorn = grid.zcorn;
    *model->m_actnum = grid.actnum;
    // With every pore volume positive, ACTNUM alone decides which cells are active. Tests that
    // need other volumes overwrite them and run ComputeActiveCells again.
    model->m_porv->assign(std::size_t(grid.CellCount()), 1.0f);
    // EXPECT is used because ASSERT cannot return from a function that has a result; a failure
    // here is reported and the test goes on.
    EXPECT_EQ(model->BuildCellGeometry(), 0);
    EXPECT_EQ(model->ComputeActiveCells(), 0);
    return model;
}

TEST(MapAxesTransform, DefaultNegatesYAndIdentityAxesKeepPoints)
{
    tlvTransform2D transform;
    float x = 0, y = 0;
    transform.Transform(3.0f, 4.0f, x, y);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FLOAT_EQ(y, -4.0f);
    // No shear from a half turn that is not exact in single precision.
    transform.Transform(0.0f, 7e6f, x, y);
    // The sine of pi rounded to float is about -8.7e-8, which times 7e6 would move x by about 0.6.
    EXPECT_NEAR(x, 0.0f, 1e-6);

    // The three points are one on the map's y axis, the origin, and one on its x axis. These axes
    // replace the default, so y keeps its sign.
    transform.SetMapAxes({0, 1}, {0, 0}, {1, 0});
    transform.Transform(3.0f, 4.0f, x, y);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FLOAT_EQ(y, 4.0f);
}

TEST(MapAxesTransform, RotatedAxesPutGridAxesOnMapAxes)
{
    // Grid x runs along the map direction of 30 degrees, grid y 90 degrees further on.
    const double a = std::numbers::pi / 6;
    const float ox = 1000.0f, oy = 5000.0f;
    tlvTransform2D transform;
    // The axis points lie 100 units from the origin, yet the distances checked below stay 10, so
    // only the direction of an axis point matters and not its length.
    transform.SetMapAxes({ox - 100.0f * float(std::sin(a)), oy + 100.0f * float(std::cos(a))}, {ox, oy},
                         {ox + 100.0f * float(std::cos(a)), oy + 100.0f * float(std::sin(a))});
    double x = 0, y = 0;
    transform.Transform(10.0, 0.0, x, y);
    // Expected is about (1008.66, 5005). The tolerance leaves room for the origin and axis points
    // being floats, whose spacing near 5000 is about 0.0005.
    EXPECT_NEAR(x, ox + 10 * std::cos(a), 1e-3);
    EXPECT_NEAR(y, oy + 10 * std::sin(a), 1e-3);
    transform.Transform(0.0, 10.0, x, y);
    EXPECT_NEAR(x, ox - 10 * std::sin(a), 1e-3);
    EXPECT_NEAR(y, oy + 10 * std::cos(a), 1e-3);
}

TEST(CellGeometry, UnitCellCornersAndCentroid)
{
    BoxGrid grid(1, 1, 1, 1.0f, 1.0f, 10.0f, 1000.0f);
    auto model = BoxModel(grid);
    const tlvCellGeometry& cell = *model->m_gridGeometry->GetCell(0);
    // Corners run in x first, then y, then depth. The default transform negates y, and depth
    // becomes negative z, so the top at depth 1000 is at -1000.
    const float expected[8][3] = {{0, 0, -1000}, {1, 0, -1000}, {0, -1, -1000}, {1, -1, -1000},
                                  {0, 0, -1010}, {1, 0, -1010}, {0, -1, -1010}, {1, -1, -1010}};
    for (int c = 0; c < 8; ++c) {
        EXPECT_NEAR(cell.m_points[std::size_t(c)].x, expected[c][0], 1e-6) << c;
        EXPECT_NEAR(cell.m_points[std::size_t(c)].y, expected[c][1], 1e-6) << c;
        EXPECT_NEAR(cell.m_points[std::size_t(c)].z, expected[c][2], 1e-6) << c;
    }
    EXPECT_NEAR(cell.m_centroidX, 0.5, 1e-6);
    EXPECT_NEAR(cell.m_centroidY, -0.5, 1e-6);
    // Halfway between the top at -1000 and the bottom at -1010.
    EXPECT_NEAR(cell.m_centroidZ, -1005, 1e-4);

    std::vector<double> points = {42.0};
    EXPECT_EQ(model->GetCellPointCoordinates(points), 0);
    // The value already there stays, followed by 8 corners of 3 coordinates.
    EXPECT_EQ(points.size(), 1u + 24u); // appended, not replaced
}

TEST(CellGeometry, SlantedPillarsAreInterpolatedAndFlatOnesUseTheirTop)
{
    BoxGrid grid(1, 1, 1, 1.0f, 1.0f, 10.0f, 1000.0f);
    // Pillar 0 leans in y only: bottom y 2 at depth 1010. Pillar 1 leans but has no depth span.
    grid.coord[4] = 2.0f;
    // Each pillar has six numbers, top x, y, z and then bottom x, y, z, so this is the bottom x of
    // pillar 1 and the next assignment its bottom depth.
    grid.coord[6 + 3] = 5.0f;
    // Top and bottom depth are now equal, so interpolating along this pillar would divide by zero.
    grid.coord[6 + 5] = 1000.0f;
    auto model = BoxModel(grid);
    const tlvCellGeometry& cell = *model->m_gridGeometry->GetCell(0);
    EXPECT_NEAR(cell.m_points[4].y, -2.0f, 1e-5); // bottom of pillar 0, y negated
    EXPECT_NEAR(cell.m_points[4].x, 0.0f, 1e-6);
    EXPECT_TRUE(std::isfinite(cell.m_points[5].x));
    // Corner 5 is the bottom corner on pillar 1. It takes the top x of 1, not the bottom x of 5.
    EXPECT_NEAR(cell.m_points[5].x, 1.0f, 1e-6);
}

TEST(CellGeometry, ArraysThatDoNotFitTheDimensionsAreRefused)
{
    BoxGrid grid(2, 2, 2);
    struct Case {
        int coordDelta, zcornDelta, nx, code;
    };
    // In turn: ZCORN one value short, COORD one pillar short, nx zero, nx negative. Wrong array
    // lengths and impossible dimensions have separate codes.
    for (const Case c : {Case{0, -1, 2, -111}, Case{-6, 0, 2, -111}, Case{0, 0, 0, -114}, Case{0, 0, -2, -114}}) {
        tlvGeologicalModel model;
        model.m_nx = c.nx;
        model.m_ny = 2;
        model.m_nz = 2;
        model.m_coord->assign(grid.coord.begin(), grid.coord.end() + c.coordDelta);
        model.m_zcorn->assign(grid.zcorn.begin(), grid.zcorn.end() + c.zcornDelta);
        EXPECT_EQ(model.BuildCellGeometry(), c.code);
    }
}

TEST(ActiveCells, SinglePorosityNeedsActnumAndPoreVolume)
{
    BoxGrid grid(4, 1, 1);
    grid.actnum = {1, 1, 0, 1};
    auto model = BoxModel(grid);
    *model->m_porv = {0.5f, 0.0f, 1.0f, 2.0f};
    ASSERT_EQ(model->ComputeActiveCells(), 0);
    // Cell 1 drops out for its zero pore volume and cell 2 for its ACTNUM, so cells 0 and 3 become
    // active cells 0 and 1.
    EXPECT_EQ(model->m_activeMap, (std::vector<int32_t>{0, -1, -1, 1}));
    EXPECT_EQ(model->m_activeList, (std::vector<int32_t>{0, 3}));

    // No ACTNUM: every cell with pore volume is active. No PORV: none is.
    model->m_actnum->clear();
    ASSERT_EQ(model->ComputeActiveCells(), 0);
    // Cell 2 joins now that ACTNUM no longer excludes it; cell 1 still has no pore volume.
    EXPECT_EQ(model->m_activeList, (std::vector<int32_t>{0, 2, 3}));
    model->m_porv->clear();
    ASSERT_EQ(model->ComputeActiveCells(), 0);
    EXPECT_TRUE(model->m_activeList.empty());
    EXPECT_EQ(model->m_activeMap, std::vector<int32_t>(4, -1));

    // Three entries for four cells: an empty ACTNUM is accepted, one of the wrong length is not.
    model->m_actnum->assign(3, 1);
    EXPECT_EQ(model->ComputeActiveCells(), kEclRecordCorrupt);
}

TEST(ActiveCells, DualPorosityNumbersMatrixThenFracture)
{
    BoxGrid grid(4, 1, 1);
    grid.actnum = {1, 2, 3, 0};
    auto model = BoxModel(grid);
    model->m_porosityMode = 1;
    testing::internal::CaptureStdout();
    ASSERT_EQ(model->ComputeActiveCells(), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    // The map has two entries per cell, four for the matrix and then four for the fracture, and
    // the numbering continues across both halves. The fracture of cell 1 is entry 1 + 4 = 5 and
    // has active number 3.
    EXPECT_EQ(model->m_activeMap, (std::vector<int32_t>{0, -1, 1, -1, 2, 3, 4, -1}));
    EXPECT_EQ(model->m_activeList, (std::vector<int32_t>{0, 2, 4, 5, 6}));
    EXPECT_NE(out.find("Matrix and Fracture:  5"), std::string::npos) << out;
}

TEST(TopActiveCells, FirstActiveOfEachColumn)
{
    BoxGrid grid(2, 1, 2);
    grid.actnum = {0, 1, 1, 1};
    auto model = BoxModel(grid);
    ASSERT_EQ(model->ListActiveCells(), 0);
    // Entries are active numbers, not grid indices. Cell 0 is inactive, so column 0 starts at cell
    // 2, which is active cell 1; column 1 starts at cell 1, which is active cell 0.
    EXPECT_EQ(model->m_topActiveCells, (std::vector<int32_t>{1, 0}));
    model->m_ny = 0;
    EXPECT_EQ(model->ListActiveCells(), -114);
    // A refused call also clears the list of the earlier run, so no stale cells remain.
    EXPECT_TRUE(model->m_topActiveCells.empty());
}

TEST(CellIndexToIJK, IntegerArithmetic)
{
    struct Case {
        int index, i, j, k;
    };
    // The index and the results count from 1. A layer has 50 cells, so 50 is the last cell of
    // layer 1 and 51 the first of layer 2.
    for (const Case c : {Case{1, 1, 1, 1}, Case{50, 10, 5, 1}, Case{51, 1, 1, 2}, Case{150, 10, 5, 3}}) {
        int i = -1, j = -1, k = -1;
        CellIndexToIJK(10, 5, 3, c.index, i, j, k);
        EXPECT_EQ(std::tuple(i, j, k), std::tuple(c.i, c.j, c.k)) << c.index;
    }
    // Beyond 2^24 cells, where single-precision quotients round.
    int i = 0, j = 0, k = 0;
    // 2^24 + 1 has no exact float value and would round to 2^24, which is still the last cell of
    // layer 1.
    CellIndexToIJK(4096, 4096, 4, 4096 * 4096 + 1, i, j, k);
    EXPECT_EQ(std::tuple(i, j, k), std::tuple(1, 1, 2));
    CellIndexToIJK(4096, 4096, 4, 4096 * 4096, i, j, k);
    EXPECT_EQ(std::tuple(i, j, k), std::tuple(4096, 4096, 1));

    // The 9s make it visible that the outputs are set to zero before the exception is thrown.
    i = j = k = 9;
    EXPECT_THROW(CellIndexToIJK(10, 5, 3, 0, i, j, k), std::invalid_argument);
    EXPECT_EQ(std::tuple(i, j, k), std::tuple(0, 0, 0));
}

TEST(ComputeCellCorners, MatchesTheModelGeometryAndChecksInput)
{
    BoxGrid grid(3, 2, 2, 2.0f, 3.0f, 5.0f, 2000.0f);
    grid.coord[3] = 0.5f; // one slanted pillar
    auto model = BoxModel(grid);
    const std::vector<double> coord(grid.coord.begin(), grid.coord.end());
    const std::vector<double> zcorn(grid.zcorn.begin(), grid.zcorn.end());
    std::vector<double> corners, expected;
    ASSERT_EQ(ComputeCellCorners({3, 2, 2}, coord, zcorn, {}, corners), 0);
    model->GetCellPointCoordinates(expected);
    // Equality is exact, so the function and the model must keep the same arithmetic and corner
    // order. Empty map axes stand for the model's default transform, with y negated.
    EXPECT_EQ(corners, expected);

    const std::vector<double> identity = {0, 1, 0, 0, 1, 0};
    ASSERT_EQ(ComputeCellCorners({3, 2, 2}, coord, zcorn, identity, corners), 0);
    // A cell has 24 numbers and a corner 3, so this is element 31. It is +3 because the identity
    // axes do not negate y.
    EXPECT_DOUBLE_EQ(corners[24 * 1 + 3 * 2 + 1], 3.0); // cell 1, corner 2: y of row 1

    EXPECT_EQ(ComputeCellCorners({3, 2}, coord, zcorn, {}, corners), -105);
    EXPECT_EQ(ComputeCellCorners({3, 2, 2}, coord, zcorn, {1, 2, 3}, corners), -105);
    // A zero dimension gives -105 here, whereas BuildCellGeometry answers -114.
    EXPECT_EQ(ComputeCellCorners({0, 2, 2}, coord, zcorn, {}, corners), -105);
    std::vector<double> shortZcorn(zcorn.begin(), zcorn.end() - 1);
    EXPECT_EQ(ComputeCellCorners({3, 2, 2}, coord, shortZcorn, {}, corners), -111);
}

// Connections --------------------------------------------------------------------------------

std::vector<int32_t> Neighbours(const tlvGeologicalModel& model, int cell)
{
    // The index is the grid index, not the active number: a test below reads entry 2 of a column
    // with only two active cells. The cell must be in range, since nothing is checked here.
    return *(*model.m_cellConnections)[std::size_t(cell)].m_neighbours;
}

TEST(CellConnections, ColumnAndSideBySideCells)
{
    auto column = BoxModel(BoxGrid(1, 1, 3));
    ASSERT_EQ(column->ComputeCellConnections(), 0);
    EXPECT_EQ(Neighbours(*column, 0), std::vector<int32_t>{1});
    EXPECT_EQ(Neighbours(*column, 1), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(Neighbours(*column, 2), std::vector<int32_t>{1});
    // A second run gives the same lists, not doubled ones.
    ASSERT_EQ(column->ComputeCellConnections(), 0);
    EXPECT_EQ(Neighbours(*column, 1), (std::vector<int32_t>{0, 2}));

    auto row = BoxModel(BoxGrid(2, 2, 1));
    ASSERT_EQ(row->ComputeCellConnections(), 0);
    // Cell 1 is the neighbour in i and cell 2 the one in j; cell 3 is only diagonal and must be
    // missing.
    EXPECT_EQ(Neighbours(*row, 0), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Neighbours(*row, 3), (std::vector<int32_t>{1, 2}));
}

TEST(CellConnections, FaultOffsetConnectsOverlappingCellsOnly)
{
    // The right column is shifted down by half a layer.
    BoxGrid grid(2, 1, 3, 1.0f, 1.0f, 10.0f, 1000.0f);
    for (int k = 0; k < 3; ++k)
        for (int kb = 0; kb < 2; ++kb)
            for (int jb = 0; jb < 2; ++jb)
                for (int ib = 0; ib < 2; ++ib) {
                    const float depth = 1000.0f + float(k + kb) * 10.0f;
                    // All four corners of a face get one depth, so layers stay flat. For k 0 the
                    // right cell runs from 1005 to 1015.
                    grid.zcorn[grid.ZcornIndex(1, 0, k, ib, jb, kb)] = depth + 5.0f;
                    grid.zcorn[grid.ZcornIndex(0, 0, k, ib, jb, kb)] = depth;
                }
    auto model = BoxModel(grid);
    ASSERT_EQ(model->ComputeCellConnections(), 0);
    // Left cells 0, 2, 4 span 1000-1010, 1010-1020, 1020-1030; right cells 1, 3, 5 span
    // 1005-1015, 1015-1025, 1025-1035. Each pair found once, from the cell searched first.
    EXPECT_EQ(Neighbours(*model, 0), (std::vector<int32_t>{1, 2}));
    // Cells 0 and 4 are above and below. Cells 1 and 3 each share 5 units of depth with this cell,
    // while cell 5 begins at 1025, below its bottom at 1020.
    EXPECT_EQ(Neighbours(*model, 2), (std::vector<int32_t>{0, 1, 3, 4}));
    EXPECT_EQ(Neighbours(*model, 4), (std::vector<int32_t>{2, 3, 5}));
}

TEST(CellConnections, FacesThatOnlyShareAnEdgeAreNotConnected)
{
    // The right column is shifted down by a whole layer: (1,0,0) touches (0,0,0) along an edge.
    BoxGrid grid(2, 1, 2, 1.0f, 1.0f, 10.0f, 1000.0f);
    for (int k = 0; k < 2; ++k)
        for (int kb = 0; kb < 2; ++kb)
            for (int jb = 0; jb < 2; ++jb)
                for (int ib = 0; ib < 2; ++ib)
                    grid.zcorn[grid.ZcornIndex(1, 0, k, ib, jb, kb)] = 1010.0f + float(k + kb) * 10.0f;
    auto model = BoxModel(grid);
    ASSERT_EQ(model->ComputeCellConnections(), 0);
    EXPECT_EQ(Neighbours(*model, 0), std::vector<int32_t>{2}); // only the cell below
    // Cell 1 now spans 1010-1020, the same as this cell, so the two share a full face.
    EXPECT_EQ(Neighbours(*model, 2), (std::vector<int32_t>{0, 1}));
}

TEST(CellConnections, MapAxesThatTurnTheFaceRingsKeepLateralConnections)
{
    // With map y growing with J the I faces come anticlockwise.
    BoxGrid grid(2, 2, 1);
    auto model = std::make_unique<tlvGeologicalModel>();
    // The axes must be set before BuildCellGeometry, which applies them to the corners. BoxModel
    // builds the geometry itself and so cannot be used here.
    model->m_gridGeometry->GetTransform()->SetMapAxes({0, 1}, {0, 0}, {1, 0});
    model->m_nx = model->m_ny = 2;
    model->m_nz = 1;
    *model->m_coord = grid.coord;
    *model->m_zcorn = grid.zcorn;
    model->m_porv->assign(4, 1.0f);
    ASSERT_EQ(model->BuildCellGeometry(), 0);
    ASSERT_EQ(model->ComputeActiveCells(), 0);
    ASSERT_EQ(model->ComputeCellConnections(), 0);
    EXPECT_EQ(Neighbours(*model, 0), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Neighbours(*model, 3), (std::vector<int32_t>{1, 2}));
}

// An inactive cell gets no links and passes none on, so the two outer cells end up without
// neighbours.
TEST(CellConnections, InactiveCellSeparatesAColumn)
{
    BoxGrid grid(1, 1, 3);
    grid.actnum = {1, 0, 1};
    auto model = BoxModel(grid);
    ASSERT_EQ(model->ComputeCellConnections(), 0);
    EXPECT_TRUE(Neighbours(*model, 0).empty());
    EXPECT_TRUE(Neighbours(*model, 2).empty());
}

// Clusters -----------------------------------------------------------------------------------

TEST(ClusterProperty, SizesOfConnectedGroups)
{
    BoxGrid grid(2, 1, 3);
    grid.actnum = {1, 1, 0, 0, 1, 1}; // an inactive layer splits two groups of two
    auto model = BoxModel(grid);
    // Clusters need the connections first. The refused call must not leave an empty property
    // behind.
    EXPECT_EQ(model->ComputeClusterProperty(), -113);
    EXPECT_EQ(model->FindIntProperty("CLUSTER"), nullptr);

    ASSERT_EQ(model->ComputeCellConnections(), 0);
    testing::internal::CaptureStdout();
    ASSERT_EQ(model->ComputeClusterProperty(), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Total Cluster Number:2"), std::string::npos) << out;
    tlvGeologicalProperty* cluster = model->FindIntProperty("CLUSTER");
    ASSERT_NE(cluster, nullptr);
    // The property holds the size of each active cell's cluster, one value per active cell. The
    // ids below cover all six grid cells, count from 1 and are -1 where a cell is inactive.
    EXPECT_EQ(*cluster->GetIntArray(), (std::vector<int32_t>{2, 2, 2, 2}));
    EXPECT_EQ(*model->m_clusterIds, (std::vector<int32_t>{1, 1, -1, -1, 2, 2}));

    // A second run reuses the property.
    ASSERT_EQ(model->ComputeClusterProperty(), 0);
    std::vector<std::string> names;
    model->GetIntPropertyNames(names);
    EXPECT_EQ(names, std::vector<std::string>{"CLUSTER"});
}

TEST(ClusterProperty, StarOfConnectionsIsOneCluster)
{
    BoxGrid grid(4, 1, 1);
    auto model = BoxModel(grid);
    // The connections are written by hand, replacing those of a row. Cells 1, 2 and 3 know only
    // cell 0, so the search must follow every neighbour of a cell and not just one chain.
    model->m_cellConnections->assign(4, tlvCellConnections());
    for (int32_t leaf : {1, 2, 3}) {
        (*model->m_cellConnections)[0].m_neighbours->push_back(leaf);
        (*model->m_cellConnections)[std::size_t(leaf)].m_neighbours->push_back(0);
    }
    ASSERT_EQ(model->ComputeClusterProperty(), 0);
    EXPECT_EQ(*model->FindIntProperty("CLUSTER")->GetIntArray(), std::vector<int32_t>(4, 4));
}

} // namespace
