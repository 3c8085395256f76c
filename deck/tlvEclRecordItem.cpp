/*
 * Maps the type text of an item to its enum value.
 */
#include "deck/tlvEclRecordItem.h"

#include "deck/tlvDeckText.h"

void tlvEclRecordItem::SetItemType(const std::wstring& typeText)
{
    const std::wstring type = tlvDeckText::Lower(typeText);
    if (type == L"number")
        m_itemType = kNumber;
    else if (type == L"string")
        m_itemType = kString;
    else if (type == L"file")
        m_itemType = kFile;
    else if (type == L"raw")
        m_itemType = kRaw;
    else
        m_itemType = kOther;
    // Derived afresh on each call, so a change from string to number also drops the quoting;
    // unknown text gives an unquoted kOther.
    m_quoted = m_itemType == kString || m_itemType == kFile;
}
