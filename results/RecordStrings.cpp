/*
 * Trims a copy of the record's strings, so the record itself keeps its values as they were read.
 */
#include "results/RecordStrings.h"

#include "results/tlvEclDataItem.h"

std::vector<std::string> CutStringValues(const tlvEclDataItem& item)
{
    std::vector<std::string> texts;
    if (item.m_typeCode != tlvEclDataItem::kChar)
        return texts;
    texts = item.m_stringValues;
    for (std::string& text : texts)
        CutAtFirstBlank(text);
    return texts;
}
