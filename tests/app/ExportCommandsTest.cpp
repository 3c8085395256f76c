// The export commands driven through the command registry with scripted prompts: the table and
// grid exports of the selected item's case and the property export with its restart-time dialog.

#include "tests/app/RoadSupport.h"

#include "app/COutputBar.h"
#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "dialogs/uiDlgFileSelection.h"
#include "dialogs/uiDlgSelectRestartTime.h"
#include "kit/ExtendedTree.h"
#include "kit/ReportList.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

std::vector<std::string> Lines(const fs::path& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class ExportCommandsTest : public RoadTest
{
  protected:
    // Loads a committed fixture and selects one of its tree items with a click, as a user would.
    int LoadAndClick(const std::string& folder, const std::string& deck, const std::string& path, int depth)
    {
        const int caseId = LoadCase(testsupport::FixtureDir() / folder / deck);
        EXPECT_GT(caseId, 0);
        Click(SimKey(caseId, depth, path));
        return caseId;
    }
    void Click(const std::string& key)
    {
        QTreeWidgetItem* item = TreeItem(key);
        ASSERT_NE(item, nullptr) << key;
        kit::ExtendedTree* tree = Frame().GetWorkSpace().GetTree();
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QApplication::processEvents();
        ASSERT_EQ(Frame().GetWorkSpace().GetSelectedKey(), key);
    }
    QStringList Messages() { return m_prompts->Messages(); }

    testsupport::TempDir m_out{"export-commands"};
};

} // namespace

TEST_F(ExportCommandsTest, TableExportsWriteTheSelectedCasesTablesAndReportFailures)
{
    StartProgram();
    const int first = LoadAndClick("cp3x2x2", "CP3X2X2.DATA", "GEOGRID@INITPROP", 2);
    // A second case becomes current; the exports still write the clicked item's case.
    const int second = LoadCase(testsupport::FixtureDir() / "box4x3x1" / "BOX4X3X1.DATA");
    ASSERT_GT(second, first);
    ASSERT_EQ(g_resModelManager->GetCurrentId(), second);
    Click(SimKey(first, 2, "GEOGRID@INITPROP"));

    const struct
    {
        int id;
        const char* file;
        const char* text;
    } exports[] = {
        {IDC_BTN_EXPORTSCAL, "sat.inc", "SWFN"},
        {IDC_BTN_EXPORT_OILPVT, "oil.inc", "PVTO"},
        {IDC_BTN_EXPORT_GASPVT, "gas.inc", "PVDG"},
        {IDC_BTN_EXPORT_WATERPVT, "water.inc", "PVTW"},
        {IDC_BTN_CORRPVTO, "corrected.inc", "PVTO"},
        {IDC_BTN_EXPORTCORNERPOINT, "grid.inc", "COORD      -- Exported \n0.0000 0.0000 7500.0000 "},
    };
    for (const auto& e : exports) {
        // Cancel at the save dialog writes nothing and says nothing.
        m_prompts->Clear();
        ASSERT_TRUE(Run(e.id));
        EXPECT_TRUE(Messages().isEmpty()) << e.file;
        EXPECT_FALSE(fs::exists(m_out.File(e.file))) << e.file;

        m_prompts->QueuePath(QString::fromStdString(m_out.File(e.file)));
        ASSERT_TRUE(Run(e.id));
        EXPECT_TRUE(Messages().isEmpty()) << e.file << ": " << Messages().join("|").toStdString();
        EXPECT_THAT(ReadFileText(m_out.File(e.file)), HasSubstr(e.text)) << e.file;
    }

    // The oil-water case has no gas: the code is shown and nothing written; so is a path that
    // cannot be written.
    Click(SimKey(second, 2, "GEOGRID@INITPROP"));
    m_prompts->Clear();
    m_prompts->QueuePath(QString::fromStdString(m_out.File("nogas.inc")));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_GASPVT));
    EXPECT_EQ(Messages(), QStringList{QString::fromUtf8("保存文件出错，返回代码(-122)")});
    EXPECT_FALSE(fs::exists(m_out.File("nogas.inc")));
    m_prompts->Clear();
    m_prompts->QueuePath(QString::fromStdString(m_out.File("no-folder/oil.inc")));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_OILPVT));
    EXPECT_EQ(Messages(), QStringList{QString::fromUtf8("保存文件出错，返回代码(-1)")});

    // Without a selected item the commands do nothing.
    Frame().GetWorkSpace().GetTree()->clearSelection();
    m_prompts->Clear();
    m_prompts->QueuePath(QString::fromStdString(m_out.File("unselected.inc")));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_OILPVT));
    EXPECT_TRUE(m_prompts->AskedPrompts().empty());
}

