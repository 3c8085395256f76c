#include "geometry/tlvTriangulator.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_size_criteria_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_vertex_base_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Delaunay_mesher_no_edge_refinement_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_conformer_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/centroid.h>
#include <CGAL/spatial_sort.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <numeric>

namespace talven::geometry {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
struct VertexInfo {
    int index = -1; // input position, -1 for a point the refinement added
};
using VertexBase = CGAL::Delaunay_mesh_vertex_base_2<Kernel, CGAL::Triangulation_vertex_base_with_info_2<VertexInfo, Kernel>>;
using FaceBase = CGAL::Delaunay_mesh_face_base_2<Kernel>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds>;

// sin² of the smallest angle the refinement accepts: 0.125 is about 20.7 degrees, the bound
// up to which Delaunay refinement is sure to end.
constexpr double kShapeBound = 0.125;

// Bad triangles: larger than the area bound (refined first), or with an angle below the shape
// bound. The quality's size is the area over the bound, so above 1 means too large.
class AreaAndAngleCriteria : public CGAL::Delaunay_mesh_size_criteria_2<Cdt> {
public:
    using Base = CGAL::Delaunay_mesh_size_criteria_2<Cdt>;
    using Quality = Base::Quality;

    AreaAndAngleCriteria(double shapeBound, double areaBound) : Base(shapeBound, 0.0), m_areaBound(areaBound) {}

    class Is_bad {
    public:
        Is_bad(double shapeBound, double areaBound) : m_shapeBound(shapeBound), m_areaBound(areaBound) {}

        CGAL::Mesh_2::Face_badness operator()(const Quality q) const
        {
            if (q.size() > 1)
                return CGAL::Mesh_2::IMPERATIVELY_BAD;
            return q.sine() < m_shapeBound ? CGAL::Mesh_2::BAD : CGAL::Mesh_2::NOT_BAD;
        }

        CGAL::Mesh_2::Face_badness operator()(const Cdt::Face_handle& fh, Quality& q) const
        {
            const Kernel::Point_2& pa = fh->vertex(0)->point();
            const Kernel::Point_2& pb = fh->vertex(1)->point();
            const Kernel::Point_2& pc = fh->vertex(2)->point();
            const double area = CGAL::to_double(CGAL::area(pa, pb, pc));
            q.second = m_areaBound > 0 ? area / m_areaBound : 0.0;
            if (q.size() > 1) {
                q.first = 1;
                return CGAL::Mesh_2::IMPERATIVELY_BAD;
            }
            // The smallest angle lies between the two longest sides: sin = 2·area / (|u|·|v|).
            const double a = CGAL::to_double(CGAL::squared_distance(pb, pc));
            const double b = CGAL::to_double(CGAL::squared_distance(pc, pa));
            const double c = CGAL::to_double(CGAL::squared_distance(pa, pb));
            const double shortest = std::min({a, b, c});
            const double longSides = a * b * c / shortest;
            q.first = 4.0 * area * area / longSides;
            return q.sine() < m_shapeBound ? CGAL::Mesh_2::BAD : CGAL::Mesh_2::NOT_BAD;
        }

    private:
        double m_shapeBound;
        double m_areaBound;
    };

    Is_bad is_bad_object() const { return Is_bad(bound(), m_areaBound); }

private:
    double m_areaBound;
};
using Criteria = AreaAndAngleCriteria;

// Faces reached from outside without crossing a constraint are outside the mesh.
void MarkDomain(Cdt& cdt)
{
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f)
        f->set_in_domain(true);
    std::vector<Cdt::Face_handle> stack;
    Cdt::Face_circulator face = cdt.incident_faces(cdt.infinite_vertex());
    const Cdt::Face_circulator first = face;
    do {
        stack.push_back(face);
    } while (++face != first);
    while (!stack.empty()) {
        const Cdt::Face_handle f = stack.back();
        stack.pop_back();
        if (!f->is_in_domain())
            continue;
        f->set_in_domain(false);
        for (int k = 0; k < 3; ++k)
            if (!f->is_constrained(k) && f->neighbor(k)->is_in_domain())
                stack.push_back(f->neighbor(k));
    }
}

// Without points on the hull, refinement cannot split a triangle whose circumcentre falls
// beyond a hull edge; such triangles that are still too large are split at their centroid,
// which always lies inside, until every triangle keeps the bound.
void SplitLargeTriangles(Cdt& cdt, double maxArea)
{
    for (;;) {
        MarkDomain(cdt);
        std::vector<Kernel::Point_2> centroids;
        for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
            if (!f->is_in_domain())
                continue;
            const Kernel::Point_2& a = f->vertex(0)->point();
            const Kernel::Point_2& b = f->vertex(1)->point();
            const Kernel::Point_2& c = f->vertex(2)->point();
            if (CGAL::to_double(CGAL::area(a, b, c)) > maxArea)
                centroids.push_back(CGAL::centroid(a, b, c));
        }
        if (centroids.empty())
            return;
        for (const Kernel::Point_2& p : centroids)
            cdt.insert(p);
    }
}

[[noreturn]] void Fail(const char* message, int code)
{
    // The message goes to the standard output first, as the triangulation library reports it.
    std::cout << message;
    std::cout.flush();
    throw tlvTriangulationError(message, code);
}

} // namespace

tlvTriangulationError::tlvTriangulationError(const std::string& message, int code)
    : std::runtime_error(message + "exit code " + std::to_string(code)), m_code(code)
{
}

std::string tlvTriangulator::BuildSwitches() const
{
    std::string switches = "pczAevnq";
    if (m_algorithm == 1)
        switches += 'i';
    else if (m_algorithm == 2)
        switches += 'F';
    if (m_noBoundarySteiner)
        switches += 'Y';
    if (m_conformingDelaunay)
        switches += 'D';
    if (m_areaLimit) {
        char area[64];
        std::snprintf(area, sizeof area, "%.3f", m_maxArea);
        switches += 'a';
        switches += area;
    }
    return switches;
}

