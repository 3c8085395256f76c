#pragma once

#include "deck/tlvEclDataFileReaderMFC.h"
#include "deck/tlvEclKeywordFile.h"

#include "tests/support/TempDir.h"

#include <filesystem>
#include <memory>
#include <string>

namespace decktest {

// The shipped keyword book, loaded once.
const tlvEclKeywordFile& Book();

void WriteFile(const std::filesystem::path& path, const std::string& text);
std::string ReadFile(const std::filesystem::path& path);

// Reads a deck file; the reader is kept for its problems.
struct ReadResult
{
    int code = 0;
    tlvEclKeywordFile deck;
    tlvEclDataFileReaderMFC reader;
};
void ReadDeckFile(const std::filesystem::path& path, ReadResult& result);
// Writes the text as deck.DATA in a temp folder and reads it.
void ReadDeckText(const std::string& text, ReadResult& result);

// A deck written split (main file and includes) and as one file, in a temp folder.
struct WrittenDeck
{
    std::unique_ptr<testsupport::TempDir> folder; // holds both, removed with the object
    std::filesystem::path split;
    std::filesystem::path single;
};
// Writes the deck read from source both ways; false when a writer fails.
bool WriteSplitAndSingle(const tlvEclKeywordFile& deck, const std::filesystem::path& source,
                         WrittenDeck& written);
// Has the simulator's own parser read the original and both written decks: 0 when they give the
// same keywords, records, values and defaulted items, 1 when not (log says where), 2 without the
// parser.
int CompareWithSimulatorParser(const std::filesystem::path& original, const WrittenDeck& written,
                               std::string& log);

// Keywords, records and values of a deck as one comparable text ("@endinclude" left out).
// With withIncludes false, INCLUDE keywords are left out too (the single-file form has none).
std::string Describe(const tlvEclKeywordFile& deck, bool withIncludes = true);

} // namespace decktest
