#pragma once

#include "deck/tlvEclRecordItem.h"
#include "deck/tlvRcBaseParser.h"
#include "util/tlvIdVector.h"

// The item definitions of a record, in column order.
class tlvRcSingleLineParser : public tlvRcBaseParser {
public:
    TLV_DECK_CLASS(tlvRcSingleLineParser)

    void CopyFrom(const tlvRcBaseParser* source) override;

    void AddItem(const tlvEclRecordItem& item) { m_items.Add(0, item); }
    // Throws "index is out of range" beyond the last item.
    const tlvEclRecordItem& GetItem(std::size_t index) const { return m_items.At(index); }
    std::size_t GetItemCount() const { return m_items.Size(); }

private:
    talven::utils::tlvIdVector<int, tlvEclRecordItem> m_items;
};
