#pragma once

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvBackgroundStyle.h"
#include "canvas/tlvFontStyle.h"
#include "canvas/tlvLineStyle.h"
#include "canvas/tlvPlotAnotation.h"

#include <string>
#include <vector>

namespace talven::canvas {

// One axis of a plot object: its range feeds the object's transform, and it draws ticks, labels,
// the axis line, an optional frame and a title on up to two sides of the plot box. The viewport
// writes the origins, the length and the band when it lays out its objects.
class tlvPlotAxis2D {
public:
    enum Orientation { HORIZONTAL = 0, VERTICAL = 1 };
    // Side bits: a horizontal axis reads only TOP and BOTTOM, a vertical one LEFT and RIGHT.
    enum SideBit { SIDE_TOP = 1, SIDE_BOTTOM = 2, SIDE_LEFT = 4, SIDE_RIGHT = 8 };

    explicit tlvPlotAxis2D(int orientation);
    virtual ~tlvPlotAxis2D() = default;

    virtual void Draw(tlvCanvasRenderer& renderer);

    void UpdateLabelFormat();
    // bitIndex 0 top, 1 bottom, 2 left, 3 right.
    void SetSideFlag(int bitIndex, bool flag);
    bool HasSide(unsigned bit) const { return (m_sideBits & bit) != 0; }

    bool m_reversed = false;
    int m_titleGap = 3;
    int m_orientation = HORIZONTAL;
    unsigned m_sideBits = 0;
    double m_min = 0.0;
    double m_max = 0.0;
    int m_tickCount = 5;
    int m_length = 0;
    int m_band = 50;
    tlvScreenPoint m_originA; // start of the top and left sides
    tlvScreenPoint m_originB; // start of the bottom and right sides
    tlvBackgroundStyle m_frameStyle;
    tlvLineStyle m_tickStyle;
    int m_tickLength = 3;
    tlvFontStyle m_tickFont;
    tlvPlotAnotation m_title;
    bool m_rotatedLabels = true;
    int m_labelDigits = 2;
    bool m_compact = false;
    std::string m_labelFormat;

private:
    // side: 0 top, 1 bottom, 2 left, 3 right.
    void DrawSide(tlvCanvasRenderer& renderer, int side);
    void DrawHorizontalSide(tlvCanvasRenderer& renderer, int side, int x0, int y0);
    void DrawVerticalSide(tlvCanvasRenderer& renderer, int side, int x0, int y0);
    // The values of that many divisions from the start of the axis; empty below one.
    std::vector<double> TickValues(int divisions) const;
    // The divisions drawn: the tick count's, or fewer when the labels of that many would run
    // into each other along the axis (long numbers on a short axis).
    int FittingDivisions(tlvCanvasRenderer& renderer) const;
    bool TitleShown() const { return m_title.m_font.m_visible && !m_title.m_text.empty(); }
};

} // namespace talven::canvas
