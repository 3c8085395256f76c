/*
 * Settles on the set of files a benchmark reads and has them built only when one is missing, so
 * later runs reuse the first run's work.
 */
#include "bench/support/BenchCase.h"

#include <cstdlib>
#include <filesystem>

namespace pondix::bench {

std::string FindOrMakeCase(const char* variable, const std::string& base, std::initializer_list<const char*> extensions,
                           const std::function<bool(const std::string& base)>& make)
{
    // A path given through the environment is returned unchecked: neither complete nor make runs
    // for it.
    if (const char* given = std::getenv(variable))
        return given;
    const auto complete = [&] {
        std::error_code error;
        for (const char* extension : extensions)
            if (!std::filesystem::exists(base + extension, error))
                return false;
        return true;
    };
    if (complete())
        return base;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(base).parent_path(), error);
    return make(base) && complete() ? base : std::string();
}

} // namespace pondix::bench
