#include "canvas/tlvPlotShape.h"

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

} // namespace talven::canvas
