// The main road of the program: a full load of a case on the loader thread, its branch in the
// results tree, a grid map opened from the tree and stepped through its layers and report times.

#include "tests/app/RoadSupport.h"

#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "canvas/tlvPlotGrid2D.h"
#include "kit/ExtendedTree.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonComboBox.h"
#include "pages/CpondixView.h"
#include "results/tlvResModelManager.h"
#include "tests/support/SharedData.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>

#include <filesystem>

namespace {

// Loads cases on the loader thread and checks what the user then sees: the progress ticks, the
// branch in the tree, the pages opened from it, and the rows and messages of refused or failed
// loads. WalkTheRoad holds the long path, which two tests run on different cases. The other tests
// start a load, wait for it with WaitForLoad and read the outcome, where a positive number is the
// new case's id and a negative one an error code. Between the start and the end of a load the
// frame counts as loading and must refuse further loads and closing.
kit::RibbonComboBox* Combo(CMainFrame& frame, int id)
{
    return frame.GetRibbonBar().FindComboBox(id);
}

} // namespace

// An ASSERT that fails inside WalkTheRoad leaves that method but not the test that called it. Both
// tests therefore call it as their last step, with nothing after it that could run on a
// half-walked road.
class MainRoadTest : public RoadTest {
protected:
    // Loads the case, checks the load's hand-over, its branch, a grid map of PERMX and the
    // layer and step commands; writes the window's picture under pictureName. The timer ticks
    // every millisecond, so a case that takes a while shows minProgressTicks ticks or more
    // before it is done.
    void WalkTheRoad(const std::filesystem::path& dataFile, const std::string& restartProperty,
                     const std::string& pictureName, int minProgressTicks);
};

