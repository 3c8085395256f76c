#pragma once

#include <cmath>

namespace talven::canvas {

// Pixel value of a world-mapped coordinate: truncated toward zero, with NaN and values beyond
// the drawable range (2^30, far beyond any bitmap, yet small enough that adding a marker size or
// a band stays in int) clamped first so the conversion never overflows. Inline, as a map converts
// millions of corners per redraw.
inline int ToScreenPixel(double value)
{
    constexpr double kPixelLimit = 1073741824.0;
    if (std::isnan(value))
        return 0;
    if (value > kPixelLimit)
        return static_cast<int>(kPixelLimit);
    if (value < -kPixelLimit)
        return -static_cast<int>(kPixelLimit);
    return static_cast<int>(value);
}

// Linear world-to-screen mapping of a plot object. Screen y grows downward, so the y scale of a
// normal plot is negative.
class tlvTransform2D {
public:
    virtual ~tlvTransform2D() = default;

    // Recomputes scales and offsets from the screen box and the world range held here.
    void UpdateScales();

    // Untruncated screen position; returns the screen x.
    double WorldToScreen(double x, double y, double& screenX, double& screenY) const;
    double WorldToScreenX(double x) const { return x * m_xScale + m_xOffset; }
    double WorldToScreenY(double y) const { return y * m_yScale + m_yOffset; }

    // World position of a pixel; 0 when the scale is below 1e-6 in magnitude.
    double ScreenToWorldX(double screenX) const;
    double ScreenToWorldY(double screenY) const;

    double m_screenTop = 0.0;
    double m_screenBottom = 0.0;
    double m_screenLeft = 0.0;
    double m_screenRight = 0.0;
    double m_yMax = 0.0;
    double m_yMin = 0.0;
    double m_xMin = 0.0;
    double m_xMax = 0.0;
    double m_xScale = 0.0;
    double m_xOffset = 0.0;
    double m_yScale = 0.0;
    double m_yOffset = 0.0;
};

} // namespace talven::canvas
