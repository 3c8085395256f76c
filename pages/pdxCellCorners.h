#pragma once

#include "results/tlvCellGeometry.h"

#include <cstddef>
#include <memory>
#include <vector>

// The corner points of a case's cells, read in place from the case's own cell geometry: a map
// page draws one layer or row of a grid whose corners can take gigabytes, so it holds this view
// and never a copy. Cells are in global order; corners 0 to 3 are the top face ((i, j),
// (i+1, j), (i, j+1), (i+1, j+1)) and 4 to 7 the bottom face in the same order.
class pdxCellCorners {
public:
    pdxCellCorners() = default;
    explicit pdxCellCorners(std::shared_ptr<const std::vector<tlvCellGeometry>> cells) : m_cells(std::move(cells)) {}

    std::size_t CellCount() const { return m_cells ? m_cells->size() : 0; }
    // Whether the cell is in the grid with all eight corners.
    bool HasCell(std::size_t cell) const { return cell < CellCount() && (*m_cells)[cell].m_points.size() >= 8; }
    // Corner c (0-7) of a cell that HasCell.
    const tlvPoint3f& Corner(std::size_t cell, int c) const { return (*m_cells)[cell].m_points[std::size_t(c)]; }
    void Clear() { m_cells.reset(); }

private:
    std::shared_ptr<const std::vector<tlvCellGeometry>> m_cells;
};
