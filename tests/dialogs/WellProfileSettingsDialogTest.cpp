/*
 * Drives the well profile settings dialog without an event loop: a test opens cases, fills a
 * pdxWellProfileSettings, hands it to the dialog, works the widgets and calls accept. The dialog
 * lists the cases held by the global g_resModelManager, so they have to be opened before
 * OnInitDialog runs. Key moves go straight into the caller's settings, while the ticked cases, the
 * well and the rebuild flag are checked after OK. The fixture renews the manager around each test,
 * which is why case ids can be written as plain numbers.
 */
#include "dialogs/uiDlgWellProfileSettings.h"
#include "platform/ScriptedPrompts.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using pondix::pdxWellProfileSettings;

namespace {

QStringList Texts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// Selects the items with these texts, and only them.
void Select(QListWidget& list, const QStringList& texts)
{
    // Sets every item one way or the other, so a selection left from an earlier step is dropped. A
    // text that is not in the list is ignored.
    for (int i = 0; i < list.count(); ++i)
        list.item(i)->setSelected(texts.contains(list.item(i)->text()));
}

std::vector<std::string> Keys(const pdxWellProfileSettings& settings)
{
    // The order GetKeys delivers is kept, because the tests compare the order of the keys as well
    // as their content.
    std::vector<std::string> keys;
    settings.m_paramKeys.GetKeys(keys);
    return keys;
}

class WellProfileSettingsDialog : public testing::Test {
protected:
    void SetUp() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }
    // Drops the cases of this test, so a later test in the same process does not find them in the
    // global manager.
    void TearDown() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }

    static std::string Deck() { return (testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.DATA").string(); }

    // A dialog on the settings, its reference copy taken as a caller does.
    void Open(uiDlgWellProfileSettings& dialog, pdxWellProfileSettings& settings)
    {
        // The dialog keeps a pointer, so the settings must outlive it. The reference copy has to
        // be taken before any key is moved, since a move changes the settings themselves.
        dialog.m_settings = &settings;
        dialog.m_original.CopyFrom(settings);
        dialog.OnInitDialog();
    }

    // Collects the messages the dialog raises so that a test can read them. As a fixture member it
    // outlives the dialogs declared in the test bodies.
    platform::ScopedScriptedPrompts m_prompts;
};

} // namespace

TEST_F(WellProfileSettingsDialog, ListsEveryKeyOnceAndTheWellsOfCasesWithRestarts)
{
    // Two runs of one deck share all their properties; a third without restarts adds no
    // restart keys and no wells.
    ASSERT_EQ(OpenModel(Deck(), 1, "ei", {}), 1);
    pdxWellProfileSettings settings;
    // Matches no well of the deck. The first dialog has no wells to offer; the second has two and
    // must fall back to row 0.
    settings.m_wellName = "NOSUCH";
    {
        uiDlgWellProfileSettings dialog;
        Open(dialog, settings);
        EXPECT_EQ(dialog.m_wellCombo->count(), 0);
        for (const QString& key : Texts(*dialog.m_availableList))
            EXPECT_FALSE(key.startsWith("X:")) << key.toStdString();
    }
    ASSERT_EQ(OpenModel(Deck(), 1, "eix", {}), 2);
    ASSERT_EQ(OpenModel(Deck(), 1, "eix", {}), 3);
    // Ids count from 1 and rows from 0, so case 3 is row 2 of the case list checked below.
    settings.AddCase(3);
    settings.AddParam("W:ORAT");
    uiDlgWellProfileSettings dialog;
    Open(dialog, settings);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("井射孔剖面图参数设置"));
    EXPECT_EQ(g_resModelManager->GetCurrentId(), 3) << "listing the cases leaves the current case alone";

    const QStringList available = Texts(*dialog.m_availableList);
    // removeDuplicates returns how many entries it took out, so 0 means each key was unique. It
    // works on a copy because it changes the list.
    EXPECT_EQ(QStringList(available).removeDuplicates(), 0);
    EXPECT_TRUE(available.contains("G:PORO"));
    EXPECT_TRUE(available.contains("X:PRESSURE"));
    EXPECT_FALSE(available.contains("W:ORAT")) << "a chosen key is not offered again";
    EXPECT_EQ(Texts(*dialog.m_chosenList), QStringList{"W:ORAT"});
    // Grid, region, restart, then connection keys.
    auto position = [&available](const char* prefix) {
        // Gives the index of the first key with the prefix, or the list size when there is none. A
        // group that is absent therefore fails one of the comparisons below, or the check on the
        // last key.
        const auto it = std::find_if(available.begin(), available.end(), [prefix](const QString& k) { return k.startsWith(prefix); });
        return it - available.begin();
    };
    EXPECT_LT(position("G:"), position("R:"));
    EXPECT_LT(position("R:"), position("X:"));
    EXPECT_LT(position("X:"), position("W:"));
    EXPECT_EQ(available.last(), "W:DISGAS");

    EXPECT_EQ(dialog.m_caseList->count(), 3);
    EXPECT_EQ(dialog.m_caseList->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(dialog.m_caseList->item(1)->checkState(), Qt::Unchecked);
    // Cases 2 and 3 come from one deck, so its two wells are offered once and not per case.
    EXPECT_EQ(dialog.m_wellCombo->count(), 2);
    EXPECT_EQ(dialog.m_wellCombo->currentIndex(), 0) << "an unknown well opens on the first";
    dialog.grab().toImage().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/well-profile-settings.png");
}

