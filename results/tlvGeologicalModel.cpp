/*
 * Turns the corner-point arrays of a grid into cell geometry and its ACTNUM and PORV values into
 * active-cell numbering. The active map links a global cell to its active index, and the list of
 * topmost cells is taken from it, so the active cells must be computed before that list. Building
 * the geometry needs the arrays and dimensions but not the active map.
 */
#include "results/tlvGeologicalModel.h"

#include "results/tlvPillarTable.h"
#include "util/LargeArrays.h"

#include <algorithm>
#include <iostream>
#include <limits>

// The shared arrays start empty and not null, so the methods below can ask for their sizes before
// a file has been read.
tlvGeologicalModel::tlvGeologicalModel()
    : m_cellConnections(std::make_shared<std::vector<tlvCellConnections>>()),
      m_clusterIds(std::make_shared<std::vector<int32_t>>()),
      m_actnum(std::make_shared<std::vector<int32_t>>()),
      m_coord(std::make_shared<std::vector<float>>()),
      m_zcorn(std::make_shared<std::vector<float>>()),
      m_porv(std::make_shared<std::vector<float>>()),
      m_gridGeometry(std::make_shared<tlvGridGeometry>()),
      m_tabdims(59, 0)
{
    m_gridGeometry->GetTransform()->SetMapAxes({0.0f, -1000.0f}, {0.0f, 0.0f}, {1000.0f, 0.0f});
    m_realCatalogue.Fill(tlvGeoPropertyBag::RealCatalogue);
    m_intCatalogue.Fill(tlvGeoPropertyBag::IntCatalogue);
}

void tlvGeologicalModel::GetRealPropertyNames(std::vector<std::string>& names) const
{
    m_realProperties.GetKeys(names);
}

void tlvGeologicalModel::GetIntPropertyNames(std::vector<std::string>& names) const
{
    m_intProperties.GetKeys(names);
}

int tlvGeologicalModel::BuildCellGeometry()
{
    if (m_nx <= 0 || m_ny <= 0 || m_nz <= 0)
        return -114;
    const int64_t cells = CellCount64();
    // A grid of 2 x 3 x 4 cells has 24 cells and 3 x 4 = 12 pillars, so COORD must hold 72 values
    // and ZCORN 192.
    const int64_t pillars = (int64_t(m_nx) + 1) * (int64_t(m_ny) + 1);
    // Cell numbers are stored as 32-bit integers, which limits the count. The size tests must pass
    // before the loop below reads the raw arrays.
    if (cells > std::numeric_limits<int32_t>::max() || int64_t(m_coord->size()) != 6 * pillars ||
        int64_t(m_zcorn->size()) != 8 * cells)
        return -111;
    SetCellCount();

    // One pass in global order; each cell is built with its corners, so the geometry's memory
    // is written once.
    const float* zcorn = m_zcorn->data();
    const tlvPillarTable pillarTable(m_nx, m_ny, m_coord->data(), *m_gridGeometry->GetTransform());
    auto geometry = std::make_shared<std::vector<tlvCellGeometry>>();
    talven::utils::ReserveArrayToFill(*geometry, std::size_t(cells));
    tlvPoint3f corners[8];
    for (int32_t k = 0; k < m_nz; ++k)
        for (int32_t j = 0; j < m_ny; ++j)
            for (int32_t i = 0; i < m_nx; ++i) {
                pillarTable.CellCorners(i, j, k, zcorn, corners);
                geometry->emplace_back(corners, 8).ComputeCentroid();
            }
    // The list is replaced once it is complete, so a failed size test above leaves the earlier
    // geometry in place.
    m_gridGeometry->m_cells = std::move(geometry);

    // Local grids are built after their parent and the first failure ends the run, with the
    // parent's new geometry already stored.
    for (std::size_t g = 0; g < m_localGrids.Size(); ++g)
        if (const int code = m_localGrids.At(g)->BuildCellGeometry(); code != 0)
            return code;
    return 0;
}

