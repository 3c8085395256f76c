// Top, thickness and horizontal sizes of the reduced cells.

#include "deck/featuremodel/tlvEclDatafile.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

constexpr double kPi = 3.1415926535;

// One source column's share of a reduced cell: the depth of its top and its active thickness.
struct ColumnShare {
    double top = 0.0;
    double thickness = 0.0;
};

double MeanZ(const double* cell, int firstCorner)
{
    return (cell[3 * firstCorner + 2] + cell[3 * (firstCorner + 1) + 2] + cell[3 * (firstCorner + 2) + 2] +
            cell[3 * (firstCorner + 3) + 2]) *
           0.25;
}

} // namespace

// The top and the thickness of a reduced cell are the means over its source columns of each
// column's top and summed active thickness. The highest top and lowest bottom over the whole
// Voronoi cell would turn a thin layer of a dipping reservoir into one as thick as its relief.
// The sizes are scaled to keep the bulk of the active source cells: inactive padding around a
// field can hold most of a grid's bulk and none of its reservoir.
void tlvEclDatafile::BuildReducedGeometry()
{
    tlvReduGeoGrid& grid = *m_reducedGrid;
    const std::size_t c = grid.m_cellsPerLayer;
    const std::size_t n = grid.GetCellCount();
    const std::size_t columns = std::size_t(m_dims[0]) * std::size_t(m_dims[1]);
    const std::vector<double>& sourceBulk = FindOrAddProperty(m_doubleProps, "BULKV", GetCellCount());
    std::vector<double>& bulk = FindOrAddProperty(grid.m_doubleProps, "BULKV", n);
    const std::vector<int>& map = *m_intProps.Find("_MAPREDU");
    const std::vector<int>& actnum = *m_intProps.Find("ACTNUM");
    grid.m_mappedBulkVolume = 0.0;

    std::vector<double> topSum(n, 0.0), thicknessSum(n, 0.0);
    std::vector<int> columnCount(n, 0);
    std::unordered_map<std::uint64_t, ColumnShare> shares;
    for (std::size_t l = 0; l < grid.m_layers; ++l) {
        shares.clear();
        const auto [first, last] = LayerCellRange(l);
        for (std::size_t s = first; s < last; ++s) {
            const int v = map[s];
            if (v < 0 || actnum[s] <= 0)
                continue;
            const std::size_t r = l * c + std::size_t(v);
            const double* corners = m_corners.data() + 24 * s;
            const double top = MeanZ(corners, 0);
            const auto [share, added] = shares.try_emplace(std::uint64_t(r) * columns + s % columns);
            if (added)
                share->second.top = top;
            share->second.thickness += top - MeanZ(corners, 4);
            bulk[r] += sourceBulk[s];
            grid.m_mappedBulkVolume += sourceBulk[s];
        }
        for (const auto& [key, share] : shares) {
            const std::size_t r = std::size_t(key / columns);
            topSum[r] += share.top;
            thicknessSum[r] += share.thickness;
            ++columnCount[r];
        }
    }

    std::vector<double>& dx = FindOrAddProperty(grid.m_doubleProps, "DX", n);
    std::vector<double>& dy = FindOrAddProperty(grid.m_doubleProps, "DY", n);
    std::vector<double>& dz = FindOrAddProperty(grid.m_doubleProps, "DZ", n);
    std::vector<double>& tops = FindOrAddProperty(grid.m_doubleProps, "TOPS", n);
    const double k = m_activeBulkVolume != 0 && grid.m_mappedBulkVolume != 0
                         ? std::sqrt(std::abs(m_activeBulkVolume / grid.m_mappedBulkVolume))
                         : 1.0;
    const std::vector<int>& actinvr = *grid.m_intProps.Find("_ACTINVR");
    const auto& polygons = m_voronoi.GetPolygons();
    double sum = 0.0;
    for (std::size_t r = 0; r < n; ++r) {
        if (actinvr[r] < 1 || columnCount[r] == 0) {
            dx[r] = dy[r] = dz[r] = tops[r] = 0.0;
            continue;
        }
        dz[r] = std::abs(thicknessSum[r] / columnCount[r]);
        tops[r] = -topSum[r] / columnCount[r];
        dx[r] = dy[r] = std::sqrt(polygons[r % c].area / kPi) * k;
        sum += dx[r] * dy[r] * dz[r];
    }
    if (sum != 0 && m_activeBulkVolume != 0) {
        const double f = std::sqrt(std::abs(m_activeBulkVolume / sum));
        if (f != 1.0)
            for (std::size_t r = 0; r < n; ++r)
                if (dx[r] != 0 && dy[r] != 0) {
                    dx[r] *= f;
                    dy[r] *= f;
                }
    }

    // Cells without sizes (no active source cell) take the mean of their neighbours that have
    // sizes, so an inactive cell keeps a sane place on the simulator's pillars and in drawings.
    // Each sweep fills the cells next to those with sizes; a cell filled in a sweep counts from
    // the next one, so the result does not depend on the cells' order.
    const std::vector<std::vector<int>>& neighbours = m_voronoi.GetNeighbours();
    std::vector<char> sized(c), filled(c);
    for (std::size_t l = 0; l < grid.m_layers; ++l) {
        for (std::size_t v = 0; v < c; ++v)
            sized[v] = dx[l * c + v] != 0;
        for (bool changed = true; changed;) {
            changed = false;
            std::fill(filled.begin(), filled.end(), 0);
            for (std::size_t v = 0; v < c; ++v) {
                if (sized[v])
                    continue;
                const std::size_t r = l * c + v;
                std::size_t count = 0;
                for (int w : neighbours[v])
                    count += sized[std::size_t(w)];
                if (count == 0)
                    continue;
                for (std::vector<double>* values : {&dx, &dy, &dz, &tops, &bulk}) {
                    double total = 0.0;
                    for (int w : neighbours[v])
                        if (sized[std::size_t(w)])
                            total += (*values)[l * c + std::size_t(w)];
                    (*values)[r] = total / double(count);
                }
                filled[v] = 1;
                changed = true;
            }
            for (std::size_t v = 0; v < c; ++v)
                sized[v] = sized[v] || filled[v];
        }
    }
}
