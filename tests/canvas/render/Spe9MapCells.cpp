/*
 * Loads the SPE9 grid and its properties into a model and turns the cells with layer index 0 into
 * map cells. Cells appended before a failed corner check stay in the grid, so a caller should stop
 * on a failure result.
 */
#include "tests/canvas/render/Spe9MapCells.h"

#include "results/tlvGeologicalModel.h"

#include <fstream>

namespace rendertest {

::testing::AssertionResult AddSpe9PermxTopLayer(talven::canvas::tlvPlotGrid2D& grid,
                                                const std::filesystem::path& folder)
{
    tlvGeologicalModel model;
    std::ifstream egrid(folder / "SPE9.EGRID", std::ios::binary);
    std::ifstream init(folder / "SPE9.INIT", std::ios::binary);
    // The chain stops at the first step that does not return 0, so geometry is built only after
    // both files have been read.
    if (model.ReadEgrid(egrid) != 0 || model.ReadInit(init) != 0 || model.BuildCellGeometry() != 0 ||
        model.ComputeActiveCells() != 0)
        return ::testing::AssertionFailure() << "SPE9 grid or init not read from " << folder;
    const tlvGeologicalProperty* permx = model.FindRealProperty("PERMX");
    if (permx == nullptr || !permx->m_realValues)
        return ::testing::AssertionFailure() << "no PERMX in SPE9.INIT";
    const std::vector<float>& values = *permx->m_realValues;
    const auto& cells = *model.m_gridGeometry->m_cells;
    for (int j = 0; j < model.m_ny; ++j) {
        for (int i = 0; i < model.m_nx; ++i) {
            // The layer term is zero here: with m_nx = 24, i = 3 and j = 2 give cell 51.
            const int cell = i + model.m_nx * j;
            const int active = model.m_activeMap[std::size_t(cell)];
            // The values are looked up by active number, not by cell number.
            if (active < 0 || std::size_t(active) >= values.size())
                continue;
            const auto& p = cells[std::size_t(cell)].m_points;
            if (p.size() != 8)
                return ::testing::AssertionFailure() << "cell " << cell << " has " << p.size() << " corners";
            // Top face corners in order round the face: (0,0), (1,0), (1,1), (0,1).
            const int ring[4] = {0, 1, 3, 2};
            talven::geometry::st_voronoi_cell mapCell;
            for (int r = 0; r < 4; ++r) {
                const auto& a = p[std::size_t(ring[r])];
                const auto& b = p[std::size_t(ring[(r + 1) % 4])];
                mapCell.edges.push_back({a.x, a.y, b.x, b.y});
                // Each corner is the start of exactly one edge, so the quarters add up to the mean
                // of the four corners.
                mapCell.x += a.x / 4.0;
                mapCell.y += a.y / 4.0;
            }
            mapCell.value = values[std::size_t(active)];
            grid.m_cells.push_back(std::move(mapCell));
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace rendertest
