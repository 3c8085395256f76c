// Feature grids beside results: the ".kqg" and ".kqc" files read with a case, the feature cells
// drawn over a grid map (加载网格), and the vertical scale of a page (Y比例).

#include "app/CMainFrame.h"
#include "app/COutputBar.h"
#include "app/Resource.h"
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

void CMainFrame::LoadCaseFeatureGrid(int caseId)
{
    auto model = std::make_unique<tlvEclDatafile>();
    std::vector<std::string> problems;
    if (ReadFeatureGridFile(m_kqGridPath, model->m_featureCells, &problems) < 0) {
        model->m_featureCells.clear();
        problems.push_back(m_kqGridPath + ": the feature grid file does not open.");
    }
    if (ReadFeatureConnectionFile(m_kqConnPath, *model->m_reducedGrid, &problems) < 0)
        problems.push_back(m_kqConnPath + ": no connections read (the file does not open or has no GRIDDEF).");
    for (const std::string& problem : problems)
        m_wndOutput->AddMessage(QString::fromStdString(problem));
    m_caseKqModels->Remove(caseId);
    m_caseKqModels->Add(caseId, std::move(model));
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
        const int selection = combo ? combo->GetCurSel() : -1;
        CpondixDoc* document = GetActivePlotDoc();
        talven::canvas::tlvViewport* viewport = document ? document->m_canvas.GetViewport(0) : nullptr;
        if (selection < 0 || !viewport)
            return;
        const double scale = selection + 1;
        viewport->m_yUnitWeight = scale;
        if (viewport->m_aspectLock && viewport->m_width > 0 && viewport->m_height > 0) {
            const double sides = viewport->m_aspectMode == 0 ? double(viewport->m_width) / viewport->m_height
                                                             : double(viewport->m_height) / viewport->m_width;
            viewport->m_aspectFactor = scale / viewport->m_xUnitWeight * sides;
        }
        viewport->UpdateLayout();
        document->m_redraw = 1;
        document->m_canvas.m_redraw = true;
        if (CpondixView* view = GetActivePlotView())
            view->update();
    });
}
