/*
 * Turns a record kind, given as a number or as the type text of the keyword book, into a new
 * record of the matching class, owned by the caller. The text form only finds the number and then
 * goes through the numeric form, so the switch is the one place that picks a class.
 */
#include "deck/tlvEclRecordFactory.h"

#include "deck/tlvDeckText.h"
#include "deck/tlvEclRecordGridProperty.h"
#include "deck/tlvEclRecordMultiGrid.h"
#include "deck/tlvEclRecordMultiTable.h"
#include "deck/tlvEclRecordUser.h"

std::unique_ptr<tlvEclRecord> tlvEclRecordFactory::CreateRecord(int kind)
{
    switch (kind) {
    case tlvEclRecord::kSingleLine:
        return std::make_unique<tlvEclRecordSingleLine>();
    case tlvEclRecord::kMultiLine:
        return std::make_unique<tlvEclRecordMultiLine>();
    case tlvEclRecord::kMultiTable:
        return std::make_unique<tlvEclRecordMultiTable>();
    case tlvEclRecord::kMultiGrid:
        return std::make_unique<tlvEclRecordMultiGrid>();
    case tlvEclRecord::kGridProperty:
        return std::make_unique<tlvEclRecordGridProperty>();
    case tlvEclRecord::kUser:
        return std::make_unique<tlvEclRecordUser>();
    default:
        return nullptr;
    }
}

std::unique_ptr<tlvEclRecord> tlvEclRecordFactory::RecordFromTypeName(const std::wstring& typeName)
{
    // The order must follow the kind numbers: index 2, "multitable", is passed on as kind 3.
    static const wchar_t* const names[] = {L"singleline", L"multiline",    L"multitable",
                                           L"multigrid",  L"gridproperty", L"user"};
    const std::wstring type = tlvDeckText::Lower(typeName);
    for (int kind = 1; kind <= 6; ++kind)
        if (type == names[kind - 1])
            return CreateRecord(kind);
    return nullptr;
}
