#pragma once

#include <string>
#include <vector>

namespace talven::canvas {

class tlvCanvasRenderer;
class tlvPlotObject;

struct tlvWorldPoint {
    double x = 0.0;
    double y = 0.0;
};

// Base of the world-coordinate figures a plot object draws; points go through the owner's
// transform.
class tlvPlotShape {
public:
    tlvPlotShape(int id, int kind) : m_key(kind), m_id(id), m_kind(kind) {}
    virtual ~tlvPlotShape() = default;

    virtual void Draw(tlvCanvasRenderer& renderer);
    virtual void UpdateBounds();
    virtual bool AddScreenVertex(int x, int y);
    virtual int HitTestPoint(int x, int y);
    virtual int DragBy(int dx, int dy);
    virtual int DropBy(int dx, int dy, int flags);
    virtual void ClearPoints();
    // Screen rectangle, any corner order.
    virtual bool IntersectsRect(int x1, int y1, int x2, int y2);
    virtual void SetName(const std::string& name);
    virtual std::string GetName() const;

    // Bounds of points widened by margin on every side, marked valid; nothing for no points.
    void SetBoundsFromPoints(const std::vector<tlvWorldPoint>& points, double margin);

    bool m_showName = true;
    int m_key = 0;
    bool m_selected = false;
    int m_id = 0;
    int m_kind = 0;
    std::string m_name;
    std::string m_secondText;
    double m_xMin = 0.0;
    double m_yMin = 0.0;
    double m_xMax = 0.0;
    double m_yMax = 0.0;
    const tlvPlotObject* m_owner = nullptr; // gives the transform; not owned
    bool m_boundsValid = false;
};

} // namespace talven::canvas