// The case must have PERMX, wells, more than one layer and more than one report time.
// restartProperty must have different values at the first and the last report time, or the
// comparison after the jump to the end fails. Each caller needs its own pictureName, since the
// pictures share one output folder.
void MainRoadTest::WalkTheRoad(const std::filesystem::path& dataFile, const std::string& restartProperty,
                               const std::string& pictureName, int minProgressTicks)
{
    const std::string caseFolder = dataFile.parent_path().string();
    // Set before the load starts, so that even a short load has a chance to show ticks.
    m_tickInterval = 1;
    StartFullLoad(dataFile);
    ASSERT_EQ(Frame().m_loading, 1);
    EXPECT_TRUE(m_loadStartedOffThread);
    // While the loader runs no second load starts: the command asks for no file and says why.
    m_prompts->Clear();
    // Run gives true for a refused command too, so the refusal shows in the missing prompt and in
    // the last output row. The prompts are cleared first to make the empty list speak for this
    // command alone.
    EXPECT_TRUE(Run(IDC_BTN_OPENDATA));
    EXPECT_TRUE(m_prompts->AskedPrompts().empty());
    EXPECT_EQ(OutputRows().last(), QString::fromUtf8("正在加载结果文件，“全部结果”要等加载完成后才能执行"));
    ASSERT_TRUE(WaitForLoad());

    const int caseId = Frame().m_loadResult;
    ASSERT_GT(caseId, 0);
    EXPECT_TRUE(m_prompts->Messages().isEmpty()) << m_prompts->Messages().join("; ").toStdString();
    // The model manager is global and may hold other cases as well; the id has to be 1 only when
    // this case is alone in it.
    if (g_resModelManager->GetModelIds().size() == 1) {
        EXPECT_EQ(caseId, 1);
    }

    // Every tick before the last showed a file of the case (or nothing between files) and moved
    // the bar by 5; the last one finished the load.
    ASSERT_FALSE(m_ticks.empty());
    // The bar wraps round after 20 ticks: tick 0 shows 5, tick 19 shows 100 and tick 20 shows 5
    // again. The last tick is left out because it carries the closing text and is checked
    // separately.
    for (size_t i = 0; i + 1 < m_ticks.size(); ++i) {
        EXPECT_EQ(m_ticks[i].progress, static_cast<int>(i % 20) * 5 + 5) << i;
        const std::string text = m_ticks[i].text.toStdString();
        // A text with a space in it passes too, so namedAFile below has to show that a path in the
        // case's folder really appeared.
        EXPECT_TRUE(text.empty() || text.rfind(caseFolder, 0) == 0 || text.find(' ') != std::string::npos) << text;
    }
    // Stepping back from end() needs at least one tick, which the ASSERT before the loop ensures.
    // The subtraction from size() below relies on it as well.
    const bool namedAFile = std::any_of(m_ticks.begin(), m_ticks.end() - 1, [&](const Tick& tick) {
        return tick.text.toStdString().rfind(caseFolder, 0) == 0;
    });
    EXPECT_GE(m_ticks.size() - 1, static_cast<size_t>(minProgressTicks));
    if (minProgressTicks > 0) {
        EXPECT_TRUE(namedAFile);
    }
    EXPECT_EQ(m_ticks.back().text, QString::fromUtf8("处理完毕"));
    EXPECT_EQ(m_ticks.back().progress, 100);
    EXPECT_EQ(PaneText(), "处理完毕");

    QTreeWidgetItem* root = TreeItem(SimKey(caseId, 0, "ROOT"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0).toStdString(), g_resModelManager->FindModel(caseId)->GetName());
    // The number in a key is not the item's level in the tree: SUMMARY hangs directly under the
    // root like its neighbours, yet its key has 2 where theirs have 1.
    EXPECT_EQ(ChildKeys(root), (std::vector<std::string>{SimKey(caseId, 1, "GEOGRID"), SimKey(caseId, 1, "SOLUTION"),
                                                         SimKey(caseId, 2, "SUMMARY"), SimKey(caseId, 1, "STREAMLINE")}));
    EXPECT_EQ(ChildLabels(root), (QStringList{QString::fromUtf8("地质模型"), QString::fromUtf8("三维动态"),
                                              QString::fromUtf8("动态曲线"), QString::fromUtf8("流线数据")}));
    EXPECT_EQ(ChildKeys(TreeItem(SimKey(caseId, 2, "SUMMARY"))),
              (std::vector<std::string>{SimKey(caseId, 3, "SUMMARY@GROUPS"), SimKey(caseId, 3, "SUMMARY@WELLS"),
                                        SimKey(caseId, 3, "SUMMARY@AQUIFERS"), SimKey(caseId, 3, "SUMMARY@MISC")}));
    EXPECT_NE(TreeItem(SimKey(caseId, 4, "SUMMARY@GROUPS@FIELD")), nullptr);
    EXPECT_NE(TreeItem(SimKey(caseId, 3, "SOLUTION@SIMULATE@" + restartProperty)), nullptr);
    QTreeWidgetItem* wells = TreeItem(SimKey(caseId, 2, "SOLUTION@SOLWELLS"));
    ASSERT_NE(wells, nullptr);
    EXPECT_GT(wells->childCount(), 0);

    // A double-click on PERMX opens its grid map.
    QTreeWidgetItem* permx = TreeItem(SimKey(caseId, 3, "GEOGRID@INITPROP@PERMX"));
    ASSERT_NE(permx, nullptr);
    // A real double-click leaves its item selected, so the selection is set before the signal is
    // emitted.
    SelectOnly(permx);
    emit Frame().GetWorkSpace().GetTree()->itemDoubleClicked(permx, 0);
    QApplication::processEvents();
    ASSERT_EQ(Frame().GetChildren().size(), 1u);
    CpondixDoc* document = GetActivePlotDoc();
    CpondixView* view = GetActivePlotView();
    ASSERT_NE(document, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(document->m_plotType, PT_GRIDMAP);
    EXPECT_EQ(document->m_modelId, caseId);
    EXPECT_EQ(document->GetTitle(), "PERMX");
    EXPECT_EQ(Combo(Frame(), IDC_COMBO_GRIDLAYERS)->GetCount(), document->m_nz);
    // The combo box counts from 0 and m_layer from 1, so entry 0 stands for layer 1.
    EXPECT_EQ(Combo(Frame(), IDC_COMBO_GRIDLAYERS)->GetCurSel(), 0);
    EXPECT_EQ(Combo(Frame(), IDC_COMBO_TIMESTEP)->GetCount(), static_cast<int>(document->m_timeSteps.size()));
    EXPECT_EQ(Combo(Frame(), IDC_COMBO_YSCALE)->GetItem(Combo(Frame(), IDC_COMBO_YSCALE)->GetCurSel()), "1")
        << "a top view opens at vertical scale 1";

    // The page's canvas takes its view's size: a view of 1200 × 600 shows a 1200 × 600 page.
    const QSize extra = QSize(1200, 600) - view->size();
    // The frame grows by exactly what the view lacks. A view of 900 × 500 would give an extra of
    // 300 × 100; a larger view gives negative numbers and the frame shrinks.
    Frame().resize(Frame().size() + extra);
    QApplication::processEvents();
    ASSERT_EQ(view->size(), QSize(1200, 600));
    EXPECT_EQ(document->m_canvas.m_width, 1200);
    EXPECT_EQ(document->m_canvas.m_height, 600);
    ASSERT_EQ(document->m_canvas.GetViewportCount(), 1);
    ASSERT_NE(dynamic_cast<talven::canvas::tlvPlotGrid2D*>(document->m_canvas.GetViewport(0)->FindPlotObjectByKind(3)),
              nullptr);
    // Kept to compare with the second layer, which shows that a step redraws the cells and does
    // not just change the number.
    const std::vector<double> layer1 = DrawnCellValues();
    EXPECT_FALSE(layer1.empty());

    // Layer commands step through the layers and stop at both ends.
    ASSERT_GT(document->m_nz, 1);
    // Layer 1 is the lower end, so this step must leave it as it is.
    EXPECT_TRUE(Run(IDC_BTN_LAYER_DEC));
    EXPECT_EQ(document->m_layer, 1);
    EXPECT_TRUE(Run(IDC_BTN_LAYER_INC));
    EXPECT_EQ(document->m_layer, 2);
    EXPECT_EQ(Combo(Frame(), IDC_COMBO_GRIDLAYERS)->GetCurSel(), 1);
    const std::vector<double> layer2 = DrawnCellValues();
    EXPECT_FALSE(layer2.empty());
    EXPECT_NE(layer1, layer2);
    // From layer 2 it takes m_nz - 2 steps to reach the last layer, so four of these m_nz + 2
    // steps run against the end.
    for (int i = 0; i < document->m_nz + 2; ++i)
        Run(IDC_BTN_LAYER_INC);
    EXPECT_EQ(document->m_layer, document->m_nz);
    // One step back must leave the last layer at once; if the surplus steps had been counted, it
    // would still be on m_nz.
    EXPECT_TRUE(Run(IDC_BTN_LAYER_DEC));
    EXPECT_EQ(document->m_layer, document->m_nz - 1);

    // Pending events and the repaint come before the grab, so that the picture shows the layer
    // just chosen. Its content is not compared, only that it can be saved.
    QApplication::processEvents();
    view->repaint();
    const std::filesystem::path picture = std::filesystem::path(PONDIX_TEST_OUTPUT_DIR) / pictureName;
    EXPECT_TRUE(Frame().grab().save(QString::fromStdString(picture.string()), "PNG"));

    // A restart property changes with the report step.
    QTreeWidgetItem* restart = TreeItem(SimKey(caseId, 3, "SOLUTION@SIMULATE@" + restartProperty));
    SelectOnly(restart);
    emit Frame().GetWorkSpace().GetTree()->itemDoubleClicked(restart, 0);
    QApplication::processEvents();
    // The restart property opens a page of its own beside the map of PERMX.
    ASSERT_EQ(Frame().GetChildren().size(), 2u);
    // From here document is the new page, while view still points to the view of the PERMX page.
    document = GetActivePlotDoc();
    ASSERT_EQ(document->m_propertyKind, 2);
    ASSERT_GT(document->m_timeSteps.size(), 1u);
    const std::vector<double> step0 = DrawnCellValues();
    // Report steps count from 0, unlike layers, so the first step is 0 and the last is the number
    // of steps less one. Going back from the first must change nothing.
    EXPECT_TRUE(Run(IDC_BTN_TS_DEC));
    EXPECT_EQ(document->m_curTimeStep, 0);
    EXPECT_TRUE(Run(IDC_BTN_TS_END));
    const int last = static_cast<int>(document->m_timeSteps.size()) - 1;
    EXPECT_EQ(document->m_curTimeStep, last);
    EXPECT_NE(DrawnCellValues(), step0);
    EXPECT_TRUE(Run(IDC_BTN_TS_INC));
    EXPECT_EQ(document->m_curTimeStep, last);
    EXPECT_TRUE(Run(IDC_BTN_TS_BEGIN));
    EXPECT_EQ(document->m_curTimeStep, 0);
    // Going to the end and back must give exactly the same numbers, so they are compared without a
    // tolerance.
    EXPECT_EQ(DrawnCellValues(), step0);
    EXPECT_TRUE(Run(IDC_BTN_TS_INC));
    EXPECT_EQ(document->m_curTimeStep, 1);
    EXPECT_EQ(Combo(Frame(), IDC_COMBO_TIMESTEP)->GetCurSel(), 1);

    // Fill and outline switches reach the grid object.
    auto* grid = dynamic_cast<talven::canvas::tlvPlotGrid2D*>(document->m_canvas.FindPlotObjectByKind(3));
    ASSERT_NE(grid, nullptr);
    // Each run of the command flips the switch, and the document's flag, the grid object's style
    // and the button's check mark have to agree after it.
    EXPECT_TRUE(Run(IDC_BTN_GRIDFILLCOLOR));
    EXPECT_EQ(document->m_fillCells, 0);
    EXPECT_FALSE(grid->m_fillStyle.m_visible);
    EXPECT_FALSE(Frame().Commands().State(IDC_BTN_GRIDFILLCOLOR).checked);
    EXPECT_TRUE(Run(IDC_BTN_SHOWGRIDLINE));
    EXPECT_EQ(document->m_showGridLines, 0);
    EXPECT_FALSE(grid->m_edgeStyle.m_visible);
    EXPECT_TRUE(Run(IDC_BTN_GRIDFILLCOLOR));
    EXPECT_TRUE(grid->m_fillStyle.m_visible);
}

TEST_F(MainRoadTest, FullLoadOfTheReferenceCaseOpensGridMapsThatStepThroughLayersAndTimes)
{
    SKIP_WITHOUT_SHARED_DATA();
    const std::filesystem::path data = testsupport::SharedDataDir() / "cases" / "spe9" / "SPE9.DATA";
    if (!std::filesystem::exists(data))
        GTEST_SKIP() << "no SPE9 case";
    // Of a case this size at least one tick must be seen before the end, and one of the ticks must
    // name a file.
    WalkTheRoad(data, "PRESSURE", "main-road-spe9.png", 1);
}

TEST_F(MainRoadTest, FullLoadOfTheProjectFixtureWalksTheSameRoad)
{
    // The small fixture may be loaded before the first tick, so no progress tick is demanded of
    // it.
    WalkTheRoad(testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.DATA", "SWAT", "main-road-cp3x2x2.png", 0);
}

TEST_F(RoadTest, ClosingTheProgramDuringALoadIsRefusedUntilTheLoadEnds)
{
    StartFullLoad(testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.DATA");
    ASSERT_EQ(Frame().m_loading, 1);
    m_prompts->Clear();
    // A refused close returns false and leaves the window open.
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());
    // Refused before the close question is asked, with the reason in the output pane.
    EXPECT_TRUE(m_prompts->AskedPrompts().empty());
    EXPECT_EQ(OutputRows().last(), QString::fromUtf8("正在加载结果文件，“关闭程序”要等加载完成后才能执行"));
    // The other load commands say the same.
    const std::pair<int, const char*> loads[] = {{IDC_BTN_OPENGRID, "网格数据"},
                                                 {IDC_BTN_OPENSMRY, "动态曲线"},
                                                 {IDC_BTN_OPENRSM, "RSM文件"},
                                                 {IDC_BTN_OPENSTREAMLINE, "流线数据"}};
    // The name beside each id is what the message puts in place of %1, so every command must
    // report itself and not the load that is running.
    for (const auto& [id, name] : loads) {
        EXPECT_TRUE(Run(id));
        EXPECT_EQ(OutputRows().last(),
                  QString::fromUtf8("正在加载结果文件，“%1”要等加载完成后才能执行").arg(QString::fromUtf8(name)));
    }
    // The prompts were last cleared before the attempt to close, so this covers that attempt and
    // all four commands.
    EXPECT_TRUE(m_prompts->AskedPrompts().empty());
    ASSERT_TRUE(WaitForLoad());
    EXPECT_GT(Frame().m_loadResult, 0);
    // The answer is queued first because the close question is asked and answered inside close().
    m_prompts->QueueAnswer(platform::Answer::Yes);
    EXPECT_TRUE(Frame().close());
}

TEST_F(RoadTest, AFailedLoadShowsItsCodeAndLeavesTheTreeAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path data = std::filesystem::path(folder.path().toStdString()) / "EMPTY.DATA";
    { std::ofstream(data) << "RUNSPEC\n"; }
    const int code = LoadCase(data);
    ASSERT_LT(code, 0);
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::asprintf("打开文件错误，返回值=%d", code)});
    // The pane ends with the same text and a full bar as after a good load; the failure is told by
    // the message and the output rows.
    EXPECT_EQ(PaneText(), "处理完毕");
    EXPECT_EQ(Progress(), 100);
    EXPECT_EQ(Frame().GetWorkSpace().GetTree()->topLevelItemCount(), 0);
    // The request for feature-model files went with the failed load.
    EXPECT_EQ(Frame().m_loadKqGrid, 0);
    // The output pane has the code and the file that was missing.
    const QStringList rows = OutputRows();
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0], QString::asprintf("打开文件错误，返回值=%d", code));
    // Only the start of the name is compared, which leaves open which of the case's files is
    // reported missing.
    EXPECT_TRUE(rows[1].contains("EMPTY.") && rows[1].contains("没有此文件")) << rows[1].toStdString();
}

