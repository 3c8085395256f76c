/*
 * Draws shapes between pairs of data points under the curve, and a colour bar that explains their
 * colours. Each pair carries two values: the first sets the width through the range found by
 * UpdateValueRanges, the second picks the colour from the colour table. The table has its own
 * range, which BuildColorTableOver sets before it rebuilds nodes and labels. Drawing the bar also
 * stores its box in m_legendBox, so HitTest answers for the bar as last drawn. The arrows at the
 * ends of the bar depend on the flags left by MarkValuesBeyondTable.
 */
#include "canvas/tlvPlotLineEx.h"

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvDigitalStyle.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvViewport.h"
#include "geometry/tlvQuaternion.h"

#include <algorithm>
#include <cmath>

namespace talven::canvas {

namespace {

using Vector = talven::geometry::tlvVector3<double>;

// Used to turn radians into degrees for the turn lists; the resulting vertices are rounded to
// pixels, so more digits would not show.
constexpr double kPi = 3.1415926535;
constexpr std::uint32_t kBlack = 0xff000000;
// Pixels between the bottom of the plot box and a bar set below compact axes.
constexpr int kCompactLegendGap = 8;
// How far the arrow at an end of a colour bar reaches beyond the bar.
constexpr int kRangeArrow = 12;
// Room between the plot box and a colour bar set beside it.
constexpr int kBesideGap = 8;

// The outline of a turn path: it starts at start + direction with direction as its first
// heading (so start is the point the heading points away from), each (angle, length) pair
// turning and stepping; vertices rounded to pixels.
tlvScreenPolygon TurnOutline(const Vector& start, const Vector& direction, const std::vector<double>& turns)
{
    std::vector<Vector> path;
    direction.BuildPathFromTurns(turns, path);
    tlvScreenPolygon outline;
    outline.reserve(path.size() + 2);
    // The start is added before rounding, so each vertex is rounded once and errors do not build
    // up along the path.
    for (const Vector& v : path)
        outline.push_back({static_cast<int>(std::lround(v.x + start.x)), static_cast<int>(std::lround(v.y + start.y))});
    return outline;
}

// An arrow of half-width W along a pair of length D with its head, of size h, in the middle.
std::vector<double> ArrowTurns(double length, double width, double head)
{
    // With length 100, width 5 and head 15, the first shaft piece a is 50 - (12.99 - 2.5) = 39.51.
    const double a = length / 2.0 - (std::sqrt(3.0) / 2.0 * head - width / 2.0);
    // What the head sticks out beyond the shaft on each side, so the head has to be larger than
    // the width.
    const double e = head - width;
    const double c = length - a - 2.0 * e / std::sqrt(3.0) - width;
    // The slanted edge of 2e turns 30 degrees off the shaft and so moves e sideways, which the
    // next step of e takes back. The second half of the list mirrors the first, making both sides
    // alike.
    return {90, width, 90, a, -30, 2 * e, 120, e, -90, c, 90, 2 * width, 90, c, -90, e, 120, 2 * e, -30, a};
}

tlvScreenPoint Truncated(const Vector& v)
{
    // Cuts towards 0, unlike the rounding in TurnOutline: 10.7 becomes 10.
    return {static_cast<int>(v.x), static_cast<int>(v.y)};
}

void SetPen(tlvCanvasRenderer& renderer, std::uint32_t colour, int width)
{
    renderer.SetPenColor(colour);
    renderer.SetPenWidth(width);
    // The curve and the legend border set their own dash on the same renderer, so it is reset here
    // each time.
    renderer.SetDashStyle(0);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
}

void FilledRect(tlvCanvasRenderer& renderer, std::uint32_t colour, int x1, int y1, int x2, int y2)
{
    renderer.SetFillColor(colour, true);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    // The pen takes the fill colour, so neighbouring cells of a bar meet without an outline
    // between them.
    SetPen(renderer, colour, 1);
    renderer.DrawRect(x1, y1, x2, y2, true);
}

void Line(tlvCanvasRenderer& renderer, int x1, int y1, int x2, int y2)
{
    renderer.MoveTo(x1, y1);
    renderer.LineTo(x2, y2);
}

} // namespace

tlvPlotLineEx::tlvPlotLineEx(std::int64_t id) : tlvPlotLine(id)
{
    // The base constructor has already run and set its own kind, which this replaces.
    m_plotKind = KIND_LINE_EX;
    m_pairMarker.m_fillColor = 0xffffffff;
    m_pairMarker.m_symbolSize = 5;
    m_pairMarker.m_border = tlvLineStyle(kBlack, 1);
    m_pairLabelStyle.m_visible = true;
    m_pairLabelStyle.SetDigits(3);
    // The table gets nodes and labels here, so a bar can be drawn before a range is chosen.
    m_colorTable.Build();
    m_colorTable.BuildLabels();
}

tlvPlotLineEx::~tlvPlotLineEx() = default;

bool tlvPlotLineEx::PairInData(const tlvPointPair& pair) const
{
    // Callers test this before they index the data; a negative index would otherwise turn into a
    // huge one. A pair from a point to itself passes.
    const int count = GetPointCount();
    return pair.m_from >= 0 && pair.m_to >= 0 && pair.m_from < count && pair.m_to < count;
}

void tlvPlotLineEx::UpdateValueRanges()
{
    if (m_pairs.empty())
        return;
    // Starting from a pair instead of from 0 keeps 0 out of the range: first values 3, 5 and 9
    // give 3 to 9.
    m_firstMax = m_firstMin = m_pairs.front().m_first;
    m_secondMax = m_secondMin = m_pairs.front().m_second;
    for (const tlvPointPair& pair : m_pairs) {
        // Such a pair has no length, and DrawPairs and DrawPairLabels skip it as well.
        if (pair.m_from == pair.m_to)
            continue;
        m_firstMax = std::max(m_firstMax, pair.m_first);
        m_firstMin = std::min(m_firstMin, pair.m_first);
        m_secondMax = std::max(m_secondMax, pair.m_second);
        m_secondMin = std::min(m_secondMin, pair.m_second);
    }
}

void tlvPlotLineEx::SetLabeledDataWithValues(const std::vector<double>& xs, const std::vector<double>& ys,
                                             const std::vector<std::string>& labels,
                                             const std::vector<tlvPointPair>& pairs)
{
    // The pairs refer to points by index, so both are replaced together. The colour table keeps
    // its range; SetColorNodeCount spreads it over the new second values.
    SetLabeledData(xs, ys, labels);
    m_pairs = pairs;
    UpdateValueRanges();
}

void tlvPlotLineEx::SetDataWithValues(const std::vector<double>& xs, const std::vector<double>& ys,
                                      const std::vector<tlvPointPair>& pairs)
{
    // The same steps as above, with the point labels made from the y values.
    SetData(xs, ys);
    m_pairs = pairs;
    UpdateValueRanges();
}

void tlvPlotLineEx::RebuildColorTable()
{
    // Needed after a change to the table's range or node count, since nodes and legend texts are
    // built from them.
    m_colorTable.Build();
    m_colorTable.BuildLabels();
}

void tlvPlotLineEx::BuildColorTableOver(double minimum, double maximum, int nodeCount)
{
    m_colorTable.m_maxValue = maximum;
    m_colorTable.m_minValue = minimum;
    // A range needs a node at each end, so a count of 0 or -3 becomes 2.
    m_colorTable.m_nodeCount = std::max(nodeCount, 2);
    RebuildColorTable();
}

void tlvPlotLineEx::SetColorNodeCount(int count)
{
    // Uses the range from the last UpdateValueRanges, so the pairs must be set first.
    BuildColorTableOver(m_secondMin, m_secondMax, count);
}

int tlvPlotLineEx::HitTest(int x, int y)
{
    // On a miss the viewport's hit kind is left as it was. The box comes from the last drawn bar.
    if (!m_legendBox.Contains(x, y))
        return -1;
    if (m_viewport != nullptr)
        m_viewport->m_hitKind = 4;
    return 4;
}

void tlvPlotLineEx::Draw(tlvCanvasRenderer& renderer)
{
    // The pairs come first so that the curve and its markers lie on top of them.
    DrawPairs(renderer);
    tlvPlotLine::Draw(renderer);
}

void tlvPlotLineEx::DrawPairs(tlvCanvasRenderer& renderer)
{
    // One label position per pair, as a fraction of the way from m_from to m_to. The wedge
    // replaces its entry below; the other kinds keep the common position.
    std::vector<double> labelPositions(m_pairs.size(), m_labelPosition);
    if (m_pairMarker.m_visible) {
        // Raises the member itself, so the change outlasts this draw. A maximum of 2 with a
        // minimum of 6 becomes 6, and the pairs then share one width.
        m_maxWidth = std::max(m_maxWidth, m_minWidth);
        renderer.SetBkMode(1);
        const double s = static_cast<double>(m_pairMarker.m_symbolSize);
        const double firstRange = m_firstMax - m_firstMin;
        for (std::size_t k = 0; k < m_pairs.size(); ++k) {
            const tlvPointPair& pair = m_pairs[k];
            if (!PairInData(pair))
                continue;
            const Vector p0(m_transform.WorldToScreenX(m_xData[pair.m_from]),
                            m_transform.WorldToScreenY(m_yData[pair.m_from]), 0.0);
            const Vector p1(m_transform.WorldToScreenX(m_xData[pair.m_to]),
                            m_transform.WorldToScreenY(m_yData[pair.m_to]), 0.0);
            const Vector middle = (p0 + p1) * 0.5;
            // Whole pixels are compared, so a pair less than one pixel apart on both axes, such as
            // 0.8 by 0.3, gets length 0 and is skipped below, as is one with an infinite or
            // undefined position.
            const double dx = std::trunc(p1.x - p0.x);
            const double dy = std::trunc(p1.y - p0.y);
            const double length = std::sqrt(dx * dx + dy * dy);
            if (length == 0.0 || !std::isfinite(length))
                continue;
            // With equal first values there is nothing to scale, and the pairs take the full
            // width. Otherwise, for values from 10 to 30 and widths from 1 to 9, a value of 15
            // gives r = 0.25 and width 3.
            const double r = firstRange != 0.0 ? (pair.m_first - m_firstMin) / firstRange : 1.0;
            const double width = r * (m_maxWidth - m_minWidth) + m_minWidth;
            const double head = m_headFactor * width;
            const std::uint32_t colour = m_colorTable.GetColor(pair.m_second).GetPacked();

            if (m_pairKind == PAIR_LINE || m_pairKind == PAIR_CURVED) {
                // A plain line shows its first value by pen width, 3.9 being cut to 3. A curved
                // pair keeps the thin pen and shows the value by the bulge of its lens, which
                // grows with head.
                SetPen(renderer, colour, m_pairKind == PAIR_LINE ? static_cast<int>(width) : m_minWidth);
                const tlvScreenPoint a = Truncated(p0), b = Truncated(p1);
                Line(renderer, a.x, a.y, b.x, b.y);
                if (m_pairKind == PAIR_CURVED) {
                    // A lens of two curves around the pair and an open arrowhead at its middle.
                    const Vector u = (p1 - p0) / (p1 - p0).Length();
                    // The unit direction turned by a quarter, so (1, 0) gives (0, 1). The division
                    // above cannot meet a zero length, because pairs under one pixel were skipped
                    // already.
                    const Vector n(-u.y, u.x, 0.0);
                    // Both curves share the end points and pass head pixels to either side of the
                    // middle.
                    for (double side : {1.0, -1.0}) {
                        const tlvScreenPoint bulge = Truncated(middle + n * (head * side));
                        renderer.DrawCurve({a.x, bulge.x, b.x}, {a.y, bulge.y, b.y}, 0.8f);
                    }
                    const Vector z(0.0, 0.0, 1.0);
                    // The arms lie at 150 and 210 degrees to the direction of the pair, 30 degrees
                    // to each side of straight back, so the head points towards m_to.
                    const tlvScreenPoint arm1 =
                        Truncated(middle + talven::geometry::tlvQuaternion::Rotate(u, z, 150.0) * (0.8 * head));
                    const tlvScreenPoint arm2 =
                        Truncated(middle + talven::geometry::tlvQuaternion::Rotate(u, z, 210.0) * (0.8 * head));
                    const tlvScreenPoint tip = Truncated(middle);
                    // Drawn as one stroke from arm to tip to arm, which leaves the head open.
                    renderer.MoveTo(arm1.x, arm1.y);
                    renderer.LineTo(tip.x, tip.y);
                    renderer.LineTo(arm2.x, arm2.y);
                }
                // Line kinds are finished here; the code below builds and fills a closed outline.
                continue;
            }

            tlvScreenPolygon outline;
            if (m_pairKind == PAIR_TRIANGLE || m_pairKind == PAIR_WEDGE || m_pairKind == PAIR_ARROW_BACK) {
                // These start at P1, heading away from the middle.
                const Vector heading = p1 - middle;
                std::vector<double> turns;
                if (m_pairKind == PAIR_TRIANGLE) {
                    // The distance from P1 back to the triangle's base, kept between m_minWidth
                    // and head; if head is the smaller of the two, m_minWidth wins. With head 20,
                    // r 0.5 and a minimum of 1 it is 11.
                    const double l = std::max(std::min(head * r + m_minWidth, head), static_cast<double>(m_minWidth));
                    // Half the base, a fifth of the height. The height is l - s, so the tip stops
                    // s pixels short of P1: l = 11 and s = 5 give a height of 6 and a half base of
                    // 1.2.
                    const double q = (l - s) * 0.2;
                    // The angle at the base, in degrees. atan2 also accepts l equal to s, where
                    // dividing by the height would fail.
                    const double beta = 90.0 - std::atan2(q, l - s) * 180.0 / kPi;
                    const double t = std::sqrt(q * q + (l - s) * (l - s));
                    // Turns right round at P1, goes back to the base, then runs half the base,
                    // both slanted sides and the other half.
                    turns = {180, l, -90, q, -(180 - beta), t, -2 * beta, t, -(180 - beta), q};
                } else if (m_pairKind == PAIR_WEDGE) {
                    // The wedge length follows the first value unless m_absoluteHead is set. A
                    // pair of length 100 with ratio 0.5 and r = 0.4 gives 20.
                    double m = length * m_headRatio * (m_absoluteHead ? 1.0 : r);
                    // The floor of 5 is applied last, so on a pair shorter than 5 pixels the wedge
                    // is longer than the pair.
                    m = std::max(std::min(m, length), 5.0);
                    // Shortened by the marker size but kept at 5 or more, so the division below
                    // never has a zero divisor. From m = 20 and s = 5 it gets 15.
                    const double l = std::max(m - s, 5.0);
                    const double halfWidth = width / 2.0;
                    // The base lies across P1 and the tip points back along the pair. A half width
                    // of 5 and l = 15 give a base angle of 71.57 degrees and sides of 15.81.
                    const double beta = 90.0 - std::atan(halfWidth / l) * 180.0 / kPi;
                    const double t = std::sqrt(halfWidth * halfWidth + l * l);
                    turns = {90, halfWidth, 180 - beta, t, 2 * beta, t, 180 - beta, halfWidth};
                    labelPositions[k] = l * m_labelPosition / length;
                } else {
                    // The same outline as PAIR_ARROW but begun at the other end of the pair, which
                    // turns the head round.
                    turns = ArrowTurns(length, width, head);
                }
                // middle + heading is P1, the first point of the path.
                outline = TurnOutline(middle, heading, turns);
            } else {
                // Kinds 0 and 1 start at P0, heading away from P1, and close on P0.
                const Vector heading = p0 - p1;
                std::vector<double> turns;
                if (m_pairKind == PAIR_ARROW) {
                    turns = ArrowTurns(length, width, head);
                } else {
                    // A bar along the whole pair. Width counts to each side of the axis, so a
                    // width of 3 makes it 6 pixels across.
                    turns = {90, width, 90, length, 90, 2 * width, 90, length};
                }
                const tlvScreenPoint start = {static_cast<int>(std::lround(p0.x)), static_cast<int>(std::lround(p0.y))};
                outline.push_back(start);
                const tlvScreenPolygon body = TurnOutline(p1, heading, turns);
                outline.insert(outline.end(), body.begin(), body.end());
                outline.push_back(start);
            }
            renderer.SetFillColor(colour, true);
            renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
            // Without a visible border the outline takes the fill colour but still uses the
            // border's width.
            SetPen(renderer, m_pairMarker.m_border.m_visible ? m_pairMarker.m_border.m_color : colour,
                   static_cast<int>(m_pairMarker.m_border.m_width));
            renderer.DrawPolygon(outline, true, true);
        }
    }
    // Runs after the loop so that no later shape covers a label, and also when the shapes
    // themselves are hidden.
    DrawPairLabels(renderer, labelPositions);
}

void tlvPlotLineEx::DrawPairLabels(tlvCanvasRenderer& renderer, const std::vector<double>& labelPositions)
{
    if (!m_pairLabelStyle.m_visible)
        return;
    renderer.SetBkMode(1);
    renderer.SetFont(m_pairLabelStyle.m_labelFont);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    for (std::size_t k = 0; k < m_pairs.size(); ++k) {
        const tlvPointPair& pair = m_pairs[k];
        if (pair.m_from == pair.m_to || !PairInData(pair))
            continue;
        const double x0 = m_transform.WorldToScreenX(m_xData[pair.m_from]);
        const double y0 = m_transform.WorldToScreenY(m_yData[pair.m_from]);
        const double x1 = m_transform.WorldToScreenX(m_xData[pair.m_to]);
        const double y1 = m_transform.WorldToScreenY(m_yData[pair.m_to]);
        const double at = k < labelPositions.size() ? labelPositions[k] : m_labelPosition;
        // A value of exactly 0 is printed with plain %f, whatever number of digits the style asks
        // for.
        const std::string text =
            FormatNumber(pair.m_first == 0.0 ? std::string("%f") : m_pairLabelStyle.m_format, pair.m_first);
        // A position of 0 is at m_from and 1 at m_to: between x = 100 and x = 200, 0.25 gives 125.
        const int x = ToScreenPixel(x0 + (x1 - x0) * at), y = ToScreenPixel(y0 + (y1 - y0) * at);
        if (tlvMapLabels* labels = GatheringMapLabels())
            labels->AddCentred(text, m_pairLabelStyle.m_labelFont, x, y, tlvMapLabels::VALUE);
        else
            renderer.DrawTextAligned(x, y, text, 1, 4);
    }
}

void tlvPlotLineEx::DrawLegend(tlvCanvasRenderer& renderer)
{
    if (!m_showColorLegend)
        return;
    const tlvFontStyle labelFont = m_colorTable.m_labelFont ? *m_colorTable.m_labelFont : tlvFontStyle();
    // DrawHorizontalBar measures and prints its labels in the font selected here, so this has to
    // come before it.
    renderer.SetFont(labelFont);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);

