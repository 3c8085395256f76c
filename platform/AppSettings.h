#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

// Where the program keeps what outlives a session: organisation and application "pondix", an
// INI file under the user's configuration folder.
inline constexpr const char* kSettingsName = "pondix";
// The workspace section: pane, ribbon and tab layout.
inline constexpr const char* kWorkspaceSection = "Settings";
inline constexpr int kRecentFileCount = 4;

// Points every later settings object at a folder of the caller's (tests use a temporary one).
void UseSettingsFolder(const QString& folder);
std::unique_ptr<QSettings> OpenSettings();

// The recent-file list: newest first, no duplicates, at most kRecentFileCount entries, kept
// under "Recent File List" as File1 .. File4.
class RecentFileList {
public:
    void Add(const QString& path);
    void Remove(const QString& path);
    const QStringList& Files() const { return m_files; }
    void Load(QSettings& settings);
    void Save(QSettings& settings) const;

private:
    QStringList m_files;
};

// The section "simulator" that the simulator run reads and writes.
struct SimulatorSettings {
    QString homePath;
    QString version;
};
SimulatorSettings ReadSimulatorSettings(QSettings& settings);
void WriteSimulatorSettings(QSettings& settings, const SimulatorSettings& simulator);

} // namespace platform
