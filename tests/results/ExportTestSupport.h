#pragma once

// Cases and OPM cross-checks that the export tests share.

#include <filesystem>
#include <string>
#include <vector>

class tlvGeologicalModel;
class tlvReservoirModel;

namespace exporttest {

// The case loaded from base + ".DATA" with the given option letters; null when it does not open.
tlvReservoirModel* OpenCase(const std::filesystem::path& deck, const std::string& options);

// A copy of a reference deck folder (../shared/data/decks/NAME) in folder, with the simulator's
// initial files (EGRID, INIT) made by a dry run; the deck's path, empty when flow failed.
std::filesystem::path DryRunDeck(const std::string& name, const std::string& deckFile,
                                 const std::filesystem::path& folder);

// Runs tests/results/table_check.py with the arguments and gives its standard output.
std::string TableCheck(const std::vector<std::string>& arguments);

// The file's text.
std::string ReadText(const std::filesystem::path& path);
// The lines of a file with their runs of blanks made one and trimmed.
std::vector<std::string> SquashedLines(const std::filesystem::path& path);

} // namespace exporttest
