// The keyword editors: grids for single-line and multi-line records, the deck text for the
// others, and the apply button that reads the text back into the keyword.

#include "tests/dialogs/DataEditorTestSupport.h"

#include "deck/tlvEclKeyword.h"
#include "kit/SourceEdit.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <cstdlib>

using editortest::DataEditorTest;
using editortest::WriteFile;

namespace {

QStringList Row(const QTableWidget* grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c)
        cells << (grid->item(row, c) ? grid->item(row, c)->text() : QString("?"));
    return cells;
}

QStringList Titles(const QTableWidget* grid)
{
    QStringList titles;
    for (int c = 0; c < grid->columnCount(); ++c)
        titles << (grid->horizontalHeaderItem(c) ? grid->horizontalHeaderItem(c)->text() : QString());
    return titles;
}

// Temporary files of the apply button go to a folder of the test's own, so they can be counted.
class KeywordEditors : public DataEditorTest {
protected:
    void SetUp() override
    {
        DataEditorTest::SetUp();
        m_tempFiles = m_temp.Path() / "tmp";
        std::filesystem::create_directories(m_tempFiles);
        m_oldTmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        setenv("TMPDIR", m_tempFiles.c_str(), 1);
        const auto deck = m_temp.Path() / "CASE.DATA";
        WriteFile(deck, "RUNSPEC\nTITLE\n  the title line\nDIMENS\n 2 2 1 /\nOIL\nGRID\nPORO\n 4*0.2 /\n"
                        "SCHEDULE\nWELSPECS\n 'P1' 'G' 1 1 1* 'OIL' /\n 'I1' 'G' 2 2 1* 'WATER' /\n/\n");
        Open(deck);
    }
    void TearDown() override
    {
        if (m_oldTmp.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", m_oldTmp.c_str(), 1);
        DataEditorTest::TearDown();
    }
    std::size_t TempFileCount() const
    {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_tempFiles))
            count += entry.path().filename().string().rfind("os", 0) == 0 ? 1 : 0;
        return count;
    }
    QTableWidget* Grid(int record) const { return qobject_cast<QTableWidget*>(m_editor->m_editors.at(record)); }
    kit::SourceEdit* Text(int record) const { return dynamic_cast<kit::SourceEdit*>(m_editor->m_editors.at(record)); }

    std::filesystem::path m_tempFiles;
    std::string m_oldTmp;
};

} // namespace

TEST_F(KeywordEditors, RecordsShowAsGridsOrAsTheKeywordsDeckText)
{
    const int width = m_editor->EditorAreaWidth();

    ASSERT_TRUE(Select("DIMENS"));
    EXPECT_EQ(m_editor->m_keywordLabel->text(), "DIMENS");
    ASSERT_EQ(m_editor->m_editors.size(), 1u);
    const QTableWidget* dimens = Grid(0);
    ASSERT_NE(dimens, nullptr);
    EXPECT_EQ(dimens->height(), 100);
    EXPECT_EQ(dimens->rowCount(), 1);
    EXPECT_EQ(Titles(dimens), (QStringList{"NX", "NY", "NZ"}));
    EXPECT_EQ(Row(dimens, 0), (QStringList{"2", "2", "1"}));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(dimens->columnWidth(c), (width - 50) / 3);
    EXPECT_EQ(dimens->verticalHeader()->width(), 50);
    EXPECT_EQ(dimens->editTriggers(), QAbstractItemView::NoEditTriggers);

    // A next-line record: one column as wide as the area, holding the first value.
    ASSERT_TRUE(Select("TITLE"));
    ASSERT_NE(Grid(0), nullptr);
    EXPECT_EQ(Grid(0)->columnCount(), 1);
    EXPECT_EQ(Grid(0)->columnWidth(0), width - 2);
    EXPECT_TRUE(Row(Grid(0), 0).front().contains("the title line"));

    // A multi-line record: one row per record; more than ten items keep the width they found.
    ASSERT_TRUE(Select("WELSPECS"));
    const QTableWidget* wells = Grid(0);
    ASSERT_NE(wells, nullptr);
    EXPECT_EQ(wells->height(), 580);
    EXPECT_EQ(wells->rowCount(), 2);
    ASSERT_GT(wells->columnCount(), 10);
    EXPECT_EQ(Row(wells, 1).mid(0, 6), (QStringList{"I1", "G", "2", "2", "", "WATER"}));
    EXPECT_EQ(Row(wells, 1).back(), "");
    EXPECT_EQ(wells->columnWidth(0), 70);

    // Grid-property records show the whole keyword text, the name red and "/" blue.
    ASSERT_TRUE(Select("PORO"));
    const kit::SourceEdit* poro = Text(0);
    ASSERT_NE(poro, nullptr);
    EXPECT_TRUE(poro->toPlainText().startsWith("PORO\n")) << poro->toPlainText().toStdString();
    EXPECT_TRUE(poro->toPlainText().contains("/"));
    EXPECT_EQ(poro->GetWordColour("PORO"), QColor(255, 0, 0));
    EXPECT_EQ(poro->GetCharColour(u'/'), QColor(0, 0, 255));
    EXPECT_EQ(poro->GetLineNumberMarginWidth(), 50);

    // A keyword without records removes the editors and shows only its name.
    ASSERT_TRUE(Select("OIL"));
    EXPECT_TRUE(m_editor->m_editors.empty());
    EXPECT_EQ(m_editor->m_keywordLabel->text(), "OIL");
    m_editor->OnApplyButton();
    EXPECT_EQ(m_prompts->Messages().back(), "Error: No valid data to be saved. ");
}

