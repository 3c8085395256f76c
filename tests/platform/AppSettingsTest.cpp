/*
 * Checks that settings, the recent file list and the simulator section survive being written and
 * read again. Every test points the settings at a temporary folder first, so the user's own
 * settings are neither read nor changed. Values are mostly read back through a newly opened
 * settings object.
 */
#include "platform/AppSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class AppSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        UseSettingsFolder(m_folder.path());
    }
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(AppSettingsTest, SettingsLiveInThePondixFileOfTheChosenFolder)
{
    {
        // The inner block destroys this object before the file is looked for and opened again.
        auto settings = OpenSettings();
        settings->setValue("Settings/probe", 7);
        settings->sync();
        EXPECT_TRUE(settings->fileName().startsWith(m_folder.path())) << settings->fileName().toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(m_folder.filePath("pondix/pondix.ini")));
    EXPECT_EQ(OpenSettings()->value("Settings/probe").toInt(), 7);
}

TEST_F(AppSettingsTest, RecentFilesKeepTheFourNewestWithoutRepeats)
{
    RecentFileList list;
    // After a, b, c the second a moves to the front: a, c, b. Then d gives d, a, c, b, and e
    // pushes out b, the oldest.
    for (const char* path : {"/a.DATA", "/b.DATA", "/c.DATA", "/a.DATA", "/d.DATA", "/e.DATA"})
        list.Add(path);
    // An empty path is ignored and takes no slot.
    list.Add("");
    const QStringList expected{"/e.DATA", "/d.DATA", "/a.DATA", "/c.DATA"};
    EXPECT_EQ(list.Files(), expected);
    {
        auto settings = OpenSettings();
        list.Save(*settings);
    }
    RecentFileList read;
    auto settings = OpenSettings();
    read.Load(*settings);
    EXPECT_EQ(read.Files(), expected);
    EXPECT_EQ(settings->value("Recent File List/File1").toString(), "/e.DATA");
}

TEST_F(AppSettingsTest, SavingFewerRecentFilesDropsTheOldSlots)
{
    RecentFileList list;
    for (const char* path : {"/a", "/b", "/c", "/d"})
        list.Add(path);
    auto settings = OpenSettings();
    list.Save(*settings);
    // Leaves d and c, so slots 3 and 4 of the earlier save must go, or loading would bring removed
    // files back.
    list.Remove("/a");
    list.Remove("/b");
    list.Save(*settings);
    EXPECT_FALSE(settings->contains("Recent File List/File3"));
    RecentFileList read;
    read.Load(*settings);
    EXPECT_EQ(read.Files(), (QStringList{"/d", "/c"}));
}

TEST_F(AppSettingsTest, SimulatorSectionRoundTrips)
{
    {
        auto settings = OpenSettings();
        WriteSimulatorSettings(*settings, {"/opt/sim", "2024.1"});
    }
    auto settings = OpenSettings();
    const SimulatorSettings read = ReadSimulatorSettings(*settings);
    EXPECT_EQ(read.homePath, "/opt/sim");
    EXPECT_EQ(read.version, "2024.1");
    EXPECT_EQ(settings->value("simulator/home_path").toString(), "/opt/sim");
}
