#pragma once

#include <utility>
#include <vector>

// Records of a Voronoi diagram as the feature model and the grid-map pages read them.

namespace talven::geometry {

// One boundary segment of a cell, counter-clockwise around its site.
struct st_voronoi_segment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

// A cell as a polygon: one vertex per boundary segment (its start point).
struct st_voronoi_polygon {
    double x = 0;
    double y = 0;
    double area = 0;
    std::vector<std::pair<double, double>> vertices;
};

// A cell as drawn and as written to the feature-model grid file; value is free for the caller.
struct st_voronoi_cell {
    double x = 0;
    double y = 0;
    double value = 0;
    std::vector<st_voronoi_segment> edges;
};

// An axis-aligned rectangle of the plane.
struct st_voronoi_box {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

// Two neighbouring cells, by input position.
struct st_voronoi_pair {
    int i = 0;
    int j = 0;
};

} // namespace talven::geometry
