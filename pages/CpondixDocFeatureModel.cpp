// The feature-model pages and the setters of their named layers.

#include "pages/CpondixDoc.h"

#include "canvas/tlvMapLabels.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotGrid2D.h"
#include "canvas/tlvPlotLineEx.h"
#include "canvas/tlvViewport.h"
#include "pages/FeaturePageLayers.h"

#include <algorithm>
#include <limits>

using talven::canvas::tlvPlotGrid2D;
using talven::canvas::tlvPlotLine;
using talven::canvas::tlvPlotLineEx;
using talven::canvas::tlvPlotObject;
using talven::canvas::tlvPointPair;
using talven::canvas::tlvPointStyle;
using talven::canvas::tlvViewport;
using talven::geometry::st_voronoi_cell;

using featurepage::CreateLayer;
using featurepage::FollowMaster;
using featurepage::Layer;
using featurepage::MakeFeatureViewport;
using featurepage::SetDrawOrders;

namespace {

constexpr std::uint32_t kCompletionColour = 0x64ff6400; // translucent blue (packed 0xAABBGGRR)
constexpr std::uint32_t kFeatureLabelColour = 0xff000090; // dark red

// The first layer of the page, whose ranges the others follow, takes the extent of every layer's
// data: the completions alone would cut off the grid and the Voronoi cells around them.
void FitPageToLayers(talven::canvas::tlvCanvas2D& canvas)
{
    // Works on the first viewport only and takes its object 0 as the master, so the page builders
    // must create the master layer before the others.
    tlvViewport* viewport = canvas.GetViewport(0);
    tlvPlotObject* master = viewport ? viewport->GetPlotObject(0) : nullptr;
    if (!master)
        return;
    // The limits start inside out, so the first point sets both ends. Without any point xMin stays
    // above xMax, and the check at the end leaves the ranges as they were.
    double xMin = std::numeric_limits<double>::max(), xMax = -xMin, yMin = xMin, yMax = -xMin;
    auto take = [&](double x, double y) {
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    };
    // Visibility is not considered: hidden layers count as well, so showing one later does not
    // need a new range.
    for (int i = 0; i < viewport->GetPlotObjectCount(); ++i) {
        tlvPlotObject* layer = viewport->GetPlotObject(i);
        if (auto* grid = dynamic_cast<tlvPlotGrid2D*>(layer)) {
            // A cell has its extent from the end points of its edges; a cell without edges adds
            // nothing.
            for (const st_voronoi_cell& cell : grid->m_cells)
                for (const auto& edge : cell.edges) {
                    take(edge.x1, edge.y1);
                    take(edge.x2, edge.y2);
                }
        } else if (auto* line = dynamic_cast<tlvPlotLine*>(layer)) {
            // Stops at the shorter of the two arrays, so unequal lengths cannot read past an end.
            for (std::size_t p = 0; p < line->m_xData.size() && p < line->m_yData.size(); ++p)
                take(line->m_xData[p], line->m_yData[p]);
        }
    }
    if (xMin <= xMax)
        master->ApplyDataRanges(xMin, xMax, yMin, yMax);
}

// Compares with the first value exactly, without a tolerance: 3, 3, 3 gives false and 3, 3, 4
// gives true. An empty list gives false, as front() is reached only inside the loop.
bool ValuesDiffer(const std::vector<tlvPointPair>& links)
{
    for (const tlvPointPair& link : links)
        if (link.m_second != links.front().m_second)
            return true;
    return false;
}

} // namespace