    const tlvPlotAxis2D& xAxis = XAxis();
    const int x0 = xAxis.m_originB.x;
    // A twentieth of the axis stays free at each end: an axis of 400 pixels gets a bar of 360,
    // starting 20 in.
    const int margin = static_cast<int>(xAxis.m_length * 0.05);
    // Position 0 takes precedence over m_legendLayout. For other positions layout 1 draws an
    // upright bar, layout 2 a flat one inside the box, and other layouts draw nothing.
    if (m_colorTable.m_legendPosition == 0) {
        // Compact axes print their labels inside the box, so the bar can sit just below it,
        // whatever bands the axes of the viewport's other objects would take outside it.
        const int top = xAxis.m_compact && m_viewport ? m_viewport->m_top + m_viewport->m_height + kCompactLegendGap
                                                      : xAxis.m_originB.y + xAxis.m_band;
        DrawHorizontalBar(renderer, x0 + margin, top, xAxis.m_length - 2 * margin, false);
    } else if (m_legendLayout == 1) {
        DrawVerticalBar(renderer);
    } else if (m_legendLayout == 2 && m_viewport != nullptr) {
        const int barLength = m_colorTable.m_autoSize ? xAxis.m_length - 2 * margin : m_colorTable.m_barWidth;
        int labelWidth = 0, labelHeight = 0;
        // The height of the first label stands for them all; without labels it stays 0.
        if (!m_colorTable.m_labels.empty())
            renderer.MeasureText(m_colorTable.m_labels.front(), labelWidth, labelHeight);
        // Labels start 25 pixels below the top of the bar, so the 30 leaves 5 pixels between their
        // lower edge and the bottom of the box.
        int top = m_viewport->m_top + m_viewport->m_height - labelHeight - 30;
        // Room for the x axis title below the bar.
        if (!xAxis.m_title.m_text.empty())
            top -= xAxis.m_title.m_font.m_visible ? xAxis.m_band : static_cast<int>(xAxis.m_band * 0.5);
        DrawHorizontalBar(renderer, x0 + margin, top, barLength, true);
    }
}

