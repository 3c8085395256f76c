#include "results/tlvGridGeometry.h"

tlvGridGeometry::tlvGridGeometry()
    : m_cells(std::make_shared<std::vector<tlvCellGeometry>>()), m_transform(std::make_shared<tlvTransform2D>())
{
}

tlvCellGeometry* tlvGridGeometry::AddCell(int pointCount)
{
    m_cells->emplace_back(pointCount);
    return &m_cells->back();
}

void tlvGridGeometry::Resize(std::size_t cellCount, int pointCount)
{
    // A fresh vector, not a resize of the old one, so that the old cells' memory goes back.
    auto cells = std::make_shared<std::vector<tlvCellGeometry>>();
    cells->reserve(cellCount);
    for (std::size_t n = 0; n < cellCount; ++n)
        cells->emplace_back(pointCount);
    m_cells = std::move(cells);
}
