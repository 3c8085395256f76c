/*
 * Writes rows that wrap at the item count, leaving blanks under the columns marked once on every
 * line after a row's first. A single Render does the work for display, deck and commented output,
 * steered by a Layout of strings.
 */
#include "deck/tlvEclRecordMultiTable.h"

#include "deck/tlvDeckText.h"

std::string tlvEclRecordMultiTable::Render(const Layout& layout) const
{
    const std::size_t columns = ColumnCount();
    std::string text;
    for (std::size_t r = 0; r < GetRowCount(); ++r) {
        const Row& row = GetRow(r);
        text += layout.rowStart;
        std::size_t column = 0;
        bool continuation = false;
        bool lineOpen = true;
        std::size_t next = 0;
        while (next < row.size()) {
            lineOpen = true;
            // With 4 columns, the first marked once, a row of 7 values fills line one with 4; line
            // two pads column 0 without taking a value, then places the other 3.
            if (continuation && IsOnceColumn(column)) {
                text += "       ";
                ++column;
                continue;
            }
            const std::string& value = row[next++];
            if (layout.deckValues)
                AppendValue(text, value, column, true);
            else
                text += value.empty() ? std::string("1*") : value;
            text += layout.deckValues ? " " : "  ";
            if (++column >= columns) {
                column = 0;
                continuation = true;
                text += next == row.size() ? layout.terminator : layout.lineEnd;
                lineOpen = false;
            }
        }
        // A row whose last line came out full already has its terminator; a part-filled line or an
        // empty row gets it here.
        if (lineOpen)
            text += layout.terminator;
    }
    if (m_loopKind == kLoopAuto)
        text += layout.listEnd;
    return text;
}

std::wstring tlvEclRecordMultiTable::GetText() const
{
    return tlvDeckText::Wide(Render({"", "\r\n", " / \r\n", " / \r\n", false}));
}

void tlvEclRecordMultiTable::WriteDeck(std::ostream& out) const
{
    tlvRecordText::Write(out, Render({"  ", "\n  ", "/\n", "/\n", true}));
}

void tlvEclRecordMultiTable::WriteCommented(std::ostream& out) const
{
    tlvRecordText::Write(out, Render({"--", "\n--", "/\n", "--/\n", false}));
}
