#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace talven::utils {

// The key and value sequences behind the id-keyed containers: entries in insertion order,
// lookups by the first equal key (linear: the lists are short and their order is what callers
// show). V is the stored form, an owning pointer or a value.
template <typename K, typename V> class tlvKeyedList
{
  public:
    tlvKeyedList() = default;
    tlvKeyedList(const tlvKeyedList&) = default;
    tlvKeyedList& operator=(const tlvKeyedList&) = default;
    tlvKeyedList(tlvKeyedList&&) noexcept = default;
    tlvKeyedList& operator=(tlvKeyedList&&) noexcept = default;
    virtual ~tlvKeyedList() = default;

    // Position of the first entry with that key, or -1.
    std::ptrdiff_t IndexOf(const K& key) const
    {
        for (std::size_t i = 0; i < m_keys.size(); ++i)
            if (m_keys[i] == key)
                return static_cast<std::ptrdiff_t>(i);
        return -1;
    }

    const K& KeyAt(std::size_t index) const
    {
        CheckIndex(index);
        return m_keys[index];
    }

    std::size_t Size() const { return m_values.size(); }

    void GetKeys(std::vector<K>& keys) const { keys = m_keys; }

    // Removes the first entry with that key, keeping the order of the rest.
    bool Remove(const K& key)
    {
        const std::ptrdiff_t i = IndexOf(key);
        if (i < 0)
            return false;
        m_keys.erase(m_keys.begin() + i);
        m_values.erase(m_values.begin() + i);
        return true;
    }

    // Drops the entries from the given position on.
    void Truncate(std::size_t count)
    {
        if (count < m_values.size()) {
            m_values.resize(count);
            m_keys.resize(count);
        }
    }

    void Clear()
    {
        m_values.clear();
        m_keys.clear();
    }

  protected:
    void Append(const K& key, V value)
    {
        m_values.push_back(std::move(value));
        m_keys.push_back(key);
    }

    void CheckIndex(std::size_t index) const
    {
        if (index >= m_values.size())
            throw std::out_of_range("index is out of range");
    }

    std::vector<K> m_keys;
    std::vector<V> m_values;
};

} // namespace talven::utils
