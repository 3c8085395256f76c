// The deck editor's simulator controls and the run of the open deck in OPM Flow, watched
// through the process's signals and judged from the print file it leaves.

#include "dialogs/SimulatorRun.h"
#include "dialogs/uiDlgDataEditor.h"
#include "platform/AppSettings.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The simulator list; every entry but the streamline one runs flow, which takes the model
// (black oil, compositional, thermal) from the deck's RUNSPEC.
const char* const kSimulatorEntries[] = {"黑油", "组分", "热采", "流线"};
// The position of the streamline entry in the list above; both must change together if the list is
// reordered.
constexpr int kStreamlineEntry = 3;

// Start failures, in the codes the message has always carried.
constexpr int kFileNotFound = 2;
constexpr int kAccessDenied = 5;

QString StartFailureText(int code)
{
    switch (code) {
    case kFileNotFound: return Text("指定文件不存在");
    case kAccessDenied: return Text("訪问指定文件被拒绝");
    default: return Text("未知错误");
    }
}

} // namespace

// The stored version must be read before FillVersionList, which looks for m_simVersion to choose
// the row.
void uiDlgDataEditor::FillSimulatorControls()
{
    const platform::SimulatorSettings settings = platform::ReadSimulatorSettings(*platform::OpenSettings());
    m_simVersion = settings.version;
    FillVersionList(settings.homePath);
    m_simulatorCombo->clear();
    for (const char* entry : kSimulatorEntries)
        m_simulatorCombo->addItem(Text(entry));
    m_simulatorCombo->setCurrentIndex(0);
}

// Row i of the list belongs to m_simPrograms[i]. RunSimulator picks the program by row, so the two
// must be filled and cleared together.
int uiDlgDataEditor::FillVersionList(const QString& home)
{
    m_versionCombo->clear();
    m_simPrograms.clear();
    for (const SimulatorVersion& version : ListVersionFolders(home, QDate::currentDate().year())) {
        m_versionCombo->addItem(version.name);
        m_simPrograms.push_back(version.program);
    }
    // Without version folders, the one flow there is, with the version it reports.
    if (m_simPrograms.empty()) {
        const QString program = FindDefaultFlow(home);
        const QString version = QueryFlowVersion(program);
        // A program that reports no version is not listed. The list then stays empty and
        // RunSimulator ends with kRunNoVersion.
        if (!version.isEmpty()) {
            m_versionCombo->addItem(version);
            m_simPrograms.push_back(program);
        }
    }
    if (m_versionCombo->count() > 0) {
        // findText gives -1 when the stored version is no longer there; the first row is chosen
        // then.
        const int stored = m_versionCombo->findText(m_simVersion);
        m_versionCombo->setCurrentIndex(stored >= 0 ? stored : 0);
    }
    return m_versionCombo->count();
}

void uiDlgDataEditor::ChooseSimulatorHome()
{
    auto settings = platform::OpenSettings();
    platform::SimulatorSettings simulator = platform::ReadSimulatorSettings(*settings);
    const QString start = !simulator.homePath.isEmpty() && QFileInfo(simulator.homePath).isDir() ? simulator.homePath : QDir::homePath();
    const QString folder = platform::Prompts().BrowseFolder(Text("请选择文件夹"), start);
    if (folder.isEmpty())
        return;
    platform::MessageBox(folder);
    // The list follows the chosen folder at once, even when the test below does not let the folder
    // into the settings.
    FillVersionList(folder);
    // A folder is kept only when it holds a simulator of its own; the one on the search path
    // needs no home folder.
    if (!ListVersionFolders(folder, QDate::currentDate().year()).empty() || !FindFlowInFolder(folder).isEmpty()) {
        simulator.homePath = folder;
        platform::WriteSimulatorSettings(*settings, simulator);
    }
}

