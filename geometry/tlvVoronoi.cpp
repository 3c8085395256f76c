#include "geometry/tlvVoronoi.h"

#include "geometry/voronoiGenerator.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace talven::geometry {

namespace {

// Releases the generator's memory on every way out of a build.
struct DiagramGuard {
    voronoi_diagram diagram{};
    ~DiagramGuard() { voronoi_free(&diagram); }
};

float TriangleArea(voronoi_point s, voronoi_point p0, voronoi_point p1)
{
    auto length = [](voronoi_point a, voronoi_point b) {
        const double dx = double(a.x) - double(b.x);
        const double dy = double(a.y) - double(b.y);
        return float(std::sqrt(dx * dx + dy * dy));
    };
    const float d1 = length(s, p0);
    const float d2 = length(p0, p1);
    const float d3 = length(p1, s);
    // Heron's product goes slightly negative for slivers through rounding.
    const float product = (d1 + d2 - d3) * (d1 + d2 + d3) * (d3 + d2 - d1) * (d3 + d1 - d2);
    return product > 0.0f ? 0.25f * std::sqrt(product) : 0.0f;
}

} // namespace

tlvVoronoi::~tlvVoronoi() = default;

int tlvVoronoi::Build(const std::vector<std::pair<double, double>>& points)
{
    if (points.empty())
        return -1;
    try {
        // Single precision keeps about seven digits: at map coordinates (millions of metres) that
        // is half a metre, so the diagram is computed relative to the rounded lower-left corner of
        // the points and moved back in double precision.
        double originX = points[0].first;
        double originY = points[0].second;
        for (const auto& [x, y] : points) {
            if (!std::isfinite(x) || !std::isfinite(y))
                return -1;
            originX = std::min(originX, x);
            originY = std::min(originY, y);
        }
        originX = std::floor(originX);
        originY = std::floor(originY);

        const int count = int(points.size());
        std::vector<voronoi_point> local(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            local[i] = {float(points[i].first - originX), float(points[i].second - originY)};
            if (!std::isfinite(local[i].x) || !std::isfinite(local[i].y))
                return -1;
        }

        std::vector<st_voronoi_polygon> polygons(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            polygons[i].x = originX + double(local[i].x);
            polygons[i].y = originY + double(local[i].y);
        }

        DiagramGuard guard;
        voronoi_generate(count, local.data(), &guard.diagram);
        const voronoi_site* sites = voronoi_get_sites(&guard.diagram);

        const std::size_t n = points.size();
        std::vector<st_grid_conn> conns(n);
        std::vector<st_voronoi_cell> cells(n);
        for (std::size_t i = 0; i < n; ++i) {
            cells[i].x = polygons[i].x;
            cells[i].y = polygons[i].y;
        }
        auto world = [&](voronoi_point p) { return std::pair<double, double>(originX + p.x, originY + p.y); };

        for (int s = 0; s < guard.diagram.site_count; ++s) {
            const voronoi_site& site = sites[s];
            const int i = site.index;
            st_voronoi_cell& cell = cells[i];
            cell.value = 0;
            conns[i].id = i;
            st_voronoi_polygon& polygon = polygons[i];
            std::size_t segments = 0;
            for (const voronoi_cell_segment* seg = site.edges; seg; seg = seg->next)
                ++segments;
            cell.edges.reserve(segments);
            polygon.vertices.reserve(segments);
            conns[i].neighbours.reserve(segments);
            conns[i].lengths.reserve(segments);
            conns[i].areas.reserve(segments);
            for (const voronoi_cell_segment* seg = site.edges; seg; seg = seg->next) {
                const auto p0 = world(seg->ends[0]);
                const auto p1 = world(seg->ends[1]);
                cell.edges.push_back({p0.first, p0.second, p1.first, p1.second});
                polygon.vertices.push_back(p0);
                const float area = TriangleArea(site.point, seg->ends[0], seg->ends[1]);
                if (seg->neighbour) {
                    const float dx = seg->ends[0].x - seg->ends[1].x;
                    const float dy = seg->ends[0].y - seg->ends[1].y;
                    conns[i].neighbours.push_back(seg->neighbour->index);
                    conns[i].lengths.push_back(std::sqrt(dx * dx + dy * dy));
                    conns[i].areas.push_back(area);
                }
                polygon.area += area;
            }
        }

        std::size_t entries = 0;
        for (const st_grid_conn& conn : conns)
            entries += conn.neighbours.size();
        auto edgeLengths = std::make_shared<SparseMatrix>(n, n, std::max<std::size_t>(3 * n, 2 * entries));
        auto halfAreas = std::make_shared<SparseMatrix>(n, n, std::max<std::size_t>(3 * n, entries));
        std::vector<std::vector<int>> neighbours(n);
        std::vector<st_voronoi_pair> pairs;
        pairs.reserve(entries / 2 + 1);
        // A pair is new unless this cell listed the neighbour before, or the neighbour, an
        // earlier cell, listed this one.
        auto alreadyPaired = [&](std::size_t i, std::size_t k) {
            const std::vector<int>& own = conns[i].neighbours;
            const int j = own[k];
            if (std::find(own.begin(), own.begin() + std::ptrdiff_t(k), j) != own.begin() + std::ptrdiff_t(k))
                return true;
            if (std::size_t(j) >= i)
                return false;
            const std::vector<int>& other = conns[std::size_t(j)].neighbours;
            return std::find(other.begin(), other.end(), int(i)) != other.end();
        };
        for (std::size_t i = 0; i < n; ++i) {
            const st_grid_conn& conn = conns[i];
            neighbours[i] = conn.neighbours;
            for (std::size_t k = 0; k < conn.neighbours.size(); ++k) {
                const int j = conn.neighbours[k];
                if (!alreadyPaired(i, k)) {
                    edgeLengths->append_element(i, std::size_t(j), conn.lengths[k]);
                    if (std::size_t(j) != i)
                        edgeLengths->append_element(std::size_t(j), i, conn.lengths[k]);
                    pairs.push_back({int(i), j});
                }
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            const st_grid_conn& conn = conns[i];
            for (std::size_t k = 0; k < conn.neighbours.size(); ++k) {
                // A later segment towards the same neighbour overwrites, so each entry is set once.
                const auto later = std::find(conn.neighbours.begin() + std::ptrdiff_t(k) + 1, conn.neighbours.end(),
                                             conn.neighbours[k]);
                if (later == conn.neighbours.end())
                    halfAreas->append_element(i, std::size_t(conn.neighbours[k]), conn.areas[k]);
            }
        }
        edgeLengths->sort();
        halfAreas->sort();

        m_neighbours = std::move(neighbours);
        m_polygons = std::move(polygons);
        m_pairs = std::move(pairs);
        m_edgeLengths = std::move(edgeLengths);
        m_halfAreas = std::move(halfAreas);
        m_cells = std::move(cells);
        return 0;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

void tlvVoronoi::GetCellCentres(std::vector<double>& xs, std::vector<double>& ys) const
{
    xs.clear();
    ys.clear();
    xs.reserve(m_polygons.size());
    ys.reserve(m_polygons.size());
    for (const st_voronoi_polygon& polygon : m_polygons) {
        xs.push_back(polygon.x);
        ys.push_back(polygon.y);
    }
}

} // namespace talven::geometry