// Sets up four named layers, of which only gp receives data here. The layers tr, vn and sg stay
// empty until SetKqPoints or SetGridCells finds them by name, so this page has to be built before
// those calls, and the names must match.
void CpondixDoc::BuildKqAnalysisPage(const std::vector<double>& xs, const std::vector<double>& ys,
                                     const std::vector<std::string>& labels)
{
    m_plotType = PT_KQRESULT;
    SetTitle("模型分析");
    tlvViewport* viewport = MakeFeatureViewport(m_canvas);

    // Created first because the other layers follow its ranges and FitPageToLayers expects the
    // master at index 0.
    auto* points = CreateLayer<tlvPlotLine>(*viewport, tlvPlotObject::KIND_LINE, "gp");
    points->SetLabeledData(xs, ys, labels);
    tlvPointStyle completion;
    completion.m_symbol = 0;
    completion.m_symbolSize = 2;
    completion.m_fillColor = kCompletionColour;
    completion.m_filled = true;
    completion.m_border.m_width = 1;
    completion.m_border.m_visible = true;
    completion.m_border.m_color = 0xff000000;
    completion.m_visible = true;
    points->SetPointStyle(completion);
    // The completions are separate places, so no line joins them.
    points->m_lineStyle.m_visible = false;
    points->m_labelFont.m_visible = true;
    // The completions carry the well names: the feature points' labels give way to them.
    points->m_labelPriority = talven::canvas::tlvMapLabels::WELL_NAME;
    points->m_legend.m_visible = false;
    points->XAxis().m_title.m_text = "X";
    points->YAxis().m_title.m_text = "Y";
    // The master takes its range before the other layers are tied to it below.
    points->FitToData();

    auto* links = CreateLayer<tlvPlotLineEx>(*viewport, tlvPlotObject::KIND_LINE_EX, "tr");
    links->m_pairKind = tlvPlotLineEx::PAIR_LINE;
    links->m_minWidth = links->m_maxWidth = 1;
    links->m_lineStyle.m_visible = false;
    links->m_pairLabelStyle.m_visible = false;
    // The seeds sit on well cells: their labels land on the black well labels, so they take a colour of their own.
    links->m_labelFont.m_color = kFeatureLabelColour;
    featurepage::PutLegendBeside(*links);

    // This grid has neither fill nor labels, which leaves its outlines to lie over the filled
    // cells of sg.
    auto* voronoi = CreateLayer<tlvPlotGrid2D>(*viewport, tlvPlotObject::KIND_GRID, "vn");
    voronoi->m_fillStyle.m_visible = false;
    voronoi->m_labelStyle.m_visible = false;

    auto* cells = CreateLayer<tlvPlotGrid2D>(*viewport, tlvPlotObject::KIND_GRID, "sg");
    cells->m_fillStyle.m_visible = true;
    cells->m_labelStyle.m_visible = false;
    cells->m_edgeStyle.m_color = 0xffc0c0c0;
    cells->m_showColorLegend = true;
    featurepage::PutLegendBelow(*cells);
    cells->m_title = "MAP";

    for (tlvPlotObject* layer : {static_cast<tlvPlotObject*>(links), static_cast<tlvPlotObject*>(voronoi),
                                 static_cast<tlvPlotObject*>(cells)})
        FollowMaster(*layer, *points);
    // The order is given by number because creation order cannot serve: the completions had to be
    // created first as master, yet they have the highest number and are brought to the front.
    SetDrawOrders(*viewport, {{points, 10}, {links, 6}, {voronoi, 5}, {cells, 2}});
    viewport->BringToFront(int(points->m_id));
    featurepage::FinishFeatureViewport(*viewport);
    m_redraw = 1;
    m_canvas.m_redraw = true;
    FitCanvasToView();
}

// Builds a map of three layers. The caller names the point layer and supplies its data; cnm and
// kqg start empty and are filled by SetConnectionLines and SetGridCells. The values in links
// belong to the points here, not to the connections.
void CpondixDoc::BuildKqModelMap(const std::string& pointLayer, const std::string& caption,
                                 const std::vector<double>& xs, const std::vector<double>& ys,
                                 const std::vector<tlvPointPair>& links)
{
    m_plotType = PT_KQRESULT;
    tlvViewport* viewport = MakeFeatureViewport(m_canvas);

    auto* points = CreateLayer<tlvPlotLineEx>(*viewport, tlvPlotObject::KIND_LINE_EX, pointLayer);
    points->SetDataWithValues(xs, ys, links);
    points->FitToData();
    points->SetColorNodeCount(100);
    featurepage::PutLegendBeside(*points);
    // Points and connections have the same caption and legend place, so only the connections show
    // a colour bar.
    points->m_showColorLegend = false;
    points->m_title = caption;
    points->m_lineStyle.m_visible = false;
    points->m_labelFont.m_visible = false;
    points->XAxis().m_title.m_text = "X";
    points->YAxis().m_title.m_text = "Y";

    auto* connections = CreateLayer<tlvPlotLineEx>(*viewport, tlvPlotObject::KIND_LINE_EX, "cnm");
    featurepage::PutLegendBeside(*connections);
    connections->m_showColorLegend = true;
    connections->m_title = caption;
    connections->m_lineStyle.m_visible = false;
    connections->m_labelFont.m_visible = false;
    // The stored switches for connection and grid values are read once, while the page is built.
    // ShowConnectionValues and ShowGridValues change the layers later without writing the switches
    // back.
    connections->m_pairLabelStyle.m_visible = m_showConnValues != 0;
    FollowMaster(*connections, *points);

    auto* cells = CreateLayer<tlvPlotGrid2D>(*viewport, tlvPlotObject::KIND_GRID, "kqg");
    cells->m_fillStyle.m_visible = true;
    featurepage::PutLegendBelow(*cells);
    cells->m_showColorLegend = true;
    cells->m_labelStyle.m_visible = m_showGridValues != 0;
    FollowMaster(*cells, *points);
    SetDrawOrders(*viewport, {{points, 6}, {connections, 5}, {cells, 2}});
    featurepage::FinishFeatureViewport(*viewport);
    m_redraw = 1;
    m_canvas.m_redraw = true;
}

