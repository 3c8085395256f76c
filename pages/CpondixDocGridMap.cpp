#include "pages/CpondixDoc.h"

#include "canvas/tlvMapLabels.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotGrid2D.h"
#include "canvas/tlvPlotShapeContainer.h"
#include "canvas/tlvPlotWellTrack.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "results/tlvWellDynamic.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

using talven::canvas::tlvColorRGBi;
using talven::geometry::st_voronoi_cell;
using talven::canvas::tlvPlotGrid2D;
using talven::canvas::tlvPlotShapeContainer;
using talven::canvas::tlvPlotWellTrack;
using talven::canvas::tlvViewport;

namespace {

constexpr int kGridKind = 3;
constexpr int kShapeContainerKind = 6;
// Room below a grid map for its colour bar and the bar's labels.
constexpr int kLegendBand = 56;
constexpr std::uint32_t kBlack = 0xff000000;
constexpr std::uint32_t kLightGrey = 0xffd8d8d8;
constexpr std::uint32_t kBlue = 0xffff0000;
constexpr std::uint32_t kRed = 0xff0000ff;
constexpr std::uint32_t kOffSliceName = 0xff505050;

// The vertical coordinate of a corner: y seen from the top (vertical 1), z from the front (2).
double Vertical(const tlvPoint3f& corner, int vertical)
{
    return vertical == 1 ? corner.y : corner.z;
}

// The centre and edges of a face given by four corners in ring order, in double precision.
st_voronoi_cell FacePolygon(const pdxCellCorners& corners, size_t cell, const int (&ring)[4], int vertical)
{
    st_voronoi_cell polygon;
    for (int c : ring) {
        polygon.x += double(corners.Corner(cell, c).x) / 4.0;
        polygon.y += Vertical(corners.Corner(cell, c), vertical) / 4.0;
    }
    polygon.edges.reserve(4);
    for (int e = 0; e < 4; ++e) {
        const tlvPoint3f& a = corners.Corner(cell, ring[e]);
        const tlvPoint3f& b = corners.Corner(cell, ring[(e + 1) % 4]);
        polygon.edges.push_back({a.x, Vertical(a, vertical), b.x, Vertical(b, vertical)});
    }
    return polygon;
}

// The colour table spans the values of the cells shown, labels included; a map without cells
// keeps its range.
void SpanColorTableOverCells(tlvPlotGrid2D& grid)
{
    if (grid.m_cells.empty())
        return;
    grid.UpdateValueRange();
    grid.m_colorTable.m_minValue = grid.m_valueMin;
    grid.m_colorTable.m_maxValue = grid.m_valueMax;
    grid.m_colorTable.Build();
    grid.m_colorTable.BuildLabels();
}

// Classes have fixed colours and labels; every other property's colours may follow its values.
bool HasClassColors(const std::string& propertyName)
{
    return propertyName == "BLLC";
}

constexpr int kTopRing[4] = {0, 1, 3, 2};
constexpr int kFrontRing[4] = {0, 1, 5, 4};

} // namespace

