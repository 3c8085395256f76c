#pragma once

#include "deck/tlvEclDataBase.h"

#include <ostream>
#include <string>

// One record of a deck keyword: the run of values that a deck ends with "/". The keyword book
// gives each record its kind, how it repeats and how its values are laid out.
class tlvEclRecord : public tlvEclDataBase
{
  public:
    TLV_DECK_CLASS(tlvEclRecord)

    enum Kind {
        kBare = 0,
        kSingleLine = 1,
        kMultiLine = 2,
        kMultiTable = 3,
        kMultiGrid = 4,
        kGridProperty = 5,
        kUser = 6
    };
    enum LoopKind { kLoopAuto = 0, kLoopKeyword = 1, kLoopFormula = 2 };
    enum Mode { kModeNormal = 0, kModeNextLine = 1, kModeLineAsTable = 2 };

    tlvEclRecord() = default;

    void SetLoopKind(const std::wstring& text);
    void SetOperation(const std::wstring& text);
    void SetMode(const std::wstring& text);
    std::wstring GetControl() const { return m_control; }
    std::wstring GetControlItemNo() const { return m_controlItemNo; }
    std::wstring GetControlRecordNo() const { return m_controlRecordNo; }

    // Copies the common definition fields; the kind belongs to the class and is not copied.
    virtual void CopyFrom(const tlvEclRecord* source);
    virtual std::wstring GetText() const { return {}; }
    virtual std::wstring GetHtml() const { return {}; }
    virtual void WriteDeck(std::ostream&) const {}
    virtual void WriteCommented(std::ostream&) const {}
    virtual void ClearValues() {}

    bool m_endsOnEmpty = false;
    // The keyword may stand without this record: it is read only when data follows.
    bool m_optional = false;
    int m_kind = kBare;
    int m_loopKind = kLoopAuto;
    std::wstring m_control;
    std::wstring m_controlItemNo;
    std::wstring m_controlRecordNo;
    int m_include = 0;
    int m_mode = kModeNormal;
};
