/*
 * Draws contour lines on a regular grid by marking where a level crosses the grid edges and then
 * walking from crossing to crossing, cell by cell. CreateContours has the two edge arrays refilled
 * for each level, and Trace uses up the crossings it passes, so no piece is drawn twice.
 * m_segments gathers the pieces of all levels. JoinSegments turns them into lines at the end and
 * relies on each trace having left its segments side by side under one number.
 */
#include "geometry/tlvGContour.h"

#include <algorithm>

namespace talven::geometry {

namespace {

// Real crossings lie strictly between 0 and 1, so a negative value can mark an edge without one
// and a test for > 0 is enough.
constexpr double kNoCrossing = -2.0;
// Nodes exactly on a level are lifted by this much, so a level never crosses at a node.
constexpr double kLevelLift = 1e-4;

double CrossingFraction(double level, double a, double b)
{
    // Level 5 between 4 and 8 gives 1 / 4 = 0.25. Both comparisons are strict, so b - a cannot be
    // 0 here.
    if ((a < level && level < b) || (b < level && level < a))
        return (level - a) / (b - a);
    return kNoCrossing;
}

} // namespace

// Edge (i, j) starts at the node in row i and column j: a horizontal one runs to column j + 1, a
// vertical one to row i + 1.
double& tlvGContour::Fraction(const Crossing& c)
{
    const std::size_t index = std::size_t(c.j) + std::size_t(c.i) * std::size_t(m_cols);
    return c.kind == EdgeKind::Horizontal ? m_horizontal[index] : m_vertical[index];
}

std::pair<double, double> tlvGContour::Position(const Crossing& c)
{
    const double r = Fraction(c);
    if (c.kind == EdgeKind::Horizontal)
        return {(c.j + r) * m_dx, c.i * m_dy};
    return {c.j * m_dx, (c.i + r) * m_dy};
}

bool tlvGContour::OnBoundary(const Crossing& c) const
{
    if (c.kind == EdgeKind::Horizontal)
        return c.i == 0 || c.i == m_rows - 1;
    return c.j == 0 || c.j == m_cols - 1;
}

void tlvGContour::FillCrossings(const std::vector<double>& values, double level)
{
    std::fill(m_vertical.begin(), m_vertical.end(), kNoCrossing);
    std::fill(m_horizontal.begin(), m_horizontal.end(), kNoCrossing);
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_cols; ++j) {
            const std::size_t at = std::size_t(j) + std::size_t(i) * std::size_t(m_cols);
            if (i + 1 < m_rows)
                m_vertical[at] = CrossingFraction(level, values[at], values[at + std::size_t(m_cols)]);
            if (j + 1 < m_cols)
                m_horizontal[at] = CrossingFraction(level, values[at], values[at + 1]);
        }
    }
}

void tlvGContour::Trace(const Crossing& start, Direction direction, double level, int contour)
{
    const EdgeKind H = EdgeKind::Horizontal;
    const EdgeKind V = EdgeKind::Vertical;
    Crossing current = start;
    std::pair<double, double> point = Position(start);
    for (;;) {
        // The three other edges of the cell being entered, in the order that settles saddles.
        const int i = current.i;
        const int j = current.j;
        Crossing candidates[3];
        bool inside = true;
        switch (direction) {
        case Direction::Up:
            inside = i + 1 < m_rows;
            candidates[0] = {V, i, j};
            candidates[1] = {V, i, j + 1};
            candidates[2] = {H, i + 1, j};
            break;
        case Direction::Right:
            inside = j + 1 < m_cols;
            candidates[0] = {H, i, j};
            candidates[1] = {H, i + 1, j};
            candidates[2] = {V, i, j + 1};
            break;
        case Direction::Down:
            inside = i > 0;
            candidates[0] = {V, i - 1, j + 1};
            candidates[1] = {V, i - 1, j};
            candidates[2] = {H, i - 1, j};
            break;
        case Direction::Left:
            inside = j > 0;
            candidates[0] = {H, i + 1, j - 1};
            candidates[1] = {H, i, j - 1};
            candidates[2] = {V, i, j - 1};
            break;
        }
        // The candidates of a cell beyond the grid must not be looked up, since their indices may
        // be out of range.
        if (!inside)
            break;
        const Crossing* next = nullptr;
        for (const Crossing& c : candidates) {
            if (Fraction(c) > 0) {
                next = &c;
                break;
            }
        }
        if (!next)
            break;

        // Position reads the crossing's fraction, so it has to come before the mark is wiped.
        const std::pair<double, double> nextPoint = Position(*next);
        Fraction(*next) = kNoCrossing;
        m_segments.push_back({point.first, point.second, nextPoint.first, nextPoint.second, level, contour});

        // The new edge tells through which side the cell was left. Going Up from (2, 3), the
        // vertical edge (2, 4) has a higher column and means Right, while the vertical edge (2, 3)
        // raises neither index and by its kind means Left.
        if (next->i > i)
            direction = Direction::Up;
        else if (next->j > j)
            direction = Direction::Right;
        else
            direction = next->kind == H ? Direction::Down : Direction::Left;
        current = *next;
        point = nextPoint;
        if (current == start || OnBoundary(current))
            break;
    }
    // The start stays marked during the walk so that a closed line can find its way back to it; an
    // open line leaves it to be wiped here.
    Fraction(start) = kNoCrossing;
}