TEST_F(WellProfileSettingsDialog, MovesChangeTheKeysAtOnceAndOkReportsWhatChanged)
{
    ASSERT_EQ(OpenModel(Deck(), 1, "eix", {}), 1);
    ASSERT_EQ(OpenModel(Deck(), 1, "eix", {}), 2);
    pdxWellProfileSettings settings;
    settings.AddCase(1);
    settings.m_wellName = "INJ";
    settings.AddParam("W:ORAT");
    settings.AddParam("G:PORO");

    struct Case {
        const char* what;
        // Rows of the case list, not case ids: row 0 is case 1.
        std::vector<int> ticked;
        QStringList removeThenAdd;
        std::vector<std::string> keys;
        int rebuild;
    };
    // In the second row the keys start as W:ORAT, G:PORO. Removing W:ORAT leaves G:PORO, and
    // adding it back appends it, giving G:PORO, W:ORAT. The set of keys is the same, but the
    // changed order alone must ask for a rebuild.
    const Case cases[] = {
        {"nothing changed", {0}, {}, {"W:ORAT", "G:PORO"}, 0},
        {"a key removed and added back moves to the end", {0}, {"W:ORAT"}, {"G:PORO", "W:ORAT"}, 1},
        {"another case", {0, 1}, {}, {"W:ORAT", "G:PORO"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row works on its own copy, since the moves write into the settings and would
        // otherwise carry over to the next row.
        pdxWellProfileSettings working(settings);
        // Starts from 0, so a 1 after OK was set by this dialog.
        working.m_rebuild = 0;
        uiDlgWellProfileSettings dialog;
        Open(dialog, working);
        EXPECT_EQ(dialog.m_wellCombo->currentText(), "INJ");
        for (int i = 0; i < dialog.m_caseList->count(); ++i)
            dialog.m_caseList->item(i)->setCheckState(
                std::count(c.ticked.begin(), c.ticked.end(), i) ? Qt::Checked : Qt::Unchecked);
        if (!c.removeThenAdd.isEmpty()) {
            Select(*dialog.m_chosenList, c.removeThenAdd);
            QTest::mouseClick(dialog.m_removeButton, Qt::LeftButton);
            EXPECT_EQ(Keys(working).size(), 1u) << "a move reaches the settings at once";
            EXPECT_TRUE(Texts(*dialog.m_availableList).contains(c.removeThenAdd.front()));
            // The key can be selected here only after the removal has put it back into the
            // available list.
            Select(*dialog.m_availableList, c.removeThenAdd);
            QTest::mouseClick(dialog.m_addButton, Qt::LeftButton);
        }
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Keys(working), c.keys);
        EXPECT_EQ(Texts(*dialog.m_chosenList).size(), static_cast<qsizetype>(c.keys.size()));
        EXPECT_EQ(working.m_rebuild, c.rebuild);
        EXPECT_EQ(working.m_caseIds.Size(), c.ticked.size());
        EXPECT_EQ(working.m_wellName, "INJ");
    }

    // A second well chosen alone is no rebuild; it is stored on OK.
    pdxWellProfileSettings working(settings);
    working.m_rebuild = 0;
    uiDlgWellProfileSettings dialog;
    Open(dialog, working);
    dialog.m_wellCombo->setCurrentText("PROD");
    dialog.accept();
    EXPECT_EQ(working.m_wellName, "PROD");
    EXPECT_EQ(working.m_rebuild, 0);
}

TEST_F(WellProfileSettingsDialog, OkStaysOpenWithoutACaseOrAParameter)
{
    ASSERT_EQ(OpenModel(Deck(), 1, "eix", {}), 1);
    pdxWellProfileSettings settings;
    settings.AddCase(1);
    settings.AddParam("W:ORAT");
    settings.m_wellName = "PROD";

    uiDlgWellProfileSettings dialog;
    Open(dialog, settings);
    dialog.m_caseList->item(0)->setCheckState(Qt::Unchecked);
    dialog.accept();
    // A new QDialog has the result Rejected, so this shows that accept did not go through to
    // closing.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(m_prompts->Messages().size(), 1);
    EXPECT_EQ(m_prompts->Messages().back(), QString::fromUtf8("请选择至少一个模型！"));
    EXPECT_EQ(settings.m_caseIds.Size(), 1u) << "nothing is written while the dialog stays open";

    // With the case ticked again, the lack of a parameter is the only reason left to refuse.
    dialog.m_caseList->item(0)->setCheckState(Qt::Checked);
    Select(*dialog.m_chosenList, {"W:ORAT"});
    QTest::mouseClick(dialog.m_removeButton, Qt::LeftButton);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_prompts->Messages().back(), QString::fromUtf8("请选择至少一个参数！"));
}
