/*
 * Lays out each row over several lines of a fixed count of values. One Render routine serves
 * display, deck and commented output; the callers differ in the strings they pass and in whether
 * values go through AppendDeckValue.
 */
#include "deck/tlvEclRecordMultiGrid.h"

#include "deck/tlvDeckText.h"

void tlvEclRecordMultiGrid::CopyFrom(const tlvEclRecord* source)
{
    tlvEclRecordMultiLine::CopyFrom(source);
    if (const auto* grid = dynamic_cast<const tlvEclRecordMultiGrid*>(source))
        m_valuesPerLine = grid->m_valuesPerLine;
}

std::string tlvEclRecordMultiGrid::Render(const char* lineStart, const char* wrap, const char* rowEnd,
                                          bool deckValues) const
{
    const std::size_t perLine = m_valuesPerLine > 0 ? static_cast<std::size_t>(m_valuesPerLine) : 1;
    std::string text;
    for (std::size_t r = 0; r < GetRowCount(); ++r) {
        const Row& row = GetRow(r);
        text += lineStart;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (deckValues)
                tlvDeckText::AppendDeckValue(text, row[i], false);
            else
                text += row[i].empty() ? std::string("1*") : row[i];
            text += ' ';
            // With 4 per line, a row of 6 wraps after the fourth value and ends after the sixth;
            // wrap also carries the indent or comment mark of the next line, since lineStart is
            // added once per row.
            if ((i + 1) % perLine == 0)
                text += wrap;
        }
        text += rowEnd;
    }
    if (m_loopKind == kLoopAuto)
        text += rowEnd;
    return text;
}

std::wstring tlvEclRecordMultiGrid::GetText() const
{
    return tlvDeckText::Wide(Render("  ", "\r\n   ", "/ \r\n", false));
}

void tlvEclRecordMultiGrid::WriteDeck(std::ostream& out) const
{
    tlvRecordText::Write(out, Render("  ", "\n  ", "/\n", true));
}

void tlvEclRecordMultiGrid::WriteCommented(std::ostream& out) const
{
    tlvRecordText::Write(out, Render("--", "\n--", "--/\n", false));
}
