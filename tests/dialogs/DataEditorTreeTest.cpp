// The deck editor's keyword tree: sections, include files, unknown keywords, and opens that fail.

#include "tests/dialogs/DataEditorTestSupport.h"

#include "deck/tlvEclKeyword.h"
#include "tests/support/SharedData.h"

#include <QTreeWidget>

using editortest::DataEditorTest;
using editortest::FindItem;
using editortest::TreeLines;
using editortest::WriteFile;

namespace {

QStringList Children(const QTreeWidgetItem* item)
{
    QStringList labels;
    for (int i = 0; item && i < item->childCount(); ++i)
        labels << item->child(i)->text(0);
    return labels;
}

QStringList Roots(const QTreeWidget* tree)
{
    QStringList labels;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        labels << tree->topLevelItem(i)->text(0);
    return labels;
}

} // namespace

TEST_F(DataEditorTest, RealDecksShowTheirSectionsIncludesAndTheMissingNorneInclude)
{
    SKIP_WITHOUT_SHARED_DATA();
    const QStringList sections{"RUNSPEC", "GRID", "PROPS", "SOLUTION", "SUMMARY", "SCHEDULE"};

    Open(testsupport::SharedDataDir() / "cases/spe1/SPE1CASE1.DATA");
    EXPECT_EQ(Roots(m_editor->m_tree), sections);
    EXPECT_TRUE(Children(FindItem(*m_editor, "GRID")).contains("PERMX"));
    EXPECT_EQ(m_editor->windowTitle(), QString::fromUtf8("当前文件 - ") + QString::fromStdString((testsupport::SharedDataDir() / "cases/spe1/SPE1CASE1.DATA").string()));

    // SPE9 reads TOPS and the permeabilities from two include files inside GRID.
    Open(testsupport::SharedDataDir() / "cases/spe9/SPE9.DATA");
    EXPECT_EQ(Roots(m_editor->m_tree), sections);
    const QTreeWidgetItem* grid = FindItem(*m_editor, "GRID");
    EXPECT_EQ(Children(grid), (QStringList{"INIT", "NOECHO", "DX", "DY", "DZ", "INCLUDE", "PORO", "INCLUDE", "ECHO"}));
    EXPECT_EQ(Children(grid->child(5)), QStringList{"TOPS"});
    EXPECT_EQ(Children(grid->child(7)), (QStringList{"PERMX", "COPY", "MULTIPLY"}));

    // Norne's grid include is not here: it is named in the output pane, its item marked red, and
    // the rest of the deck is read.
    m_reports.clear();
    Open(testsupport::SharedDataDir() / "decks/norne/NORNE_ATW2013.DATA");
    EXPECT_EQ(Roots(m_editor->m_tree).size(), 8);
    EXPECT_TRUE(TreeLines(*m_editor).contains("  INCLUDE*"));
    EXPECT_EQ(m_reports.filter(QString::fromUtf8("IRAP_1005.GRDECL 无法打开")).size(), 1)
        << m_reports.join("\n").toStdString();
    EXPECT_GT(TreeLines(*m_editor).size(), 300);
}

