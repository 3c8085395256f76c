#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// The OPM Flow simulator on PATH; empty when it is not installed.
std::filesystem::path FlowPath();

// Runs flow on a deck with its outputs in outputDir and the console text in outputDir/run.log;
// extraArguments are appended as given. The exit code (a run can abort at exit after writing
// every file, so callers judge a run by its files).
int RunFlow(const std::filesystem::path& deck, const std::filesystem::path& outputDir,
            const std::string& extraArguments = {});

} // namespace testsupport

#define SKIP_WITHOUT_FLOW()                                                                                  \
    do {                                                                                                     \
        if (testsupport::FlowPath().empty())                                                                 \
            GTEST_SKIP() << "the simulator flow is not installed";                                           \
    } while (0)
