// The result page of a case run on an exported feature model: the outline of its feature cells,
// its wells, connection quantities between neighbouring feature cells from the restart results,
// and a kriged map of one cell property.

#include "pages/CpondixDoc.h"

#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLineEx.h"
#include "canvas/tlvPlotScatter.h"
#include "canvas/tlvPlotShapeContainer.h"
#include "canvas/tlvShapePolygon.h"
#include "canvas/tlvViewport.h"
#include "deck/featuremodel/tlvReduGeoGrid.h"
#include "geometry/cellVolumeAndHull.h"
#include "geometry/tlvGContour.h"
#include "geometry/tlvGsKriging.h"
#include "pages/FeaturePageLayers.h"
#include "pages/PoreVolumeMean.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "results/tlvReservoirModel.h"

#include <algorithm>
#include <cmath>

using talven::canvas::tlvPlotLine;
using talven::canvas::tlvPlotLineEx;
using talven::canvas::tlvPlotObject;
using talven::canvas::tlvPlotScatter;
using talven::canvas::tlvPlotShapeContainer;
using talven::canvas::tlvPointPair;
using talven::canvas::tlvShapePolygon;
using talven::canvas::tlvViewport;

namespace {

constexpr int kKrigingColumns = 80;
// The kriging needs more samples than this; with fewer the surface stays empty.
constexpr std::size_t kKrigingMinSamples = 20;

// A restart array of the case at a report time; empty when the case lacks it there.
std::vector<float> RestartArray(const tlvReservoirModel* model, const std::string& name, const std::string& date)
{
    std::vector<float> values;
    if (GetSolutionPropertyAtDate(model, name, date, values) != 0)
        values.clear();
    return values;
}

// The value of an active cell, or false when the array does not reach it.
bool ValueAt(const std::vector<float>& values, std::int32_t active, double& value)
{
    if (active < 0 || std::size_t(active) >= values.size())
        return false;
    value = values[std::size_t(active)];
    return true;
}

} // namespace

void CpondixDoc::BuildKqResultMap(int caseId, const std::string& name, int propertyClass)
{
    SetTitle(name);
    const tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
    if (model)
        ActivateCase(caseId);
    std::vector<int> dims;
    GetGridDimensions(model, dims);
    dims.resize(3, 0);
    m_nx = dims[0];
    m_ny = dims[1];
    m_nz = dims[2];
    m_viewDirection = 0;
    m_layer = 1;
    m_modelId = caseId;
    m_resultPropertyKind = propertyClass;
    (propertyClass != 0 ? m_pointProperty : m_connProperty) = name;
    LoadTimeSteps(model);
    m_plotType = PT_KQRESULT;
    m_canvas.m_layoutRatio = 0.93;
    tlvViewport* viewport = featurepage::MakeFeatureViewport(m_canvas);

    auto* hull = featurepage::CreateLayer<tlvPlotLine>(*viewport, tlvPlotObject::KIND_LINE, "_hp");
    SetKqHullPoints("_hp");
    hull->FitToData();
    // The outline reaches beyond the centres the fit saw: the page shows all of it.
    if (hull->m_region->Size() > 0)
        if (const auto* outline = hull->m_region->At(0); outline && !outline->m_vertices.empty()) {
            double xMin = outline->m_vertices.front().x, xMax = xMin;
            double yMin = outline->m_vertices.front().y, yMax = yMin;
            for (const auto& vertex : outline->m_vertices) {
                xMin = std::min(xMin, vertex.x);
                xMax = std::max(xMax, vertex.x);
                yMin = std::min(yMin, vertex.y);
                yMax = std::max(yMax, vertex.y);
            }
            hull->ApplyDataRanges(xMin, xMax, yMin, yMax);
        }
    talven::canvas::tlvPointStyle centre;
    centre.m_border.m_width = 1;
    centre.m_border.m_visible = true;
    centre.m_border.m_color = 0xff000000;
    centre.m_filled = true;
    centre.m_fillColor = 0xffffffff;
    centre.m_symbol = 0;
    centre.m_symbolSize = 5;
    centre.m_visible = false;
    hull->SetPointStyle(centre);
    hull->m_lineStyle.m_visible = false;
    // The outline is no curve: its legend entry would be a stray marker in the page's corner.
    hull->m_legend.m_visible = false;
    hull->XAxis().m_title.m_text = "X";
    hull->YAxis().m_title.m_text = "Y";

    auto* wells = featurepage::CreateLayer<tlvPlotShapeContainer>(*viewport, tlvPlotObject::KIND_SHAPES, "welltrack");
    AddWellTracks(wells, {});
    featurepage::FollowMaster(*wells, *hull);

    auto* connections = featurepage::CreateLayer<tlvPlotLineEx>(*viewport, tlvPlotObject::KIND_LINE_EX, "connmodel");
    featurepage::FollowMaster(*connections, *hull);
    connections->m_visible = true;
    connections->m_lineStyle.m_visible = false;
    featurepage::PutLegendBeside(*connections);
    connections->m_pairKind = tlvPlotLineEx::PAIR_CURVED;
    connections->m_legend.m_visible = false;
    // A value on every link of a layer covers the map; the colour bar tells them apart.
    connections->m_pairLabelStyle.m_visible = false;
    if (!m_connProperty.empty())
        FillConnectionValues("connmodel");

    auto* surface = featurepage::CreateLayer<tlvPlotScatter>(*viewport, tlvPlotObject::KIND_SCATTER, "kqpresult");
    featurepage::FollowMaster(*surface, *hull);
    featurepage::PutLegendBelow(*surface);
    surface->m_legend.m_visible = false;
    surface->m_showColorLegend = true;
    if (!m_pointProperty.empty())
        FillKrigingMap("kqpresult");

    featurepage::SetDrawOrders(*viewport, {{wells, 10}, {connections, 9}, {surface, 7}, {hull, 0}});
    featurepage::FinishFeatureViewport(*viewport);
    m_redraw = 1;
    m_canvas.m_redraw = true;
}

