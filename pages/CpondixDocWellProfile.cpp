#include "pages/CpondixDoc.h"

#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "pages/pdxCurveSource.h"
#include "pages/pdxWellProfileSettings.h"
#include "results/ResultsApi.h"
#include "results/tlvCellGeometry.h"
#include "results/tlvGeologicalModel.h"
#include "results/tlvGridGeometry.h"
#include "results/tlvResModelManager.h"
#include "results/tlvWellDynamic.h"

#include <algorithm>
#include <cstdlib>

using talven::canvas::tlvPlotLine;
using talven::canvas::tlvPointStyle;
using talven::canvas::tlvViewport;

namespace {

constexpr int kLineKind = 1;
constexpr int kAnnotationId = 1;
// Share of a column's depth span left free above the shallowest and below the deepest
// connection, so the legend rows at the top of the column cover no point or label.
constexpr double kDepthMargin = 0.1;

// One connection of the well in a cell of the grid, active, with its depth.
struct ProfileCell {
    const tlvIWellConnection* connection = nullptr;
    std::size_t global = 0;
    std::size_t active = 0;
    double depth = 0.0;
    std::string label;
};

template <typename T>
double ValueAt(const std::vector<T>* values, std::size_t index)
{
    return values && index < values->size() ? static_cast<double>((*values)[index]) : 0.0;
}

// The values of one parameter key ("G:", "R:", "X:" or a connection value) in the cells.
std::vector<double> ParameterValues(const tlvReservoirModel& model, const std::string& key, const std::string& time,
                                    const std::vector<ProfileCell>& cells)
{
    const std::size_t colon = key.find(':');
    const std::string prefix = colon == std::string::npos ? std::string() : key.substr(0, colon);
    const std::string name = colon == std::string::npos ? key : key.substr(colon + 1);
    std::vector<double> values;
    values.reserve(cells.size());
    const tlvGeologicalModel* grid = model.m_geologicalModel.get();
    if (prefix == "G") {
        tlvGeologicalProperty* property = grid ? grid->FindRealProperty(name) : nullptr;
        const std::vector<float>* array = property ? property->GetRealArray() : nullptr;
        // PORV holds every cell, inactive ones too.
        for (const ProfileCell& cell : cells)
            values.push_back(ValueAt(array, name == "PORV" ? cell.global : cell.active));
    } else if (prefix == "R") {
        tlvGeologicalProperty* property = grid ? grid->FindIntProperty(name) : nullptr;
        const std::vector<int32_t>* array = property ? property->GetIntArray() : nullptr;
        for (const ProfileCell& cell : cells)
            values.push_back(ValueAt(array, cell.active));
    } else if (prefix == "X") {
        std::vector<float> array;
        GetSolutionPropertyAtDate(&model, name, time, array);
        for (const ProfileCell& cell : cells)
            values.push_back(ValueAt(&array, cell.active));
    } else {
        for (const ProfileCell& cell : cells)
            values.push_back(pondix::ProfileConnectionValue(*cell.connection, name));
    }
    return values;
}

// The well's connections at the time that lie in active cells of the grid, with the true
// vertical depth of each cell's centre; empty when the case lacks the well then.
bool CollectProfileCells(const tlvReservoirModel& model, const std::string& well, const std::string& time,
                         std::vector<ProfileCell>& cells)
{
    cells.clear();
    tlvWellDynamic* dynamic = FindWellDynamic(&model, well, time);
    if (!dynamic)
        return false;
    std::vector<int> dims;
    GetGridDimensions(&model, dims);
    const std::vector<int32_t>* active = GetActiveCellArray(&model);
    tlvGridGeometry* geometry = model.m_geologicalModel ? model.m_geologicalModel->m_gridGeometry.get() : nullptr;
    if (dims.size() < 3 || !active || !geometry)
        return true;
    const int cellCount = geometry->GetCellCount();
    for (std::size_t c = 0; c < dynamic->GetConnectionCount(); ++c) {
        const tlvIWellConnection* connection = dynamic->GetConnection(c);
        int i = 0, j = 0, k = 0;
        connection->GetCellIJK(i, j, k);
        if (i < 1 || j < 1 || k < 1 || i > dims[0] || j > dims[1] || k > dims[2])
            continue;
        const std::size_t global = static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(j - 1) * dims[0] +
                                   static_cast<std::size_t>(k - 1) * dims[0] * dims[1];
        if (global >= active->size() || (*active)[global] < 0 || global >= static_cast<std::size_t>(cellCount))
            continue;
        ProfileCell cell;
        cell.connection = connection;
        cell.global = global;
        cell.active = static_cast<std::size_t>((*active)[global]);
        // The geometry holds elevations (negated depths).
        cell.depth = -static_cast<double>(geometry->GetCell(static_cast<int>(global))->m_centroidZ);
        cell.label = std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k);
        cells.push_back(std::move(cell));
    }
    return true;
}

