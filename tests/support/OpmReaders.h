#pragma once

#include <string>

namespace testsupport {

// Debian's own interpreter, the one that sees python3-opm-common (an interpreter found earlier on
// PATH may not).
inline constexpr const char* kSystemPython = "/usr/bin/python3";

// Whether python3-opm-common's readers can be imported, so cross-checks can skip when they are absent.
bool OpmReadersAvailable();

// The text in single quotes for a shell command line, inner quotes escaped.
std::string ShellQuote(const std::string& text);

} // namespace testsupport

#define SKIP_WITHOUT_OPM_READERS()                                                       \
    do {                                                                                 \
        if (!testsupport::OpmReadersAvailable())                                         \
            GTEST_SKIP() << "python3-opm-common is absent";                              \
    } while (0)