int tlvTriangulator::Triangulate(const std::vector<Point>& points, std::vector<Point>& outPoints,
                                 std::vector<int>& outMarkers, std::vector<int>& outTriangles,
                                 std::vector<int>& outEdges)
{
    return Run(points, outPoints, outMarkers, outTriangles, &outEdges);
}

int tlvTriangulator::Triangulate(const std::vector<Point>& points, std::vector<Point>& outPoints,
                                 std::vector<int>& outMarkers, std::vector<int>& outTriangles)
{
    return Run(points, outPoints, outMarkers, outTriangles, nullptr);
}

int tlvTriangulator::Run(const std::vector<Point>& points, std::vector<Point>& outPoints,
                         std::vector<int>& outMarkers, std::vector<int>& outTriangles, std::vector<int>* outEdges)
{
    m_switches = BuildSwitches();
    if (points.size() < 3)
        Fail("Error:  Input must have at least three input vertices.\n", 1);
    for (const auto& [x, y] : points)
        if (!std::isfinite(x) || !std::isfinite(y))
            Fail("Error:  Input vertices must have finite coordinates.\n", 1);
    if (m_areaLimit && !(m_maxArea > 0))
        Fail("Error:  Maximum area must be greater than zero.\n", 1);

    // Insertion in spatial order keeps the point location short.
    std::vector<std::ptrdiff_t> order(points.size());
    std::iota(order.begin(), order.end(), std::ptrdiff_t(0));
    std::vector<Kernel::Point_2> cgalPoints;
    cgalPoints.reserve(points.size());
    for (const auto& [x, y] : points)
        cgalPoints.emplace_back(x, y);
    using SortTraits = CGAL::Spatial_sort_traits_adapter_2<Kernel, Kernel::Point_2*>;
    CGAL::spatial_sort(order.begin(), order.end(), SortTraits(cgalPoints.data()));

    Cdt cdt;
    Cdt::Vertex_handle hint;
    for (std::ptrdiff_t i : order) {
        hint = cdt.insert(cgalPoints[std::size_t(i)], hint == Cdt::Vertex_handle() ? Cdt::Face_handle() : hint->face());
        // A repeated point maps to the vertex of its first occurrence.
        if (hint->info().index < 0 || hint->info().index > i)
            hint->info().index = int(i);
    }

    if (cdt.dimension() == 2) {
        // The hull as constraints: the region to refine is the convex hull of the points.
        std::vector<std::pair<Cdt::Vertex_handle, Cdt::Vertex_handle>> hull;
        Cdt::Face_circulator face = cdt.incident_faces(cdt.infinite_vertex());
        const Cdt::Face_circulator first = face;
        do {
            const int inf = face->index(cdt.infinite_vertex());
            hull.emplace_back(face->vertex(Cdt::ccw(inf)), face->vertex(Cdt::cw(inf)));
        } while (++face != first);
        for (const auto& [a, b] : hull)
            cdt.insert_constraint(a, b);

        const Criteria criteria(kShapeBound, m_areaLimit ? m_maxArea : 0.0);
        if (m_noBoundarySteiner) {
            CGAL::Delaunay_mesher_no_edge_refinement_2<Cdt, Criteria> mesher(cdt, criteria);
            // This mesher leaves its seed flag unset until seeds are given.
            mesher.clear_seeds();
            mesher.refine_mesh();
            if (m_areaLimit)
                SplitLargeTriangles(cdt, m_maxArea);
        } else {
            CGAL::Delaunay_mesher_2<Cdt, Criteria> mesher(cdt, criteria);
            mesher.refine_mesh();
            if (m_conformingDelaunay)
                CGAL::make_conforming_Delaunay_2(cdt);
        }
        MarkDomain(cdt);
    }

    // Input points first, in order, then the points the refinement added.
    const int inputCount = int(points.size());
    outPoints.insert(outPoints.end(), points.begin(), points.end());
    // Every input point carries the attribute 1, and added points interpolate it.
    outMarkers.insert(outMarkers.end(), points.size(), 1);
    int nextIndex = inputCount;
    for (auto v = cdt.finite_vertices_begin(); v != cdt.finite_vertices_end(); ++v) {
        if (v->info().index >= 0)
            continue;
        v->info().index = nextIndex++;
        outPoints.emplace_back(v->point().x(), v->point().y());
        outMarkers.push_back(1);
    }

    outTriangles.clear();
    if (cdt.dimension() == 2) {
        // A hull split point can round to just outside the hull; the sliver it leaves between
        // itself and the old hull lies outside the constraints and is not part of the mesh.
        outTriangles.reserve(std::size_t(cdt.number_of_faces()) * 3);
        for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f) {
            if (!f->is_in_domain())
                continue;
            for (int k = 0; k < 3; ++k)
                outTriangles.push_back(f->vertex(k)->info().index);
        }
    }
    if (outEdges) {
        outEdges->clear();
        for (auto e = cdt.finite_edges_begin(); e != cdt.finite_edges_end(); ++e) {
            const Cdt::Face_handle other = e->first->neighbor(e->second);
            const bool inMesh = cdt.dimension() < 2 || (!cdt.is_infinite(e->first) && e->first->is_in_domain()) ||
                                (!cdt.is_infinite(other) && other->is_in_domain());
            if (!inMesh)
                continue;
            outEdges->push_back(e->first->vertex(Cdt::ccw(e->second))->info().index);
            outEdges->push_back(e->first->vertex(Cdt::cw(e->second))->info().index);
        }
    }
    return 0;
}

} // namespace talven::geometry
