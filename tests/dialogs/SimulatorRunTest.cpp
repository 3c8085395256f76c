// The simulator controls of the deck editor and the run of a deck in OPM Flow.

#include "tests/dialogs/DataEditorTestSupport.h"

#include "dialogs/SimulatorRun.h"
#include "kit/SourceEdit.h"
#include "platform/AppSettings.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"

#include <QComboBox>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <filesystem>
#include <thread>

using editortest::DataEditorTest;
using editortest::ReadFile;
using editortest::WriteFile;

namespace fs = std::filesystem;

namespace {

void MakeProgram(const fs::path& path)
{
    // A shell script stands in for the simulator. The version it prints matches none of the folder
    // names used here, so a result of 2099.1 can only come from running the program, not from
    // reading its path.
    WriteFile(path, "#!/bin/sh\necho flow 2099.1\n");
    // A newly written file isn't executable, and without that right it could not be started.
    fs::permissions(path, fs::perms::owner_all);
}

QString Q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// The end of a print file that counts as a success: warnings are allowed, errors and bugs are
// zero.
const char* const kGoodPrint = "Report step 1\n\nError summary:\nWarnings          3\nInfo              5\nErrors            0\nBugs              0\n";

} // namespace

TEST(SimulatorVersions, VersionFoldersWithAFlowProgramAreListedByYearThenMinor)
{
    // The two valid folders cover both places a program may stand in, the version folder itself
    // and its bin folder. The later version is created first, so the expected order has to come
    // from the listing.
    testsupport::TempDir home("home");
    MakeProgram(home.Path() / "2014.2" / "bin" / "flow");
    MakeProgram(home.Path() / "2010.1" / "flow");
    MakeProgram(home.Path() / "2005.1" / "flow");  // before 2006
    MakeProgram(home.Path() / "2010.10" / "flow"); // a minor of two digits
    fs::create_directories(home.Path() / "2012.1"); // no simulator in it
    std::vector<QString> names;
    for (const SimulatorVersion& version : ListVersionFolders(Q(home.Path()), 2026))
        names.push_back(version.name);
    EXPECT_EQ(names, (std::vector<QString>{"2010.1", "2014.2"}));
    // The second argument is the last year looked at: with 2013 the folder 2014.2 drops out and
    // 2010.1 alone is left.
    EXPECT_TRUE(ListVersionFolders(Q(home.Path()), 2013).size() == 1);
    // A home folder that doesn't exist gives an empty list, not an error.
    EXPECT_TRUE(ListVersionFolders(Q(home.Path() / "missing"), 2026).empty());
    EXPECT_EQ(QueryFlowVersion(Q(home.Path() / "2010.1" / "flow")), "2099.1");
    EXPECT_EQ(FindDefaultFlow(Q(home.Path() / "2014.2")), Q(home.Path() / "2014.2" / "bin" / "flow"));
}

TEST(SimulatorVerdict, OnlyANormalEndWithACleanFreshPrintFileIsASuccess)
{
    testsupport::TempDir folder("verdict");
    // Taken before any print file is written, so the files in the table count as products of this
    // run.
    const QDateTime started = QDateTime::currentDateTime();
    struct Case {
        const char* name;
        bool normalExit;
        int exitCode;
        const char* print; // null: no print file
        bool success;
        const char* reason; // what the verdict says, in part
    };
    // Each failing row departs from the clean one in a single respect. The crash has exit code 0
    // and a good print file, so only the abnormal end can fail it. The last row's summary counts 0
    // errors, and the run still fails because of the "Error:" line above it.
    const Case cases[] = {
        {"clean", true, 0, kGoodPrint, true, ""},
        {"exit code", true, 1, kGoodPrint, false, "模拟器退出，返回代码(1)"},
        {"crash", false, 0, kGoodPrint, false, "模拟器没有正常结束"},
        {"no print file", true, 0, nullptr, false, "本次计算没有留下PRT文件"},
        {"empty print file", true, 0, "", false, "没有错误汇总（Error summary）"},
        {"errors counted", true, 0, "Error summary:\nWarnings 1\nErrors            2\n", false, "记有 2 个错误"},
        {"error line", true, 0, "Error: Problem with keyword BPR\nError summary:\nErrors            0\n", false,
         "报告: Error: Problem with keyword BPR"},
    };
    for (const Case& c : cases) {
        const fs::path print = folder.Path() / (std::string(c.name) + ".PRT");
        if (c.print)
            WriteFile(print, c.print);
        // A missing print file is passed as an empty path, which is also what FindPrintFile
        // returns when it finds none.
        const RunVerdict verdict = JudgeRun(c.normalExit, c.exitCode, c.print ? Q(print) : QString(), started);
        EXPECT_EQ(verdict.success, c.success) << c.name;
        // The reason is empty exactly when the run succeeded. This check covers the clean row,
        // since contains("") below is true for any text.
        EXPECT_EQ(verdict.reason.isEmpty(), c.success) << c.name;
        EXPECT_TRUE(verdict.reason.contains(QString::fromUtf8(c.reason)))
            << c.name << ": " << verdict.reason.toStdString();
    }
    // A print file an earlier run left behind says nothing about this one.
    const fs::path old = folder.Path() / "old.PRT";
    WriteFile(old, kGoodPrint);
    // The file's content is good, but the run is said to start 60 seconds later, so the file is
    // older than the run and is refused by its time alone.
    const RunVerdict stale = JudgeRun(true, 0, Q(old), started.addSecs(60));
    EXPECT_FALSE(stale.success);
    EXPECT_EQ(stale.reason, QString::fromUtf8("PRT文件 ") + Q(old) + QString::fromUtf8(" 早于本次计算"));
}

