#include "geometry/tlvGsKriging.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

namespace talven::utils {

namespace {

std::ostream* g_messages = &std::cerr;

constexpr double kPivotTolerance = 1e-7;

// Symmetric matrix of order n stored by rows of its lower triangle.
class PackedSymmetric {
public:
    explicit PackedSymmetric(std::size_t order) : m_order(order), m_values(order * (order + 1) / 2, 0.0) {}
    double& at(std::size_t row, std::size_t col)
    {
        if (col > row)
            std::swap(row, col);
        return m_values[row * (row + 1) / 2 + col];
    }
    std::size_t order() const { return m_order; }

private:
    std::size_t m_order;
    std::vector<double> m_values;
};

// Gaussian elimination in row order without pivoting; symmetry of the trailing block is kept,
// so the packed lower triangle holds the upper factor too. 0, or the 1-based vanishing pivot.
int SolveGauss(PackedSymmetric& k, std::vector<double>& b, std::vector<double>& x)
{
    const std::size_t n = k.order();
    for (std::size_t p = 0; p + 1 < n; ++p) {
        const double pivot = k.at(p, p);
        if (std::fabs(pivot) < kPivotTolerance)
            return int(p + 1);
        for (std::size_t r = p + 1; r < n; ++r) {
            const double f = k.at(r, p) / pivot;
            if (f == 0)
                continue;
            for (std::size_t c = p + 1; c <= r; ++c)
                k.at(r, c) -= f * k.at(c, p);
            b[r] -= f * b[p];
        }
    }
    if (std::fabs(k.at(n - 1, n - 1)) < kPivotTolerance)
        return int(n);
    x.assign(n, 0.0);
    for (std::size_t p = n; p-- > 0;) {
        double sum = b[p];
        for (std::size_t c = p + 1; c < n; ++c)
            sum -= k.at(c, p) * x[c];
        x[p] = sum / k.at(p, p);
    }
    return 0;
}

} // namespace

tlvGsKriging::tlvGsKriging(double sill, double nugget, double range)
{
    SetModel(sill, nugget, range);
}

void tlvGsKriging::SetModel(double sill, double nugget, double range)
{
    m_sill = sill;
    m_nugget = nugget;
    m_range = range;
    m_model = covarSpherical(sill, nugget, range);
}

void tlvGsKriging::SetMessageStream(std::ostream* stream)
{
    g_messages = stream;
}

void tlvGsKriging::SetSamples(const std::vector<double>& xs, const std::vector<double>& ys,
                              const std::vector<double>& values)
{
    if (xs.size() != ys.size() || xs.size() != values.size())
        throw std::invalid_argument("Input vector size are different.");
    if (xs.empty())
        return;
    m_samples.resize(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        m_samples[i] = {xs[i], ys[i], values[i]};
}

// The covariance belonging to the model's variogram: nugget + sill at distance 0 and
// nugget + sill - model(h) beyond.
double tlvGsKriging::Covariance(double x1, double y1, double x2, double y2) const
{
    const double total = m_model.GetNugget() + m_model.GetSill();
    if (x1 == x2 && y1 == y2)
        return total;
    return total - m_model.Value(x1, y1, x2, y2);
}

int tlvGsKriging::Estimate(double x, double y, double& result)
{
    const std::size_t n = m_samples.size();
    if (n == 0) {
        if (g_messages)
            *g_messages << "Empty neighborhood. No kriging to be done. " << std::endl;
        return 2;
    }
    if (g_messages)
        *g_messages << "const Cholesky Not yet implemented...\n... using Gauss instead\n";
    // One sample: the unbiasedness condition alone fixes its weight.
    if (n == 1) {
        m_weights.assign(1, 1.0);
        result = m_samples[0].value;
        return 0;
    }

    // Covariances of the samples, bordered by the row and column of the Lagrange multiplier
    // that makes the weights sum to one.
    PackedSymmetric k(n + 1);
    std::vector<double> b(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        const st_krige_sample& si = m_samples[i];
        for (std::size_t j = 0; j <= i; ++j)
            k.at(i, j) = Covariance(si.x, si.y, m_samples[j].x, m_samples[j].y);
        k.at(n, i) = 1.0;
        b[i] = Covariance(si.x, si.y, x, y);
    }
    b[n] = 1.0;

    // A small ridge keeps coincident samples solvable. It is added to the covariance at
    // distance 0 on both sides, so an estimate at a sample still returns that sample.
    double trace = 0;
    for (std::size_t i = 0; i < n; ++i)
        trace += k.at(i, i);
    const double ridge = std::max(1e-4, trace / (double(n) * 1000.0));
    for (std::size_t i = 0; i < n; ++i) {
        if (k.at(i, i) == 0)
            continue;
        k.at(i, i) += ridge;
        if (m_samples[i].x == x && m_samples[i].y == y)
            b[i] += ridge;
    }

    std::vector<double> w;
    const int code = SolveGauss(k, b, w);
    if (code != 0)
        return code;
    m_weights.assign(w.begin(), w.begin() + std::ptrdiff_t(n));
    double estimate = 0;
    for (std::size_t i = 0; i < n; ++i)
        estimate += m_weights[i] * m_samples[i].value;
    result = estimate;
    return 0;
}

} // namespace talven::utils
