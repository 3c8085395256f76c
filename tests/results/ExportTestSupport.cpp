/*
 * Prepares cases for the export tests, runs the Python table checker and reads exported text back
 * for comparison. A case that does not open gives null and a dry run without result an empty path,
 * so both must be tested before use.
 */
#include "tests/results/ExportTestSupport.h"

#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/support/FlowRunner.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace exporttest {

tlvReservoirModel* OpenCase(const fs::path& deck, const std::string& options)
{
    const int id = OpenModel(deck.string(), 0, options, {});
    // Only a positive id is looked up in the manager; zero or a negative one gives null.
    return id > 0 ? g_resModelManager->FindModel(id) : nullptr;
}

fs::path DryRunDeck(const std::string& name, const std::string& deckFile, const fs::path& folder)
{
    fs::copy(testsupport::SharedDataDir() / "decks" / name, folder, fs::copy_options::recursive);
    const fs::path deck = folder / deckFile;
    testsupport::RunFlow(deck, folder, "--enable-dry-run=true");
    // Success is judged by the INIT file being there, not by anything RunFlow returns.
    fs::path init = deck;
    init.replace_extension(".INIT");
    return fs::exists(init) ? deck : fs::path();
}

std::string TableCheck(const std::vector<std::string>& arguments)
{
    const fs::path script = testsupport::FixtureDir().parent_path() / "results" / "table_check.py";
    std::string command =
        std::string(testsupport::kSystemPython) + " " + testsupport::ShellQuote(script.string());
    for (const std::string& argument : arguments)
        command += " " + testsupport::ShellQuote(argument);
    // popen captures standard output alone, so error output is joined to it and a Python traceback
    // reaches the caller too.
    command += " 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SquashedLines(const fs::path& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string word;
        std::string squashed;
        // "  A   B " becomes "A B". A blank line stays in the list as an empty string, so
        // positions still match the file's lines.
        while (words >> word)
            squashed += (squashed.empty() ? "" : " ") + word;
        lines.push_back(squashed);
    }
    return lines;
}

} // namespace exporttest