TEST_F(KeywordEditors, ApplyReadsTheTextBackOrLeavesTheKeywordAsItWas)
{
    m_prompts->Clear();
    ASSERT_TRUE(Select("PORO"));
    tlvEclKeyword* poro = m_editor->m_currentKeyword;
    const std::wstring before = poro->GetText();

    struct Case {
        const char* text;
        const char* message; // empty: applied
    };
    const Case cases[] = {
        {"PORO\n 4*0.2 /", ""},
        // No name line: nothing to read the keyword from.
        {" 4*0.3 /", "Error: Fail to update keyword data. "},
        // The record runs on into the next keyword: a value would be lost.
        {"PORO\n 4*0.3\nPERMX\n 4*1 /", "Error: Fail to update keyword data. "},
    };
    for (const Case& c : cases) {
        m_prompts->Clear();
        ASSERT_NE(Text(0), nullptr);
        Text(0)->setPlainText(c.text);
        m_editor->m_modified = false;
        m_editor->OnApplyButton();
        const QStringList expected = *c.message ? QStringList{c.message} : QStringList{};
        EXPECT_EQ(m_prompts->Messages(), expected) << c.text;
        EXPECT_EQ(poro->GetText(), before) << c.text;
        EXPECT_EQ(m_editor->m_modified, !*c.message) << c.text;
        EXPECT_EQ(TempFileCount(), 0u) << c.text;
    }

    // An edit that reads back changes the keyword and shows it again.
    Text(0)->setPlainText("PORO\n 2*0.25 2*0.3 /");
    EXPECT_EQ(m_editor->ApplyKeywordEdits(), uiDlgDataEditor::kApplied);
    EXPECT_NE(poro->GetText(), before);
    EXPECT_TRUE(Text(0)->toPlainText().contains("0.25")) << Text(0)->toPlainText().toStdString();
    EXPECT_TRUE(m_editor->m_modified);
    EXPECT_EQ(TempFileCount(), 0u);

    // Grids are never read back.
    ASSERT_TRUE(Select("DIMENS"));
    m_editor->OnApplyButton();
    EXPECT_EQ(m_prompts->Messages().back(), "Error: Empty controls. ");
    EXPECT_EQ(TempFileCount(), 0u);

    m_editor->ExecuteCommand(ID_DATA_CLOSE);
    EXPECT_EQ(m_editor->ApplyKeywordEdits(), uiDlgDataEditor::kNoKeyword);
}
