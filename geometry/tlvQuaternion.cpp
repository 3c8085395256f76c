/*
 * Rotates vectors through quaternion products and builds a path from angle and length pairs with
 * them. Each step turns the previous step's direction about z, so the angles add up along the
 * path.
 */
#include "geometry/tlvQuaternion.h"

#include <cmath>

namespace talven::geometry {

tlvVector3<double> tlvQuaternion::Rotate(const tlvVector3<double>& vector, const tlvVector3<double>& axis,
                                         double angleDegrees)
{
    // The product applies this angle from both sides, so a 90 degree turn needs 45 here.
    const double half = angleDegrees * 3.1415926535 / 180.0 * 0.5;
    const tlvQuaternion q(std::cos(half), axis * std::sin(half));
    const tlvQuaternion p(0.0, vector);
    return ((q * p) * q.Inverse()).v;
}

tlvQuaternion tlvQuaternion::Inverse() const
{
    const double norm2 = v.Dot(v) + w * w;
    return {w / norm2, v * (-1.0 / norm2)};
}

tlvQuaternion tlvQuaternion::operator*(const tlvQuaternion& q) const
{
    const double w1 = w, x1 = v.x, y1 = v.y, z1 = v.z;
    const double w2 = q.w, x2 = q.v.x, y2 = q.v.y, z2 = q.v.z;
    return {w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2,
            {w1 * x2 + w2 * x1 + y1 * z2 - z1 * y2,
             w1 * y2 - x1 * z2 + w2 * y1 + z1 * x2,
             w1 * z2 + x1 * y2 - y1 * x2 + z1 * w2}};
}

template <>
void tlvVector3<double>::BuildPathFromTurns(const std::vector<double>& turns,
                                            std::vector<tlvVector3<double>>& out) const
{
    const tlvVector3<double> zAxis(0.0, 0.0, 1.0);
    tlvVector3<double> position = *this;
    // The start vector is also the first heading: from (1, 0, 0), the pair 90, 2 steps by about
    // (0, 2, 0) to (1, 2, 0).
    tlvVector3<double> direction = *this;
    // An unpaired last value is ignored.
    for (std::size_t i = 0; i + 1 < turns.size(); i += 2) {
        if (!direction.IsZero())
            direction = direction / direction.Length();
        const tlvVector3<double> step = tlvQuaternion::Rotate(direction * turns[i + 1], zAxis, turns[i]);
        position += step;
        out.push_back(position);
        direction = step;
    }
}

} // namespace talven::geometry
