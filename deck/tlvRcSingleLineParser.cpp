/*
 * Copies a set of item definitions from another parser of the same class; a null or foreign source
 * changes nothing.
 */
#include "deck/tlvRcSingleLineParser.h"

void tlvRcSingleLineParser::CopyFrom(const tlvRcBaseParser* source)
{
    const auto* parser = dynamic_cast<const tlvRcSingleLineParser*>(source);
    if (!parser)
        return;
    m_name = parser->m_name;
    m_note = parser->m_note;
    m_items.Clear();
    for (std::size_t i = 0; i < parser->GetItemCount(); ++i) {
        tlvEclRecordItem item(parser->GetItem(i));
        // Quoting is worked out again from the type, so a flag set by hand is not carried over.
        item.m_quoted = item.m_itemType == tlvEclRecordItem::kString || item.m_itemType == tlvEclRecordItem::kFile;
        AddItem(item);
    }
}
