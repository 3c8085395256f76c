#pragma once

#include "geometry/tlvVector3.h"

namespace talven::geometry {

// Rotation of vectors about an axis, as (q × p) × q⁻¹.
class tlvQuaternion {
public:
    tlvQuaternion() = default;
    tlvQuaternion(double w, const tlvVector3<double>& v) : w(w), v(v) {}

    // The axis is not normalised: callers pass a unit axis.
    static tlvVector3<double> Rotate(const tlvVector3<double>& vector, const tlvVector3<double>& axis,
                                     double angleDegrees);

    tlvQuaternion Inverse() const;
    tlvQuaternion operator*(const tlvQuaternion& q) const;
    tlvQuaternion operator/(double s) const { return {w / s, v / s}; }

    double w = 0.0;
    tlvVector3<double> v;
};

} // namespace talven::geometry
