#pragma once

#include "geometry/tlvGContourLine.h"

#include <vector>

namespace talven::geometry {

// Iso-lines through a regular grid of values: levels evenly spaced from the minimum to the
// maximum, traced from edge crossing to edge crossing cell by cell, first the lines that start
// on the grid boundary, then the closed ones inside.
class tlvGContour {
public:
    virtual ~tlvGContour() = default;

    // Added to every output point; the owner sets it before each run.
    void SetOrigin(double x0, double y0)
    {
        m_x0 = x0;
        m_y0 = y0;
    }

    // values holds rows × cols values row by row; node (i, j) lies at (j·dx, i·dy) from the
    // origin. 0 with the lines rebuilt; -1 when all values are equal; -2 when the sizes do not
    // fit (fewer than 2 rows, columns or levels, or too few values); the lines stay on failure.
    int CreateContours(const std::vector<double>& values, const int& rows, const int& cols, const double& dx,
                       const double& dy, const int& levelCount);

    const std::vector<tlvGContourLine>& GetLines() const { return m_lines; }

private:
    enum class EdgeKind { Horizontal, Vertical };
    enum class Direction { Up, Right, Down, Left };
    struct Crossing {
        EdgeKind kind;
        int i;
        int j;
        bool operator==(const Crossing&) const = default;
    };
    struct Segment {
        double x1, y1, x2, y2;
        double level;
        int contour;
    };

    void FillCrossings(const std::vector<double>& values, double level);
    double& Fraction(const Crossing& c);
    std::pair<double, double> Position(const Crossing& c);
    bool OnBoundary(const Crossing& c) const;
    void Trace(const Crossing& start, Direction direction, double level, int contour);
    void JoinSegments();

    std::vector<tlvGContourLine> m_lines;
    int m_rows = 0;
    int m_cols = 0;
    double m_dx = 0;
    double m_dy = 0;
    std::vector<Segment> m_segments;
    std::vector<double> m_vertical;   // crossing on the edge (i, j) to (i + 1, j), or -2
    std::vector<double> m_horizontal; // crossing on the edge (i, j) to (i, j + 1), or -2
    double m_x0 = 0;
    double m_y0 = 0;
};

} // namespace talven::geometry
