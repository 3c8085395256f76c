#pragma once

#include "canvas/tlvPlotObject.h"
#include "canvas/tlvPlotShape.h"
#include "util/tlvIdPtrVector.h"

#include <memory>
#include <vector>

namespace talven::canvas {

// The plot object (kind 6) that owns a list of shapes, draws them, fits its axes to them and
// takes rubber-band selections.
class tlvPlotShapeContainer : public tlvPlotObject {
public:
    explicit tlvPlotShapeContainer(std::int64_t id);
    ~tlvPlotShapeContainer() override;

    void Draw(tlvCanvasRenderer& renderer) override;
    int SelectPointsInRect(int x1, int y1, int x2, int y2) override;
    bool AddScreenPoint(int x, int y) override;
    void ClearSelection() override;
    void FitToData() override;

    // 1 when a shape (tried from the top of the draw list down) reports a hit, else 0.
    virtual int HitTestShapes(int x, int y);
    virtual int DragShapes(int x, int y);
    virtual int DropShapes(int x, int y, int flags);
    // Takes ownership; the shape gets the next id as its key.
    virtual void AddShape(tlvPlotShape* shape);
    virtual void RemoveAllShapes();

    void AddShape(std::unique_ptr<tlvPlotShape> shape) { AddShape(shape.release()); }
    std::size_t GetShapeCount() const { return m_shapes.Size(); }
    tlvPlotShape* GetShape(std::size_t index) const { return m_shapes.At(index); }
    // The container's own selection mark of a shape (set by SelectPointsInRect and HitTestShapes).
    bool IsShapeSelected(std::size_t index) const;

    talven::utils::tlvIdPtrVector<int, tlvPlotShape> m_shapes;
    std::vector<int> m_shapeIds;
    std::vector<bool> m_selectedFlags;
    std::vector<tlvPlotShape*> m_drawList; // insertion order
    double m_unionXMin = 0.0;
    double m_unionYMin = 0.0;
    double m_unionXMax = 0.0;
    double m_unionYMax = 0.0;
    bool m_unionValid = false;
    int m_hitX = 0;
    int m_hitY = 0;
    int m_dragCount = 0;
    int m_idCounter = 0;
};

} // namespace talven::canvas
