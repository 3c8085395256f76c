#pragma once

#include "geometry/tlvVoronoi.h"

#include <array>
#include <vector>

namespace talven::geometry {

// The Voronoi cell that holds each point: the cell whose polygon holds it strictly inside; for a
// point on a boundary the lowest-indexed cell that touches it; -1 for a point on or beyond the
// diagram's box. The nearest site, found by a walk in the sites' Delaunay triangulation that
// starts from the previous point's site, names the cell; its polygon and its neighbours' confirm
// it. Points that follow each other in space cost a few steps each, so the whole is close to
// linear in the points. Entries beyond the shorter of points and cells are not written.
void LocateVoronoiCells(const tlvVoronoi& voronoi, const std::vector<std::array<double, 3>>& points,
                        std::vector<int>& cells);

} // namespace talven::geometry
