/*
 * Holds one run of values together with the item definitions of its columns and writes it as
 * display text, HTML, deck text or comment lines. The layout follows m_mode: free text without a
 * slash, a table that wraps at ColumnCount, or a plain line ended by a slash. The column helpers
 * and AppendValue also serve the derived record classes, which bring their own layouts.
 */
#include "deck/tlvEclRecordSingleLine.h"

#include "deck/tlvDeckText.h"

namespace tlvRecordText {

std::wstring HtmlEscape(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size());
    // Working on one character at a time keeps the ampersands of inserted entities from being
    // escaped again.
    for (wchar_t c : text) {
        switch (c) {
        case L'<':
            out += L"&lt;";
            break;
        case L'>':
            out += L"&gt;";
            break;
        case L'&':
            out += L"&amp;";
            break;
        case L'"':
            out += L"&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

void Write(std::ostream& out, const std::string& text)
{
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace tlvRecordText

tlvEclRecordSingleLine::tlvEclRecordSingleLine()
    : m_values(std::make_shared<tlvDeckValueList>()), m_items(std::make_shared<tlvRcSingleLineParser>())
{
    m_kind = kSingleLine;
}

void tlvEclRecordSingleLine::CopyFrom(const tlvEclRecord* source)
{
    // The cast of a null source gives null, so testing source afterwards is enough; a source of
    // another record class still passes on its base fields.
    const auto* record = dynamic_cast<const tlvEclRecordSingleLine*>(source);
    if (!source)
        return;
    tlvEclRecord::CopyFrom(source);
    if (!record)
        return;
    // New objects replace the shared pointers, so filling the copy leaves the source untouched,
    // and a holder of the old pointer keeps the old definitions.
    m_items = std::make_shared<tlvRcSingleLineParser>();
    m_items->CopyFrom(record->m_items.get());
    m_values = std::make_shared<tlvDeckValueList>();
    // Defaults stored in a template carry over into the copy.
    if (!record->m_values->empty())
        *m_values = *record->m_values;
}

std::size_t tlvEclRecordSingleLine::ColumnCount() const
{
    const std::size_t count = m_items ? m_items->GetItemCount() : 0;
    return count == 0 ? 8 : count;
}

bool tlvEclRecordSingleLine::IsQuotedColumn(std::size_t column) const
{
    return m_items && column < m_items->GetItemCount() && m_items->GetItem(column).m_quoted;
}

bool tlvEclRecordSingleLine::IsRaw() const
{
    // One raw item makes the whole record raw, whatever the types of its other columns.
    for (std::size_t i = 0; m_items && i < m_items->GetItemCount(); ++i)
        if (m_items->GetItem(i).m_itemType == tlvEclRecordItem::kRaw)
            return true;
    return false;
}

void tlvEclRecordSingleLine::AppendValue(std::string& text, std::string_view value, std::size_t column,
                                         bool quotedColumns) const
{
    // An empty value of a raw record still takes the other branch, as it stands for a default and
    // has no text to copy.
    if (IsRaw() && !value.empty())
        text += value;
    else
        tlvDeckText::AppendDeckValue(text, value, quotedColumns && IsQuotedColumn(column));
}

bool tlvEclRecordSingleLine::IsOnceColumn(std::size_t column) const
{
    return m_items && column < m_items->GetItemCount() && m_items->GetItem(column).m_once;
}

std::wstring tlvEclRecordSingleLine::GetText() const
{
    std::string text;
    const tlvDeckValueList& values = *m_values;
    if (m_mode == kModeLineAsTable) {
        const std::size_t n = ColumnCount();
        for (std::size_t i = 0; i < values.size(); ++i) {
            text += values[i];
            text += "  ";
            // With 3 items, 7 values break after the third and sixth, and the seventh shares its
            // line with the slash.
            if ((i + 1) % n == 0)
                text += "\r\n";
        }
        text += " / \r\n";
    } else {
        for (std::string_view value : values) {
            text += value.empty() ? std::string_view("1*") : value;
            text += "  ";
        }
        text += m_mode == kModeNextLine ? " \r\n" : " / \r\n";
    }
    return tlvDeckText::Wide(text);
}

void tlvEclRecordSingleLine::WriteDeck(std::ostream& out) const
{
    std::string text = "  ";
    const tlvDeckValueList& values = *m_values;
    if (m_mode == kModeNextLine) {
        // The value is a whole line of free text: written as it stands.
        for (std::string_view value : values) {
            text += value;
            text += ' ';
        }
        text += '\n';
    } else if (m_mode == kModeLineAsTable) {
        const std::size_t n = ColumnCount();
        for (std::size_t i = 0; i < values.size(); ++i) {
            tlvDeckText::AppendDeckValue(text, values[i], false);
            text += ' ';
            if ((i + 1) % n == 0)
                text += "\n  ";
        }
        text += "/\n";
    } else {
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Passing false turns off quoting by item type; the row writers of the multi-line and
            // multi-table records pass true.
            AppendValue(text, values[i], i, false);
            text += ' ';
        }
        text += "/\n";
    }
    tlvRecordText::Write(out, text);
}

void tlvEclRecordSingleLine::WriteCommented(std::ostream& out) const
{
    std::string text = "--";
    const tlvDeckValueList& values = *m_values;
    const std::size_t n = ColumnCount();
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += values[i].empty() ? std::string_view("1*") : values[i];
        text += ' ';
        // Each wrapped line needs its own comment mark, or the rest of the values would be read as
        // live deck data.
        if (m_mode == kModeLineAsTable && (i + 1) % n == 0)
            text += "\n--";
    }
    text += m_mode == kModeLineAsTable ? "--/\n" : m_mode == kModeNextLine ? "--\n" : "/\n";
    tlvRecordText::Write(out, text);
}

void tlvEclRecordSingleLine::ClearValues()
{
    m_values->clear();
}

std::wstring tlvEclRecordSingleLine::ItemsHtml() const
{
    std::wstring html = L"<table><tr><th>#</th><th>item</th><th>type</th><th>note</th></tr>";
    static const wchar_t* const typeNames[] = {L"", L"number", L"string", L"file", L"raw"};
    for (std::size_t i = 0; m_items && i < m_items->GetItemCount(); ++i) {
        const tlvEclRecordItem& item = m_items->GetItem(i);
        // Columns are numbered from 1, and a type above kRaw shows a blank name instead of reading
        // past the table.
        html += L"<tr><td>" + std::to_wstring(i + 1) + L"</td><td>" + tlvRecordText::HtmlEscape(item.m_name) +
                L"</td><td>" + typeNames[item.m_itemType <= tlvEclRecordItem::kRaw ? item.m_itemType : 0] +
                L"</td><td>" + tlvRecordText::HtmlEscape(item.m_note) + L"</td></tr>";
    }
    return html + L"</table>";
}

std::wstring tlvEclRecordSingleLine::GetHtml() const
{
    return L"<p>" + tlvRecordText::HtmlEscape(m_note) + L"</p>" + ItemsHtml();
}
