/*
 * Draws summary vectors of selected tree items as curves, lays out their viewports and steps the
 * well curves from one well to another. BuildLinePlot picks or adds viewports, has ReadItemSeries
 * fetch the values and label, creates the line and records its source in m_curveLists. SwitchWell
 * later walks those records and reloads the well curves in place. Both rely on m_curveLists being
 * indexed like the canvas viewports and keyed by curve id, and on m_wellNames and m_curWell for
 * the wells to step through. A build therefore has to come before a switch.
 */
#include "pages/CpondixDoc.h"

#include "canvas/render/tlvCanvasRendererGDIPlus.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "pages/AxisRoom.h"
#include "pages/SummarySeries.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "util/TreeItemKey.h"

#include <array>
#include <cstdio>
#include <unordered_set>

using talven::canvas::tlvPlotAxis2D;
using talven::canvas::tlvPlotLine;
using talven::canvas::tlvPointStyle;
using talven::canvas::tlvViewport;
using talven::utils::tlvTreeItemData;

namespace {

constexpr std::uint32_t kBlack = 0xff000000;
constexpr std::uint32_t kWhite = 0xffffffff;
constexpr int kCrossSymbol = 4;

// Packs an opaque colour with red in the lowest byte: Rgb(255, 153, 18) gives 0xff1299ff.
// Components must stay within 0 to 255, since a larger one would spill into its neighbour's bits.
std::uint32_t Rgb(unsigned r, unsigned g, unsigned b)
{
    return 0xff000000u | (b << 16) | (g << 8) | r;
}

// Key field counted from the end of the item's key: -2 is the second last.
std::string FieldFromEnd(const tlvTreeItemData& item, int fromEnd)
{
    const auto count = static_cast<int>(item.m_fields.size());
    // fromEnd must be negative, as 0 would index one past the last field. With four fields, -2
    // reads index 2; with one field the sum is -1 and the result is an empty string.
    return count + fromEnd >= 0 ? item.m_fields[static_cast<size_t>(count + fromEnd)] : std::string();
}

// The y values and the short label of a tree item; the source records what was read.
void ReadItemSeries(const tlvReservoirModel* model, const tlvTreeItemData& item, const std::string& keyword,
                    pdxCurveSource& source, std::vector<double>& ys, std::string& label)
{
    // The summary may be null. Vectors read through it then stay empty, but the label and the
    // source are still filled in.
    const tlvSummaryResult* summary = pages::SummaryOf(model);
    ys.clear();
    label = keyword;
    // front() needs a non-empty keyword; BuildLinePlot skips items without a name before it calls.
    const char first = keyword.front();
    // Depth is tested before the letter, so an item at depth 4 goes through GetMiscVector even
    // when its keyword starts with F, G or W.
    if (item.m_depth == 4) {
        if (summary)
            pages::VectorValues(summary->GetMiscVector(keyword), ys);
    } else if (first == 'F' || first == 'G') {
        source.m_groupName = FieldFromEnd(item, -2);
        source.m_isGroup = 1;
        if (summary)
            pages::VectorValues(summary->GetGroupVector(source.m_groupName, keyword), ys);
    } else if (first == 'W') {
        source.m_wellName = FieldFromEnd(item, -2);
        // Only this branch sets m_isWell, which makes SwitchWell reload the curve and
        // BuildLinePlot list the wells of its case.
        source.m_isWell = 1;
        label = source.m_wellName + "|" + keyword;
        if (summary)
            pages::VectorValues(summary->GetWellVector(source.m_wellName, keyword), ys);
    } else if (first == 'C') {
        // The well name sits four fields from the end and the connection two from the end.
        // m_isWell is not set although a well name is stored, so switching wells leaves connection
        // curves as they are.
        source.m_wellName = FieldFromEnd(item, -4);
        const std::string connection = FieldFromEnd(item, -2);
        label = source.m_wellName + "|" + connection + "|" + keyword;
        std::vector<float> values;
        // A non-zero result leaves ys empty; on success the floats are widened to double for the
        // canvas.
        if (GetConnectionVector(model, source.m_wellName, connection, keyword, values) == 0)
            ys.assign(values.begin(), values.end());
    } else if (first == 'A') {
        const std::string aquifer = FieldFromEnd(item, -2);
        label = aquifer + "|" + keyword;
        if (summary)
            pages::VectorValues(summary->GetAquiferVector(aquifer, keyword), ys);
    }
}

// A historical vector ("WOPRH") is drawn as crosses without a line; a simulated one as a line.
void StyleCurve(tlvPlotLine& line, const std::string& keyword, std::uint32_t colour)
{
    line.m_lineStyle.m_color = colour;
    // The last letter alone decides, so WOPRH gets crosses and WOPR a line. back() needs a
    // non-empty keyword.
    const bool historical = keyword.back() == 'H';
    tlvPointStyle marker;
    marker.m_symbolSize = 4;
    marker.m_border.m_color = colour;
    marker.m_fillColor = kWhite;
    if (historical) {
        line.m_lineStyle.m_visible = false;
        marker.m_symbol = kCrossSymbol;
        marker.m_border.m_visible = true;
        marker.m_border.m_width = 2;
    } else {
        // White filled markers on every point would cover the line they sit on.
        marker.m_border.m_visible = false;
        marker.m_filled = false;
    }
    line.SetPointStyle(marker);
}

void BlackAxis(tlvPlotAxis2D& axis, const std::string& title)
{
    axis.m_tickStyle.m_color = kBlack;
    axis.m_tickFont.m_color = kBlack;
    axis.m_title.m_font.m_color = kBlack;
    axis.m_title.m_text = title;
    axis.m_title.m_font.m_fontSize = 11;
}

// Passed to SetSideFlag of a y axis as side indices, so the values must agree with the canvas
// numbering.
enum Side { kLeft = 2, kRight = 3 };

} // namespace

