/*
 * Appends text records to one log file, which the first accepted Write opens and SetFolder
 * redirects.
 */
#include "deck/featuremodel/tlvFeatureLog.h"

#include <filesystem>

void tlvFeatureLog::SetFolder(const std::string& folder)
{
    const std::string path = folder.empty() ? std::string(kFileName)
                                            : (std::filesystem::path(folder) / kFileName).string();
    if (path == m_path)
        return;
    // Closing makes the next Write open the new path; otherwise records would continue in the old
    // file.
    m_file.close();
    m_path = path;
}

void tlvFeatureLog::Write(int severity, const std::string& text)
{
    if (severity < 0)
        return;
    if (!m_file.is_open())
        m_file.open(m_path, std::ios::app);
    if (m_file.is_open())
        m_file << text << std::endl;
}