int CpondixDoc::BuildGridMap(int caseId, const std::string& propertyName, int propertyKind)
{
    // The case is resolved once: whatever becomes current meanwhile, the page reads this one.
    const tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
    if (!model || !ActivateCase(caseId))
        return -1;
    m_plotType = PT_GRIDMAP;
    m_modelId = caseId;
    m_propertyName = propertyName;
    m_propertyKind = propertyKind;
    m_userColorRange = 0;
    SetTitle(propertyName);

    m_cellCorners.Clear();
    if (model->m_geologicalModel && model->m_geologicalModel->m_gridGeometry)
        m_cellCorners = pdxCellCorners(model->m_geologicalModel->m_gridGeometry->m_cells);

    std::vector<int> dims;
    GetGridDimensions(model, dims);
    m_nx = dims.size() == 3 ? dims[0] : 0;
    m_ny = dims.size() == 3 ? dims[1] : 0;
    m_nz = dims.size() == 3 ? dims[2] : 0;
    m_layer = 1;
    // A cross-section opens in the front view; a run on a feature model is one row of feature
    // cells per layer too, but is read from the top.
    if (m_ny == 1 && m_nz > 1 && !m_useKqCells)
        m_viewDirection = 1;

    LoadTimeSteps(model);
    LoadCellValues(model, propertyName, propertyKind);
    std::vector<st_voronoi_cell> cells;
    BuildCellPolygons(cells);

    m_canvas.m_scrollX = m_canvas.m_scrollY = 0;
    m_canvas.m_paintOffsetX = m_canvas.m_paintOffsetY = 0;
    m_canvas.m_width = 1200;
    m_canvas.m_height = 600;
    m_canvas.m_background.m_border.m_visible = false;
    m_canvas.RemoveAllViewports();
    tlvViewport* viewport = m_canvas.AddViewport(0, 0, 200, 100);
    viewport->m_aspectLock = true;
    SetGridViewportScales();

    auto* grid = static_cast<tlvPlotGrid2D*>(viewport->CreatePlotObject(kGridKind));
    if (!grid)
        return -1;
    ReplaceGridCells(std::move(cells));
    // Compact axes draw their labels inside the box: a wider margin keeps the cells clear of
    // them, also in a cross-section whose cells span the whole width.
    grid->m_paddingRatio = 0.1;
    grid->m_labelStyle.m_visible = false;
    grid->m_edgeStyle.m_visible = m_showGridLines != 0;
    grid->m_fillStyle.m_visible = m_fillCells != 0;

    talven::canvas::tlvColorTable& table = grid->m_colorTable;
    if (HasClassColors(propertyName)) {
        // The four classes of the flow-field index, labelled D (lowest) to A.
        table.m_minValue = 1;
        table.m_maxValue = 5;
        table.m_nodeCount = 4;
        table.Build();
        const tlvColorRGBi classColours[] = {{255, 207, 0}, {0, 255, 255}, {0, 128, 255}, {255, 0, 0}};
        for (size_t i = 0; i < table.m_nodeColors.size() && i < 4; ++i)
            table.m_nodeColors[i] = classColours[i];
        table.m_labelCount = 5;
        table.BuildLabels();
        const char* classLabels[] = {"D", "C", "B", "A", ""};
        for (size_t i = 0; i < table.m_labels.size() && i < 5; ++i)
            table.m_labels[i] = classLabels[i];
    } else {
        // The property's range stands for a map without cells (0 to 0 when it is missing).
        table.m_minValue = m_valueMin;
        table.m_maxValue = m_valueMax;
        table.m_nodeCount = 100;
        table.Build();
        table.BuildLabels();
        SpanColorTableOverCells(*grid);
    }
    grid->UpdateCellColors();
    grid->m_edgeStyle.m_color = kBlack;
    grid->m_edgeStyle.m_width = 1;
    grid->XAxis().m_title.m_text = "X";
    grid->YAxis().m_title.m_text = "Y";
    grid->m_name = propertyName;
    grid->FitToData();

    std::vector<std::string> wells;
    GetSolutionWellNames(model, wells);
    if (!wells.empty()) {
        auto* container = static_cast<tlvPlotShapeContainer*>(viewport->CreatePlotObject(kShapeContainerKind));
        if (container) {
            AddWellTracks(container, wells);
            container->FitToData();
            container->LinkToMaster(*grid);
            container->ShowAxes(false);
            container->m_visible = m_showWells != 0;
        }
    }

    viewport->SetCompactAxes(true);
    grid->m_showColorLegend = true;
    grid->m_legendLayout = 2;
    // The colour bar gets a band of its own below the map, so it covers no cell, well or label.
    table.m_legendPosition = 0;
    viewport->m_marginBottom = kLegendBand;
    m_canvas.m_redraw = true;
    FitCanvasToView();
    return 0;
}

int CpondixDoc::RefreshGridMap()
{
    tlvViewport* viewport = m_canvas.GetViewport(0);
    if (!viewport)
        return -1;
    SetGridViewportScales();
    auto* grid = static_cast<tlvPlotGrid2D*>(viewport->FindPlotObjectByKind(kGridKind));
    if (!grid)
        return -1;
    ActivateCase(m_modelId);
    LoadCellValues(g_resModelManager->FindModel(m_modelId), m_propertyName, m_propertyKind);
    std::vector<st_voronoi_cell> cells;
    BuildCellPolygons(cells);
    ReplaceGridCells(std::move(cells));
    if (!grid->m_cells.empty())
        grid->FitToData();
    if (!m_userColorRange && !HasClassColors(m_propertyName))
        SpanColorTableOverCells(*grid);
    grid->UpdateCellColors();
    AddWellTracks(static_cast<tlvPlotShapeContainer*>(viewport->FindPlotObjectByKind(kShapeContainerKind)), {});
    return 0;
}

