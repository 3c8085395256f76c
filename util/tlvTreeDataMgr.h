#pragma once

#include "util/tlvIdPtrVector.h"

#include <memory>
#include <string>

namespace talven::utils {

// An entry of a registry that points at an object owned elsewhere (a keyword of the open deck).
template <typename T>
class tlvTreeDataMgrItem {
public:
    explicit tlvTreeDataMgrItem(T* data = nullptr) : m_data(data) {}
    virtual ~tlvTreeDataMgrItem() = default;

    T* GetData() const { return m_data; }

    T* m_data; // not owned
};

// Registry that hands out ids 1, 2, 3 ... for the entries it owns. A tree control stores only
// the small id per item; the registry gives the entry back. Ids are never reused while the
// registry lives, also after Clear, so an id a tree still holds cannot name a newer entry.
template <typename K, typename T>
class tlvTreeDataMgr {
public:
    tlvTreeDataMgr() : m_list(std::make_shared<tlvIdPtrVector<K, T>>()) {}
    virtual ~tlvTreeDataMgr() = default;

    // Stores a copy under the next id and returns that id.
    K Add(const T& value) { return Add(std::make_unique<T>(value)); }
    K Add(std::unique_ptr<T> value)
    {
        ++m_count;
        m_list->Add(m_count, std::move(value));
        return m_count;
    }

    // The entry of the first equal id; null when the id is not registered.
    T* Find(const K& id) const { return m_list->Find(id); }

    // Deletes every entry; the counter keeps its value.
    void Clear() { m_list->Clear(); }

    K GetCount() const { return m_count; }
    const std::shared_ptr<tlvIdPtrVector<K, T>>& GetList() const { return m_list; }

private:
    K m_count{};
    std::shared_ptr<tlvIdPtrVector<K, T>> m_list;
};

// The text registered under id, or the empty text for an id it does not hold (0 included).
inline std::string LookupTreeItemKey(const tlvTreeDataMgr<int, std::string>& registry, int id)
{
    const std::string* key = registry.Find(id);
    return key ? *key : std::string();
}

} // namespace talven::utils
