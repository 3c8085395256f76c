#pragma once

#include "canvas/tlvDigitalStyle.h"
#include "canvas/tlvFontStyle.h"
#include "canvas/tlvPointStyle.h"

namespace talven::canvas {

// Style of the value labels at the middle of a pair of points; the background's visible flag
// decides whether the labels are drawn.
class tlvPointPairStyle : public tlvPointStyle, public tlvDigitalStyle {
public:
    tlvPointPairStyle() = default;
    ~tlvPointPairStyle() override = default;

    tlvFontStyle m_labelFont;
};

} // namespace talven::canvas
