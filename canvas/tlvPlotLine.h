#pragma once

#include "canvas/tlvFontStyle.h"
#include "canvas/tlvLineStyle.h"
#include "canvas/tlvObjectStyle.h"
#include "canvas/tlvPlotLegend.h"
#include "canvas/tlvPlotObject.h"
#include "canvas/tlvPointStyle.h"

#include <string>
#include <vector>

namespace talven::canvas {

// One curve: a polyline through x/y data, a marker per point with its own style, optional text
// labels above the points, a rubber-band selection and a legend entry. Plot kind 1; the
// colour-mapped plots derive from it.
class tlvPlotLine : public tlvPlotObject {
public:
    explicit tlvPlotLine(std::int64_t id);
    ~tlvPlotLine() override;

    void Draw(tlvCanvasRenderer& renderer) override;
    // Flips the selection of every point inside the rectangle (bounds included).
    int SelectPointsInRect(int x1, int y1, int x2, int y2) override;
    void ClearSelection() override;
    void FitToData() override;
    void DrawLegend(tlvCanvasRenderer& renderer) override;
    void SetColor(std::uint32_t colour) override;
    tlvPlotLegend* GetLegend() override { return &m_legend; }

    virtual void SetLabeledData(const std::vector<double>& xs, const std::vector<double>& ys,
                                const std::vector<std::string>& labels);
    // Labels become the y values printed with 17 significant digits.
    virtual void SetData(const std::vector<double>& xs, const std::vector<double>& ys);
    virtual void SetPointStyle(const tlvPointStyle& style);
    virtual void SetPointStyles(const std::vector<tlvPointStyle>& styles);
    // The border colour of every point style.
    virtual void SetPointColor(std::uint32_t colour);
    virtual void ClearData();

    // The smaller of the x and y lengths.
    int GetPointCount() const;
    // Circle of half-size 5, filled red, black border of width 1.
    static tlvPointStyle DefaultPointStyle();

    tlvObjectStyle m_selectionStyle;
    tlvPlotLegend m_legend;
    std::vector<double> m_xData;
    std::vector<double> m_yData;
    std::vector<std::string> m_pointLabels;
    std::vector<bool> m_selection;
    std::vector<tlvPointStyle> m_pointStyles;
    tlvLineStyle m_lineStyle;
    tlvFontStyle m_labelFont;
    // Where the point labels come among a map's labels (tlvMapLabels::Priority).
    int m_labelPriority = 2;

protected:
    // The style of point i; the default style where the list is shorter than the data.
    const tlvPointStyle& PointStyleAt(std::size_t i) const;
};

// A double as text with 17 significant digits, the shortest form that reads back exactly.
std::string ValueToText(double value);

} // namespace talven::canvas