// A damaged result file fails the load; the output pane names the file, the record and where.
TEST_F(RoadTest, AFailedLoadNamesTheDamagedFileAndWhyInTheOutputPane)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path dir(folder.path().toStdString());
    // The damage is done to a copy in a temporary folder, because other tests load the same
    // fixture.
    const std::filesystem::path source = testsupport::FixtureDir() / "cp3x2x2";
    for (const auto& entry : std::filesystem::directory_iterator(source))
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
    // Cut the INIT inside its second record.
    std::filesystem::resize_file(dir / "CP3X2X2.INIT", 24 + 411 * 4 + 8 + 24 + 10);
    // The first three terms of the size, 24 + 1644 + 8, make 1676, the byte at which the message
    // below places LOGIHEAD. The file ends 34 bytes further on, at 1710.
    const int code = LoadCase(dir / "CP3X2X2.DATA");
    EXPECT_EQ(code, -125);
    const QStringList rows = OutputRows();
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0], QString::asprintf("打开文件错误，返回值=%d", code));
    EXPECT_TRUE(rows[1].contains("CP3X2X2.INIT: 记录 'LOGIHEAD' 在字节 1676 处")) << rows[1].toStdString();
    EXPECT_EQ(Frame().GetWorkSpace().GetTree()->topLevelItemCount(), 0);
}

