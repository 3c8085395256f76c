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

// Where the program reads its keyword book: "db/keywordBook.xml" in the parent of the current
// folder (the folder of the program beside the folder of its data).
std::wstring KeywordBookPath(const std::wstring& currentFolder);

// Empties the book and reads it again from the file, aliases resolved: 0, or -2 when the file
// does not load (the book is then empty).
int ReloadKeywordBook(const std::wstring& path, tlvEclKeywordFile& book);
