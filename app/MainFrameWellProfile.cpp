// The well profile commands: a new well profile page and a change of its settings.

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/Resource.h"
#include "dialogs/uiDlgWellProfileSettings.h"
#include "kit/CommandRegistry.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "pages/pdxWellProfileSettings.h"
#include "platform/ModalRunner.h"
#include "results/tlvResModelManager.h"

#include <algorithm>

namespace {

// The report times of the page's cases, each once, earliest first: a step that only a case off
// the page has would show nothing new. The texts are fixed-width "YYYY-MM-DD HH:MM:SS.ssssss",
// so their order as text is their order in time.
std::vector<std::string> ProfileReportTimes(const pondix::pdxWellProfileSettings& settings)
{
    std::vector<int> ids;
    settings.m_caseIds.GetKeys(ids);
    std::vector<std::string> times, caseTimes;
    for (int id : ids) {
        const tlvReservoirModel* model = g_resModelManager->FindModel(id);
        if (!model)
            continue;
        model->GetTimeTexts(caseTimes);
        times.insert(times.end(), caseTimes.begin(), caseTimes.end());
    }
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

// The settings dialog on settings, measured against original; true after OK.
bool EditProfileSettings(QWidget* owner, pondix::pdxWellProfileSettings& settings,
                         const pondix::pdxWellProfileSettings& original)
{
    uiDlgWellProfileSettings dialog(owner);
    dialog.m_settings = &settings;
    dialog.m_original.CopyFrom(original);
    dialog.OnInitDialog();
    return platform::RunModal(dialog) == QDialog::Accepted;
}

void Repaint(CpondixDoc& document)
{
    document.m_redraw = 1;
    document.m_canvas.m_redraw = true;
    if (CpondixView* view = GetActivePlotView())
        view->update();
}

} // namespace

void CMainFrame::OnBtnPlotWellProfile()
{
    if (g_resModelManager->GetModelIds().empty())
        return;
    pondix::pdxWellProfileSettings settings;
    if (!EditProfileSettings(this, settings, settings))
        return;
    auto created = std::make_unique<CpondixDoc>();
    CpondixDoc* document = created.get();
    document->m_plotType = PT_WELLPROFILE;
    document->m_wellProfile->CopyFrom(settings);
    document->m_timeSteps = ProfileReportTimes(settings);
    document->m_curTimeStep = 0;
    if (!OpenPlotWindow(std::move(created), QString::fromStdString(settings.m_wellName)))
        return;
    // The grid-map context carries the time-step controls; the profile context is in front.
    ShowRibbonContext(IDC_CTR_GRIDMAP, 1, 1);
    ShowRibbonContext(IDC_CTR_WELLPROFILE, 1, 1);
    m_lastPlotType = PT_WELLPROFILE;
    FillTimeStepCombo(document, 0);
    document->m_alongHole = 0;
    document->m_canvas.RemoveAllViewports();
    document->BuildWellProfile(1);
    Repaint(*document);
    m_commands->RequestUpdate();
}

void CMainFrame::OnBtnWellProfileSettings()
{
    CpondixDoc* document = GetActivePlotDoc();
    if (!document || document->m_plotType != PT_WELLPROFILE)
        return;
    // The dialog's moves reach the page only through OK.
    pondix::pdxWellProfileSettings working(*document->m_wellProfile);
    working.m_rebuild = 0;
    if (!EditProfileSettings(this, working, *document->m_wellProfile))
        return;
    document->m_wellProfile->CopyFrom(working);
    if (working.m_rebuild == 1) {
        // Other cases bring other times; the shown one stays, or the first after it.
        std::vector<std::string>& steps = document->m_timeSteps;
        const std::size_t current = static_cast<std::size_t>(std::max(document->m_curTimeStep, 0));
        const std::string shown = current < steps.size() ? steps[current] : std::string();
        steps = ProfileReportTimes(working);
        const auto at = std::lower_bound(steps.begin(), steps.end(), shown);
        document->m_curTimeStep = static_cast<int>(std::min<std::ptrdiff_t>(
            at - steps.begin(), std::max<std::ptrdiff_t>(std::ptrdiff_t(steps.size()) - 1, 0)));
        FillTimeStepCombo(document, document->m_curTimeStep);
        document->m_canvas.RemoveAllViewports();
        document->BuildWellProfile(1);
    } else {
        // Only the well changed: the columns keep the ranges the user zoomed to.
        document->BuildWellProfile(0);
    }
    Repaint(*document);
}

void CMainFrame::RegisterWellProfileCommands()
{
    m_commands->Register(IDC_BTN_PLOT_WELLPROFILE, [this] { OnBtnPlotWellProfile(); });
    m_commands->Register(IDC_BTN_WELLPROFILE_SETTINGS, [this] { OnBtnWellProfileSettings(); });
}
