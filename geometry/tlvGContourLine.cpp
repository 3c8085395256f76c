/*
 * Takes the label angle from the segment leaving the middle point; with fewer than two points it
 * stays 0.
 */
#include "geometry/tlvGContourLine.h"

#include <cmath>

namespace talven::geometry {

void tlvGContourLine::PlaceLabel()
{
    const int n = GetPointCount();
    m_labelIndex = n > 2 ? n / 2 : 0;
    m_labelAngle = 0;
    if (m_labelIndex + 1 >= n)
        return;
    const auto& p = m_points[std::size_t(m_labelIndex)];
    const auto& q = m_points[std::size_t(m_labelIndex) + 1];
    double angle = std::atan2(p.second - q.second, p.first - q.first) * 180.0 / 3.1415926535;
    if (angle < 0)
        angle += 180.0;
    // 150 degrees becomes -30: same slope, upright text.
    if (angle > 90.0)
        angle -= 180.0;
    m_labelAngle = angle;
}

} // namespace talven::geometry
