// The streamline page opened from the results tree and the display commands of map pages, run
// through the ribbon's command ids and, on the grid map, clicked on the ribbon as a user would.

#include "tests/app/RoadSupport.h"

#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotGrid2D.h"
#include "canvas/tlvPlotStreamLine.h"
#include "dialogs/uiColorButton.h"
#include "dialogs/uiColorLegend.h"
#include "dialogs/uiDlgConnmapSettings.h"
#include "dialogs/uiDlgFileSelection.h"
#include "dialogs/uiDlgSourceFilter.h"
#include "kit/ExtendedTree.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonComboBox.h"
#include "pages/CpondixView.h"
#include "tests/pages/StreamlineFixture.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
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
        AcceptDialogs(true);
        const int caseId = LoadCase(m_case.DataFile());
        EXPECT_GT(caseId, 0);
        CpondixDoc* document = OpenStreamlineMap(caseId, "SWAT");
        EXPECT_NE(document, nullptr);
        return document;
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

TEST_F(MapCommandsTest, ConnectionSettingsAndTheSourceFilterChangeTheStreamlinePage)
{
    CpondixDoc* page = OpenStreamlinePage();
    ASSERT_NE(page, nullptr);
    auto* plot = dynamic_cast<tlvPlotStreamLine*>(page->m_canvas.FindPlotObjectByKind(5));

    // Connection settings: straight lines up to 12 wide with values, invalid ones shown.
    AnswerDialogsWith([](QDialog& dialog) {
        auto& settings = dynamic_cast<uiDlgConnmapSettings&>(dialog);
        EXPECT_EQ(settings.m_maxSizeEdit->text(), "8");
        settings.m_typeCombo->setCurrentIndex(1);
        settings.m_maxSizeEdit->setText("12");
        settings.m_labelCheck->setChecked(true);
        settings.m_hideInvalidCheck->setChecked(false);
        settings.accept();
        return dialog.result();
    });
    ASSERT_TRUE(Run(IDC_BTN_CONNSET));
    EXPECT_EQ(page->m_connType, 1);
    EXPECT_EQ(plot->m_pairKind, 1);
    EXPECT_EQ(plot->m_maxWidth, 12);
    EXPECT_EQ(page->m_connLabelVisible, 1);
    EXPECT_EQ(ConnectionTexts(*page), (std::vector<std::string>{"INJ->PROD=0.3", "INJ->EXPAND=0", "PROD->COMPRESS=0.7"}));

    // The source filter: unchecking INJ (a search, then 清空 clicked) removes its connections;
    // a cancelled dialog keeps the old filter.
    auto uncheckInj = [](QDialog& dialog) {
        auto& filter = dynamic_cast<uiDlgSourceFilter&>(dialog);
        EXPECT_EQ(filter.m_checkList->count(), 4);
        filter.m_searchEdit->setText("INJ");
        QTest::mouseClick(filter.m_searchButton, Qt::LeftButton);
        QTest::mouseClick(filter.m_noneButton, Qt::LeftButton);
    };
    AnswerDialogsWith([uncheckInj](QDialog& dialog) {
        uncheckInj(dialog);
        dialog.reject();
        return dialog.result();
    });
    ASSERT_TRUE(Run(IDC_BTN_SETSOURCEFILTER));
    EXPECT_TRUE(*page->m_sourceFilter.Find("INJ"));
    EXPECT_EQ(ConnectionTexts(*page).size(), 3u);
    AnswerDialogsWith([uncheckInj](QDialog& dialog) {
        uncheckInj(dialog);
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return dialog.result();
    });
    ASSERT_TRUE(Run(IDC_BTN_SETSOURCEFILTER));
    EXPECT_FALSE(*page->m_sourceFilter.Find("INJ"));
    EXPECT_EQ(ConnectionTexts(*page), (std::vector<std::string>{"PROD->COMPRESS=0.7"}));
    EXPECT_EQ(plot->m_streamLines.size(), 5u);

    // The streamline legend: five nodes from blue to red over 0 to 1.
    AnswerDialogsWith([](QDialog& dialog) {
        auto& legend = dynamic_cast<uiColorLegend&>(dialog);
        EXPECT_EQ(legend.m_maxEdit->text(), "2.000000");
        legend.m_nodeCountEdit->setText("5");
        legend.m_maxEdit->setText("1");
        legend.accept();
        return dialog.result();
    });
    ASSERT_TRUE(Run(IDC_BTN_SLNLEGEND));
    EXPECT_EQ(plot->m_colorTable.GetNodeCount(), 5u);
    EXPECT_DOUBLE_EQ(plot->m_colorTable.m_maxValue, 1.0);
}

