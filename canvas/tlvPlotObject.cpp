/*
 * Holds the behaviour the plot kinds share: axis ranges, the transform derived from them, region
 * clipping and the aspect lock. The ranges live in the two axes while pixel positions come from
 * m_transform, so a changed range has no effect on screen until UpdateTransform has run. A fit
 * ends in ApplyDataRanges, which pads, stores, adjusts the aspect and then refreshes the
 * transform, in that order. DrawRegion works in two halves around an object's own drawing, the
 * first pushing a clip and the second popping it. The remaining virtual methods are neutral
 * defaults for kinds that do not support an operation.
 */
#include "canvas/tlvPlotObject.h"

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvShapePolygon.h"
#include "canvas/tlvViewport.h"

#include <algorithm>
#include <cmath>

namespace talven::canvas {

// The class dereferences both axes and the region without a null check, so they are created here;
// code that replaces one of these shared pointers must supply an object.
tlvPlotObject::tlvPlotObject(std::int64_t id)
    : tlvCanvasBase(id), m_region(std::make_shared<tlvPlotRegion>()),
      m_xAxis(std::make_shared<tlvPlotAxis2D>(tlvPlotAxis2D::HORIZONTAL)),
      m_yAxis(std::make_shared<tlvPlotAxis2D>(tlvPlotAxis2D::VERTICAL))
{
}

tlvPlotObject::~tlvPlotObject() = default;

tlvMapLabels* tlvPlotObject::GatheringMapLabels() const
{
    return m_viewport && m_viewport->m_mapLabels.IsGathering() ? &m_viewport->m_mapLabels : nullptr;
}

void tlvPlotObject::Draw(tlvCanvasRenderer&) {}

int tlvPlotObject::SelectPointsInRect(int, int, int, int)
{
    return 0;
}

int tlvPlotObject::HitTest(int, int)
{
    return -1;
}

bool tlvPlotObject::AddScreenPoint(int, int)
{
    return false;
}

void tlvPlotObject::ClearSelection() {}

void tlvPlotObject::FitToData() {}

void tlvPlotObject::DrawLegend(tlvCanvasRenderer&) {}

tlvPlotLegend* tlvPlotObject::GetLegend()
{
    return nullptr;
}

// Copies all four limits whatever m_linkMode says. Each axis keeps its own m_reversed, so a
// reversed object shows the same range in the opposite direction.
void tlvPlotObject::CopyRanges(const tlvPlotObject& other)
{
    m_xAxis->m_min = other.m_xAxis->m_min;
    m_xAxis->m_max = other.m_xAxis->m_max;
    m_yAxis->m_min = other.m_yAxis->m_min;
    m_yAxis->m_max = other.m_yAxis->m_max;
    UpdateTransform();
}

void tlvPlotObject::UpdateTransform()
{
    // A reversed axis runs from its maximum at the start (left, bottom) to its minimum, as its
    // labels do: a depth axis grows downward.
    m_transform.m_xMin = m_xAxis->m_reversed ? m_xAxis->m_max : m_xAxis->m_min;
    m_transform.m_xMax = m_xAxis->m_reversed ? m_xAxis->m_min : m_xAxis->m_max;
    m_transform.m_yMin = m_yAxis->m_reversed ? m_yAxis->m_max : m_yAxis->m_min;
    m_transform.m_yMax = m_yAxis->m_reversed ? m_yAxis->m_min : m_yAxis->m_max;
    m_transform.UpdateScales();
}

void tlvPlotObject::SetColor(std::uint32_t colour)
{
    m_xAxis->m_tickFont.m_color = colour;
    m_xAxis->m_title.m_font.m_color = colour;
    m_yAxis->m_tickFont.m_color = colour;
    m_yAxis->m_title.m_font.m_color = colour;
}

void tlvPlotObject::ShowAxes(bool flag)
{
    for (int bit = 0; bit < 4; ++bit) {
        m_xAxis->SetSideFlag(bit, flag);
        m_yAxis->SetSideFlag(bit, flag);
    }
}

void tlvPlotObject::LinkToMaster(const tlvPlotObject& master)
{
    // A master that is itself linked, or this object, is refused, so no chain forms at the moment
    // of linking. The refused id is negative, so HasMaster then reports false.
    if (master.HasMaster() || &master == this) {
        m_linkedObjectId = kRefusedMasterId;
        return;
    }
    m_linkedObjectId = static_cast<int>(master.m_id);
    m_linkMode = LINK_BOTH;
    CopyRanges(master);
}

void tlvPlotObject::DrawRegion(tlvCanvasRenderer& renderer, bool after)
{
    if (after && m_drawRegionOutline) {
        renderer.SetLineStyle(m_regionOutlineStyle);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
        for (std::size_t i = 0; i < m_region->Size(); ++i) {
            const tlvShapePolygon* polygon = m_region->At(i);
            if (polygon == nullptr || polygon->m_vertices.empty())
                continue;
            const auto& first = polygon->m_vertices.front();
            renderer.MoveTo(ToScreenX(first.x), ToScreenY(first.y));
            for (std::size_t k = 1; k < polygon->m_vertices.size(); ++k)
                renderer.LineTo(ToScreenX(polygon->m_vertices[k].x), ToScreenY(polygon->m_vertices[k].y));
        }
    }
    // Both halves test the same condition, so m_clipToRegion and the region's emptiness must not
    // change between the two calls, or PushClip and PopClip no longer pair up.
    if (!m_clipToRegion || m_region->Size() == 0)
        return;
    if (after) {
        renderer.PopClip();
        return;
    }
    renderer.PushClip();
    std::vector<tlvScreenPolygon> polygons;
    polygons.reserve(m_region->Size());
    for (std::size_t i = 0; i < m_region->Size(); ++i) {
        tlvScreenPolygon points;
        if (const tlvShapePolygon* polygon = m_region->At(i)) {
            points.reserve(polygon->m_vertices.size());
            for (const auto& v : polygon->m_vertices)
                points.push_back({ToScreenX(v.x), ToScreenY(v.y)});
        }
        polygons.push_back(std::move(points));
    }
    renderer.ClipToPolygons(polygons);
}

void tlvPlotObject::AdjustAspect()
{
    if (m_viewport == nullptr || !m_viewport->m_aspectLock)
        return;
    const double r = m_viewport->m_aspectFactor;
    // A factor that was never set (lock switched on before the layout) would divide by zero.
    if (!(r > 0.0) || !std::isfinite(r))
        return;
    const double current[4] = {m_xAxis->m_min, m_xAxis->m_max, m_yAxis->m_min, m_yAxis->m_max};
    // With r = 2 and both ranges 0 .. 10, x becomes -5 .. 15. If r then changes to 0.5, the stored
    // 0 .. 10 is restored first and y becomes -5 .. 15; starting from the widened x would give y a
    // span of 40. Exact comparison works because the limits were copied unchanged, and any other
    // ranges start a fresh memory.
    if (m_aspectMemory.valid && std::equal(current, current + 4, m_aspectMemory.to))
        SetRanges(m_aspectMemory.from[0], m_aspectMemory.from[1], m_aspectMemory.from[2], m_aspectMemory.from[3]);
    else
        std::copy(current, current + 4, m_aspectMemory.from);
    const double dx = m_xAxis->m_max - m_xAxis->m_min;
    const double dy = m_yAxis->m_max - m_yAxis->m_min;
    // The range that is narrow for the box's shape is widened, so the data always stays in view:
    // data wider than the box (dx / dy above r) gets a taller y range, otherwise a wider x range.
    if (dx / dy > r) {
        const double middle = (m_yAxis->m_min + m_yAxis->m_max) * 0.5;
        m_yAxis->m_min = middle - dx / 2.0 / r;
        m_yAxis->m_max = middle + dx / 2.0 / r;
    } else {
        const double middle = (m_xAxis->m_min + m_xAxis->m_max) * 0.5;
        m_xAxis->m_min = middle - dy * r / 2.0;
        m_xAxis->m_max = middle + dy * r / 2.0;
    }
    const double adjusted[4] = {m_xAxis->m_min, m_xAxis->m_max, m_yAxis->m_min, m_yAxis->m_max};
    std::copy(adjusted, adjusted + 4, m_aspectMemory.to);
    m_aspectMemory.valid = true;
}

void tlvPlotObject::OpenCollapsedRange(double& low, double& high)
{
    if (low != high)
        return;
    // The copy is needed because low is overwritten before high is computed. The absolute value
    // keeps low below high for negative values: -5 opens to -5.5 .. -4.5.
    const double v = low;
    low = v == 0.0 ? -0.01 : v - 0.1 * std::fabs(v);
    high = v == 0.0 ? 0.01 : v + 0.1 * std::fabs(v);
}

void tlvPlotObject::SetRanges(double xMin, double xMax, double yMin, double yMax)
{
    m_xAxis->m_min = xMin;
    m_xAxis->m_max = xMax;
    m_yAxis->m_min = yMin;
    m_yAxis->m_max = yMax;
}

void tlvPlotObject::ApplyDataRanges(double xMin, double xMax, double yMin, double yMax)
{
    // With a padding ratio of 0.05, 0 .. 10 becomes -0.5 .. 10.5. A range of zero width gets no
    // padding, so callers have to open it beforehand.
    const double dx = std::fabs(xMin - xMax) * m_paddingRatio;
    const double dy = std::fabs(yMin - yMax) * m_paddingRatio;
    SetRanges(xMin - dx, xMax + dx, yMin - dy, yMax + dy);
    AdjustAspect();
    UpdateTransform();
}

} // namespace talven::canvas
