#pragma once

#include "deck/tlvEclDataBase.h"
#include "deck/tlvEclKeyword.h"
#include "util/tlvIdPtrVector.h"

#include <memory>
#include <string>
#include <unordered_map>

// An ordered list of keywords: the keyword book, or a read deck in file order. Plain names and
// pattern names (SUMMARY families such as "W____") are kept apart.
class tlvEclKeywordFile : public tlvEclDataBase {
public:
    using KeywordList = talven::utils::tlvIdPtrVector<std::wstring, tlvEclKeyword>;

    tlvEclKeywordFile();

    // Takes ownership; a null keyword is ignored.
    void Add(std::unique_ptr<tlvEclKeyword> keyword);
    void Add(tlvEclKeyword* keyword) { Add(std::unique_ptr<tlvEclKeyword>(keyword)); }
    // Exact (upper-cased) name first, then a pattern whose fixed part has at least m_minPrefix
    // characters; null when none matches.
    tlvEclKeyword* Find(const std::wstring& name) const;
    // The first pattern whose fixed part begins the name, case-sensitively, of any length.
    tlvEclKeyword* FindPattern(const std::wstring& name) const;
    std::size_t GetCount() const { return m_names->Size() + m_patterns->Size(); }
    // Plain names first, then patterns; throws "index is out of range" beyond the count.
    tlvEclKeyword* GetAt(std::size_t index) const;
    void Clear();

    std::shared_ptr<KeywordList> m_names;
    std::shared_ptr<KeywordList> m_patterns;
    int m_minPrefix = 3;

private:
    // Position of the first plain keyword of a name, or -1.
    std::ptrdiff_t FirstNamed(const std::wstring& key) const;

    // First position of each plain name, kept by Add: a book of a thousand keywords is searched
    // for every keyword of a deck, so the walk of the list is replaced by a lookup with the same
    // answer. Find only reads it; when the list was changed behind the catalogue's back, Find
    // walks the list instead.
    std::unordered_map<std::wstring, std::size_t> m_nameIndex;
    std::size_t m_indexedCount = 0;
};
