/*
 * Draws a map of cells coloured by value, with optional edges and value labels, and finds the cell
 * under a point. Draw lays down fill, edges and labels in that order, so each layer lies over the
 * one before; the fill goes as one batch to a renderer that accepts it, and otherwise cell by
 * cell. Value range, colour table and packed cell colours are kept separately. After cell values
 * change, UpdateValueRange has to run before SetColorNodeCount, which builds the table over the
 * stored range and then recolours the cells.
 */
#include "canvas/tlvPlotGrid2D.h"

#include "canvas/render/tlvCanvasRenderer.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvViewport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace talven::canvas {

namespace {

// Whether (px, py) lies strictly inside the triangle (a, b, c); a point on an edge, or any point
// of a degenerate triangle, does not.
bool StrictlyInsideTriangle(double px, double py, double ax, double ay, double bx, double by, double cx, double cy)
{
    // Each product tells on which side of one edge the point lies. Accepting all positive or all
    // negative makes the winding irrelevant. For (0,0), (10,0), (0,10) and the point (2,2) they
    // are 20, 60 and 20, so it is inside.
    const double d1 = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    const double d2 = (cx - bx) * (py - by) - (cy - by) * (px - bx);
    const double d3 = (ax - cx) * (py - cy) - (ay - cy) * (px - cx);
    return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

// A cell's value as its label: six significant digits. The seventeen of a round trip turn an
// averaged 0.087 into 0.086999999999999994, which no one reads off a map.
std::string CellLabel(double value)
{
    std::ostringstream text;
    // Large values switch to an exponent: 1234567 reads 1.23457e+06.
    text.precision(6);
    text << value;
    return text.str();
}

void ApplyStylePen(tlvCanvasRenderer& renderer, const tlvObjectStyle& style)
{
    renderer.SetPenColor(style.m_color);
    renderer.SetPenWidth(style.m_width);
    renderer.SetDashStyle(style.m_dashStyle);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
}

} // namespace

tlvPlotGrid2D::tlvPlotGrid2D(std::int64_t id) : tlvPlotLineEx(id)
{
    m_plotKind = KIND_GRID;
}

tlvPlotGrid2D::~tlvPlotGrid2D() = default;

// The index must be below the cell count. A cached colour stays in use until UpdateCellColors
// runs, even if the cell's value or the table has changed since.
std::uint32_t tlvPlotGrid2D::CellColor(std::size_t index) const
{
    // Colours not yet computed for this cell come straight from the table.
    return index < m_cellColors.size() ? m_cellColors[index] : m_colorTable.GetColor(m_cells[index].value).GetPacked();
}

void tlvPlotGrid2D::Draw(tlvCanvasRenderer& renderer)
{
    if (m_cells.empty())
        return;
    if (m_fillStyle.m_visible) {
        // Batch filling is an optional second interface of a renderer; the cast gives null when it
        // is not there.
        if (auto* filler = dynamic_cast<tlvScreenCellFiller*>(&renderer)) {
            CollectScreenCells();
            filler->FillScreenCells(m_screenCells);
        } else {
            DrawCellByCell(renderer);
        }
    }
    if (m_edgeStyle.m_visible)
        DrawEdges(renderer);
    if (m_labelStyle.m_visible)
        DrawLabels(renderer);
}

void tlvPlotGrid2D::DrawCellByCell(tlvCanvasRenderer& renderer)
{
    renderer.SetPenWidth(1);
    renderer.SetDashStyle(0);
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const st_voronoi_cell& cell = m_cells[i];
        if (cell.edges.empty())
            continue;
        const std::uint32_t colour = CellColor(i);
        renderer.SetFillColor(colour, true);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_BRUSH);
        renderer.SetPenColor(colour);
        renderer.SelectCurrent(tlvCanvasRenderer::SELECT_PEN);
        const int cx = ToScreenX(cell.x);
        const int cy = ToScreenY(cell.y);
        // The cell is filled as a fan of triangles from its centre, one for each edge, so the
        // order of the edges does not matter.
        for (const st_voronoi_segment& edge : cell.edges)
            renderer.FillTriangle(cx, cy, ToScreenX(edge.x1), ToScreenY(edge.y1), ToScreenX(edge.x2),
                                  ToScreenY(edge.y2));
    }
}