void tlvPlotLineEx::DrawColorCells(tlvCanvasRenderer& renderer, int barLeft, int barTop, int barLength)
{
    const std::size_t n = m_colorTable.GetNodeCount();
    const double minimum = m_colorTable.m_minValue;
    const double maximum = m_colorTable.m_maxValue;
    for (std::size_t i = 0; i < n; ++i) {
        // Each cell shows the colour at its lower end: four nodes over 0 to 100 use 0, 25, 50 and
        // 75.
        const std::uint32_t colour = m_colorTable.GetColor(minimum + i * (maximum - minimum) / n).GetPacked();
        // Both edges are worked out from the index, so rounding does not add up and cells meet
        // without gaps. Three cells on 100 pixels have edges at 0, 33, 66 and 100.
        const int left = barLeft + static_cast<int>(static_cast<double>(i) * barLength / n);
        const int right = barLeft + static_cast<int>(static_cast<double>(i + 1) * barLength / n);
        FilledRect(renderer, colour, left, barTop, right, barTop + 20);
    }
}

void tlvPlotLineEx::MarkValuesBeyondTable(double lowest, double highest)
{
    // A value equal to an end of the table counts as inside and gets no arrow. The flags stay
    // until the next call.
    m_valuesBelowTable = lowest < m_colorTable.m_minValue;
    m_valuesAboveTable = highest > m_colorTable.m_maxValue;
}

