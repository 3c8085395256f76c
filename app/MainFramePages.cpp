// Page-opening commands from the results tree and the layer, time-step and cell-drawing
// commands of grid-map pages.

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "deck/featuremodel/tlvEclDatafile.h"
#include "app/COutputBar.h"
#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "canvas/tlvPlotGrid2D.h"
#include "kit/CommandRegistry.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonComboBox.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "platform/Prompts.h"
#include "util/TreeItemKey.h"

#include <algorithm>

using talven::utils::tlvTreeItemData;

namespace {

// Opens map and curve pages from the selection in the results tree and moves an open map page
// through its layers and time steps. Map commands check the selected key, split it into fields and
// end in OpenGridMapPage; curve commands filter the selection and end in PlotSelectedCurves. The
// stepping commands share one pattern: a rule picks the new combo index, the document stores it,
// and RedrawActivePage refreshes the plot. Combo and document must stay in step, with layers
// counted from 1 in the document and from 0 in the combo.
constexpr int kGridKind = 3;

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The match is exact, and an unknown group gives 0. The value 5 matters most, because it makes
// OpenGridMapPage build a streamline map instead of a grid map.
int PropertyKindOf(const std::string& group)
{
    if (group == "REGIONPROP")
        return 1;
    if (group == "SIMULATE")
        return 2;
    if (group == "SLNPROPS")
        return 5;
    return 0;
}

// The number of slices of a page across its view direction.
int LayerCount(const CpondixDoc& document)
{
    // A grid with nx 10, ny 20 and nz 5 has 5 slices in direction 0, 20 in direction 1 and 10 in
    // direction 2. An unknown direction gives 0, which stops the next-layer command.
    switch (document.m_viewDirection) {
    case 0: return document.m_nz;
    case 1: return document.m_ny;
    case 2: return document.m_nx;
    default: return 0;
    }
}

// Redraws the active page after a layer, step or drawing change.
void RedrawActivePage(CpondixDoc& document, bool refresh)
{
    // A change of layer or step needs the plot refreshed; a flipped visibility switch needs only
    // the repaint.
    if (refresh)
        document.RefreshPlot();
    document.m_redraw = 1;
    if (CpondixView* view = GetActivePlotView())
        view->update();
}

// Tells the heading nodes of the tree from real curves. Only an exact, case-sensitive name counts.
bool IsCategoryName(const std::string& name)
{
    for (const char* category : {"WELLS", "GROUPS", "COMPLETIONS", "AQUIFERS", "REGIONS"})
        if (name == category)
            return true;
    return false;
}

} // namespace

// Returns 0, -1 when no window or document is available, or the non-zero code of the map builder.
// The ribbon and the combos are touched only after a successful build.
int CMainFrame::OpenGridMapPage(int caseId, const std::string& propertyName, int propertyKind)
{
    // The new document is handed over to the window, so it is fetched back from the child frame
    // before use.
    CChildFrame* child = OpenPlotWindow(std::make_unique<CpondixDoc>(), QString::fromStdString(propertyName));
    CpondixDoc* document = child ? child->GetPlotDocument() : nullptr;
    if (!document)
        return -1;
    // A case loaded with its feature grid draws the feature cells.
    if (const tlvEclDatafile* model = m_caseKqModels->Find(caseId);
        propertyKind != 5 && model && !model->m_featureCells.empty()) {
        // Both fields are set before BuildGridMap runs, so the build can already use the feature
        // cells. Streamline maps, kind 5, skip them.
        document->m_useKqCells = 1;
        document->m_kqCells = model->m_featureCells;
    }
    const int result = propertyKind == 5 ? document->BuildStreamlineMap(caseId, propertyName)
                                         : document->BuildGridMap(caseId, propertyName, propertyKind);
    if (result != 0)
        return result;

    ShowRibbonContext(IDC_CTR_GRIDMAP, 1, 1);
    // Read after the build, when the document has its final plot type.
    m_lastPlotType = document->m_plotType;
    // A cross-section opens in the front view; its slices are rows, not layers.
    FillLayerCombo(document);
    FillTimeStepCombo(document, 0);
    // A top view opens at scale 1, a cross-section at 5: the combo shows the one the page has.
    FillYScaleCombo(YScaleSelection(*document));
    document->m_canvas.FitAllPlots();
    m_commands->RequestUpdate();
    return 0;
}

// Translates the group name into a property kind, so a node of group SLNPROPS opens a streamline
// map.
int CMainFrame::OpenPageForTreeNode(int caseId, const std::string& propertyName, const std::string& nodeClass)
{
    return OpenGridMapPage(caseId, propertyName, PropertyKindOf(nodeClass));
}