TEST_F(ExportCommandsTest, PropertyExportsWriteEveryCellInGridOrder)
{
    StartProgram();
    const int caseId = LoadAndClick("hm5x5x3", "HM5X5X3.DATA", "GEOGRID@INITPROP@PORO", 3);

    // PORO: one value per active cell, "0.0" at the inactive cell (3,3,2) = cell 37, four a line.
    m_prompts->QueuePath(QString::fromStdString(m_out.File("poro.inc")));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PROPERTY));
    EXPECT_EQ(Messages(), QStringList{QString::fromStdString(m_out.File("poro.inc")) +
                                      QString::fromUtf8("文件已经保存")});
    std::vector<std::string> lines = Lines(m_out.File("poro.inc"));
    ASSERT_EQ(lines.size(), 1u + 19u + 1u);
    EXPECT_EQ(lines[0], "PORO");
    EXPECT_EQ(lines[1], "0.2  0.2  0.2  0.2  ");
    EXPECT_EQ(lines[1 + 37 / 4], "0.2  0.0  0.2  0.2  ");
    EXPECT_EQ(lines[19], "0.2  0.2  0.2  ");
    EXPECT_EQ(lines[20], " /");

    // PORV holds every cell, the inactive one 0 in its own right; FIPNUM goes six a line.
    Click(SimKey(caseId, 3, "GEOGRID@INITPROP@PORV"));
    m_prompts->Clear();
    m_prompts->QueuePath(QString::fromStdString(m_out.File("porv.inc")));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PROPERTY));
    lines = Lines(m_out.File("porv.inc"));
    ASSERT_EQ(lines.size(), 1u + 19u + 1u);
    EXPECT_THAT(lines[1 + 37 / 4], HasSubstr("  0  "));
    Click(SimKey(caseId, 3, "GEOGRID@REGIONPROP@FIPNUM"));
    m_prompts->Clear();
    m_prompts->QueuePath(QString::fromStdString(m_out.File("fipnum.inc")));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PROPERTY));
    lines = Lines(m_out.File("fipnum.inc"));
    ASSERT_EQ(lines.size(), 1u + 13u + 1u);
    EXPECT_EQ(lines[1], "1  1  1  1  1  1  ");
    EXPECT_EQ(lines[13], "3  3  3  ");
    EXPECT_EQ(lines[14], " /");

    // A restart property at the third report time, chosen in the dialog and accepted with a click.
    Click(SimKey(caseId, 3, "SOLUTION@SIMULATE@SWAT"));
    std::vector<std::string> times;
    g_resModelManager->FindModel(caseId)->GetTimeTexts(times);
    ASSERT_GE(times.size(), 3u);
    int shown = -1;
    AnswerDialogsWith([&shown](QDialog& dialog) {
        auto* restart = dynamic_cast<uiDlgSelectRestartTime*>(&dialog);
        if (!restart)
            return int(QDialog::Rejected);
        shown = restart->m_timeCombo->count();
        restart->m_timeCombo->setCurrentIndex(2);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return dialog.result();
    });
    m_prompts->Clear();
    m_prompts->QueuePath(QString::fromStdString(m_out.File("swat.inc")));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PROPERTY));
    EXPECT_EQ(shown, int(times.size()));
    std::vector<float> swat;
    ASSERT_EQ(GetSolutionPropertyAtDate(g_resModelManager->FindModel(caseId), "SWAT", times[2], swat), 0);
    lines = Lines(m_out.File("swat.inc"));
    ASSERT_EQ(lines.size(), 21u);
    std::ostringstream first;
    first << swat[0] << "  " << swat[1] << "  " << swat[2] << "  " << swat[3] << "  ";
    EXPECT_EQ(lines[1], first.str());
    EXPECT_THAT(lines[1 + 37 / 4], HasSubstr("  0.0  "));

    // Cancel at the time dialog, or at the save dialog, writes nothing.
    AnswerDialogsWith([](QDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
    m_prompts->Clear();
    m_prompts->QueuePath(QString::fromStdString(m_out.File("cancelled.inc")));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PROPERTY));
    EXPECT_TRUE(m_prompts->AskedPrompts().empty());
    Click(SimKey(caseId, 3, "GEOGRID@INITPROP@PORO"));
    m_prompts->Clear();
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PROPERTY));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_FALSE(fs::exists(m_out.File("cancelled.inc")));

    // A heading has no values; an unwritable path is refused.
    Click(SimKey(caseId, 2, "GEOGRID@INITPROP"));
    m_prompts->Clear();
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PROPERTY));
    EXPECT_EQ(Messages(), QStringList{QString::fromUtf8("数据为空")});
    Click(SimKey(caseId, 3, "GEOGRID@INITPROP@PORO"));
    m_prompts->Clear();
    m_prompts->QueuePath(QString::fromStdString(m_out.File("no-folder/poro.inc")));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PROPERTY));
    EXPECT_EQ(Messages(), QStringList{QString::fromUtf8("打开输出文件错误")});
}

