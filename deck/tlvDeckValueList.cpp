/*
 * Keeps a list of strings as one joined text plus the end offset of each value, so a value starts
 * where the one before it ends. Changing a value's length therefore moves its own end and every
 * later one. The offsets have 32 bits, which limits the joined text.
 */
#include "deck/tlvDeckValueList.h"

#include <limits>
#include <stdexcept>

tlvDeckValueList::tlvDeckValueList(const std::vector<std::string>& values)
{
    for (const std::string& value : values)
        push_back(value);
}

tlvDeckValueList& tlvDeckValueList::operator=(std::initializer_list<std::string_view> values)
{
    // The old content goes first, so the new values must not point into this list's own text.
    clear();
    for (std::string_view value : values)
        push_back(value);
    return *this;
}

void tlvDeckValueList::AddEnd()
{
    // Records the current text length as an end, so the value's characters must already be in
    // m_text. Without the check the cast would wrap.
    if (m_text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("deck values beyond 4 GB");
    m_ends.push_back(static_cast<std::uint32_t>(m_text.size()));
}

std::string_view tlvDeckValueList::at(std::size_t index) const
{
    if (index >= size())
        throw std::out_of_range("index is out of range");
    return (*this)[index];
}

void tlvDeckValueList::append(std::size_t count, std::string_view value)
{
    if (count == 0)
        return;
    m_ends.reserve(m_ends.size() + count);
    // Empty values add no text, so all the copies share the current end offset.
    if (value.empty()) {
        m_ends.insert(m_ends.end(), count, static_cast<std::uint32_t>(m_text.size()));
        return;
    }
    m_text.reserve(m_text.size() + count * value.size());
    for (std::size_t i = 0; i < count; ++i)
        push_back(value);
}

void tlvDeckValueList::set(std::size_t index, std::string_view value)
{
    // Throws for a bad index before anything has changed.
    const std::string_view old = at(index);
    const std::size_t begin = index == 0 ? 0 : m_ends[index - 1];
    const std::ptrdiff_t shift = static_cast<std::ptrdiff_t>(value.size()) - static_cast<std::ptrdiff_t>(old.size());
    m_text.replace(begin, old.size(), value);
    // With "ab", "c", "def" the ends are 2, 3, 6; setting value 1 to "wxyz" shifts by 3 and gives
    // 2, 6, 9.
    for (std::size_t i = index; i < m_ends.size(); ++i)
        m_ends[i] = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(m_ends[i]) + shift);
}

std::vector<std::string> tlvDeckValueList::ToVector() const
{
    std::vector<std::string> values;
    values.reserve(size());
    for (std::string_view value : *this)
        values.emplace_back(value);
    return values;
}

bool tlvDeckValueList::operator==(const std::vector<std::string>& other) const
{
    if (other.size() != size())
        return false;
    for (std::size_t i = 0; i < size(); ++i)
        if ((*this)[i] != other[i])
            return false;
    return true;
}
