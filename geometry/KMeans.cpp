/*
 * Groups samples by moving each centre to the mean of the samples nearest to it, pass after pass,
 * until the mean distance settles or the pass limit is reached. Cluster first places the centres
 * according to the mode, then has Nearest assign every sample in every pass. The centres stay in
 * the object between calls, so a mode that takes the current ones continues from the previous
 * result or from SetInitialCentres.
 */
#include "geometry/KMeans.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

KMeans::KMeans(int dimension, int clusterCount)
    : m_dimension(dimension), m_clusterCount(clusterCount),
      m_centres(std::size_t(std::max(0, dimension)) * std::size_t(std::max(0, clusterCount)), 0.0)
{
}

void KMeans::SetInitialCentres(const double* centres)
{
    std::copy(centres, centres + m_centres.size(), m_centres.begin());
    m_initMode = 1;
}

int KMeans::Nearest(const double* sample, double* distance) const
{
    int best = 0;
    double bestDistance = 0;
    for (int c = 0; c < m_clusterCount; ++c) {
        const double* centre = &m_centres[std::size_t(c) * std::size_t(m_dimension)];
        double sum = 0;
        for (int d = 0; d < m_dimension; ++d)
            sum += (sample[d] - centre[d]) * (sample[d] - centre[d]);
        const double dist = std::sqrt(sum);
        // Strictly nearer only, so ties go to the lower centre.
        if (c == 0 || dist < bestDistance) {
            best = c;
            bestDistance = dist;
        }
    }
    *distance = bestDistance;
    return best;
}

int KMeans::Cluster(const double* samples, int count, int* labels, double* centres)
{
    if (m_clusterCount < 1 || m_dimension < 1 || count < m_clusterCount || !samples || !labels || !centres)
        return -1;
    const std::size_t dim = std::size_t(m_dimension);
    const std::size_t k = std::size_t(m_clusterCount);
    auto copySample = [&](std::size_t centre, std::size_t sample) {
        std::copy(samples + sample * dim, samples + (sample + 1) * dim, m_centres.begin() + std::ptrdiff_t(centre * dim));
    };
    if (m_initMode == 0) {
        std::mt19937 rng(unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
        // With 10 samples and 3 clusters a block has 3 samples: the starts come from 0-2, 3-5 and
        // 6-8, and sample 9 is never drawn. The check above makes the block at least 1, which the
        // range of offset needs.
        const int block = count / m_clusterCount;
        std::uniform_int_distribution<int> offset(0, block - 1);
        for (std::size_t i = 0; i < k; ++i)
            copySample(i, std::size_t(offset(rng)) + i * std::size_t(block));
    } else if (m_initMode == 2) {
        for (std::size_t i = 0; i < k; ++i)
            copySample(i, i * std::size_t(count) / k);
    }

    std::vector<double> sums(k * dim);
    std::vector<int> members(k);
    double previousMean = 0;
    int stablePasses = 0;
    for (int pass = 1;; ++pass) {
        std::fill(sums.begin(), sums.end(), 0.0);
        std::fill(members.begin(), members.end(), 0);
        double total = 0;
        for (std::size_t s = 0; s < std::size_t(count); ++s) {
            double distance = 0;
            const std::size_t c = std::size_t(Nearest(samples + s * dim, &distance));
            total += distance;
            ++members[c];
            for (std::size_t d = 0; d < dim; ++d)
                sums[c * dim + d] += samples[s * dim + d];
        }
        const double mean = total / count;
        // A centre that attracted no sample stays where it is, which also avoids a division by
        // zero.
        for (std::size_t c = 0; c < k; ++c)
            if (members[c] > 0)
                for (std::size_t d = 0; d < dim; ++d)
                    m_centres[c * dim + d] = sums[c * dim + d] / members[c];
        m_passCount = pass;
        // The first pass never counts, as previousMean is still 0. With an epsilon of 0.0001 and a
        // previous mean of 2, the change must be below 0.0002; ten such passes end the loop, and
        // they need not follow one another.
        if (m_epsilon * previousMean > std::fabs(previousMean - mean))
            ++stablePasses;
        if (pass >= m_maxIterations || stablePasses >= 10)
            break;
        previousMean = mean;
    }

    // The centres moved after the last assignment, so the labels are taken anew to match the
    // centres handed out.
    for (std::size_t s = 0; s < std::size_t(count); ++s) {
        double distance = 0;
        labels[s] = Nearest(samples + s * dim, &distance);
    }
    std::copy(m_centres.begin(), m_centres.end(), centres);
    return 0;
}
