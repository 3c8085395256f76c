#pragma once

namespace talven::utils {

// Base of the variogram models: the model value between two points of the plane.
template <class T>
class tlvCoVariance {
public:
    virtual ~tlvCoVariance() = default;
    virtual T Value(T x1, T y1, T x2, T y2) const = 0;
};

} // namespace talven::utils
