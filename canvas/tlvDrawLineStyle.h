#pragma once

namespace talven::canvas {

// Pen dash style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 custom.
class tlvDrawLineStyle {
public:
    tlvDrawLineStyle() = default;
    explicit tlvDrawLineStyle(int dashStyle) : m_dashStyle(dashStyle) {}
    virtual ~tlvDrawLineStyle() = default;

    int m_dashStyle = 0;
};

} // namespace talven::canvas