// Fills the list with the selected tree items that are curves, in selection order, and returns how
// many remain. The filter runs over the whole list, so callers pass an empty one.
int CMainFrame::CollectSelectedCurves(std::vector<tlvTreeItemData>& curves)
{
    std::vector<std::string> keys;
    m_wndWorkSpace->GetSelectedKeys(keys);
    for (const std::string& key : keys)
        curves.emplace_back(key, "@");
    std::erase_if(curves, [this](const tlvTreeItemData& item) {
        const size_t count = item.m_fields.size();
        const std::string& last = item.m_name;
        // An item with fewer than two fields has no next-to-last one; the test keeps the index
        // from wrapping around.
        const std::string secondLast = count >= 2 ? item.m_fields[count - 2] : std::string();
        // An item named WELLS is a heading, and one whose next-to-last field is WELLS sits
        // directly below a heading. Neither is a curve, and nor is the SUMMARY node itself.
        const bool keep = item.GetField(3) == "SUMMARY" && last != "SUMMARY" && !IsCategoryName(last) &&
                          !IsCategoryName(secondLast);
        // Dropped items are named in the output pane, so the user can see what was left out of the
        // plot.
        if (!keep)
            m_wndOutput->AddMessage(QString::fromStdString(last));
        return !keep;
    });
    return static_cast<int>(curves.size());
}

// A line plot of the tree selection: mode 0 one viewport per curve, into the active line plot
// when the user says so; mode 1 all curves in one viewport of a new window. 0; -2 (after saying
// so) without a curve; -3 when no window can be made.
int CMainFrame::PlotSelectedCurves(int mode)
{
    std::vector<tlvTreeItemData> curves;
    if (CollectSelectedCurves(curves) == 0) {
        platform::MessageBox(Utf8("未选择有效的曲线参数，请重新选择"));
        return -2;
    }
    CpondixDoc* document = nullptr;
    CpondixDoc* active = GetActivePlotView() ? GetActivePlotDoc() : nullptr;
    // The question comes last in the condition, so it is asked only in mode 0 with a line plot
    // active. Any answer but Yes leads to a new window.
    if (mode == 0 && active && active->m_plotType == PT_LINE &&
        platform::MessageBox(Utf8("是否绘制到当前曲线图窗口"), QString(), platform::Buttons::YesNo) ==
            platform::Answer::Yes)
        document = active;
    if (!document) {
        CChildFrame* child = OpenPlotWindow(std::make_unique<CpondixDoc>(), Utf8("曲线图"));
        document = child ? child->GetPlotDocument() : nullptr;
    }
    if (!document) {
        platform::MessageBox(Utf8("未定义操作，已退出！"));
        return -3;
    }
    // Runs for a reused page as well as for a new one, with the same curves and mode.
    document->BuildLinePlot(curves, mode);
    document->m_treePane = m_wndWorkSpace;
    ShowRibbonContext(IDC_CTR_LINES, 1, 1);
    m_commands->RequestUpdate();
    return 0;
}

int CMainFrame::PlotCurvesPerViewport()
{
    return PlotSelectedCurves(0);
}

int CMainFrame::PlotCurvesInNewViewport()
{
    return PlotSelectedCurves(1);
}

