#pragma once

#include "deck/tlvDeckValueList.h"
#include "deck/tlvEclRecord.h"
#include "deck/tlvRcSingleLineParser.h"

#include <memory>
#include <string>
#include <vector>

// A record of one "/"-ended run of values, kept as text exactly as read; an empty value is a
// defaulted one (written "1*").
class tlvEclRecordSingleLine : public tlvEclRecord
{
  public:
    TLV_DECK_CLASS(tlvEclRecordSingleLine)

    tlvEclRecordSingleLine();

    void CopyFrom(const tlvEclRecord* source) override;
    std::wstring GetText() const override;
    std::wstring GetHtml() const override;
    void WriteDeck(std::ostream& out) const override;
    void WriteCommented(std::ostream& out) const override;
    void ClearValues() override;
    virtual std::shared_ptr<tlvRcSingleLineParser> GetItemDefinitions() const { return m_items; }

    // A record of free text (a condition, an expression): values stand as they were read.
    bool IsRaw() const;

    tlvDeckValueList& GetValues() { return *m_values; }
    const tlvDeckValueList& GetValues() const { return *m_values; }

    std::shared_ptr<tlvDeckValueList> m_values;
    std::shared_ptr<tlvRcSingleLineParser> m_items;

  protected:
    // Values per line of the layouts that wrap: the item count, or 8 without definitions.
    std::size_t ColumnCount() const;
    // Appends one value as deck text: raw, quoted for string columns when quotedColumns is set, or
    // quoted where the value would not read back as itself.
    void AppendValue(std::string& text, std::string_view value, std::size_t column, bool quotedColumns) const;
    // Whether values at this column are written quoted (string and file items).
    bool IsQuotedColumn(std::size_t column) const;
    bool IsOnceColumn(std::size_t column) const;
    std::wstring ItemsHtml() const;
};

// Shared rendering bits of the record classes.
namespace tlvRecordText {
std::wstring HtmlEscape(const std::wstring& text);
void Write(std::ostream& out, const std::string& text);
} // namespace tlvRecordText
