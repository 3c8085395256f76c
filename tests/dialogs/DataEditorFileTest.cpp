// The deck editor's file commands, its keys and its picture.

#include "tests/dialogs/DataEditorTestSupport.h"

#include "deck/tlvEclKeyword.h"
#include "kit/SourceEdit.h"
#include "tests/support/SharedData.h"

#include "platform/ModalRunner.h"

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <unistd.h>

using editortest::DataEditorTest;
using editortest::ReadFile;
using editortest::TreeLines;
using editortest::WriteFile;

namespace {

// The tree shows six lines for it: the sections RUNSPEC, GRID and SCHEDULE with DIMENS, PORO and
// TSTEP below them. PORO has 4 values for 2 x 2 x 1 = 4 cells, and the edits in the tests keep
// that count.
const char* const kDeck = "RUNSPEC\nDIMENS\n 2 2 1 /\nGRID\nPORO\n 4*0.2 /\nSCHEDULE\nTSTEP\n 10 /\n";

// A folder and its deck that even root cannot write: the immutable flag where the file system
// has one, else plain permissions for other users. Undone with the object.
class ReadOnly {
public:
    explicit ReadOnly(const std::filesystem::path& deck) : m_deck(deck)
    {
        // Root passes over permission bits, so for root chmod would stop nothing. The folder is
        // locked with the deck because a writer that puts a new file in place of the old one needs
        // the right to write the folder, not the file.
        if (geteuid() == 0)
            m_ok = QProcess::execute("chattr", {"+i", Q(m_deck), Q(m_deck.parent_path())}) == 0;
        else
            m_ok = ::chmod(m_deck.c_str(), 0444) == 0 && ::chmod(m_deck.parent_path().c_str(), 0555) == 0;
    }
    // Undoes both steps even when Ok() is false, since the first may have worked before the second
    // failed. It has to run before the fixture clears its temporary folder; an object local to the
    // test body does, as the fixture outlives the body.
    ~ReadOnly()
    {
        if (geteuid() == 0)
            QProcess::execute("chattr", {"-i", Q(m_deck), Q(m_deck.parent_path())});
        else
            ::chmod(m_deck.parent_path().c_str(), 0755), ::chmod(m_deck.c_str(), 0644);
    }
    bool Ok() const { return m_ok; }

private:
    static QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }
    std::filesystem::path m_deck;
    bool m_ok = false;
};

} // namespace

