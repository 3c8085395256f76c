// The injection optimisation command: on a streamline map, the dialog for the shown step of the
// page's case; its trace lines go to the output pane.

#include "app/CMainFrame.h"
#include "app/COutputBar.h"
#include "app/Resource.h"
#include "dialogs/uiDlgOptInjection.h"
#include "kit/CommandRegistry.h"
#include "pages/CpondixDoc.h"
#include "platform/ModalRunner.h"
#include "platform/Prompts.h"

#include <boost/property_tree/ptree.hpp>

namespace {

// Opens the injection dialog for the step shown on the active streamline page: the page's step,
// date and case go into a property tree that the modal dialog works on. Without an active page
// nothing happens, and another plot type only gets a message.
void OnBtnOptInjection(CMainFrame& frame)
{
    const CpondixDoc* document = GetActivePlotDoc();
    if (!document)
        return;
    if (document->m_plotType != PT_STREAMLINE) {
        platform::MessageBox(QString::fromUtf8("需要显示流线图形，并选择需要优化的时间步，请检查数据重新操作！"));
        return;
    }
    boost::property_tree::ptree settings;
    settings.put("opt.sln_timestep_index", document->m_curTimeStep);
    const int step = document->m_curTimeStep;
    // A step outside the list, such as -1, or 12 with 12 steps, passes an empty date.
    settings.put("opt.datetime", step >= 0 && std::size_t(step) < document->m_timeSteps.size()
                                     ? document->m_timeSteps[std::size_t(step)]
                                     : std::string());
    settings.put("sim.modelid", document->m_modelId);
    uiDlgOptInjection dialog(settings, &frame);
    // Set before OnInitDialog, so lines sent during initialisation also reach the pane.
    dialog.m_output = [&frame](const QString& line) { frame.GetOutputBar().AddMessage(line); };
    dialog.OnInitDialog();
    platform::RunModal(dialog);
}

} // namespace

void CMainFrame::RegisterOptInjectionCommand()
{
    m_commands->Register(IDC_BTN_OPTINJECTION, [this] { OnBtnOptInjection(*this); });
}