// Wraps n into the 17 entries, so a negative or large n is valid too. The remainder keeps the sign
// of n in C++, hence the added count: 17 gives entry 0, and -1 gives -1 + 17 = 16, the last entry.
std::uint32_t CurvePaletteColor(int n)
{
    static const std::array<std::uint32_t, 17> palette = {
        Rgb(255, 0, 0),   Rgb(0, 0, 255),    Rgb(255, 0, 255),   Rgb(138, 43, 226), Rgb(255, 153, 18), Rgb(220, 20, 60),
        Rgb(255, 0, 255), Rgb(0, 100, 0),    Rgb(255, 97, 0),    Rgb(0, 255, 255),  Rgb(191, 0, 255),  Rgb(255, 215, 0),
        Rgb(210, 105, 30), Rgb(255, 128, 0), Rgb(124, 252, 0),   Rgb(0, 199, 140),  Rgb(244, 164, 96)};
    const int count = static_cast<int>(palette.size());
    return palette[static_cast<size_t>(((n % count) + count) % count)];
}

tlvViewport* CpondixDoc::AddLinePlotViewport()
{
    tlvViewport* viewport = m_canvas.AddViewport(0, 0, 100, 100);
    // Later viewports zoom under the locks the ribbon shows.
    viewport->m_panLock = {m_lockZoomH != 0, m_lockZoomV != 0};
    viewport->m_zoomLock = {m_lockZoomH != 0, m_lockZoomV != 0};
    // Keeps one curve list per viewport, so the index of the new viewport is valid in m_curveLists
    // before a curve is recorded there.
    m_curveLists.resize(static_cast<size_t>(m_canvas.GetViewportCount()));
    return viewport;
}

