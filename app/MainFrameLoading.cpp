// Result loading: the load commands, the loader thread and the timer that watches it.

#include "app/CMainFrame.h"
#include "app/COutputBar.h"
#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "dialogs/uiDlgFileSelection.h"
#include "kit/CommandRegistry.h"
#include "kit/RibbonStatusBar.h"
#include "platform/ModalRunner.h"
#include "platform/Prompts.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"

#include <QLabel>
#include <QTimer>

namespace {

constexpr int kLoadTimerId = 1;
constexpr int kLoadTimerPeriod = 300; // ms

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

QString AskOpenFileName(const char* filter)
{
    return platform::Prompts().OpenFile(QString(), Utf8(filter), QString());
}

} // namespace

// The loader threads. Their inputs are copies; they build the case in an object of their own and
// write it and the result first and then, with release ordering, the done flag that the timer
// reads with acquire ordering. The timer registers the case on the UI thread, so the current
// case changes only there.
void LoadCaseThreadProc(std::string path, unsigned char unified, std::string letters, std::vector<int> steps,
                        std::unique_ptr<tlvReservoirModel>* model, std::vector<std::string>* report, int* result,
                        std::atomic<unsigned char>* done)
{
    *result = LoadModel(path, unified, letters, steps, *model, report);
    done->store(1, std::memory_order_release);
}

void LoadRsmThreadProc(std::string path, std::unique_ptr<tlvReservoirModel>* model, std::vector<std::string>* report,
                       int* result, std::atomic<unsigned char>* done)
{
    *result = LoadRsmModel(path, *model);
    report->clear();
    if (*result == -1)
        report->push_back(path + ": 无法打开");
    else if (*result != 0)
        report->push_back(path + ": 不是可读的运行汇总文件");
    done->store(1, std::memory_order_release);
}

void CMainFrame::RegisterLoadingCommands()
{
    // While a loader runs no second load starts; the commands stay clickable so that they can
    // say why.
    m_commands->Register(IDC_BTN_OPENDATA, [this] { OnBtnOpenData(); });
    m_commands->Register(IDC_BTN_OPENSMRY, [this] { LoadResultFiles("s"); });
    m_commands->Register(IDC_BTN_OPENGRID, [this] { LoadResultFiles("ei"); });
    m_commands->Register(IDC_BTN_OPENSTREAMLINE, [this] { LoadResultFiles("l"); });
    m_commands->Register(IDC_BTN_OPENRSM, [this] { LoadResultFiles("RSM"); });
}

bool CMainFrame::RefusedDuringLoad(const char* command)
{
    if (!m_loading)
        return false;
    m_wndOutput->AddMessage(Utf8("正在加载结果文件，“%1”要等加载完成后才能执行").arg(Utf8(command)));
    return true;
}

void CMainFrame::OnBtnOpenData()
{
    if (RefusedDuringLoad("全部结果"))
        return;
    const QString path =
        AskOpenFileName("ECLIPSE Model file (*.DATA)|*.DATA|ECLIPSE Model Grid file (*.EGRID)|*.EGRID||");
    if (path.isEmpty())
        return;

    std::vector<int> steps;
    uiDlgFileSelection dialog(this);
    dialog.m_dataPath = path.toStdString();
    dialog.m_stepList = &steps;
    dialog.OnInitDialog();
    if (platform::RunModal(dialog) != QDialog::Accepted)
        return;
    m_loadKqGrid = dialog.m_loadKqGridFlag;
    m_kqGridPath = dialog.m_kqGridPath;
    m_kqConnPath = dialog.m_kqConnPath;

    StartLoader([path = path.toStdString(), unified = dialog.m_unified, letters = dialog.m_options, steps,
                 model = &m_loadedModel, report = &m_loadReport](int* result, std::atomic<unsigned char>* done) {
        LoadCaseThreadProc(path, unified, letters, steps, model, report, result, done);
    });
}

void CMainFrame::LoadResultFiles(const std::string& letters)
{
    const bool rsm = letters == "RSM";
    const char* command = rsm ? "RSM文件" : letters == "s" ? "动态曲线" : letters == "l" ? "流线数据" : "网格数据";
    if (RefusedDuringLoad(command))
        return;
    std::string filter;
    if (rsm) {
        filter = "Run summary file (*.RSM)|*.RSM|Extend Run summary file (*.PRSM)|*.PRSM||";
    } else {
        filter = "ECLIPSE Model file (*.DATA)|*.DATA|";
        auto has = [&letters](char c) { return letters.find(c) != std::string::npos; };
        if (has('s'))
            filter += "Summary Spec file (*.SMSPEC)|*.SMSPEC|";
        if (has('e'))
            filter += "EGRID file (*.EGRID)|*.EGRID|";
        if (has('g'))
            filter += "GRID file (*.GRID)|*.GRID|";
        if (has('i'))
            filter += "INIT file (*.INIT)|*.INIT|";
        if (has('l'))
            filter += "SLNSPEC file (*.SLNSPEC)|*.SLNSPEC|";
        filter += "|";
    }
    const QString chosen = AskOpenFileName(filter.c_str());
    if (chosen.isEmpty())
        return;
    const std::string path = chosen.toStdString();

    if (rsm) {
        StartLoader([path, model = &m_loadedModel, report = &m_loadReport](int* result,
                                                                           std::atomic<unsigned char>* done) {
            LoadRsmThreadProc(path, model, report, result, done);
        });
        return;
    }
    unsigned char unified = 0;
    if (letters.find_first_of("egi") == std::string::npos &&
        platform::MessageBox(Utf8("结果格式是 UNIFOUT（统一文件输出） 还是 MULTIOUT（多文件输出） ？ (OK为UNIFOUT)"),
                             QString(), platform::Buttons::YesNo, platform::Icon::Question) == platform::Answer::Yes)
        unified = 1;
    StartLoader([path, unified, letters, model = &m_loadedModel, report = &m_loadReport](
                    int* result, std::atomic<unsigned char>* done) {
        LoadCaseThreadProc(path, unified, letters, {}, model, report, result, done);
    });
}

