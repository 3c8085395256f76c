#pragma once

#include <cmath>
#include <vector>

namespace talven::geometry {

// A three-component vector. The plot canvas builds its arrow outlines with BuildPathFromTurns.
template <typename T>
class tlvVector3 {
public:
    tlvVector3() = default;
    tlvVector3(T x, T y, T z) : x(x), y(y), z(z) {}
    tlvVector3(const tlvVector3&) = default;
    tlvVector3& operator=(const tlvVector3&) = default;
    virtual ~tlvVector3() = default;

    tlvVector3 operator-(const tlvVector3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    tlvVector3 operator+(const tlvVector3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    tlvVector3& operator+=(const tlvVector3& other)
    {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }
    tlvVector3 operator*(T s) const { return {x * s, y * s, z * s}; }
    tlvVector3 operator/(T s) const { return {x / s, y / s, z / s}; }

    tlvVector3 Cross(const tlvVector3& b) const
    {
        return {y * b.z - b.y * z, b.x * z - x * b.z, x * b.y - b.x * y};
    }
    T Dot(const tlvVector3& b) const { return x * b.x + y * b.y + z * b.z; }
    T Length() const { return std::sqrt(x * x + y * y + z * z); }
    bool IsZero() const { return x == T(0) && y == T(0) && z == T(0); }

    // Walks from this point: each (turn angle in degrees, step length) pair turns the running
    // direction about the z axis and steps forward, appending the new position to out. The
    // running direction starts as this vector itself; an odd last value is ignored.
    void BuildPathFromTurns(const std::vector<double>& turns, std::vector<tlvVector3>& out) const;

    T x{};
    T y{};
    T z{};
};

template <>
void tlvVector3<double>::BuildPathFromTurns(const std::vector<double>& turns,
                                            std::vector<tlvVector3<double>>& out) const;

} // namespace talven::geometry
