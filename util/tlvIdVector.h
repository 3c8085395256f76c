#pragma once

#include "util/tlvKeyedList.h"

#include <utility>

namespace talven::utils {

// Keyed list of values: the value form of tlvIdPtrVector, with the same rules (insertion order,
// first equal key wins). Find and Back return pointers into the value list, valid until the
// next Add or Remove.
template <typename K, typename T>
class tlvIdVector : public tlvKeyedList<K, T> {
public:
    void Add(const K& key, T value) { this->Append(key, std::move(value)); }

    T* Find(const K& key)
    {
        const std::ptrdiff_t i = this->IndexOf(key);
        return i < 0 ? nullptr : &this->m_values[static_cast<std::size_t>(i)];
    }
    const T* Find(const K& key) const { return const_cast<tlvIdVector*>(this)->Find(key); }

    T& At(std::size_t index)
    {
        this->CheckIndex(index);
        return this->m_values[index];
    }
    const T& At(std::size_t index) const { return const_cast<tlvIdVector*>(this)->At(index); }

    T* Back() { return this->m_values.empty() ? nullptr : &this->m_values.back(); }
    const T* Back() const { return this->m_values.empty() ? nullptr : &this->m_values.back(); }
};

} // namespace talven::utils

namespace utils {
using talven::utils::tlvIdVector;
} // namespace utils
