// Commands of line-plot pages and of the plot view: adding curves from the results tree (also
// by dropping them on a viewport), stepping the well, fitting, aligning and locking the axes,
// the zoom mode and the copy to the clipboard.

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "canvas/render/tlvCanvasRendererGDIPlus.h"
#include "canvas/tlvPlotAxis2D.h"
#include "dialogs/uiDlgDataSheet.h"
#include "dialogs/uiDlgLinePlotSettings.h"
#include "kit/CommandRegistry.h"
#include "kit/ExtendedTree.h"
#include "pages/AxisRoom.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "platform/ModalRunner.h"
#include "platform/Prompts.h"
#include "util/TreeItemKey.h"

#include <algorithm>

using talven::canvas::tlvCanvas2D;
using talven::canvas::tlvPlotObject;
using talven::canvas::tlvViewport;
using talven::utils::tlvTreeItemData;

namespace {

// Runs the commands of plot pages: each handler looks up the active document when it is triggered,
// changes the document or its canvas, and in most cases asks the view to repaint. Drops, double
// clicks and the end of a pick arrive as view signals; a drop runs the same registered command as
// the merge button, so both end in MergeSelectedCurves. The document holds the shared state, such
// as the plot type, the lock flags and the zoom mode, and the plot type decides which commands act
// on a page. Ranges have to be changed before the repaint is requested.
QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

void Repaint(CpondixDoc& document)
{
    // The mark is set even when no plot view is active; only the update needs a view.
    document.m_redraw = 1;
    if (CpondixView* view = GetActivePlotView())
        view->update();
}

// Fits every plot of the page to its data; curve pages keep their curves clear of the legends.
void FitAllPlots(CpondixDoc& document)
{
    // The fit comes first, because the room for the legends is made in the ranges it leaves
    // behind.
    document.m_canvas.FitAllPlots();
    const int type = document.m_plotType;
    if (type != PT_LINE && type != PT_COMPOSITE && type != PT_DISPERSITY)
        return;
    for (int v = 0; v < document.m_canvas.GetViewportCount(); ++v)
        pages::LeaveRoomForLegends(*document.m_canvas.GetViewport(v), *document.m_renderer);
}

// Every viewport keeps one axis's range under the lock: bit 0 the horizontal, 1 the vertical.
void ApplyZoomLock(tlvCanvas2D& canvas, int axis, bool locked)
{
    for (int v = 0; v < canvas.GetViewportCount(); ++v) {
        tlvViewport* viewport = canvas.GetViewport(v);
        // Panning and zooming are locked together, since either one would move the axis range.
        viewport->m_panLock[static_cast<size_t>(axis)] = locked;
        viewport->m_zoomLock[static_cast<size_t>(axis)] = locked;
    }
}

// Gives every plot object of each viewport the vertical range that holds all of them.
void UnifyVerticalRanges(tlvCanvas2D& canvas)
{
    for (int v = 0; v < canvas.GetViewportCount(); ++v) {
        tlvViewport* viewport = canvas.GetViewport(v);
        if (viewport->GetPlotObjectCount() == 0)
            continue;
        // Starting from the first object instead of from zero keeps zero out of the result unless
        // an axis includes it. Axes of 10 to 50 and 30 to 80 both become 10 to 80. The axis ranges
        // in force are merged, not the data, so an earlier fit or zoom affects the outcome.
        double low = viewport->GetPlotObject(0)->YAxis().m_min;
        double high = viewport->GetPlotObject(0)->YAxis().m_max;
        for (int i = 1; i < viewport->GetPlotObjectCount(); ++i) {
            low = std::min(low, viewport->GetPlotObject(i)->YAxis().m_min);
            high = std::max(high, viewport->GetPlotObject(i)->YAxis().m_max);
        }
        for (int i = 0; i < viewport->GetPlotObjectCount(); ++i) {
            tlvPlotObject* object = viewport->GetPlotObject(i);
            object->YAxis().m_min = low;
            object->YAxis().m_max = high;
            // The transform is refreshed once both limits are in place, so it never mixes a new
            // limit with an old one.
            object->UpdateTransform();
        }
    }
}

} // namespace