TEST_F(DataEditorTest, SaveWritesTheEditsAndCloseAsksOnlyWhenModified)
{
    const auto deck = m_temp.Path() / "CASE.DATA";
    WriteFile(deck, kDeck);
    Open(deck);
    // m_editors holds the editors of the selected keyword, so at(0) below relies on this
    // selection.
    ASSERT_TRUE(Select("PORO"));
    dynamic_cast<kit::SourceEdit*>(m_editor->m_editors.at(0))->setPlainText("PORO\n 4*0.35 /");
    // Applying carries the text from the widget into the keyword; the test stops here if it was
    // not taken.
    ASSERT_EQ(m_editor->ApplyKeywordEdits(), 0);

    // Cancel at the question writes nothing.
    m_prompts->Clear();
    // No answer is queued, and the question then counts as not confirmed.
    m_editor->ExecuteCommand(ID_DATA_SAVE);
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("是否确认保存文件？")});
    EXPECT_EQ(ReadFile(deck), kDeck);

    m_prompts->Clear();
    // Answers are queued before the command because the question is asked and answered inside
    // ExecuteCommand.
    m_prompts->QueueAnswer(platform::Answer::Ok);
    m_editor->ExecuteCommand(ID_DATA_SAVE);
    EXPECT_EQ(m_prompts->Messages().back(), QString::fromUtf8("文件保存为") + QString::fromStdString(deck.string()));
    EXPECT_NE(ReadFile(deck).find("0.35"), std::string::npos);
    // Saving leaves the mark: the next close asks again.
    EXPECT_TRUE(m_editor->m_modified);

    m_prompts->Clear();
    // Again no answer is queued, but this time the command goes through: the tree is emptied and
    // the mark dropped.
    m_editor->ExecuteCommand(ID_DATA_CLOSE);
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("模型数据有变动，是否保存更改？")});
    EXPECT_EQ(m_editor->m_tree->topLevelItemCount(), 0);
    EXPECT_EQ(m_editor->windowTitle(), QString::fromUtf8("油藏数值模拟前处理"));
    EXPECT_FALSE(m_editor->m_modified);

    // After a close the path stays for reopen, but nothing may write the empty deck over it.
    const std::string saved = ReadFile(deck);
    for (int id : {ID_DATA_SAVE, ID_DATA_SAVEMAIN, ID_DATA_SAVESINGLE, ID_DATA_SAVESPLIT, ID_DATA_FRACTURE, ID_DATA_WELLCELLS, ID_DATA_WTEMP}) {
        m_prompts->Clear();
        // Each command gets an OK and a path to the deck itself, so the refusal is the one thing
        // left that keeps the file from being overwritten.
        m_prompts->QueueAnswer(platform::Answer::Ok);
        m_prompts->QueuePath(QString::fromStdString(deck.string()));
        m_editor->ExecuteCommand(id);
        EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("当前没有打开任何文件")}) << id;
    }
    EXPECT_EQ(ReadFile(deck), saved);

    // Close of an unmodified deck asks nothing; reopen reads the closed deck again.
    m_prompts->Clear();
    m_editor->ExecuteCommand(ID_DATA_REOPEN);
    EXPECT_TRUE(m_prompts->Messages().isEmpty()) << m_prompts->Messages().join("\n").toStdString();
    EXPECT_EQ(TreeLines(*m_editor).size(), 6);
    m_editor->ExecuteCommand(ID_DATA_CLOSE);
    EXPECT_TRUE(m_prompts->Messages().isEmpty());
}

TEST_F(DataEditorTest, OpenWithAModifiedDeckAsksFirstAndReopenNeedsAPath)
{
    // Without a deck argument no path is queued, so the editor comes up empty and has no path for
    // reopen.
    Open();
    m_prompts->Clear();
    m_editor->ExecuteCommand(ID_DATA_REOPEN);
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("当前没有打开任何文件")});
    EXPECT_EQ(m_prompts->AskedPrompts().back().caption, QString::fromUtf8("油藏数值模拟前处理"));

    const auto first = m_temp.Path() / "FIRST.DATA";
    const auto second = m_temp.Path() / "SECOND.DATA";
    WriteFile(first, kDeck);
    WriteFile(second, "RUNSPEC\nOIL\n");
    m_prompts->QueuePath(QString::fromStdString(first.string()));
    m_editor->ExecuteCommand(ID_DATA_OPEN);
    ASSERT_TRUE(Select("PORO"));
    dynamic_cast<kit::SourceEdit*>(m_editor->m_editors.at(0))->setPlainText("PORO\n 4*0.35 /");
    ASSERT_EQ(m_editor->ApplyKeywordEdits(), 0);
    // Taken after the edit, so a mark the edit left in the tree is part of the comparison.
    const QStringList tree = TreeLines(*m_editor);

    // Cancel keeps everything; the file dialog is not even shown.
    m_prompts->Clear();
    m_prompts->QueueAnswer(platform::Answer::Cancel);
    // The path is there to be taken: if the file dialog came up, a second prompt would be counted
    // and the tree would change.
    m_prompts->QueuePath(QString::fromStdString(second.string()));
    m_editor->ExecuteCommand(ID_DATA_OPEN);
    EXPECT_EQ(m_prompts->AskedPrompts().size(), 1u);
    EXPECT_EQ(m_prompts->AskedPrompts().front().buttons, platform::Buttons::YesNoCancel);
    EXPECT_TRUE(m_prompts->Messages().front().startsWith(QString::fromUtf8("当前打开了文件且文件数据有更改:")));
    EXPECT_EQ(TreeLines(*m_editor), tree);
    EXPECT_TRUE(m_editor->m_modified);

    // No opens the other deck and writes nothing.
    m_prompts->Clear();
    m_prompts->QueueAnswer(platform::Answer::No);
    m_prompts->QueuePath(QString::fromStdString(second.string()));
    m_editor->ExecuteCommand(ID_DATA_OPEN);
    EXPECT_EQ(TreeLines(*m_editor), (QStringList{"RUNSPEC", "  OIL"}));
    // The edit to 0.35 is dropped: No must not save it into the first deck on the way.
    EXPECT_EQ(ReadFile(first), kDeck);
}

