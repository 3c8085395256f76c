// Feature grids beside results: the ".kqg" and ".kqc" files read with a case, the feature cells
// drawn over a grid map (加载网格), and the vertical scale of a page (Y比例).

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COutputBar.h"
#include "app/Resource.h"
#include "canvas/tlvPlotScatter.h"
#include "canvas/tlvViewport.h"
#include "deck/featuremodel/FeatureFiles.h"
#include "deck/featuremodel/tlvEclDatafile.h"
#include "kit/CommandRegistry.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonComboBox.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "platform/Prompts.h"

#include <QString>

// Keeps the feature grid of a case and puts it on result pages. LoadCaseFeatureGrid reads both
// files into one model stored in m_caseKqModels under the case id, and OpenKqResultPage later
// passes that model's cells and reduced grid to a new page before its map is built.
// SetKqResultVisible and the two commands work on the active page instead, setting the redraw
// flags of document and canvas before they update the view. File problems and build errors go to
// the output pane and do not stop the frame.
void CMainFrame::LoadCaseFeatureGrid(int caseId)
{
    auto model = std::make_unique<tlvEclDatafile>();
    std::vector<std::string> problems;
    if (ReadFeatureGridFile(m_kqGridPath, model->m_featureCells, &problems) < 0) {
        // Cells read before the failure are dropped, so OpenKqResultPage sees an empty list and
        // does not switch the page to feature cells.
        model->m_featureCells.clear();
        problems.push_back(m_kqGridPath + ": 特征网格文件无法打开。");
    }
    if (ReadFeatureConnectionFile(m_kqConnPath, *model->m_reducedGrid, &problems) < 0)
        problems.push_back(m_kqConnPath + ": 没有读到连接（文件无法打开或没有 GRIDDEF）。");
    for (const std::string& problem : problems)
        m_wndOutput->AddMessage(QString::fromStdString(problem));
    // The old entry is removed first, so loading a case again replaces its model. The new one is
    // stored even when a file failed, with whatever could be read.
    m_caseKqModels->Remove(caseId);
    m_caseKqModels->Add(caseId, std::move(model));
}

namespace {

// What the kriging of the page's samples could not do, in the output pane.
void ReportKriging(CpondixDoc& document, COutputBar& output)
{
    talven::canvas::tlvViewport* viewport = document.m_canvas.GetViewport(0);
    auto* surface = viewport ? dynamic_cast<talven::canvas::tlvPlotScatter*>(viewport->FindPlotObjectByName("kqpresult"))
                             : nullptr;
    // Without a kriging surface or a chosen point property there is nothing to report, as on a
    // page that shows connections alone.
    if (!surface || document.m_pointProperty.empty())
        return;
    // The limit is inclusive: 20 samples still bring this message, and the count of empty
    // neighbourhoods is looked at from 21 samples on.
    if (surface->m_xData.size() <= 20)
        output.AddMessage(QString::fromUtf8("%1：第%2层只有%3个样本，克里金插值需要20个以上，未生成曲面。")
                              .arg(QString::fromStdString(document.m_pointProperty))
                              .arg(document.m_layer)
                              .arg(surface->m_xData.size()));
    else if (surface->m_emptyNeighbourhoods > 0)
        output.AddMessage(QString::fromUtf8("%1：第%2层有%3个插值节点的搜索范围内没有样本，取0.01。")
                              .arg(QString::fromStdString(document.m_pointProperty))
                              .arg(document.m_layer)
                              .arg(surface->m_emptyNeighbourhoods));
}

} // namespace

// Returns -1 when no page could be opened. A failure while the map is built is reported in the
// output pane and still returns 0, with the page left open.
int CMainFrame::OpenKqResultPage(int caseId, const std::string& name, int propertyClass)
{
    CChildFrame* child = OpenPlotWindow(std::make_unique<CpondixDoc>(), QString::fromStdString(name));
    CpondixDoc* document = child ? child->GetPlotDocument() : nullptr;
    if (!document)
        return -1;
    // The cells must be on the document before BuildKqResultMap runs below. A case with no stored
    // model, or one without cells, leaves these fields at their defaults.
    if (const tlvEclDatafile* model = m_caseKqModels->Find(caseId); model && !model->m_featureCells.empty()) {
        document->m_useKqCells = 1;
        document->m_kqCells = model->m_featureCells;
        document->m_caseKqGrid = model->m_reducedGrid;
    }
    // The page gets its captions through this callback, and a property without a caption is shown
    // under its own name.
    document->m_kqCaption = [this](const std::string& property) {
        const std::string* caption = FindPropertyCaption(property);
        return caption ? *caption : property;
    };
    try {
        document->BuildKqResultMap(caseId, name, propertyClass);
    } catch (const std::exception& error) {
        m_wndOutput->AddMessage(QString::fromStdString(name + ": " + error.what()));
    }
    ReportKriging(*document, *m_wndOutput);
    document->FitCanvasToView();
    ShowRibbonContext(IDC_CTR_GRIDMAP, 1, 1);
    FillLayerCombo(document);
    FillTimeStepCombo(document, 0);
    // The page is built at vertical scale 1, and Y比例 sets it from here.
    FillYScaleCombo(0);
    return 0;
}