void CpondixDoc::RefreshKqResultMap()
{
    auto* wells = featurepage::Layer<tlvPlotShapeContainer>(m_canvas, "welltrack");
    if (!wells)
        return;
    AddWellTracks(wells, {});
    // The layer and step commands refresh the page: grid dimensions the connections cannot use
    // end the connection refill, as the page's opening already said, and never the command.
    try {
        if (!m_connProperty.empty())
            FillConnectionValues("connmodel");
    } catch (const std::invalid_argument&) {
    }
    if (!m_pointProperty.empty())
        FillKrigingMap("kqpresult");
}

void CpondixDoc::SetKqHullPoints(const std::string& name)
{
    auto* layer = featurepage::Layer<tlvPlotLine>(m_canvas, name);
    if (!layer)
        return;
    // A case without its feature cells leaves the outline without data.
    std::vector<double> xs, ys, hullX, hullY;
    for (const auto& cell : m_kqCells) {
        xs.push_back(cell.x);
        ys.push_back(cell.y);
    }
    layer->SetData(xs, ys);
    talven::geometry::BuildExpandedHull(xs, ys, hullX, hullY, 0.15, 0.0);
    layer->m_region->Clear();
    auto polygon = std::make_unique<tlvShapePolygon>(0, 0);
    for (std::size_t k = 0; k < hullX.size(); ++k)
        polygon->AddVertex(hullX[k], hullY[k]);
    polygon->m_closed = true;
    layer->m_region->Add(0, std::move(polygon));
    layer->m_drawRegionOutline = true;
}

