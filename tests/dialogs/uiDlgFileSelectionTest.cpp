#include "dialogs/uiDlgFileSelection.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QCheckBox>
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
    void Touch(const std::string& suffix) const { std::ofstream(Base() + suffix) << "x"; }
    void TouchNumbered(const char* prefix, int from, int to) const
    {
        for (int n = from; n <= to; ++n) {
            char digits[8];
            std::snprintf(digits, sizeof digits, "%04d", n);
            Touch(prefix + std::string(digits));
        }
    }
    // A dialog opened on CASE.DATA with a small scan range.
    void Open(uiDlgFileSelection& dialog)
    {
        dialog.m_dataPath = Base() + ".DATA";
        dialog.m_stepList = &m_steps;
        dialog.m_scanLimit = 20;
        dialog.OnInitDialog();
    }
    static QStringList Items(const QListWidget* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << QString::fromStdString(fs::path(list->item(i)->text().toStdString()).filename().string());
        return items;
    }

    testsupport::TempDir m_temp{"select"};
    const fs::path& m_dir = m_temp.Path();
    std::vector<int> m_steps;
};

} // namespace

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

    dialog.m_intervalEdit->setText("1");
    dialog.OnUnifiedClicked();
    EXPECT_EQ(m_steps, (std::vector<int>{0, 1, 3, 5, 7, 9})) << "step 0 exists, so two lead steps stay";

    // Streamlines without restart start the scan at step 1.
    dialog.m_solutionCheck->setChecked(false);
    dialog.m_streamlineCheck->setChecked(true);
    m_steps.clear();
    dialog.RefreshStreamlineList();
    EXPECT_EQ(Items(dialog.m_streamlineList), (QStringList{"CASE.SLN0001", "CASE.SLN0002"}));
}

TEST_F(FileSelection, UnifiedOutputsListOnlyTheUnifiedFiles)
{
    Touch(".UNSMRY");
    Touch(".UNRST");
    Touch(".kqc");
    uiDlgFileSelection dialog;
    Open(dialog);
    EXPECT_EQ(dialog.m_summaryList->count(), 0) << "unified files are not listed while the box is clear";
    EXPECT_TRUE(dialog.m_gridFileEdit->text().isEmpty()) << "no EGRID beside the deck";
    EXPECT_TRUE(dialog.m_kqGridCheck->isHidden()) << "a connection file alone is not a feature grid";
    dialog.m_unifiedCheck->setChecked(true);
    dialog.OnUnifiedClicked();
    EXPECT_EQ(Items(dialog.m_summaryList), QStringList{"CASE.UNSMRY"});
    EXPECT_EQ(Items(dialog.m_solutionList), QStringList{"CASE.UNRST"});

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
    EXPECT_EQ(dialog.m_kqGridPath, (m_dir / "case.kqg").string());
    EXPECT_EQ(dialog.m_kqConnPath, (m_dir / "case.kqc").string());
}

TEST_F(FileSelection, OkBuildsTheOptionLettersInOrder)
{
    Touch(".kqg");
    uiDlgFileSelection dialog;
    Open(dialog);
    EXPECT_EQ(dialog.m_kqGridPath, Base() + ".kqg");
    EXPECT_EQ(dialog.m_kqConnPath, Base() + ".kqc");
    dialog.m_streamlineCheck->setChecked(true);
    dialog.m_optimiseCheck->setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.m_options, "eisxlc");
    EXPECT_EQ(dialog.m_loadKqGridFlag, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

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
    ASSERT_EQ(m_steps.size(), 10u);
    dialog.m_solutionCheck->click();
    dialog.m_streamlineCheck->click();
    EXPECT_EQ(m_steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(Items(dialog.m_streamlineList), (QStringList{"CASE.SLN0001", "CASE.SLN0002"}));
    dialog.m_unifiedCheck->click();
    dialog.m_unifiedCheck->click();
    dialog.m_streamlineCheck->click();
    dialog.m_streamlineCheck->click();
    EXPECT_EQ(m_steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(Items(dialog.m_streamlineList), (QStringList{"CASE.SLN0001", "CASE.SLN0002"}));
}
