#pragma once

#include <utility>
#include <vector>

namespace talven::geometry {

// Delaunay triangulation of planar points inside their convex hull, with quality refinement.
// Output indices count from zero; the output points begin with the input points, in order.
class tlvITriangulator {
public:
    using Point = std::pair<double, double>;

    virtual ~tlvITriangulator() = default;
    // Appends to the output points and markers; triangles (three corners each) and edges (two
    // ends each) are replaced. Returns 0; a failure of the triangulation arrives as an exception.
    virtual int Triangulate(const std::vector<Point>& points, std::vector<Point>& outPoints,
                            std::vector<int>& outMarkers, std::vector<int>& outTriangles,
                            std::vector<int>& outEdges) = 0;
    virtual int Triangulate(const std::vector<Point>& points, std::vector<Point>& outPoints,
                            std::vector<int>& outMarkers, std::vector<int>& outTriangles) = 0;
    virtual void SetMaxArea(double area) = 0;
    virtual double GetMaxArea() const = 0;
    virtual void SetAreaLimit(bool on) = 0;
    virtual bool GetAreaLimit() const = 0;
    virtual void SetConformingDelaunay(bool on) = 0;
    virtual bool GetConformingDelaunay() const = 0;
    virtual void SetNoBoundarySteiner(bool on) = 0;
    virtual void SetAlgorithm(int algorithm) = 0;
};

} // namespace talven::geometry
