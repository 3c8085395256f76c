#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <unordered_set>

class tlvEclKeyword;
class tlvEclKeywordFile;

// Writes a read deck (with "@endinclude" after the keywords of each include file) back to text,
// and derives the special schedule and well files from it.
class tlvEclDataWriter {
public:
    virtual ~tlvEclDataWriter() = default;

    // The deck from the position on; each include file is written apart, beside the main file.
    // 0; -1 a file does not open; -2 no list; -3 position past the last keyword; -4 a main
    // deck path without a folder.
    int WriteDeck(const std::string& path, const tlvEclKeywordFile* deck, int includeFlag, std::size_t& position);
    // The include files that one INCLUDE keyword names, from the position on.
    int WriteIncludeFile(const tlvEclKeyword* keyword, const tlvEclKeywordFile* deck, std::size_t& position);
    // The whole deck in one file, include files inline with their INCLUDE keyword commented.
    int WriteDeckSingleFile(const std::string& path, const tlvEclKeywordFile* deck);
    // Only the keywords of the main file, INCLUDE keywords kept.
    int WriteMainDeck(const std::string& path, const tlvEclKeywordFile* deck);
    // The SCHEDULE section without DATES and TSTEP; -3 without SCHEDULE.
    int ExportFirstScheduleStep(const std::string& path, const tlvEclKeywordFile* deck);
    // The SCHEDULE section with multiplier boxes around damaged completions; -999 the file does
    // not open, -1 bad DIMENS, -2 SCHEDULE before DIMENS.
    int ExportFractureMultipliers(const std::string& path, const tlvEclKeywordFile* deck);
    // The cells of each well's completions; codes as above.
    int ExportWellConnectionCells(const std::string& path, const tlvEclKeywordFile* deck);
    // The deck with a WTEMP block after each WCONINJH; -999 the file does not open.
    int ExportInjectionTemperature(const std::string& path, const tlvEclKeywordFile* deck, int mode);

    std::string m_folder;

private:
    // The include files written by the deck write under way: a file the deck includes again
    // holds the same text and is written once (a deck whose includes fan out would otherwise
    // write its files thousands of times).
    std::unordered_set<std::string> m_written;
};

// Writes one keyword as a simulator reads it (the RUNSPEC CPR_ of the book is written CPR).
void WriteDeckKeyword(std::ostream& out, const tlvEclKeyword& keyword);
