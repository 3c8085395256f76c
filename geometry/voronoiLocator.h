#pragma once

#include "geometry/tlvVoronoi.h"

#include <array>
#include <utility>
#include <vector>

namespace talven::geometry {

enum class RingSide { Outside, Boundary, Inside };

// Where a point lies against a closed ring, by its crossings: a point on an edge or a vertex is on
// the boundary; a ring of fewer than three vertices holds nothing.
RingSide WhereInRing(const std::vector<std::pair<double, double>>& ring, double x, double y);

// The Voronoi cell that holds each point: that of its nearest site; a point as near to two or
// more sites (on a shared edge or corner) goes to the lowest of them; -1 for a point on or beyond
// the diagram's box. The nearest site is found by a walk over the sites' Delaunay neighbours from
// the previous point's site, so points that follow each other in space cost a few steps each and
// the whole is close to linear in the points. Where the single-precision cell polygons disagree
// with the nearest site by a rounding, the polygon that holds the point strictly inside wins, so
// the result is the polygons' own wherever they hold a point. Entries beyond the shorter of
// points and cells are not written.
void LocateVoronoiCells(const tlvVoronoi& voronoi, const std::vector<std::array<double, 3>>& points,
                        std::vector<int>& cells);

} // namespace talven::geometry
