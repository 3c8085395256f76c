#include "geometry/tlvGsKriging.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

namespace talven::utils {

namespace {

std::ostream* g_messages = &std::cerr;

constexpr double kPivotTolerance = 1e-7;

std::size_t Packed(std::size_t row, std::size_t col)
{
    return row >= col ? row * (row + 1) / 2 + col : col * (col + 1) / 2 + row;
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
    m_factorValid = false;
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
    m_factorValid = false;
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

// Covariances of the samples, bordered by the row and column of the Lagrange multiplier that
// makes the weights sum to one, then Gaussian elimination in row order without pivoting. The
// trailing block stays symmetric, so the lower triangle holds the upper factor as well.
int tlvGsKriging::Factor()
{
    const std::size_t n = m_samples.size();
    const std::size_t order = n + 1;
    std::vector<double>& k = m_factor;
    k.assign(order * (order + 1) / 2, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        const st_krige_sample& si = m_samples[i];
        for (std::size_t j = 0; j <= i; ++j)
            k[Packed(i, j)] = Covariance(si.x, si.y, m_samples[j].x, m_samples[j].y);
        k[Packed(n, i)] = 1.0;
    }

    // A small ridge keeps coincident samples solvable.
    double trace = 0;
    for (std::size_t i = 0; i < n; ++i)
        trace += k[Packed(i, i)];
    m_ridge = std::max(1e-4, trace / (double(n) * 1000.0));
    for (std::size_t i = 0; i < n; ++i)
        if (k[Packed(i, i)] != 0)
            k[Packed(i, i)] += m_ridge;

    m_factorValid = true;
    m_factorCode = 0;
    for (std::size_t p = 0; p + 1 < order; ++p) {
        const double pivot = k[Packed(p, p)];
        if (std::fabs(pivot) < kPivotTolerance)
            return m_factorCode = int(p + 1);
        for (std::size_t r = p + 1; r < order; ++r) {
            const double f = k[Packed(r, p)] / pivot;
            if (f == 0)
                continue;
            for (std::size_t c = p + 1; c <= r; ++c)
                k[Packed(r, c)] -= f * k[Packed(c, p)];
        }
    }
    if (std::fabs(k[Packed(n, n)]) < kPivotTolerance)
        m_factorCode = int(order);
    return m_factorCode;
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
    const int code = m_factorValid ? m_factorCode : Factor();
    if (code != 0)
        return code;

    // The ridge is part of the covariance at distance 0, on the right-hand side too, so an
    // estimate at a sample returns that sample.
    const std::vector<double>& k = m_factor;
    const std::size_t order = n + 1;
    std::vector<double> b(order, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        b[i] = Covariance(m_samples[i].x, m_samples[i].y, x, y);
        if (m_samples[i].x == x && m_samples[i].y == y && b[i] != 0)
            b[i] += m_ridge;
    }
    for (std::size_t p = 0; p + 1 < order; ++p) {
        const double pivot = k[Packed(p, p)];
        for (std::size_t r = p + 1; r < order; ++r)
            b[r] -= k[Packed(r, p)] / pivot * b[p];
    }
    std::vector<double> w(order, 0.0);
    for (std::size_t p = order; p-- > 0;) {
        double sum = b[p];
        for (std::size_t c = p + 1; c < order; ++c)
            sum -= k[Packed(c, p)] * w[c];
        w[p] = sum / k[Packed(p, p)];
    }
    m_weights.assign(w.begin(), w.begin() + std::ptrdiff_t(n));
    double estimate = 0;
    for (std::size_t i = 0; i < n; ++i)
        estimate += m_weights[i] * m_samples[i].value;
    result = estimate;
    return 0;
}

} // namespace talven::utils