void tlvPlotGrid2D::CollectScreenCells()
{
    // A cell's 1-pixel pen and its anti-aliasing reach two pixels beyond its corners.
    constexpr int kReach = 2;
    const ScreenBox box = PlotBox(kReach);
    m_screenCells.Clear();
    // Each cell takes two numbers for its centre and four for each edge, so one with four edges
    // takes 2 + 4 * 4 = 18.
    std::size_t numbers = 0;
    for (const st_voronoi_cell& cell : m_cells)
        numbers += cell.edges.empty() ? 0 : 2 + 4 * cell.edges.size();
    // Written through a pointer into the full size, then cut to what was kept: a million cells
    // make 18 million numbers.
    std::vector<int>& coords = m_screenCells.coords;
    coords.resize(numbers);
    m_screenCells.starts.reserve(m_cells.size() + 1);
    m_screenCells.colours.reserve(m_cells.size());
    // These pointers hold only while the vector is not resized, so the final cut has to wait until
    // the loop is done.
    int* const first = coords.data();
    int* out = first;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const st_voronoi_cell& cell = m_cells[i];
        if (cell.edges.empty())
            continue;
        int* const start = out;
        const int cx = ToScreenX(cell.x);
        const int cy = ToScreenY(cell.y);
        *out++ = cx;
        *out++ = cy;
        // The bounds start from the centre, because the triangles reach it as well as the edges.
        int minX = cx, maxX = cx, minY = cy, maxY = cy;
        // Edges mostly run end to start round the cell: each corner is then converted once.
        const st_voronoi_segment* previous = nullptr;
        int x2 = 0, y2 = 0;
        for (const st_voronoi_segment& edge : cell.edges) {
            int x1 = x2, y1 = y2;
            if (previous == nullptr || edge.x1 != previous->x2 || edge.y1 != previous->y2) {
                x1 = ToScreenX(edge.x1);
                y1 = ToScreenY(edge.y1);
            }
            x2 = ToScreenX(edge.x2);
            y2 = ToScreenY(edge.y2);
            previous = &edge;
            out[0] = x1;
            out[1] = y1;
            out[2] = x2;
            out[3] = y2;
            out += 4;
            minX = std::min({minX, x1, x2});
            maxX = std::max({maxX, x1, x2});
            minY = std::min({minY, y1, y2});
            maxY = std::max({maxY, y1, y2});
        }
        // Moving the write position back drops the cell's numbers, and the next cell overwrites
        // them.
        if (box.Misses(minX, minY, maxX, maxY)) {
            out = start;
            continue;
        }
        // The cell is closed with its end offset and colour together. Dropped cells leave no
        // entry, so positions in the batch need not match indexes in m_cells.
        m_screenCells.EndCell(std::size_t(out - first), CellColor(i));
    }
    coords.resize(std::size_t(out - first));
}

void tlvPlotGrid2D::DrawEdges(tlvCanvasRenderer& renderer)
{
    ApplyStylePen(renderer, m_edgeStyle);
    // The margin grows with the pen, so a thick line just outside the box still shows its inner
    // part: a width of 3 gives a reach of 4.
    const ScreenBox box = PlotBox(std::max(1, m_edgeStyle.m_width) + 1);
    for (const st_voronoi_cell& cell : m_cells) {
        for (const st_voronoi_segment& edge : cell.edges) {
            const int x1 = ToScreenX(edge.x1), y1 = ToScreenY(edge.y1);
            const int x2 = ToScreenX(edge.x2), y2 = ToScreenY(edge.y2);
            if (box.Misses(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)))
                continue;
            renderer.MoveTo(x1, y1);
            renderer.LineTo(x2, y2);
        }
    }
}

void tlvPlotGrid2D::DrawLabels(tlvCanvasRenderer& renderer)
{
    renderer.SetBkMode(1);
    ApplyStylePen(renderer, m_labelStyle);
    // The label style decides the text colour, so the font's own is overwritten on each draw.
    // AddCentred keeps a pointer to this font, so the grid has to stay alive until the map's
    // labels are drawn.
    m_valueFont.m_color = m_labelStyle.m_color;
    renderer.SetFont(m_valueFont);
    renderer.SelectCurrent(tlvCanvasRenderer::SELECT_FONT);
    // A label runs right and down from the centre; none is wider than the widest number text.
    int widest = 0, height = 0;
    // One measurement serves all cells, which spares measuring each label just to find out whether
    // it can be seen.
    renderer.MeasureText("-8.8888888888888888e-308", widest, height);
    const ScreenBox box = PlotBox(1);
    for (const st_voronoi_cell& cell : m_cells) {
        if (cell.edges.empty())
            continue;
        const int cx = ToScreenX(cell.x);
        const int cy = ToScreenY(cell.y);
        if (box.Misses(cx, cy, cx + widest, cy + height))
            continue;
        // While the map gathers labels, the value is only queued, centred on the cell and with the
        // last priority; otherwise it is drawn at once with its top-left corner at the centre.
        if (tlvMapLabels* labels = GatheringMapLabels()) {
            labels->AddCentred(CellLabel(cell.value), m_valueFont, cx, cy, tlvMapLabels::VALUE);
        } else {
            renderer.MoveTo(cx, cy);
            renderer.DrawTextAligned(cx, cy, CellLabel(cell.value), 0, 3);
        }
    }
}

