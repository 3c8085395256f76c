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
// The sites' Delaunay neighbours as compact lists: the walk reads them millions of times.
struct SiteGraph {
    std::vector<std::size_t> start; // neighbours of site v: next[start[v]] up to next[start[v + 1]]
    std::vector<int> next;
    int first = -1; // a site that has a cell

    const int* Begin(int v) const { return next.data() + start[std::size_t(v)]; }
    const int* End(int v) const { return next.data() + start[std::size_t(v) + 1]; }
};

SiteGraph BuildSiteGraph(const std::vector<st_voronoi_polygon>& polygons)
{
    // A repeated point has no polygon and stays out, so of two equal points the earlier one
    // keeps the cell. The sites are taken as the diagram used them (rounded to its precision).
    std::vector<std::pair<Kernel::Point_2, int>> sites;
    sites.reserve(polygons.size());
    for (std::size_t v = 0; v < polygons.size(); ++v)
        if (!polygons[v].vertices.empty())
            sites.emplace_back(Kernel::Point_2(polygons[v].x, polygons[v].y), int(v));
    SiteGraph graph;
    graph.start.assign(polygons.size() + 1, 0);
    if (sites.empty())
        return graph;
    graph.first = sites.front().second;

    std::vector<std::vector<int>> lists(polygons.size());
    Delaunay triangulation;
    triangulation.insert(sites.begin(), sites.end());
    if (triangulation.dimension() == 2) {
        for (auto v = triangulation.finite_vertices_begin(); v != triangulation.finite_vertices_end(); ++v) {
            Delaunay::Vertex_circulator around = triangulation.incident_vertices(v), done = around;
            do {
                if (!triangulation.is_infinite(around))
                    lists[std::size_t(v->info())].push_back(around->info());
            } while (++around != done);
        }
    } else {
        // Collinear sites: each is joined to the next along the line.
        std::vector<std::pair<std::pair<double, double>, int>> line;
        for (auto v = triangulation.finite_vertices_begin(); v != triangulation.finite_vertices_end(); ++v)
            line.push_back({{v->point().x(), v->point().y()}, v->info()});
        std::sort(line.begin(), line.end());
        for (std::size_t k = 1; k < line.size(); ++k) {
            lists[std::size_t(line[k - 1].second)].push_back(line[k].second);
            lists[std::size_t(line[k].second)].push_back(line[k - 1].second);
        }
    }
    for (std::size_t v = 0; v < lists.size(); ++v) {
        std::sort(lists[v].begin(), lists[v].end());
        graph.start[v + 1] = graph.start[v] + lists[v].size();
    }
    graph.next.reserve(graph.start.back());
    for (const std::vector<int>& list : lists)
        graph.next.insert(graph.next.end(), list.begin(), list.end());
    return graph;
}

} // namespace

RingSide WhereInRing(const std::vector<std::pair<double, double>>& ring, double x, double y)
{
    if (ring.size() < 3)
        return RingSide::Outside;
    bool inside = false;
    const std::size_t n = ring.size();
    for (std::size_t a = 0, b = n - 1; a < n; b = a++) {
        const double xa = ring[a].first, ya = ring[a].second;
        const double xb = ring[b].first, yb = ring[b].second;
        const double cross = (xb - xa) * (y - ya) - (yb - ya) * (x - xa);
        if (cross == 0 && std::min(xa, xb) <= x && x <= std::max(xa, xb) && std::min(ya, yb) <= y &&
            y <= std::max(ya, yb))
            return RingSide::Boundary;
        if ((ya > y) != (yb > y) && x < (xb - xa) * (y - ya) / (yb - ya) + xa)
            inside = !inside;
    }
    return inside ? RingSide::Inside : RingSide::Outside;
}

void LocateVoronoiCells(const tlvVoronoi& voronoi, const std::vector<std::array<double, 3>>& points,
                        std::vector<int>& cells)
{
    const std::size_t count = std::min(points.size(), cells.size());
    const std::vector<st_voronoi_polygon>& polygons = voronoi.GetPolygons();
    const SiteGraph graph = BuildSiteGraph(polygons);
    const st_voronoi_box& box = voronoi.GetBox();
    auto distance2 = [&](int v, double x, double y) {
        const double dx = polygons[std::size_t(v)].x - x, dy = polygons[std::size_t(v)].y - y;
        return dx * dx + dy * dy;
    };

    std::vector<int> tied;
    int site = graph.first;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = points[i][0], y = points[i][1];
        if (site < 0 || !(x > box.xMin && x < box.xMax && y > box.yMin && y < box.yMax)) {
            cells[i] = -1;
            continue;
        }
        // A site with no nearer Delaunay neighbour is the nearest of all, so the walk from the
        // previous point's site ends at it.
        double d0 = distance2(site, x, y);
        for (int from = -1; from != site;) {
            from = site;
            for (const int* w = graph.Begin(from); w != graph.End(from); ++w)
                if (const double d = distance2(*w, x, y); d < d0) {
                    d0 = d;
                    site = *w;
                }
        }
        // Sites as near as the nearest share the point on an edge or a corner: the lowest takes
        // it. Around a corner they are neighbours of each other, not all of the first one.
        tied.assign(1, site);
        for (std::size_t t = 0; t < tied.size(); ++t)
            for (const int* w = graph.Begin(tied[t]); w != graph.End(tied[t]); ++w)
                if (distance2(*w, x, y) == d0 && std::find(tied.begin(), tied.end(), *w) == tied.end())
                    tied.push_back(*w);
        if (tied.size() > 1) {
            cells[i] = *std::min_element(tied.begin(), tied.end());
            continue;
        }
        const RingSide own = WhereInRing(polygons[std::size_t(site)].vertices, x, y);
        if (own == RingSide::Inside) {
            cells[i] = site;
            continue;
        }
        // Near a boundary the single-precision polygons may disagree with the nearest site: the
        // polygon that holds the point wins (the neighbours are in ascending order), then the
        // lowest one it touches.
        int inside = -1, touching = -1;
        for (const int* w = graph.Begin(site); w != graph.End(site) && inside < 0; ++w) {
            const RingSide where = WhereInRing(polygons[std::size_t(*w)].vertices, x, y);
            if (where == RingSide::Inside)
                inside = *w;
            else if (where == RingSide::Boundary && (touching < 0 || *w < touching))
                touching = *w;
        }
        if (inside < 0 && own == RingSide::Boundary && (touching < 0 || site < touching))
            touching = site;
        const bool hasCell = polygons[std::size_t(site)].vertices.size() >= 3;
        cells[i] = inside >= 0 ? inside : touching >= 0 ? touching : hasCell ? site : -1;
    }
}

} // namespace talven::geometry
