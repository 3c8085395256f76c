// A first load as a new user makes it: "全部结果", the real file-selection dialog shown with the
// defaults it chose from the files beside the chosen one, and one click on its OK button.

#include "tests/app/RoadSupport.h"

#include "app/Resource.h"
#include "dialogs/uiDlgFileSelection.h"
#include "results/tlvResModelManager.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <array>

namespace fs = std::filesystem;

namespace {

// Loads reservoir cases through the real file-selection dialog and checks which boxes it ticked
// and which parts of the model came of them. SetUp installs a dialog handler, LoadCase later
// brings up the dialog, and the handler records its boxes in m_shown, saves a picture and clicks
// OK. The test then compares m_shown, the prompts, the model and the results tree with what the
// files beside the deck allow. The handler must be in place before the first load.
class LoadDialogRoadTest : public RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        // The handler runs inside LoadCase, so m_shown is already filled when LoadCase returns.
        // Its return value is the result the click left in the dialog.
        AnswerDialogsWith([this](QDialog& dialog) {
            dialog.show();
            QApplication::processEvents();
            if (auto* selection = dynamic_cast<uiDlgFileSelection*>(&dialog)) {
                m_shown = {selection->m_unifiedCheck->isChecked(), selection->m_summaryCheck->isChecked(),
                           selection->m_solutionCheck->isChecked()};
                dialog.grab().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/load-dialog-" + QString::number(++m_opened) +
                                   ".png");
            }
            QPushButton* ok = nullptr;
            for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
                if (button->text() == QString::fromUtf8("确定"))
                    ok = static_cast<QPushButton*>(button);
            EXPECT_NE(ok, nullptr);
            // The check above does not stop the handler, which has to return an int, so a missing
            // button still needs this guard.
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
            return dialog.result();
        });
    }

    static fs::path Case(const char* folder, const char* file)
    {
        return testsupport::SharedDataDir() / "cases" / folder / file;
    }
    // Copies the named files of a case into the test's folder; the deck's path there.
    fs::path CopyOf(const fs::path& deck, std::initializer_list<const char*> suffixes) const
    {
        // The suffixes carry their dot: stem SPE9 and ".EGRID" give SPE9.EGRID. A file may be
        // copied just once per test, since copy_file fails on an existing target.
        const std::string stem = deck.stem().string();
        for (const char* suffix : suffixes)
            fs::copy_file(deck.parent_path() / (stem + suffix), m_copy.Path() / (stem + suffix));
        return m_copy.Path() / deck.filename();
    }

    // The boxes the dialog showed when OK was clicked: unified, summary, restart.
    std::array<bool, 3> m_shown{};
    int m_opened = 0;
    testsupport::TempDir m_copy{"load-dialog"};
};

} // namespace

TEST_F(LoadDialogRoadTest, EveryCaseWithAGridOpensWithOneOkOnTheDefaults)
{
    // Must come before the table below, because building its third row already copies files out of
    // the shared data.
    SKIP_WITHOUT_SHARED_DATA();
    const fs::path spe9 = Case("spe9", "SPE9.DATA");
    const fs::path spe1 = Case("spe1-numbered", "SPE1CASE1.DATA");
    struct Road {
        const char* name;
        fs::path deck;
        std::array<bool, 3> shown;
        bool summary, restart;
    };
    // m_shown is not reset between loads. Neighbouring rows expect different boxes, and the first
    // differs from the initial all-false, so a load that showed no selection dialog fails instead
    // of passing on old values.
    const Road roads[] = {
        {"SPE9, unified outputs", spe9, {true, true, true}, true, true},
        {"SPE1, numbered outputs", spe1, {false, true, true}, true, true},
        {"restart only", CopyOf(spe9, {".DATA", ".EGRID", ".INIT", ".UNRST"}), {true, false, true}, false, true},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        m_prompts->Clear();
        const int caseId = LoadCase(road.deck);
        ASSERT_GT(caseId, 0) << OutputRows().join("\n").toStdString();
        EXPECT_TRUE(m_prompts->Messages().isEmpty()) << m_prompts->Messages().join("; ").toStdString();
        EXPECT_EQ(m_shown, road.shown);
        const tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model->m_geologicalModel, nullptr);
        EXPECT_EQ(model->m_summary != nullptr, road.summary);
        EXPECT_EQ(model->m_solution != nullptr, road.restart);
        EXPECT_NE(TreeItem(SimKey(caseId, 0, "ROOT")), nullptr);
    }

    // A grid alone, in a folder of its own.
    testsupport::TempDir gridOnly{"load-dialog-grid"};
    for (const char* suffix : {".DATA", ".EGRID", ".INIT"})
        fs::copy_file(spe1.parent_path() / (std::string("SPE1CASE1") + suffix),
                      gridOnly.Path() / ("SPE1CASE1" + std::string(suffix)));
    m_prompts->Clear();
    const int caseId = LoadCase(gridOnly.Path() / "SPE1CASE1.DATA");
    ASSERT_GT(caseId, 0) << OutputRows().join("\n").toStdString();
    EXPECT_TRUE(m_prompts->Messages().isEmpty()) << m_prompts->Messages().join("; ").toStdString();
    // No box is ticked, yet the load succeeds: the grid and its initial properties do not depend
    // on the three choices.
    EXPECT_EQ(m_shown, (std::array<bool, 3>{false, false, false}));
    const tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->m_geologicalModel, nullptr);
    EXPECT_EQ(model->m_summary, nullptr);
    EXPECT_EQ(model->m_solution, nullptr);
    EXPECT_NE(TreeItem(SimKey(caseId, 3, "GEOGRID@INITPROP@PERMX")), nullptr);
}
