#pragma once

#include <filesystem>

namespace testsupport {

// The reference data beside the project (../shared/data); empty when it is absent, so tests
// that need it can skip.
std::filesystem::path SharedDataDir();

// The project's own committed fixtures (tests/data).
std::filesystem::path FixtureDir();

} // namespace testsupport

// Skips the current test when the reference data is not there.
#define SKIP_WITHOUT_SHARED_DATA()                                                       \
    do {                                                                                 \
        if (testsupport::SharedDataDir().empty())                                        \
            GTEST_SKIP() << "reference data ../shared/data is absent";                   \
    } while (0)
