#pragma once

#include "geometry/tlvITriangulator.h"

#include <stdexcept>
#include <string>

namespace talven::geometry {

// A fatal error of the triangulation: the message as the triangulation library words it, and
// its exit code.
class tlvTriangulationError : public std::runtime_error {
public:
    tlvTriangulationError(const std::string& message, int code);
    int GetCode() const { return m_code; }

private:
    int m_code;
};

// Quality Delaunay triangulation (minimum angle 20 degrees) of points inside their convex hull,
// optionally bounded in triangle area, optionally without points added on the hull. The option
// switches of the classic triangulation command line are built and kept for the record.
class tlvTriangulator : public tlvITriangulator {
public:
    int Triangulate(const std::vector<Point>& points, std::vector<Point>& outPoints, std::vector<int>& outMarkers,
                    std::vector<int>& outTriangles, std::vector<int>& outEdges) override;
    int Triangulate(const std::vector<Point>& points, std::vector<Point>& outPoints, std::vector<int>& outMarkers,
                    std::vector<int>& outTriangles) override;
    void SetMaxArea(double area) override { m_maxArea = area; }
    double GetMaxArea() const override { return m_maxArea; }
    void SetAreaLimit(bool on) override { m_areaLimit = on; }
    bool GetAreaLimit() const override { return m_areaLimit; }
    void SetConformingDelaunay(bool on) override { m_conformingDelaunay = on; }
    bool GetConformingDelaunay() const override { return m_conformingDelaunay; }
    void SetNoBoundarySteiner(bool on) override { m_noBoundarySteiner = on; }
    void SetAlgorithm(int algorithm) override { m_algorithm = algorithm; }

    // "pczAevnq", then i (incremental) or F (sweep line), Y, D and a<max area>.
    std::string BuildSwitches() const;
    const std::string& GetSwitches() const { return m_switches; }

private:
    int Run(const std::vector<Point>& points, std::vector<Point>& outPoints, std::vector<int>& outMarkers,
            std::vector<int>& outTriangles, std::vector<int>* outEdges);

    double m_maxArea = 1.0;
    bool m_areaLimit = false;
    bool m_conformingDelaunay = false;
    bool m_noBoundarySteiner = false;
    int m_algorithm = 0;
    std::string m_switches;
};

} // namespace talven::geometry
