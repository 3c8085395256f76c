#pragma once

class tlvCellGeometry;
class tlvTransform2D;

// Per-cell corner geometry of a grid, in global cell order.
class tlvIGridGeometry {
public:
    virtual ~tlvIGridGeometry() = default;
    virtual tlvCellGeometry* AddCell(int pointCount) = 0;
    // The caller keeps the index inside the cell count.
    virtual tlvCellGeometry* GetCell(int index) = 0;
    virtual int GetCellCount() = 0;
    virtual void Clear() = 0;
    virtual tlvTransform2D* GetTransform() = 0;
};
