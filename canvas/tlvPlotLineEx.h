#pragma once

#include "canvas/tlvColorTable.h"
#include "canvas/tlvPlotLine.h"
#include "canvas/tlvPointPairStyle.h"

#include <vector>

namespace talven::canvas {

// Two data points joined as a pair, carrying two values: the first drives the pair's width and
// its label, the second its colour.
struct tlvPointPair {
    int m_from = 0;
    int m_to = 0;
    double m_first = 0.0;
    double m_second = 0.0;
};

// The screen rectangle of the last colour bar drawn, bounds included; nothing is inside before
// the first bar is drawn.
struct tlvLegendBox {
    tlvLegendBox() = default;
    tlvLegendBox(int left, int top, int right, int bottom)
        : m_left(left), m_top(top), m_right(right), m_bottom(bottom), m_recorded(true)
    {
    }
    bool Contains(int x, int y) const
    {
        return m_recorded && m_left <= x && x <= m_right && m_top <= y && y <= m_bottom;
    }

    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    bool m_recorded = false;
};

// The line plot with a colour table and point pairs drawn as bars, arrows or lines whose width
// follows the first value and whose colour follows the second; its DrawLegend draws the colour
// bar that the grid map, the streamline plot and the scatter plot share. Plot kind 2.
class tlvPlotLineEx : public tlvPlotLine {
public:
    // Pair shapes: 1 bar (also any unlisted value), 0 and 5 arrows with the head in the middle,
    // 2 slim triangle, 3 wedge, 4 straight line, 6 line with a lens and an open arrowhead.
    enum PairKind { PAIR_ARROW = 0, PAIR_BAR = 1, PAIR_TRIANGLE = 2, PAIR_WEDGE = 3, PAIR_LINE = 4,
                    PAIR_ARROW_BACK = 5, PAIR_CURVED = 6 };

    explicit tlvPlotLineEx(std::int64_t id);
    ~tlvPlotLineEx() override;

    void Draw(tlvCanvasRenderer& renderer) override;
    // 4 inside the colour bar recorded by the last DrawLegend, else -1.
    int HitTest(int x, int y) override;
    void DrawLegend(tlvCanvasRenderer& renderer) override;

    virtual void SetLabeledDataWithValues(const std::vector<double>& xs, const std::vector<double>& ys,
                                          const std::vector<std::string>& labels,
                                          const std::vector<tlvPointPair>& pairs);
    virtual void SetDataWithValues(const std::vector<double>& xs, const std::vector<double>& ys,
                                   const std::vector<tlvPointPair>& pairs);
    virtual void RebuildColorTable();
    // The table spans the second-value range with at least two nodes.
    virtual void SetColorNodeCount(int count);

    tlvPointStyle m_pairMarker;
    tlvPointPairStyle m_pairLabelStyle;
    int m_minWidth = 2;
    int m_maxWidth = 6;
    int m_headFactor = 3;
    double m_labelPosition = 0.5;
    bool m_absoluteHead = false;
    double m_headRatio = 0.96;
    int m_legendLayout = 0;
    std::vector<tlvPointPair> m_pairs;
    tlvColorTable m_colorTable;
    tlvLegendBox m_legendBox;
    double m_firstMax = 0.0;
    double m_firstMin = 0.0;
    double m_secondMax = 0.0;
    double m_secondMin = 0.0;
    int m_pairKind = PAIR_BAR;
    // Whether the data hold values below the colour table's minimum or above its maximum. They
    // take the end colour, so the colour bar then ends in an arrow of that colour at that side.
    bool m_valuesBelowTable = false;
    bool m_valuesAboveTable = false;

protected:
    // Sets the two flags above from the lowest and highest value of the data.
    void MarkValuesBeyondTable(double lowest, double highest);
    // The colour table over [minimum, maximum] with at least two nodes, rebuilt with its labels.
    void BuildColorTableOver(double minimum, double maximum, int nodeCount);
    // Both ends of a pair lie inside the data.
    bool PairInData(const tlvPointPair& pair) const;
    void UpdateValueRanges();
    void DrawPairs(tlvCanvasRenderer& renderer);
    void DrawPairLabels(tlvCanvasRenderer& renderer, const std::vector<double>& labelPositions);

private:
    void DrawHorizontalBar(tlvCanvasRenderer& renderer, int barLeft, int barTop, int barLength, bool tallTicks);
    void DrawVerticalBar(tlvCanvasRenderer& renderer);
    void DrawColorCells(tlvCanvasRenderer& renderer, int barLeft, int barTop, int barLength);
    // An arrow in the colour of node end (0 or the last) with its base on the bar's end and
    // its tip at (tipX, tipY).
    void DrawRangeArrow(tlvCanvasRenderer& renderer, std::size_t node, int baseX1, int baseY1, int baseX2, int baseY2,
                        int tipX, int tipY);
    void DrawLegendTitle(tlvCanvasRenderer& renderer, int barLeft, int barTop, int barLength);
};

} // namespace talven::canvas