// Adds one line per usable item. Mode 0 gives each item a new viewport, mode 1 puts them together
// in one new viewport, mode 2 uses the first viewport and mode 3 the picked one, the last two
// falling back to a new one. In another mode target stays null and the items are skipped. Returns
// -1 for an empty list, otherwise 0, even if no item could be drawn.
int CpondixDoc::BuildLinePlot(const std::vector<tlvTreeItemData>& items, int mode)
{
    m_plotType = PT_LINE;
    if (items.empty())
        return -1;
    const int viewportsBefore = m_canvas.GetViewportCount();
    m_curveLists.resize(static_cast<size_t>(viewportsBefore));

    const int columns = std::max(m_plotColumns, 1);
    // Estimates the rows of viewports by integer division, to thin out the y ticks as plots get
    // shorter. On an empty page with two columns, four items give q = 2 and 5 ticks, six give q =
    // 3 and 3 ticks, eight give q = 4 and 2 ticks. Modes other than 0 count as one plot and get 5.
    const int q = (mode != 0 ? 1 : static_cast<int>(items.size()) + viewportsBefore) / columns;
    const int tickCount = q <= 2 ? 5 : q == 3 ? 3 : 2;

    tlvViewport* target = nullptr;
    int targetIndex = -1;
    int side = kLeft;
    if (mode == 1) {
        target = AddLinePlotViewport();
    } else if (mode == 2) {
        target = m_canvas.GetViewportCount() > 0 ? m_canvas.GetViewport(0) : AddLinePlotViewport();
    } else if (mode == 3) {
        target = m_canvas.GetViewport(m_pickedViewport);
        if (!target)
            target = AddLinePlotViewport();
        // Continues the alternation of y axes in a viewport that already holds curves: with one
        // object present the next axis goes right, with two it goes left.
        side = target->GetPlotObjectCount() % 2 == 0 ? kLeft : kRight;
    }
    // The index the target really has: a viewport made for mode 3 is the last one.
    for (int v = 0; target && v < m_canvas.GetViewportCount(); ++v)
        if (m_canvas.GetViewport(v) == target)
            targetIndex = v;

    std::unordered_set<int> listedCases;
    std::unordered_set<std::string> listedWells;
    // Wells listed by an earlier build stay listed; seeding the set with them keeps them from
    // being added twice.
    for (size_t w = 0; w < m_wellNames.Size(); ++w)
        listedWells.insert(m_wellNames.KeyAt(w));

    // Earlier viewports advance the palette: after three viewports of one curve each, the next
    // curve takes entry 3 instead of starting again at entry 0. Skipped items use up no colour.
    int colourIndex = viewportsBefore;
    for (const tlvTreeItemData& item : items) {
        // The case is resolved once: the curve reads this one whatever becomes current meanwhile.
        const tlvReservoirModel* model = g_resModelManager->FindModel(item.m_caseId);
        if (!model || !ActivateCase(item.m_caseId))
            continue;
        const std::string& keyword = item.m_name;
        if (keyword.empty())
            continue;

        pdxCurveSource source;
        source.m_caseId = item.m_caseId;
        source.m_keyword = keyword;
        std::vector<double> ys;
        std::string label;
        ReadItemSeries(model, item, keyword, source, ys, label);
        label = model->GetName() + "|" + label;
        std::vector<double> xs;
        pages::TimeValues(model, xs);

        tlvViewport* viewport = target;
        int viewportIndex = targetIndex;
        if (mode == 0) {
            viewport = AddLinePlotViewport();
            viewportIndex = m_canvas.GetViewportCount() - 1;
        }
        if (!viewport)
            continue;

        // The well switch steps through every well of the plotted cases: each case's names are
        // listed once, and a name already listed is found in a set, not by a walk of the list.
        if (source.m_isWell && listedCases.insert(item.m_caseId).second) {
            std::vector<std::string> wells;
            GetWellNames(model, wells);
            for (const std::string& well : wells)
                if (listedWells.insert(well).second)
                    m_wellNames.Add(well, well);
        }

        auto* line = static_cast<tlvPlotLine*>(viewport->CreatePlotObject(tlvPlotLine::KIND_LINE));
        source.m_curveId = static_cast<int>(line->GetId());
        // SwitchWell follows the curve id from this record back to the line, so the record needs
        // the id of the created object and must go into the list of the same viewport.
        m_curveLists[static_cast<size_t>(viewportIndex)].Add(source.m_curveId, source);
        line->SetData(xs, ys);
        StyleCurve(*line, keyword, CurvePaletteColor(colourIndex++));
        line->m_name = label;
        line->m_legend.SetName(label);
        // Fits both axes to this line's own data; for a later curve of a shared viewport the x
        // part is replaced below.
        line->FitToData();

        tlvPlotAxis2D& yAxis = line->YAxis();
        BlackAxis(yAxis, label);
        yAxis.m_tickCount = tickCount;
        // Upright labels of five-digit rates ran into each other on a short axis.
        yAxis.m_rotatedLabels = false;
        if (mode == 0) {
            yAxis.SetSideFlag(kRight, false);
        } else if (mode == 1 || mode == 3) {
            // Hides the side opposite the current one, then flips side for the next curve. In mode
            // 1, three curves get their axes left, right, left.
            yAxis.SetSideFlag(side == kLeft ? kRight : kLeft, false);
            side = side == kLeft ? kRight : kLeft;
        }

        tlvPlotAxis2D& xAxis = line->XAxis();
        BlackAxis(xAxis, "Days");
        xAxis.SetSideFlag(0, false);
        // Curves of one viewport share the time axis of its first line.
        const talven::canvas::tlvPlotObject* first = viewport->GetPlotObject(0);
        if (mode != 0 && first != line) {
            // A later curve keeps its own y range but copies the time range and turns off side 1
            // as well. UpdateTransform must follow, because the fit above worked with the line's
            // own x range.
            xAxis.m_min = first->XAxis().m_min;
            xAxis.m_max = first->XAxis().m_max;
            xAxis.SetSideFlag(1, false);
            line->UpdateTransform();
        }
    }

    // Restarts the well switch at the first listed well: with wells A, B and C, SwitchWell(1) goes
    // to B next.
    if (m_wellNames.Size() > 0)
        m_curWell = m_wellNames.KeyAt(0);
    char title[64];
    std::snprintf(title, sizeof title, "曲线图(%d)", m_canvas.GetPlotObjectCount());
    SetTitle(title);
    LayoutLinePlot();
    return 0;
}

