#pragma once

#include "deck/tlvEclDataBase.h"
#include "deck/tlvEclRecord.h"

#include <memory>
#include <string>

// Makes records by kind number or by the keyword book's type text.
class tlvEclRecordFactory : public tlvEclDataBase
{
  public:
    // Kinds 1 to 6 (grid kinds with 4 values per line); null for any other number.
    static std::unique_ptr<tlvEclRecord> CreateRecord(int kind);
    // "singleline", "multiline", "multitable", "multigrid", "gridproperty" or "user" in any case.
    static std::unique_ptr<tlvEclRecord> RecordFromTypeName(const std::wstring& typeName);
};

inline std::unique_ptr<tlvEclRecord> CreateRecord(int kind)
{
    return tlvEclRecordFactory::CreateRecord(kind);
}

inline std::unique_ptr<tlvEclRecord> RecordFromTypeName(const std::wstring& typeName)
{
    return tlvEclRecordFactory::RecordFromTypeName(typeName);
}
