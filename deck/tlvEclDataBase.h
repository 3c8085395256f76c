#pragma once

#include <memory>
#include <string>

// Run-time class of a deck object: its name, its schema number and the name of its base. The
// deck classes keep the versionable schema 2 they always had; no archive form exists, because
// decks and keyword books are read from text and written as text, never serialised.
struct tlvEclRuntimeClass {
    const char* m_className;
    int m_schema;
    const char* m_baseClassName;
};

// A registered class reports its own run-time class.
#define TLV_DECK_CLASS(className) \
    const tlvEclRuntimeClass& GetRuntimeClass() const override { return *FindDeckClass(#className); }

// Every object of the deck model and of the keyword book carries a name and a help note.
class tlvEclDataBase {
public:
    static constexpr int kSchema = 2;

    tlvEclDataBase() = default;
    tlvEclDataBase(const tlvEclDataBase&) = default;
    tlvEclDataBase& operator=(const tlvEclDataBase&) = default;
    virtual ~tlvEclDataBase() = default;

    std::wstring GetName() const { return m_name; }
    std::wstring GetNote() const { return m_note; }

    virtual const tlvEclRuntimeClass& GetRuntimeClass() const;

    std::wstring m_name;
    std::wstring m_note;
};

// Creates a deck object, in its constructed state, from the name of a registered class
// (tlvEclKeyword, tlvEclRecordSingleLine, ...); null for any other name.
std::unique_ptr<tlvEclDataBase> CreateDeckObject(const std::string& className);

// The run-time class registered under a name, or null.
const tlvEclRuntimeClass* FindDeckClass(const std::string& className);