// The screen ends may be in either order, so they are sorted first, then rounded outwards. Ends at
// 10.4 and 200.2 with a reach of 2 give 8 and 203.
tlvPlotGrid2D::ScreenBox tlvPlotGrid2D::PlotBox(int reach) const
{
    const double left = std::min(m_transform.m_screenLeft, m_transform.m_screenRight);
    const double right = std::max(m_transform.m_screenLeft, m_transform.m_screenRight);
    const double top = std::min(m_transform.m_screenTop, m_transform.m_screenBottom);
    const double bottom = std::max(m_transform.m_screenTop, m_transform.m_screenBottom);
    return {int(std::floor(left)) - reach, int(std::floor(top)) - reach, int(std::ceil(right)) + reach,
            int(std::ceil(bottom)) + reach};
}

// Returns 4 for the legend, 3 for a cell and -1 for neither. The legend is tested first and so
// wins over cells beneath it. A hit is also written to the viewport if there is one; a miss leaves
// the viewport's hit kind and selection as they were.
int tlvPlotGrid2D::HitTest(int x, int y)
{
    if (m_legendBox.Contains(x, y)) {
        if (m_viewport != nullptr)
            m_viewport->m_hitKind = 4;
        return 4;
    }
    // The visible ranges, whichever way round the axes run.
    const double xLow = std::min(XAxis().m_min, XAxis().m_max),
                 xHigh = std::max(XAxis().m_min, XAxis().m_max);
    const double yLow = std::min(YAxis().m_min, YAxis().m_max),
                 yHigh = std::max(YAxis().m_min, YAxis().m_max);
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const st_voronoi_cell& cell = m_cells[i];
        if (cell.edges.empty() || cell.x < xLow || cell.x > xHigh || cell.y < yLow || cell.y > yHigh)
            continue;
        // The test uses the same fan of triangles as the fill, but in unrounded screen
        // coordinates.
        const double cx = m_transform.WorldToScreenX(cell.x);
        const double cy = m_transform.WorldToScreenY(cell.y);
        for (const st_voronoi_segment& edge : cell.edges) {
            if (!StrictlyInsideTriangle(
                    x, y, cx, cy, m_transform.WorldToScreenX(edge.x1), m_transform.WorldToScreenY(edge.y1),
                    m_transform.WorldToScreenX(edge.x2), m_transform.WorldToScreenY(edge.y2)))
                continue;
            if (m_viewport != nullptr) {
                m_viewport->m_hitKind = 3;
                // The list needs a first slot before it is written; entries after that slot stay
                // as they are.
                if (m_viewport->m_selection.m_indices.empty())
                    m_viewport->m_selection.m_indices.resize(1);
                m_viewport->m_selection.m_indices[0] = static_cast<int>(i);
            }
            return 3;
        }
    }
    return -1;
}

void tlvPlotGrid2D::FitToData()
{
    // The ranges start inverted, so the first edge replaces both ends. Corners are used rather
    // than centres, so the ranges take in whole cells.
    double xMin = std::numeric_limits<double>::max(), xMax = -xMin;
    double yMin = xMin, yMax = -xMin;
    bool any = false;
    for (const st_voronoi_cell& cell : m_cells) {
        for (const st_voronoi_segment& edge : cell.edges) {
            xMin = std::min({xMin, edge.x1, edge.x2});
            xMax = std::max({xMax, edge.x1, edge.x2});
            yMin = std::min({yMin, edge.y1, edge.y2});
            yMax = std::max({yMax, edge.y1, edge.y2});
            any = true;
        }
    }
    // Without a single edge the inverted ranges must not be applied, so the axes keep theirs.
    if (any)
        ApplyDataRanges(xMin, xMax, yMin, yMax);
}

int tlvPlotGrid2D::SelectPointsInRect(int, int, int, int)
{
    return 0;
}

void tlvPlotGrid2D::SetColorNodeCount(int count)
{
    // The table has to be rebuilt first, because the cell colours are looked up in it.
    BuildColorTableOver(m_valueMin, m_valueMax, count);
    UpdateCellColors();
}

void tlvPlotGrid2D::UpdateValueRange()
{
    // An empty grid keeps its previous range; the first cell read below would not exist.
    if (m_cells.empty())
        return;
    m_valueMax = m_valueMin = m_cells.front().value;
    for (const st_voronoi_cell& cell : m_cells) {
        m_valueMax = std::max(m_valueMax, cell.value);
        m_valueMin = std::min(m_valueMin, cell.value);
    }
}

void tlvPlotGrid2D::UpdateCellColors()
{
    // One colour for each cell, so that CellColor finds them all in the cache.
    m_cellColors.resize(m_cells.size());
    // With no cells these stay at plus and minus infinity, an inverted range that holds no value.
    double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cellColors[i] = m_colorTable.GetColor(m_cells[i].value).GetPacked();
        lowest = std::min(lowest, m_cells[i].value);
        highest = std::max(highest, m_cells[i].value);
    }
    MarkValuesBeyondTable(lowest, highest);
}

} // namespace talven::canvas
