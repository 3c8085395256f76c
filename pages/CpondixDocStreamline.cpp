/*
 * Draws streamlines of one case as a map, with markers at their named end points and connections
 * between those names. BuildStreamlineMap sets the case, property and first time step, creates the
 * plot object and calls UpdateStreamlines, which can refill that object again for another step or
 * setting. An update reads the traces, reduces them to unique end points, brings the source filter
 * up to date and then derives the connections from the same traces. Connections refer to end
 * points by index, so the list of names must not be reordered between those steps.
 */
#include "pages/CpondixDoc.h"

#include "canvas/tlvPlotStreamLine.h"
#include "platform/Prompts.h"
#include "results/ResultsApi.h"
#include "results/tlvEclStreamLineResult.h"
#include "results/tlvResModelManager.h"

#include <set>
#include <unordered_map>
#include <utility>

using talven::canvas::tlvPlotStreamLine;
using talven::canvas::tlvPointPair;
using talven::canvas::tlvPointStyle;
using talven::canvas::tlvViewport;

namespace {

// Used both to create the plot object and to find it again. The static_cast in BuildStreamlineMap
// relies on this kind yielding a tlvPlotStreamLine.
constexpr int kStreamLineKind = 5;
constexpr std::uint32_t kBlack = 0xff000000;
constexpr std::uint32_t kWhite = 0xffffffff;
// Blue sits in the third byte and red in the lowest, so the two constants look swapped to a reader
// used to RGB order.
constexpr std::uint32_t kBlue = 0xffff0000;
constexpr std::uint32_t kRed = 0xff0000ff;
constexpr int kStartFlag = 0;
constexpr int kEndFlag = 1;

// The marker of an end point: a blue-bordered triangle for a start name, a red-bordered circle
// for an end name.
tlvPointStyle EndPointStyle(int flag)
{
    tlvPointStyle style;
    style.m_symbolSize = 5;
    style.m_filled = true;
    style.m_fillColor = kWhite;
    style.m_border.m_width = 1;
    style.m_border.m_visible = true;
    style.m_symbol = flag == kEndFlag ? 0 : 3;
    style.m_border.m_color = flag == kEndFlag ? kRed : kBlue;
    return style;
}

} // namespace

int CpondixDoc::BuildStreamlineMap(int caseId, const std::string& propertyName)
{
    if (propertyName.empty())
        return -1;
    // The case is resolved once: whatever becomes current meanwhile, the page reads this one.
    const tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
    if (!model || !ActivateCase(caseId))
        return -1;
    m_plotType = PT_STREAMLINE;
    m_modelId = caseId;
    m_streamProperty = propertyName;
    // Cleared so that UpdateStreamlines sets the colour nodes afresh instead of keeping a user's
    // range from an earlier map.
    m_userColorRange = 0;
    SetTitle(propertyName);

    std::vector<int> dims;
    GetGridDimensions(model, dims);
    // The dimensions are taken together or not at all: a list of two entries gives 0, 0, 0.
    m_nx = dims.size() >= 3 ? dims[0] : 0;
    m_ny = dims.size() >= 3 ? dims[1] : 0;
    m_nz = dims.size() >= 3 ? dims[2] : 0;

    m_timeSteps.clear();
    if (model->m_streamLines)
        model->m_streamLines->GetStepTimeTexts(m_timeSteps);
    // Stops before the old viewports are removed. The plot type, case, property and title are
    // already the new ones by then.
    if (m_timeSteps.empty()) {
        platform::MessageBox(QString::fromUtf8("获取时间步错误，流线数据为空？"));
        return -1;
    }

    m_canvas.RemoveAllViewports();
    tlvViewport* viewport = m_canvas.AddViewport(0, 0, 200, 100);
    // Equal weights under the aspect lock keep a unit of x as long on screen as a unit of y, so
    // the map is not stretched.
    viewport->m_aspectLock = true;
    viewport->m_xUnitWeight = 1.0;
    viewport->m_yUnitWeight = 1.0;
    viewport->UpdateLayout();
    // Case, property and step must be set before UpdateStreamlines, which reads the traces through
    // them. FitToData follows it because it needs the points.
    m_curTimeStep = 0;
    auto* streamLines = static_cast<tlvPlotStreamLine*>(viewport->CreatePlotObject(kStreamLineKind));
    if (!streamLines)
        return -1;
    UpdateStreamlines();
    streamLines->FitToData();
    m_canvas.m_redraw = true;
    FitCanvasToView();
    return 0;
}

