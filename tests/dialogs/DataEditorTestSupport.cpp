/*
 * Builds the deck editor for the tests and turns its tree into text they can compare. SetUp points
 * the settings to the test's temporary folder, Open creates the editor on the shared keyword book
 * and starts it with a scripted path, and Select makes a tree item current. The book is static and
 * outlives the editors, so they can hold a plain pointer to it.
 */
#include "tests/dialogs/DataEditorTestSupport.h"

#include "deck/tlvEclKeywordFile.h"
#include "deck/tlvXMLEclDataset.h"
#include "platform/AppSettings.h"
#include "tests/support/SharedData.h"

#include <QTreeWidget>

#include <fstream>
#include <sstream>

namespace editortest {

const tlvEclKeywordFile& Book()
{
    static tlvEclKeywordFile book;
    // The static makes the lambda run once, on the first call, so the tests share one load. The
    // code is not looked at; SetUp notices a book that stayed empty by its count.
    static const int code = [] {
        const std::filesystem::path path = testsupport::FixtureDir().parent_path().parent_path() / "db" / "keywordBook.xml";
        return ReloadKeywordBook(path.wstring(), book);
    }();
    (void)code;
    return book;
}

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

void AddLines(const QTreeWidgetItem* item, int depth, QStringList& lines)
{
    QString line = QString(depth * 2, ' ') + item->text(0);
    // A red label gets a trailing "*", so colour can be compared as text: a red OIL one level down
    // reads "  OIL*".
    if (item->foreground(0).color() == QColor(255, 0, 0))
        line += "*";
    lines << line;
    for (int i = 0; i < item->childCount(); ++i)
        AddLines(item->child(i), depth + 1, lines);
}

QTreeWidgetItem* Find(QTreeWidgetItem* item, const QString& label)
{
    if (item->text(0) == label)
        return item;
    for (int i = 0; i < item->childCount(); ++i)
        if (QTreeWidgetItem* found = Find(item->child(i), label))
            return found;
    return nullptr;
}

} // namespace

QStringList TreeLines(const uiDlgDataEditor& editor)
{
    QStringList lines;
    for (int i = 0; i < editor.m_tree->topLevelItemCount(); ++i)
        AddLines(editor.m_tree->topLevelItem(i), 0, lines);
    return lines;
}

QTreeWidgetItem* FindItem(const uiDlgDataEditor& editor, const QString& label)
{
    for (int i = 0; i < editor.m_tree->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* found = Find(editor.m_tree->topLevelItem(i), label))
            return found;
    return nullptr;
}

void DataEditorTest::SetUp()
{
    // A skip in SetUp also keeps the test body from running.
    if (Book().GetCount() == 0)
        GTEST_SKIP() << "no keyword book in the project";
    std::filesystem::create_directories(m_temp.Path() / "settings");
    platform::UseSettingsFolder(QString::fromStdString((m_temp.Path() / "settings").string()));
}

void DataEditorTest::TearDown()
{
    m_editor.reset();
}

uiDlgDataEditor& DataEditorTest::Open(const std::filesystem::path& deck)
{
    m_editor = std::make_unique<uiDlgDataEditor>();
    m_editor->SetOutput([this](const QString& line) { m_reports << line; });
    m_editor->m_book = &Book();
    m_editor->show();
    // Queued before OnInitDialog, which takes the path from the prompts; an empty path queues
    // nothing and leaves the editor without a deck.
    if (!deck.empty())
        m_prompts->QueuePath(QString::fromStdString(deck.string()));
    m_editor->OnInitDialog();
    return *m_editor;
}

bool DataEditorTest::Select(const QString& label)
{
    QTreeWidgetItem* item = FindItem(*m_editor, label);
    if (!item)
        return false;
    m_editor->m_tree->setCurrentItem(item);
    return true;
}

} // namespace editortest
