#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace talven::utils {

// Keyed list that owns its values: keys and values sit at the same positions, in insertion order.
// Keys need not be unique; lookups take the first equal key. Lists are short (wells, cases,
// shapes), so a linear search keeps the order callers list them in at no real cost.
template <typename K, typename T>
class tlvIdPtrVector {
public:
    tlvIdPtrVector() = default;
    tlvIdPtrVector(const tlvIdPtrVector&) = delete;
    tlvIdPtrVector& operator=(const tlvIdPtrVector&) = delete;
    tlvIdPtrVector(tlvIdPtrVector&&) noexcept = default;
    tlvIdPtrVector& operator=(tlvIdPtrVector&&) noexcept = default;
    virtual ~tlvIdPtrVector() = default;

    // Takes ownership of value. A null value is kept (lookups then give null), except in lists
    // of texts, which refuse it; true when the entry was appended.
    bool Add(const K& key, T* value) { return Add(key, std::unique_ptr<T>(value)); }
    bool Add(const K& key, std::unique_ptr<T> value)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            if (!value)
                return false;
        }
        m_values.push_back(std::move(value));
        m_keys.push_back(key);
        return true;
    }

    T* Find(const K& key) const
    {
        const std::ptrdiff_t i = IndexOf(key);
        return i < 0 ? nullptr : m_values[static_cast<std::size_t>(i)].get();
    }

    // Position of the first entry with that key, or -1.
    std::ptrdiff_t IndexOf(const K& key) const
    {
        for (std::size_t i = 0; i < m_keys.size(); ++i)
            if (m_keys[i] == key)
                return static_cast<std::ptrdiff_t>(i);
        return -1;
    }

    T* At(std::size_t index) const
    {
        if (index >= m_values.size())
            throw std::out_of_range("index is out of range");
        return m_values[index].get();
    }

    const K& KeyAt(std::size_t index) const
    {
        if (index >= m_keys.size())
            throw std::out_of_range("index is out of range");
        return m_keys[index];
    }

    T* Back() const { return m_values.empty() ? nullptr : m_values.back().get(); }

    std::size_t Size() const { return m_values.size(); }

    void GetKeys(std::vector<K>& keys) const { keys = m_keys; }

    bool Remove(const K& key)
    {
        const std::ptrdiff_t i = IndexOf(key);
        if (i < 0)
            return false;
        m_keys.erase(m_keys.begin() + i);
        m_values.erase(m_values.begin() + i);
        return true;
    }

    void Clear()
    {
        m_values.clear();
        m_keys.clear();
    }

private:
    std::vector<K> m_keys;
    std::vector<std::unique_ptr<T>> m_values;
};

} // namespace talven::utils

// The results model names the same template from the global utils namespace.
namespace utils {
using talven::utils::tlvIdPtrVector;
} // namespace utils