void uiDlgDataEditor::StoreSimulatorVersion()
{
    auto settings = platform::OpenSettings();
    // Reads all the simulator settings and changes one, so that the write puts the home path back
    // as it was.
    platform::SimulatorSettings simulator = platform::ReadSimulatorSettings(*settings);
    simulator.version = m_versionCombo->currentIndex() >= 0 ? m_versionCombo->currentText() : QString();
    platform::WriteSimulatorSettings(*settings, simulator);
}

// Checks the deck, the running state and the two lists, then starts the program and returns
// without waiting for the result, which OnRunFinished reports. The simulator reads the deck file
// on disk, so edits not yet written take no part; OnRunButton offers to save them first.
int uiDlgDataEditor::RunSimulator(bool waterflood)
{
    if (!HasDeck()) {
        platform::MessageBox(Text("当前没有打开任何文件"), m_caption);
        return kRunRefused;
    }
    if (IsRunning()) {
        platform::MessageBox(Text("模拟器正在计算中，请等本次计算结束后再提交。"), m_caption);
        return kRunRefused;
    }
    const int versionIndex = m_versionCombo->currentIndex();
    if (m_versionCombo->count() == 0 || versionIndex < 0 || versionIndex >= static_cast<int>(m_simPrograms.size())) {
        platform::MessageBox(Text("请设置模拟器版本！"));
        return kRunNoVersion;
    }
    if (m_simulatorCombo->count() == 0 || m_simulatorCombo->currentIndex() < 0) {
        platform::MessageBox(Text("请选择模拟器类型！"));
        return kRunNoSimulator;
    }
    // The waterflood flag goes no further than this: such a run is refused whatever simulator is
    // chosen.
    if (waterflood || m_simulatorCombo->currentIndex() == kStreamlineEntry) {
        platform::MessageBox(Text("本平台没有流线模拟器，流线计算和水驱参数计算无法进行。"));
        return kRunNoSimulator;
    }
    const QString program = m_simPrograms[static_cast<std::size_t>(versionIndex)];
    const QFileInfo programInfo(program);
    int failure = 0;
    // Looked at before the start, so that a missing file and one that may not be run get their own
    // messages.
    if (!programInfo.isFile())
        failure = kFileNotFound;
    else if (!programInfo.isExecutable())
        failure = kAccessDenied;
    auto* process = new QProcess(this);
    if (failure == 0) {
        process->setProgram(program);
        // An argument list, never a command line: blanks and any other character in the path
        // reach the simulator as they are.
        process->setArguments({m_dataFilePath, "--output-dir=" + m_dataFolder});
        process->setWorkingDirectory(m_dataFolder);
        // Joins error output to standard output, so OnRunOutput sees both through one read.
        process->setProcessChannelMode(QProcess::MergedChannels);
        // Taken before the start, as it marks the beginning of the run when OnRunFinished has the
        // print file judged.
        m_runStarted = QDateTime::currentDateTime();
        process->start();
        if (!process->waitForStarted())
            failure = process->error() == QProcess::FailedToStart && !QFileInfo(program).isFile() ? kFileNotFound
                                                                                                  : static_cast<int>(process->error());
    }
    if (failure != 0) {
        // Nothing watches the process yet, so it is deleted directly. After StartWatch,
        // OnRunFinished disposes of it.
        delete process;
        platform::MessageBox(Text("调用模拟器出错，返回值(%1): ").arg(failure) + StartFailureText(failure));
        return kRunStartFailed;
    }
    StartWatch(process);
    Report(Text("模型已经提交运算: ") + program + " " + m_dataFilePath);
    platform::MessageBox(Text("模型已经提交运算"));
    return kRunStarted;
}

void uiDlgDataEditor::StartWatch(QProcess* process)
{
    m_runProcess = process;
    m_watchRun = true;
    // Keeps the path of the deck being run, since the user may open another before the run ends.
    m_runDeckPath = m_dataFilePath;
    m_runStep.clear();
    m_runPending.clear();
    connect(process, &QProcess::readyReadStandardOutput, this, [this] { OnRunOutput(); });
    connect(process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) { OnRunFinished(exitCode, status); });
    SetRunCaption(Text("正在计算中..."));
}