TEST(SimulatorVerdict, ThePrintFileIsFoundWhateverItsLetterCaseAndReportStepsAreRead)
{
    testsupport::TempDir folder("print");
    WriteFile(folder.Path() / "CASE.PRT", "x");
    WriteFile(folder.Path() / "a.b.prt", "x");
    // The name and the extension both differ in case from the deck's. In the next check only the
    // last extension is exchanged, so a.b.DATA leads to a.b.prt and not to a.prt.
    EXPECT_EQ(FindPrintFile(Q(folder.Path() / "case.data")), Q(folder.Path() / "CASE.PRT"));
    EXPECT_EQ(FindPrintFile(Q(folder.Path() / "a.b.DATA")), Q(folder.Path() / "a.b.prt"));
    EXPECT_TRUE(FindPrintFile(Q(folder.Path() / "other.DATA")).isEmpty());

    // The total is shown when the line has one (3/120) and left out when it has not (2). A line
    // without a report step gives an empty text.
    EXPECT_EQ(ReportStepOf("Initializing report step 3/120 at 2015-03-01 (31 DAYS) line 424"),
              QString::fromUtf8("报告步 3/120"));
    EXPECT_EQ(ReportStepOf("Complete report step 2 (28 DAYS) at 2015-03-01 (31 DAYS)"), QString::fromUtf8("报告步 2"));
    EXPECT_TRUE(ReportStepOf("Overall Newton Iterations:     327").isEmpty());
}

// A run of flow from the editor: a copy of SPE1 in a folder whose name has blanks and Chinese
// characters. Each run takes a few seconds.
class SimulatorRunTest : public DataEditorTest {
protected:
    void SetUp() override
    {
        DataEditorTest::SetUp();
        // A skip ends only the function it is called in, so a skip in the base SetUp has to be
        // asked for here; otherwise this one would carry on with a fixture that isn't set up.
        if (IsSkipped())
            return;
        if (testsupport::SharedDataDir().empty())
            GTEST_SKIP() << "reference data ../shared/data is absent";
        if (QStandardPaths::findExecutable("flow").isEmpty())
            GTEST_SKIP() << "OPM Flow is not installed";
        m_folder = m_temp.Path() / "运行 a b";
        fs::create_directories(m_folder);
        m_deck = m_folder / "spe1 case.DATA";
        // The tests edit and overwrite the deck, so they work on a copy and the shared data stays
        // as it is.
        fs::copy_file(testsupport::SharedDataDir() / "cases/spe1/SPE1CASE1.DATA", m_deck);
    }
    // Waits for the run to end, keeping every caption it showed.
    void WaitForRun()
    {
        // Only captions set after this call are kept, so call it right after the run has started.
        // The connection lasts as long as the editor.
        QObject::connect(m_editor.get(), &QWidget::windowTitleChanged, [this](const QString& title) { m_captions << title; });
        // At most 1200 waits of 100 ms, two minutes. qWait keeps the event loop turning, and the
        // editor needs that to receive the process's output and its end; a plain sleep would leave
        // it running for ever.
        for (int i = 0; i < 1200 && m_editor->IsRunning(); ++i)
            QTest::qWait(100);
        // A failed ASSERT leaves this helper only. The calling test goes on to its next line.
        ASSERT_FALSE(m_editor->IsRunning());
    }

    fs::path m_folder;
    fs::path m_deck;
    QStringList m_captions;
};