int tlvGeologicalModel::ComputeActiveCells()
{
    const int64_t cells = CellCount64();
    if (m_nx <= 0 || m_ny <= 0 || m_nz <= 0 || cells > std::numeric_limits<int32_t>::max())
        return -114;
    const std::size_t n = std::size_t(cells);
    if (!m_actnum->empty() && m_actnum->size() != n)
        return kEclRecordCorrupt;
    // A grid file without ACTNUM has every cell active.
    const int32_t* actnum = m_actnum->empty() ? nullptr : m_actnum->data();
    // A missing ACTNUM reads as 1 for each cell, so the loops below need no second case.
    const auto flag = [actnum](std::size_t c) { return actnum ? actnum[c] : 1; };

    // Each array is written once, in order, into storage reserved for the most it can hold.
    const bool dual = m_porosityMode == 1 || m_porosityMode == 2;
    // With two porosities, entry c is the matrix cell and entry n + c the fracture cell: for n =
    // 100, cell 7 uses entries 7 and 107.
    const std::size_t entries = dual ? 2 * n : n;
    m_activeMap.clear();
    m_activeList.clear();
    talven::utils::ReserveArrayToFill(m_activeMap, entries);
    talven::utils::ReserveLargeArray(m_activeList, entries);
    m_activeMap.resize(entries);
    int32_t* map = m_activeMap.data();
    int32_t active = 0;
    // Keeps the map and the list inverse to each other: the active index written to the map is the
    // position at which the cell number enters the list. Flags 1, 0, 1 give the map 0, -1, 1 and
    // the list 0, 2.
    const auto add = [&](bool isActive, std::size_t number) {
        map[number] = isActive ? active : -1;
        if (isActive) {
            m_activeList.push_back(int32_t(number));
            ++active;
        }
    };
    if (dual) {
        // Bit 2 of the flag is masked out for the matrix: a flag of 2 leaves the matrix cell
        // inactive, 1 and 3 make it active.
        for (std::size_t c = 0; c < n; ++c)
            add((flag(c) & ~2) != 0, c);
        for (std::size_t c = 0; c < n; ++c)
            add(flag(c) != 0, n + c);
    } else {
        // A cell without pore volume (an INIT without "PORV" has none) is inactive.
        const std::vector<float>& porv = *m_porv;
        // Cells past the end of a short PORV become inactive in the second loop, and surplus
        // values are ignored.
        const std::size_t withPorv = std::min(n, porv.size());
        for (std::size_t c = 0; c < withPorv; ++c)
            add(flag(c) != 0 && porv[c] != 0.0f, c);
        for (std::size_t c = withPorv; c < n; ++c)
            add(false, c);
    }
    std::cout << " Total cells :" << n << " No. of Active cells in Matrix and Fracture:  " << active << std::endl;
    return 0;
}

int tlvGeologicalModel::GetCellPointCoordinates(std::vector<double>& coordinates) const
{
    if (!m_gridGeometry)
        return -1;
    const std::vector<tlvCellGeometry>& cells = *m_gridGeometry->m_cells;
    std::size_t points = 0;
    // Counting first allows one reservation for the whole append; a cell of eight corners adds 24
    // numbers.
    for (const tlvCellGeometry& cell : cells)
        points += cell.m_points.size();
    coordinates.reserve(coordinates.size() + 3 * points);
    for (const tlvCellGeometry& cell : cells)
        for (const tlvPoint3f& p : cell.m_points) {
            coordinates.push_back(p.x);
            coordinates.push_back(p.y);
            coordinates.push_back(p.z);
        }
    return 0;
}

int tlvGeologicalModel::ListActiveCells()
{
    // Cleared before the dimensions are tested, so a failure leaves no old list behind.
    m_topActiveCells.clear();
    if (m_nx <= 0 || m_ny <= 0 || m_nz <= 0)
        return -114;
    // The layer loop is innermost and stops at the first active cell, so a column adds one entry
    // at most and a column without active cells adds none. Without an active map the result is an
    // empty list and 0.
    for (int64_t j = 0; j < m_ny; ++j)
        for (int64_t i = 0; i < m_nx; ++i)
            for (int64_t k = 0; k < m_nz; ++k) {
                const int64_t n = i + int64_t(m_nx) * (j + int64_t(m_ny) * k);
                if (IsActive(n)) {
                    m_topActiveCells.push_back(m_activeMap[std::size_t(n)]);
                    break;
                }
            }
    return 0;
}