void tlvPlotLineEx::DrawRangeArrow(tlvCanvasRenderer& renderer, std::size_t node, int baseX1, int baseY1, int baseX2,
                                   int baseY2, int tipX, int tipY)
{
    // Also catches an empty table, where the callers' last node, 0 - 1, wraps round to a huge
    // number.
    if (node >= m_colorTable.GetNodeCount())
        return;
    renderer.SetFillColor(m_colorTable.GetNodeColor(node).GetPacked(), true);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    SetPen(renderer, kBlack, 1);
    renderer.FillTriangle(baseX1, baseY1, baseX2, baseY2, tipX, tipY);
}

void tlvPlotLineEx::DrawLegendTitle(tlvCanvasRenderer& renderer, int barLeft, int barTop, int barLength)
{
    const tlvPlotAnotation& title = m_legend.m_annotation;
    if (!title.m_font.m_visible || title.m_text.empty())
        return;
    renderer.SetFont(title.m_font);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    int width = 0, height = 0;
    renderer.MeasureText(title.m_text, width, height);
    // Centred over the bar, with 2 pixels between the text and the bar.
    renderer.DrawTextAligned(static_cast<int>(barLeft + barLength * 0.5), barTop - height - 2, title.m_text, 1, 3);
}

void tlvPlotLineEx::DrawHorizontalBar(tlvCanvasRenderer& renderer, int barLeft, int barTop, int barLength,
                                      bool tallTicks)
{
    // The box that HitTest reads is the bar as drawn.
    m_legendBox = {barLeft, barTop, barLeft + barLength, barTop + 20};
    // The cells go first, because the ticks and the frame are drawn over them.
    DrawColorCells(renderer, barLeft, barTop, barLength);
    const std::size_t lastNode = m_colorTable.GetNodeCount() - 1;
    if (m_valuesBelowTable)
        DrawRangeArrow(renderer, 0, barLeft, barTop, barLeft, barTop + 20, barLeft - kRangeArrow, barTop + 10);
    if (m_valuesAboveTable)
        DrawRangeArrow(renderer, lastNode, barLeft + barLength, barTop, barLeft + barLength, barTop + 20,
                       barLeft + barLength + kRangeArrow, barTop + 10);

    const std::vector<std::string>& labels = m_colorTable.m_labels;
    const int c = static_cast<int>(labels.size());
    // Whole pixels, so the steps may fall short of the end: 100 pixels and four labels give 33 and
    // reach 99. The last label is therefore placed by the bar length. A single label has no step,
    // which avoids dividing by 0.
    const int step = c > 1 ? barLength / (c - 1) : 0;
    // The end labels show; a label between them that would run into the one before it or into
    // the last is left out, so a short bar prints fewer numbers instead of running them together.
    // A label that repeats the one drawn before it is left out too: a bar of one value prints it
    // once.
    constexpr int kLabelGap = 6;
    int width = 0, height = 0;
    int lastLeft = barLeft + barLength;
    if (c > 1) {
        renderer.MeasureText(labels.back(), width, height);
        // The last label ends at the bar's right end, so this is where its text begins.
        lastLeft -= width;
    }
    int drawnRight = barLeft - kLabelGap;
    const std::string* drawn = nullptr;
    for (int j = 0; j + 1 < c; ++j) {
        renderer.MeasureText(labels[j], width, height);
        const int x = barLeft + j * step;
        const int left = j == 0 ? x : x - width / 2;
        // The first label is drawn without these tests, so drawn is set before it is read. On a
        // bar of 200 pixels with five labels 40 wide, the second would start at 30, too near the
        // first ending at 40, and the fourth would end at 170, past the start of the last at 160;
        // the first, third and fifth remain.
        if (j > 0 && (left < drawnRight + kLabelGap || left + width > lastLeft - kLabelGap || labels[j] == *drawn ||
                      labels[j] == labels.back()))
            continue;
        renderer.DrawTextAligned(x, barTop + 25, labels[j], j == 0 ? 0 : 1, 3);
        drawnRight = left + width;
        drawn = &labels[j];
    }
    // A single label skips the loop above and is printed here, at the right end.
    if (c > 0 && (drawn == nullptr || *drawn != labels.back()))
        renderer.DrawTextAligned(barLeft + barLength, barTop + 25, labels.back(), 2, 3);

    SetPen(renderer, kBlack, 1);
    // Tall ticks run through the bar down to the labels and include both ends. The short ones mark
    // only the inner steps, as the frame closes the ends.
    if (tallTicks) {
        for (int j = 0; j + 1 < c; ++j)
            Line(renderer, barLeft + j * step, barTop, barLeft + j * step, barTop + 25);
        if (c > 0)
            Line(renderer, barLeft + barLength, barTop, barLeft + barLength, barTop + 25);
    } else {
        for (int j = 1; j + 1 < c; ++j)
            Line(renderer, barLeft + j * step, barTop, barLeft + j * step, barTop + 20);
    }
    renderer.SetFillColor(kBlack, false);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    renderer.DrawRect(barLeft, barTop, barLeft + barLength, barTop + 20, false);
    // Comes last because it selects the title's font, which would otherwise be used for the
    // labels.
    DrawLegendTitle(renderer, barLeft, barTop, barLength);
}

