// What the ribbon shows of the active document window: its context categories and the layer,
// Y-scale and time-step combo boxes.

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/Resource.h"
#include "canvas/tlvViewport.h"
#include "kit/RibbonBar.h"
#include "pages/CpondixDoc.h"

#include <algorithm>

namespace {

CChildFrame* ActiveChild()
{
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetActiveChild() : nullptr;
}

} // namespace

CpondixDoc* GetActivePlotDoc()
{
    CChildFrame* child = ActiveChild();
    return child ? child->GetPlotDocument() : nullptr;
}

// A child window without a plot document gives null even if it could return a view, so a non-null
// view here implies that GetActivePlotDoc has a document too.
CpondixView* GetActivePlotView()
{
    CChildFrame* child = ActiveChild();
    return child && child->GetPlotDocument() ? child->GetPlotView() : nullptr;
}

// The two flags are read differently: a nonzero show makes the category visible, but it comes to
// the front only when show and activate are both exactly 1. A show of 2 displays it without
// activating it.
void ShowRibbonContext(int contextId, int show, int activate)
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    kit::RibbonBar& ribbon = frame->GetRibbonBar();
    ribbon.ShowContextCategories(contextId, show != 0);
    if (show == 1 && activate == 1)
        ribbon.ActivateContextCategory(contextId);
}

namespace {

kit::RibbonComboBox* FindCombo(int id)
{
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetRibbonBar().FindComboBox(id) : nullptr;
}

void FillNumbers(kit::RibbonComboBox& combo, int count, int selection)
{
    combo.RemoveAllItems();
    for (int i = 1; i <= count; ++i)
        combo.AddItem(QString::number(i));
    // The selection is a zero-based index; an empty list gets -1, meaning no selection.
    combo.SelectItem(count > 0 ? selection : -1);
}

} // namespace

void FillLayerCombo(const CpondixDoc* document)
{
    kit::RibbonComboBox* combo = FindCombo(IDC_COMBO_GRIDLAYERS);
    if (!combo || !document)
        return;
    // Slices run across the view direction: layers from the top, rows from the front.
    int count = 0;
    switch (document->m_viewDirection) {
    case 0: count = document->m_nz; break;
    case 1: count = document->m_ny; break;
    case 2: count = document->m_nx; break;
    default: break;
    }
    // m_layer counts from 1 and combo entries from 0, so layer 3 selects index 2, whose text is
    // "3".
    FillNumbers(*combo, std::max(count, 0), document->m_layer - 1);
}

void FillYScaleCombo(int selection)
{
    kit::RibbonComboBox* combo = FindCombo(IDC_COMBO_YSCALE);
    if (!combo)
        return;
    // The list has at least 20 entries and grows to hold the selection: index 24 makes 25 entries,
    // with the last one selected.
    FillNumbers(*combo, std::max(selection + 1, 20), selection);
}

int YScaleSelection(const CpondixDoc& document)
{
    const talven::canvas::tlvViewport* viewport = document.m_canvas.GetViewport(0);
    const double scale = viewport ? viewport->m_yUnitWeight : 1.0;
    // The fraction is cut off: a weight of 5.7 gives index 4, the entry "5". Weights up to 1, or a
    // missing viewport, give the first entry.
    return scale > 1.0 ? static_cast<int>(scale) - 1 : 0;
}

void FillTimeStepCombo(const CpondixDoc* document, int selection)
{
    kit::RibbonComboBox* combo = FindCombo(IDC_COMBO_TIMESTEP);
    if (!combo || !document)
        return;
    combo->RemoveAllItems();
    for (const std::string& step : document->m_timeSteps)
        combo->AddItem(QString::fromStdString(step));
    combo->SelectItem(selection);
}
