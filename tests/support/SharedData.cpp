/*
 * Resolves both data folders from the compiled-in PONDIX_SOURCE_DIR, so the working directory does
 * not matter.
 */
#include "tests/support/SharedData.h"

namespace testsupport {

std::filesystem::path SharedDataDir()
{
    std::filesystem::path dir = std::filesystem::path(PONDIX_SOURCE_DIR) / ".." / "shared" / "data";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        return {};
    // Resolves the ".." left in the joined path.
    return std::filesystem::weakly_canonical(dir, ec);
}

std::filesystem::path FixtureDir()
{
    return std::filesystem::path(PONDIX_SOURCE_DIR) / "tests" / "data";
}

} // namespace testsupport