void tlvPlotLineEx::DrawVerticalBar(tlvCanvasRenderer& renderer)
{
    if (m_viewport == nullptr)
        return;
    const tlvViewport& viewport = *m_viewport;
    const tlvFontStyle labelFont = m_colorTable.m_labelFont ? *m_colorTable.m_labelFont : tlvFontStyle();
    int right = viewport.m_left + viewport.m_width;
    if (XAxis().m_compact) {
        renderer.SetFont(XAxis().m_tickFont);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
        int width = 0, height = 0;
        renderer.MeasureText("123456789", width, height);
        // The digits are measured for their height alone: a height of 12 moves the bar 17 pixels
        // in from the right edge.
        right -= 5 + height;
        // The tick font was selected for measuring, so the label font has to return before the
        // labels are measured.
        renderer.SetFont(labelFont);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    }
    const std::vector<std::string>& labels = m_colorTable.m_labels;
    int widest = 0;
    for (const std::string& label : labels) {
        int width = 0, height = 0;
        renderer.MeasureText(label, width, height);
        widest = std::max(widest, width);
    }
    const int barWidth = m_colorTable.m_autoSize ? 20 : m_colorTable.m_barWidth;
    // An automatic bar is two fifths of the box high, 200 pixels in a box of 500.
    const int barHeight = m_colorTable.m_autoSize ? static_cast<int>(viewport.m_height * 0.4) : m_colorTable.m_barHeight;

    const tlvPlotAnotation& title = m_legend.m_annotation;
    const bool titleShown = title.m_font.m_visible && !title.m_text.empty();
    // Stays 0 for a hidden or empty title, which then takes no room beside the bar.
    int titleWidth = 0, titleHeight = 0;
    if (titleShown) {
        renderer.SetFont(title.m_font);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
        renderer.MeasureText(title.m_text, titleWidth, titleHeight);
    }
    // Beside the box the bar starts clear of it, its rotated title between the two, and leaves
    // room above for the arrow of values beyond its top.
    const bool beside = m_colorTable.m_legendPosition == tlvColorTable::kLegendBesideBox;
    // Inside a box ending at 600, with labels 45 wide, the bar starts at 525. At the automatic
    // width of 20 the labels then run from 550 to 595. Beside the box, a title 14 high puts the
    // start at 600 + 8 + 14 = 622.
    const int left = beside ? viewport.m_left + viewport.m_width + kBesideGap + titleHeight : right - widest - 30;
    const int top = beside ? viewport.m_top + kRangeArrow : viewport.m_top + 32;
    // Covers the bar alone; its labels, title and background do not count as hits.
    m_legendBox = {left, top, left + barWidth, top + barHeight};
    // Painted before the cells, which it would otherwise hide.
    if (m_colorTable.m_legendBackground && m_colorTable.m_legendBackground->m_visible) {
        const tlvBackgroundStyle& background = *m_colorTable.m_legendBackground;
        const int boxLeft = left - 2 - (title.m_font.m_visible ? titleHeight : 0);
        const int boxRight = left + barWidth + widest + 7;
        if (background.m_filled) {
            FilledRect(renderer, background.m_fillColor, boxLeft, top - 3, boxRight, top + barHeight + 3);
        }
        if (background.m_border.m_visible) {
            renderer.SetLineStyle(background.m_border);
            renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
            renderer.DrawRect(boxLeft, top - 3, boxRight, top + barHeight + 3, false);
        }
    }

    const std::size_t n = m_colorTable.GetNodeCount();
    const double minimum = m_colorTable.m_minValue;
    const double maximum = m_colorTable.m_maxValue;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t colour = m_colorTable.GetColor(minimum + i * (maximum - minimum) / n).GetPacked();
        // Screen y grows downwards, so cells are stacked from the bottom up. With four cells on
        // 200 pixels the first runs from top + 200 to top + 150.
        const int y1 = top + barHeight - static_cast<int>(static_cast<double>(i) * barHeight / n);
        const int y2 = top + barHeight - static_cast<int>(static_cast<double>(i + 1) * barHeight / n);
        FilledRect(renderer, colour, left, y2, left + barWidth, y1);
    }

    // A copy, so the font of the colour table keeps its own colour. It has to be selected again,
    // since measuring the title may have changed the font.
    tlvFontStyle blackLabels = labelFont;
    blackLabels.m_color = kBlack;
    renderer.SetFont(blackLabels);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    SetPen(renderer, kBlack, 1);
    const int c = static_cast<int>(labels.size());
    const int step = c > 1 ? barHeight / (c - 1) : 0;
    const std::vector<double>& keys = m_colorTable.m_keyValues;
    const std::string* drawn = nullptr;
    for (int j = 0; j < c; ++j) {
        // Bottom label on the minimum, top label on the maximum, the others between (or each
        // at the height of its key value).
        const int vertical = j == 0 ? 5 : j == c - 1 ? 3 : 4;
        // The top label is set on the edge itself, because whole steps can miss it: 200 pixels and
        // seven labels give steps of 33 and reach only 198.
        int y = j == 0 ? top + barHeight : j == c - 1 ? top : top + barHeight - j * step;
        // With a range of 0 to 10 on 200 pixels, a key value of 2.5 sits 50 above the bottom.
        // Labels without a key value stay evenly spaced, and so do all of them when the range has
        // no width to divide by.
        if (m_colorTable.m_labelsAtKeyValues && j < static_cast<int>(keys.size()) && maximum != minimum)
            y = top + barHeight - static_cast<int>((keys[j] - minimum) * barHeight / (maximum - minimum));
        // A repeated text is left out, but its tick is still drawn.
        if (drawn == nullptr || labels[j] != *drawn)
            renderer.DrawTextAligned(left + barWidth + 5, y, labels[j], 0, vertical);
        drawn = &labels[j];
        Line(renderer, left, y, left + barWidth + 5, y);
    }
    renderer.SetFillColor(kBlack, false);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    renderer.DrawRect(left, top, left + barWidth, top + barHeight, false);
    // The arrows extend the bar past its ends, downwards for low values and upwards for high ones,
    // in the colour of the end node.
    if (m_valuesBelowTable)
        DrawRangeArrow(renderer, 0, left, top + barHeight, left + barWidth, top + barHeight, left + barWidth / 2,
                       top + barHeight + kRangeArrow);
    if (m_valuesAboveTable)
        DrawRangeArrow(renderer, n - 1, left, top, left + barWidth, top, left + barWidth / 2, top - kRangeArrow);

    if (titleShown) {
        // The labels were printed in another font since the title was measured, so its own is
        // selected again.
        renderer.SetFont(title.m_font);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
        // Turned by 90 degrees and centred on the height of the bar, in the room kept to its left.
        renderer.DrawTextRotated(left - 2, top + barHeight / 2, title.m_text, 90.0, 1, 5);
    }
}

} // namespace talven::canvas
