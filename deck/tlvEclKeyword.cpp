/*
 * Holds a keyword's behaviour apart from its records: copying one into another and rendering it as
 * text, HTML or deck lines. Each output follows the same order, with the name first and then the
 * records by index, and leaves the layout of a record to its own class. WriteDeck and
 * WriteCommented both run through Write, so the two forms stay in step.
 */
#include "deck/tlvEclKeyword.h"

#include "deck/tlvDeckText.h"
#include "deck/tlvEclRecordFactory.h"
#include "deck/tlvEclRecordSingleLine.h"

#include <stdexcept>

const std::wstring tlvEclKeyword::kSubKeywordName = L"SUBKEYWORD";

void tlvEclKeyword::AddRecord(std::unique_ptr<tlvEclRecord> record)
{
    if (!record)
        throw std::invalid_argument("a keyword takes no null record");
    // Every record gets the same key, 0; records are told apart by their position alone.
    m_records.Add(0, std::move(record));
}

void tlvEclKeyword::CopyFrom(const tlvEclKeyword* source)
{
    // Copying a keyword onto itself has to stop here, because the records are cleared below before
    // they are read.
    if (!source || source == this)
        return;
    m_name = source->m_name;
    m_note = source->m_note;
    m_endRun = source->m_endRun;
    m_noRecord = source->m_noRecord;
    m_known = source->m_known;
    // Goes through the setter so that m_hasAlias follows the alias.
    SetAlias(source->m_alias);
    m_subKeyword = source->m_subKeyword;
    m_pattern = source->m_pattern;
    m_type = source->m_type;
    m_rawLines = source->m_rawLines;
    m_rawTail = source->m_rawTail;
    m_records.Clear();
    for (std::size_t i = 0; i < source->GetRecordCount(); ++i) {
        const tlvEclRecord* from = source->GetRecord(i);
        // The new record is built from the kind because the record's CopyFrom does not carry the
        // kind over. When no object comes back the record is left out, so the copy can have fewer
        // records than the source.
        std::unique_ptr<tlvEclRecord> record = from ? CreateRecord(from->m_kind) : nullptr;
        if (!record)
            continue;
        record->CopyFrom(from);
        AddRecord(std::move(record));
    }
}

std::wstring tlvEclKeyword::GetText() const
{
    // A sub-keyword template shows "--@" in place of its reserved name, whereas Write gives it no
    // name line at all.
    std::wstring text = (m_name == kSubKeywordName ? std::wstring(L"--@") : m_name) + tlvDeckText::Wide(m_rawTail) + L"\r\n";
    for (const std::string& line : m_rawLines)
        text += tlvDeckText::Wide(line) + L"\r\n";
    for (std::size_t i = 0; i < GetRecordCount(); ++i) {
        const tlvEclRecord* record = GetRecord(i);
        text += record ? record->GetText() : L"ERROR: Nullptr. May be unknown data type in template file\n";
    }
    return text;
}

std::wstring tlvEclKeyword::GetHtml() const
{
    std::wstring html = L"<h2>" + tlvRecordText::HtmlEscape(m_name) + L"</h2><p>" +
                        tlvRecordText::HtmlEscape(m_note) + L"</p>";
    // Numbers follow the index, so a null record leaves a gap and does not shift the numbers after
    // it.
    for (std::size_t i = 0; i < GetRecordCount(); ++i)
        if (const tlvEclRecord* record = GetRecord(i))
            html += L"<h3>" + std::to_wstring(i + 1) + L"</h3>" + record->GetHtml();
    return html;
}

int tlvEclKeyword::Write(std::ostream& out, bool commented) const
{
    // The tail follows the name directly, so it must bring its own leading blank.
    if (m_name != kSubKeywordName)
        out << (commented ? "--" : "") << tlvDeckText::Narrow(m_name) << m_rawTail << '\n';
    for (const std::string& line : m_rawLines)
        out << (commented ? "--" : "") << line << '\n';
    for (std::size_t i = 0; i < GetRecordCount(); ++i) {
        const tlvEclRecord* record = GetRecord(i);
        if (!record)
            out << "Null record ptr. May be unknown record in XML file\n";
        else if (commented)
            record->WriteCommented(out);
        else
            record->WriteDeck(out);
    }
    // The result does not reflect the state of the stream; a caller that must know whether the
    // text was written has to test the stream.
    return 0;
}

int tlvEclKeyword::WriteDeck(std::ostream& out) const
{
    return Write(out, false);
}

int tlvEclKeyword::WriteCommented(std::ostream& out) const
{
    return Write(out, true);
}

void tlvEclKeyword::ClearValues()
{
    // Only the records are emptied; raw lines and the tail stay and are still written.
    for (std::size_t i = 0; i < GetRecordCount(); ++i)
        if (tlvEclRecord* record = GetRecord(i))
            record->ClearValues();
}
