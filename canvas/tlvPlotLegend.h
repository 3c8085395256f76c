#pragma once

#include "canvas/tlvCanvasBase.h"
#include "canvas/tlvPlotAnotation.h"

#include <string>

namespace talven::canvas {

// Legend entry of a line plot: its annotation holds the curve's display name; the viewport
// writes the position, the line draws the entry.
class tlvPlotLegend : public tlvCanvasBase {
public:
    tlvPlotLegend() : tlvCanvasBase(0) {}
    ~tlvPlotLegend() override = default;

    const std::string& GetName() const { return m_annotation.m_text; }
    void SetName(const std::string& name) { m_annotation.m_text = name; }

    tlvPlotAnotation m_annotation;
    int m_top = 0;
    int m_left = 0;
    bool m_visible = true;
    std::string m_secondText;
};

} // namespace talven::canvas
