// The streamline page opened from the results tree and the display commands of map pages, run
// through the ribbon's command ids as a user would.

#include "tests/app/RoadSupport.h"

#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "canvas/tlvPlotStreamLine.h"
#include "dialogs/uiDlgFileSelection.h"
#include "kit/ExtendedTree.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonComboBox.h"
#include "tests/pages/StreamlineFixture.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTest>

#include <fstream>
#include <sstream>

using talven::canvas::tlvPlotStreamLine;

namespace {

std::vector<std::string> ConnectionTexts(const CpondixDoc& document)
{
    const auto* plot = dynamic_cast<tlvPlotStreamLine*>(document.m_canvas.FindPlotObjectByKind(5));
    std::vector<std::string> texts;
    if (!plot)
        return texts;
    for (const auto& pair : plot->m_pairs) {
        std::ostringstream text;
        text << plot->m_pointLabels.at(pair.m_from) << "->" << plot->m_pointLabels.at(pair.m_to) << "=" << pair.m_first;
        texts.push_back(text.str());
    }
    return texts;
}

} // namespace

class MapCommandsTest : public RoadTest {
protected:
    // Loads the streamline case and opens its SWAT streamline map with a double-click on the
    // tree item.
    CpondixDoc* OpenStreamlinePage()
    {
        // The file selection with the unified outputs and the streamlines ticked.
        AnswerDialogsWith([](QDialog& dialog) {
            if (auto* selection = dynamic_cast<uiDlgFileSelection*>(&dialog)) {
                selection->m_unifiedCheck->click();
                selection->m_streamlineCheck->click();
            }
            dialog.accept();
            return dialog.result();
        });
        const int caseId = LoadCase(m_case.DataFile());
        EXPECT_GT(caseId, 0);
        QTreeWidgetItem* item = TreeItem(SimKey(caseId, 3, "STREAMLINE@SLNPROPS@SWAT"));
        EXPECT_NE(item, nullptr);
        if (!item)
            return nullptr;
        kit::ExtendedTree* tree = Frame().GetWorkSpace().GetTree();
        tree->scrollToItem(item);
        SelectOnly(item);
        const QRect box = tree->visualItemRect(item);
        // The double-click of this Qt version needs the press of a first click on the item.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box.center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, box.center());
        QApplication::processEvents();
        CpondixDoc* document = GetActivePlotDoc();
        EXPECT_TRUE(document && document->m_plotType == PT_STREAMLINE);
        return document && document->m_plotType == PT_STREAMLINE ? document : nullptr;
    }
    kit::RibbonComboBox* Combo(int id) const { return Frame().GetRibbonBar().FindComboBox(id); }

    testsupport::StreamlineCase m_case;
};

TEST_F(MapCommandsTest, AStreamlinePageFromTheTreeStepsSwitchesAndExports)
{
    CpondixDoc* page = OpenStreamlinePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_streamProperty, "SWAT");
    EXPECT_EQ(Combo(IDC_COMBO_TIMESTEP)->GetCount(), 2);
    EXPECT_EQ(ConnectionTexts(*page), (std::vector<std::string>{"INJ->PROD=0.3", "INJ->EXPAND=2", "PROD->COMPRESS=0.7"}));

    // Connections are off on a new page; the switch shows them and hides them again.
    auto* plot = dynamic_cast<tlvPlotStreamLine*>(page->m_canvas.FindPlotObjectByKind(5));
    EXPECT_FALSE(plot->m_pairMarker.m_visible);
    ASSERT_TRUE(Run(IDC_BTN_SHOWSLNWC));
    EXPECT_EQ(page->m_showConnections, 1);
    EXPECT_TRUE(plot->m_pairMarker.m_visible);
    ASSERT_TRUE(Run(IDC_BTN_SHOWSLN));
    EXPECT_FALSE(plot->m_streamLineStyle.m_visible);
    ASSERT_TRUE(Run(IDC_BTN_SHOWSLN));
    EXPECT_TRUE(plot->m_streamLineStyle.m_visible);

    ASSERT_TRUE(Run(IDC_BTN_TS_INC));
    EXPECT_EQ(page->m_curTimeStep, 1);
    EXPECT_EQ(ConnectionTexts(*page), (std::vector<std::string>{"PROD->INJ=0.9"}));

    // The export writes the shown step; Cancel at the prompt writes nothing.
    testsupport::TempDir folder("slnexport");
    const std::string path = folder.File("lines.inc");
    m_prompts->QueuePath(QString::fromStdString(path));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_SLN));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "PROD -> INJ\n100.0000  -500.0000  0.9000\n500.0000  -300.0000  0.9000\n"
                          "900.0000  -100.0000  0.9000\n");
    EXPECT_EQ(m_prompts->Messages().back(), QString::fromUtf8("流线数据已经导出到") + QString::fromStdString(path));
    const std::string untouched = folder.File("cancelled.inc");
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_SLN));
    EXPECT_FALSE(std::filesystem::exists(untouched));
    m_prompts->QueuePath(QString::fromStdString(folder.File("no-such-folder/lines.inc")));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_SLN));
    EXPECT_EQ(m_prompts->Messages().back(), QString::fromUtf8("打开输出文件错误"));
}