TEST_F(DataEditorTest, ASaveThatFailsKeepsTheEditsAndTheModifiedMark)
{
    // The deck gets a folder of its own because the whole folder is locked, and the fixture keeps
    // its settings folder in the temporary folder above it.
    const auto deck = m_temp.Path() / "ro" / "CASE.DATA";
    WriteFile(deck, kDeck);
    Open(deck);
    ASSERT_TRUE(Select("PORO"));
    dynamic_cast<kit::SourceEdit*>(m_editor->m_editors.at(0))->setPlainText("PORO\n 4*0.35 /");
    ASSERT_EQ(m_editor->ApplyKeywordEdits(), 0);
    const std::wstring edited = m_editor->m_currentKeyword->GetText();
    // Locked only now, after the deck was written, opened and edited. On a skip the destructor
    // still undoes whatever was locked.
    ReadOnly readOnly(deck);
    if (!readOnly.Ok())
        GTEST_SKIP() << "the folder cannot be made read-only here";

    // Save, close with OK and the window's OK all stop at the writer's failure.
    m_prompts->Clear();
    m_prompts->QueueAnswer(platform::Answer::Ok);
    m_editor->ExecuteCommand(ID_DATA_SAVE);
    // The messages are not cleared between the three attempts, so the filter below counts one
    // failure for each: 3.
    m_prompts->QueueAnswer(platform::Answer::Ok);
    m_editor->ExecuteCommand(ID_DATA_CLOSE);
    m_prompts->QueueAnswer(platform::Answer::Ok);
    m_editor->OnOK();
    EXPECT_EQ(m_prompts->Messages().filter(QString::fromUtf8("文件保存时出错")).size(), 3) << m_prompts->Messages().join("\n").toStdString();
    EXPECT_TRUE(m_editor->isVisible());
    EXPECT_TRUE(m_editor->m_modified);
    EXPECT_TRUE(m_editor->HasDeck());
    EXPECT_EQ(m_editor->m_currentKeyword->GetText(), edited);
    EXPECT_EQ(ReadFile(deck), kDeck);
    // The editor's output lines, collected through SetOutput, must name the deck that could not be
    // written.
    EXPECT_FALSE(m_reports.filter(QString::fromStdString(deck.string())).isEmpty());
}

