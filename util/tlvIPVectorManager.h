#pragma once

#include "util/tlvIdPtrVector.h"

#include <memory>

namespace talven::utils {

// Owned objects under ids that the manager's own counter gives out: 0 for the first, then 1, 2
// and so on. The id of the newest object is also the current id.
template <typename T>
class tlvIPVectorManager {
public:
    tlvIPVectorManager() = default;
    virtual ~tlvIPVectorManager() = default;

    // Takes ownership and returns the new id.
    int Add(std::unique_ptr<T> value)
    {
        const int id = m_counter++;
        m_list.Add(id, std::move(value));
        m_currentId = id;
        return id;
    }
    int Add(T* value) { return Add(std::unique_ptr<T>(value)); }

    T* Find(int id) const { return m_list.Find(id); }
    T* At(std::size_t index) const { return m_list.At(index); }
    std::size_t Size() const { return m_list.Size(); }
    void GetKeys(std::vector<int>& keys) const { m_list.GetKeys(keys); }
    bool Remove(int id) { return m_list.Remove(id); }
    // Deletes every object; ids keep counting on.
    void Clear() { m_list.Clear(); }

    int GetCounter() const { return m_counter; }
    int GetCurrentId() const { return m_currentId; }
    void SetCurrentId(int id) { m_currentId = id; }

private:
    tlvIdPtrVector<int, T> m_list;
    int m_counter = 0;
    int m_currentId = -1;
};

} // namespace talven::utils
