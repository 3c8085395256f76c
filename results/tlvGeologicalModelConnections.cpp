// Cell connections by face overlap and the cluster property of tlvGeologicalModel.

#include "results/tlvGeologicalModel.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <algorithm>
#include <chrono>
#include <iostream>

namespace {

namespace bg = boost::geometry;
using FacePoint = bg::model::d2::point_xy<double>;
using FacePolygon = bg::model::polygon<FacePoint>; // clockwise, closed

// Corners of each lateral face; I faces are seen in (map y, elevation), J faces in
// (map x, elevation).
constexpr int kPlusI[4] = {3, 1, 5, 7};
constexpr int kMinusI[4] = {2, 0, 4, 6};
constexpr int kPlusJ[4] = {2, 3, 7, 6};
constexpr int kMinusJ[4] = {0, 1, 5, 4};

struct FaceBox {
    double minU = 0.0, maxU = 0.0, minV = 0.0, maxV = 0.0;
};

// The box is kept with the polygon because one own face is tested against a whole column of
// candidates.
struct Face {
    FacePolygon polygon;
    FaceBox box;
};

// Drops the coordinate across the face, so two faces are compared as if they lay in one plane and
// a gap between them does not count.
FacePoint FaceCorner(const tlvCellGeometry& cell, int corner, bool alongY)
{
    const tlvPoint3f& p = cell.m_points[std::size_t(corner)];
    return FacePoint(alongY ? double(p.y) : double(p.x), double(p.z));
}

FaceBox BoxOf(const tlvCellGeometry& cell, const int (&corners)[4], bool alongY)
{
    FaceBox box;
    const FacePoint first = FaceCorner(cell, corners[0], alongY);
    // Starting from a real corner matters: starting from the zeros of FaceBox would stretch a face
    // at y 500 to 600 into 0 to 600.
    box.minU = box.maxU = first.x();
    box.minV = box.maxV = first.y();
    for (int c : corners) {
        const FacePoint p = FaceCorner(cell, c, alongY);
        box.minU = std::min(box.minU, p.x());
        box.maxU = std::max(box.maxU, p.x());
        box.minV = std::min(box.minV, p.y());
        box.maxV = std::max(box.maxV, p.y());
    }
    return box;
}

Face MakeFace(const tlvCellGeometry& cell, const int (&corners)[4], bool alongY)
{
    Face face;
    auto& ring = face.polygon.outer();
    for (int c : corners)
        ring.push_back(FaceCorner(cell, c, alongY));
    // The polygon type is closed, so the first corner is repeated and four corners make five
    // points.
    ring.push_back(ring.front());
    // Under map axes that keep map y growing with J the I faces come anticlockwise; the
    // library's relations and areas need them clockwise.
    bg::correct(face.polygon);
    face.box = BoxOf(cell, corners, alongY);
    return face;
}

// The own face touches the candidate's face when that covers it or they share a non-zero area.
bool FacesOverlap(const Face& own, const tlvCellGeometry& candidate, const int (&corners)[4], bool alongY)
{
    // Faces whose extents are apart can neither cover each other nor share an area; most
    // candidates of a column are dropped here without building their polygon.
    const FaceBox q = BoxOf(candidate, corners, alongY);
    const FaceBox& p = own.box;
    // The comparisons are strict, so faces that just touch go on to the exact test. Elevations
    // 1000 to 1010 against 1010 to 1020 pass here and then share no area.
    if (p.maxU < q.minU || q.maxU < p.minU || p.maxV < q.minV || q.maxV < p.minV)
        return false;
    try {
        const Face other = MakeFace(candidate, corners, alongY);
        // Settles the case of an own face wholly inside the other, borders included, without
        // computing an intersection. The reverse case is found by the area below.
        if (bg::covered_by(own.polygon, other.polygon))
            return true;
        // The common area can fall into several separate parts, so their areas are summed.
        std::vector<FacePolygon> common;
        bg::intersection(own.polygon, other.polygon, common);
        double area = 0.0;
        for (const FacePolygon& part : common)
            area += bg::area(part);
        return area != 0.0;
    } catch (const std::exception&) {
        // A face collapsed in a way the overlay cannot handle shares no area.
        return false;
    }
}

// Looking in one cell's list is enough to know whether a pair is joined, because connections are
// entered on both sides.
bool Holds(const tlvCellConnections& connections, int32_t cell)
{
    const std::vector<int32_t>& list = *connections.m_neighbours;
    return std::find(list.begin(), list.end(), cell) != list.end();
}

} // namespace

