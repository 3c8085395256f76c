#pragma once

#include "canvas/tlvLineStyle.h"
#include "canvas/tlvPlotShape.h"
#include "canvas/tlvPointStyle.h"

#include <vector>

namespace talven::canvas {

// An outline through world vertices with a marker at each vertex; also the clip region of plot
// objects.
class tlvShapePolygon : public tlvPlotShape {
public:
    tlvShapePolygon(int id, int kind);
    ~tlvShapePolygon() override = default;

    void Draw(tlvCanvasRenderer& renderer) override;
    void UpdateBounds() override;
    // Converts through the owner's transform (0 where a scale is below 1e-6) and appends.
    bool AddScreenVertex(int x, int y) override;
    void ClearPoints() override;

    void AddVertex(double x, double y);

    bool m_closed = false;
    tlvLineStyle m_outlineStyle{0xff0000ff, 3};
    tlvPointStyle m_vertexMarker;
    std::vector<tlvWorldPoint> m_vertices;
};

} // namespace talven::canvas
