/*
 * Turns a file name as a deck writes it into a path, and takes the folder part off a path.
 * ResolveDeckPath unifies the separators and adds the folder before MatchCase consults the disk,
 * which matters on case-sensitive file systems. A file that cannot be found is not reported: the
 * caller still gets a path.
 */
#include "deck/tlvDeckPath.h"

#include "deck/tlvDeckText.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Walks the path from its first missing part and replaces each part by an entry of its folder
// that differs in case only.
fs::path MatchCase(const fs::path& path)
{
    std::error_code error;
    if (fs::exists(path, error))
        return path;
    fs::path resolved = path.root_path();
    for (const fs::path& part : path.relative_path()) {
        fs::path next = resolved / part;
        if (!fs::exists(next, error) && part != "." && part != "..") {
            const std::string wanted = tlvDeckText::Lower(part.string());
            const fs::path folder = resolved.empty() ? fs::path(".") : resolved;
            // The error code keeps an unreadable folder from throwing; the loop ends and the part
            // stays as written. Among several entries differing only in case, the first one listed
            // wins.
            for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
                const std::string candidate = it->path().filename().string();
                if (tlvDeckText::Lower(candidate) == wanted) {
                    next = resolved / candidate;
                    break;
                }
            }
        }
        resolved = next;
    }
    return resolved;
}

} // namespace

std::string ResolveDeckPath(const std::string& folder, const std::string& name)
{
    std::string file = name;
    std::replace(file.begin(), file.end(), '\\', '/');
    std::string path;
    if (file.find(':') != std::string::npos || (!file.empty() && file.front() == '/') || folder.empty())
        path = file;
    else
        path = folder + "/" + file;
    // Normalising works on the text alone, after the lookup: "run/../inc/a.inc" becomes
    // "inc/a.inc".
    return MatchCase(fs::path(path)).lexically_normal().string();
}

std::string DeckFolderOf(const std::string& path)
{
    std::size_t slash = path.rfind('\\');
    if (slash == std::string::npos)
        slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
