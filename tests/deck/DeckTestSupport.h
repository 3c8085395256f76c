#pragma once

#include "deck/tlvEclDataFileReaderMFC.h"
#include "deck/tlvEclKeywordFile.h"

#include "tests/support/TempDir.h"

#include <filesystem>
#include <string>

namespace decktest {

// The shipped keyword book, loaded once.
const tlvEclKeywordFile& Book();

void WriteFile(const std::filesystem::path& path, const std::string& text);
std::string ReadFile(const std::filesystem::path& path);

// Reads a deck file; the reader is kept for its problems.
struct ReadResult {
    int code = 0;
    tlvEclKeywordFile deck;
    tlvEclDataFileReaderMFC reader;
};
void ReadDeckFile(const std::filesystem::path& path, ReadResult& result);
// Writes the text as deck.DATA in a temp folder and reads it.
void ReadDeckText(const std::string& text, ReadResult& result);

// Keywords, records and values of a deck as one comparable text ("@endinclude" left out).
// With withIncludes false, INCLUDE keywords are left out too (the single-file form has none).
std::string Describe(const tlvEclKeywordFile& deck, bool withIncludes = true);

} // namespace decktest