TEST_F(SimulatorRunTest, AnEditedSpe1RunsToTheEndAndItsInitHoldsTheEdit)
{
    Open(m_deck);
    ASSERT_GT(m_editor->m_versionCombo->count(), 0);
    EXPECT_EQ(m_editor->m_simulatorCombo->count(), 4);
    ASSERT_TRUE(Select("PERMX"));
    auto* text = dynamic_cast<kit::SourceEdit*>(m_editor->m_editors.at(0));
    ASSERT_NE(text, nullptr);
    // The grid has 10 x 10 x 3 = 300 cells, so each group of 100 values fills one layer: 321, 54
    // and 200.
    text->setPlainText("PERMX\n 100*321 100*54 100*200 /");
    QTest::mouseClick(m_editor->m_applyButton, Qt::LeftButton);
    ASSERT_TRUE(m_editor->m_modified);

    // The run asks to save the edit, writes the deck and starts flow.
    m_prompts->Clear();
    // Queued before the click, because the save question is asked and answered inside it.
    m_prompts->QueueAnswer(platform::Answer::Ok);
    QTest::mouseClick(m_editor->m_runButton, Qt::LeftButton);
    const QStringList messages = m_prompts->Messages();
    // Other messages may come between the second and the last, so the final one is read with
    // back() and not by a fixed index.
    ASSERT_GE(messages.size(), 3) << messages.join("\n").toStdString();
    EXPECT_EQ(messages[0], QString::fromUtf8("数据更改，是否保存？"));
    EXPECT_EQ(messages[1], QString::fromUtf8("文件保存为") + Q(m_deck) + QString::fromUtf8("，准备提交运算！"));
    EXPECT_EQ(messages.back(), QString::fromUtf8("模型已经提交运算"));
    EXPECT_FALSE(m_editor->m_modified);
    ASSERT_TRUE(m_editor->IsRunning());

    // A second run while this one goes is refused.
    m_prompts->Clear();
    // The refusal must come before anything is touched: the first run goes on and is waited for
    // below.
    EXPECT_EQ(m_editor->RunSimulator(false), uiDlgDataEditor::kRunRefused);
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("模拟器正在计算中，请等本次计算结束后再提交。")});

    WaitForRun();
    const QString prefix = QString::fromUtf8("当前文件 - ") + Q(m_deck) + " - ";
    EXPECT_EQ(m_editor->windowTitle(), prefix + QString::fromUtf8("计算完成！")) << m_reports.mid(m_reports.size() - 5).join("\n").toStdString();
    // The caption has to show a step number at least once during the run, not just the final text.
    EXPECT_FALSE(m_captions.filter(QRegularExpression("正在计算中\\.\\.\\. 报告步 \\d+")).isEmpty())
        << m_captions.join("\n").toStdString();
    EXPECT_GT(m_reports.filter(QRegularExpression("report step \\d+/120", QRegularExpression::CaseInsensitiveOption)).size(), 100);
    // The results carry the deck's name in capitals although the deck is "spe1 case.DATA". This is
    // why the search for the print file must not depend on letter case.
    for (const char* suffix : {".EGRID", ".INIT", ".UNRST", ".SMSPEC", ".UNSMRY", ".PRT"})
        EXPECT_TRUE(fs::exists(m_folder / (std::string("SPE1 CASE") + suffix))) << suffix;

    SKIP_WITHOUT_OPM_READERS();
    // Cells 0 and 100 are the first of layers one and two, and 299 is the last of layer three, so
    // the three numbers show that each layer of the edit reached the simulator. The rounding hides
    // single-precision noise. The quoted path also serves as a Python string, as the folder name
    // has blanks.
    const std::string script = "from opm.io.ecl import EclFile\n"
                               "p = EclFile(" + testsupport::ShellQuote((m_folder / "SPE1 CASE.INIT").string()) + ")['PERMX']\n"
                               "print(round(p[0], 3), round(p[100], 3), round(p[299], 3))\n";
    QProcess python;
    python.start(testsupport::kSystemPython, {"-c", QString::fromStdString(script)});
    ASSERT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), "321.0 54.0 200.0") << python.readAllStandardError().toStdString();
}