void CpondixDoc::FillConnectionValues(const std::string& name)
{
    auto* layer = featurepage::Layer<tlvPlotLineEx>(m_canvas, name);
    if (!layer || m_connProperty.empty() || m_timeSteps.empty())
        return;
    if (m_nx < 1 || m_ny < 1 || m_nz < 1)
        throw std::invalid_argument("Dimensions are not input correctly.");
    std::vector<double> xs, ys;
    for (const auto& cell : m_kqCells) {
        xs.push_back(cell.x);
        ys.push_back(cell.y);
    }
    ActivateCase(m_modelId);
    const tlvReservoirModel* model = g_resModelManager->FindModel(m_modelId);
    const std::string date = m_timeSteps[std::size_t(std::clamp(m_curTimeStep, 0, int(m_timeSteps.size()) - 1))];
    const std::vector<float> pressure = RestartArray(model, "PRESSURE", date);
    // Without an RPORV in the restart the INIT pore volume stands in (one value per cell).
    std::vector<float> rporv = RestartArray(model, "RPORV", date);
    const bool initPorv = rporv.empty();
    if (initPorv && GetGeoProperty(model, "PORV", rporv) != 0)
        rporv.clear();
    const std::vector<std::int32_t>* active = GetActiveCellArray(model);
    const double meanPorv = featurepage::MeanPoreVolume(rporv, active, initPorv);
    const std::vector<float> saturation =
        m_connProperty == "CONFWATER" ? RestartArray(model, "SWAT", date)
        : m_connProperty == "CONFOIL" ? RestartArray(model, "SOIL", date)
                                      : std::vector<float>();
    const long long layerCells = (long long)m_nx * m_ny, cells = layerCells * m_nz;
    std::vector<tlvPointPair> links;
    if (m_caseKqGrid && m_caseKqGrid->m_connections && active)
        for (const auto& [c1, c2] : *m_caseKqGrid->m_connections) {
            if (c1 < 0 || c2 < 0 || c1 >= cells || c2 >= cells || std::size_t(c2) >= active->size() ||
                std::size_t(c1) >= active->size())
                continue;
            const std::int32_t a1 = (*active)[std::size_t(c1)], a2 = (*active)[std::size_t(c2)];
            if (a1 < 0 || a2 < 0 || c1 / layerCells + 1 != m_layer || c2 / layerCells + 1 != m_layer)
                continue;
            double p1 = 0, p2 = 0;
            if (!ValueAt(pressure, a1, p1) || !ValueAt(pressure, a2, p2))
                continue;
            // l is the lower pressure; equal pressures keep the listed order.
            const bool firstLow = p1 <= p2;
            const int l = firstLow ? c1 : c2, h = firstLow ? c2 : c1;
            const int point = int(l % layerCells % m_nx), other = int(h % layerCells % m_nx);
            if (std::size_t(std::max(point, other)) >= xs.size())
                continue;
            // Pore volume of a cell: RPORV by its active index, the INIT PORV by its cell number.
            auto porv = [&](int c, std::int32_t a, double& v) {
                return initPorv ? ValueAt(rporv, c, v) : ValueAt(rporv, a, v);
            };
            const std::int32_t al = firstLow ? a1 : a2, ah = firstLow ? a2 : a1;
            const double volumeLh = m_caseKqGrid->m_volume ? m_caseKqGrid->m_volume->Get(l, h) : 0.0;
            const double volumeHl = m_caseKqGrid->m_volume ? m_caseKqGrid->m_volume->Get(h, l) : 0.0;
            double value = 0, vl = 0, vh = 0;
            if (m_connProperty == "CONNTRANS") {
                value = m_caseKqGrid->m_trans ? m_caseKqGrid->m_trans->Get(l, h) : 0.0;
            } else if (m_connProperty == "CONNVOL") {
                if (!porv(l, al, vl) || !porv(h, ah, vh))
                    continue;
                value = vl * volumeLh + vh * volumeHl;
            } else if (m_connProperty == "CONFWATER" || m_connProperty == "CONFOIL") {
                double sl = 0, sh = 0;
                if (!porv(l, al, vl) || !porv(h, ah, vh) || !ValueAt(saturation, al, sl) || !ValueAt(saturation, ah, sh))
                    continue;
                value = meanPorv > 0 ? std::abs(sl * vl * volumeLh + sh * vh * volumeHl) / meanPorv : 0.0;
            } else {
                continue;
            }
            links.push_back({point, other, value, value});
        }
    layer->m_showColorLegend = !links.empty();
    layer->SetDataWithValues(xs, ys, links);
    for (auto& style : layer->m_pointStyles)
        style.m_visible = false;
    layer->m_title = m_kqCaption ? m_kqCaption(m_connProperty) : m_connProperty;
    if (initPorv && m_connProperty != "CONNTRANS")
        layer->m_title += " (INIT PORV)";
    layer->SetColorNodeCount(100);
}