// Fixed aspect of the first viewport: the front view stretches depth five times.
void CpondixDoc::SetGridViewportScales() const
{
    tlvViewport* viewport = m_canvas.GetViewport(0);
    if (!viewport)
        return;
    viewport->m_xUnitWeight = 1.0;
    viewport->m_yUnitWeight = m_viewDirection == 1 ? 5.0 : 1.0;
    viewport->UpdateLayout();
}

void CpondixDoc::ReplaceGridCells(std::vector<st_voronoi_cell> cells)
{
    tlvViewport* viewport = m_canvas.GetViewport(0);
    if (auto* grid = viewport ? static_cast<tlvPlotGrid2D*>(viewport->FindPlotObjectByKind(kGridKind)) : nullptr)
        grid->m_cells = std::move(cells);
}

void CpondixDoc::LoadCellValues(const tlvReservoirModel* model, const std::string& propertyName, int propertyKind)
{
    m_cellValues.clear();
    if (propertyKind == 0) {
        GetGeoProperty(model, propertyName, m_cellValues);
    } else if (propertyKind == 1) {
        if (model && model->m_geologicalModel)
            if (tlvGeologicalProperty* property = model->m_geologicalModel->FindIntProperty(propertyName))
                if (const std::vector<int32_t>* values = property->GetIntArray())
                    AppendRegionValues(*values);
    } else if (propertyKind == 2) {
        if (m_curTimeStep >= 0 && static_cast<size_t>(m_curTimeStep) < m_timeSteps.size())
            GetSolutionPropertyAtDate(model, propertyName, m_timeSteps[static_cast<size_t>(m_curTimeStep)],
                                      m_cellValues);
    } else {
        return;
    }

    m_valueMax = m_valueMin = 0.0f;
    if (!m_cellValues.empty()) {
        const auto [low, high] = std::minmax_element(m_cellValues.begin(), m_cellValues.end());
        m_valueMin = *low;
        m_valueMax = *high;
    }

    m_cellValueIndex.clear();
    if (propertyName == "PORV") {
        // PORV holds a value for every cell, inactive ones too.
        m_cellValueIndex.resize(m_cellValues.size());
        std::iota(m_cellValueIndex.begin(), m_cellValueIndex.end(), 0);
    } else if (const std::vector<int32_t>* active = GetActiveCellArray(model)) {
        m_cellValueIndex.assign(active->begin(), active->end());
    }
}

void CpondixDoc::BuildCellPolygons(std::vector<st_voronoi_cell>& cells) const
{
    cells.clear();
    if (m_cellValues.empty() || m_nx <= 0 || m_ny <= 0 || m_nz <= 0)
        return;
    const size_t nx = static_cast<size_t>(m_nx), ny = static_cast<size_t>(m_ny), nz = static_cast<size_t>(m_nz);
    const size_t cellCount = nx * ny * nz;
    // The value of global cell g, or null when it has none (inactive, or the arrays are short).
    auto valueOf = [&](size_t g) -> const float* {
        if (g >= m_cellValueIndex.size() || m_cellValueIndex[g] < 0)
            return nullptr;
        const size_t v = static_cast<size_t>(m_cellValueIndex[g]);
        return v < m_cellValues.size() ? &m_cellValues[v] : nullptr;
    };
    const bool haveCorners = m_cellCorners.CellCount() >= cellCount;

    // The feature cells are the top view of a layer; a front view shows the grid's own faces.
    if (m_useKqCells && m_viewDirection == 0) {
        if (m_layer < 1 || static_cast<size_t>(m_layer) > nz)
            return;
        for (size_t i = 0; i < nx * ny && i < m_kqCells.size(); ++i)
            if (const float* value = valueOf(nx * ny * static_cast<size_t>(m_layer - 1) + i)) {
                st_voronoi_cell cell = m_kqCells[i];
                cell.value = *value;
                cells.push_back(std::move(cell));
            }
        return;
    }
    if (!haveCorners)
        return;
    if (m_viewDirection == 0) {
        if (m_layer < 1 || static_cast<size_t>(m_layer) > nz)
            return;
        for (size_t i = 0; i < nx * ny; ++i) {
            const size_t g = nx * ny * static_cast<size_t>(m_layer - 1) + i;
            if (const float* value = valueOf(g); value && m_cellCorners.HasCell(g)) {
                cells.push_back(FacePolygon(m_cellCorners, g, kTopRing, 1));
                cells.back().value = *value;
            }
        }
    } else if (m_viewDirection == 1) {
        if (m_layer < 1 || static_cast<size_t>(m_layer) > ny)
            return;
        for (size_t k = 0; k < nz; ++k)
            for (size_t i = 0; i < nx; ++i) {
                const size_t g = k * nx * ny + static_cast<size_t>(m_layer - 1) * nx + i;
                if (const float* value = valueOf(g); value && m_cellCorners.HasCell(g)) {
                    cells.push_back(FacePolygon(m_cellCorners, g, kFrontRing, 2));
                    cells.back().value = *value;
                }
            }
    }
}