TEST_F(ExportCommandsTest, HistoryMatchRunsOnTheCaseOfTheSelectedWellsBranch)
{
    StartProgram();
    // The match writes beside the case, so the fixture is loaded from a copy.
    fs::copy(testsupport::FixtureDir() / "hm5x5x3", m_out.Path() / "case");
    const int caseId = LoadCase(m_out.Path() / "case" / "HM5X5X3.DATA");
    ASSERT_GT(caseId, 0);
    auto outputRows = [this] {
        QStringList rows;
        kit::ReportList* list = Frame().GetOutputBar().GetMessageList();
        for (int i = 0; i < list->GetItemCount(); ++i)
            rows << list->GetItemText(i, 1);
        return rows;
    };

    // Another branch of the case does nothing.
    Click(SimKey(caseId, 2, "SOLUTION@SIMULATE"));
    const int before = outputRows().size();
    ASSERT_TRUE(Run(IDC_BTN_VORDA));
    EXPECT_EQ(outputRows().size(), before);
    EXPECT_FALSE(fs::exists(m_out.Path() / "case" / "swat.inc"));

    // The wells heading or one of its wells runs the match.
    Click(SimKey(caseId, 3, "SOLUTION@SOLWELLS@PROD"));
    ASSERT_TRUE(Run(IDC_BTN_VORDA));
    EXPECT_EQ(outputRows().back(), QString::fromUtf8("计算完成，请检查数据"));
    EXPECT_THAT(ReadFileText(m_out.Path() / "case" / "swat.inc"), HasSubstr("SWATINIT"));
    EXPECT_TRUE(fs::exists(m_out.Path() / "case" / "hm_debug.txt"));

    // A case without an initial water saturation (no SWATINIT, no restart at time 0) cannot be matched.
    const int other = LoadCase(testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.DATA");
    ASSERT_GT(other, 0);
    Click(SimKey(other, 2, "SOLUTION@SOLWELLS"));
    ASSERT_TRUE(Run(IDC_BTN_VORDA));
    const QString name = QString::fromStdString(g_resModelManager->FindModel(other)->GetName());
    EXPECT_EQ(outputRows().back(),
              QString::fromUtf8("计算出错，返回代码(-106)：算例 %1 缺少数组 SWATINIT, SWAT（0 时刻）").arg(name));
    EXPECT_FALSE(fs::exists(testsupport::FixtureDir() / "cp3x2x2" / "swat.inc"));
}

// The same case whose summary has no historical water cut: the match names the vector it lacks.
TEST_F(ExportCommandsTest, HistoryMatchWithoutTheHistoricalWaterCutNamesTheVector)
{
    StartProgram();
    fs::copy(testsupport::FixtureDir() / "hm5x5x3", m_out.Path() / "case");
    // The SMSPEC keyword of the historical water cut renamed in place: the vector is gone.
    const fs::path smspec = m_out.Path() / "case" / "HM5X5X3.SMSPEC";
    std::string bytes = ReadFileText(smspec);
    const std::string from = "WWCTH   ", to = "WWPTH   ";
    ASSERT_NE(bytes.find(from), std::string::npos);
    for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at))
        bytes.replace(at, from.size(), to);
    std::ofstream(smspec, std::ios::binary) << bytes;
    const int caseId = LoadCase(m_out.Path() / "case" / "HM5X5X3.DATA");
    ASSERT_GT(caseId, 0);
    Click(SimKey(caseId, 2, "SOLUTION@SOLWELLS"));
    ASSERT_TRUE(Run(IDC_BTN_VORDA));
    const QString name = QString::fromStdString(g_resModelManager->FindModel(caseId)->GetName());
    EXPECT_EQ(OutputRows().back(), QString::fromUtf8("计算出错，返回代码(-113)：算例 %1 缺少向量 WWCTH").arg(name));
    EXPECT_FALSE(fs::exists(m_out.Path() / "case" / "swat.inc"));
}
