#pragma once

#include "deck/tlvEclRecordSingleLine.h"

// A cell array (PORO, PERMX, ACTNUM ...): one record of many values, written a fixed number per line.
class tlvEclRecordGridProperty : public tlvEclRecordSingleLine
{
  public:
    TLV_DECK_CLASS(tlvEclRecordGridProperty)

    tlvEclRecordGridProperty() { m_kind = kGridProperty; }

    void CopyFrom(const tlvEclRecord* source) override;
    std::wstring GetText() const override;
    void WriteDeck(std::ostream& out) const override;
    void WriteCommented(std::ostream& out) const override;
    virtual void SetValuesPerLine(int count) { m_valuesPerLine = count; }
    virtual int GetValuesPerLine() const { return m_valuesPerLine; }

    int m_valuesPerLine = 4;

  private:
    std::size_t PerLine() const
    {
        return m_valuesPerLine > 0 ? static_cast<std::size_t>(m_valuesPerLine) : 1;
    }
};
