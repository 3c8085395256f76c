#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// A new empty folder under the system's temporary folder, unique to this process and call. It
// stays until the caller removes it.
std::filesystem::path MakeTempDir(const std::string& name);

// A folder of its own under the system's temporary folder, removed with the object.
class TempDir {
public:
    explicit TempDir(const std::string& name = "test") : m_path(MakeTempDir(name)) {}
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

} // namespace testsupport
