#pragma once

#include <utility>
#include <vector>

namespace talven::geometry {

// One traced iso-line: its level, its points, and where and at what angle its label sits.
class tlvGContourLine {
public:
    virtual ~tlvGContourLine() = default;

    double GetLevel() const { return m_level; }
    double GetLabelAngle() const { return m_labelAngle; } // degrees, in (-90, 90]
    int GetLabelIndex() const { return m_labelIndex; }
    int GetPointCount() const { return int(m_points.size()); }
    const std::vector<std::pair<double, double>>& GetPoints() const { return m_points; }

    void SetLevel(double level) { m_level = level; }
    void AddPoint(double x, double y) { m_points.emplace_back(x, y); }
    // Label at the middle point, turned along the line but never upside down.
    void PlaceLabel();

private:
    double m_level = 0;
    double m_labelAngle = 0;
    int m_labelIndex = 0;
    std::vector<std::pair<double, double>> m_points;
};

} // namespace talven::geometry
