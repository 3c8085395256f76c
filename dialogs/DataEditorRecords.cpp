// The keyword editors of the deck editor: a grid for each single-line or multi-line record, the
// keyword's deck text for every other kind, and the apply button that reads that text back.

#include "deck/tlvEclDataFileReaderMFC.h"
#include "deck/tlvEclKeyword.h"
#include "deck/tlvEclKeywordFile.h"
#include "deck/tlvEclRecordMultiLine.h"
#include "dialogs/uiDlgDataEditor.h"
#include "kit/SourceEdit.h"
#include "platform/Prompts.h"
#include "util/TempFileName.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Record r is given the id 4000 + r, so the editor of record 2 is named record4002. Null records
// still use up their number, which keeps id and record index in step.
constexpr int kFirstControlId = 4000;
constexpr int kSingleLineHeight = 100;
constexpr int kMultiLineHeight = 580;
constexpr int kRowHeaderWidth = 50;
constexpr int kFirstColumnWidth = 70;

// Gives an empty title for missing definitions and for a column past the last one, so the grids
// can ask for any column.
QString ItemTitle(const tlvRcSingleLineParser* items, std::size_t index)
{
    return items && index < items->GetItemCount() ? QString::fromStdWString(items->GetItem(index).m_name) : QString();
}

void SetCell(QTableWidget* grid, int row, int column, const QString& text)
{
    // The grid takes ownership of the new item and deletes the one it replaces.
    grid->setItem(row, column, new QTableWidgetItem(text));
}

// Deck text shows with plain line feeds; the book's records end their lines with "\r\n".
QString DisplayText(const std::wstring& text)
{
    QString shown = QString::fromStdWString(text);
    shown.replace("\r\n", "\n");
    return shown;
}

// Indexed by the negated result of ApplyKeywordEdits, so the order must match the negative codes.
// Slot 0 only fills the place, since OnApplyButton looks up negative codes alone.
const QString kFailMessages[] = {
    QString(),
    "Error: current keyword is not set. ",
    "Error: No valid data to be saved. ",
    "Error: Empty controls. ",
    "Error: Fail to update keyword data. ",
};

} // namespace

// Deleting a widget also takes it out of its parent and layout. The map must be cleared with it,
// because ApplyKeywordEdits takes its editor from there.
void uiDlgDataEditor::DeleteEditors()
{
    for (auto& [index, editor] : m_editors)
        delete editor;
    m_editors.clear();
}

int uiDlgDataEditor::EditorAreaWidth() const
{
    // Leaves room for the vertical scroll bar even while it is hidden, so the columns still fit
    // once it appears. The floor of 100 keeps the width positive when the area is very narrow.
    return std::max(100, m_editorArea->viewport()->width() - m_editorArea->verticalScrollBar()->sizeHint().width());
}

int uiDlgDataEditor::TextEditorHeight() const
{
    return std::max(200, m_editorArea->viewport()->height() - 4);
}

QTableWidget* uiDlgDataEditor::CreateRecordGrid(int recordIndex, int height, int controlId)
{
    auto* grid = new QTableWidget(m_editorArea->widget());
    grid->setObjectName(QString("record%1").arg(controlId));
    // Nothing reads a grid back, so nothing may be typed into one to be lost.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSortingEnabled(false);
    grid->horizontalHeader()->setVisible(true);
    grid->verticalHeader()->setVisible(true);
    grid->verticalHeader()->setFixedWidth(kRowHeaderWidth);
    grid->setFixedHeight(height);
    // Goes in before the layout's last entry, so that entry stays at the bottom and the editors
    // stack in record order. AddTextEditor does the same.
    m_editorLayout->insertWidget(m_editorLayout->count() - 1, grid);
    m_editors[recordIndex] = grid;
    return grid;
}

