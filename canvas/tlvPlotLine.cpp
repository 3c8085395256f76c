/*
 * Keeps a curve as parallel x and y lists and paints it through the transform of its base class:
 * the polyline first, then a marker and optional text at each point. Labels, selection flags and
 * point styles run beside the data by index and may be shorter than it, so the code checks the
 * index before reading them. The data setters resize these lists; SetPointStyle sizes its list by
 * the x data, so it belongs after the data is set.
 */
#include "canvas/tlvPlotLine.h"

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvMapLabels.h"
#include "canvas/tlvPlotAxis2D.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <cmath>

namespace talven::canvas {

namespace {

// Range of one axis for FitToData, before padding.
void DataRange(const std::vector<double>& values, double& low, double& high)
{
    // Without data the axis still gets a range of non-zero width around 0.
    if (values.empty()) {
        low = -0.01;
        high = 0.01;
        return;
    }
    const auto [minimum, maximum] = std::minmax_element(values.begin(), values.end());
    low = *minimum;
    high = *maximum;
    if (low == high) {
        // One repeated value is widened by a tenth of its size on each side, so 5 gives 4.5 to
        // 5.5; 0 has no size to scale and gets a fixed 0.01.
        const double v = low;
        low = v == 0.0 ? -0.01 : v - 0.1 * std::fabs(v);
        high = v == 0.0 ? 0.01 : v + 0.1 * std::fabs(v);
    }
}

} // namespace

std::string ValueToText(double value)
{
    // 0.1 comes out as 0.10000000000000001, while 0.5 stays 0.5.
    return boost::lexical_cast<std::string>(value);
}

tlvPlotLine::tlvPlotLine(std::int64_t id) : tlvPlotObject(id)
{
    m_plotKind = KIND_LINE;
    m_selectionStyle.m_color = 0xff0000ff;
    m_selectionStyle.m_filled = true;
    m_selectionStyle.m_size = 1;
    // Labels are kept but not drawn until this font is made visible.
    m_labelFont.m_visible = false;
    m_labelFont.m_fontSize = 9;
}

tlvPlotLine::~tlvPlotLine() = default;

tlvPointStyle tlvPlotLine::DefaultPointStyle()
{
    tlvPointStyle style;
    style.m_symbol = 0;
    style.m_symbolSize = 5;
    style.m_filled = true;
    style.m_fillColor = 0xff0000ff;
    style.m_border = tlvLineStyle(0xff000000, 1);
    style.m_visible = true;
    return style;
}

const tlvPointStyle& tlvPlotLine::PointStyleAt(std::size_t i) const
{
    // Built once and shared, so a reference to it stays valid; one into m_pointStyles lasts only
    // until that list is resized or replaced.
    static const tlvPointStyle fallback = DefaultPointStyle();
    return i < m_pointStyles.size() ? m_pointStyles[i] : fallback;
}

int tlvPlotLine::GetPointCount() const
{
    return static_cast<int>(std::min(m_xData.size(), m_yData.size()));
}

void tlvPlotLine::Draw(tlvCanvasRenderer& renderer)
{
    const std::size_t count = static_cast<std::size_t>(GetPointCount());
    if (count == 0)
        return;
    // Pixel positions are worked out once, so the polyline and the markers use the same points.
    std::vector<int> xs(count), ys(count);
    for (std::size_t i = 0; i < count; ++i) {
        xs[i] = ToScreenX(m_xData[i]);
        ys[i] = ToScreenY(m_yData[i]);
    }
    DrawRegion(renderer, false);

    if (m_lineStyle.m_visible) {
        renderer.SetPenColor(m_lineStyle.m_color);
        renderer.SetPenWidth(static_cast<int>(m_lineStyle.m_width));
        renderer.SetDashStyle(m_lineStyle.m_dash.m_dashStyle);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
        renderer.DrawPolyline(xs, ys, m_lineStyle);
    }

    renderer.SetBkMode(1);
    renderer.SetFont(m_labelFont);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    for (std::size_t i = 0; i < count; ++i) {
        const tlvPointStyle& style = PointStyleAt(i);
        if (!style.m_visible)
            continue;
        // A selected point takes the fill and size of the selection style, whatever its own.
        tlvPointStyle marker = style;
        const bool selected = i < m_selection.size() && m_selection[i];
        if (selected) {
            marker.m_fillColor = m_selectionStyle.m_color;
            marker.m_filled = m_selectionStyle.m_filled;
            // A negative size would turn into a huge unsigned number, hence the floor of 0.
            marker.m_symbolSize = static_cast<std::uint64_t>(std::max(0, m_selectionStyle.m_size));
        }
        DrawPointMarker(renderer, marker, xs[i], ys[i]);
        if (m_labelFont.m_visible && i < m_pointLabels.size()) {
            const int s = static_cast<int>(marker.m_symbolSize);
            // While a map gathers its labels the text is handed over instead of being drawn,
            // together with the marker's place and size.
            if (tlvMapLabels* labels = GatheringMapLabels()) {
                labels->AddMarker(xs[i], ys[i], s);
                labels->AddBeside(m_pointLabels[i], m_labelFont, xs[i], ys[i], s, m_labelPriority);
            } else {
                renderer.DrawTextAligned(xs[i], ys[i] - s, m_pointLabels[i], 1, 5);
            }
        }
    }
    DrawRegion(renderer, true);
}

int tlvPlotLine::SelectPointsInRect(int x1, int y1, int x2, int y2)
{
    // The two corners may come in any order.
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    const std::size_t count = static_cast<std::size_t>(GetPointCount());
    if (m_selection.size() < count)
        m_selection.resize(count, false);
    int flipped = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double sx = m_transform.WorldToScreenX(m_xData[i]);
        const double sy = m_transform.WorldToScreenY(m_yData[i]);
        if (left <= sx && sx <= right && top <= sy && sy <= bottom) {
            // Selecting the same rectangle twice restores the earlier state; the count covers
            // points switched off as well as on.
            m_selection[i] = !m_selection[i];
            ++flipped;
        }
    }
    return flipped;
}

