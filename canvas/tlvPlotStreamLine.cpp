#include "canvas/tlvPlotStreamLine.h"

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvPlotAxis2D.h"

#include <algorithm>
#include <cmath>

namespace talven::canvas {

tlvPlotStreamLine::tlvPlotStreamLine(std::int64_t id) : tlvPlotLineEx(id)
{
    m_plotKind = KIND_STREAMLINE;
}

tlvPlotStreamLine::~tlvPlotStreamLine() = default;

void tlvPlotStreamLine::Draw(tlvCanvasRenderer& renderer)
{
    if (m_streamLines.empty()) {
        m_valuesBelowTable = m_valuesAboveTable = false;
        return;
    }
    // The values' range is UpdateValueRange's; the table may have been given another since.
    MarkValuesBeyondTable(m_valueMin, m_valueMax);
    if (m_streamLineStyle.m_visible) {
        renderer.SetPenWidth(m_streamLineStyle.m_width);
        renderer.SetDashStyle(m_streamLineStyle.m_dashStyle);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
        for (const tlvStreamLineTrace& line : m_streamLines) {
            // Points run to the shortest of the three lists, so a short value list is never
            // read past its end.
            const std::size_t count = std::min({line.m_x.size(), line.m_y.size(), line.m_values.size()});
            if (line.m_x.empty() || line.m_y.empty())
                continue;
            renderer.MoveTo(ToScreenX(line.m_x[0]), ToScreenY(line.m_y[0]));
            for (std::size_t i = 1; i < count; ++i) {
                renderer.SetPenColor(m_colorTable.GetColor(line.m_values[i]).GetPacked());
                renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
                renderer.LineTo(ToScreenX(line.m_x[i]), ToScreenY(line.m_y[i]));
            }
        }
    }
    tlvPlotLineEx::Draw(renderer);
}

void tlvPlotStreamLine::FitToData()
{
    bool any = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    for (const tlvStreamLineTrace& line : m_streamLines) {
        const std::size_t count = std::min(line.m_x.size(), line.m_y.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (!any) {
                xMin = xMax = line.m_x[i];
                yMin = yMax = line.m_y[i];
                any = true;
            }
            xMin = std::min(xMin, line.m_x[i]);
            xMax = std::max(xMax, line.m_x[i]);
            yMin = std::min(yMin, line.m_y[i]);
            yMax = std::max(yMax, line.m_y[i]);
        }
    }
    if (!any)
        return;
    const double dx = std::fabs(xMax - xMin) * 0.1;
    const double dy = std::fabs(yMax - yMin) * 0.1;
    SetRanges(xMin - dx, xMax + dx, yMin - dy, yMax + dy);
    AdjustAspect();
    UpdateTransform();
}

int tlvPlotStreamLine::SelectPointsInRect(int, int, int, int)
{
    return 0;
}

void tlvPlotStreamLine::SetColorNodeCount(int count)
{
    BuildColorTableOver(m_valueMin, m_valueMax, count);
}

void tlvPlotStreamLine::UpdateValueRange()
{
    bool any = false;
    m_valueMax = m_valueMin = 0.0;
    for (const tlvStreamLineTrace& line : m_streamLines) {
        for (double value : line.m_values) {
            if (!any) {
                m_valueMax = m_valueMin = value;
                any = true;
            }
            m_valueMax = std::max(m_valueMax, value);
            m_valueMin = std::min(m_valueMin, value);
        }
    }
}

} // namespace talven::canvas