// Refreshes the map in place from the current step, property, filter and display settings. Returns
// -1 when viewport 0 holds no streamline object. The axes are not refitted, so a zoomed view stays
// as it is.
int CpondixDoc::UpdateStreamlines()
{
    tlvViewport* viewport = m_canvas.GetViewport(0);
    auto* streamLines =
        viewport ? dynamic_cast<tlvPlotStreamLine*>(viewport->FindPlotObjectByKind(kStreamLineKind)) : nullptr;
    if (!streamLines)
        return -1;
    streamLines->m_name = "WELLCONN";
    streamLines->m_streamLineStyle.m_width = 2;
    streamLines->m_visible = true;

    std::vector<tlvStreamLineTrace> traces;
    GetStreamlineTraces(m_streamProperty, traces);
    streamLines->m_streamLines = traces;
    // The range must be recomputed from the new traces before it is read back into m_streamMax and
    // m_streamMin.
    streamLines->UpdateValueRange();
    m_streamMax = streamLines->m_valueMax;
    m_streamMin = streamLines->m_valueMin;
    if (!m_userColorRange)
        streamLines->SetColorNodeCount(100);
    streamLines->m_showColorLegend = true;
    streamLines->m_legendLayout = 1;
    streamLines->m_streamLineStyle.m_visible = m_showStreamlines != 0;

    std::vector<double> xs, ys;
    std::vector<std::string> names;
    std::vector<int> flags;
    // The four vectors are parallel: index i is the same end point in each, and so is entry i of
    // the styles built below.
    CollectConnections(traces, xs, ys, names, flags);
    if (m_sourceFilter.Size() == 0) {
        AddSourceNames(names);
    } else {
        // Names new at this step are added as checked, while known ones keep their flag. This has
        // to precede the filtering, where a name missing from the filter does not pass.
        for (const std::string& name : names)
            if (!m_sourceFilter.Find(name))
                m_sourceFilter.Add(name, std::make_unique<bool>(true));
    }
    std::vector<tlvPointStyle> styles;
    styles.reserve(flags.size());
    for (int flag : flags)
        styles.push_back(EndPointStyle(flag));

    std::vector<tlvPointPair> connections;
    FilterConnectionsBySource(traces, names, connections);

    streamLines->SetLabeledDataWithValues(xs, ys, names, connections);
    streamLines->SetPointStyles(styles);
    streamLines->m_pairMarker.m_visible = m_showConnections != 0;
    streamLines->m_maxWidth = m_connMaxSize;
    streamLines->m_minWidth = m_connMinSize;
    streamLines->m_pairKind = m_connType;
    // Value labels belong to the connections: hidden connections show none.
    streamLines->m_pairLabelStyle.m_visible = m_connLabelVisible != 0 && m_showConnections != 0;
    streamLines->m_labelFont.m_visible = true;
    streamLines->m_lineStyle.m_visible = false;
    // The outline of every connection: opaque black, so it can be seen on any colour.
    streamLines->m_pairMarker.m_border = talven::canvas::tlvLineStyle(kBlack, 1);
    return 0;
}

void CpondixDoc::GetStreamlineTraces(const std::string& property, std::vector<tlvStreamLineTrace>& traces) const
{
    // Cleared first, so an unknown case yields no traces rather than those of the last call.
    traces.clear();
    if (const tlvReservoirModel* model = g_resModelManager->FindModel(m_modelId))
        GetStreamLines(model, m_curTimeStep, property, traces);
}

// Lists each end name once, and its first occurrence decides place and marker. For traces A to B
// and then B to C the names are A, B, C; B stays at the last point of the first trace with the end
// flag, although the second trace starts there.
void CpondixDoc::CollectConnections(const std::vector<tlvStreamLineTrace>& traces, std::vector<double>& xs,
                                    std::vector<double>& ys, std::vector<std::string>& names, std::vector<int>& flags)
{
    xs.clear();
    ys.clear();
    names.clear();
    flags.clear();
    std::unordered_map<std::string, size_t> seen;
    auto add = [&](const std::string& name, const tlvStreamLineTrace& trace, bool last, int flag) {
        if (seen.count(name))
            return;
        // The shorter coordinate vector sets the limit, so the index is valid in both: with 5 x
        // and 4 y values the last point is index 3.
        const size_t count = std::min(trace.m_x.size(), trace.m_y.size());
        // A streamline without points still names its wells; they sit at the origin.
        const size_t at = last && count > 0 ? count - 1 : 0;
        seen.emplace(name, names.size());
        names.push_back(name);
        xs.push_back(count > 0 ? trace.m_x[at] : 0.0);
        ys.push_back(count > 0 ? trace.m_y[at] : 0.0);
        flags.push_back(flag);
    };
    for (const tlvStreamLineTrace& trace : traces) {
        add(trace.m_startName, trace, false, kStartFlag);
        add(trace.m_endName, trace, true, kEndFlag);
    }
}

void CpondixDoc::FilterConnectionsBySource(const std::vector<tlvStreamLineTrace>& traces,
                                           const std::vector<std::string>& names,
                                           std::vector<tlvPointPair>& connections) const
{
    connections.clear();
    // The filter's flag of each name (the first entry of a name decides).
    std::unordered_map<std::string, bool> checked;
    for (size_t i = 0; i < m_sourceFilter.Size(); ++i)
        checked.emplace(m_sourceFilter.KeyAt(i), *m_sourceFilter.At(i));
    auto passes = [&](const std::string& name) {
        const auto found = checked.find(name);
        return found != checked.end() && found->second;
    };
    std::unordered_map<std::string, int> index;
    for (size_t i = 0; i < names.size(); ++i)
        index.emplace(names[i], static_cast<int>(i));
    auto indexOf = [&](const std::string& name) {
        // -1 stands for a name absent from names. UpdateStreamlines passes names collected from
        // the same traces, so it does not arise there.
        const auto found = index.find(name);
        return found == index.end() ? -1 : found->second;
    };

    // The pair of names itself is the key: a well name may hold any character.
    std::set<std::pair<std::string, std::string>> accepted;
    for (const tlvStreamLineTrace& trace : traces) {
        // Both ends must be checked: unchecking one name hides its connections in either
        // direction.
        if (m_useSourceFilter && !(passes(trace.m_startName) && passes(trace.m_endName)))
            continue;
        const std::pair<std::string, std::string> key(trace.m_startName, trace.m_endName);
        // Direction counts: A to B and B to A are separate connections, while a further trace from
        // A to B is dropped once the pair is accepted.
        if (accepted.count(key))
            continue;
        const double value = trace.m_values.empty() ? 0.0 : trace.m_values.front();
        if (m_connHideInvalid && value == 0.0)
            continue;
        // Recorded after the zero test, so a hidden zero does not block its pair. With
        // m_connHideInvalid set, traces from A to B with first values 0 and then 3.5 give one
        // connection of 3.5; without it the first trace wins and the value is 0.
        accepted.insert(key);
        connections.push_back({indexOf(key.first), indexOf(key.second), value, value});
    }
}
