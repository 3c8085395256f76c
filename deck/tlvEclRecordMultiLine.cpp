/*
 * Keeps a list of rows, each a vector of value texts, and writes every row as a record of its own.
 * The rows live in m_rows, apart from the inherited m_values; the constructor creates that list,
 * so the other methods use it without a null check.
 */
#include "deck/tlvEclRecordMultiLine.h"

#include "deck/tlvDeckText.h"

tlvEclRecordMultiLine::tlvEclRecordMultiLine() : m_rows(std::make_shared<RowList>())
{
    m_kind = kMultiLine;
}

void tlvEclRecordMultiLine::CopyFrom(const tlvEclRecord* source)
{
    tlvEclRecordSingleLine::CopyFrom(source);
    const auto* lines = dynamic_cast<const tlvEclRecordMultiLine*>(source);
    if (!lines)
        return;
    // The rows are copied one by one into this object's own list, so later changes to either
    // record don't reach the other.
    ClearValues();
    for (std::size_t i = 0; i < lines->GetRowCount(); ++i)
        AddRow(lines->GetRow(i));
}

void tlvEclRecordMultiLine::ClearValues()
{
    m_rows->Clear();
}

bool tlvEclRecordMultiLine::WritesListEnd() const
{
    // A list counted by a keyword gets the closing empty record only if it is also marked as
    // ending on empty.
    return m_loopKind == kLoopAuto || (m_loopKind == kLoopKeyword && m_endsOnEmpty);
}

std::wstring tlvEclRecordMultiLine::GetText() const
{
    std::string text;
    for (std::size_t r = 0; r < GetRowCount(); ++r) {
        for (const std::string& value : GetRow(r)) {
            text += value.empty() ? std::string("1*") : value;
            text += "  ";
        }
        text += " / \r\n";
    }
    if (m_loopKind == kLoopAuto)
        text += " / \r\n";
    return tlvDeckText::Wide(text);
}

void tlvEclRecordMultiLine::WriteDeck(std::ostream& out) const
{
    std::string text;
    for (std::size_t r = 0; r < GetRowCount(); ++r) {
        const Row& row = GetRow(r);
        text += "  ";
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The position in the row is the column, so string and file items come out quoted
            // here.
            AppendValue(text, row[i], i, true);
            text += ' ';
        }
        text += m_mode == kModeNextLine ? "\n" : "/\n";
    }
    if (WritesListEnd())
        text += "/\n";
    tlvRecordText::Write(out, text);
}

void tlvEclRecordMultiLine::WriteCommented(std::ostream& out) const
{
    std::string text;
    for (std::size_t r = 0; r < GetRowCount(); ++r) {
        text += "--";
        for (const std::string& value : GetRow(r)) {
            text += value.empty() ? std::string("1*") : value;
            text += ' ';
        }
        text += m_mode == kModeNextLine ? "--\n" : "--/\n";
    }
    if (WritesListEnd())
        text += "--/\n";
    tlvRecordText::Write(out, text);
}
