#pragma once

#include "geometry/tlvCoVariance.h"

namespace talven::utils {

// The spherical variogram: nugget at distance 0, rising as 1.5·h/a - 0.5·(h/a)³ of the sill
// up to the range a, nugget + sill beyond it.
class covarSpherical : public tlvCoVariance<double> {
public:
    covarSpherical() = default;
    covarSpherical(double sill, double nugget, double range) : m_sill(sill), m_nugget(nugget), m_range(range) {}

    double Value(double x1, double y1, double x2, double y2) const override;

    double GetSill() const { return m_sill; }
    double GetNugget() const { return m_nugget; }
    double GetRange() const { return m_range; }
    void SetSill(double sill) { m_sill = sill; }
    void SetNugget(double nugget) { m_nugget = nugget; }
    void SetRange(double range) { m_range = range; }

private:
    double m_sill = 0;
    double m_nugget = 0;
    double m_range = 0;
};

} // namespace talven::utils