void CpondixDoc::AddWellTracks(tlvPlotShapeContainer* container, std::vector<std::string> wellNames)
{
    if (!container)
        return;
    container->RemoveAllShapes();
    const tlvReservoirModel* model = g_resModelManager->FindModel(m_modelId);
    if (wellNames.empty())
        GetSolutionWellNames(model, wellNames);
    if (m_curTimeStep < 0)
        return;
    container->m_visible = m_showWells != 0;
    const std::string stepText =
        static_cast<size_t>(m_curTimeStep) < m_timeSteps.size() ? m_timeSteps[static_cast<size_t>(m_curTimeStep)] : "";
    const size_t nx = static_cast<size_t>(std::max(m_nx, 0)), ny = static_cast<size_t>(std::max(m_ny, 0));
    const size_t cellCount = nx * ny * static_cast<size_t>(std::max(m_nz, 0));

    // Whether a connection of the well lies within reach slices of the shown one (rows in the
    // front view, layers from the top).
    auto nearSlice = [this](tlvWellDynamic& well, int reach) {
        for (size_t c = 0; c < well.GetConnectionCount(); ++c) {
            int i = 0, j = 0, k = 0;
            well.GetConnection(c)->GetCellIJK(i, j, k);
            if (std::abs((m_viewDirection == 1 ? j : k) - m_layer) <= reach)
                return true;
        }
        return false;
    };
    int shapeId = 0;
    for (const std::string& name : wellNames) {
        tlvWellDynamic* well = FindWellDynamic(model, name, stepText);
        // A cross-section shows the wells in its row and the rows beside it; wells farther off
        // would be projected onto it where they are not.
        if (!well || (m_viewDirection == 1 && !nearSlice(*well, 1)))
            continue;
        auto track = std::make_unique<tlvPlotWellTrack>(++shapeId, kShapeContainerKind);
        track->m_name = name;
        for (size_t c = 0; c < well->GetConnectionCount(); ++c) {
            int i = 0, j = 0, k = 0;
            well->GetConnection(c)->GetCellIJK(i, j, k);
            if (i < 1 || j < 1 || k < 1 || static_cast<size_t>(i) > nx || static_cast<size_t>(j) > ny)
                continue;
            const size_t g = (static_cast<size_t>(k) - 1) * nx * ny + (static_cast<size_t>(j) - 1) * nx +
                             static_cast<size_t>(i) - 1;
            if (g >= cellCount)
                continue;
            double x = 0.0, y = 0.0;
            bool inSlice = false;
            if (m_viewDirection == 1) {
                inSlice = j == m_layer;
                if (m_cellCorners.HasCell(g)) {
                    const st_voronoi_cell face = FacePolygon(m_cellCorners, g, kFrontRing, 2);
                    x = face.x, y = face.y;
                } else {
                    continue;
                }
            } else {
                inSlice = k == m_layer;
                // Feature-model cells are numbered within a layer.
                const size_t columnCell = (static_cast<size_t>(j) - 1) * nx + static_cast<size_t>(i) - 1;
                if (m_useKqCells) {
                    if (columnCell >= m_kqCells.size())
                        continue;
                    x = m_kqCells[columnCell].x, y = m_kqCells[columnCell].y;
                } else if (m_cellCorners.HasCell(g)) {
                    const st_voronoi_cell face = FacePolygon(m_cellCorners, g, kTopRing, 1);
                    x = face.x, y = face.y;
                } else {
                    continue;
                }
            }
            track->m_points.push_back({x, y});
            track->m_markerFill.m_size = 5;
            track->m_lineStyle.m_color = inSlice ? kBlack : kLightGrey;
        }
        // A well the slice does not cross is named in grey, and its name gives way to those it does.
        if (!nearSlice(*well, 0)) {
            track->m_namePriority = talven::canvas::tlvMapLabels::OFF_SLICE_WELL_NAME;
            track->m_nameFont.m_color = kOffSliceName;
        }
        track->m_markerFill.m_color = well->GetWellType() == 2 ? kBlue : kRed;
        track->m_lineStyle.m_width = 2;
        track->UpdateBounds();
        container->AddShape(std::move(track));
    }
}