void tlvGContour::JoinSegments()
{
    m_lines.clear();
    int contour = -1;
    for (const Segment& s : m_segments) {
        // A trace of n segments gives n + 1 points: its first segment adds both ends, the later
        // ones just their far end.
        if (m_lines.empty() || s.contour != contour) {
            contour = s.contour;
            m_lines.emplace_back();
            m_lines.back().SetLevel(s.level);
            m_lines.back().AddPoint(s.x1 + m_x0, s.y1 + m_y0);
        }
        m_lines.back().AddPoint(s.x2 + m_x0, s.y2 + m_y0);
    }
    for (tlvGContourLine& line : m_lines)
        line.PlaceLabel();
}

int tlvGContour::CreateContours(const std::vector<double>& values, const int& rows, const int& cols,
                                const double& dx, const double& dy, const int& levelCount)
{
    if (rows < 2 || cols < 2 || levelCount < 2 || values.size() < std::size_t(rows) * std::size_t(cols))
        return -2;
    std::vector<double> grid(values.begin(), values.begin() + std::ptrdiff_t(rows) * cols);
    const auto [lowest, highest] = std::minmax_element(grid.begin(), grid.end());
    const double minimum = *lowest;
    const double maximum = *highest;
    if (minimum == maximum)
        return -1;

    std::vector<double> levels(static_cast<std::size_t>(levelCount));
    levels.front() = minimum;
    // A range of 0 to 10 with 5 levels gives 0, 2.5, 5, 7.5 and 10; the last is set directly, so
    // summed rounding errors cannot shift it off the maximum.
    for (int k = 1; k + 1 < levelCount; ++k)
        levels[std::size_t(k)] = levels[std::size_t(k) - 1] + (maximum - minimum) / (levelCount - 1);
    levels.back() = maximum;
    // The lift changes the copy, not the caller's values. Afterwards no node is below the lowest
    // level, which therefore gives no line.
    for (double level : levels)
        for (double& v : grid)
            if (v == level)
                v += kLevelLift;

    m_rows = rows;
    m_cols = cols;
    m_dx = dx;
    m_dy = dy;
    m_segments.clear();
    m_vertical.assign(grid.size(), kNoCrossing);
    m_horizontal.assign(grid.size(), kNoCrossing);

    const EdgeKind H = EdgeKind::Horizontal;
    const EdgeKind V = EdgeKind::Vertical;
    int contour = 0;
    auto startAt = [&](Crossing c, Direction d, double level) {
        if (Fraction(c) > 0)
            Trace(c, d, level, contour++);
    };
    for (double level : levels) {
        FillCrossings(grid, level);
        // Open lines go first, each from a border edge where it enters the grid; started from the
        // inside, they would be traced to one end only. The last scan then picks up the closed
        // loops from inner horizontal edges.
        for (int j = 0; j + 1 < cols; ++j)
            startAt({H, 0, j}, Direction::Up, level);
        for (int i = 0; i + 1 < rows; ++i)
            startAt({V, i, 0}, Direction::Right, level);
        for (int j = 0; j + 1 < cols; ++j)
            startAt({H, rows - 1, j}, Direction::Down, level);
        for (int i = 0; i + 1 < rows; ++i)
            startAt({V, i, cols - 1}, Direction::Left, level);
        for (int i = 1; i + 1 < rows; ++i)
            for (int j = 0; j + 1 < cols; ++j)
                startAt({H, i, j}, Direction::Up, level);
    }
    JoinSegments();
    return 0;
}

} // namespace talven::geometry
