#pragma once

#include "canvas/tlvBackgroundStyle.h"
#include "canvas/tlvColorRGBi.h"
#include "canvas/tlvFontStyle.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace talven::canvas {

// Hue, saturation and lightness on the 0..240 scale.
struct tlvHSL {
    int m_hue = 0;
    int m_saturation = 0;
    int m_lightness = 0;
};

// Maps a value to a colour in steps and carries the settings and texts of the colour-bar legend.
// Owners set the fields, then call Build and BuildLabels; GetColor needs a built table.
class tlvColorTable {
public:
    tlvColorTable();
    virtual ~tlvColorTable() = default;

    void Build();
    // Values in [node i, node i+1) take node i's colour; the last colour only at or above the
    // maximum value.
    tlvColorRGBi GetColor(double value) const;
    void BuildLabels();

    // Node colour by index; throws "Color table error: invalid index" beyond the nodes.
    const tlvColorRGBi& GetNodeColor(std::size_t index) const;
    std::size_t GetNodeCount() const { return m_nodeColors.size(); }

    // "%.<decimals>lf".
    std::string GetLabelFormat() const;

    static tlvHSL RgbToHsl(const tlvColorRGBi& colour);
    static tlvColorRGBi HslToRgb(const tlvHSL& hsl);

    // 0 puts the bar under the x axis; kLegendBesideBox puts a vertical bar (legend layout 1) in a
    // band right of the plot box, which the page leaves free; any other value lets the legend
    // layout place it inside the box.
    static constexpr int kLegendBesideBox = 2;
    int m_legendPosition = 1;
    int m_interpolationMode = 2; // 2 HSL, anything else per RGB channel
    bool m_autoSize = true;
    int m_barWidth = 20;
    int m_barHeight = 100;
    bool m_showTitle = false;
    bool m_labelsAtKeyValues = false;
    int m_nodeCount = 11;
    std::vector<tlvColorRGBi> m_nodeColors;
    std::vector<std::string> m_labels;
    tlvColorRGBi m_maxColor{0xff0000ffu};
    tlvColorRGBi m_minColor{0xffff0000u};
    double m_maxValue = 100.0;
    double m_minValue = 0.0;
    int m_labelCount = 6;
    int m_decimals = 3;
    std::vector<double> m_nodeValues;
    std::vector<double> m_keyValues;
    std::vector<tlvColorRGBi> m_keyColors;
    std::shared_ptr<tlvFontStyle> m_labelFont;
    std::shared_ptr<tlvBackgroundStyle> m_legendBackground;
};

} // namespace talven::canvas