int CMainFrame::SetKqResultVisible(const std::string& name, int propertyClass, int show)
{
    CpondixDoc* document = GetActivePlotDoc();
    if (!document || document->m_plotType != PT_KQRESULT)
        return -1;
    // Class 0 is a connection property and lives on "connmodel"; the other classes are point
    // properties on "kqpresult".
    const char* layer = propertyClass != 0 ? "kqpresult" : "connmodel";
    if (show) {
        document->m_resultPropertyKind = propertyClass == 1 ? 1 : 2;
        try {
            if (propertyClass != 0) {
                // The name is stored before the fill, which is given just the layer; ReportKriging
                // reads the same field for its text.
                document->m_pointProperty = name;
                document->FillKrigingMap(layer);
                ReportKriging(*document, *m_wndOutput);
            } else {
                document->m_connProperty = name;
                document->FillConnectionValues(layer);
            }
        } catch (const std::exception& error) {
            m_wndOutput->AddMessage(QString::fromStdString(name + ": " + error.what()));
        }
    }
    // This runs for hiding too, and also after a failed fill, so the visibility follows the
    // request either way.
    document->ShowPlotObject(layer, show != 0);
    document->m_redraw = 1;
    document->m_canvas.m_redraw = true;
    if (CpondixView* view = GetActivePlotView())
        view->update();
    return 0;
}

void CMainFrame::RegisterFeatureGridCommands()
{
    kit::CommandRegistry& commands = *m_commands;

    commands.Register(IDC_BTN_LOADPEBI, [this] {
        CpondixDoc* document = GetActivePlotDoc();
        if (!document || document->m_plotType != PT_GRIDMAP)
            return;
        const QString path = platform::Prompts().OpenFile(QString(), "TALVEN grid file (*.kqg)|*.kqg|", QString());
        if (path.isEmpty())
            return;
        std::vector<talven::geometry::st_voronoi_cell> cells;
        std::vector<std::string> problems;
        const int code = ReadFeatureGridFile(path.toStdString(), cells, &problems);
        for (const std::string& problem : problems)
            m_wndOutput->AddMessage(QString::fromStdString(problem));
        // A file that does not open leaves the page as it was.
        if (code != 0)
            return;
        // The cells go in and the flag is set before RefreshPlot, so the refresh already finds
        // both.
        document->m_kqCells = std::move(cells);
        document->m_useKqCells = 1;
        document->RefreshPlot();
        document->m_redraw = 1;
        document->m_canvas.m_redraw = true;
        document->m_canvas.FitAllPlots();
        if (CpondixView* view = GetActivePlotView())
            view->update();
    });

    // Item s of the combo is the vertical scale s + 1; a locked aspect follows it.
    commands.Register(IDC_COMBO_YSCALE, [this] {
        kit::RibbonComboBox* combo = GetRibbonBar().FindComboBox(IDC_COMBO_YSCALE);
        // A missing combo counts as no selection, and -1 ends the command below.
        const int selection = combo ? combo->GetCurSel() : -1;
        CpondixDoc* document = GetActivePlotDoc();
        talven::canvas::tlvViewport* viewport = document ? document->m_canvas.GetViewport(0) : nullptr;
        if (selection < 0 || !viewport)
            return;
        const double scale = selection + 1;
        viewport->m_yUnitWeight = scale;
        // Both sides must be positive because each can be the divisor below.
        if (viewport->m_aspectLock && viewport->m_width > 0 && viewport->m_height > 0) {
            const double sides = viewport->m_aspectMode == 0 ? double(viewport->m_width) / viewport->m_height
                                                             : double(viewport->m_height) / viewport->m_width;
            // With a viewport of 800 by 400, mode 0, item 2 and an x weight of 1, the scale is 3,
            // the sides give 2 and the factor is 6. In another mode the sides give 0.5 and the
            // factor is 1.5.
            viewport->m_aspectFactor = scale / viewport->m_xUnitWeight * sides;
        }
        // The layout is updated after both the weight and the factor are set, so it does not mix a
        // new scale with an old aspect.
        viewport->UpdateLayout();
        document->m_redraw = 1;
        document->m_canvas.m_redraw = true;
        if (CpondixView* view = GetActivePlotView())
            view->update();
    });
}
