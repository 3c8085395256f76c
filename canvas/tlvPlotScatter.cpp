/*
 * Interpolates scattered samples onto a regular grid of nodes and draws the result as a smoothly
 * coloured surface with contour lines, a clip outline and value texts. The work runs in stages
 * that share the node arrays: BuildSurfaceGrid places the nodes, KrigeSurface fills their values,
 * then ComputeContours traces lines through them and SetColorNodeCount colours them. A later stage
 * reads what the earlier ones left, so a change to the box, grid size or samples means running the
 * dependent stages again. Draw computes none of this and returns at once when the arrays do not
 * cover the grid.
 */
#include "canvas/tlvPlotScatter.h"

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvMapLabels.h"
#include "canvas/tlvShapePolygon.h"
#include "geometry/cellVolumeAndHull.h"
#include "geometry/tlvGContour.h"
#include "geometry/tlvGsKriging.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace talven::canvas {

namespace {

// Up to 20 samples are solved as one system over all of them; from 21 on, each node uses only the
// samples within a radius.
constexpr std::size_t kGlobalKrigingLimit = 20;
// Given to a node that has no sample within the radius. Such nodes are counted in
// m_emptyNeighbourhoods, and their value takes part in the surface's minimum and maximum like any
// other.
constexpr double kEmptyNeighbourhoodValue = 0.01;

// The format must consume exactly one double. Text longer than 39 characters is cut off by
// snprintf rather than written past the buffer.
std::string FormatValue(const char* format, double value)
{
    char text[40];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Whether (x, y) lies inside the polygon, by the crossings of a ray to its right.
bool Inside(const tlvScreenPolygon& polygon, int x, int y)
{
    bool inside = false;
    // For an empty polygon j wraps to a huge value, but the loop body never runs and the result is
    // false.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const tlvScreenPoint& a = polygon[i];
        const tlvScreenPoint& b = polygon[j];
        // Comparing one end with the other this way counts a vertex shared by two edges once and
        // skips horizontal edges, so the division never meets a zero height. For a square from 0
        // to 10 and the point (5, 5), only the edge at x = 10 lies to the right: one crossing, so
        // inside.
        if ((a.y > y) != (b.y > y) && x < a.x + double(b.x - a.x) * (y - a.y) / double(b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// Places along a line for its label: its label point first, then points stepping out from it
// both ways, so that a label crowded out at the middle can still sit on its line.
constexpr int kPlacesPerSide = 4;

} // namespace

tlvPlotScatter::tlvPlotScatter(std::int64_t id) : tlvPlotLineEx(id), m_contour(std::make_shared<geometry::tlvGContour>())
{
    // The base constructor has already run, so the kind set here is the one that stands.
    m_plotKind = KIND_SCATTER;
    m_contourLabelFont.m_fontSize = 6;
    m_contourLabelFont.UpdateLogicalFont();
    m_valueFont.m_color = 0xff0000u;
    m_valueFont.UpdateLogicalFont();
}

tlvPlotScatter::~tlvPlotScatter() = default;

// The three arrays may differ in length, and only indices present in all of them count as samples:
// lengths 5, 5 and 3 give 3.
std::size_t tlvPlotScatter::SampleCount() const
{
    return std::min({m_xData.size(), m_yData.size(), m_sampleValues.size()});
}

std::uint32_t tlvPlotScatter::TableColor(double value) const
{
    return m_colorTable.GetColor(value).GetPacked();
}

// Row 0 lies at the top of the box, so m_dy is negative when the box's maximum exceeds its
// minimum. Node k is column + row * m_nx: with 3 by 3 nodes over 0 .. 10 in both directions, the
// rows lie at y = 10, 5, 0, and k = 5 is the node at (10, 5). Fewer than two nodes in a direction
// would make the step divide by zero or less, hence the -1 with nothing changed.
int tlvPlotScatter::BuildSurfaceGrid()
{
    if (m_nx < 2 || m_ny < 2)
        return -1;
    const std::size_t count = std::size_t(m_nx) * std::size_t(m_ny);
    // The fill values reach only elements that resize adds. Values and colours of a grid of the
    // same size stay until KrigeSurface and SetColorNodeCount replace them.
    m_nodeX.resize(count, 0.0);
    m_nodeY.resize(count, 0.0);
    m_nodeValues.resize(count, 0.0);
    m_nodeColors.resize(count, 0xffffffu);
    m_dx = (m_surfaceXMax - m_surfaceXMin) / (m_nx - 1);
    m_dy = (m_surfaceYMin - m_surfaceYMax) / (m_ny - 1);
    for (int i = 0; i < m_ny; ++i) {
        // The last row and column sit exactly on the box, whatever the rounding of the steps.
        const double y = i == m_ny - 1 ? m_surfaceYMin : m_surfaceYMax + i * m_dy;
        for (int j = 0; j < m_nx; ++j) {
            const std::size_t k = std::size_t(j) + std::size_t(i) * std::size_t(m_nx);
            m_nodeX[k] = j == m_nx - 1 ? m_surfaceXMax : m_surfaceXMin + j * m_dx;
            m_nodeY[k] = y;
        }
    }
    return 0;
}

// Needs the node positions from BuildSurfaceGrid. In the local branch the given interpolator
// supplies only its sill, nugget and range, and its own samples are left alone; in the global
// branch it receives all samples.
int tlvPlotScatter::KrigeSurface(utils::tlvGsKriging& interpolator)
{
    const std::size_t samples = SampleCount();
    const std::size_t nodes = std::min({m_nodeX.size(), m_nodeY.size(), m_nodeValues.size()});
    m_emptyNeighbourhoods = 0;
    if (samples > kGlobalKrigingLimit) {
        // Half the diagonal of the surface box: a box of 30 by 40 gives a radius of 25. The
        // negated test below also catches NaN, and a box without extent falls back to 100.
        double radius = 0.5 * std::hypot(m_surfaceXMax - m_surfaceXMin, m_surfaceYMax - m_surfaceYMin);
        if (!(radius > 0))
            radius = 100;
        // Neighbouring nodes mostly select the same samples; their system is solved once.
        utils::tlvGsKriging local(interpolator.GetSill(), interpolator.GetNugget(), interpolator.GetRange());
        std::vector<std::size_t> chosen;
        std::vector<std::size_t> localSamples;
        std::vector<double> xs, ys, values;
        for (std::size_t k = 0; k < nodes; ++k) {
            chosen.clear();
            for (std::size_t s = 0; s < samples; ++s)
                if (std::hypot(m_xData[s] - m_nodeX[k], m_yData[s] - m_nodeY[k]) <= radius)
                    chosen.push_back(s);
            // The number of samples in reach decides the method: none gives the constant, one to
            // three give their plain mean, and four or more are kriged.
            if (chosen.empty()) {
                m_nodeValues[k] = kEmptyNeighbourhoodValue;
                ++m_emptyNeighbourhoods;
            } else if (chosen.size() >= 4) {
                // Indices are collected in ascending order, so equal selections compare equal as
                // vectors. localSamples starts empty and a selection here has at least four
                // entries, so the first one always loads the samples.
                if (chosen != localSamples) {
                    xs.clear();
                    ys.clear();
                    values.clear();
                    for (std::size_t s : chosen) {
                        xs.push_back(m_xData[s]);
                        ys.push_back(m_yData[s]);
                        values.push_back(m_sampleValues[s]);
                    }
                    local.SetSamples(xs, ys, values);
                    localSamples = chosen;
                }
                double estimate = 0;
                // A node whose estimate fails keeps the value it had before this call.
                if (local.Estimate(m_nodeX[k], m_nodeY[k], estimate) == 0)
                    m_nodeValues[k] = estimate;
            } else {
                double sum = 0;
                for (std::size_t s : chosen)
                    sum += m_sampleValues[s];
                m_nodeValues[k] = sum / double(chosen.size());
            }
        }
    } else {
        interpolator.SetSamples(std::vector<double>(m_xData.begin(), m_xData.begin() + std::ptrdiff_t(samples)),
                                std::vector<double>(m_yData.begin(), m_yData.begin() + std::ptrdiff_t(samples)),
                                std::vector<double>(m_sampleValues.begin(), m_sampleValues.begin() + std::ptrdiff_t(samples)));
        for (std::size_t k = 0; k < nodes; ++k) {
            double estimate = 0;
            if (interpolator.Estimate(m_nodeX[k], m_nodeY[k], estimate) == 0)
                m_nodeValues[k] = estimate;
        }
    }
    if (!m_nodeValues.empty()) {
        const auto [lowest, highest] = std::minmax_element(m_nodeValues.begin(), m_nodeValues.end());
        m_valueMin = *lowest;
        m_valueMax = *highest;
    }
    return 0;
}

// The origin is the top left corner because row 0 is the top row, and m_dy carries the downward
// direction. The steps come from BuildSurfaceGrid and the values from KrigeSurface, so both must
// have run for the current grid. Rows are passed before columns.
int tlvPlotScatter::ComputeContours()
{
    m_contour->SetOrigin(m_surfaceXMin, m_surfaceYMax);
    m_contour->CreateContours(m_nodeValues, m_ny, m_nx, m_dx, m_dy, m_levelCount);
    return 0;
}

// Replaces whatever the region held with a single polygon around the samples. DrawRegion uses it
// for clipping only while m_clipToRegion is on, and DrawContourLabels tests its label places
// against the same polygon.
int tlvPlotScatter::BuildSampleOutline()
{
    m_region->Clear();
    auto polygon = std::make_unique<tlvShapePolygon>(0, 0);
    const std::size_t count = std::min(m_xData.size(), m_yData.size());
    std::vector<double> hullX, hullY;
    geometry::BuildExpandedHull(std::vector<double>(m_xData.begin(), m_xData.begin() + std::ptrdiff_t(count)),
                                std::vector<double>(m_yData.begin(), m_yData.begin() + std::ptrdiff_t(count)), hullX,
                                hullY, 0.1, 0.0);
    for (std::size_t k = 0; k < hullX.size(); ++k)
        polygon->AddVertex(hullX[k], hullY[k]);
    polygon->m_closed = true;
    m_region->Add(1, std::move(polygon));
    return 0;
}

void tlvPlotScatter::SetColorNodeCount(int count)
{
    // Without nodes the table keeps its range.
    if (!m_nodeValues.empty()) {
        const auto [lowest, highest] = std::minmax_element(m_nodeValues.begin(), m_nodeValues.end());
        m_colorTable.m_maxValue = *highest;
        m_colorTable.m_minValue = *lowest;
    }
    m_colorTable.m_nodeCount = std::max(count, 2);
    m_colorTable.Build();
    m_colorTable.BuildLabels();
    // Colours are looked up only after the table is built, since TableColor reads the finished
    // table. They are a cache of the values, so this method has to run again after the node values
    // change.
    m_nodeColors.resize(m_nodeValues.size());
    for (std::size_t k = 0; k < m_nodeValues.size(); ++k)
        m_nodeColors[k] = TableColor(m_nodeValues[k]);
}

// Going through SetColorNodeCount also refreshes the range and the cached node colours, which
// rebuilding the table alone would leave as they were.
void tlvPlotScatter::RebuildColorTable()
{
    SetColorNodeCount(m_colorTable.m_nodeCount);
}

// Covers both the surface box and the samples, so samples outside the box stay in view. Taking the
// minimum and maximum of the box's sides lets its corners be given in either order.
void tlvPlotScatter::FitToData()
{
    double xMin = std::min(m_surfaceXMin, m_surfaceXMax);
    double xMax = std::max(m_surfaceXMin, m_surfaceXMax);
    double yMin = std::min(m_surfaceYMin, m_surfaceYMax);
    double yMax = std::max(m_surfaceYMin, m_surfaceYMax);
    const std::size_t count = std::min(m_xData.size(), m_yData.size());
    for (std::size_t i = 0; i < count; ++i) {
        xMin = std::min(xMin, m_xData[i]);
        xMax = std::max(xMax, m_xData[i]);
        yMin = std::min(yMin, m_yData[i]);
        yMax = std::max(yMax, m_yData[i]);
    }
    // A range without width would give an infinite scale.
    if (xMin == xMax) {
        xMin -= 1;
        xMax += 1;
    }
    if (yMin == yMax) {
        yMin -= 1;
        yMax += 1;
    }
    ApplyDataRanges(xMin, xMax, yMin, yMax);
}

// Each cell is one polygon of eight points, corners at even indices and edge midpoints at odd
// ones, shaded towards a centre colour. Midpoints and centre average the values and then look up
// the colour, so the shading follows the table instead of mixing two end colours. Corner values 0,
// 10, 20, 10 give midpoints 5, 15, 15, 5 and a centre of 10. Draw has checked the array sizes;
// nothing here does.
void tlvPlotScatter::DrawCells(tlvCanvasRenderer& renderer)
{
    const std::size_t nx = std::size_t(m_nx);
    std::vector<int> xs(8), ys(8);
    std::vector<std::uint32_t> colours(8);
    for (int j = 0; j + 1 < m_ny; ++j) {
        for (int i = 0; i + 1 < m_nx; ++i) {
            const std::size_t a = std::size_t(i) + std::size_t(j) * nx;
            const std::size_t corner[4] = {a, a + 1, a + 1 + nx, a + nx}; // A, B, C, D
            // Neighbouring cells overlap by a pixel so no seam shows between them.
            const int left = ToScreenX(m_nodeX[a]);
            const int right = ToScreenX(m_nodeX[a + 1]) + 1;
            const int top = ToScreenY(m_nodeY[a]) - 1;
            const int bottom = ToScreenY(m_nodeY[a + nx]) + 1;
            const int cornerX[4] = {left, right, right, left};
            const int cornerY[4] = {top, top, bottom, bottom};
            for (int c = 0; c < 4; ++c) {
                const int n = (c + 1) % 4;
                xs[std::size_t(2 * c)] = cornerX[c];
                ys[std::size_t(2 * c)] = cornerY[c];
                colours[std::size_t(2 * c)] = m_nodeColors[corner[c]];
                xs[std::size_t(2 * c + 1)] = (cornerX[c] + cornerX[n]) / 2;
                ys[std::size_t(2 * c + 1)] = (cornerY[c] + cornerY[n]) / 2;
                colours[std::size_t(2 * c + 1)] = TableColor((m_nodeValues[corner[c]] + m_nodeValues[corner[n]]) * 0.5);
            }
            const double mean = (m_nodeValues[corner[0]] + m_nodeValues[corner[1]] + m_nodeValues[corner[2]] +
                                 m_nodeValues[corner[3]]) * 0.25;
            renderer.FillPolygonGradient(xs, ys, TableColor(mean), colours);
        }
    }
}

// Many seeds can fall into the same band; one that already finds its colour there needs no second
// fill.
void tlvPlotScatter::FloodFillIfDifferent(tlvCanvasRenderer& renderer, int x, int y, std::uint32_t colour)
{
    if (renderer.GetPixel(x, y) == colour)
        return;
    renderer.SetFillColor(colour, true);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    renderer.FloodFill(x, y, colour);
}

void tlvPlotScatter::DrawContours(tlvCanvasRenderer& renderer)
{
    tlvFontStyle font;
    font.m_color = 0;
    font.m_bold = true;
    font.UpdateLogicalFont();
    renderer.SetFont(font);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);

    // A black frame closes the bands along the box for the flood fill below.
    const int boxLeft = ToScreenX(m_surfaceXMin);
    const int boxRight = ToScreenX(m_surfaceXMax);
    const int boxBottom = ToScreenY(m_surfaceYMin);
    const int boxTop = ToScreenY(m_surfaceYMax);
    renderer.SetPenColor(0);
    renderer.SetPenWidth(4);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    renderer.SetFillColor(0xffffffu, true);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
    renderer.DrawRectOutline(boxLeft - 1, boxBottom - 1, boxRight + 1, boxTop + 1);

    renderer.SetPenColor(m_contourLineStyle.m_color);
    renderer.SetPenWidth(int(m_contourLineStyle.m_width));
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    // The lines must be on the canvas before the fills, because they are the borders between the
    // bands.
    for (const geometry::tlvGContourLine& line : m_contour->GetLines()) {
        const auto& points = line.GetPoints();
        if (points.empty())
            continue;
        renderer.MoveTo(ToScreenX(points[0].first), ToScreenY(points[0].second));
        for (std::size_t k = 1; k < points.size(); ++k)
            renderer.LineTo(ToScreenX(points[k].first), ToScreenY(points[k].second));
    }

    // Each band between two lines takes one flat colour.
    const std::size_t nx = std::size_t(m_nx);
    for (int r = 0; r < m_ny; ++r) {
        for (int c = 0; c < m_nx; ++c) {
            const std::size_t k = std::size_t(c) + std::size_t(r) * nx;
            auto screenOf = [&](std::size_t node, int column) {
                int x = ToScreenX(m_nodeX[node]);
                int y = ToScreenY(m_nodeY[node]);
                // Nodes on the box's edge would lie under the frame, so their seeds move one pixel
                // inwards: the top left node goes right and down, the bottom right one left and
                // up.
                if (column == 0)
                    x += 1;
                if (column == m_nx - 1)
                    x -= 1;
                if (r == 0)
                    y += 1;
                if (r == m_ny - 1)
                    y -= 1;
                return std::pair<int, int>(x, y);
            };
            const auto [x, y] = screenOf(k, c);
            FloodFillIfDifferent(renderer, x, y, TableColor(m_nodeValues[k]));
            // The midpoint seed reaches a band that passes between two neighbouring nodes without
            // containing either.
            if (c + 1 < m_nx) {
                const auto [nextX, nextY] = screenOf(k + 1, c + 1);
                FloodFillIfDifferent(renderer, (x + nextX) / 2, (y + nextY) / 2,
                                     TableColor((m_nodeValues[k] + m_nodeValues[k + 1]) * 0.5));
            }
        }
    }

    // The black frame is needed only while filling, so a wider white one is then drawn over it.
    // Labels follow last, so that neither the fills nor this frame can cover them.
    renderer.SetPenWidth(5);
    renderer.SetPenColor(0xffffffu);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
    renderer.DrawRect(boxLeft - 2, boxBottom - 2, boxRight, boxTop, false);

    if (m_showContourLabels)
        DrawContourLabels(renderer);
}

void tlvPlotScatter::DrawContourLabels(tlvCanvasRenderer& renderer)
{
    renderer.SetFont(m_contourLabelFont);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    tlvMapLabels* labels = GatheringMapLabels();
    if (!labels) {
        for (const geometry::tlvGContourLine& line : m_contour->GetLines()) {
            // A label index beyond the points means there is no place for a label; this also skips
            // lines without points.
            if (line.GetLabelIndex() >= line.GetPointCount())
                continue;
            const auto& at = line.GetPoints()[std::size_t(line.GetLabelIndex())];
            renderer.DrawTextRotated(ToScreenX(at.first), ToScreenY(at.second), FormatValue("%.4f", line.GetLevel()),
                                     line.GetLabelAngle(), 1, 4);
        }
        return;
    }
    // Set upright on the map's plates: a label's whole plate stays inside the clip outline,
    // where the surface is drawn, or the label takes another place along its line.
    std::vector<tlvScreenPolygon> clip;
    if (m_clipToRegion)
        for (std::size_t i = 0; i < m_region->Size(); ++i)
            if (const tlvShapePolygon* polygon = m_region->At(i); polygon && polygon->m_vertices.size() >= 3) {
                clip.emplace_back();
                for (const auto& v : polygon->m_vertices)
                    clip.back().push_back({ToScreenX(v.x), ToScreenY(v.y)});
            }
    // Without clip polygons nothing counts as clipped. With several, a point is clipped only when
    // it lies in none of them.
    const auto clipped = [&clip](int x, int y) {
        return !clip.empty() && std::none_of(clip.begin(), clip.end(),
                                             [x, y](const tlvScreenPolygon& polygon) { return Inside(polygon, x, y); });
    };
    std::vector<tlvScreenPoint> places;
    for (const geometry::tlvGContourLine& line : m_contour->GetLines()) {
        const int count = line.GetPointCount();
        if (line.GetLabelIndex() >= count)
            continue;
        const std::string text = FormatValue("%.4f", line.GetLevel());
        int w = 0, h = 0;
        renderer.MeasureText(text, w, h);
        const int halfW = w / 2 + tlvMapLabels::kPlatePad, halfH = h / 2 + tlvMapLabels::kPlatePad;
        // Spreads the nine places over the line: 90 points give a step of 10, and with the label
        // point at index 45 the order is 45, 55, 35, 65, 25, 75, 15, 85, 5. The minimum of 1 keeps
        // the places of a short line apart.
        const int step = std::max(1, count / (2 * kPlacesPerSide + 1));
        places.clear();
        for (int k = 0; k <= 2 * kPlacesPerSide; ++k) {
            // 0, +1, -1, +2, -2, ... steps from the label point.
            const int index = line.GetLabelIndex() + (k % 2 ? 1 : -1) * ((k + 1) / 2) * step;
            if (index < 0 || index >= count)
                continue;
            const auto& at = line.GetPoints()[std::size_t(index)];
            const int x = ToScreenX(at.first), y = ToScreenY(at.second);
            if (clipped(x - halfW, y - halfH) || clipped(x + halfW, y - halfH) || clipped(x - halfW, y + halfH) ||
                clipped(x + halfW, y + halfH))
                continue;
            places.push_back({x, y});
        }
        labels->AddAlong(text, m_contourLabelFont, places, tlvMapLabels::CONTOUR_LABEL);
    }
}

void tlvPlotScatter::Draw(tlvCanvasRenderer& renderer)
{
    // Negative sizes are clamped before the conversion, which would otherwise turn them into huge
    // unsigned numbers.
    const std::size_t nodes = std::size_t(std::max(m_nx, 0)) * std::size_t(std::max(m_ny, 0));
    if (m_nodeValues.empty() || m_nodeValues.size() < nodes || m_nodeX.size() < nodes || m_nodeY.size() < nodes ||
        m_nodeColors.size() < nodes)
        return;
    // The checks above return before the clip is pushed. From here to the second DrawRegion call
    // there must be no early return, or the clip would stay on the renderer.
    DrawRegion(renderer, false);
    renderer.SetBkMode(1);
    renderer.SetPenWidth(1);

    // The renderer gets the table's colours before DrawCells asks it for gradient fills.
    std::vector<std::uint32_t> gradient;
    gradient.reserve(m_colorTable.GetNodeCount());
    for (std::size_t k = 0; k < m_colorTable.GetNodeCount(); ++k)
        gradient.push_back(m_colorTable.GetNodeColor(k).GetPacked());
    renderer.SetGradientColors(gradient);

    DrawCells(renderer);
    if (!m_contour->GetLines().empty() && m_contourLineStyle.m_visible)
        DrawContours(renderer);

    // While the viewport gathers map labels, the value texts are handed to it instead of being
    // drawn here; otherwise they go straight onto the canvas, still under the clip.
    tlvMapLabels* labels = GatheringMapLabels();
    if (m_showSampleValues || m_showNodeValues) {
        renderer.SetFont(m_valueFont);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    }
    if (m_showSampleValues) {
        const std::size_t samples = SampleCount();
        for (std::size_t s = 0; s < samples; ++s) {
            const int x = ToScreenX(m_xData[s]), y = ToScreenY(m_yData[s]);
            const std::string text = FormatValue("%.4f", m_sampleValues[s]);
            if (labels)
                labels->AddBeside(text, m_valueFont, x, y, 0, tlvMapLabels::VALUE);
            else
                renderer.DrawTextAligned(x, y, text, 1, 3);
        }
    }
    if (m_showNodeValues) {
        for (std::size_t k = 0; k < nodes; ++k) {
            const int x = ToScreenX(m_nodeX[k]), y = ToScreenY(m_nodeY[k]);
            const std::string text = FormatValue("%.2f", m_nodeValues[k]);
            if (labels)
                labels->AddCentred(text, m_valueFont, x, y, tlvMapLabels::VALUE);
            else
                renderer.DrawTextAligned(x, y, text, 0, 3);
        }
    }
    DrawRegion(renderer, true);
}

} // namespace talven::canvas