void tlvPlotLine::ClearSelection()
{
    std::fill(m_selection.begin(), m_selection.end(), false);
}

void tlvPlotLine::FitToData()
{
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    DataRange(m_xData, xMin, xMax);
    DataRange(m_yData, yMin, yMax);
    ApplyDataRanges(xMin, xMax, yMin, yMax);
}

void tlvPlotLine::DrawLegend(tlvCanvasRenderer& renderer)
{
    if (m_xData.empty() || m_yData.empty() || !m_legend.m_visible)
        return;
    const int left = m_legend.m_left;
    const int top = m_legend.m_top;
    // The sample line is 30 pixels long, and its middle, left + 20, takes the marker of the first
    // point.
    if (m_lineStyle.m_visible) {
        renderer.MoveTo(left + 5, top + 12);
        renderer.SetLineStyle(m_lineStyle);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
        renderer.LineTo(left + 35, top + 12);
    }
    const tlvPointStyle& first = PointStyleAt(0);
    renderer.SetFillColor(first.m_fillColor, first.m_filled);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    renderer.SetPenColor(first.m_border.m_color);
    renderer.SetDashStyle(first.m_border.m_dash.m_dashStyle);
    renderer.SetPenWidth(first.m_border.m_visible ? static_cast<int>(first.m_border.m_width) : 0);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    DrawPointMarker(renderer, first, left + 20, top + 12);

    // The viewport moves the legend, so the text position is derived from it again at each draw.
    m_legend.m_annotation.m_x = left + 37;
    m_legend.m_annotation.m_y = top + 12;
    m_legend.m_annotation.m_vAlign = 4;
    m_legend.m_annotation.Draw(renderer);
}

void tlvPlotLine::SetColor(std::uint32_t colour)
{
    tlvPlotObject::SetColor(colour);
    m_lineStyle.m_color = colour;
    m_labelFont.m_color = colour;
    // Points beyond the style list keep the default colours, and the selection style is not
    // recoloured.
    for (tlvPointStyle& style : m_pointStyles) {
        style.m_border.m_color = colour;
        style.m_fillColor = colour;
    }
}

void tlvPlotLine::SetLabeledData(const std::vector<double>& xs, const std::vector<double>& ys,
                                 const std::vector<std::string>& labels)
{
    m_xData = xs;
    m_yData = ys;
    m_pointLabels = labels;
    // Points that keep their index keep their selection flag and style; added ones start
    // unselected with the default style.
    m_selection.resize(xs.size(), false);
    m_pointStyles.resize(xs.size(), DefaultPointStyle());
}

void tlvPlotLine::SetData(const std::vector<double>& xs, const std::vector<double>& ys)
{
    m_xData = xs;
    m_yData = ys;
    m_pointLabels.clear();
    const std::size_t count = static_cast<std::size_t>(GetPointCount());
    // With no points the styles stay, so the next data set can still take its pattern from the
    // first of them.
    if (count == 0)
        return;
    m_pointLabels.reserve(ys.size());
    for (double y : ys)
        m_pointLabels.push_back(ValueToText(y));
    m_selection.resize(count, false);
    // Added points copy the look of the first one, whereas SetLabeledData gives them the default
    // style.
    const tlvPointStyle pattern = m_pointStyles.empty() ? DefaultPointStyle() : m_pointStyles.front();
    m_pointStyles.resize(count, pattern);
}

void tlvPlotLine::SetPointStyle(const tlvPointStyle& style)
{
    m_pointStyles.assign(m_xData.size(), style);
}

void tlvPlotLine::SetPointStyles(const std::vector<tlvPointStyle>& styles)
{
    // A list shorter than the data is allowed, since PointStyleAt fills in the default.
    if (!styles.empty())
        m_pointStyles = styles;
}

void tlvPlotLine::SetPointColor(std::uint32_t colour)
{
    for (tlvPointStyle& style : m_pointStyles)
        style.m_border.m_color = colour;
}

void tlvPlotLine::ClearData()
{
    m_xData.clear();
    m_yData.clear();
    m_pointLabels.clear();
    m_selection.clear();
    // Dropping the styles too makes the next SetData start from the default style again.
    m_pointStyles.clear();
}

} // namespace talven::canvas
