/*
 * Evaluates the variogram from the planar distance h; the two early returns leave the division to
 * 0 < h <= range, so a zero range skips it.
 */
#include "geometry/covarSpherical.h"

#include <cmath>

namespace talven::utils {

double covarSpherical::Value(double x1, double y1, double x2, double y2) const
{
    const double h = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (h == 0)
        return m_nugget;
    if (h > m_range)
        return m_nugget + m_sill;
    const double r = h / m_range;
    return m_nugget + m_sill * (1.5 * r - 0.5 * r * r * r);
}

} // namespace talven::utils
