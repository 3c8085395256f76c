/*
 * Probes the system Python once per process for the readers, and quotes text for shell commands.
 */
#include "tests/support/OpmReaders.h"

#include <cstdlib>
#include <filesystem>

namespace testsupport {

bool OpmReadersAvailable()
{
    static const bool available = std::filesystem::exists(kSystemPython) &&
                                  std::system((std::string(kSystemPython) + " -c 'import opm.io.ecl' >/dev/null 2>&1").c_str()) == 0;
    return available;
}

std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    // Each inner quote closes the string, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace testsupport
