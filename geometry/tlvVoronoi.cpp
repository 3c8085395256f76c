/*
 * Turns double-precision points into Voronoi cells by shifting them to a local origin, running the
 * single-precision generator and copying its segment lists into tables ordered by input position.
 * Build checks the input, fills local tables cell by cell and moves them into the object at the
 * end, so links, link offsets and pairs come from one and the same run. The lookups by cell number
 * scan the links of the cells they are given. The sparse matrices are derived from those links on
 * first demand, and the next successful Build drops them again.
 */
#include "geometry/tlvVoronoi.h"

#include "geometry/voronoiGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

namespace talven::geometry {

namespace {

// Releases the generator's memory on every way out of a build.
struct DiagramGuard {
    // voronoi_free returns at once while the diagram has no context, so the guard also covers a
    // generator call that throws before it has stored one.
    voronoi_diagram diagram{};
    ~DiagramGuard() { voronoi_free(&diagram); }
};

// Heron's formula from the three side lengths, without the usual halving of the perimeter, hence
// the factor 0.25. For s (0,0), p0 (3,0), p1 (0,4) the sides are 3, 5 and 4, the product is 4 * 12
// * 6 * 2 = 576, and 0.25 * 24 gives 6.
float TriangleArea(voronoi_point s, voronoi_point p0, voronoi_point p1)
{
    auto length = [](voronoi_point a, voronoi_point b) {
        // Squaring in double keeps large float differences from overflowing before the root is
        // taken.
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

constexpr int kSiteBatch = 16;

// The segment lists of a batch of sites, walked side by side: the segments lie scattered over
// the generator's memory, and walking several lists at once keeps several loads in flight.
struct SegmentBatch {
    std::array<std::vector<const voronoi_cell_segment*>, kSiteBatch> segments;

    // Takes one segment from each unfinished list per round: lists of three and one segments are
    // read as A1, B1, A2, A3. Each output still holds its own cell's segments in list order, and a
    // null site yields an empty one.
    void Gather(const voronoi_site* const* sites, int count)
    {
        std::array<const voronoi_cell_segment*, kSiteBatch> current{};
        for (int b = 0; b < count; ++b) {
            segments[std::size_t(b)].clear();
            current[std::size_t(b)] = sites[b] ? sites[b]->edges : nullptr;
        }
        for (bool any = true; any;) {
            any = false;
            for (int b = 0; b < count; ++b) {
                const voronoi_cell_segment* seg = current[std::size_t(b)];
                if (!seg)
                    continue;
                segments[std::size_t(b)].push_back(seg);
                current[std::size_t(b)] = seg->next;
                any = true;
            }
        }
    }
};

} // namespace

tlvVoronoi::~tlvVoronoi() = default;

int tlvVoronoi::Build(const std::vector<std::pair<double, double>>& points,
                      const std::optional<st_voronoi_box>& enclose)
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
        // A whole-number origin keeps the fraction in the local value: a smallest x of 4500000.25
        // gives origin 4500000 and local 0.25.
        originX = std::floor(originX);
        originY = std::floor(originY);
        std::array<voronoi_point, 2> box{};
        if (enclose) {
            // Rounded outward, so the box holds the whole rectangle after the single-precision
            // shift.
            const double xs[2] = {enclose->xMin - originX, enclose->xMax - originX};
            const double ys[2] = {enclose->yMin - originY, enclose->yMax - originY};
            if (!std::isfinite(xs[0]) || !std::isfinite(xs[1]) || !std::isfinite(ys[0]) || !std::isfinite(ys[1]))
                return -1;
            // Conversion to float rounds to nearest and may move a side inward; one float step
            // outward makes up for that.
            box[0] = {std::nextafter(float(xs[0]), -INFINITY), std::nextafter(float(ys[0]), -INFINITY)};
            box[1] = {std::nextafter(float(xs[1]), INFINITY), std::nextafter(float(ys[1]), INFINITY)};
        }

        const int count = int(points.size());
        std::vector<voronoi_point> local(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            local[i] = {float(points[i].first - originX), float(points[i].second - originY)};
            // A finite difference can still exceed the range of float, which shows up here as
            // infinity.
            if (!std::isfinite(local[i].x) || !std::isfinite(local[i].y))
                return -1;
        }

        std::vector<st_voronoi_polygon> polygons(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The centre is taken from the rounded local value, so it is the very point the
            // generator works with. Repeated points get their centre here too, as the cell loop
            // has no segments for them.
            polygons[i].x = originX + double(local[i].x);
            polygons[i].y = originY + double(local[i].y);
        }

        DiagramGuard guard;
        voronoi_generate(count, local.data(), &guard.diagram, enclose ? box.data() : nullptr);
        const voronoi_site* sites = voronoi_get_sites(&guard.diagram);

        const std::size_t n = points.size();
        // The generator's site of every input position; null for a repeated point.
        std::vector<const voronoi_site*> siteOf(n, nullptr);
        // The generator sorts its sites, so index leads back to the input position. Points that
        // differ in double but round to the same local float count as repeats and leave a null.
        for (int s = 0; s < guard.diagram.site_count; ++s)
            siteOf[std::size_t(sites[s].index)] = &sites[s];
        auto world = [&](voronoi_point p) { return std::pair<double, double>(originX + p.x, originY + p.y); };

        // Everything is filled in input order, so the records are written, and later freed, in
        // the order they lie in memory.
        std::vector<st_voronoi_cell> cells(n);
        std::vector<std::vector<int>> neighbours(n);
        std::vector<Link> links;
        // A planar neighbour graph has fewer than 3n edges, and each edge is listed from both of
        // its cells, hence 6n links and 3n pairs.
        links.reserve(6 * n + 16);
        std::vector<std::size_t> linkStart(n + 1, 0);
        std::vector<st_voronoi_pair> pairs;
        pairs.reserve(3 * n + 16);
        // A dropped duplicate may leave one cell listing a neighbour more often than that
        // neighbour lists it back, so the shortcut for earlier cells below is used only when
        // nothing was dropped.
        const bool symmetric = guard.diagram.dropped_segments == 0;
        SegmentBatch batch;
        for (std::size_t first = 0; first < n; first += kSiteBatch) {
            const int count = int(std::min<std::size_t>(kSiteBatch, n - first));
            batch.Gather(siteOf.data() + first, count);
            for (int b = 0; b < count; ++b) {
                const std::size_t i = first + std::size_t(b);
                st_voronoi_cell& cell = cells[i];
                st_voronoi_polygon& polygon = polygons[i];
                cell.x = polygon.x;
                cell.y = polygon.y;
                linkStart[i] = links.size();
                const auto& segments = batch.segments[std::size_t(b)];
                cell.edges.reserve(segments.size());
                polygon.vertices.reserve(segments.size());
                for (const voronoi_cell_segment* seg : segments) {
                    const auto p0 = world(seg->ends[0]);
                    const auto p1 = world(seg->ends[1]);
                    cell.edges.push_back({p0.first, p0.second, p1.first, p1.second});
                    // Consecutive segments share an end, so the first end of each one gives the
                    // ring without repeating a vertex.
                    polygon.vertices.push_back(p0);
                    // siteOf[i] cannot be null here, because a repeated point has no segments to
                    // loop over.
                    const float area = TriangleArea(siteOf[i]->point, seg->ends[0], seg->ends[1]);
                    // Pieces that run along the box have no neighbour: they count towards outline
                    // and area but produce no link.
                    if (seg->neighbour) {
                        const float dx = seg->ends[0].x - seg->ends[1].x;
                        const float dy = seg->ends[0].y - seg->ends[1].y;
                        links.push_back({seg->neighbour_index, std::sqrt(dx * dx + dy * dy), area});
                    }
                    polygon.area += area;
                }
                linkStart[i + 1] = links.size();
                neighbours[i].reserve(links.size() - linkStart[i]);
                for (std::size_t k = linkStart[i]; k < links.size(); ++k) {
                    const int j = links[k].neighbour;
                    neighbours[i].push_back(j);
                    // New unless this cell listed the neighbour before, or the neighbour, an
                    // earlier cell, listed this one (which it does in a symmetric diagram).
                    bool seen = std::size_t(j) < i && symmetric;
                    for (std::size_t m = linkStart[i]; m < k && !seen; ++m)
                        seen = links[m].neighbour == j;
                    if (!seen && std::size_t(j) < i)
                        seen = std::any_of(links.begin() + std::ptrdiff_t(linkStart[std::size_t(j)]),
                                           links.begin() + std::ptrdiff_t(linkStart[std::size_t(j) + 1]),
                                           [&](const Link& link) { return link.neighbour == int(i); });
                    // In a symmetric diagram cells 2 and 5 give the pair {2, 5} while cell 2 is
                    // handled; when cell 5 comes to neighbour 2, the pair is already known.
                    if (!seen)
                        pairs.push_back({int(i), j});
                }
            }
        }

        // So far only locals were written, and moving them allocates nothing, so running out of
        // memory earlier leaves the previous build whole.
        m_neighbours = std::move(neighbours);
        m_polygons = std::move(polygons);
        m_pairs = std::move(pairs);
        m_links = std::move(links);
        m_linkStart = std::move(linkStart);
        // Matrices of the previous build no longer match; a caller that copied the shared pointer
        // keeps the old ones alive.
        m_edgeLengths.reset();
        m_halfAreas.reset();
        m_cells = std::move(cells);
        m_box = {originX + guard.diagram.min.x, originY + guard.diagram.min.y, originX + guard.diagram.max.x,
                 originY + guard.diagram.max.y};
        return 0;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

// The two cells may hold slightly different or repeated segments, so a fixed search order is what
// makes the result the same for (a, b) and (b, a).
double tlvVoronoi::EdgeLength(int a, int b) const
{
    if (!ValidCell(a) || !ValidCell(b))
        return 0.0;
    // Both orders give the length the lower cell lists first (the higher one's when the lower
    // does not list it).
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    for (const Link* link = LinksBegin(low); link != LinksEnd(low); ++link)
        if (link->neighbour == high)
            return link->length;
    for (const Link* link = LinksBegin(high); link != LinksEnd(high); ++link)
        if (link->neighbour == low)
            return link->length;
    return 0.0;
}

// Searches the list of a alone, from its end, so the result depends on the argument order.
double tlvVoronoi::HalfArea(int a, int b) const
{
    if (!ValidCell(a) || !ValidCell(b))
        return 0.0;
    // A later segment towards the same neighbour counts, as it would overwrite a table entry.
    for (const Link* link = LinksEnd(a); link != LinksBegin(a);) {
        --link;
        if (link->neighbour == b)
            return link->halfArea;
    }
    return 0.0;
}

void tlvVoronoi::MakeMatrices() const
{
    const std::size_t n = m_linkStart.size() - 1;
    auto edgeLengths = std::make_shared<SparseMatrix>(n, n, std::max<std::size_t>(3 * n, 2 * m_pairs.size()));
    auto halfAreas = std::make_shared<SparseMatrix>(n, n, std::max<std::size_t>(3 * n, m_links.size()));
    // Each pair occurs once in m_pairs, so each position is appended once. That matters because a
    // uBLAS coordinate matrix adds up elements stored at the same position.
    for (const st_voronoi_pair& pair : m_pairs) {
        const double length = EdgeLength(pair.i, pair.j);
        edgeLengths->append_element(std::size_t(pair.i), std::size_t(pair.j), length);
        edgeLengths->append_element(std::size_t(pair.j), std::size_t(pair.i), length);
    }
    for (std::size_t i = 0; i < n; ++i) {
        for (const Link* link = LinksBegin(int(i)); link != LinksEnd(int(i)); ++link) {
            // Only the last link towards a neighbour is stored, which agrees with the backward
            // search in HalfArea and avoids a summed duplicate.
            const bool later = std::any_of(link + 1, LinksEnd(int(i)),
                                           [&](const Link& other) { return other.neighbour == link->neighbour; });
            if (!later)
                halfAreas->append_element(i, std::size_t(link->neighbour), link->halfArea);
        }
    }
    edgeLengths->sort();
    halfAreas->sort();
    m_edgeLengths = std::move(edgeLengths);
    m_halfAreas = std::move(halfAreas);
}

const std::shared_ptr<tlvVoronoi::SparseMatrix>& tlvVoronoi::GetEdgeLengths() const
{
    // Although const, the first call after a build writes both cached matrices, so the other
    // getter then finds its own ready.
    if (!m_edgeLengths)
        MakeMatrices();
    return m_edgeLengths;
}

const std::shared_ptr<tlvVoronoi::SparseMatrix>& tlvVoronoi::GetHalfAreas() const
{
    if (!m_halfAreas)
        MakeMatrices();
    return m_halfAreas;
}

// Entry i of both lists belongs to input position i, repeated points included, since it reads the
// polygons and not the generator's sites.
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
