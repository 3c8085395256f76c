#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace talven::utils {

// Keyed list of values: the value form of tlvIdPtrVector, with the same rules (insertion order,
// first equal key wins). Find and Back return pointers into the value list, valid until the
// next Add or Remove.
template <typename K, typename T>
class tlvIdVector {
public:
    virtual ~tlvIdVector() = default;

    void Add(const K& key, T value)
    {
        m_values.push_back(std::move(value));
        m_keys.push_back(key);
    }

    T* Find(const K& key)
    {
        const std::ptrdiff_t i = IndexOf(key);
        return i < 0 ? nullptr : &m_values[static_cast<std::size_t>(i)];
    }
    const T* Find(const K& key) const { return const_cast<tlvIdVector*>(this)->Find(key); }

    std::ptrdiff_t IndexOf(const K& key) const
    {
        for (std::size_t i = 0; i < m_keys.size(); ++i)
            if (m_keys[i] == key)
                return static_cast<std::ptrdiff_t>(i);
        return -1;
    }

    T& At(std::size_t index)
    {
        if (index >= m_values.size())
            throw std::out_of_range("index is out of range");
        return m_values[index];
    }
    const T& At(std::size_t index) const { return const_cast<tlvIdVector*>(this)->At(index); }

    const K& KeyAt(std::size_t index) const
    {
        if (index >= m_keys.size())
            throw std::out_of_range("index is out of range");
        return m_keys[index];
    }

    T* Back() { return m_values.empty() ? nullptr : &m_values.back(); }
    const T* Back() const { return m_values.empty() ? nullptr : &m_values.back(); }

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
    std::vector<T> m_values;
};

} // namespace talven::utils

namespace utils {
using talven::utils::tlvIdVector;
} // namespace utils
