#pragma once

#include "geometry/covarSpherical.h"
#include "geometry/tlvInterpolator.h"

#include <iosfwd>
#include <vector>

namespace talven::utils {

struct st_krige_sample {
    double x = 0;
    double y = 0;
    double value = 0;
};

// Ordinary kriging over every sample it holds (the caller picks the neighbourhood), with the
// spherical model: weights that sum to one and reproduce a sample at its own position when the
// nugget is 0.
class tlvGsKriging : public tlvInterpolator {
public:
    tlvGsKriging() = default;
    tlvGsKriging(double sill, double nugget, double range);

    // Sets the model and the interpolator's own copy of its parameters together.
    void SetModel(double sill, double nugget, double range);
    double GetSill() const { return m_sill; }
    double GetNugget() const { return m_nugget; }
    double GetRange() const { return m_range; }
    const covarSpherical& GetModel() const { return m_model; }

    // Throws std::invalid_argument "Input vector size are different." when the sizes differ;
    // empty vectors leave the samples as they are.
    void SetSamples(const std::vector<double>& xs, const std::vector<double>& ys, const std::vector<double>& values);
    const std::vector<st_krige_sample>& GetSamples() const { return m_samples; }

    // 0 on success; 2 without samples; the 1-based row of a vanishing pivot otherwise.
    int Estimate(double x, double y, double& result) override;
    // The weights of the last successful estimate, one per sample.
    const std::vector<double>& GetWeights() const { return m_weights; }

    // Where the solver's notes go (the standard error stream unless set; null silences them).
    static void SetMessageStream(std::ostream* stream);

private:
    double Covariance(double x1, double y1, double x2, double y2) const;
    // Eliminates the system matrix of the current samples once; every estimate then only
    // carries its right-hand side through the same steps. 0 or the vanishing pivot's row.
    int Factor();

    std::vector<st_krige_sample> m_samples;
    std::vector<double> m_weights;
    covarSpherical m_model;
    double m_sill = 0;
    double m_nugget = 0;
    double m_range = 0;
    // The eliminated matrix (lower triangle by rows, order samples + 1) and its ridge.
    std::vector<double> m_factor;
    double m_ridge = 0;
    int m_factorCode = 0;
    bool m_factorValid = false;
};

} // namespace talven::utils
