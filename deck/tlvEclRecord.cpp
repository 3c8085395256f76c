/*
 * Turns the textual settings of a record into its numeric fields, ignoring letter case, and copies
 * the definition fields that all record classes share.
 */
#include "deck/tlvEclRecord.h"

#include "deck/tlvDeckText.h"

void tlvEclRecord::SetLoopKind(const std::wstring& text)
{
    const std::wstring loop = tlvDeckText::Lower(text);
    m_loopKind = loop == L"keyword" ? kLoopKeyword : loop == L"formula" ? kLoopFormula : kLoopAuto;
}

void tlvEclRecord::SetOperation(const std::wstring& text)
{
    m_include = tlvDeckText::Lower(text) == L"include" ? 1 : 0;
}

// An unknown text leaves the mode as it was, unlike SetLoopKind, which falls back to kLoopAuto.
void tlvEclRecord::SetMode(const std::wstring& text)
{
    const std::wstring mode = tlvDeckText::Lower(text);
    if (mode == L"nextline")
        m_mode = kModeNextLine;
    else if (mode == L"normal")
        m_mode = kModeNormal;
    else if (mode == L"lineastable")
        m_mode = kModeLineAsTable;
}

// The target must already be of the right class, which tlvEclKeyword::CopyFrom ensures by creating
// it from the source's kind.
void tlvEclRecord::CopyFrom(const tlvEclRecord* source)
{
    if (!source)
        return;
    m_name = source->m_name;
    m_note = source->m_note;
    m_loopKind = source->m_loopKind;
    m_control = source->m_control;
    m_controlItemNo = source->m_controlItemNo;
    m_controlRecordNo = source->m_controlRecordNo;
    m_include = source->m_include;
    m_mode = source->m_mode;
    m_endsOnEmpty = source->m_endsOnEmpty;
    m_optional = source->m_optional;
}