TEST_F(DataEditorTest, IncludesNestUnderTheirKeywordAndUnknownKeywordsAreMarked)
{
    const auto folder = m_temp.Path() / "deck";
    WriteFile(folder / "pre.inc", "NOECHO\n");
    // Include names are taken from the main deck's folder, in nested includes too.
    WriteFile(folder / "inc/grid.inc", "INCLUDE\n 'inc/tops.inc' /\nPERMX\n 4*100 /\n");
    WriteFile(folder / "inc/tops.inc", "TOPS\n 4*1000 /\n");
    WriteFile(folder / "CASE.DATA", "INCLUDE\n 'pre.inc' /\nECHO\nRUNSPEC\nDIMENS\n 2 2 1 /\nCPR\n/\nMYOWNKW\n 1 2 3 /\n"
                                    "GRID\nINCLUDE\n 'inc/grid.inc' /\nPORO\n 4*0.2 /\n");
    Open(folder / "CASE.DATA");
    // An include before the first section is a root item, and so are the keywords after it;
    // an include's keywords are its children, and after its end the section's own again.
    EXPECT_EQ(TreeLines(*m_editor), (QStringList{"INCLUDE", "  NOECHO", "ECHO", "RUNSPEC", "  DIMENS", "  CPR",
                                                 "  MYOWNKW<unknown>", "GRID", "  INCLUDE", "    INCLUDE", "      TOPS",
                                                 "    PERMX", "  PORO"}));
    EXPECT_TRUE(m_prompts->Messages().isEmpty()) << m_prompts->Messages().join("\n").toStdString();
    // The keyword behind the CPR label is the book's CPR_.
    ASSERT_TRUE(Select("CPR"));
    EXPECT_EQ(m_editor->m_currentKeyword->GetName(), L"CPR_");
}

TEST_F(DataEditorTest, AFailedOpenKeepsTheOpenDeckAndItsTree)
{
    const auto good = m_temp.Path() / "GOOD.DATA";
    WriteFile(good, "RUNSPEC\nDIMENS\n 2 2 1 /\nGRID\nPORO\n 4*0.2 /\n");
    Open(good);
    const QStringList tree = TreeLines(*m_editor);
    const QString caption = m_editor->windowTitle();
    ASSERT_TRUE(Select("PORO"));

    for (const std::string& bad : {std::string("MISSING.DATA"), std::string("folder.DATA")}) {
        std::filesystem::create_directories(m_temp.Path() / "folder.DATA");
        m_prompts->Clear();
        m_prompts->QueuePath(QString::fromStdString((m_temp.Path() / bad).string()));
        m_editor->ExecuteCommand(ID_DATA_OPEN);
        EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("打开文件出错，代码[-2]")}) << bad;
        EXPECT_EQ(TreeLines(*m_editor), tree);
        EXPECT_EQ(m_editor->windowTitle(), caption);
        EXPECT_EQ(m_editor->m_dataFilePath.toStdString(), good.string());
    }
    // The tree's items still name live keywords.
    ASSERT_TRUE(Select("DIMENS"));
    EXPECT_EQ(m_editor->m_currentKeyword->GetName(), L"DIMENS");
    EXPECT_EQ(m_editor->m_editors.size(), 1u);

    // A good open replaces the deck, and the old tree's ids name nothing any more.
    const int oldId = FindItem(*m_editor, "PORO")->data(0, uiDlgDataEditor::kTreeIdRole).toInt();
    m_prompts->QueuePath(QString::fromStdString(good.string()));
    m_editor->ExecuteCommand(ID_DATA_OPEN);
    EXPECT_EQ(TreeLines(*m_editor), tree);
    EXPECT_EQ(m_editor->m_treeItems->Find(oldId), nullptr);
    EXPECT_GT(FindItem(*m_editor, "PORO")->data(0, uiDlgDataEditor::kTreeIdRole).toInt(), oldId);
}

TEST_F(DataEditorTest, CancellingTheFirstOpenLeavesAnEmptyEditorWhoseOpenWorksLater)
{
    Open();
    EXPECT_EQ(m_prompts->Messages(), QStringList{"Error: Data initilization failed."});
    EXPECT_EQ(m_prompts->AskedPrompts().back().caption, "IN_DLG_CAPTION");
    EXPECT_EQ(m_editor->m_tree->topLevelItemCount(), 0);
    EXPECT_FALSE(m_editor->m_deckOpened);

    const auto deck = m_temp.Path() / "CASE.DATA";
    WriteFile(deck, "RUNSPEC\nOIL\n");
    m_prompts->QueuePath(QString::fromStdString(deck.string()));
    m_editor->ExecuteCommand(ID_DATA_OPEN);
    EXPECT_EQ(TreeLines(*m_editor), (QStringList{"RUNSPEC", "  OIL"}));
    EXPECT_TRUE(m_editor->m_deckOpened);
}