// Shows the text of the whole keyword, not just of the one record. That is why ApplyKeywordEdits
// can rebuild a keyword from a single text editor.
void uiDlgDataEditor::AddTextEditor(int recordIndex, int controlId)
{
    auto* editor = new kit::SourceEdit(m_editorArea->widget());
    editor->setObjectName(QString("record%1").arg(controlId));
    editor->SetLineNumberMarginWidth(50);
    editor->setFixedHeight(TextEditorHeight());
    // A RUNSPEC CPR is held as CPR_ (the name the book gives it) and shown as a simulator reads it.
    QString name = QString::fromStdWString(m_currentKeyword->m_name);
    if (name == "CPR_" && m_currentKeyword->m_section == L"RUNSPEC") {
        tlvEclKeyword shown;
        // The renaming is done on a copy, so the keyword in the deck keeps the name CPR_.
        shown.CopyFrom(m_currentKeyword);
        shown.m_name = L"CPR";
        name = "CPR";
        editor->setPlainText(DisplayText(shown.GetText()));
    } else {
        editor->setPlainText(DisplayText(m_currentKeyword->GetText()));
    }
    // Colours the name as shown, CPR and not CPR_, since that is the word in the text.
    editor->SetWordColour(name, QColor(255, 0, 0));
    editor->SetCharColour(u'/', QColor(0, 0, 255));
    m_editorLayout->insertWidget(m_editorLayout->count() - 1, editor);
    m_editors[recordIndex] = editor;
}

// Makes the item's keyword the current one and replaces the editors with those for its records.
// Called for a click in the tree or again after an apply, it starts from the deck's data, so text
// typed but not applied is lost.
void uiDlgDataEditor::ShowKeywordRecords(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // The tree item carries only an id. An item with no entry or no keyword behind it leaves the
    // current keyword and its editors as they were.
    const auto* entry = m_treeItems->Find(item->data(0, kTreeIdRole).toInt());
    if (!entry || !entry->GetData())
        return;
    m_currentKeyword = entry->GetData();
    m_keywordLabel->setText(QString::fromStdWString(m_currentKeyword->m_name));
    // Held false while the editors are rebuilt, then set back to its former value and not simply
    // to true, so a call made while it is already false leaves it false. Both ways out below must
    // restore it.
    const bool treeReady = m_treeReady;
    m_treeReady = false;
    DeleteEditors();
    // The old editors are already gone here, so applying such a keyword ends with kNoEditor.
    if (m_currentKeyword->GetRecordCount() == 0 || m_currentKeyword->m_noRecord) {
        m_treeReady = treeReady;
        return;
    }
    const int width = EditorAreaWidth();
    int columnWidth = kFirstColumnWidth;
    int controlId = kFirstControlId;
    for (std::size_t r = 0; r < m_currentKeyword->GetRecordCount(); ++r, ++controlId) {
        const tlvEclRecord* record = m_currentKeyword->GetRecord(r);
        if (!record)
            continue;
        const int index = static_cast<int>(r);
        if (record->m_kind == tlvEclRecord::kSingleLine || record->m_kind == tlvEclRecord::kMultiLine) {
            // Both grid kinds are read through the single-line type, so the multi-line type must
            // derive from it. The casts are unchecked and trust m_kind to match the real type.
            const auto* single = static_cast<const tlvEclRecordSingleLine*>(record);
            const auto items = single->GetItemDefinitions();
            const std::size_t itemCount = items ? items->GetItemCount() : 0;
            // Shares the width among up to ten columns: a width of 1050 with 5 items gives (1050 -
            // 50) / 5 = 200 each. With no items or more than ten, the width last set stays, 70 at
            // first.
            if (itemCount > 0 && itemCount <= 10)
                columnWidth = (width - kRowHeaderWidth) / static_cast<int>(itemCount);
            if (record->m_kind == tlvEclRecord::kSingleLine) {
                QTableWidget* grid = CreateRecordGrid(index, kSingleLineHeight, controlId);
                const tlvDeckValueList& values = single->GetValues();
                // A record of this mode is shown as one value across the full width, under the
                // record's own name.
                if (record->m_mode == tlvEclRecord::kModeNextLine) {
                    grid->setColumnCount(1);
                    grid->setHorizontalHeaderLabels({QString::fromStdWString(record->m_name)});
                    grid->setColumnWidth(0, width - 2);
                    grid->setRowCount(1);
                    SetCell(grid, 0, 0, values.empty() ? QString() : QString::fromUtf8(values[0].data(), values[0].size()));
                } else {
                    // A record without item definitions gets one untitled column per value.
                    const std::size_t columns = itemCount > 0 ? itemCount : values.size();
                    grid->setColumnCount(static_cast<int>(columns));
                    grid->setRowCount(1);
                    for (std::size_t c = 0; c < columns; ++c) {
                        grid->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(ItemTitle(items.get(), c)));
                        grid->setColumnWidth(static_cast<int>(c), columnWidth);
                        // The definitions set the column count: 5 items with 3 values leave the
                        // last two cells blank, and values beyond the last item are not shown.
                        SetCell(grid, 0, static_cast<int>(c), c < values.size() ? QString::fromUtf8(values[c].data(), values[c].size()) : QString());
                    }
                }
            } else {
                const auto* rows = static_cast<const tlvEclRecordMultiLine*>(record);
                QTableWidget* grid = CreateRecordGrid(index, kMultiLineHeight, controlId);
                std::size_t columns = itemCount;
                // Without definitions the longest row decides: rows of 3, 5 and 4 values give 5
                // columns, and the shorter rows are filled with blanks.
                if (columns == 0)
                    for (std::size_t i = 0; i < rows->GetRowCount(); ++i)
                        columns = std::max(columns, rows->GetRow(i).size());
                grid->setColumnCount(static_cast<int>(columns));
                grid->setRowCount(static_cast<int>(rows->GetRowCount()));
                for (std::size_t c = 0; c < columns; ++c) {
                    grid->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(ItemTitle(items.get(), c)));
                    grid->setColumnWidth(static_cast<int>(c), columnWidth);
                }
                for (std::size_t i = 0; i < rows->GetRowCount(); ++i) {
                    const auto& row = rows->GetRow(i);
                    for (std::size_t c = 0; c < columns; ++c)
                        SetCell(grid, static_cast<int>(i), static_cast<int>(c), c < row.size() ? QString::fromStdString(row[c]) : QString());
                }
            }
        } else if (record->m_kind >= tlvEclRecord::kMultiTable && record->m_kind <= tlvEclRecord::kUser) {
            // The range test depends on the order of the kinds. A new kind outside kMultiTable to
            // kUser gets no editor unless it is added to the tests above.
            AddTextEditor(index, controlId);
        }
    }
    m_treeReady = treeReady;
}

