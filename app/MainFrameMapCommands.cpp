// The display commands of grid-map and streamline pages: first and last layer, the layer combo,
// top and front view, the vertical scale, well tracks, zoom mode, show all, the streamline
// switches and the streamline export.

#include "app/CMainFrame.h"
#include "app/Resource.h"
#include "canvas/tlvPlotStreamLine.h"
#include "kit/CommandRegistry.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonComboBox.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "platform/IncludeFilePrompt.h"
#include "platform/Prompts.h"
#include "results/ResultsApi.h"
#include "util/StringHelpers.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <fstream>

using talven::canvas::tlvPlotStreamLine;

namespace {

constexpr int kStreamLineKind = 5;

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Marks the active page for a full redraw and repaints its view.
void Repaint()
{
    if (CpondixDoc* document = GetActivePlotDoc()) {
        document->m_redraw = 1;
        document->m_canvas.m_redraw = true;
    }
    if (CpondixView* view = GetActivePlotView())
        view->update();
}

// A refresh gives the map its view's own vertical scale; the Y-scale combo shows it.
void RefreshAndRepaint(CpondixDoc& document)
{
    document.RefreshPlot();
    FillYScaleCombo(YScaleSelection(document));
    Repaint();
}

kit::RibbonComboBox* LayerCombo()
{
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->GetRibbonBar().FindComboBox(IDC_COMBO_GRIDLAYERS) : nullptr;
}

tlvPlotStreamLine* StreamLineObject(const CpondixDoc& document)
{
    return dynamic_cast<tlvPlotStreamLine*>(document.m_canvas.FindPlotObjectByKind(kStreamLineKind));
}

// Writes the streamlines of the page's step: "start -> end", then x, y and value per point.
// 0, -1 when the file cannot be opened, -2 when writing it failed.
int WriteStreamlines(const CpondixDoc& document, const std::string& path)
{
    std::ofstream out(path);
    if (!out)
        return -1;
    std::vector<tlvStreamLineTrace> traces;
    document.GetStreamlineTraces(document.m_streamProperty, traces);
    char line[128];
    for (const tlvStreamLineTrace& trace : traces) {
        out << trace.m_startName << " -> " << trace.m_endName << "\n";
        const size_t count = std::min({trace.m_x.size(), trace.m_y.size(), trace.m_values.size()});
        for (size_t i = 0; i < count; ++i) {
            std::snprintf(line, sizeof line, "%.4f  %.4f  %.4f\n", trace.m_x[i], trace.m_y[i], trace.m_values[i]);
            out << line;
        }
    }
    out.close();
    return out ? 0 : -2;
}

} // namespace

void CMainFrame::RegisterMapCommands()
{
    kit::CommandRegistry& commands = *m_commands;
    RegisterMapSettingCommands();
    RegisterWellProfileCommands();

    // First and last layer and the layer combo; the combo holds the slices of the page.
    auto showLayer = [](int index) {
        CpondixDoc* document = GetActivePlotDoc();
        kit::RibbonComboBox* combo = LayerCombo();
        if (!document || !combo || index < 0)
            return;
        combo->SelectItem(index);
        document->m_layer = index + 1;
        RefreshAndRepaint(*document);
    };
    commands.Register(IDC_BTN_TOPLAYER, [showLayer] {
        if (kit::RibbonComboBox* combo = LayerCombo(); combo && combo->GetCount() > 0)
            showLayer(0);
    });
    commands.Register(IDC_BTN_BOTLAYER, [showLayer] {
        if (kit::RibbonComboBox* combo = LayerCombo(); combo && combo->GetCount() > 1)
            showLayer(combo->GetCount() - 1);
    });
    commands.Register(IDC_COMBO_GRIDLAYERS, [showLayer] {
        if (kit::RibbonComboBox* combo = LayerCombo())
            showLayer(combo->GetCurSel());
    });

    // View direction: each direction remembers the slice it showed.
    commands.Register(IDC_BTN_VIEW_FRONT, [] {
        CpondixDoc* document = GetActivePlotDoc();
        if (!document || document->m_viewDirection == 1)
            return;
        if (document->m_viewDirection == 0)
            document->m_sliceK = document->m_layer;
        else if (document->m_viewDirection == 2)
            document->m_sliceI = document->m_layer;
        document->m_layer = document->m_sliceJ;
        document->m_viewDirection = 1;
        FillLayerCombo(document);
        document->RefreshPlot();
        FillYScaleCombo(YScaleSelection(*document));
        document->m_canvas.LayoutViewports();
        Repaint();
    });
    commands.Register(IDC_BTN_VIEW_TOP, [] {
        CpondixDoc* document = GetActivePlotDoc();
        if (!document || document->m_viewDirection == 0)
            return;
        if (document->m_viewDirection == 1)
            document->m_sliceJ = document->m_layer;
        else if (document->m_viewDirection == 2)
            document->m_sliceI = document->m_layer;
        document->m_layer = document->m_sliceK;
        document->m_viewDirection = 0;
        FillLayerCombo(document);
        document->RefreshPlot();
        FillYScaleCombo(YScaleSelection(*document));
        document->m_canvas.LayoutViewports();
        Repaint();
    });

    commands.Register(IDC_BTN_SHOWSIMWELL, [] {
        if (CpondixDoc* document = GetActivePlotDoc()) {
            document->m_showWells = document->m_showWells ? 0 : 1;
            RefreshAndRepaint(*document);
        }
    });
    // Streamline switches; the flags toggle even on a page without streamlines.
    commands.Register(IDC_BTN_SHOWSLN, [] {
        CpondixDoc* document = GetActivePlotDoc();
        if (!document)
            return;
        document->m_showStreamlines = document->m_showStreamlines ? 0 : 1;
        if (tlvPlotStreamLine* streamLines = StreamLineObject(*document)) {
            streamLines->m_streamLineStyle.m_visible = document->m_showStreamlines != 0;
            Repaint();
        }
    });
    commands.Register(IDC_BTN_SHOWSLNWC, [] {
        CpondixDoc* document = GetActivePlotDoc();
        if (!document)
            return;
        document->m_showConnections = document->m_showConnections ? 0 : 1;
        if (StreamLineObject(*document)) {
            document->UpdateStreamlines();
            Repaint();
        }
    });

    commands.Register(IDC_BTN_EXPORT_SLN, [] {
        CpondixDoc* document = GetActivePlotDoc();
        if (!document || document->m_plotType != PT_STREAMLINE || document->m_curTimeStep < 0)
            return;
        QString path;
        if (platform::AskIncludeFileName(path) != 0)
            return;
        const int result = WriteStreamlines(*document, talven::utils::CStringToUtf8(path.toStdWString()));
        if (result == -1) {
            platform::MessageBox(Utf8("打开输出文件错误"));
            return;
        }
        if (result != 0) {
            platform::MessageBox(Utf8("保存文件出错，返回代码(%1)").arg(result));
            return;
        }
        platform::MessageBox(Utf8("流线数据已经导出到") + path);
    });
}