std::string LineName(int caseId, const std::string& key)
{
    return std::to_string(caseId) + "#" + key;
}

// A new line of a column: no axis sides but the depth axis (left) of the first column's first
// line and each column's first horizontal axis (top); further lines follow the column's first
// line, also when that one was drawn at an earlier time.
void SetUpNewLine(tlvPlotLine& line, tlvViewport& viewport, const std::string& name, const std::string& caseName,
                  bool firstColumn)
{
    for (int bit = 0; bit < 4; ++bit) {
        line.XAxis().SetSideFlag(bit, false);
        line.YAxis().SetSideFlag(bit, false);
    }
    line.XAxis().m_title.m_text = name;
    line.YAxis().m_title.m_text = "深度(m)";
    line.YAxis().m_reversed = true;
    line.XAxis().m_frameStyle.m_visible = true;
    line.XAxis().m_tickCount = 2;
    line.m_legend.m_visible = true;
    line.m_legend.SetName(caseName);
    if (viewport.GetPlotObjectCount() == 1) {
        line.XAxis().SetSideFlag(0, true);
        if (firstColumn)
            line.YAxis().SetSideFlag(2, true);
    } else {
        line.LinkToMaster(*viewport.GetPlotObject(0));
    }
    line.FitToData();
}

} // namespace

