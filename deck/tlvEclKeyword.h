#pragma once

#include "deck/tlvEclDataBase.h"
#include "deck/tlvEclRecord.h"
#include "util/tlvIdPtrVector.h"

#include <ostream>
#include <string>
#include <vector>

// One deck keyword: as a template of the keyword book, or as a keyword read from a deck (a copy
// of its template filled with values).
class tlvEclKeyword : public tlvEclDataBase
{
  public:
    TLV_DECK_CLASS(tlvEclKeyword)

    // The reserved name of a user record's sub-keyword template; it renders without a name line.
    static const std::wstring kSubKeywordName;

    tlvEclKeyword() = default;

    std::wstring GetType() const { return m_type; }
    std::wstring GetAlias() const { return m_alias; }
    std::wstring GetSection() const { return m_section; }
    void SetAlias(const std::wstring& alias)
    {
        m_alias = alias;
        m_hasAlias = !alias.empty();
    }

    std::size_t GetRecordCount() const { return m_records.Size(); }
    // Throws "index is out of range" at or beyond the count.
    tlvEclRecord* GetRecord(std::size_t index) const { return m_records.At(index); }
    // Takes ownership; a null record is refused with an exception.
    void AddRecord(std::unique_ptr<tlvEclRecord> record);
    // Leaves out the records from the given one on (optional records the deck did not give).
    void DropRecordsFrom(std::size_t index) { m_records.Truncate(index); }

    void CopyFrom(const tlvEclKeyword* source);
    std::wstring GetText() const;
    std::wstring GetHtml() const;
    int WriteDeck(std::ostream& out) const;
    int WriteCommented(std::ostream& out) const;
    void ClearValues();

    bool m_noRecord = false;
    bool m_endRun = false;
    bool m_known = true;
    bool m_subKeyword = false;
    bool m_pattern = false;
    bool m_hasAlias = false;
    std::wstring m_type;
    std::wstring m_alias;
    talven::utils::tlvIdPtrVector<int, tlvEclRecord> m_records;
    std::wstring m_section;
    // The lines that followed a keyword the book does not know, kept so that saving the deck
    // writes them back unchanged.
    std::vector<std::string> m_rawLines;
    std::string m_rawTail;

  private:
    int Write(std::ostream& out, bool commented) const;
};
