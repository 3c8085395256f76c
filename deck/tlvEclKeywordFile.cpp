/*
 * Keeps keywords in two lists, plain names and patterns, and presents them as one sequence. Add
 * fills a name index beside the plain list, and Find uses it as long as its count agrees with the
 * list, then turns to the patterns. The lists are public, so a change made past Add is noticed by
 * that count and by a check of the key.
 */
#include "deck/tlvEclKeywordFile.h"

#include "deck/tlvDeckText.h"

#include <stdexcept>

tlvEclKeywordFile::tlvEclKeywordFile()
    : m_names(std::make_shared<KeywordList>())
    , m_patterns(std::make_shared<KeywordList>())
{
}

void tlvEclKeywordFile::Add(std::unique_ptr<tlvEclKeyword> keyword)
{
    if (!keyword)
        return;
    // Copied first, because the keyword is moved away before the name goes into the index.
    const std::wstring name = keyword->m_name;
    if (keyword->m_pattern) {
        m_patterns->Add(name, std::move(keyword));
        return;
    }
    // Has to be tested before the list grows. Once the list was changed from outside, the counts
    // differ and no more names are indexed until they agree again.
    const bool indexed = m_indexedCount == m_names->Size();
    m_names->Add(name, std::move(keyword));
    if (indexed) {
        // emplace leaves an existing entry alone, so a repeated name keeps its first position.
        m_nameIndex.emplace(name, m_indexedCount);
        ++m_indexedCount;
    }
}

std::ptrdiff_t tlvEclKeywordFile::FirstNamed(const std::wstring& key) const
{
    if (m_indexedCount == m_names->Size()) {
        const auto hit = m_nameIndex.find(key);
        if (hit == m_nameIndex.end())
            return -1;
        // Equal counts do not prove equal content: if the key at that place has changed, the list
        // is searched instead.
        if (m_names->KeyAt(hit->second) == key)
            return static_cast<std::ptrdiff_t>(hit->second);
    }
    return m_names->IndexOf(key);
}

tlvEclKeyword* tlvEclKeywordFile::Find(const std::wstring& name) const
{
    const std::wstring key = tlvDeckText::Upper(name);
    const std::ptrdiff_t first = FirstNamed(key);
    if (first >= 0) {
        if (tlvEclKeyword* keyword = m_names->At(static_cast<std::size_t>(first)))
            return keyword;
    }
    const std::size_t minPrefix = m_minPrefix > 0 ? static_cast<std::size_t>(m_minPrefix) : 0;
    if (key.size() < minPrefix)
        return nullptr;
    std::wstring lowerKey;
    for (std::size_t i = 0; i < m_patterns->Size(); ++i) {
        const std::wstring& pattern = m_patterns->KeyAt(i);
        if (pattern.size() < minPrefix)
            continue;
        const std::size_t fixed = pattern.find(L'_');
        if (fixed == std::wstring::npos || fixed < minPrefix)
            continue;
        // Lower-cased once, when the first usable pattern turns up. With a minimum of 3, "wopr"
        // matches the pattern "WOP_" on "wop", while "W____" is passed over because its fixed part
        // has one character.
        if (lowerKey.empty())
            lowerKey = tlvDeckText::Lower(key);
        if (tlvDeckText::Lower(pattern.substr(0, fixed)) == lowerKey.substr(0, fixed))
            return m_patterns->At(i);
    }
    return nullptr;
}

tlvEclKeyword* tlvEclKeywordFile::FindPattern(const std::wstring& name) const
{
    for (std::size_t i = 0; i < m_patterns->Size(); ++i) {
        const std::wstring& pattern = m_patterns->KeyAt(i);
        // A pattern without an underscore is compared over its full length. Here "W____" does
        // match "WOPR", as no minimum applies.
        const std::size_t fixed = std::min(pattern.find(L'_'), pattern.size());
        if (pattern.compare(0, fixed, name, 0, fixed) == 0)
            return m_patterns->At(i);
    }
    return nullptr;
}

tlvEclKeyword* tlvEclKeywordFile::GetAt(std::size_t index) const
{
    if (index < m_names->Size())
        return m_names->At(index);
    // With 3 names and 2 patterns, index 3 is the first pattern and index 5 throws.
    if (index < GetCount())
        return m_patterns->At(index - m_names->Size());
    throw std::out_of_range("index is out of range");
}

void tlvEclKeywordFile::Clear()
{
    // The lists are emptied, not replaced, so others holding the shared pointers see them empty
    // too.
    m_names->Clear();
    m_patterns->Clear();
    m_nameIndex.clear();
    m_indexedCount = 0;
}
