/*
 * Opens the program's settings and moves the recent-file list and the simulator section between
 * them and memory. UseSettingsFolder has to run before OpenSettings, since a settings object keeps
 * the path it was created with. Add and Remove change only the list in memory; Save writes it to
 * the settings object the caller passes.
 */
#include "platform/AppSettings.h"

namespace platform {

void UseSettingsFolder(const QString& folder)
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

std::unique_ptr<QSettings> OpenSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kSettingsName, kSettingsName);
}

void RecentFileList::Add(const QString& path)
{
    if (path.isEmpty())
        return;
    // Removing first moves a known path to the front instead of listing it twice: adding C to A,
    // B, C, D gives C, A, B, D.
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > kRecentFileCount)
        m_files.removeLast();
}

void RecentFileList::Remove(const QString& path)
{
    m_files.removeAll(path);
}

void RecentFileList::Load(QSettings& settings)
{
    m_files.clear();
    settings.beginGroup("Recent File List");
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString path = settings.value(QString("File%1").arg(i)).toString();
        // Gaps close up: with only File1 and File3 stored, the list gets two adjacent entries.
        if (!path.isEmpty() && !m_files.contains(path))
            m_files << path;
    }
    settings.endGroup();
}

void RecentFileList::Save(QSettings& settings) const
{
    settings.beginGroup("Recent File List");
    settings.remove("");
    // Keys count from 1, so the newest path, at index 0, becomes File1.
    for (int i = 0; i < m_files.size(); ++i)
        settings.setValue(QString("File%1").arg(i + 1), m_files[i]);
    settings.endGroup();
}

SimulatorSettings ReadSimulatorSettings(QSettings& settings)
{
    SimulatorSettings simulator;
    simulator.homePath = settings.value("simulator/home_path").toString();
    simulator.version = settings.value("simulator/version").toString();
    return simulator;
}

void WriteSimulatorSettings(QSettings& settings, const SimulatorSettings& simulator)
{
    settings.setValue("simulator/home_path", simulator.homePath);
    settings.setValue("simulator/version", simulator.version);
}

} // namespace platform
