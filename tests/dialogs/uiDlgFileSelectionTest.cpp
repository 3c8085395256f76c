/*
 * Checks the file selection dialog by creating one-byte files in a temporary folder and opening
 * the dialog beside them, since it goes by which names exist. OnInitDialog derives the base path
 * from m_dataPath, looks for the files and sets the boxes and lists; clicks on the boxes look
 * again, and accept turns the boxes into option letters. Step numbers come out through m_stepList,
 * which points at the fixture's m_steps. Where a test uses setChecked and needs the lists renewed
 * it calls the handler itself, because Qt sends clicked for click but not for setChecked.
 */
#include "dialogs/uiDlgFileSelection.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A case folder with result files named from one base; nothing is read from them.
class FileSelection : public testing::Test {
protected:
    std::string Base() const { return m_temp.File("CASE"); }
    // The temporary stream is closed at the end of the statement, so the file is on disk before a
    // dialog looks for it.
    void Touch(const std::string& suffix) const { std::ofstream(Base() + suffix) << "x"; }
    void TouchNumbered(const char* prefix, int from, int to) const
    {
        // Both ends are included and the number is padded to four digits: prefix .S with 1 to 3
        // gives .S0001, .S0002 and .S0003.
        for (int n = from; n <= to; ++n) {
            char digits[8];
            std::snprintf(digits, sizeof digits, "%04d", n);
            Touch(prefix + std::string(digits));
        }
    }
    // A dialog opened on CASE.DATA with a small scan range.
    void Open(uiDlgFileSelection& dialog)
    {
        // CASE.DATA itself is not created; the dialog needs its path only to derive the base.
        // These fields must be set before OnInitDialog, which does the first scan with them.
        dialog.m_dataPath = Base() + ".DATA";
        dialog.m_stepList = &m_steps;
        dialog.m_scanLimit = 20;
        dialog.OnInitDialog();
    }
    static QStringList Items(const QListWidget* list)
    {
        QStringList items;
        // Cuts each row down to its file name, so the comparisons hold whether a row shows a full
        // path or the bare name.
        for (int i = 0; i < list->count(); ++i)
            items << QString::fromStdString(fs::path(list->item(i)->text().toStdString()).filename().string());
        return items;
    }

    // Must stay declared before m_dir, which refers into it: members are initialised in the order
    // of declaration.
    testsupport::TempDir m_temp{"select"};
    const fs::path& m_dir = m_temp.Path();
    // Filled by the dialog through m_stepList, so it shows the steps that a loader would be given.
    std::vector<int> m_steps;
};

} // namespace

