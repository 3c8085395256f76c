// The main frame's keyword-book reload and deck editor commands.

#include "tests/app/ShellFixture.h"

#include "app/COutputBar.h"
#include "app/Resource.h"
#include "deck/tlvEclKeywordFile.h"
#include "dialogs/uiDlgDataEditor.h"
#include "kit/ReportList.h"
#include "tests/support/SharedData.h"

#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>

#include <fstream>

namespace {

// Reads column 1 of the message list from top to bottom, so back() on the result is the bottom
// row.
QStringList OutputRows(CMainFrame& frame)
{
    QStringList rows;
    kit::ReportList* list = frame.GetOutputBar().GetMessageList();
    for (int i = 0; i < list->GetItemCount(); ++i)
        rows << list->GetItemText(i, 1);
    return rows;
}

// Runs the program from another folder for one scope.
class CurrentFolder {
public:
    // m_previous is initialised before the body changes the folder, so it holds the folder to go
    // back to. A constructor returns nothing, which is why each test asserts Ok() before relying
    // on relative paths.
    explicit CurrentFolder(const QString& folder) : m_previous(QDir::currentPath()) { m_ok = QDir::setCurrent(folder); }
    // The tests declare this object after their QTemporaryDir. Locals are destroyed in reverse
    // order, so the program has left the temporary folder before that folder is removed.
    ~CurrentFolder() { QDir::setCurrent(m_previous); }
    bool Ok() const { return m_ok; }

private:
    QString m_previous;
    bool m_ok = false;
};

QString ProjectBook()
{
    return QString::fromStdString((testsupport::FixtureDir().parent_path().parent_path() / "db" / "keywordBook.xml").string());
}

} // namespace

TEST_F(ShellTest, WithoutAKeywordBookTheReloadGivesItsCodeAndTheEditorIsRefused)
{
    QTemporaryDir empty;
    ASSERT_TRUE(QDir(empty.path()).mkdir("run"));
    CurrentFolder folder(empty.filePath("run"));
    ASSERT_TRUE(folder.Ok());
    EXPECT_TRUE(Run(IDC_BTN_RELOADKWTMP));
    EXPECT_TRUE(Run(IDC_BTN_SHOWDATAEDITOR));
    EXPECT_EQ(m_prompts->Messages(), (QStringList{QString::fromUtf8("数据初始化错误，Data文件编辑功能可能不能使用，出错代码[-2]"),
                                                  QString::fromUtf8("数据或设置有误，该功能无法启动，请检查安装和软件许可。")}));
    EXPECT_EQ(Frame().m_dataEditor, nullptr);
}

TEST_F(ShellTest, TheEditorReadsTheBookOnFirstUseAsksForADeckOnceAndReportsToTheOutputPane)
{
    if (!QFileInfo::exists(ProjectBook()))
        GTEST_SKIP() << "no keyword book in the project";
    // The program's folder beside a db/ that holds the book; its reports are written there.
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath("run") && QDir(program.path()).mkpath("db"));
    ASSERT_TRUE(QFile::link(ProjectBook(), program.filePath("db/keywordBook.xml")));
    CurrentFolder folder(program.filePath("run"));
    ASSERT_TRUE(folder.Ok());
    // Starting from an empty book makes the count checked after the command proof that the command
    // itself loaded it.
    ASSERT_EQ(Frame().m_keywordBook->GetCount(), 0u);

    QTemporaryDir decks;
    const QString deck = decks.filePath("CASE.DATA");
    // The stream is a temporary that closes at the end of this statement, so the whole deck is on
    // disk before the command reads it. The include it names is never created.
    std::ofstream(deck.toStdString()) << "RUNSPEC\nOIL\nGRID\nINCLUDE\n 'missing.inc' /\n";
    m_prompts->QueuePath(deck);
    EXPECT_TRUE(Run(IDC_BTN_SHOWDATAEDITOR));
    ASSERT_NE(Frame().m_dataEditor, nullptr);
    uiDlgDataEditor& editor = *Frame().m_dataEditor;
    EXPECT_GT(Frame().m_keywordBook->GetCount(), 100u);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.m_tree->topLevelItemCount(), 2);
    // filter() keeps the rows containing the text; a size of 1 means the missing include is
    // reported once, neither lost nor repeated.
    EXPECT_EQ(OutputRows(Frame()).filter(QString::fromUtf8("missing.inc 无法打开")).size(), 1)
        << OutputRows(Frame()).join("\n").toStdString();
    EXPECT_TRUE(QFileInfo::exists(program.filePath("run/unknown_keywords.txt")));

    // Hidden and shown again, the editor keeps its deck and asks nothing.
    editor.hide();
    // Forgets the prompts of the first showing, so the empty list below speaks for the second one
    // alone.
    m_prompts->Clear();
    EXPECT_TRUE(Run(IDC_BTN_SHOWDATAEDITOR));
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(m_prompts->AskedPrompts().empty());
    EXPECT_EQ(editor.m_tree->topLevelItemCount(), 2);

    EXPECT_TRUE(Run(IDC_BTN_RELOADKWTMP));
    EXPECT_EQ(OutputRows(Frame()).back(), QString::fromUtf8("初始化%1个关键字。").arg(Frame().m_keywordBook->GetCount()));
}
