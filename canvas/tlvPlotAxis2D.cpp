/*
 * Draws an axis on the enabled sides of a plot box. Draw picks the sides by orientation and side
 * bits, DrawSide paints the optional frame, and the horizontal or vertical routine then sets
 * labels, title, ticks and the axis line, in that order. Both routines ask FittingDivisions for a
 * count and pass it to TickValues, so ticks and labels share one spacing.
 */
#include "canvas/tlvPlotAxis2D.h"

#include "canvas/tlvDigitalStyle.h"
#include "canvas/tlvTransform2D.h"

#include <algorithm>

namespace talven::canvas {

tlvPlotAxis2D::tlvPlotAxis2D(int orientation) : m_orientation(orientation)
{
    if (orientation == HORIZONTAL) {
        m_sideBits = SIDE_TOP | SIDE_BOTTOM;
        m_band = 50;
    } else {
        m_sideBits = SIDE_LEFT | SIDE_RIGHT;
        m_band = 70;
    }
    m_frameStyle.m_visible = false;
    m_tickFont.m_face = "Consolas";
    UpdateLabelFormat();
}

// Has to be called after m_labelDigits changes, because measuring and drawing read only the cached
// format.
void tlvPlotAxis2D::UpdateLabelFormat()
{
    m_labelFormat = MakeFixedFormat(m_labelDigits);
}

void tlvPlotAxis2D::SetSideFlag(int bitIndex, bool flag)
{
    // Other indexes are ignored, which keeps the shift within the four side bits: index 2 gives 1
    // << 2 = 4, SIDE_LEFT.
    if (bitIndex < 0 || bitIndex > 3)
        return;
    const unsigned bit = 1u << bitIndex;
    if (flag)
        m_sideBits |= bit;
    else
        m_sideBits &= ~bit;
}

void tlvPlotAxis2D::Draw(tlvCanvasRenderer& renderer)
{
    if (m_orientation == HORIZONTAL) {
        if (HasSide(SIDE_TOP))
            DrawSide(renderer, 0);
        if (HasSide(SIDE_BOTTOM))
            DrawSide(renderer, 1);
    } else {
        if (HasSide(SIDE_LEFT))
            DrawSide(renderer, 2);
        if (HasSide(SIDE_RIGHT))
            DrawSide(renderer, 3);
    }
}

std::vector<double> tlvPlotAxis2D::TickValues(int divisions) const
{
    // A running sum, so inner labels carry the rounding of repeated steps; the last value is
    // the range end itself.
    std::vector<double> values;
    const int n = divisions;
    if (n < 1)
        return values;
    values.reserve(static_cast<std::size_t>(n) + 1);
    // A range of 0 to 10 in 4 divisions has a step of 2.5 and gives the five values 0, 2.5, 5, 7.5
    // and 10; reversed, the same run goes from 10 down to 0.
    const double d = (m_max - m_min) / n;
    double value = m_reversed ? m_max : m_min;
    for (int i = 0; i < n; ++i) {
        values.push_back(value);
        value = m_reversed ? value - d : value + d;
    }
    values.push_back(m_reversed ? m_min : m_max);
    return values;
}

// Starts from the wanted count and drops one division at a time until the labels keep their gap; a
// single division is accepted without measuring. A tick count of one or less gives zero or less,
// and the callers then draw no labels or ticks. The tick font is left selected, and
// DrawHorizontalSide relies on that for its labels.
int tlvPlotAxis2D::FittingDivisions(tlvCanvasRenderer& renderer) const
{
    constexpr int kLabelGap = 6; // pixels between neighbouring labels
    // Has to match the labels the drawing loops leave out, or the test would count end labels that
    // are not drawn.
    const bool skipsEnds = m_compact && (m_orientation == HORIZONTAL || m_rotatedLabels);
    // Plain vertical labels stack by their height; the others lie along the axis by their width.
    const bool byHeight = m_orientation == VERTICAL && !m_rotatedLabels;
    renderer.SetFont(m_tickFont);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    int n = m_tickCount - 1;
    for (; n > 1; --n) {
        const std::vector<double> values = TickValues(n);
        // On a plain horizontal axis of length 200 with labels 48 wide, four divisions start the
        // second label at 26, short of the 48 + 6 it needs, and three start it at about 42.7. Two
        // start it at 76 and the last at 152, so two are drawn.
        const double p = static_cast<double>(m_length) / n;
        // Each drawn label's span along the axis: the first starts at its tick, the last ends at
        // its tick, the others are centred on theirs (compact labels skip the ends and centre all).
        double previousEnd = 0;
        bool first = true, fits = true;
        for (int i = skipsEnds ? 1 : 0; i <= (skipsEnds ? n - 1 : n) && fits; ++i) {
            int w = 0, h = 0;
            renderer.MeasureText(FormatNumber(m_labelFormat, values[static_cast<std::size_t>(i)]), w, h);
            const double extent = byHeight ? h : w;
            const double at = i * p;
            const double start = skipsEnds || (i > 0 && i < n) ? at - extent / 2 : (i == 0 ? at : at - extent);
            // The first label has no neighbour to clear. A failure ends the inner loop through its
            // condition.
            fits = first || start >= previousEnd + kLabelGap;
            previousEnd = start + extent;
            first = false;
        }
        if (fits)
            break;
    }
    return n;
}

void tlvPlotAxis2D::DrawSide(tlvCanvasRenderer& renderer, int side)
{
    const tlvScreenPoint origin = (side == 0 || side == 2) ? m_originA : m_originB;
    const int x0 = origin.x;
    const int y0 = origin.y;
    const int L = m_length;
    const int B = m_band;
    if (m_frameStyle.m_visible) {
        // The frame starts as a line along the side; the cases stretch it by the band, away from
        // the box. On side 0 with y0 = 100 and a band of 50 it covers y from 50 to 100.
        int x1 = x0, y1 = y0, x2 = x0 + L, y2 = y0;
        switch (side) {
        case 0: y1 = y0 - B; break;
        case 1: y2 = y0 + B; break;
        case 2: x1 = x0 - B; x2 = x0; y2 = y0 + L; break;
        default: x2 = x0 + B; y2 = y0 + L; break;
        }
        renderer.SetFillColor(m_frameStyle.m_fillColor, false);
        renderer.SetLineStyle(m_frameStyle.m_border);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
        renderer.DrawRect(x1, y1, x2, y2, false);
    }
    renderer.SetBkMode(1);
    if (side < 2)
        DrawHorizontalSide(renderer, side, x0, y0);
    else
        DrawVerticalSide(renderer, side, x0, y0);
}

void tlvPlotAxis2D::DrawHorizontalSide(tlvCanvasRenderer& renderer, int side, int x0, int y0)
{
    const int L = m_length;
    const int t = m_tickLength;
    // g points away from the box and c turns that inward for compact axes. With a tick length of
    // 3, the top side's ticks end at y0 - 3, or at y0 + 3 when compact.
    const int g = side == 0 ? -1 : 1;
    const int c = m_compact ? -1 : 1;
    if (side == 1 && m_compact)
        y0 -= 1;
    const int n = FittingDivisions(renderer);
    const std::vector<double> values = TickValues(n);
    if (n >= 1) {
        const double p = static_cast<double>(L) / n;
        // The label is anchored by the edge facing the axis, so its text grows away from the
        // tick's tip.
        const int labelV = side == 0 ? (m_compact ? 3 : 5) : (m_compact ? 5 : 3);
        const int labelY = y0 + t * c * g;
        // The first label starts one pixel inside its end of the axis and the last, set after the
        // loop, ends one pixel inside the other, so neither runs past the axis; those between are
        // centred on their ticks.
        for (int i = m_compact ? 1 : 0; i <= n - 1; ++i) {
            const int x = i == 0 ? x0 + 1 : x0 + ToScreenPixel(i * p);
            renderer.DrawTextAligned(x, labelY, FormatNumber(m_labelFormat, values[i]), i == 0 ? 0 : 1, labelV);
        }
        if (!m_compact)
            renderer.DrawTextAligned(x0 + L - 1, labelY, FormatNumber(m_labelFormat, values[n]), 2, labelV);
    }
    if (TitleShown()) {
        int w = 0, h = 0;
        renderer.MeasureText(m_title.m_text, w, h);
        // The title's position and alignment are rewritten on each call, since the top and bottom
        // sides share the one title object.
        m_title.m_relative = 0;
        m_title.m_x = ToScreenPixel(x0 + L * 0.5);
        m_title.m_y = y0 + c * (t + h) * g;
        m_title.m_hAlign = 1;
        // Compact labels point into the box, so the title is anchored on its far edge to lie beyond them.
        m_title.m_vAlign = (side == 0) != m_compact ? 5 : 3;
        m_title.Draw(renderer);
    }
    renderer.SetLineStyle(m_tickStyle);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    if (n >= 1) {
        const double p = static_cast<double>(L) / n;
        for (int j = 0; j <= n - 1; ++j) {
            const int x = x0 + ToScreenPixel(j * p);
            renderer.MoveTo(x, y0);
            renderer.LineTo(x, y0 + c * t * g);
        }
        // The last tick is placed from the length itself, so it lands on the axis end whatever the
        // rounding of p. Compact axes keep their end ticks though they drop the end labels.
        renderer.MoveTo(x0 + L, y0);
        renderer.LineTo(x0 + L, y0 + c * t * g);
    }
    // The axis line uses the frame's border style even when the frame itself is hidden.
    renderer.SetLineStyle(m_frameStyle.m_border);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    renderer.MoveTo(x0, y0);
    renderer.LineTo(x0 + L, y0);
}

void tlvPlotAxis2D::DrawVerticalSide(tlvCanvasRenderer& renderer, int side, int x0, int y0)
{
    const int L = m_length;
    const int t = m_tickLength;
    const int g = side == 2 ? -1 : 1;
    const int c = m_compact ? -1 : 1;
    const int plainF = side == 2 ? -2 : 2;
    int f = plainF;
    if (m_compact) {
        f = (side == 3 && m_rotatedLabels) ? -3 : 3;
        if (side == 3)
            x0 -= 1;
    }
    // The origin is the top of the side (the frame hangs down from it); values rise from the
    // bottom, where the transform puts the minimum.
    const int yb = y0 + L;
    const int n = FittingDivisions(renderer);
    const int N = n + 1;
    const std::vector<double> values = TickValues(n);
    // Both feed the title's distance below: rotated labels take up their text height across the
    // axis, plain ones the width of the widest.
    int lastHeight = 0;
    int widest = 0;
    if (n >= 1) {
        const double p = static_cast<double>(L) / n;
        renderer.SetFont(m_tickFont);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
        for (int i = 0; i <= N - 1; ++i) {
            if (m_rotatedLabels && m_compact && (i == 0 || i == n))
                continue;
            const std::string text = FormatNumber(m_labelFormat, values[i]);
            int w = 0, h = 0;
            renderer.MeasureText(text, w, h);
            lastHeight = h;
            widest = std::max(widest, w);
            const int y = yb - ToScreenPixel(i * p);
            if (m_rotatedLabels) {
                const int labelV = side == 2 ? (m_compact ? 3 : 5) : (m_compact ? 5 : 3);
                // The bottom label begins at its tick and the top one ends at its tick, so neither
                // reaches past the axis.
                const int labelH = i == 0 ? 0 : (i == n ? 2 : 1);
                // With a tick length of 3, the left side's labels stand at x0 - 5, or at x0 + 6
                // when compact; the right side mirrors this.
                renderer.DrawTextRotated(x0 + (g * t + f * c) * c, y, text, 90.0, labelH, labelV);
            } else {
                // Compact labels face into the box like the ticks: a compact page has no room
                // outside it.
                const int labelV = i == 0 ? 5 : (i == n ? 3 : 4);
                // Text starts at x where it runs rightwards from the axis: on the plain right side
                // and the compact left side.
                const bool leftAligned = (side == 3) != m_compact;
                renderer.DrawTextAligned(x0 + (g * t + plainF) * c, y, text, leftAligned ? 0 : 2, labelV);
            }
        }
    }
    if (TitleShown()) {
        renderer.SetFont(m_title.m_font);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
        int w = 0, h = 0;
        renderer.MeasureText(m_title.m_text, w, h);
        const int x = m_rotatedLabels ? x0 + (t + m_titleGap + h + lastHeight) * c * g
                                      : x0 + g * c * (t + m_titleGap + h + widest);
        // The title is centred by starting half its width from the middle. With the middle at y =
        // 100 and a width of 60, the left side starts at 130 and the right side, turned the other
        // way, at 70.
        const int y = ToScreenPixel(yb - L * 0.5 - g * w * 0.5);
        renderer.DrawTextRotated(x, y, m_title.m_text, g * -90.0, 0, 3);
    }
    renderer.SetLineStyle(m_tickStyle);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    if (n >= 1) {
        const double p = static_cast<double>(L) / n;
        for (int i = 0; i <= n - 1; ++i) {
            const int y = ToScreenPixel(yb - i * p);
            renderer.MoveTo(x0, y);
            renderer.LineTo(x0 + c * t * g, y);
        }
        renderer.MoveTo(x0, yb - L);
        renderer.LineTo(x0 + c * t * g, yb - L);
    }
    renderer.SetLineStyle(m_frameStyle.m_border);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    renderer.MoveTo(x0, yb);
    renderer.LineTo(x0, yb - L);
}

} // namespace talven::canvas
