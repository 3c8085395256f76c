#pragma once

#include "deck/tlvXMLReader.h"

#include <string>

class tlvEclKeyword;
class tlvEclKeywordFile;
class tlvEclRecord;

// Reads the keyword book, keywordBook.xml, into a catalogue of template keywords.
class tlvXMLEclDataset : public tlvXMLReader {
public:
    // Appends the book's keywords; 0, or -2 when the file does not load (the book unchanged).
    int LoadKeywordBook(const std::wstring& path, tlvEclKeywordFile& book);
    // Gives each keyword with an alias a copy of the definition it names; 0.
    int ResolveAliases(tlvEclKeywordFile& book);
    void LoadRecords(const tinyxml2::XMLElement* element, tlvEclKeyword& keyword);
    void LoadItems(const tinyxml2::XMLElement* element, tlvEclRecord& record);
};