// The order matters: room for the axes is reserved first, then the canvas is fitted and the
// viewports arranged, and room for the legends comes last. m_viewer may be null, but m_renderer
// must exist as soon as there is a viewport.
void CpondixDoc::LayoutLinePlot()
{
    m_canvas.m_marginBottom = 12;
    m_canvas.m_marginLeft = 5;
    m_canvas.m_background.m_border.m_visible = false;
    // A third or fourth curve of a viewport stacks its axis outside the first two.
    for (int v = 0; v < m_canvas.GetViewportCount(); ++v)
        pages::LeaveRoomForAxes(*m_canvas.GetViewport(v));
    if (m_viewer)
        m_viewer->FitCanvas();
    if (m_canvas.GetViewportCount() == 1) {
        m_canvas.SetGrid(1, 1);
        m_canvas.LayoutViewports();
    } else {
        m_canvas.ArrangeViewports(true, std::max(m_plotColumns, 1));
    }
    for (int v = 0; v < m_canvas.GetViewportCount(); ++v)
        pages::LeaveRoomForLegends(*m_canvas.GetViewport(v), *m_renderer);
    m_canvas.m_redraw = true;
    if (m_viewer)
        m_viewer->Repaint();
}

// Shows the next well for a positive direction, the previous one for a negative direction, and
// reloads the current one for 0. Existing lines get new data instead of being rebuilt, so their
// ids and colours survive. Returns -1 when no well is listed.
int CpondixDoc::SwitchWell(int direction)
{
    const auto count = static_cast<int>(m_wellNames.Size());
    if (count == 0)
        return -1;
    const std::ptrdiff_t found = m_wellNames.IndexOf(m_curWell);
    int position = static_cast<int>(found);
    // Steps wrap at both ends: with three wells, going forward from position 2 gives 0 and going
    // back from 0 gives 2. From a negative position, forward and 0 give the first well and back
    // gives the last.
    if (direction > 0)
        position = position + 1 >= count ? 0 : position + 1;
    else if (direction < 0)
        position = position <= 0 ? count - 1 : position - 1;
    else if (position < 0)
        position = 0;
    const std::string well = m_wellNames.KeyAt(static_cast<size_t>(position));

    for (size_t v = 0; v < m_curveLists.size(); ++v) {
        tlvViewport* viewport = m_canvas.GetViewport(static_cast<int>(v));
        if (!viewport)
            continue;
        auto& curves = m_curveLists[v];
        bool refitted = false;
        for (size_t c = 0; c < curves.Size(); ++c) {
            pdxCurveSource& source = curves.At(c);
            const tlvReservoirModel* model = g_resModelManager->FindModel(source.m_caseId);
            if (!source.m_isWell || !model || !ActivateCase(source.m_caseId))
                continue;
            // A record whose id leads to no line is skipped; dynamic_cast passes a null pointer
            // through as null.
            auto* line = dynamic_cast<tlvPlotLine*>(viewport->FindPlotObjectWithId(source.m_curveId));
            if (!line)
                continue;
            std::vector<double> xs, ys;
            pages::TimeValues(model, xs);
            // Without a summary ys stays empty, so the line loses the old well's values instead of
            // showing them under the new name.
            if (const tlvSummaryResult* summary = pages::SummaryOf(model))
                pages::VectorValues(summary->GetWellVector(well, source.m_keyword), ys);
            // The new data keeps the markers the curve had; a curve that had no point gets its own.
            const std::vector<tlvPointStyle> styles = line->m_pointStyles;
            line->SetData(xs, ys);
            if (styles.empty())
                StyleCurve(*line, source.m_keyword, line->m_lineStyle.m_color);
            else
                line->SetPointStyle(styles.front());
            // The new well's values have a range of their own: an axis the user has not locked
            // follows them, or the curve would be cut at the old well's range.
            if (!viewport->m_zoomLock[1]) {
                // FitToData sets both axes, so the time range is saved and put back: it may be
                // zoomed, or shared with the other curves of the viewport.
                const double xMin = line->XAxis().m_min;
                const double xMax = line->XAxis().m_max;
                line->FitToData();
                line->XAxis().m_min = xMin;
                line->XAxis().m_max = xMax;
                line->UpdateTransform();
                refitted = true;
            }
            // The record follows the shown well but keeps its keyword, so the next switch asks for
            // the same quantity.
            source.m_wellName = well;
            const std::string label = model->GetName() + "|" + well + "|" + source.m_keyword;
            line->m_name = label;
            line->m_legend.SetName(label);
            line->YAxis().m_title.m_text = label;
        }
        // Done once per viewport, after its curves have their new ranges and legend names.
        if (refitted)
            pages::LeaveRoomForLegends(*viewport, *m_renderer);
    }

    m_curWell = well;
    char title[64];
    std::snprintf(title, sizeof title, "曲线(%d)", m_canvas.GetPlotObjectCount());
    SetTitle(title + well);
    m_canvas.m_redraw = true;
    return 0;
}
