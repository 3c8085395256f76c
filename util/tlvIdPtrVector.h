#pragma once

#include "util/tlvKeyedList.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace talven::utils {

// Keyed list that owns its values: keys and values sit at the same positions, in insertion order.
// Keys need not be unique; lookups take the first equal key. Clearing or destroying the list
// deletes the values.
template <typename K, typename T>
class tlvIdPtrVector : public tlvKeyedList<K, std::unique_ptr<T>> {
    using Base = tlvKeyedList<K, std::unique_ptr<T>>;

public:
    tlvIdPtrVector() = default;
    tlvIdPtrVector(const tlvIdPtrVector&) = delete;
    tlvIdPtrVector& operator=(const tlvIdPtrVector&) = delete;
    tlvIdPtrVector(tlvIdPtrVector&&) noexcept = default;
    tlvIdPtrVector& operator=(tlvIdPtrVector&&) noexcept = default;

    // Takes ownership of value. A null value is kept (lookups then give null), except in lists
    // of texts, which refuse it; true when the entry was appended.
    bool Add(const K& key, T* value) { return Add(key, std::unique_ptr<T>(value)); }
    bool Add(const K& key, std::unique_ptr<T> value)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            if (!value)
                return false;
        }
        this->Append(key, std::move(value));
        return true;
    }

    T* Find(const K& key) const
    {
        const std::ptrdiff_t i = this->IndexOf(key);
        return i < 0 ? nullptr : this->m_values[static_cast<std::size_t>(i)].get();
    }

    T* At(std::size_t index) const
    {
        this->CheckIndex(index);
        return this->m_values[index].get();
    }

    T* Back() const { return this->m_values.empty() ? nullptr : this->m_values.back().get(); }
};

} // namespace talven::utils

// The results model names the same template from the global utils namespace.
namespace utils {
using talven::utils::tlvIdPtrVector;
} // namespace utils
