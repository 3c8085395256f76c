#include "canvas/tlvPlotShape.h"

#include <algorithm>

namespace talven::canvas {

void tlvPlotShape::Draw(tlvCanvasRenderer&) {}

void tlvPlotShape::UpdateBounds() {}

bool tlvPlotShape::AddScreenVertex(int, int)
{
    return false;
}

int tlvPlotShape::HitTestPoint(int, int)
{
    return 0;
}

int tlvPlotShape::DragBy(int, int)
{
    return 0;
}

int tlvPlotShape::DropBy(int, int, int)
{
    return 0;
}

void tlvPlotShape::ClearPoints()
{
    m_boundsValid = false;
}

bool tlvPlotShape::IntersectsRect(int, int, int, int)
{
    return false;
}

void tlvPlotShape::SetName(const std::string& name)
{
    m_name = name;
}

std::string tlvPlotShape::GetName() const
{
    return m_name;
}

void tlvPlotShape::SetBoundsFromPoints(const std::vector<tlvWorldPoint>& points, double margin)
{
    if (points.empty())
        return;
    m_xMin = m_xMax = points.front().x;
    m_yMin = m_yMax = points.front().y;
    for (const tlvWorldPoint& p : points) {
        m_xMin = std::min(m_xMin, p.x);
        m_xMax = std::max(m_xMax, p.x);
        m_yMin = std::min(m_yMin, p.y);
        m_yMax = std::max(m_yMax, p.y);
    }
    m_xMin -= margin;
    m_yMin -= margin;
    m_xMax += margin;
    m_yMax += margin;
    m_boundsValid = true;
}

} // namespace talven::canvas