// Replaces the data of a point layer on the current page. Does nothing if the page has no
// tlvPlotLineEx layer of that name.
void CpondixDoc::SetKqPoints(const std::string& name, const std::vector<double>& xs, const std::vector<double>& ys,
                             const std::vector<std::string>& labels, const std::vector<tlvPointStyle>& styles,
                             const std::vector<tlvPointPair>& links)
{
    auto* layer = Layer<tlvPlotLineEx>(m_canvas, name);
    if (!layer)
        return;
    // Has to be read before the new data goes in. Only the first fill sets the colour count and
    // legend place, so later updates keep what the layer has by then.
    const bool first = layer->GetPointCount() == 0;
    layer->SetLabeledDataWithValues(xs, ys, labels, links);
    layer->SetPointStyles(styles);
    layer->m_labelFont.m_visible = true;
    if (first) {
        layer->SetColorNodeCount(100);
        featurepage::PutLegendBeside(*layer);
    }
    // Links of equal values have nothing to tell apart: no colour bar for them.
    layer->m_showColorLegend = ValuesDiffer(links);
    // New points may reach beyond the old extent, so the page range is taken again over every
    // layer.
    FitPageToLayers(m_canvas);
}

// The cells are passed by value and moved into the layer, so a caller that moves its vector in
// avoids a copy. An unknown layer name drops them.
void CpondixDoc::SetGridCells(const std::string& name, const std::string& title, std::vector<st_voronoi_cell> cells)
{
    auto* layer = Layer<tlvPlotGrid2D>(m_canvas, name);
    if (!layer)
        return;
    layer->m_cells = std::move(cells);
    // The value range has to follow the new cells; the old one would belong to the replaced data.
    layer->UpdateValueRange();
    layer->SetColorNodeCount(100);
    layer->m_title = title;
    FitPageToLayers(m_canvas);
}

// Replaces the links of a connection layer. Unlike SetKqPoints and SetGridCells it does not refit
// the page, so the links appear within the ranges already set.
void CpondixDoc::SetConnectionLines(const std::string& name, const std::string& title, const std::vector<double>& xs,
                                    const std::vector<double>& ys, const std::vector<tlvPointPair>& links)
{
    auto* layer = Layer<tlvPlotLineEx>(m_canvas, name);
    if (!layer)
        return;
    // Read before the data is replaced. A layer that already had points keeps its number of
    // colours, so one set to 20 stays at 20, and its legend stays as it was. An empty layer gets
    // 100 colours and a visible colour bar.
    const bool hadPoints = layer->GetPointCount() > 0;
    layer->SetDataWithValues(xs, ys, links);
    layer->m_labelFont.m_visible = false;
    if (hadPoints) {
        layer->SetColorNodeCount(layer->m_colorTable.m_nodeCount);
    } else {
        layer->SetColorNodeCount(100);
        layer->m_showColorLegend = true;
        featurepage::PutLegendBeside(*layer);
    }
    layer->m_title = title;
}

// Like the other Show methods below, this changes only the layer: it requests no redraw, and a
// name without a matching layer has no effect.
void CpondixDoc::ShowLineEx(const std::string& name, bool flag)
{
    if (auto* layer = Layer<tlvPlotLineEx>(m_canvas, name))
        layer->m_visible = flag;
}

// Switches the texts only; the point markers are left to ShowLinePoints.
void CpondixDoc::ShowPointLabels(const std::string& name, bool flag)
{
    if (auto* layer = Layer<tlvPlotLine>(m_canvas, name))
        layer->m_labelFont.m_visible = flag;
}

// Visibility is part of each point's style, so there must be a style for every point before the
// flag can be set.
void CpondixDoc::ShowLinePoints(const std::string& name, bool flag)
{
    auto* layer = Layer<tlvPlotLine>(m_canvas, name);
    if (!layer)
        return;
    const std::size_t count = std::size_t(layer->GetPointCount());
    // Missing styles are copies of the last one: with 5 points and 2 styles, points 3 to 5 take
    // the second style. With no styles at all the default is used. Surplus styles are kept and not
    // touched.
    if (layer->m_pointStyles.size() < count)
        layer->m_pointStyles.resize(count, layer->m_pointStyles.empty() ? tlvPlotLine::DefaultPointStyle()
                                                                        : layer->m_pointStyles.back());
    for (std::size_t i = 0; i < count; ++i)
        layer->m_pointStyles[i].m_visible = flag;
}

void CpondixDoc::ShowGridValues(const std::string& name, bool flag)
{
    if (auto* layer = Layer<tlvPlotGrid2D>(m_canvas, name))
        layer->m_labelStyle.m_visible = flag;
}

void CpondixDoc::ShowConnectionValues(const std::string& name, bool flag)
{
    if (auto* layer = Layer<tlvPlotLineEx>(m_canvas, name))
        layer->m_pairLabelStyle.m_visible = flag;
}

// Looks the layer up by the base class, so it reaches grids and plain lines too, where ShowLineEx
// finds only tlvPlotLineEx layers.
void CpondixDoc::ShowPlotObject(const std::string& name, bool flag)
{
    if (auto* layer = Layer<tlvPlotObject>(m_canvas, name))
        layer->m_visible = flag;
}
