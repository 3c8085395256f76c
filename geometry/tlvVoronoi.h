#pragma once

#include "geometry/voronoiRecords.h"

#include <boost/numeric/ublas/matrix_sparse.hpp>

#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace talven::geometry {

// uBLAS storage of Boost 1.74 still calls allocator construct and destroy, which C++20 removed
// from std::allocator.
template <class T>
struct tlvUblasAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = tlvUblasAllocator<U>;
    };
    tlvUblasAllocator() = default;
    template <class U>
    tlvUblasAllocator(const tlvUblasAllocator<U>&) noexcept {}
    template <class U, class... Args>
    void construct(U* p, Args&&... args) { ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...); }
    template <class U>
    void destroy(U* p) { p->~U(); }
};

// Voronoi cells of a set of feature points, clipped to a box 10 units beyond the rounded extent
// of the points and of a rectangle the caller may name (the grid the cells must cover), with
// the neighbour lists and the shared-edge lengths and triangle areas the feature model reads.
// Every table is indexed by input position; a point that repeats an earlier one keeps its
// centre but gets no cell.
class tlvVoronoi {
public:
    using SparseMatrix = boost::numeric::ublas::coordinate_matrix<
        double, boost::numeric::ublas::row_major, 0,
        boost::numeric::ublas::unbounded_array<std::size_t, tlvUblasAllocator<std::size_t>>,
        boost::numeric::ublas::unbounded_array<double, tlvUblasAllocator<double>>>;

    tlvVoronoi() = default;
    tlvVoronoi(const tlvVoronoi&) = delete;
    tlvVoronoi& operator=(const tlvVoronoi&) = delete;
    virtual ~tlvVoronoi();

    // 0 on success; -1 for an empty list, a coordinate that is not a finite number, or memory
    // that cannot be had; on -1 the previous cells stay. With enclose, the box holds that
    // rectangle as well as the points.
    int Build(const std::vector<std::pair<double, double>>& points,
              const std::optional<st_voronoi_box>& enclose = std::nullopt);

    void GetCellCentres(std::vector<double>& xs, std::vector<double>& ys) const;

    bool IsEmpty() const { return m_polygons.empty(); }
    const std::vector<std::vector<int>>& GetNeighbours() const { return m_neighbours; }
    const std::vector<st_voronoi_polygon>& GetPolygons() const { return m_polygons; }
    const std::vector<st_voronoi_pair>& GetPairs() const { return m_pairs; }
    // L(a, b) = L(b, a): the length of the edge cells a and b share; 0 when they share none.
    double EdgeLength(int a, int b) const;
    // T(a, b): the area of the triangle of site a and the edge it shares with b; 0 when none.
    double HalfArea(int a, int b) const;
    // The same tables as n x n sparse matrices, made on the first call after a build.
    const std::shared_ptr<SparseMatrix>& GetEdgeLengths() const;
    const std::shared_ptr<SparseMatrix>& GetHalfAreas() const;
    const std::vector<st_voronoi_cell>& GetCells() const { return m_cells; }
    // The box the cells are clipped to; all zeros before the first build.
    const st_voronoi_box& GetBox() const { return m_box; }

private:
    // One boundary segment of a cell that has a neighbour on its other side.
    struct Link {
        int neighbour;
        double length;
        double halfArea;
    };
    const Link* LinksBegin(int cell) const { return m_links.data() + m_linkStart[std::size_t(cell)]; }
    const Link* LinksEnd(int cell) const { return m_links.data() + m_linkStart[std::size_t(cell) + 1]; }
    bool ValidCell(int cell) const { return cell >= 0 && std::size_t(cell) + 1 < m_linkStart.size(); }
    void MakeMatrices() const;

    std::vector<std::vector<int>> m_neighbours;
    std::vector<st_voronoi_polygon> m_polygons;
    std::vector<st_voronoi_pair> m_pairs;
    // The links of cell i are m_links[m_linkStart[i]] up to m_linkStart[i + 1], in boundary order.
    std::vector<Link> m_links;
    std::vector<std::size_t> m_linkStart;
    mutable std::shared_ptr<SparseMatrix> m_edgeLengths;
    mutable std::shared_ptr<SparseMatrix> m_halfAreas;
    std::vector<st_voronoi_cell> m_cells;
    st_voronoi_box m_box;
};

} // namespace talven::geometry
