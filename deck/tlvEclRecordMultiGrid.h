#pragma once

#include "deck/tlvEclRecordMultiLine.h"

// Rows of many values written a fixed number per line (the body rows of VFP tables).
class tlvEclRecordMultiGrid : public tlvEclRecordMultiLine
{
  public:
    TLV_DECK_CLASS(tlvEclRecordMultiGrid)

    tlvEclRecordMultiGrid() { m_kind = kMultiGrid; }

    void CopyFrom(const tlvEclRecord* source) override;
    std::wstring GetText() const override;
    void WriteDeck(std::ostream& out) const override;
    void WriteCommented(std::ostream& out) const override;
    virtual void SetValuesPerLine(int count) { m_valuesPerLine = count; }
    virtual int GetValuesPerLine() const { return m_valuesPerLine; }

    int m_valuesPerLine = 4;

  private:
    std::string Render(const char* lineStart, const char* wrap, const char* rowEnd, bool deckValues) const;
};