void uiDlgDataEditor::SetRunCaption(const QString& state)
{
    // A deck opened or closed meanwhile keeps its own caption; the output pane has the verdict.
    if (m_deckLoaded && m_dataFilePath == m_runDeckPath)
        setWindowTitle(Text("当前文件 - ") + m_runDeckPath + " - " + state);
}

// Output comes in pieces that need not end at a line end, so the unfinished tail waits in
// m_runPending: "ab" and then "c\nd" reports "abc" and keeps "d". Decoding whole lines only also
// keeps a UTF-8 character split between two reads intact.
void uiDlgDataEditor::OnRunOutput()
{
    if (!m_runProcess)
        return;
    m_runPending += m_runProcess->readAllStandardOutput();
    for (qsizetype end = m_runPending.indexOf('\n'); end >= 0; end = m_runPending.indexOf('\n')) {
        const QString line = QString::fromUtf8(m_runPending.left(end)).trimmed();
        m_runPending.remove(0, end + 1);
        if (line.isEmpty())
            continue;
        Report(line);
        const QString step = ReportStepOf(line);
        // The caption changes only when a new step appears, not for each line of output.
        if (!step.isEmpty() && step != m_runStep) {
            m_runStep = step;
            SetRunCaption(Text("正在计算中... ") + step);
        }
    }
}

void uiDlgDataEditor::OnRunFinished(int exitCode, QProcess::ExitStatus status)
{
    // Takes in the last output while m_runProcess is still set, because OnRunOutput does nothing
    // without it. What then remains is a last line with no line feed, reported below.
    OnRunOutput();
    if (!m_runPending.trimmed().isEmpty())
        Report(QString::fromUtf8(m_runPending).trimmed());
    m_runPending.clear();
    m_watchRun = false;
    QProcess* process = m_runProcess;
    m_runProcess = nullptr;
    // This runs inside a signal of the process itself, so the object may be deleted only after
    // control is back in the event loop.
    process->deleteLater();
    // A normal exit alone does not decide: the exit code, the print file and the start time go
    // into the verdict as well. The path is that of the deck that was run, not of the one now
    // open.
    const RunVerdict verdict = JudgeRun(status == QProcess::NormalExit, exitCode, FindPrintFile(m_runDeckPath), m_runStarted);
    const QString result = verdict.success ? Text("计算完成！") : Text("计算出错，请检查数据！");
    Report(m_runDeckPath + ": " + result +
           (verdict.reason.isEmpty() ? QString() : Text("（") + verdict.reason + Text("）")));
    SetRunCaption(result);
}

void uiDlgDataEditor::OnRunButton()
{
    if (m_modified && HasDeck() &&
        platform::MessageBox(Text("数据更改，是否保存？"), QString(), platform::Buttons::OkCancel) == platform::Answer::Ok) {
        // Applied before the write, so that text still standing in the editor can reach the file.
        OnApplyButton();
        const int code = WriteOpenDeck();
        if (code != 0) {
            platform::MessageBox(Text("文件保存时出错"));
            Report(Text("文件保存时出错: %1，返回代码(%2)").arg(m_dataFilePath).arg(code));
            return;
        }
        platform::MessageBox(Text("文件保存为") + m_dataFilePath + Text("，准备提交运算！"));
        // Cleared only after the write succeeded; a failed write returns above with the deck still
        // marked as modified.
        m_modified = false;
    }
    // Also reached when the user declines to save; the run then uses the file as it was last
    // written.
    RunSimulator(false);
}

void uiDlgDataEditor::OnWaterfloodRun()
{
    if (platform::MessageBox(Text("是否进行水驱参数计算？"), Text("水驱参数计算"), platform::Buttons::OkCancel) == platform::Answer::Ok)
        RunSimulator(true);
}
