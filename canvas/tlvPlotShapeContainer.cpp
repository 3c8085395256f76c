#include "canvas/tlvPlotShapeContainer.h"

#include <algorithm>

namespace talven::canvas {

tlvPlotShapeContainer::tlvPlotShapeContainer(std::int64_t id) : tlvPlotObject(id)
{
    m_plotKind = KIND_SHAPES;
}

tlvPlotShapeContainer::~tlvPlotShapeContainer() = default;

void tlvPlotShapeContainer::Draw(tlvCanvasRenderer& renderer)
{
    DrawRegion(renderer, false);
    for (tlvPlotShape* shape : m_drawList)
        shape->Draw(renderer);
    DrawRegion(renderer, true);
}

void tlvPlotShapeContainer::AddShape(tlvPlotShape* shape)
{
    if (shape == nullptr)
        return;
    shape->m_owner = this;
    ++m_idCounter;
    shape->m_key = m_idCounter;
    shape->m_kind = m_idCounter;
    m_shapes.Add(m_idCounter, shape);
    m_drawList.push_back(shape);
    m_selectedFlags.push_back(false);
    m_shapeIds.push_back(m_idCounter);
    if (!shape->m_boundsValid)
        return;
    if (!m_unionValid) {
        m_unionXMin = shape->m_xMin;
        m_unionYMin = shape->m_yMin;
        m_unionXMax = shape->m_xMax;
        m_unionYMax = shape->m_yMax;
        m_unionValid = true;
        return;
    }
    m_unionXMin = std::min(m_unionXMin, shape->m_xMin);
    m_unionYMin = std::min(m_unionYMin, shape->m_yMin);
    m_unionXMax = std::max(m_unionXMax, shape->m_xMax);
    m_unionYMax = std::max(m_unionYMax, shape->m_yMax);
}

void tlvPlotShapeContainer::RemoveAllShapes()
{
    m_drawList.clear();
    m_shapes.Clear();
    m_shapeIds.clear();
    m_selectedFlags.clear();
    m_idCounter = 0;
    // The union bounds stay for a later fit; the next shape with bounds replaces them.
    m_unionValid = false;
}

bool tlvPlotShapeContainer::AddScreenPoint(int x, int y)
{
    if (!m_shapeEditing || m_drawList.empty())
        return false;
    return m_drawList.back()->AddScreenVertex(x, y);
}

void tlvPlotShapeContainer::ClearSelection()
{
    std::fill(m_selectedFlags.begin(), m_selectedFlags.end(), false);
    for (tlvPlotShape* shape : m_drawList)
        shape->m_selected = false;
}

int tlvPlotShapeContainer::SelectPointsInRect(int x1, int y1, int x2, int y2)
{
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    int count = 0;
    for (std::size_t i = 0; i < m_shapes.Size(); ++i) {
        if (m_shapes.At(i)->IntersectsRect(left, top, right, bottom)) {
            m_selectedFlags[i] = true;
            ++count;
        }
    }
    return count;
}

bool tlvPlotShapeContainer::IsShapeSelected(std::size_t index) const
{
    return index < m_selectedFlags.size() && m_selectedFlags[index];
}

int tlvPlotShapeContainer::HitTestShapes(int x, int y)
{
    for (std::size_t k = m_drawList.size(); k-- > 0;) {
        if (m_drawList[k]->HitTestPoint(x, y) > 0) {
            m_selectedFlags[k] = true;
            m_hitX = x;
            m_hitY = y;
            ++m_dragCount;
            return 1;
        }
    }
    return 0;
}

int tlvPlotShapeContainer::DragShapes(int x, int y)
{
    if (m_dragCount == 0)
        return 0;
    int moved = 0;
    for (tlvPlotShape* shape : m_drawList)
        if (shape->m_selected)
            moved += shape->DragBy(x - m_hitX, y - m_hitY);
    return moved;
}

int tlvPlotShapeContainer::DropShapes(int x, int y, int flags)
{
    if (m_dragCount == 0)
        return 0;
    int moved = 0;
    for (tlvPlotShape* shape : m_drawList)
        if (shape->m_selected)
            moved += shape->DropBy(x - m_hitX, y - m_hitY, flags);
    m_dragCount = 0;
    m_hitX = 0;
    m_hitY = 0;
    return moved;
}

void tlvPlotShapeContainer::FitToData()
{
    // An empty container (or a single point without margin) would give a zero range and an
    // infinite scale.
    double xMin = m_unionXMin, xMax = m_unionXMax, yMin = m_unionYMin, yMax = m_unionYMax;
    OpenCollapsedRange(xMin, xMax);
    OpenCollapsedRange(yMin, yMax);
    ApplyDataRanges(xMin, xMax, yMin, yMax);
}

} // namespace talven::canvas