TEST_F(SimulatorRunTest, ABrokenDeckEndsInAnErrorAndNoDeckOrStreamlineRunStartsNothing)
{
    // The deck reads, but its grid has a fourth layer that no array fills.
    std::string text = ReadFile(m_deck);
    const std::size_t dimens = text.find("10 10 3 /");
    // If the shared deck is ever laid out differently, the test stops here and doesn't run an
    // unbroken deck.
    ASSERT_NE(dimens, std::string::npos);
    // 9 is the length of "10 10 3 /". The grid now wants 10 x 10 x 4 = 400 values while the arrays
    // still hold 300, the two numbers in flow's message below.
    text.replace(dimens, 9, "10 10 4 /");
    WriteFile(m_deck, text);
    Open(m_deck);
    m_prompts->Clear();
    // kRunStarted says only that the program was launched. The deck's fault shows up later, in the
    // caption and the output pane, once the run has ended.
    ASSERT_EQ(m_editor->RunSimulator(false), uiDlgDataEditor::kRunStarted) << m_prompts->Messages().join("\n").toStdString();
    WaitForRun();
    EXPECT_EQ(m_editor->windowTitle(), QString::fromUtf8("当前文件 - ") + Q(m_deck) + QString::fromUtf8(" - 计算出错，请检查数据！"));
    // The output pane has flow's own reason and the verdict with the exit code.
    EXPECT_FALSE(m_reports.filter("got 300 elements - expected : 400").isEmpty());
    EXPECT_TRUE(m_reports.back().endsWith(QString::fromUtf8("计算出错，请检查数据！（模拟器退出，返回代码(1)）")))
        << m_reports.back().toStdString();

    // The streamline entry and the water-flood run need a simulator this platform lacks.
    m_prompts->Clear();
    // The last of the combo's four entries is the streamline one.
    m_editor->m_simulatorCombo->setCurrentIndex(3);
    EXPECT_EQ(m_editor->RunSimulator(false), uiDlgDataEditor::kRunNoSimulator);
    m_prompts->QueueAnswer(platform::Answer::Ok);
    m_editor->ExecuteCommand(ID_DATA_WATERFLOOD);
    EXPECT_FALSE(m_editor->IsRunning());
    // The list isn't cleared between the two attempts, so the three messages are those of both
    // together.
    EXPECT_EQ(m_prompts->Messages().size(), 3);

    // No deck: refused before anything starts.
    m_editor->ExecuteCommand(ID_DATA_CLOSE);
    m_prompts->Clear();
    // Nothing here sets the simulator combo back from the streamline entry, yet the answer is
    // kRunRefused and not kRunNoSimulator: the open deck is checked first.
    EXPECT_EQ(m_editor->RunSimulator(false), uiDlgDataEditor::kRunRefused);
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("当前没有打开任何文件")});
}

TEST_F(DataEditorTest, TheHomeFolderIsKeptOnlyWithASimulatorAndOkStoresTheVersion)
{
    const auto deck = m_temp.Path() / "CASE.DATA";
    WriteFile(deck, "RUNSPEC\nOIL\n");
    Open(deck);
    const fs::path home = m_temp.Path() / "sim";
    MakeProgram(home / "2010.1" / "flow");
    MakeProgram(home / "2014.2" / "flow");
    fs::create_directories(m_temp.Path() / "empty");

    m_prompts->QueuePath(Q(m_temp.Path() / "empty"));
    QTest::mouseClick(m_editor->m_folderButton, Qt::LeftButton);
    // The settings are opened anew for each check, so the test reads what was stored and not what
    // the editor holds. A folder without a simulator must leave the home path empty.
    EXPECT_TRUE(platform::ReadSimulatorSettings(*platform::OpenSettings()).homePath.isEmpty());
    EXPECT_EQ(m_prompts->AskedPrompts().back().text, Q(m_temp.Path() / "empty"));

    m_prompts->QueuePath(Q(home));
    m_editor->ChooseSimulatorHome();
    EXPECT_EQ(platform::ReadSimulatorSettings(*platform::OpenSettings()).homePath, Q(home));
    ASSERT_EQ(m_editor->m_versionCombo->count(), 2);
    EXPECT_EQ(m_editor->m_versionCombo->itemText(0), "2010.1");
    // Choosing a version isn't enough to keep it; OnOK stores it and hides the editor.
    m_editor->m_versionCombo->setCurrentIndex(1);
    m_editor->OnOK();
    EXPECT_FALSE(m_editor->isVisible());
    EXPECT_EQ(platform::ReadSimulatorSettings(*platform::OpenSettings()).version, "2014.2");

    // The next start selects the stored version again.
    Open(deck);
    EXPECT_EQ(m_editor->m_versionCombo->currentText(), "2014.2");

    // A program that cannot be run is a start failure with the system's reason.
    fs::permissions(home / "2014.2" / "flow", fs::perms::owner_read | fs::perms::owner_write);
    m_prompts->Clear();
    EXPECT_EQ(m_editor->RunSimulator(false), uiDlgDataEditor::kRunStartFailed);
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("调用模拟器出错，返回值(5): 訪问指定文件被拒绝")});
    fs::remove(home / "2014.2" / "flow");
    m_prompts->Clear();
    EXPECT_EQ(m_editor->RunSimulator(false), uiDlgDataEditor::kRunStartFailed);
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("调用模拟器出错，返回值(2): 指定文件不存在")});
}
