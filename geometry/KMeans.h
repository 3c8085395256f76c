#pragma once

#include <vector>

// Lloyd's k-means with Euclidean distance over n samples of a fixed dimension. Samples,
// labels and centres are flat arrays: sample by sample, centre by centre.
class KMeans {
public:
    KMeans(int dimension, int clusterCount);

    // Initial centres: 0 one random sample from each of k equal blocks of the input order,
    // 2 the samples evenly spaced in input order, anything else the current centres.
    void SetInitMode(int mode) { m_initMode = mode; }
    // Starts the next clustering from these k centres (centre by centre) and sets the mode to
    // take the current centres.
    void SetInitialCentres(const double* centres);
    int GetInitMode() const { return m_initMode; }
    void SetMaxIterations(int count) { m_maxIterations = count; }
    int GetMaxIterations() const { return m_maxIterations; }
    void SetEpsilon(double epsilon) { m_epsilon = epsilon; }
    double GetEpsilon() const { return m_epsilon; }

    // 0 after clustering; -1 when there are fewer samples than clusters, no cluster, or no
    // dimension, and then nothing is written.
    int Cluster(const double* samples, int count, int* labels, double* centres);
    // Passes the last Cluster ran.
    int GetPassCount() const { return m_passCount; }

private:
    int Nearest(const double* sample, double* distance) const;

    int m_dimension;
    int m_clusterCount;
    std::vector<double> m_centres;
    int m_initMode = 0;
    int m_maxIterations = 500;
    double m_epsilon = 0.0001;
    int m_passCount = 0;
};
