/*
 * Derives a scale and an offset per axis and converts positions both ways with them; after a
 * change to the box or range, UpdateScales must run before any conversion.
 */
#include "canvas/tlvTransform2D.h"

#include <cmath>

namespace talven::canvas {

namespace {
constexpr double kScaleGuard = 1e-6;
} // namespace

void tlvTransform2D::UpdateScales()
{
    // Left 100, right 300 and a range of 0 to 50 give scale 4 and offset 100.
    m_xScale = (m_screenRight - m_screenLeft) / (m_xMax - m_xMin);
    m_xOffset = m_screenLeft - m_xMin * m_xScale;
    m_yScale = (m_screenTop - m_screenBottom) / (m_yMax - m_yMin);
    m_yOffset = m_screenBottom - m_yMin * m_yScale;
}

double tlvTransform2D::WorldToScreen(double x, double y, double& screenX, double& screenY) const
{
    screenX = WorldToScreenX(x);
    screenY = WorldToScreenY(y);
    return screenX;
}

double tlvTransform2D::ScreenToWorldX(double screenX) const
{
    // Written as a negated comparison so that a NaN scale also returns 0.
    if (!(std::fabs(m_xScale) >= kScaleGuard))
        return 0.0;
    return (screenX - m_xOffset) / m_xScale;
}

double tlvTransform2D::ScreenToWorldY(double screenY) const
{
    if (!(std::fabs(m_yScale) >= kScaleGuard))
        return 0.0;
    return (screenY - m_yOffset) / m_yScale;
}

} // namespace talven::canvas
