#pragma once

#include "deck/tlvEclDataBase.h"

// One column of a record as the keyword book describes it.
class tlvEclRecordItem : public tlvEclDataBase
{
  public:
    TLV_DECK_CLASS(tlvEclRecordItem)

    enum ItemType { kOther = 0, kNumber = 1, kString = 2, kFile = 3, kRaw = 4 };

    tlvEclRecordItem() = default;
    tlvEclRecordItem(const tlvEclRecordItem& other) = default;
    tlvEclRecordItem& operator=(const tlvEclRecordItem& other) = default;

    // "number", "string", "file" or "raw" in any case; string and file values are written quoted,
    // raw ones (conditions, expressions) exactly as they were read, quotes and stars included.
    void SetItemType(const std::wstring& typeText);

    bool m_quoted = false;
    int m_itemType = kOther;
    bool m_once = false;
};
