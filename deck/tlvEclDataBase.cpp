/*
 * Keeps one table that ties each class name to its run-time class and to a function that makes a
 * new object of it. CreateDeckObject and FindDeckClass both search this table by name and give
 * null when the name is not in it. The GetRuntimeClass that TLV_DECK_CLASS writes into a class
 * comes back here through FindDeckClass, so a class that uses the macro needs an entry.
 */
#include "deck/tlvEclDataBase.h"

#include "deck/tlvEclKeyword.h"
#include "deck/tlvEclRecordGridProperty.h"
#include "deck/tlvEclRecordMultiGrid.h"
#include "deck/tlvEclRecordMultiTable.h"
#include "deck/tlvEclRecordUser.h"
#include "deck/tlvRcSingleLineParser.h"

#include <functional>

namespace {

struct RegisteredClass {
    tlvEclRuntimeClass runtimeClass;
    std::function<std::unique_ptr<tlvEclDataBase>()> create;
};

template <typename T>
RegisteredClass Register(const char* name)
{
    // The base is recorded as CObject for each entry, whatever class T derives from.
    return {{name, tlvEclDataBase::kSchema, "CObject"}, [] { return std::unique_ptr<tlvEclDataBase>(new T()); }};
}

const std::vector<RegisteredClass>& Registry()
{
    // Built on the first call and not changed afterwards, so the entry pointers handed out by the
    // lookups stay good.
    static const std::vector<RegisteredClass> registry = {
        Register<tlvEclDataBase>("tlvEclDataBase"),
        Register<tlvEclKeyword>("tlvEclKeyword"),
        Register<tlvEclRecord>("tlvEclRecord"),
        Register<tlvEclRecordGridProperty>("tlvEclRecordGridProperty"),
        Register<tlvEclRecordItem>("tlvEclRecordItem"),
        Register<tlvEclRecordMultiGrid>("tlvEclRecordMultiGrid"),
        Register<tlvEclRecordMultiLine>("tlvEclRecordMultiLine"),
        Register<tlvEclRecordMultiTable>("tlvEclRecordMultiTable"),
        Register<tlvEclRecordSingleLine>("tlvEclRecordSingleLine"),
        Register<tlvEclRecordUser>("tlvEclRecordUser"),
        Register<tlvRcSingleLineParser>("tlvRcSingleLineParser"),
    };
    return registry;
}

const RegisteredClass* FindRegistered(const std::string& className)
{
    for (const RegisteredClass& entry : Registry())
        if (className == entry.runtimeClass.m_className)
            return &entry;
    return nullptr;
}

} // namespace

const tlvEclRuntimeClass& tlvEclDataBase::GetRuntimeClass() const
{
    // The result is used without a null test, so this name must stay in the table.
    return FindRegistered("tlvEclDataBase")->runtimeClass;
}

std::unique_ptr<tlvEclDataBase> CreateDeckObject(const std::string& className)
{
    const RegisteredClass* entry = FindRegistered(className);
    return entry ? entry->create() : nullptr;
}

const tlvEclRuntimeClass* FindDeckClass(const std::string& className)
{
    const RegisteredClass* entry = FindRegistered(className);
    return entry ? &entry->runtimeClass : nullptr;
}
