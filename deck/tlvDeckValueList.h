#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// The values of a record as text, exactly as read: one block of characters and the end of each
// value in it. A cell array of a million-cell grid holds millions of short values; kept as one
// string object each they would take four times the memory and as many page faults to fill.
class tlvDeckValueList {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator(const tlvDeckValueList* list, std::size_t index) : m_list(list), m_index(index) {}
        std::string_view operator*() const { return (*m_list)[m_index]; }
        const_iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++m_index;
            return old;
        }
        const_iterator& operator+=(difference_type n)
        {
            m_index = static_cast<std::size_t>(static_cast<difference_type>(m_index) + n);
            return *this;
        }
        difference_type operator-(const const_iterator& other) const
        {
            return static_cast<difference_type>(m_index) - static_cast<difference_type>(other.m_index);
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }
        bool operator!=(const const_iterator& other) const { return m_index != other.m_index; }

    private:
        const tlvDeckValueList* m_list;
        std::size_t m_index;
    };

    tlvDeckValueList() = default;
    tlvDeckValueList(std::initializer_list<std::string_view> values) { *this = values; }
    explicit tlvDeckValueList(const std::vector<std::string>& values);
    tlvDeckValueList& operator=(std::initializer_list<std::string_view> values);

    std::size_t size() const { return m_ends.size(); }
    bool empty() const { return m_ends.empty(); }
    void clear()
    {
        m_text.clear();
        m_ends.clear();
    }
    void reserve(std::size_t values, std::size_t characters)
    {
        m_ends.reserve(values);
        m_text.reserve(characters);
    }

    std::string_view operator[](std::size_t index) const
    {
        const std::size_t begin = index == 0 ? 0 : m_ends[index - 1];
        return std::string_view(m_text).substr(begin, m_ends[index] - begin);
    }
    // Throws "index is out of range" at or beyond the size.
    std::string_view at(std::size_t index) const;
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(std::string_view value)
    {
        m_text.append(value);
        AddEnd();
    }
    void emplace_back(std::string_view value) { push_back(value); }
    // The value count times (a repeat count "N*value" of the deck).
    void append(std::size_t count, std::string_view value);
    void assign(std::size_t count, std::string_view value)
    {
        clear();
        append(count, value);
    }
    // Replaces one value; the values after it keep their order.
    void set(std::size_t index, std::string_view value);

    std::vector<std::string> ToVector() const;
    bool operator==(const tlvDeckValueList& other) const { return m_ends == other.m_ends && m_text == other.m_text; }
    bool operator!=(const tlvDeckValueList& other) const { return !(*this == other); }
    bool operator==(const std::vector<std::string>& other) const;

private:
    void AddEnd();

    std::string m_text;
    std::vector<std::uint32_t> m_ends;
};
