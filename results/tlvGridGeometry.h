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

    tlvCellGeometry* AddCell(int pointCount) override;
    tlvCellGeometry* GetCell(int index) override { return &(*m_cells)[std::size_t(index)]; }
    int GetCellCount() override { return int(m_cells->size()); }
    void Clear() override { m_cells->clear(); }
    tlvTransform2D* GetTransform() override { return m_transform.get(); }

    // Replaces the cells by cellCount cells of pointCount points at (0, 0, 0).
    void Resize(std::size_t cellCount, int pointCount);

    // The eight corners of cell (i, j, k) (0-based) of a corner-point grid, in single precision:
    // corner ib + 2·jb + 4·kb, map x and y through the transform, elevation = −depth. The caller
    // has checked that COORD holds 6·(nx+1)·(ny+1) and ZCORN 8·nx·ny·nz values.
    static void ComputeCornerPoints(int32_t nx, int32_t ny, int32_t i, int32_t j, int32_t k, const float* coord,
                                    const float* zcorn, const tlvTransform2D& transform, tlvPoint3f corners[8]);

    std::shared_ptr<std::vector<tlvCellGeometry>> m_cells;
    std::shared_ptr<tlvTransform2D> m_transform;
};