TEST_F(MapCommandsTest, EveryGridMapControlWorks)
{
    const int caseId = LoadCase(testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.DATA");
    ASSERT_GT(caseId, 0);
    SelectOnly(TreeItem(SimKey(caseId, 3, "GEOGRID@INITPROP@PERMX")));
    ASSERT_TRUE(Frame().GetWorkSpace().OnItemDblClick());
    CpondixDoc* page = GetActivePlotDoc();
    ASSERT_TRUE(page && page->m_plotType == PT_GRIDMAP);
    kit::RibbonComboBox* layers = Combo(IDC_COMBO_GRIDLAYERS);
    ASSERT_EQ(layers->GetCount(), 2);
    // Y比例 shows the scale the map has: 1 on a top view, 5 on the cross-section.
    kit::RibbonComboBox* scales = Combo(IDC_COMBO_YSCALE);
    const auto shownScale = [&] { return scales->GetItem(scales->GetCurSel()); };
    EXPECT_EQ(shownScale(), "1");

    // 末层, 首层, the combo, 下一层 and 上一层 (PERMX is 800 in layer 1 and 300 in layer 2).
    ASSERT_TRUE(ClickRibbon(IDC_BTN_BOTLAYER));
    EXPECT_EQ(page->m_layer, 2);
    EXPECT_EQ(layers->GetCurSel(), 1);
    EXPECT_EQ(DrawnCellValues(), std::vector<double>(6, 300.0));
    ASSERT_TRUE(ClickRibbon(IDC_BTN_TOPLAYER));
    EXPECT_EQ(page->m_layer, 1);
    EXPECT_EQ(DrawnCellValues(), std::vector<double>(6, 800.0));
    // The layer combo chosen from the keyboard, as a user steps through its list.
    layers->Combo()->setFocus();
    QTest::keyClick(layers->Combo(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(page->m_layer, 2);
    ASSERT_TRUE(ClickRibbon(IDC_BTN_LAYER_DEC));
    EXPECT_EQ(page->m_layer, 1);
    ASSERT_TRUE(ClickRibbon(IDC_BTN_LAYER_INC));
    EXPECT_EQ(page->m_layer, 2);

    // Top, front, top: the front view lists rows and the top view gets its layer back.
    ASSERT_TRUE(ClickRibbon(IDC_BTN_VIEW_FRONT));
    EXPECT_EQ(page->m_viewDirection, 1);
    EXPECT_EQ(page->m_layer, 1);
    EXPECT_EQ(layers->GetCount(), 2);
    EXPECT_EQ(DrawnCellValues().size(), 6u) << "three columns by two layers";
    EXPECT_DOUBLE_EQ(page->m_canvas.GetViewport(0)->m_yUnitWeight, 5.0);
    EXPECT_EQ(shownScale(), "5");
    ASSERT_TRUE(ClickRibbon(IDC_BTN_VIEW_FRONT));
    EXPECT_EQ(page->m_layer, 1) << "a second press changes nothing";
    Frame().Commands().UpdateAll();
    EXPECT_TRUE(Frame().Commands().State(IDC_BTN_VIEW_FRONT).checked);
    EXPECT_FALSE(Frame().Commands().State(IDC_BTN_VIEW_TOP).checked);
    ASSERT_TRUE(ClickRibbon(IDC_BTN_VIEW_TOP));
    EXPECT_EQ(page->m_viewDirection, 0);
    EXPECT_EQ(page->m_layer, 2);
    EXPECT_EQ(layers->GetCurSel(), 1);
    EXPECT_EQ(shownScale(), "1");
    Frame().Commands().UpdateAll();
    EXPECT_TRUE(Frame().Commands().State(IDC_BTN_VIEW_TOP).checked);

    auto* wells = page->m_canvas.FindPlotObjectByKind(6);
    ASSERT_NE(wells, nullptr);
    ASSERT_TRUE(ClickRibbon(IDC_BTN_SHOWSIMWELL));
    EXPECT_FALSE(wells->m_visible);
    Frame().Commands().UpdateAll();
    EXPECT_FALSE(Frame().Commands().State(IDC_BTN_SHOWSIMWELL).checked);
    ASSERT_TRUE(ClickRibbon(IDC_BTN_SHOWSIMWELL));
    EXPECT_TRUE(wells->m_visible);

    // The grid legend: Cancel changes nothing; five nodes rebuild the table and recolour.
    auto* grid = dynamic_cast<talven::canvas::tlvPlotGrid2D*>(page->m_canvas.FindPlotObjectByKind(3));
    const auto colours = grid->m_cellColors;
    ASSERT_TRUE(ClickRibbon(IDC_BTN_GRIDCLRLEGEND));
    EXPECT_EQ(grid->m_colorTable.GetNodeCount(), 100u);
    EXPECT_EQ(grid->m_cellColors, colours);
    AnswerDialogsWith([](QDialog& dialog) {
        auto& legend = dynamic_cast<uiColorLegend&>(dialog);
        legend.m_nodeCountEdit->setText("5");
        legend.m_minColorButton->SetColor(0x00ff00); // green at the bottom
        legend.m_minEdit->setText("300");
        legend.m_maxEdit->setText("2000");
        legend.accept();
        return dialog.result();
    });
    ASSERT_TRUE(ClickRibbon(IDC_BTN_GRIDCLRLEGEND));
    EXPECT_EQ(grid->m_colorTable.GetNodeCount(), 5u);
    EXPECT_EQ(grid->m_colorTable.m_nodeColors.front().GetPacked(), 0xff00ff00u);
    EXPECT_EQ(grid->m_cellColors.front(), 0xff00ff00u) << "300 is the new bottom: green";

    // Zoom mode on and off; show all fits the map again.
    ASSERT_TRUE(ClickRibbon(IDC_BTN_ZOOM));
    EXPECT_EQ(page->m_canvas.m_operationMode, talven::canvas::tlvCanvas2D::MODE_ZOOM_BOX);
    ASSERT_TRUE(ClickRibbon(IDC_BTN_ZOOM));
    EXPECT_EQ(page->m_canvas.m_operationMode, talven::canvas::tlvCanvas2D::MODE_PAN);
    const double width = grid->XAxis().m_max - grid->XAxis().m_min;
    grid->XAxis().m_min += width / 4;
    ASSERT_TRUE(ClickRibbon(IDC_BTN_AUTOFIT));
    EXPECT_NEAR(grid->XAxis().m_max - grid->XAxis().m_min, width, width * 1e-6);

    // Y比例: the third item stretches the locked map three times as much as the first.
    talven::canvas::tlvViewport* viewport = page->m_canvas.GetViewport(0);
    ASSERT_TRUE(viewport->m_aspectLock);
    kit::RibbonComboBox* scale = Combo(IDC_COMBO_YSCALE);
    scale->Combo()->setFocus();
    QTest::keyClick(scale->Combo(), Qt::Key_Home);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(viewport->m_yUnitWeight, 1.0);
    const double flat = viewport->m_aspectFactor;
    QTest::keyClick(scale->Combo(), Qt::Key_Down);
    QTest::keyClick(scale->Combo(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(viewport->m_yUnitWeight, 3.0);
    EXPECT_DOUBLE_EQ(viewport->m_aspectFactor, 3.0 * flat);
}

// SPE9's pressure falls over the run: a map opened at the first report step and stepped to the
// last spans the values it shows, until a range is set in the legend dialog; that range stays
// through steps and layers, and the bar's ends say that values lie beyond it.
TEST_F(MapCommandsTest, GridMapColoursFollowTheShownStepUntilTheLegendSetsARange)
{
    SKIP_WITHOUT_SHARED_DATA();
    const std::filesystem::path data = testsupport::SharedDataDir() / "cases" / "spe9" / "SPE9.DATA";
    if (!std::filesystem::exists(data))
        GTEST_SKIP() << "no SPE9 case";
    const int caseId = LoadCase(data);
    ASSERT_GT(caseId, 0);
    SelectOnly(TreeItem(SimKey(caseId, 3, "SOLUTION@SIMULATE@PRESSURE")));
    ASSERT_TRUE(Frame().GetWorkSpace().OnItemDblClick());
    CpondixDoc* page = GetActivePlotDoc();
    ASSERT_TRUE(page && page->m_plotType == PT_GRIDMAP);
    auto* grid = dynamic_cast<talven::canvas::tlvPlotGrid2D*>(page->m_canvas.FindPlotObjectByKind(3));
    ASSERT_NE(grid, nullptr);
    const talven::canvas::tlvColorTable& table = grid->m_colorTable;
    const auto picture = [&](const char* name) {
        CpondixView* view = GetActivePlotView();
        view->update();
        QApplication::processEvents();
        const QImage image = view->grab().toImage();
        EXPECT_TRUE(image.save(QString(PONDIX_TEST_OUTPUT_DIR) + "/" + name));
        return image;
    };
    // Cells below the bar's minimum and above its maximum.
    const auto beyond = [&] {
        std::pair<int, int> counts;
        for (const double value : DrawnCellValues()) {
            counts.first += value < table.m_minValue;
            counts.second += value > table.m_maxValue;
        }
        return counts;
    };

    ASSERT_TRUE(ClickRibbon(IDC_BTN_TS_END));
    ASSERT_EQ(page->m_curTimeStep, static_cast<int>(page->m_timeSteps.size()) - 1);
    const std::vector<double> last = DrawnCellValues();
    ASSERT_EQ(last.size(), 600u);
    const auto [low, high] = std::minmax_element(last.begin(), last.end());
    EXPECT_DOUBLE_EQ(table.m_minValue, *low);
    EXPECT_DOUBLE_EQ(table.m_maxValue, *high);
    EXPECT_EQ(beyond(), std::make_pair(0, 0)) << "no shown cell lies outside the bar";
    EXPECT_FALSE(grid->m_valuesBelowTable || grid->m_valuesAboveTable);
    picture("gridmap-spe9-pressure-last-step.png");

    // A range narrower than the data, set in the dialog, stays at the step before and, at the
    // first step, on layer 2.
    const double setMin = *low + 0.25 * (*high - *low), setMax = *low + 0.75 * (*high - *low);
    AnswerDialogsWith([&](QDialog& dialog) {
        auto& legend = dynamic_cast<uiColorLegend&>(dialog);
        legend.m_minEdit->setText(QString::number(setMin, 'f', 3));
        legend.m_maxEdit->setText(QString::number(setMax, 'f', 3));
        legend.accept();
        return dialog.result();
    });
    ASSERT_TRUE(ClickRibbon(IDC_BTN_GRIDCLRLEGEND));
    EXPECT_EQ(page->m_userColorRange, 1);
    ASSERT_TRUE(ClickRibbon(IDC_BTN_TS_DEC));
    EXPECT_EQ(page->m_curTimeStep, static_cast<int>(page->m_timeSteps.size()) - 2);
    EXPECT_NEAR(table.m_minValue, setMin, 1e-3);
    EXPECT_NEAR(table.m_maxValue, setMax, 1e-3);
    const auto [below, above] = beyond();
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);
    EXPECT_TRUE(grid->m_valuesBelowTable);
    EXPECT_TRUE(grid->m_valuesAboveTable);
    // The bar ends in an arrow of its end colour on each side that has values beyond it.
    const QImage fixed = picture("gridmap-spe9-pressure-set-range.png");
    const auto& box = grid->m_legendBox;
    ASSERT_TRUE(box.m_recorded);
    const int middle = (box.m_top + box.m_bottom) / 2;
    const auto shownAt = [&](int x) { return fixed.pixelColor(x, middle).rgb() & 0xffffff; };
    const auto colourOf = [](const talven::canvas::tlvColorRGBi& c) {
        return static_cast<unsigned>(c.m_red) << 16 | static_cast<unsigned>(c.m_green) << 8 | c.m_blue;
    };
    EXPECT_EQ(shownAt(box.m_left - 5), colourOf(table.m_nodeColors.front()));
    EXPECT_EQ(shownAt(box.m_right + 5), colourOf(table.m_nodeColors.back()));
    ASSERT_TRUE(ClickRibbon(IDC_BTN_TS_BEGIN));
    ASSERT_TRUE(ClickRibbon(IDC_BTN_LAYER_INC));
    EXPECT_EQ(page->m_layer, 2);
    EXPECT_NEAR(table.m_minValue, setMin, 1e-3);
    EXPECT_NEAR(table.m_maxValue, setMax, 1e-3);
    EXPECT_EQ(grid->m_valuesAboveTable, beyond().second > 0);

    // 自动 on both ends gives the shown range back, and the map follows its data again.
    AnswerDialogsWith([](QDialog& dialog) {
        auto& legend = dynamic_cast<uiColorLegend&>(dialog);
        legend.m_autoMinButton->click();
        legend.m_autoMaxButton->click();
        legend.accept();
        return dialog.result();
    });
    ASSERT_TRUE(ClickRibbon(IDC_BTN_GRIDCLRLEGEND));
    EXPECT_EQ(page->m_userColorRange, 0);
    ASSERT_TRUE(ClickRibbon(IDC_BTN_TS_END));
    EXPECT_EQ(beyond(), std::make_pair(0, 0));
    EXPECT_FALSE(grid->m_valuesBelowTable || grid->m_valuesAboveTable);
}