void CpondixDoc::BuildWellProfile(int fit)
{
    const pondix::pdxWellProfileSettings& settings = *m_wellProfile;
    SetTitle(settings.m_wellName);
    // Without a report time there is nothing to show.
    if (m_curTimeStep < 0 || static_cast<std::size_t>(m_curTimeStep) >= m_timeSteps.size())
        return;
    const std::string time = m_timeSteps[static_cast<std::size_t>(m_curTimeStep)];
    std::vector<std::string> keys;
    settings.m_paramKeys.GetKeys(keys);
    std::vector<int> caseIds;
    settings.m_caseIds.GetKeys(caseIds);
    const std::size_t n = keys.size();

    struct ColumnRange {
        bool seen = false;
        double xMax = 0, xMin = 0, yMax = 0, yMin = 0;
    };
    std::vector<ColumnRange> ranges(n);
    int ordinal = 0;
    // Lines drawn for another well say nothing of this one: they are not kept.
    const bool sameWell = m_profileWell == settings.m_wellName;
    if (!sameWell)
        m_profileTimes.clear();
    m_profileWell = settings.m_wellName;
    bool anyHasStep = false, anyHasWell = false;
    std::vector<ProfileCell> cells;
    std::vector<std::string> caseTimes;
    for (int caseId : caseIds) {
        ++ordinal;
        // A case that is not loaded (any more) is skipped, never read from another case.
        const tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
        if (!model)
            continue;
        model->GetTimeTexts(caseTimes);
        anyHasStep = anyHasStep || std::find(caseTimes.begin(), caseTimes.end(), time) != caseTimes.end();
        const bool hasWell = CollectProfileCells(*model, settings.m_wellName, time, cells);
        anyHasWell = anyHasWell || hasWell;
        if (hasWell)
            m_profileTimes[caseId] = time;
        const auto shown = m_profileTimes.find(caseId);
        // A case without the well at this time keeps the lines of the time its data is from.
        const std::string legend = shown == m_profileTimes.end() || shown->second == time
                                       ? model->GetName()
                                       : model->GetName() + " (" + shown->second.substr(0, 10) + ")";
        const std::uint32_t colour = CurvePaletteColor(ordinal - 1);
        std::vector<double> depths;
        std::vector<std::string> labels;
        for (const ProfileCell& cell : cells) {
            depths.push_back(cell.depth);
            labels.push_back(cell.label);
        }
        for (std::size_t k = 0; k < n; ++k) {
            tlvViewport* viewport = m_canvas.GetViewport(static_cast<int>(k));
            if (!viewport)
                viewport = m_canvas.AddViewport(0, 0, 100, 100);
            const std::string name = LineName(caseId, keys[k]);
            auto* line = dynamic_cast<tlvPlotLine*>(viewport->FindPlotObjectByName(name));
            if (!hasWell) {
                // Kept data still takes part in the column's common ranges below.
                if (line && !sameWell)
                    line->SetLabeledData({}, {}, {});
                if (!line || line->GetPointCount() == 0)
                    continue;
                line->m_legend.SetName(legend);
                if (fit)
                    line->FitToData();
            } else if (line) {
                line->SetLabeledData(ParameterValues(*model, keys[k], time, cells), depths, labels);
                line->m_legend.SetName(legend);
                if (fit)
                    line->FitToData();
            } else {
                line = dynamic_cast<tlvPlotLine*>(viewport->CreatePlotObject(kLineKind));
                if (!line)
                    continue;
                line->m_name = name;
                line->SetLabeledData(ParameterValues(*model, keys[k], time, cells), depths, labels);
                const std::size_t colon = keys[k].find(':');
                SetUpNewLine(*line, *viewport, colon == std::string::npos ? keys[k] : keys[k].substr(colon + 1),
                             model->GetName(), k == 0);
            }
            // Markers and line in the case's colour, so every case reads apart.
            tlvPointStyle marker;
            marker.m_border.m_color = colour;
            marker.m_border.m_visible = false;
            marker.m_fillColor = colour;
            marker.m_symbolSize = 4;
            line->SetPointStyle(marker);
            line->m_lineStyle.m_color = colour;
            line->m_labelFont.m_visible = true;
            line->m_labelFont.m_color = colour;
            line->m_labelFont.m_fontSize = 7;
            if (fit && line->GetPointCount() > 0) {
                ColumnRange& range = ranges[k];
                const auto& x = line->XAxis();
                const auto& y = line->YAxis();
                if (!range.seen) {
                    range = {true, x.m_max, x.m_min, y.m_max, y.m_min};
                } else {
                    range.xMax = std::max(range.xMax, x.m_max);
                    range.xMin = std::min(range.xMin, x.m_min);
                    range.yMax = std::max(range.yMax, y.m_max);
                    range.yMin = std::min(range.yMin, y.m_min);
                }
            }
        }
    }

    if (fit) {
        for (std::size_t k = 0; k < n; ++k) {
            tlvViewport* viewport = m_canvas.GetViewport(static_cast<int>(k));
            if (!viewport)
                continue;
            viewport->SetActivePlot(viewport->GetPlotObjectCount() > 0 ? 0 : -1);
            for (int caseId : caseIds) {
                auto* line = dynamic_cast<tlvPlotLine*>(viewport->FindPlotObjectByName(LineName(caseId, keys[k])));
                if (!line || !ranges[k].seen)
                    continue;
                const double margin = (ranges[k].yMax - ranges[k].yMin) * kDepthMargin;
                line->SetRanges(ranges[k].xMin, ranges[k].xMax, ranges[k].yMin - margin, ranges[k].yMax + margin);
                if (!line->HasMaster())
                    line->UpdateTransform();
            }
            viewport->SetLegendColumns(2);
        }
    }

    if (tlvViewport* first = m_canvas.GetViewport(0)) {
        // The page says when nothing on it is from the shown time.
        std::string text = settings.m_wellName + " (" + time + ")";
        if (!anyHasStep)
            text += "：所选算例均无此时间步";
        else if (!anyHasWell)
            text += "：所选算例此时均无此井";
        if (auto* annotation = first->FindAnnotation(kAnnotationId))
            annotation->m_text = text;
        else
            first->AddAnnotation(text, kAnnotationId, 5, 5);
    }

    m_canvas.SetGrid(1, static_cast<int>(std::max<std::size_t>(n, 1)));
    // Slightly less than the whole cell, so the range labels of neighbouring columns stay apart.
    m_canvas.m_layoutRatio = 0.95;
    m_canvas.m_marginTop = 80;
    m_canvas.m_marginLeft = 100;
    m_canvas.m_marginRight = 20;
    m_canvas.m_marginBottom = 40;
    m_canvas.m_linked = true;
    m_canvas.LayoutViewports();
    m_canvas.m_redraw = true;
}
