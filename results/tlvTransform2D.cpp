#include "results/tlvTransform2D.h"

#include <cmath>

namespace {

// Counter-clockwise angle that turns the reference axis r onto the map axis d, so that a grid
// point on an axis lands on that map axis (a clockwise angle would mirror every rotated grid).
// Worked in double so that a half turn gives a sine of 0 in single precision, not 8.7e-8,
// which would shear map x by a tenth of a metre at usual northings.
void AxisRotation(const tlvPoint2f& r, double dx, double dy, float tolerance, float& sinOut, float& cosOut)
{
    double angle = std::atan2(double(r.x) * dy - double(r.y) * dx, double(r.x) * dx + double(r.y) * dy);
    if (!(std::fabs(angle) > tolerance))
        angle = 0.0;
    sinOut = float(std::sin(angle));
    cosOut = float(std::cos(angle));
}

} // namespace

tlvTransform2D::tlvTransform2D()
{
    SetMapAxes({0.0f, -1000.0f}, {0.0f, 0.0f}, {1000.0f, 0.0f});
}

void tlvTransform2D::SetMapAxes(const tlvPoint2f& yAxisPoint, const tlvPoint2f& origin, const tlvPoint2f& xAxisPoint)
{
    m_yAxisPoint = yAxisPoint;
    m_origin = origin;
    m_xAxisPoint = xAxisPoint;
    m_shift = {origin.x - m_refOrigin.x, origin.y - m_refOrigin.y};
    AxisRotation(m_refYAxis, double(yAxisPoint.x) - origin.x, double(yAxisPoint.y) - origin.y, m_angleTolerance, m_sinY,
                 m_cosY);
    AxisRotation(m_refXAxis, double(xAxisPoint.x) - origin.x, double(xAxisPoint.y) - origin.y, m_angleTolerance, m_sinX,
                 m_cosX);
}