void CMainFrame::RegisterPageCommands()
{
    kit::CommandRegistry& commands = *m_commands;

    // Opens a grid map (or a streamline map) for the single selected tree item of a group.
    auto openFromTree = [this](const char* marker, std::initializer_list<const char*> groups) {
        const std::string key = m_wndWorkSpace->GetSelectedKey();
        bool marked = false;
        // A quick text search on the raw key. It can match the group name in the wrong place, so
        // the fields are compared exactly further down.
        for (const char* group : groups)
            marked = marked || key.find(std::string(marker) + group) != std::string::npos;
        if (key.empty() || !marked)
            return;
        // Logged before the exact check, so a key refused there still shows up in the output pane.
        m_wndOutput->AddMessage(QString::fromStdString(key));
        const tlvTreeItemData item(key, "@");
        bool inGroup = false;
        for (const char* group : groups)
            inGroup = inGroup || item.GetField(3) == group;
        if (!inGroup || item.m_depth != 3)
            return;
        // Both branches pass the same case, property and kind to OpenGridMapPage; the first goes
        // through OpenPageForTreeNode.
        if (item.GetField(3) == "STREAMLINE")
            OpenPageForTreeNode(item.m_caseId, item.GetField(5), item.GetField(4));
        else
            OpenGridMapPage(item.m_caseId, item.GetField(5), PropertyKindOf(item.GetField(4)));
    };
    // With an empty marker the group name may stand anywhere in the key; with "@", the field
    // separator, it has to start a field.
    commands.Register(IDC_BTN_PLOTGRIDMAP, [openFromTree] { openFromTree("", {"GEOGRID", "SOLUTION"}); });
    commands.Register(IDC_BTN_PLOTSLNMAP, [openFromTree] { openFromTree("@", {"STREAMLINE"}); });
    commands.Register(IDC_BTN_PLOTFREELINES, [this] { PlotCurvesPerViewport(); });
    commands.Register(IDC_BTN_NEWPLOTLINE, [this] { PlotCurvesInNewViewport(); });

    // Steps through a combo: rule gives the new selection from the current one (-1 for none)
    // and the item count, or -1 to do nothing; apply stores it in the document.
    auto step = [](int comboId, auto rule, auto apply) {
        // The frame, combo and document are looked up on each run, so one registered command
        // serves whichever page is active then.
        return [comboId, rule, apply] {
            CMainFrame* frame = GetMainFrame();
            kit::RibbonComboBox* combo = frame ? frame->GetRibbonBar().FindComboBox(comboId) : nullptr;
            CpondixDoc* document = GetActivePlotDoc();
            if (!combo || !document || combo->GetCount() == 0)
                return;
            const int next = rule(*document, combo->GetCurSel(), combo->GetCount());
            if (next < 0)
                return;
            // When the combo itself fired the command, its selection is already the new one and is
            // not set again.
            if (next != combo->GetCurSel())
                combo->SelectItem(next);
            // The document must hold the new index before RedrawActivePage refreshes the plot from
            // it.
            apply(*document, next);
            RedrawActivePage(*document, true);
        };
    };
    // Combo index 0 is layer 1 in the document. Time steps keep the combo's index unchanged.
    auto setLayer = [](CpondixDoc& d, int index) { d.m_layer = index + 1; };
    auto setStep = [](CpondixDoc& d, int index) { d.m_curTimeStep = index; };
    const auto stepCount = [](const CpondixDoc& d) { return static_cast<int>(d.m_timeSteps.size()); };

    // At index 0, or with nothing selected, the rule gives -1 and the command stops without
    // wrapping round.
    commands.Register(IDC_BTN_LAYER_DEC,
                      step(IDC_COMBO_GRIDLAYERS, [](const CpondixDoc&, int a, int) { return a > 0 ? a - 1 : -1; },
                           setLayer));
    commands.Register(IDC_BTN_LAYER_INC, step(IDC_COMBO_GRIDLAYERS,
                                              [](const CpondixDoc& d, int a, int count) {
                                                  // The smaller count wins, so the selection passes
                                                  // neither the slices nor the combo items. With 5 of
                                                  // each, index 3 moves to 4, and 4 gives -1.
                                                  const int layers = std::min(LayerCount(d), count);
                                                  return a + 1 < layers ? a + 1 : -1;
                                              },
                                              setLayer));
    commands.Register(IDC_BTN_TS_BEGIN, step(IDC_COMBO_TIMESTEP,
                                             [stepCount](const CpondixDoc& d, int, int) { return stepCount(d) > 0 ? 0 : -1; },
                                             setStep));
    commands.Register(IDC_BTN_TS_DEC,
                      step(IDC_COMBO_TIMESTEP, [](const CpondixDoc&, int a, int) { return a > 0 ? a - 1 : -1; }, setStep));
    // An empty selection is -1, which passes the comparison but is then refused as a negative
    // index.
    commands.Register(IDC_COMBO_TIMESTEP, step(IDC_COMBO_TIMESTEP,
                                               [stepCount](const CpondixDoc& d, int a, int) { return a < stepCount(d) ? a : -1; },
                                               setStep));
    commands.Register(IDC_BTN_TS_INC, step(IDC_COMBO_TIMESTEP,
                                           [stepCount](const CpondixDoc& d, int a, int count) {
                                               return a + 1 < std::min(stepCount(d), count) ? a + 1 : -1;
                                           },
                                           setStep));
    commands.Register(IDC_BTN_TS_END, step(IDC_COMBO_TIMESTEP,
                                           [stepCount](const CpondixDoc& d, int, int count) {
                                               // With 10 steps and 12 items this gives 9; with no
                                               // steps it gives -1, so nothing happens.
                                               return std::min(stepCount(d), count) - 1;
                                           },
                                           setStep));

    // Flips a drawing flag of the active page and the matching switch of its grid object.
    auto toggle = [](unsigned char CpondixDoc::*flag, bool gridSwitchIsFill) {
        // The pointer to member lets one handler serve both flags; the document is looked up when
        // the command runs.
        return [flag, gridSwitchIsFill] {
            CpondixDoc* document = GetActivePlotDoc();
            if (!document)
                return;
            // The flag flips even when the page has no grid object; only the redraw is skipped
            // then.
            document->*flag = document->*flag ? 0 : 1;
            auto* grid = dynamic_cast<talven::canvas::tlvPlotGrid2D*>(document->m_canvas.FindPlotObjectByKind(kGridKind));
            if (!grid)
                return;
            (gridSwitchIsFill ? grid->m_fillStyle : grid->m_edgeStyle).m_visible = document->*flag != 0;
            // RedrawActivePage sets just the document's flag, so the canvas is marked here.
            document->m_canvas.m_redraw = true;
            RedrawActivePage(*document, false);
        };
    };
    commands.Register(IDC_BTN_GRIDFILLCOLOR, toggle(&CpondixDoc::m_fillCells, true));
    commands.Register(IDC_BTN_SHOWGRIDLINE, toggle(&CpondixDoc::m_showGridLines, false));
}
