// The Voronoi cells over the active grid and the mapping of source cells to them.

#include "deck/featuremodel/tlvEclDatafile.h"

#include "geometry/voronoiLocator.h"
#include "results/ResultsApi.h"

#include <algorithm>
#include <optional>

namespace {

// Without an ACTNUM array all cells count as active; with one, a cell beyond its end counts as
// inactive.
bool IsActive(const std::vector<int>* actnum, std::size_t cell)
{
    return !actnum || (cell < actnum->size() && (*actnum)[cell] > 0);
}

} // namespace

int tlvEclDatafile::BuildVoronoi()
{
    // The box must reach every active cell, or the cells outside the feature points' own box
    // would belong to no Voronoi cell.
    std::optional<talven::geometry::st_voronoi_box> extent;
    const std::vector<int>* actnum = m_intProps.Find("ACTNUM");
    // A cell takes 24 numbers, x, y, z for each of 8 corners: corner 2 of cell 1 starts at 24 + 6
    // = 30.
    for (std::size_t c = 0; c < m_corners.size() / 24; ++c) {
        if (!IsActive(actnum, c))
            continue;
        for (int k = 0; k < 8; ++k) {
            const double x = m_corners[24 * c + 3 * k], y = m_corners[24 * c + 3 * k + 1];
            // The first active corner starts the box as a single point; with no active cell the
            // extent is passed on empty.
            if (!extent)
                extent = talven::geometry::st_voronoi_box{x, y, x, y};
            extent->xMin = std::min(extent->xMin, x);
            extent->yMin = std::min(extent->yMin, y);
            extent->xMax = std::max(extent->xMax, x);
            extent->yMax = std::max(extent->yMax, y);
        }
    }
    return m_voronoi.Build(m_featurePoints, extent);
}

int tlvEclDatafile::BuildCellMapping()
{
    if (m_corners.empty())
        return kFmNoCorners;
    const std::size_t n = GetCellCount();
    std::vector<int>& map = FindOrAddProperty(m_intProps, "_MAPREDU", n, -1);
    // Clears what an earlier run may have left, since UnmappedActiveCells reads a negative entry
    // as a cell without a Voronoi cell.
    std::fill(map.begin(), map.end(), -1);

    const std::vector<talven::geometry::st_voronoi_polygon>& polygons = m_voronoi.GetPolygons();
    // A polygon without vertices is only logged, and the mapping goes on with the others.
    for (std::size_t v = 0; v < polygons.size(); ++v)
        if (polygons[v].vertices.empty())
            TraceLog().Write(2, "V cell :" + std::to_string(v) + " has not corners.");
    talven::geometry::LocateVoronoiCells(m_voronoi, m_centres, map);

    TraceLog().Write(2, "Checking Mapping infomation.");
    const int nx = m_dims[0], ny = m_dims[1], nz = m_dims[2];
    const std::vector<std::size_t> missing = UnmappedActiveCells();
    // Unmapped active cells are reported one by one but do not fail the call, so a caller that
    // needs a full map has to ask UnmappedActiveCells.
    for (const std::size_t c : missing) {
        int i = 0, j = 0, k = 0;
        CellIndexToIJK(nx, ny, nz, int(c + 1), i, j, k);
        TraceLog().Write(2, "Cell (" + std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k) +
                                ") is not in any voro cell.");
    }
    if (!missing.empty())
        TraceLog().Write(2, "Total " + std::to_string(missing.size()) + " cells missing mapping info.");
    return 0;
}

// An absent map gives an empty list just as a complete one does, so the result means something
// only after BuildCellMapping has filled the map.
std::vector<std::size_t> tlvEclDatafile::UnmappedActiveCells() const
{
    std::vector<std::size_t> cells;
    const std::vector<int>* map = m_intProps.Find("_MAPREDU");
    if (!map)
        return cells;
    const std::vector<int>* actnum = m_intProps.Find("ACTNUM");
    for (std::size_t c = 0; c < map->size(); ++c)
        if ((*map)[c] < 0 && IsActive(actnum, c))
            cells.push_back(c);
    return cells;
}
