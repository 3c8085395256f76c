/*
 * Finds the flow executable by walking PATH and runs it through the shell. FlowPath gives an empty
 * path when nothing is found, so callers check it before RunFlow, which does not.
 */
#include "tests/support/FlowRunner.h"

#include "tests/support/OpmReaders.h"

#include <cstdlib>
#include <sstream>

namespace testsupport {

std::filesystem::path FlowPath()
{
    // The search runs once per process; later changes to PATH are not seen.
    static const std::filesystem::path path = [] {
        const char* env = std::getenv("PATH");
        std::stringstream folders(env ? env : "");
        std::string folder;
        while (std::getline(folders, folder, ':')) {
            const std::filesystem::path candidate = std::filesystem::path(folder) / "flow";
            // With an error code, an unreadable folder counts as no match instead of throwing.
            std::error_code ec;
            if (!folder.empty() && std::filesystem::is_regular_file(candidate, ec))
                return candidate;
        }
        return std::filesystem::path();
    }();
    return path;
}

int RunFlow(const std::filesystem::path& deck, const std::filesystem::path& outputDir,
            const std::string& extraArguments)
{
    // The shell opens run.log before flow starts, so the folder must exist by then.
    std::filesystem::create_directories(outputDir);
    const std::string command = ShellQuote(FlowPath().string()) + " " + ShellQuote(deck.string()) +
                                " --output-dir=" + ShellQuote(outputDir.string()) + " " + extraArguments +
                                " > " + ShellQuote((outputDir / "run.log").string()) + " 2>&1";
    return std::system(command.c_str());
}

} // namespace testsupport
