#pragma once

#include "deck/tlvEclRecordMultiLine.h"

// Table rows that run over several lines; columns marked "once" stand on a row's first line only
// (PVTO: Rs, then lines of P, Bo and viscosity).
class tlvEclRecordMultiTable : public tlvEclRecordMultiLine
{
  public:
    TLV_DECK_CLASS(tlvEclRecordMultiTable)

    tlvEclRecordMultiTable() { m_kind = kMultiTable; }

    std::wstring GetText() const override;
    void WriteDeck(std::ostream& out) const override;
    void WriteCommented(std::ostream& out) const override;

  private:
    struct Layout
    {
        const char* rowStart;
        const char* lineEnd;
        const char* terminator;
        const char* listEnd;
        bool deckValues;
    };
    std::string Render(const Layout& layout) const;
};
