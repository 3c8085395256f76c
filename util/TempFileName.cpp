#include "util/TempFileName.h"

#include "util/StringHelpers.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

namespace talven::utils {

std::wstring MakeTempFileName()
{
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec)
        return {};
    std::string pattern = (folder / "osXXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkstemp creates the file with mode 0600 and fails rather than reuse a name.
    const int fd = mkstemp(buffer.data());
    if (fd < 0)
        return {};
    close(fd);
    return StringToCString(std::string(buffer.data()));
}

} // namespace talven::utils