// Visits the cells in global order and joins them to their lateral neighbours by face overlap and
// to their vertical ones by position. The active map and the cell geometry must be in place first,
// since cells missing from either are passed over as starting cells.
int tlvGeologicalModel::ComputeCellConnections()
{
    const auto start = std::chrono::steady_clock::now();
    if (m_nx < 1 || m_ny < 1 || m_nz < 1)
        return -114;
    const int64_t n64 = CellCount64();
    const std::size_t cellCount = std::size_t(n64);
    auto connections = std::make_shared<std::vector<tlvCellConnections>>(cellCount);
    m_cellConnections = connections;
    std::vector<tlvCellConnections>& lists = *connections;
    std::vector<tlvCellGeometry>& cells = *m_gridGeometry->m_cells;

    // The corner tables reach up to number 7, so a cell needs eight points before its faces may be
    // built.
    const auto searchable = [&](int64_t c) { return IsActive(c) && std::size_t(c) < cells.size() && cells[std::size_t(c)].m_points.size() >= 8; };
    const auto connect = [&](int32_t a, int32_t b) {
        lists[std::size_t(a)].m_neighbours->push_back(b);
        lists[std::size_t(b)].m_neighbours->push_back(a);
    };
    // With NX = 10 and NY = 5, cell (2, 3, 1) becomes 2 + 10 * (3 + 5 * 1) = 82.
    const auto index = [&](int64_t i, int64_t j, int64_t k) { return int32_t(i + m_nx * (j + int64_t(m_ny) * k)); };

    // Lateral search towards one neighbouring column, at every layer of it.
    const auto lateral = [&](int32_t cell, const Face& own, int64_t ci, int64_t cj, const int (&faceOfCandidate)[4],
                             bool alongY) {
        // A fault can shift the next column up or down, so a cell may face several layers of it,
        // or a layer other than its own.
        for (int64_t kk = 0; kk < m_nz; ++kk) {
            const int32_t candidate = index(ci, cj, kk);
            // A joined pair comes up again from its other cell. This test avoids a duplicate entry
            // and saves the polygon work.
            if (!searchable(candidate) || Holds(lists[std::size_t(candidate)], cell))
                continue;
            if (FacesOverlap(own, cells[std::size_t(candidate)], faceOfCandidate, alongY))
                connect(cell, candidate);
        }
    };

    // Steps in the header of the innermost loop, so it advances past skipped cells too and stays
    // equal to index(i, j, k).
    int32_t n = 0;
    for (int64_t k = 0; k < m_nz; ++k)
        for (int64_t j = 0; j < m_ny; ++j)
            for (int64_t i = 0; i < m_nx; ++i, ++n) {
                if (!searchable(n))
                    continue;
                const tlvCellGeometry& cell = cells[std::size_t(n)];
                if (i > 0)
                    lateral(n, MakeFace(cell, kMinusI, true), i - 1, j, kPlusI, true);
                if (i < m_nx - 1)
                    lateral(n, MakeFace(cell, kPlusI, true), i + 1, j, kMinusI, true);
                if (j > 0)
                    lateral(n, MakeFace(cell, kMinusJ, false), i, j - 1, kPlusJ, false);
                if (j < m_ny - 1)
                    lateral(n, MakeFace(cell, kPlusJ, false), i, j + 1, kMinusJ, false);
                // Only the direct vertical neighbours: an inactive cell between separates them.
                for (const int64_t kk : {k - 1, k + 1}) {
                    if (kk < 0 || kk >= m_nz)
                        continue;
                    const int32_t candidate = index(i, j, kk);
                    // Vertical neighbours are joined without comparing faces, so being active is
                    // enough for the candidate.
                    if (IsActive(candidate) && !Holds(lists[std::size_t(candidate)], n))
                        connect(n, candidate);
                }
                if (n == 3) {
                    const std::vector<int32_t>& list = *lists[3].m_neighbours;
                    for (std::size_t p = 0; p < list.size(); ++p)
                        std::cout << p << ", " << list[p] << std::endl;
                }
            }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << ">>> Time used " << seconds << "s" << std::endl;
    return 0;
}

