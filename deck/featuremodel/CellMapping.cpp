// The mapping of source cells to the Voronoi cells that hold their centres.

#include "deck/featuremodel/tlvEclDatafile.h"

#include "results/ResultsApi.h"

#include <algorithm>

namespace {

using Vertices = std::vector<std::pair<double, double>>;

// Strictly inside the closed ring: a point on an edge or a vertex is not.
bool StrictlyInside(const Vertices& ring, double x, double y)
{
    bool inside = false;
    const std::size_t n = ring.size();
    for (std::size_t a = 0, b = n - 1; a < n; b = a++) {
        const double xa = ring[a].first, ya = ring[a].second;
        const double xb = ring[b].first, yb = ring[b].second;
        const double cross = (xb - xa) * (y - ya) - (yb - ya) * (x - xa);
        if (cross == 0 && std::min(xa, xb) <= x && x <= std::max(xa, xb) && std::min(ya, yb) <= y &&
            y <= std::max(ya, yb))
            return false;
        if ((ya > y) != (yb > y) && x < (xb - xa) * (y - ya) / (yb - ya) + xa)
            inside = !inside;
    }
    return inside;
}

} // namespace

int tlvEclDatafile::BuildCellMapping()
{
    if (m_corners.empty())
        return kFmNoCorners;
    const std::size_t n = GetCellCount();
    std::vector<int>& map = FindOrAddProperty(m_intProps, "_MAPREDU", n, -1);
    std::fill(map.begin(), map.end(), -1);

    const std::vector<talven::geometry::st_voronoi_polygon>& polygons = m_voronoi.GetPolygons();
    for (std::size_t v = 0; v < polygons.size(); ++v) {
        const Vertices& ring = polygons[v].vertices;
        if (ring.empty()) {
            TraceLog().Write(2, "V cell :" + std::to_string(v) + " has not corners.");
            continue;
        }
        if (ring.size() < 3)
            continue;
        // The ring's box passes over most cells at the cost of two comparisons each.
        double x0 = ring[0].first, x1 = x0, y0 = ring[0].second, y1 = y0;
        for (const auto& [x, y] : ring) {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
        for (std::size_t c = 0; c < n && c < m_centres.size(); ++c) {
            if (map[c] >= 0)
                continue;
            const double x = m_centres[c][0], y = m_centres[c][1];
            if (x <= x0 || x >= x1 || y <= y0 || y >= y1)
                continue;
            if (StrictlyInside(ring, x, y))
                map[c] = int(v);
        }
    }

    TraceLog().Write(2, "Checking Mapping infomation.");
    const int nx = m_dims[0], ny = m_dims[1], nz = m_dims[2];
    std::size_t missing = 0;
    for (std::size_t c = 0; c < n; ++c) {
        if (map[c] != -1)
            continue;
        ++missing;
        int i = 0, j = 0, k = 0;
        CellIndexToIJK(nx, ny, nz, int(c + 1), i, j, k);
        TraceLog().Write(2, "Cell (" + std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k) +
                           ") is not in any voro cell.");
    }
    if (missing > 0)
        TraceLog().Write(2, "Total " + std::to_string(missing) + " cells missing mapping info.");
    return 0;
}