int CpondixDoc::FillKrigingMap(const std::string& name)
{
    auto* layer = featurepage::Layer<tlvPlotScatter>(m_canvas, name);
    if (!layer || m_pointProperty.empty() || (m_resultPropertyKind == 2 && m_timeSteps.empty()))
        return 0;
    ActivateCase(m_modelId);
    const tlvReservoirModel* model = g_resModelManager->FindModel(m_modelId);
    const std::vector<std::int32_t>* active = GetActiveCellArray(model);
    std::vector<float> values;
    if (m_resultPropertyKind == 1) {
        if (GetGeoProperty(model, m_pointProperty, values) != 0)
            values.clear();
    } else if (m_resultPropertyKind == 2) {
        values = RestartArray(model, m_pointProperty,
                              m_timeSteps[std::size_t(std::clamp(m_curTimeStep, 0, int(m_timeSteps.size()) - 1))]);
    } else {
        return 0;
    }
    std::vector<double> xs, ys, samples;
    const std::size_t n = m_kqCells.size();
    for (std::size_t j = 0; j < n && active; ++j) {
        const std::size_t g = std::size_t(std::max(m_layer - 1, 0)) * n + j;
        double value = 0;
        if (g < active->size() && ValueAt(values, (*active)[g], value)) {
            xs.push_back(m_kqCells[j].x);
            ys.push_back(m_kqCells[j].y);
            samples.push_back(value);
        }
    }
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!xs.empty()) {
        const auto [xl, xh] = std::minmax_element(xs.begin(), xs.end());
        const auto [yl, yh] = std::minmax_element(ys.begin(), ys.end());
        x0 = *xl, x1 = *xh, y0 = *yl, y1 = *yh;
    }
    layer->SetData(xs, ys);
    layer->m_sampleValues = samples;
    layer->m_surfaceXMin = x0 - 0.1 * (x1 - x0);
    layer->m_surfaceXMax = x1 + 0.1 * (x1 - x0);
    layer->m_surfaceYMax = y1 + 0.1 * (y1 - y0);
    layer->m_surfaceYMin = y0 - 0.1 * (y1 - y0);
    // Rows follow the samples' aspect: at least two for a flat set, at most five times the
    // columns for a narrow one.
    layer->m_nx = kKrigingColumns;
    layer->m_ny = y1 > y0 && x1 > x0
                      ? int(std::clamp(kKrigingColumns / ((x1 - x0) / (y1 - y0)), 2.0, 5.0 * kKrigingColumns))
                      : 2;
    layer->m_nodeX.clear();
    layer->m_nodeY.clear();
    layer->m_nodeValues.clear();
    layer->m_nodeColors.clear();
    layer->m_contour = std::make_shared<talven::geometry::tlvGContour>();
    const double h = samples.empty() ? 0.0 : std::sqrt(std::abs(x1 - x0) * std::abs(y1 - y0) / double(samples.size()));
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    layer->m_emptyNeighbourhoods = 0;
    // With too few samples for the kriging the samples and their outline show and the surface
    // stays empty (the caller says why).
    if (samples.size() > kKrigingMinSamples && layer->BuildSurfaceGrid() == 0) {
        if (*lowest == *highest) {
            // Kriging one value everywhere only adds rounding noise, which the colours and
            // contours would blow up into a pattern: the surface is that value, without contours.
            std::fill(layer->m_nodeValues.begin(), layer->m_nodeValues.end(), *lowest);
            layer->m_contourLineStyle.m_visible = false;
            layer->m_showContourLabels = false;
        } else {
            talven::utils::tlvGsKriging kriging(20, 0.001, 4 * h);
            layer->KrigeSurface(kriging);
            // The kriging swings beyond its samples between them, a saturation below 0 or a
            // porosity above its largest value: the surface stays within the samples' range.
            for (double& value : layer->m_nodeValues)
                value = std::clamp(value, double(*lowest), double(*highest));
            layer->m_valueMin = *lowest;
            layer->m_valueMax = *highest;
            layer->ComputeContours();
            layer->m_contourLineStyle.m_visible = true;
            layer->m_showContourLabels = true;
        }
    }
    layer->BuildSampleOutline();
    layer->m_clipToRegion = true;
    layer->m_title = m_kqCaption ? m_kqCaption(m_pointProperty) : m_pointProperty;
    layer->SetColorNodeCount(100);
    layer->m_showColorLegend = !layer->m_nodeValues.empty();
    return int(samples.size());
}