// Finds the connected groups by flood fill along the neighbour lists, counts their cells, then
// writes each active matrix cell the size of its group. The group numbers themselves stay in
// m_clusterIds.
int tlvGeologicalModel::ComputeClusterProperty()
{
    if (m_cellConnections->empty())
        return -113;
    const std::size_t cellCount = m_cellConnections->size();
    const std::vector<tlvCellConnections>& lists = *m_cellConnections;
    m_clusterIds = std::make_shared<std::vector<int32_t>>(cellCount, -1);
    std::vector<int32_t>& clusterIds = *m_clusterIds;
    // Groups are numbered from 1 and there can be as many as cells, hence the extra element;
    // element 0 stays unused.
    std::vector<int32_t> counts(cellCount + 1, 0);
    m_visited.assign(cellCount, 0);

    int32_t cluster = 0;
    std::vector<int32_t> work;
    for (std::size_t s = 0; s < cellCount; ++s) {
        if (!IsActive(int64_t(s)) || m_visited[s])
            continue;
        std::cout << "start from " << s << std::endl;
        ++cluster;
        // An explicit stack replaces recursion, so a group of millions of cells cannot exhaust the
        // call stack.
        work.assign(1, int32_t(s));
        while (!work.empty()) {
            const int32_t u = work.back();
            work.pop_back();
            // A cell can be on the stack more than once. In a triangle 0, 1, 2, cell 0 pushes 1
            // and 2, then 2 pushes 1 again; the second 1 is dropped here and the count stays 3.
            if (!IsActive(u) || m_visited[std::size_t(u)])
                continue;
            clusterIds[std::size_t(u)] = cluster;
            m_visited[std::size_t(u)] = 1;
            ++counts[std::size_t(cluster)];
            for (const int32_t v : *lists[std::size_t(u)].m_neighbours)
                if (v >= 0 && std::size_t(v) < cellCount && IsActive(v) && !m_visited[std::size_t(v)])
                    work.push_back(v);
        }
    }

    // An existing property is reused, so a repeated run overwrites its values and adds no second
    // "CLUSTER".
    tlvGeologicalProperty* property = m_intProperties.Find("CLUSTER");
    if (!property) {
        m_intProperties.Add("CLUSTER", std::make_unique<tlvGeologicalProperty>("CLUSTER", "CLUSTER"));
        property = m_intProperties.Back();
    }
    property->SetType(1);
    std::vector<int32_t>& values = *property->GetIntArray();
    // Sized by active index. The loop below covers the matrix cells, so entries of fracture cells
    // keep the 0.
    values.assign(m_activeList.size(), 0);
    for (std::size_t c = 0; c < cellCount; ++c)
        if (IsActive(int64_t(c)) && clusterIds[c] > 0) {
            const std::size_t activeIndex = std::size_t(m_activeMap[c]);
            // The value is the size and not the number of the group: three joined cells and a
            // single one give 3, 3, 3, 1.
            if (activeIndex < values.size())
                values[activeIndex] = counts[std::size_t(clusterIds[c])];
        }

    int32_t reported = 0;
    // Group numbers have no gaps, so the groups with a count fill the elements from 1 up to the
    // last number given out.
    for (std::size_t c = 1; c <= cellCount; ++c)
        if (counts[c] > 0) {
            std::cout << c << "  " << counts[c] << std::endl;
            ++reported;
        }
    std::cout << "Total Cluster Number:" << reported << std::endl;
    return 0;
}
