#include "geometry/voronoiLocator.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <utility>

namespace talven::geometry {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel, Tds>;
using Ring = std::vector<std::pair<double, double>>;

enum class Where { Outside, Boundary, Inside };

// Crossing test of a closed ring; a point on an edge or a vertex is on the boundary.
Where Classify(const Ring& ring, double x, double y)
{
    if (ring.size() < 3)
        return Where::Outside;
    bool inside = false;
    const std::size_t n = ring.size();
    for (std::size_t a = 0, b = n - 1; a < n; b = a++) {
        const double xa = ring[a].first, ya = ring[a].second;
        const double xb = ring[b].first, yb = ring[b].second;
        const double cross = (xb - xa) * (y - ya) - (yb - ya) * (x - xa);
        if (cross == 0 && std::min(xa, xb) <= x && x <= std::max(xa, xb) && std::min(ya, yb) <= y &&
            y <= std::max(ya, yb))
            return Where::Boundary;
        if ((ya > y) != (yb > y) && x < (xb - xa) * (y - ya) / (yb - ya) + xa)
            inside = !inside;
    }
    return inside ? Where::Inside : Where::Outside;
}

} // namespace

void LocateVoronoiCells(const tlvVoronoi& voronoi, const std::vector<std::array<double, 3>>& points,
                        std::vector<int>& cells)
{
    const std::size_t count = std::min(points.size(), cells.size());
    const std::vector<st_voronoi_polygon>& polygons = voronoi.GetPolygons();
    const std::vector<std::vector<int>>& neighbours = voronoi.GetNeighbours();

    // The sites as the diagram used them (rounded to its precision); a repeated point has no
    // polygon and stays out, so of two equal points the earlier one keeps the cell.
    std::vector<std::pair<Kernel::Point_2, int>> sites;
    sites.reserve(polygons.size());
    for (std::size_t v = 0; v < polygons.size(); ++v)
        if (!polygons[v].vertices.empty())
            sites.emplace_back(Kernel::Point_2(polygons[v].x, polygons[v].y), int(v));
    Delaunay triangulation;
    triangulation.insert(sites.begin(), sites.end());
    if (triangulation.number_of_vertices() == 0) {
        std::fill(cells.begin(), cells.begin() + std::ptrdiff_t(count), -1);
        return;
    }

    const st_voronoi_box& box = voronoi.GetBox();
    auto distance2 = [&](int v, double x, double y) {
        const double dx = polygons[std::size_t(v)].x - x, dy = polygons[std::size_t(v)].y - y;
        return dx * dx + dy * dy;
    };
    std::vector<int> candidates;
    Delaunay::Face_handle hint;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = points[i][0], y = points[i][1];
        if (!(x > box.xMin && x < box.xMax && y > box.yMin && y < box.yMax)) {
            cells[i] = -1;
            continue;
        }
        const Delaunay::Vertex_handle nearest = triangulation.nearest_vertex(Kernel::Point_2(x, y), hint);
        hint = nearest->face();
        const int site = nearest->info();

        // Every site as near as the nearest one is its Delaunay or Voronoi neighbour.
        candidates.assign(neighbours[std::size_t(site)].begin(), neighbours[std::size_t(site)].end());
        candidates.push_back(site);
        if (triangulation.dimension() == 2) {
            Delaunay::Vertex_circulator around = triangulation.incident_vertices(nearest), done = around;
            do {
                if (!triangulation.is_infinite(around))
                    candidates.push_back(around->info());
            } while (++around != done);
        }
        const double d0 = distance2(site, x, y);
        int tied = site, ties = 0;
        for (const int v : candidates)
            if (v != site && distance2(v, x, y) == d0) {
                ++ties;
                tied = std::min(tied, v);
            }
        if (ties > 0) {
            cells[i] = tied; // on an edge or a corner shared with lower cells: the lowest
            continue;
        }
        if (Classify(polygons[std::size_t(site)].vertices, x, y) == Where::Inside) {
            cells[i] = site;
            continue;
        }
        // Near a boundary the single-precision polygons may disagree with the nearest site: the
        // polygon that holds the point wins, then the lowest one it touches.
        std::sort(candidates.begin(), candidates.end());
        int inside = -1, touching = -1;
        for (const int v : candidates) {
            const Where where = Classify(polygons[std::size_t(v)].vertices, x, y);
            if (where == Where::Inside) {
                inside = v;
                break;
            }
            if (where == Where::Boundary && touching < 0)
                touching = v;
        }
        const bool hasCell = polygons[std::size_t(site)].vertices.size() >= 3;
        cells[i] = inside >= 0 ? inside : touching >= 0 ? touching : hasCell ? site : -1;
    }
}

} // namespace talven::geometry
