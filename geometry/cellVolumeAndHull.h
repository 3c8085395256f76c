#pragma once

#include <array>
#include <vector>

namespace talven::geometry {

// The six faces of a corner-point cell, four corner indices each, every face a cycle around its
// boundary. Corner bits: 1 the second I position, 2 the second J, 4 the second K.
const std::vector<int>& CellFaceTable();

// Bulk volume of a hexahedral cell as twelve tetrahedra around the centre point, each face split
// along its c0-c2 diagonal. Each tetrahedron counts absolute, so a centre outside the cell still
// gives a non-negative sum.
double HexahedronVolume(const std::array<double, 3>& centre, const std::array<std::array<double, 3>, 8>& corners);

// Outline around a point set: its convex hull (clockwise, closed) with every vertex pushed out
// along its ray from the hull's centroid by ratio × the mean distance of the first ten ring
// points. With minSpacing > 0, vertices nearer than that to an earlier kept vertex are dropped.
// The outline is appended to outXs/outYs; points beyond the shorter input list are not read;
// no points give no outline. Always returns 0.
int BuildExpandedHull(const std::vector<double>& xs, const std::vector<double>& ys, std::vector<double>& outXs,
                      std::vector<double>& outYs, double ratio, double minSpacing);

} // namespace talven::geometry