// Returns 0 on success, -2 when no usable curve is selected, -3 without an active view or plot
// document, and -4 when the page is not a line plot. All checks come before BuildLinePlot, so a
// refusal leaves the document as it was.
int CMainFrame::MergeSelectedCurves()
{
    std::vector<tlvTreeItemData> curves;
    if (CollectSelectedCurves(curves) == 0) {
        platform::MessageBox(Utf8("未选择有效的曲线参数，请重新选择"));
        return -2;
    }
    CChildFrame* child = GetActiveChild();
    if (!child || !child->GetActiveView()) {
        platform::MessageBox(Utf8("请显示一个曲线图后再重试"));
        return -3;
    }
    CpondixDoc* document = child->GetPlotDocument();
    if (!document) {
        platform::MessageBox(Utf8("未定义操作，已退出！"));
        return -3;
    }
    if (document->m_plotType != PT_LINE) {
        platform::MessageBox(Utf8("窗口类型不是曲线图！"));
        return -4;
    }
    document->BuildLinePlot(curves, 3);
    // PickEnded looks here for the pane whose drag state it has to clear.
    document->m_treePane = m_wndWorkSpace;
    ShowRibbonContext(IDC_CTR_LINES, 1, 1);
    m_commands->RequestUpdate();
    return 0;
}

void CMainFrame::ConnectPlotView(CpondixView* view)
{
    connect(view, &CpondixView::CurvesDropped, this, [this](CpondixView*) { m_commands->Execute(IDC_BTN_PLOTLINEMERGE); });
    connect(view, &CpondixView::ViewportDoubleClicked, this,
            [this](CpondixView* clicked, int viewport) { EditViewportLines(*clicked, viewport); });
    connect(view, &CpondixView::PickEnded, this, [this](CpondixView* ended) {
        // A document that has not been given a pane falls back to the main workspace pane.
        CWorkSpaceBar* pane = ended->GetDocument()->m_treePane ? ended->GetDocument()->m_treePane : m_wndWorkSpace;
        pane->m_bDragging = 0;
        pane->GetTree()->viewport()->unsetCursor();
    });
}

void CMainFrame::EditViewportLines(CpondixView& view, int index)
{
    CpondixDoc* document = view.GetDocument();
    tlvViewport* viewport = document->m_canvas.GetViewport(index);
    if (!viewport)
        return;
    uiDlgLinePlotSettings dialog(viewport, this);
    // Only an accepted dialog marks the canvas for redrawing, and composite pages then also store
    // the curve styles of this viewport. The view is updated either way.
    if (platform::RunModal(dialog) == QDialog::Accepted) {
        document->m_canvas.m_redraw = true;
        if (document->m_plotType == PT_COMPOSITE)
            document->StoreCurveStyles(index);
    }
    view.update();
}

void CMainFrame::OnBtnShowPlotDataSheet()
{
    const CpondixDoc* document = GetActivePlotDoc();
    if (!document)
        return;
    const int kind = document->m_plotType;
    if (kind != PT_LINE && kind != PT_COMPOSITE && kind != PT_DISPERSITY && kind != PT_WELLPROFILE)
        return;
    uiDlgDataSheet dialog(document, this);
    platform::RunModal(dialog);
}

