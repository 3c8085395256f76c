/*
 * Creates and removes scratch folders for tests.
 */
#include "tests/support/TempDir.h"

#include <atomic>
#include <system_error>

#include <unistd.h>

namespace testsupport {

std::filesystem::path MakeTempDir(const std::string& name)
{
    // The process id separates parallel test programs, and the atomic counter separates calls
    // within one.
    static std::atomic<int> counter{0};
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("pondix-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + name);
    // Clears leftovers of an earlier process that had the same id.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

TempDir::~TempDir()
{
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

} // namespace testsupport
