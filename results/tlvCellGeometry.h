#pragma once

#include <boost/container/small_vector.hpp>

// One corner point: map x, map y and elevation (negated depth).
struct tlvPoint3f {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The corner points of one cell with their centroid. Eight points live inside the cell itself,
// so a grid of millions of cells is one allocation, not one per cell.
class tlvCellGeometry {
public:
    using PointList = boost::container::small_vector<tlvPoint3f, 8>;

    tlvCellGeometry() = default;
    explicit tlvCellGeometry(int pointCount) : m_points(pointCount > 0 ? std::size_t(pointCount) : 0) {}
    tlvCellGeometry(const tlvPoint3f* points, int pointCount) : m_points(points, points + (pointCount > 0 ? pointCount : 0))
    {
    }
    virtual ~tlvCellGeometry() = default;

    // Mean of the points, summed in single precision; (0, 0, 0) without points.
    void ComputeCentroid();

    PointList m_points;
    float m_centroidX = 0.0f;
    float m_centroidY = 0.0f;
    float m_centroidZ = 0.0f;
};