bool CMainFrame::ReloadCase(int caseId, std::function<void(int)> done)
{
    tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
    if (m_loading || !model)
        return false;
    // The loader reads into a case of its own, so pages and the tree keep reading the old parts
    // on this thread until the new ones are complete.
    auto fresh = std::make_shared<tlvReservoirModel>();
    fresh->m_fileSet = std::make_shared<tlvEclResultFile>(*model->m_fileSet);
    fresh->SetName(model->GetName());
    fresh->SetCaseName(model->GetCaseName());
    fresh->SetCasePath(model->GetCasePath());
    m_reloadModel = fresh;
    m_reloadCaseId = caseId;
    m_reloadDone = std::move(done);
    StartLoader([fresh, report = &m_loadReport](int* result, std::atomic<unsigned char>* finished) {
        *result = fresh->LoadAllFiles();
        *report = fresh->m_loadReport.Lines();
        finished->store(1, std::memory_order_release);
    });
    return true;
}

void CMainFrame::StartLoader(std::function<void(int*, std::atomic<unsigned char>*)> proc)
{
    // The last worker has been joined when its completion was handled.
    if (m_loadThread && m_loadThread->joinable())
        m_loadThread->join();
    m_loadResult = -1;
    m_loadedModel.reset();
    m_loadReport.clear();
    m_loadDone.store(0, std::memory_order_relaxed);
    m_loadThread = std::make_shared<std::thread>(std::move(proc), &m_loadResult, &m_loadDone);
    m_loadProgress = 0;
    m_loading = 1;
    if (!m_loadTimer) {
        m_loadTimer = new QTimer(this);
        m_loadTimer->setObjectName("load-timer");
        m_loadTimer->setInterval(kLoadTimerPeriod);
        connect(m_loadTimer, &QTimer::timeout, this, [this] { OnTimer(kLoadTimerId); });
    }
    m_loadTimer->start();
    m_commands->RequestUpdate();
}

void CMainFrame::OnTimer(int timerId)
{
    if (timerId != kLoadTimerId || !m_loading)
        return;
    if (m_loadDone.load(std::memory_order_acquire) != 1) {
        ShowProgressText(m_reloadModel ? m_reloadModel->GetLoadingFileName() : GetLoadingFileName());
        m_loadProgress += 5;
        if (m_loadProgress > 100)
            m_loadProgress = 5;
        m_wndStatusBar->SetProgress(IDC_PROGRESSBAR, m_loadProgress);
        return;
    }

    m_loadTimer->stop();
    m_loading = 0;
    m_loadProgress = 100;
    // The worker has stored its result before the flag; it only has to return now.
    if (m_loadThread && m_loadThread->joinable())
        m_loadThread->join();
    // A new case is registered here, on the UI thread; the result then holds its id.
    if (m_loadResult == 0 && m_loadedModel)
        m_loadResult = RegisterModel(std::move(m_loadedModel));
    const int result = m_loadResult;
    // What the readers found wrong goes to the output pane, for a failed load beside its code.
    if (result < 0 && !m_reloadModel)
        m_wndOutput->AddMessage(QString::asprintf("打开文件错误，返回值=%d", result));
    for (const std::string& line : m_loadReport)
        m_wndOutput->AddMessage(QString::fromStdString(line));
    if (m_reloadModel) {
        FinishReload(result);
    } else if (result < 0) {
        platform::MessageBox(QString::asprintf("打开文件错误，返回值=%d", result));
    } else {
        m_wndWorkSpace->m_bShowKqBranch = m_loadKqGrid;
        if (m_loadKqGrid)
            LoadCaseFeatureGrid(g_resModelManager->GetCurrentId());
        m_loadKqGrid = 0;
        m_wndWorkSpace->AddCurrentModel();
    }
    ShowProgressText(Utf8("处理完毕").toStdString());
    m_loadKqGrid = 0;
    m_wndStatusBar->SetProgress(IDC_PROGRESSBAR, m_loadProgress);
    m_commands->RequestUpdate();
}

void CMainFrame::FinishReload(int result)
{
    const std::shared_ptr<tlvReservoirModel> fresh = std::move(m_reloadModel);
    const std::function<void(int)> done = std::move(m_reloadDone);
    m_reloadModel.reset();
    m_reloadDone = nullptr;
    tlvReservoirModel* model = g_resModelManager->FindModel(m_reloadCaseId);
    if (result >= 0 && model) {
        // Every part is replaced: whoever held one of the old parts has to fetch it again.
        model->m_geologicalModel = fresh->m_geologicalModel;
        model->m_summary = fresh->m_summary;
        model->m_solution = fresh->m_solution;
        model->m_streamLines = fresh->m_streamLines;
    }
    if (done)
        done(model ? result : -1);
}

void CMainFrame::ShowProgressText(const std::string& text)
{
    if (QLabel* pane = m_wndStatusBar->FindPane(IDC_PANE_INFO)) {
        m_wndStatusBar->SetPaneText(IDC_PANE_INFO, QString::fromStdString(text));
        pane->repaint();
    }
}
