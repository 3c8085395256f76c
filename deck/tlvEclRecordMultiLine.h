#pragma once

#include "deck/tlvEclRecordSingleLine.h"
#include "util/tlvIdPtrVector.h"

// A list of records of one form, one row per "/"-ended record; the list ends on an empty record
// or is counted from another value.
class tlvEclRecordMultiLine : public tlvEclRecordSingleLine
{
  public:
    TLV_DECK_CLASS(tlvEclRecordMultiLine)

    using Row = std::vector<std::string>;
    using RowList = talven::utils::tlvIdPtrVector<int, Row>;

    tlvEclRecordMultiLine();

    void CopyFrom(const tlvEclRecord* source) override;
    std::wstring GetText() const override;
    void WriteDeck(std::ostream& out) const override;
    void WriteCommented(std::ostream& out) const override;
    void ClearValues() override;

    void AddRow(const Row& values) { m_rows->Add(0, std::make_unique<Row>(values)); }
    void AddRow(Row&& values) { m_rows->Add(0, std::make_unique<Row>(std::move(values))); }
    // Throws "index is out of range" beyond the last row.
    const Row& GetRow(std::size_t index) const { return *m_rows->At(index); }
    std::size_t GetRowCount() const { return m_rows->Size(); }

    std::shared_ptr<RowList> m_rows;

  protected:
    // The closing empty record that ends an automatic list.
    bool WritesListEnd() const;
};