// Writes the editor's text to a temporary file, has the deck reader parse it into a copy of the
// keyword, and puts the copy in place only when that went without a problem. Returns kApplied or
// the code of the step that stopped it.
int uiDlgDataEditor::ApplyKeywordEdits()
{
    if (!m_currentKeyword)
        return kNoKeyword;
    if (m_editors.empty())
        return kNoEditor;
    if (m_editors.size() > 1)
        platform::MessageBox("One the 1st data field will be saved. ");
    // A grid in first place fails this cast, since only text can be read back.
    const auto* editor = dynamic_cast<const kit::SourceEdit*>(m_editors.begin()->second);
    if (!editor)
        return kNotText;
    const std::filesystem::path temp(talven::utils::MakeTempFileName());
    if (temp.empty())
        return kReadBackFailed;
    {
        // The block closes the stream, so the text is fully on disk before the reader opens the
        // file. The added line feed ends the last line even when the user left it open.
        std::ofstream out(temp, std::ios::binary);
        out << editor->toPlainText().toStdString() << '\n';
    }
    // The text is read into a copy, so a text that does not read back leaves the keyword as it
    // was; a problem the reader went past counts as a failure too, since values would be lost.
    tlvEclKeyword copy;
    copy.CopyFrom(m_currentKeyword);
    copy.m_section = m_currentKeyword->m_section;
    tlvEclDataFileReaderMFC reader;
    reader.SetFolder(m_dataFolder.toStdWString());
    const int code = reader.ReloadKeyword(temp.wstring(), &copy, m_deck.get(), m_book);
    // Closed before the remove below, because Windows does not delete a file that is still open in
    // the usual way.
    reader.Close();
    std::error_code removeError;
    // With an error code this does not throw; false means that no file was removed, and it is
    // reported only at the end.
    const bool removed = std::filesystem::remove(temp, removeError);
    if (code != 0 || !reader.GetProblems().empty()) {
        for (const tlvDeckProblem& problem : reader.GetProblems())
            Report(QString::fromStdString(problem.m_text));
        return kReadBackFailed;
    }
    m_currentKeyword->CopyFrom(&copy);
    // Builds the editors anew from the values as read back. This deletes the widget that editor
    // points to, so it must not be used after this call.
    ShowKeywordRecords(m_currentItem);
    m_modified = true;
    // The edit is already in the deck by now, so a temporary file left behind brings a message but
    // does not change the result.
    if (!removed)
        platform::MessageBox("Error: Fail to finish data related operations. ");
    return kApplied;
}

void uiDlgDataEditor::OnApplyButton()
{
    const int code = ApplyKeywordEdits();
    // The bound keeps a code without a text of its own from reading past the table; such a code
    // shows nothing.
    if (code < 0 && -code < static_cast<int>(std::size(kFailMessages)))
        platform::MessageBox(kFailMessages[-code]);
}