TEST_F(DataEditorTest, ExportsWriteTheChosenFileAndACancelledDialogWritesNothing)
{
    const auto deck = m_temp.Path() / "CASE.DATA";
    WriteFile(deck, kDeck);
    Open(deck);
    const auto single = m_temp.Path() / "out" / "SINGLE.DATA";
    // is_empty throws for a folder that does not exist, so it is made first.
    std::filesystem::create_directories(single.parent_path());

    m_prompts->Clear();
    // No path queued stands for a cancelled file dialog. That dialog is recorded in AskedPrompts
    // but not in Messages, which is why one is empty while the other has the filter.
    m_editor->ExecuteCommand(ID_DATA_SAVESINGLE);
    EXPECT_TRUE(m_prompts->Messages().isEmpty());
    EXPECT_EQ(m_prompts->AskedPrompts().front().filter, "Simulator Keyword File (*.DATA)|*.DATA|All files (*.*)|*.*|");
    EXPECT_TRUE(std::filesystem::is_empty(single.parent_path()));

    m_prompts->QueuePath(QString::fromStdString(single.string()));
    m_editor->ExecuteCommand(ID_DATA_SAVESINGLE);
    EXPECT_EQ(m_prompts->Messages().back(), QString::fromUtf8("文件保存为") + QString::fromStdString(single.string()));
    EXPECT_NE(ReadFile(single).find("PORO"), std::string::npos);

    // The split save asks first and names what it wrote.
    const auto split = m_temp.Path() / "out" / "SPLIT.DATA";
    m_prompts->Clear();
    // Both are queued at once because one command asks twice: first the question, then the file.
    m_prompts->QueueAnswer(platform::Answer::Ok);
    m_prompts->QueuePath(QString::fromStdString(split.string()));
    m_editor->ExecuteCommand(ID_DATA_SAVESPLIT);
    EXPECT_EQ(m_prompts->Messages().front(), QString::fromUtf8("分块保存文件"));
    EXPECT_EQ(m_prompts->AskedPrompts().front().caption, m_editor->m_caption);
    EXPECT_EQ(m_prompts->AskedPrompts().front().check, QString::fromUtf8("输出为水驱优化格式"));
    EXPECT_TRUE(m_prompts->Messages().back().endsWith(QString::fromUtf8("，将Schedule全部参数保存到第一个时间步。")));
    const std::string firstStep = ReadFile(split);
    EXPECT_EQ(firstStep.find("TSTEP"), std::string::npos) << "the time steps are left out";

    // Ticked, the box writes the same first-time-step form; Cancel writes nothing.
    const auto ticked = m_temp.Path() / "out" / "TICKED.DATA";
    m_prompts->Clear();
    m_prompts->QueueAnswer(platform::Answer::Ok);
    m_prompts->QueueCheck(true);
    m_prompts->QueuePath(QString::fromStdString(ticked.string()));
    m_editor->ExecuteCommand(ID_DATA_SAVESPLIT);
    EXPECT_EQ(ReadFile(ticked), firstStep);
    m_prompts->Clear();
    m_prompts->QueueCheck(true);
    m_prompts->QueuePath(QString::fromStdString((m_temp.Path() / "out" / "CANCELLED.DATA").string()));
    m_editor->ExecuteCommand(ID_DATA_SAVESPLIT);
    EXPECT_EQ(m_prompts->AskedPrompts().size(), 1u) << "no file dialog after Cancel";
    EXPECT_FALSE(std::filesystem::exists(m_temp.Path() / "out" / "CANCELLED.DATA"));
}

// The real question box of the split save: its text, caption and the unticked check box.
TEST_F(DataEditorTest, TheSplitSaveQuestionShowsItsCheckBox)
{
    const auto deck = m_temp.Path() / "CASE.DATA";
    WriteFile(deck, kDeck);
    Open(deck);
    // Takes the scripted prompts out so that the real message box is built. They are kept and put
    // back before the checks, because the fixture relies on them.
    std::unique_ptr<platform::IPrompts> scripted = platform::SetPrompts(nullptr);
    QString text, caption, check;
    // Starts as true, so the false expected at the end can only come from the box itself.
    bool ticked = true;
    // Runs in place of the dialog's own event loop, so the test does not wait for a user. A dialog
    // without the check box is cancelled and leaves the texts empty, which fails the checks below.
    platform::ModalRunner previous = platform::SetModalRunner([&](QDialog& shown) {
        auto* box = qobject_cast<QMessageBox*>(&shown);
        if (!box || !box->checkBox())
            return static_cast<int>(QMessageBox::Cancel);
        text = box->text();
        caption = box->windowTitle();
        check = box->checkBox()->text();
        ticked = box->checkBox()->isChecked();
        // Ticked only after the first state was read: the picture shows a ticked box while the
        // recorded value stays that of the box as it came up.
        box->checkBox()->setChecked(true);
        box->adjustSize();
        box->grab().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/split-save-question.png");
        return static_cast<int>(QMessageBox::Cancel);
    });
    m_editor->ExecuteCommand(ID_DATA_SAVESPLIT);
    platform::SetModalRunner(std::move(previous));
    platform::SetPrompts(std::move(scripted));
    EXPECT_EQ(text, QString::fromUtf8("分块保存文件"));
    EXPECT_EQ(caption, m_editor->m_caption);
    EXPECT_EQ(check, QString::fromUtf8("输出为水驱优化格式"));
    EXPECT_FALSE(ticked);
}

