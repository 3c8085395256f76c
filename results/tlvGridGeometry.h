/*
 * Holds a grid's cells and map transform behind shared pointers and hands out raw pointers into
 * them.
 */
#pragma once

#include "results/tlvCellGeometry.h"
#include "results/tlvIGridGeometry.h"
#include "results/tlvTransform2D.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class tlvGridGeometry : public tlvIGridGeometry {
public:
    tlvGridGeometry();
    ~tlvGridGeometry() override = default;

    // The returned pointer is valid until the vector grows or is cleared or replaced.
    tlvCellGeometry* AddCell(int pointCount) override;
    tlvCellGeometry* GetCell(int index) override { return &(*m_cells)[std::size_t(index)]; }
    int GetCellCount() override { return int(m_cells->size()); }
    // Empties the shared vector in place, so other holders see it too.
    void Clear() override { m_cells->clear(); }
    tlvTransform2D* GetTransform() override { return m_transform.get(); }

    // Replaces the cells by cellCount cells of pointCount points at (0, 0, 0).
    void Resize(std::size_t cellCount, int pointCount);

    std::shared_ptr<std::vector<tlvCellGeometry>> m_cells;
    std::shared_ptr<tlvTransform2D> m_transform;
};
