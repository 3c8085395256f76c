#pragma once

#include <array>
#include <vector>

namespace talven::geometry {

// Bulk volume of a corner-point cell: the volume the trilinear map of its eight corners sweeps
// (each face the bilinear surface through its four corners), as the simulator computes it. The
// integrand is of degree two in each direction, so the 2 × 2 × 2 Gauss rule is exact. An inverted
// cell counts positive; a collapsed cell, top on bottom at every pillar, has none.
double HexahedronVolume(const std::array<std::array<double, 3>, 8>& corners);

// Outline around a point set: its convex hull (clockwise, closed) with every vertex pushed out
// along its ray from the hull's centroid by ratio × the mean distance of the first ten ring
// points. With minSpacing > 0, vertices nearer than that to an earlier kept vertex are dropped.
// The outline is appended to outXs/outYs; points beyond the shorter input list are not read;
// no points give no outline. Always returns 0.
int BuildExpandedHull(const std::vector<double>& xs, const std::vector<double>& ys, std::vector<double>& outXs,
                      std::vector<double>& outYs, double ratio, double minSpacing);

} // namespace talven::geometry