TEST_F(DataEditorTest, EscapeAndEnterNeverCloseTheEditorAndCtrlNOnlySaysFileNew)
{
    const auto deck = m_temp.Path() / "CASE.DATA";
    WriteFile(deck, kDeck);
    Open(deck);
    ASSERT_TRUE(Select("PORO"));
    QWidget* text = m_editor->m_editors.at(0);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Escape);
    QTest::keyClick(m_editor->m_tree, Qt::Key_Escape);
    EXPECT_TRUE(m_editor->isVisible());
    // Enter in the text editor reaches it.
    const int lines = dynamic_cast<kit::SourceEdit*>(text)->blockCount();
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(dynamic_cast<kit::SourceEdit*>(text)->blockCount(), lines + 1);
    ASSERT_TRUE(Select("DIMENS"));
    // Fetched anew, since selecting DIMENS brought up other editors; the earlier pointer belongs
    // to PORO.
    QTest::keyClick(m_editor->m_editors.at(0), Qt::Key_Return);
    EXPECT_TRUE(m_editor->isVisible());

    m_prompts->Clear();
    m_editor->activateWindow();
    // Qt matches window shortcuts in the active window, so without this wait Ctrl+N could arrive
    // too early and do nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_editor.get()));
    QTest::keyClick(m_editor->m_tree, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(m_prompts->Messages(), QStringList{"File New"});
    EXPECT_EQ(TreeLines(*m_editor).size(), 6);

    // Cancel hides the window and keeps its deck for the next show.
    QTest::mouseClick(m_editor->m_cancelButton, Qt::LeftButton);
    EXPECT_FALSE(m_editor->isVisible());
    EXPECT_TRUE(m_editor->HasDeck());
}

TEST_F(DataEditorTest, PictureOfTheEditorWithSpe9Open)
{
    SKIP_WITHOUT_SHARED_DATA();
    Open(testsupport::SharedDataDir() / "cases/spe9/SPE9.DATA");
    m_editor->resize(1100, 620);
    m_editor->m_tree->expandAll();
    ASSERT_TRUE(Select("TOPS"));
    QTest::qWait(50);
    const QImage picture = m_editor->grab().toImage();
    EXPECT_TRUE(picture.save(QString(PONDIX_TEST_OUTPUT_DIR) + "/deck-editor.png"));
}

TEST_F(DataEditorTest, AnIncludeFileThatCannotBeWrittenFailsTheSave)
{
    const auto deck = m_temp.Path() / "CASE.DATA";
    // The include file has its own folder, so locking it leaves the folder of CASE.DATA writable
    // and the failure comes from the include file alone.
    const auto include = m_temp.Path() / "inc" / "poro.inc";
    WriteFile(include, "PORO\n 4*0.2 /\n");
    WriteFile(deck, "RUNSPEC\nDIMENS\n 2 2 1 /\nGRID\nINCLUDE\n 'inc/poro.inc' /\n");
    Open(deck);
    // The tree lists PORO although it stands in the include file, so the edit concerns that file
    // and not CASE.DATA.
    ASSERT_TRUE(Select("PORO"));
    dynamic_cast<kit::SourceEdit*>(m_editor->m_editors.at(0))->setPlainText("PORO\n 4*0.35 /");
    ASSERT_EQ(m_editor->ApplyKeywordEdits(), 0);
    ReadOnly readOnly(include);
    if (!readOnly.Ok())
        GTEST_SKIP() << "the folder cannot be made read-only here";

    m_prompts->Clear();
    m_prompts->QueueAnswer(platform::Answer::Ok);
    m_editor->ExecuteCommand(ID_DATA_SAVE);
    EXPECT_EQ(m_prompts->Messages().back(), QString::fromUtf8("文件保存时出错"));
    EXPECT_EQ(ReadFile(include), "PORO\n 4*0.2 /\n");
    EXPECT_TRUE(m_editor->m_modified);
}