TEST_F(RoadTest, SingleKindLoadsAskTheOutputFormOnlyForSummaryAndStreamlines)
{
    const QString smspec = QString::fromStdString((testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.SMSPEC").string());
    // The path and the answer are queued in the order of the questions: first the file, then the
    // output form.
    m_prompts->QueuePath(smspec);
    m_prompts->QueueAnswer(platform::Answer::Yes);
    ASSERT_TRUE(Run(IDC_BTN_OPENSMRY));
    ASSERT_TRUE(WaitForLoad());
    EXPECT_GT(Frame().m_loadResult, 0);
    ASSERT_GE(m_prompts->AskedPrompts().size(), 2u);
    EXPECT_TRUE(m_prompts->AskedPrompts()[0].filter.contains("SMSPEC"));
    EXPECT_EQ(m_prompts->AskedPrompts()[1].kind, "message");
    EXPECT_TRUE(m_prompts->AskedPrompts()[1].text.contains("UNIFOUT"));
    QTreeWidgetItem* summaryRoot = TreeItem(SimKey(Frame().m_loadResult, 0, "ROOT"));
    ASSERT_NE(summaryRoot, nullptr);
    EXPECT_GT(TreeItem(SimKey(Frame().m_loadResult, 3, "SUMMARY@WELLS"))->childCount(), 0);
    // Without a grid the grid headings stay empty.
    EXPECT_EQ(TreeItem(SimKey(Frame().m_loadResult, 2, "GEOGRID@INITPROP"))->childCount(), 0);

    m_prompts->Clear();
    m_prompts->QueuePath(QString::fromStdString((testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.EGRID").string()));
    ASSERT_TRUE(Run(IDC_BTN_OPENGRID));
    ASSERT_TRUE(WaitForLoad());
    EXPECT_GT(Frame().m_loadResult, 0);
    // No answer is queued for this load, and none may be needed: a grid file is read without a
    // question about the output form.
    for (const auto& asked : m_prompts->AskedPrompts())
        EXPECT_NE(asked.kind, "message") << asked.text.toStdString();

    m_prompts->Clear();
    m_prompts->QueuePath(QString::fromStdString((testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.RSM").string()));
    ASSERT_TRUE(Run(IDC_BTN_OPENRSM));
    ASSERT_TRUE(WaitForLoad());
    const int rsmId = Frame().m_loadResult;
    ASSERT_GT(rsmId, 0);
    EXPECT_EQ(TreeItem(SimKey(rsmId, 0, "ROOT"))->text(0), "CP3X2X2");
    EXPECT_TRUE(m_prompts->AskedPrompts()[0].filter.contains("PRSM"));
    // The three files have the same base name, yet each load makes a case of its own with its own
    // branch.
    EXPECT_EQ(Frame().GetWorkSpace().GetTree()->topLevelItemCount(), 3);
}