// The first lead steps stay, then interval steps are skipped before each one kept, and the last
// step stays even when it is off that rhythm. With lead 1 and interval 1, step 0 is followed by 2,
// 4, 6 and 8, and 9 is added as the last. With interval 2 the rhythm reaches 9 by itself, and it
// is not listed twice. Interval 0 skips nothing, and a lead as long as the list keeps it whole.
TEST(ThinStepList, KeepsTheLeadThenOneInEveryIntervalAndTheLast)
{
    struct Case {
        int lead, interval;
        std::vector<int> expected;
    };
    const Case cases[] = {{1, 1, {0, 2, 4, 6, 8, 9}}, {1, 2, {0, 3, 6, 9}}, {2, 1, {0, 1, 3, 5, 7, 9}},
                          {1, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {10, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    for (const Case& c : cases) {
        std::vector<int> steps{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        ThinStepList(steps, c.lead, c.interval);
        EXPECT_EQ(steps, c.expected) << c.lead << " " << c.interval;
    }
}

TEST_F(FileSelection, ListsNumberedFilesAndThinsTheRestartSteps)
{
    Touch(".EGRID");
    Touch(".SMSPEC");
    TouchNumbered(".S", 1, 3);
    TouchNumbered(".X", 0, 9);
    TouchNumbered(".SLN", 0, 2);
    uiDlgFileSelection dialog;
    Open(dialog);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("选择需要加载的文件和方式"));
    EXPECT_EQ(dialog.m_gridFileEdit->text().toStdString(), Base() + ".EGRID");
    EXPECT_EQ(Items(dialog.m_summaryList), (QStringList{"CASE.S0001", "CASE.S0002", "CASE.S0003"}));
    EXPECT_EQ(dialog.m_solutionList->count(), 10);
    EXPECT_TRUE(dialog.m_kqGridCheck->isHidden());

    // The scan run by OnUnifiedClicked applies the new interval. With two lead steps and interval
    // 1, the ten steps shrink to 0, 1, then 3, 5, 7 and 9.
    dialog.m_intervalEdit->setText("1");
    dialog.OnUnifiedClicked();
    EXPECT_EQ(m_steps, (std::vector<int>{0, 1, 3, 5, 7, 9})) << "step 0 exists, so two lead steps stay";

    // Streamlines without restart start the scan at step 1.
    dialog.m_solutionCheck->setChecked(false);
    // setChecked does not send clicked, so the list is refreshed by hand two lines further on.
    dialog.m_streamlineCheck->setChecked(true);
    m_steps.clear();
    dialog.RefreshStreamlineList();
    EXPECT_EQ(Items(dialog.m_streamlineList), (QStringList{"CASE.SLN0001", "CASE.SLN0002"}));
}

TEST_F(FileSelection, UnifiedOutputsListOnlyTheUnifiedFiles)
{
    Touch(".SMSPEC");
    Touch(".UNSMRY");
    Touch(".UNRST");
    Touch(".kqc");
    TouchNumbered(".SLN", 1, 1);
    uiDlgFileSelection dialog;
    Open(dialog);
    // The numbered streamline file does not count as a numbered output here; only summary and
    // restart files decide the form.
    EXPECT_TRUE(dialog.m_unifiedCheck->isChecked());
    EXPECT_EQ(Items(dialog.m_summaryList), QStringList{"CASE.UNSMRY"});
    EXPECT_EQ(Items(dialog.m_solutionList), QStringList{"CASE.UNRST"});
    EXPECT_TRUE(dialog.m_gridFileEdit->text().isEmpty()) << "no EGRID beside the deck";
    EXPECT_TRUE(dialog.m_kqGridCheck->isHidden()) << "a connection file alone is not a feature grid";
    // No .S file exists, so the numbered form has nothing to list and the summary box, which the
    // user has not touched, is unticked with it.
    dialog.m_unifiedCheck->click();
    EXPECT_EQ(dialog.m_summaryList->count(), 0) << "numbered outputs do not list the unified files";
    EXPECT_FALSE(dialog.m_summaryCheck->isChecked());
    dialog.m_unifiedCheck->click();
    EXPECT_TRUE(dialog.m_summaryCheck->isChecked()) << "an unclicked box follows the files again";

    // setChecked only moves the radio button; the path is rewritten by OnGridClicked.
    dialog.m_gridRadio->setChecked(true);
    dialog.OnGridClicked();
    EXPECT_EQ(dialog.m_gridFileEdit->text().toStdString(), Base() + ".GRID") << "shown even when missing";
}

TEST_F(FileSelection, TheFeatureGridIsFoundWhateverTheCaseOfItsName)
{
    // An export named case.data, run by a simulator that wrote CASE.*: the files keep the lower case.
    std::ofstream(m_dir / "case.kqg") << "x";
    std::ofstream(m_dir / "case.kqc") << "x";
    uiDlgFileSelection dialog;
    Open(dialog);
    EXPECT_FALSE(dialog.m_kqGridCheck->isHidden());
    // The path must carry the spelling found on disk. One built from CASE.DATA would end in
    // CASE.kqg, which a file system that tells case apart could not open.
    EXPECT_EQ(dialog.m_kqGridPath, (m_dir / "case.kqg").string());
    EXPECT_EQ(dialog.m_kqConnPath, (m_dir / "case.kqc").string());
}

TEST_F(FileSelection, OkBuildsTheOptionLettersInOrder)
{
    for (const char* suffix : {".kqg", ".EGRID", ".INIT", ".SMSPEC", ".UNSMRY", ".UNRST"})
        Touch(suffix);
    uiDlgFileSelection dialog;
    Open(dialog);
    EXPECT_EQ(dialog.m_kqGridPath, Base() + ".kqg");
    // No .kqc file was created: the connection path is still set, beside the feature grid that was
    // found.
    EXPECT_EQ(dialog.m_kqConnPath, Base() + ".kqc");
    // These two boxes are not ticked by the files alone. They add l and c to the eisx that the
    // files give.
    dialog.m_streamlineCheck->setChecked(true);
    dialog.m_optimiseCheck->setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.m_options, "eisxlc");
    // The flag follows from the .kqg file being there; the test does not touch that box.
    EXPECT_EQ(dialog.m_loadKqGridFlag, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // A path without an extension gives no base, and OK must still work. The grid box keeps its
    // default, and the grid letter brings i with it although no INIT file exists.
    uiDlgFileSelection bare;
    bare.m_dataPath = (m_dir / "noextension").string();
    bare.OnInitDialog();
    bare.m_gridRadio->setChecked(true);
    bare.m_egridRadio->setChecked(false);
    bare.m_summaryCheck->setChecked(false);
    bare.m_solutionCheck->setChecked(false);
    bare.accept();
    EXPECT_EQ(bare.m_options, "gi");
    EXPECT_TRUE(bare.m_basePath.empty());

    // A dot in a folder name is no extension: the base is the one the case open takes.
    const fs::path dotted = m_dir / "v2.1";
    fs::create_directories(dotted);
    uiDlgFileSelection inFolder;
    inFolder.m_dataPath = (dotted / "CASE.DATA").string();
    inFolder.OnInitDialog();
    EXPECT_EQ(inFolder.m_basePath, (dotted / "CASE").string());
    // The last dot of this path is in the folder v2.1, so cutting there would give a base ending
    // in v2. The result must be empty, as for a plain name without an extension.
    uiDlgFileSelection noExtension;
    noExtension.m_dataPath = (dotted / "CASE").string();
    noExtension.OnInitDialog();
    EXPECT_TRUE(noExtension.m_basePath.empty());
}

// Unticking SOLUTION and then ticking the streamlines, or ticking "统一文件输出" on and off again,
// must give each streamline step once: the restart steps of the first scan and the streamline
// steps of an earlier refresh are not carried into the list the loader reads.
TEST_F(FileSelection, StreamlineStepsWithoutRestartAreListedOnceHoweverOftenTheListIsRefreshed)
{
    Touch(".EGRID");
    TouchNumbered(".X", 0, 9);
    TouchNumbered(".SLN", 0, 2);
    uiDlgFileSelection dialog;
    Open(dialog);
    // Makes sure the first scan did leave ten restart steps, as otherwise the checks below would
    // prove nothing about dropping them.
    ASSERT_EQ(m_steps.size(), 10u);
    dialog.m_solutionCheck->click();
    dialog.m_streamlineCheck->click();
    EXPECT_EQ(m_steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(Items(dialog.m_streamlineList), (QStringList{"CASE.SLN0001", "CASE.SLN0002"}));
    // Two clicks put the box back where it was, but each one scans again. Steps that were appended
    // without clearing would show up as 1, 2, 1, 2.
    dialog.m_unifiedCheck->click();
    dialog.m_unifiedCheck->click();
    dialog.m_streamlineCheck->click();
    dialog.m_streamlineCheck->click();
    EXPECT_EQ(m_steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(Items(dialog.m_streamlineList), (QStringList{"CASE.SLN0001", "CASE.SLN0002"}));
}

// The boxes a folder gets before the user clicks anything: unified outputs only when no numbered
// file is there, and no kind ticked whose files are missing, so OK reads what is there.
TEST_F(FileSelection, TheDefaultsFollowTheFilesFoundBesideTheChosenFile)
{
    // One folder content per row, the four box states expected right after opening, and the
    // letters OK gives when nothing is clicked.
    struct Case {
        const char* name;
        std::vector<const char*> files;
        bool unified, grid, summary, solution;
        const char* letters;
    };
    // One numbered summary or restart file is enough to turn the unified form off, even with
    // .UNSMRY present. Without either form, as in "grid only", the unified box is off too. A
    // .UNSMRY without .SMSPEC leaves the summary unticked and its list empty, while .UNRST alone
    // still turns the unified form on. With .GRID instead of .EGRID the first letter becomes g.
    const Case cases[] = {
        {"unified run", {".EGRID", ".INIT", ".SMSPEC", ".UNSMRY", ".UNRST"}, true, true, true, true, "eisx"},
        {"numbered run", {".EGRID", ".INIT", ".SMSPEC", ".S0001", ".X0001"}, false, true, true, true, "eisx"},
        {"both forms: the numbered ones",
         {".EGRID", ".INIT", ".SMSPEC", ".UNSMRY", ".S0001", ".X0001"},
         false,
         true,
         true,
         true,
         "eisx"},
        {"restart only", {".EGRID", ".INIT", ".UNRST"}, true, true, false, true, "eix"},
        {"numbered restart only", {".EGRID", ".INIT", ".X0000", ".X0001"}, false, true, false, true, "eix"},
        {"grid only", {".EGRID", ".INIT"}, false, true, false, false, "ei"},
        {"GRID form", {".GRID", ".INIT", ".SMSPEC", ".UNSMRY"}, true, true, true, false, "gis"},
        {"summary without its SMSPEC", {".EGRID", ".INIT", ".UNSMRY", ".UNRST"}, true, true, false, true, "eix"},
        {"summary only", {".SMSPEC", ".UNSMRY"}, true, false, true, false, "s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one folder. The .X0001 left by "numbered run", for example, would make
        // "restart only" come out as numbered.
        for (const auto& entry : fs::directory_iterator(m_dir))
            fs::remove(entry.path());
        for (const char* suffix : c.files)
            Touch(suffix);
        // A new dialog for each row, so no box counts as clicked by the user.
        uiDlgFileSelection dialog;
        Open(dialog);
        EXPECT_EQ(dialog.m_unifiedCheck->isChecked(), c.unified);
        EXPECT_EQ(dialog.m_gridCheck->isChecked(), c.grid);
        EXPECT_EQ(dialog.m_summaryCheck->isChecked(), c.summary);
        EXPECT_EQ(dialog.m_solutionCheck->isChecked(), c.solution);
        // A box and its list must agree: a kind is ticked exactly when its list has rows.
        EXPECT_EQ(dialog.m_summaryList->count() > 0, c.summary);
        EXPECT_EQ(dialog.m_solutionList->count() > 0, c.solution);
        dialog.accept();
        EXPECT_EQ(dialog.m_options, c.letters);
        EXPECT_EQ(dialog.m_unified, c.unified ? 1 : 0);
    }
}

TEST_F(FileSelection, TheUsersOwnTicksAreKeptWhenTheOutputFormChanges)
{
    for (const char* suffix : {".EGRID", ".INIT", ".SMSPEC", ".UNSMRY", ".UNRST"})
        Touch(suffix);
    uiDlgFileSelection dialog;
    Open(dialog);
    // From here on this box belongs to the user. It stays off through the later changes of form,
    // although .UNSMRY is there the whole time.
    dialog.m_summaryCheck->click(); // the user does not want the summary
    EXPECT_FALSE(dialog.m_summaryCheck->isChecked());
    dialog.m_unifiedCheck->click();
    EXPECT_FALSE(dialog.m_solutionCheck->isChecked()) << "no numbered restart files: the unclicked box follows";
    dialog.m_solutionCheck->click(); // and wants the restart, whatever the files
    dialog.m_unifiedCheck->click();
    EXPECT_FALSE(dialog.m_summaryCheck->isChecked());
    EXPECT_TRUE(dialog.m_solutionCheck->isChecked());
    dialog.m_unifiedCheck->click();
    EXPECT_TRUE(dialog.m_solutionCheck->isChecked()) << "a clicked box stays as the user left it";
    // The tick is kept, but the list still shows the files of the chosen form, and there are no
    // numbered restart files.
    EXPECT_EQ(dialog.m_solutionList->count(), 0);
    // The grid follows the same rule: it stays off after the next change of form although .EGRID
    // exists.
    dialog.m_gridCheck->click();
    dialog.m_unifiedCheck->click();
    EXPECT_FALSE(dialog.m_gridCheck->isChecked());
}

// Eleven restart files of one long base name: each row shows its own name, losing the middle when
// the column is narrow, and the folder is shown once above the lists.
TEST_F(FileSelection, TheListsShowFileNamesCutInTheMiddle)
{
    const fs::path folder = m_dir / "a-folder-whose-name-is-long-enough-to-fill-the-dialog" / "and-deeper";
    fs::create_directories(folder);
    const std::string base = (folder / "BRUGGE_HISTORY_MATCH_REALISATION_0000").string();
    for (const char* suffix : {".EGRID", ".INIT"})
        std::ofstream(base + suffix) << "x";
    for (int n = 0; n <= 10; ++n) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04d", n);
        std::ofstream(base + ".X" + digits) << "x";
    }
    // Set up by hand instead of through Open, because the base name here is not CASE. The limit of
    // 20 leaves room for step 10.
    uiDlgFileSelection dialog;
    dialog.m_dataPath = base + ".DATA";
    dialog.m_stepList = &m_steps;
    dialog.m_scanLimit = 20;
    dialog.OnInitDialog();
    // Stops the test when the count is wrong, since item returns null for a row that does not
    // exist and the loop would dereference it.
    ASSERT_EQ(dialog.m_solutionList->count(), 11);
    EXPECT_EQ(dialog.m_solutionList->textElideMode(), Qt::ElideMiddle);
    for (int i = 0; i < 11; ++i) {
        const QListWidgetItem* item = dialog.m_solutionList->item(i);
        EXPECT_FALSE(item->text().contains('/')) << item->text().toStdString();
        // Rebuilds the full path from the row: the text from its first dot on, such as .X0003, is
        // put after the base. This works because the base name has no dot of its own.
        EXPECT_EQ(item->toolTip().toStdString(), base + item->text().mid(item->text().indexOf('.')).toStdString());
    }
    EXPECT_EQ(dialog.m_solutionList->item(10)->text().toStdString(), "BRUGGE_HISTORY_MATCH_REALISATION_0000.X0010");
    EXPECT_TRUE(dialog.m_folderLabel->text().startsWith(QString::fromUtf8("文件夹：")));
    EXPECT_EQ(dialog.m_folderLabel->toolTip().toStdString(), folder.string());

    dialog.resize(640, 420);
    // The layout is settled only once the dialog is shown and its events are handled; the widths
    // read below depend on that.
    dialog.show();
    QApplication::processEvents();
    // The rows are no wider than the column, so the view cuts the names (in the middle) instead of
    // leaving their ends out of sight behind a scroll bar.
    const QListWidget& list = *dialog.m_solutionList;
    // A precondition: if the name fitted into the column, the row width checked next would say
    // nothing about cutting. Any row would do, as all the names are equally long.
    ASSERT_LT(list.viewport()->width(), QFontMetrics(list.font()).horizontalAdvance(list.item(3)->text()));
    EXPECT_LE(list.visualItemRect(list.item(3)).width(), list.viewport()->width());
    EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    dialog.grab().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/file-selection-long-names.png");
}