void CMainFrame::RegisterLinePlotCommands()
{
    kit::CommandRegistry& commands = *m_commands;
    commands.Register(IDC_BTN_PLOTLINEMERGE, [this] { MergeSelectedCurves(); });
    commands.Register(IDC_BTN_SHOW_PLOTDATASHEET, [this] { OnBtnShowPlotDataSheet(); });

    auto onLinePlot = [](auto action) {
        // The returned handler keeps a copy of the action but no document, so it acts on whichever
        // page is active when the command runs. On a page of another type it does nothing.
        return [action] {
            CpondixDoc* document = GetActivePlotDoc();
            if (document && document->m_plotType == PT_LINE)
                action(*document);
        };
    };
    commands.Register(IDC_BTN_LINES_NEXTWELL, onLinePlot([](CpondixDoc& d) {
        d.SwitchWell(1);
        Repaint(d);
    }));
    commands.Register(IDC_BTN_LINES_PREVWELL, onLinePlot([](CpondixDoc& d) {
        d.SwitchWell(-1);
        Repaint(d);
    }));
    commands.Register(IDC_BTN_ZOOMLOCKH, onLinePlot([](CpondixDoc& d) {
        d.m_lockZoomH = d.m_lockZoomH ? 0 : 1;
        // The flag belongs to the document and is written to all viewports, so they share one lock
        // state per axis.
        ApplyZoomLock(d.m_canvas, 0, d.m_lockZoomH != 0);
        Repaint(d);
    }));
    commands.Register(IDC_BTN_ZOOMLOCKV, onLinePlot([](CpondixDoc& d) {
        d.m_lockZoomV = d.m_lockZoomV ? 0 : 1;
        ApplyZoomLock(d.m_canvas, 1, d.m_lockZoomV != 0);
        Repaint(d);
    }));

    commands.Register(IDC_BTN_LINES_AUTOFITWINDOW, [] {
        CpondixDoc* document = GetActivePlotDoc();
        if (!document || document->m_canvas.GetViewportCount() == 0)
            return;
        FitAllPlots(*document);
        Repaint(*document);
    });
    commands.Register(IDC_BTN_UNIFY_ALLAXISV, [] {
        if (CpondixDoc* document = GetActivePlotDoc()) {
            UnifyVerticalRanges(document->m_canvas);
            Repaint(*document);
        }
    });
    commands.Register(IDC_BTN_IMG_TO_CLIP, [] {
        if (CpondixView* view = GetActivePlotView()) {
            // Both flags are set before update(), which only schedules a paint; the copy is left
            // to the view and has not happened when this handler returns.
            view->m_redrawView = 1;
            view->m_copyToClipboard = 1;
            view->update();
        }
    });
    commands.Register(IDC_BTN_ZOOM, [] {
        CpondixDoc* document = GetActivePlotDoc();
        if (!document)
            return;
        tlvCanvas2D& canvas = document->m_canvas;
        document->m_zoomMode = document->m_zoomMode ? 0 : 1;
        // An unfinished pan or box is dropped before the mode changes, so that it cannot carry
        // over into the next mode.
        if (canvas.m_operationMode == tlvCanvas2D::MODE_PAN)
            canvas.m_panState.Reset();
        else if (canvas.m_operationMode == tlvCanvas2D::MODE_SELECT)
            canvas.m_boxState.Reset();
        // From zoom mode 0 the first click gives MODE_ZOOM_BOX and the second gives MODE_PAN; a
        // selection mode that was active before is not restored.
        canvas.m_operationMode = document->m_zoomMode ? tlvCanvas2D::MODE_ZOOM_BOX : tlvCanvas2D::MODE_PAN;
    });
    commands.Register(IDC_BTN_AUTOFIT, [] {
        CpondixDoc* document = GetActivePlotDoc();
        if (!document)
            return;
        tlvCanvas2D& canvas = document->m_canvas;
        // The aspect ratio is locked only when the page has a single viewport; pages with several
        // just get their plots fitted.
        if (canvas.GetViewportCount() == 1) {
            document->FitCanvasToView();
            tlvViewport* viewport = canvas.GetViewport(0);
            viewport->m_aspectLock = true;
            viewport->m_aspectMode = 0;
            // The check prevents a division by zero, and an empty viewport keeps its previous
            // factor. The cast avoids integer division: 800 by 400 with unit weights y = 2 and x =
            // 1 gives 2.0 * 2 = 4.
            if (viewport->m_width > 0 && viewport->m_height > 0)
                viewport->m_aspectFactor = static_cast<double>(viewport->m_width) / viewport->m_height *
                                           (viewport->m_yUnitWeight / viewport->m_xUnitWeight);
        }
        FitAllPlots(*document);
        Repaint(*document);
    });
}
