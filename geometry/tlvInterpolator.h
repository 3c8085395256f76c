#pragma once

namespace talven::utils {

// An estimator of a value at a point of the plane from samples it holds.
class tlvInterpolator {
public:
    virtual ~tlvInterpolator() = default;
    // 0 with result written; a non-zero code with result untouched.
    virtual int Estimate(double x, double y, double& result) = 0;
};

} // namespace talven::utils
