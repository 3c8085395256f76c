// The analysis road on the streamline fixture, driven through the command registry with scripted
// dialog answers: the flow-field indices fill the results tree, their arrays open as pages, the
// Lorenz page shows the curve and the coefficient, the dispersity opens its page, and the
// plot-data export writes what a page shows.

#include "tests/app/RoadSupport.h"

#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "dialogs/uiDlgFileSelection.h"
#include "dialogs/uiDlgOptSettings.h"
#include "kit/ExtendedTree.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonComboBox.h"
#include "pages/CpondixView.h"
#include "results/tlvResModelManager.h"
#include "tests/pages/PageTestSupport.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using talven::canvas::tlvPlotLine;
using ::testing::IsSupersetOf;

namespace {

// Decodes a literal to a QString, so that it compares with the program's messages and can take the
// case name through arg().
QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Reads a whole file in text mode, so line ends compare as "\n" on any platform. A file that
// cannot be opened gives an empty string, which then fails the comparison in the caller.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first object of the first viewport, cast without a check: the page must be a curve page. The
// reference stays tied to the page's own line, so a test can hold it across commands and see the
// new data.
const tlvPlotLine& LineOf(const CpondixDoc& document)
{
    return *static_cast<const tlvPlotLine*>(document.m_canvas.GetViewport(0)->GetPlotObject(0));
}

// Float to double is exact, so the result can be compared with a line's data by plain equality.
// The array must exist at that time; nothing here tests the pointers for null.
std::vector<double> Widened(const tlvSolutionResult& solution, const char* name, double days)
{
    const std::vector<float>& values = *solution.FindPropertyArray(name)->FindAtTime(days)->GetRealArray();
    return {values.begin(), values.end()};
}

// Shared ground of the tests: a private copy of the case, a separate folder for exports and one
// scripted answer for the index options dialog. The dialog hook reads the members each time a
// dialog opens, so a test may change them at any point before the command that opens it.
class AnalysisRoadTest : public RoadTest {
protected:
    // The streamline fixture, copied: the dispersity writes its trace beside the case's files.
    int LoadFixture()
    {
        const fs::path source = testsupport::FixtureDir() / "sln6x5x2";
        // copy_file throws when the target exists, so a test can load the fixture once.
        for (const auto& entry : fs::directory_iterator(source))
            fs::copy_file(entry.path(), m_case.Path() / entry.path().filename());
        return LoadCase(m_case.Path() / "SLN6X5X2.DATA");
    }

    // A user's click, or double-click, on the item of the results tree.
    void Click(const std::string& key, bool twice = false)
    {
        QTreeWidgetItem* item = TreeItem(key);
        // A failed ASSERT in a helper leaves the helper and not the test; the calling test goes on
        // after the failure is recorded.
        ASSERT_NE(item, nullptr) << key;
        kit::ExtendedTree* tree = Frame().GetWorkSpace().GetTree();
        // The click goes to a point of the viewport, so the item must be scrolled into view first;
        // otherwise its rectangle may lie outside the visible area.
        tree->scrollToItem(item);
        const QPoint point = tree->visualItemRect(item).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, point);
        if (twice)
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, point);
        // Lets queued work from the click run before the selection is read.
        QApplication::processEvents();
        ASSERT_EQ(Frame().GetWorkSpace().GetSelectedKey(), key);
    }

    // The file selection reads the streamlines too; the index options dialog is answered by
    // m_optionsAnswer; other dialogs are accepted.
    void SetUp() override
    {
        RoadTest::SetUp();
        AnswerDialogsWith([this](QDialog& dialog) {
            // click() toggles the box, so it is sent just when the box is unchecked; a checked one
            // would be switched off.
            if (auto* selection = dynamic_cast<uiDlgFileSelection*>(&dialog);
                selection && m_withStreamlines && !selection->m_streamlineCheck->isChecked())
                selection->m_streamlineCheck->click();
            if (auto* options = dynamic_cast<uiDlgOptSettings*>(&dialog)) {
                m_optionsAnswer(*options);
                // The answer decides the outcome by pressing OK or calling reject(). If it does
                // neither, the result is still 0, which counts as Cancel.
                return options->result();
            }
            dialog.accept();
            return dialog.result();
        });
    }
    // The answer stays in force for later commands until another one replaces it.
    void AnswerOptionsWith(std::function<void(uiDlgOptSettings&)> answer) { m_optionsAnswer = std::move(answer); }

    static void PressOk(QDialog& dialog)
    {
        // Clicks the real button instead of calling accept(), so the dialog's own handling of OK
        // runs, including its reading of the edits. The dialog must contain a button box with an
        // OK button.
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    // The limits the reference computation of the fixture uses, typed as a user types them.
    static void TypeLimits(uiDlgOptSettings& dialog)
    {
        // keyClicks adds to the text already in the edit, so the default has to be cleared first.
        dialog.m_oilPotLimitEdit->clear();
        QTest::keyClicks(dialog.m_oilPotLimitEdit, "70");
        dialog.m_flowLimitEdit->clear();
        QTest::keyClicks(dialog.m_flowLimitEdit, "-6.9");
    }

    // The fixture loaded, its indices computed from the "三维动态" item with the reference limits.
    int LoadWithIndices()
    {
        const int id = LoadFixture();
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        // Callers get the id even after a failure.
        EXPECT_GT(id, 0);
        Click(SimKey(id, 1, "SOLUTION"));
        // Set before the command runs, since the dialog opens and closes inside Run.
        AnswerOptionsWith([](uiDlgOptSettings& dialog) {
            TypeLimits(dialog);
            PressOk(dialog);
        });
        EXPECT_TRUE(Run(IDC_BTN_COMPUTE_OPTPARAM));
        // Failures of the computation arrive as message boxes, so an empty list means that it went
        // through; the joined text shows in the test log otherwise.
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
        return id;
    }

    QStringList Messages() { return m_prompts->Messages(); }
    void SavePage(const char* name)
    {
        auto* view = GetActivePlotView();
        ASSERT_NE(view, nullptr);
        // A fixed size, with events processed before the grab, so that the resize has been handled
        // when the picture is taken. The picture is for viewing; the helper compares it with
        // nothing.
        view->resize(900, 600);
        QApplication::processEvents();
        view->grab().toImage().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/" + name);
    }

    // Must be cleared before LoadCase, as the file selection dialog reads it.
    bool m_withStreamlines = true;
    // Rejects by default: a test that sets no answer computes nothing.
    std::function<void(uiDlgOptSettings&)> m_optionsAnswer = [](uiDlgOptSettings& dialog) { dialog.reject(); };
    testsupport::TempDir m_case{"analysis-road"};
    // Kept apart from the case copy, so that an empty folder proves that nothing was exported.
    testsupport::TempDir m_out{"analysis-road-out"};
};

} // namespace

// Runs the same command three times, cancelled, refused and completed, and compares the tree's
// labels with a snapshot taken before the first run. Then it opens the new arrays one by one.
TEST_F(AnalysisRoadTest, FlowFieldIndicesFillTheTreeAndEachOpensAsAPage)
{
    StartProgram();
    const int id = LoadFixture();
    ASSERT_GT(id, 0);
    // The number given to SimKey is the depth of the item: 1 for "SOLUTION", 2 for
    // "SOLUTION@SIMULATE", 3 for an array below it.
    const std::string simulate = SimKey(id, 2, "SOLUTION@SIMULATE");
    const std::string slnProps = SimKey(id, 2, "STREAMLINE@SLNPROPS");
    const QStringList restartBefore = ChildLabels(TreeItem(simulate));

    // The Lorenz page needs its three arrays: before the indices there are none.
    Click(SimKey(id, 1, "SOLUTION"));
    // The command runs and returns true even when it refuses, so the refusal is checked by the
    // output row and an unchanged window count.
    const int windows = int(Frame().GetChildren().size());
    ASSERT_TRUE(Run(IDC_BTN_SHOWLORENZ));
    EXPECT_EQ(OutputRows().back(), Utf8("SOLUTION部分参数不足，请检查是否LORZF、LORZPHI、LORZCOEF都存在"));
    EXPECT_EQ(int(Frame().GetChildren().size()), windows);

    // Cancel computes nothing; bundle flows without a flow fraction are refused.
    AnswerOptionsWith([](uiDlgOptSettings& dialog) { dialog.reject(); });
    ASSERT_TRUE(Run(IDC_BTN_COMPUTE_OPTPARAM));
    AnswerOptionsWith([](uiDlgOptSettings& dialog) {
        // Index -1 leaves the combo box without a selection, which is the missing flow fraction.
        dialog.m_flowTypeCombo->setCurrentIndex(-1);
        PressOk(dialog);
    });
    ASSERT_TRUE(Run(IDC_BTN_COMPUTE_OPTPARAM));
    // The messages have not been cleared since the start, so exactly one entry also shows that the
    // cancelled run gave none.
    EXPECT_EQ(Messages(), QStringList{Utf8("流线束流量的参数选择不正确，请检查")});
    EXPECT_EQ(ChildLabels(TreeItem(simulate)), restartBefore);

    // The "三维动态" item chooses the case; its "模拟结果" heading lists the new arrays.
    m_prompts->Clear();
    // The limits are typed this time and the flow type is left at its default, so the computation
    // can complete.
    AnswerOptionsWith([](uiDlgOptSettings& dialog) {
        TypeLimits(dialog);
        PressOk(dialog);
    });
    ASSERT_TRUE(Run(IDC_BTN_COMPUTE_OPTPARAM));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
    const QStringList restart = ChildLabels(TreeItem(simulate));
    // Superset checks: the old arrays must survive and the new ones must appear, while further
    // labels are allowed.
    EXPECT_THAT(restart, IsSupersetOf(restartBefore));
    EXPECT_THAT(restart, IsSupersetOf({"SYYQL", "SDLXQDN", "SDLXQD", "BLLC", "SYYFSDL", "SYYFSDH", "LORZF", "LORZPHI",
                                       "LORZCOEF"}));
    // The item's key has to end in its label, since the clicks below build their keys from array
    // names.
    EXPECT_EQ(ChildKeys(TreeItem(simulate)).back(), SimKey(id, 3, "SOLUTION@SIMULATE@" + restart.back().toStdString()));
    EXPECT_THAT(ChildLabels(TreeItem(slnProps)), IsSupersetOf({"IFRACWAT", "LXSLL", "LXSQL", "LXSHYL"}));

    // Each new array opens on a double-click: restart arrays as grid maps with a value per
    // active cell, bundle arrays as streamline maps.
    const tlvReservoirModel& model = *g_resModelManager->FindModel(id);
    // One page opens for each name, and the active page is read again each time because a new one
    // has come to the front.
    for (const char* name : {"SYYQL", "SDLXQDN", "SDLXQD", "BLLC", "SYYFSDL", "SYYFSDH"}) {
        Click(SimKey(id, 3, std::string("SOLUTION@SIMULATE@") + name), true);
        const CpondixDoc* page = GetActivePlotDoc();
        ASSERT_NE(page, nullptr) << name;
        EXPECT_EQ(page->m_plotType, PT_GRIDMAP) << name;
        EXPECT_EQ(page->m_propertyName, name);
        // One value per active cell; inactive cells take no place in the array.
        EXPECT_EQ(page->m_cellValues.size(), model.m_geologicalModel->m_activeList.size()) << name;
    }
    for (const char* name : {"LXSLL", "LXSQL", "LXSHYL"}) {
        Click(SimKey(id, 3, std::string("STREAMLINE@SLNPROPS@") + name), true);
        const CpondixDoc* page = GetActivePlotDoc();
        ASSERT_NE(page, nullptr) << name;
        EXPECT_EQ(page->m_plotType, PT_STREAMLINE) << name;
        // Streamline pages keep the array's name in m_streamProperty, where grid maps use
        // m_propertyName.
        EXPECT_EQ(page->m_streamProperty, name);
    }
}

// Follows one page through step change, switch to the coefficient, export and switch back. The
// same line object is read throughout, so the test also relies on the page refilling its line
// instead of replacing it.
TEST_F(AnalysisRoadTest, TheLorenzPageShowsTheCurveAtAStepAndTheCoefficientOverTime)
{
    StartProgram();
    const int id = LoadWithIndices();
    const tlvSolutionResult& solution = *g_resModelManager->FindModel(id)->m_solution;

    // The selected item tells the command which case to show; its key comes back as the last
    // output row.
    Click(SimKey(id, 3, "SOLUTION@SIMULATE@LORZF"));
    ASSERT_TRUE(Run(IDC_BTN_SHOWLORENZ));
    CpondixDoc* page = GetActivePlotDoc();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_plotType, PT_LORENZ);
    EXPECT_EQ(OutputRows().back(), QString::fromStdString(SimKey(id, 3, "SOLUTION@SIMULATE@LORZF")));
    // The page and the ribbon's combo box must both offer one entry per report step.
    ASSERT_EQ(page->m_timeSteps.size(), solution.GetStepCount());
    EXPECT_EQ(Frame().GetRibbonBar().FindComboBox(IDC_COMBO_TIMESTEP)->GetCount(), int(page->m_timeSteps.size()));

    // The second report step through the ribbon: x LORZPHI, y LORZF of that step, axes 0 to 1.
    ASSERT_TRUE(Run(IDC_BTN_TS_INC));
    // Steps count from 0, so one increment from the first step gives 1, the second report step.
    ASSERT_EQ(page->m_curTimeStep, 1);
    const tlvPlotLine& line = LineOf(*page);
    const double days = solution.m_stepTimes[1];
    EXPECT_EQ(line.m_xData, Widened(solution, "LORZPHI", days));
    EXPECT_EQ(line.m_yData, Widened(solution, "LORZF", days));
    // Guards the two comparisons above: two empty arrays would be equal as well.
    ASSERT_GT(line.m_xData.size(), 2u);
    EXPECT_EQ(line.XAxis().m_title.m_text, "Lorenz Phi");
    EXPECT_EQ(line.YAxis().m_title.m_text, "Lorenz F");
    EXPECT_EQ(line.XAxis().m_min, 0.0);
    EXPECT_EQ(line.YAxis().m_max, 1.0);
    EXPECT_EQ(line.m_legend.GetName(), "洛伦兹曲线");
    ASSERT_FALSE(line.m_pointStyles.empty());
    EXPECT_EQ(line.m_pointStyles.front().m_symbolSize, 2u);
    SavePage("lorenz-curve.png");

    // The switch: one point per report step, each the step's coefficient; the curve's label and
    // markers stay, only the builder sets them.
    ASSERT_TRUE(Run(IDC_BTN_LORENZSWITCH));
    EXPECT_EQ(page->m_lorenzMode, 1);
    // The abscissa changes from the values of one step to the times of all steps, so the chosen
    // step no longer matters to the curve.
    EXPECT_EQ(line.m_xData, solution.m_stepTimes);
    ASSERT_EQ(line.m_yData.size(), solution.GetStepCount());
    // The first value of each step's LORZCOEF is the coefficient; the stored floats are widened,
    // so equality is exact.
    for (std::size_t s = 0; s < solution.GetStepCount(); ++s)
        EXPECT_EQ(line.m_yData[s], Widened(solution, "LORZCOEF", solution.m_stepTimes[s]).front());
    EXPECT_EQ(line.XAxis().m_title.m_text, "Time(Days)");
    EXPECT_EQ(line.YAxis().m_title.m_text, "Lorenz Coef");
    EXPECT_EQ(line.m_legend.GetName(), "洛伦兹曲线");
    // The curve's axis ended at 1. Unless it were refitted, points at later days would fall
    // outside the plot.
    EXPECT_GT(line.XAxis().m_max, solution.m_stepTimes.back()) << "fitted to the times";
    SavePage("lorenz-coefficient.png");
    EXPECT_EQ(pagetest::PointsUnderLegends(*page->m_canvas.GetViewport(0)), 0) << "the first steps' coefficients run under the legend";

    // The plot data of the page: Cancel writes nothing; a path gets the Part's text.
    m_prompts->Clear();
    // No path is queued, which the prompts answer as Cancel.
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PLOTS));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(fs::is_empty(m_out.Path()));
    const fs::path path = m_out.Path() / "lorenz.inc";
    m_prompts->QueuePath(QString::fromStdString(path.string()));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PLOTS));
    EXPECT_EQ(Messages(), QStringList{Utf8("导出1条曲线到文件")});
    // Built with a default stream, as the export is, so both sides round alike to six significant
    // digits. Each row has two spaces between x and y.
    std::ostringstream expected;
    expected << "#Line plot data NO.=1\nTime(Days) Lorenz Coef\n";
    for (std::size_t s = 0; s < solution.GetStepCount(); ++s)
        expected << solution.m_stepTimes[s] << "  " << line.m_yData[s] << "\n";
    EXPECT_EQ(ReadText(path), expected.str());
    // Spells out one row by hand, so the number form is checked apart from the stream used above.
    EXPECT_THAT(ReadText(path), ::testing::HasSubstr("\n100  ")) << "days in the stream's default form";

    // Back to the curve.
    ASSERT_TRUE(Run(IDC_BTN_LORENZSWITCH));
    EXPECT_EQ(line.XAxis().m_title.m_text, "Lorenz Phi");
    // Compared with the second step's data again: the switch must keep the chosen step and not
    // fall back to the first.
    EXPECT_EQ(line.m_xData, Widened(solution, "LORZPHI", days));
}

// Computes the patches directly on the model and compares them with the rows that the command
// prints, then checks the page that the command opens and its export.
TEST_F(AnalysisRoadTest, TheDispersityOfAGridMapLayerReportsItsPatchesAndOpensItsPage)
{
    StartProgram();
    const int id = LoadWithIndices();
    tlvReservoirModel& model = *g_resModelManager->FindModel(id);
    const tlvSolutionResult& solution = *model.m_solution;

    Click(SimKey(id, 3, "SOLUTION@SIMULATE@SYYFSDH"), true);
    CpondixDoc* map = GetActivePlotDoc();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->m_plotType, PT_GRIDMAP);
    // Goes to the last step, the one that the direct ComputeDispersity call below is given as step
    // count minus 1.
    ASSERT_TRUE(Run(IDC_BTN_TS_END));
    const int windows = int(Frame().GetChildren().size());

    // No layer chosen: nothing.
    map->m_layer = 0;
    // Rows printed earlier stay in the pane, so the later checks count from here.
    const int rowsBefore = int(OutputRows().size());
    ASSERT_TRUE(Run(IDC_BTN_COMPUTE_DISPERSITY));
    EXPECT_EQ(int(OutputRows().size()), rowsBefore);
    // Layers count from 1, and 0 stands for no choice.
    map->m_layer = 1;

    std::vector<float> areas, perimeters;
    ASSERT_EQ(model.ComputeDispersity("SYYFSDH", 1, int(solution.GetStepCount()) - 1, areas, perimeters), 0);
    // Region 0 is left out of the mean, so at least one more is needed; with a single region the
    // division below would be by zero.
    ASSERT_GE(areas.size(), 2u) << "the last step has a favourable patch in layer 1";
    ASSERT_TRUE(Run(IDC_BTN_COMPUTE_DISPERSITY));
    const QStringList rows = OutputRows().mid(rowsBefore);
    // Row 0 is the heading, region i is in row i + 1 and the summary follows: with 3 regions it is
    // row 4. The size is checked before these rows are indexed.
    ASSERT_GT(rows.size(), int(areas.size()) + 1);
    EXPECT_EQ(rows[0], Utf8("********** 分散度计算结果 **********"));
    EXPECT_EQ(rows[1], QString::asprintf(" 区域# 0 面积= %f 周长= %f", double(areas[0]), double(perimeters[0])));
    // Summed in double, because the printed text is compared to six decimals and float sums could
    // differ there.
    double areaSum = 0.0, perimeterSum = 0.0;
    for (std::size_t i = 1; i < areas.size(); ++i) {
        areaSum += areas[i];
        perimeterSum += perimeters[i];
    }
    const double mean = areaSum / double(areas.size() - 1);
    // For regions after the first with areas 2 and 4 the mean is 3 and the density 1/3. The shape
    // index is scaled so that one square gives 1: side 2 has perimeter 8 and area 4, and 0.25 · 8
    // / 2 = 1.
    EXPECT_EQ(rows[int(areas.size()) + 1],
              QString::asprintf(" 平均斑块面积= %f 斑块密度= %f 平均形状指数= %f", mean, 1.0 / mean,
                                0.25 * perimeterSum / std::sqrt(areaSum)));
    EXPECT_TRUE(rows.contains(Utf8("分散度权重计算结果")));
    EXPECT_TRUE(rows.contains(Utf8("所有时间步分散度计算结果")));
    EXPECT_TRUE(fs::exists(m_case.Path() / "all_ts.txt"));

    // The page: one point per report step at its time in days.
    ASSERT_EQ(int(Frame().GetChildren().size()), windows + 1);
    CpondixDoc* page = GetActivePlotDoc();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_plotType, PT_DISPERSITY);
    EXPECT_EQ(page->GetTitle(), "分散度");
    const tlvPlotLine& line = LineOf(*page);
    EXPECT_EQ(line.m_xData, solution.m_stepTimes);
    EXPECT_EQ(line.m_yData.size(), solution.GetStepCount());
    EXPECT_EQ(line.XAxis().m_title.m_text, "时间");
    EXPECT_EQ(line.YAxis().m_title.m_text, "分散度");
    // The last row printed repeats the last point of the curve, with the step counted from 0.
    EXPECT_EQ(rows.back(), QString::asprintf(" TS# %d = %f", int(solution.GetStepCount()) - 1, line.m_yData.back()));
    SavePage("dispersity.png");
    EXPECT_EQ(pagetest::PointsUnderLegends(*page->m_canvas.GetViewport(0)), 0) << "the first step's score sits under the legend";

    // Its data exports like any curve page; a page without curves says so.
    m_prompts->Clear();
    m_prompts->QueuePath(QString::fromStdString(m_out.File("dispersity.inc")));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PLOTS));
    EXPECT_EQ(Messages(), QStringList{Utf8("导出1条曲线到文件")});
    EXPECT_THAT(ReadText(m_out.File("dispersity.inc")), ::testing::StartsWith("#Line plot data NO.=1\n时间 分散度\n"));
    // Opening the page makes it the active one, which the export command then works on.
    OpenPage(PT_LINE, "empty");
    m_prompts->Clear();
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PLOTS));
    EXPECT_EQ(Messages(), QStringList{Utf8("没有曲线数据可以导出")});
    EXPECT_TRUE(m_prompts->AskedPrompts().size() == 1u) << "no path asked";
}

// Goes through the commands in the order a user might get wrong: clusters without connections,
// connections cancelled, connections computed, then clusters again.
TEST_F(AnalysisRoadTest, GridConnectionsAndClustersAskFirstAndListTheClusterProperty)
{
    StartProgram();
    const int id = LoadFixture();
    ASSERT_GT(id, 0);
    const std::string regions = SimKey(id, 2, "GEOGRID@REGIONPROP");
    Click(SimKey(id, 2, "GEOGRID@INITPROP"));

    // Clusters need the connections first; Cancel at the question does nothing.
    m_prompts->QueueAnswer(platform::Answer::Ok);
    ASSERT_TRUE(Run(IDC_BTN_COMPUTE_CLS));
    const QString name = QString::fromStdString(g_resModelManager->FindModel(id)->GetName());
    EXPECT_EQ(
        Messages(),
        (QStringList{
            Utf8("确认计算网格聚类属性？"),
            Utf8("计算网格聚类属性出错，返回值:-113：算例 %1 缺少网格连接参数，请先计算网格连接参数").arg(name)}));
    m_prompts->Clear();
    ASSERT_TRUE(Run(IDC_BTN_COMPUTE_CCN));
    // With no answer queued the question is cancelled: the list holds the question and no
    // completion message.
    EXPECT_EQ(Messages(), QStringList{Utf8("确认计算网格连接参数么？")});

    m_prompts->Clear();
    m_prompts->QueueAnswer(platform::Answer::Ok);
    ASSERT_TRUE(Run(IDC_BTN_COMPUTE_CCN));
    EXPECT_EQ(Messages(), (QStringList{Utf8("确认计算网格连接参数么？"), Utf8("计算完毕")}));
    // The connections alone add no property to the tree; CLUSTER appears after the second command.
    EXPECT_FALSE(ChildLabels(TreeItem(regions)).contains("CLUSTER"));
    m_prompts->Clear();
    m_prompts->QueueAnswer(platform::Answer::Ok);
    ASSERT_TRUE(Run(IDC_BTN_COMPUTE_CLS));
    EXPECT_EQ(Messages(), (QStringList{Utf8("确认计算网格聚类属性？"), Utf8("计算完毕")}));
    EXPECT_TRUE(ChildLabels(TreeItem(regions)).contains("CLUSTER"));
    Click(SimKey(id, 3, "GEOGRID@REGIONPROP@CLUSTER"), true);
    ASSERT_NE(GetActivePlotDoc(), nullptr);
    EXPECT_EQ(GetActivePlotDoc()->m_propertyName, "CLUSTER");
    EXPECT_EQ(GetActivePlotDoc()->m_propertyKind, 1);
}

TEST_F(AnalysisRoadTest, IndicesACaseCannotHaveReportTheirCodesAndTheLaterStepsStillRun)
{
    StartProgram();
    // A flow run without the arrays the indices read, and without streamlines.
    m_withStreamlines = false;
    // Loaded straight from the fixture folder, without the copy, as this test asks for no
    // dispersity.
    const int id = LoadCase(testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.DATA");
    ASSERT_GT(id, 0);
    Click(SimKey(id, 2, "SOLUTION@SIMULATE"));
    AnswerOptionsWith([](uiDlgOptSettings& dialog) {
        // Checked inside the answer, while the dialog is open: without streamlines the bundle
        // flows cannot be chosen.
        EXPECT_FALSE(dialog.m_slnFlowsCheck->isEnabled());
        PressOk(dialog);
    });
    ASSERT_TRUE(Run(IDC_BTN_COMPUTE_OPTPARAM));
    const QStringList messages = Messages();
    // Two failures from one run show that the first does not stop the second. ASSERT, because both
    // entries are indexed below.
    ASSERT_EQ(messages.size(), 2) << messages.join("|").toStdString();
    // The text ends at the minus sign, so any negative code passes; the reference run below pins
    // the exact one.
    EXPECT_TRUE(messages[0].startsWith(Utf8("计算剩余油潜力和水动力学参数出错，出错代码=-")));
    EXPECT_TRUE(messages[1].startsWith(Utf8("计算流量场参数（标量流场）出错，出错代码=-")));
}

TEST_F(AnalysisRoadTest, TheLorenzIndexAloneListsItsRestartArraysAndComputesNoBundles)
{
    StartProgram();
    const int id = LoadFixture();
    ASSERT_GT(id, 0);
    Click(SimKey(id, 3, "SOLUTION@SIMULATE@PRESSURE"));
    AnswerOptionsWith([](uiDlgOptSettings& dialog) {
        // A click toggles, so this relies on the six boxes being checked when the dialog opens.
        // What stays switched on is the Lorenz index.
        for (QCheckBox* box : {dialog.m_oilPotentialCheck, dialog.m_flowDynamicsCheck, dialog.m_scalarFieldCheck,
                               dialog.m_slnFlowsCheck, dialog.m_slnOilPotentialCheck, dialog.m_slnOilCoefCheck})
            QTest::mouseClick(box, Qt::LeftButton);
        PressOk(dialog);
    });
    ASSERT_TRUE(Run(IDC_BTN_COMPUTE_OPTPARAM));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
    const QStringList restart = ChildLabels(TreeItem(SimKey(id, 2, "SOLUTION@SIMULATE")));
    EXPECT_THAT(restart, IsSupersetOf({"LORZF", "LORZPHI", "LORZCOEF"}));
    // One array from the restart side and one from the bundles stand for the indices that were
    // switched off.
    EXPECT_FALSE(restart.contains("SYYQL"));
    EXPECT_FALSE(ChildLabels(TreeItem(SimKey(id, 2, "STREAMLINE@SLNPROPS"))).contains("LXSLL"));
}

TEST_F(AnalysisRoadTest, ThePlotExportNumbersTheLinesOfEveryViewportInOrder)
{
    StartProgram();
    // A page of another kind exports nothing.
    OpenPage(PT_GRIDMAP, "map");
    // The command succeeds without asking for anything: neither a path nor a message.
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PLOTS));
    EXPECT_TRUE(m_prompts->AskedPrompts().empty());

    // Two viewports: two lines (the second without points) and a grid object, then one line.
    CpondixDoc* page = OpenPage(PT_LINE, "curves");
    auto addLine = [](talven::canvas::tlvViewport& viewport, const char* x, const char* y,
                      const std::vector<double>& xs, const std::vector<double>& ys) {
        // KIND_LINE makes the created object a line, which is what the cast depends on.
        auto* line = static_cast<tlvPlotLine*>(viewport.CreatePlotObject(tlvPlotLine::KIND_LINE));
        line->SetData(xs, ys);
        line->XAxis().m_title.m_text = x;
        line->YAxis().m_title.m_text = y;
    };
    // Both viewports cover the same area; the export goes by their order and not by their place.
    talven::canvas::tlvViewport& first = *page->m_canvas.AddViewport(0, 0, 100, 100);
    addLine(first, "Days", "CASE|FOPR", {0.0, 31.5}, {1000.0, 1234567.0});
    // A line without points still gets its number and its heading, but no rows.
    addLine(first, "Days", "CASE|PROD|WWCT", {}, {});
    // This object must take no number: the line of the second viewport is number 3, not 4.
    first.CreatePlotObject(3);
    addLine(*page->m_canvas.AddViewport(0, 0, 100, 100), "Days", "CASE|FGOR", {1.0}, {0.125});
    // The export works on the active page, so the page built here must be in front.
    ASSERT_EQ(GetActivePlotDoc(), page);

    // A path that cannot be written says so.
    m_prompts->Clear();
    // The folder does not exist and opening a file for writing does not create it, so the open
    // fails.
    m_prompts->QueuePath(QString::fromStdString(m_out.File("no-folder/curves.inc")));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PLOTS));
    EXPECT_EQ(Messages(), QStringList{Utf8("打开输出文件错误")});

    m_prompts->Clear();
    m_prompts->QueuePath(QString::fromStdString(m_out.File("curves.inc")));
    ASSERT_TRUE(Run(IDC_BTN_EXPORT_PLOTS));
    EXPECT_EQ(Messages(), QStringList{Utf8("导出3条曲线到文件")});
    // Six significant digits turn 1234567 into 1.23457e+06, while 31.5 and 0.125 stay as they are.
    EXPECT_EQ(ReadText(m_out.File("curves.inc")), "#Line plot data NO.=1\nDays CASE|FOPR\n0  1000\n31.5  1.23457e+06\n"
                                                  "#Line plot data NO.=2\nDays CASE|PROD|WWCT\n"
                                                  "#Line plot data NO.=3\nDays CASE|FGOR\n1  0.125\n");
}

// A run of the reference simulator writes none of the arrays the indices read: each failure names
// the case and the arrays it lacks, in the output pane as well as in its box.
TEST_F(AnalysisRoadTest, OnTheReferenceRunEachIndexNamesTheArraysItLacks)
{
    // Skips the test on machines without the shared cases instead of failing it.
    SKIP_WITHOUT_SHARED_DATA();
    StartProgram();
    m_withStreamlines = false;
    const int id = LoadCase(testsupport::SharedDataDir() / "cases" / "spe9" / "SPE9.DATA");
    ASSERT_GT(id, 0);
    // The tree's name of the case: "SPE9", or "SPE9(n)" when another test loaded it before.
    const QString name = QString::fromStdString(g_resModelManager->FindModel(id)->GetName());
    ASSERT_TRUE(name.startsWith("SPE9"));
    Click(SimKey(id, 1, "SOLUTION"));
    AnswerOptionsWith([](uiDlgOptSettings& dialog) { PressOk(dialog); });
    ASSERT_TRUE(Run(IDC_BTN_COMPUTE_OPTPARAM));
    // The second failure follows from the first: SYYQL and SDLXQD are themselves index results, so
    // they are absent when the step before could not compute them.
    const QStringList expected{
        Utf8("计算剩余油潜力和水动力学参数出错，出错代码=-121：算例 %1 缺少数组 OIL_DEN, BO, OILKR, WATKR, "
             "OIL_VISC, WAT_VISC, FLOOILI+, FLOOILJ+, FLOWATI+, FLOWATJ+, RPORV, FLOOILK+, FLOWATK+")
            .arg(name),
        Utf8("计算流量场参数（标量流场）出错，出错代码=-121：算例 %1 缺少数组 SYYQL, SDLXQD").arg(name)};
    EXPECT_EQ(Messages(), expected);
    // The last two rows of the pane must be the same texts in the same order as the boxes.
    EXPECT_EQ(OutputRows().mid(OutputRows().size() - 2), expected);

    // The dispersity of a pressure map's layer wants the patches of the favourable class.
    Click(SimKey(id, 3, "SOLUTION@SIMULATE@PRESSURE"), true);
    ASSERT_NE(GetActivePlotDoc(), nullptr);
    // A layer has to be set, or the command would do nothing and give no message.
    GetActivePlotDoc()->m_layer = 1;
    m_prompts->Clear();
    ASSERT_TRUE(Run(IDC_BTN_COMPUTE_DISPERSITY));
    // The array named is SYYFSDH although the map shows PRESSURE: the patches come from that array
    // whatever the page displays.
    const QString dispersity = Utf8("计算分散度出错，出错代码=-121：算例 %1 缺少数组 SYYFSDH").arg(name);
    EXPECT_EQ(Messages(), QStringList{dispersity});
    EXPECT_EQ(OutputRows().last(), dispersity);

    // The water-cut match has no initial saturation to start from.
    Click(SimKey(id, 2, "SOLUTION@SOLWELLS"));
    ASSERT_TRUE(Run(IDC_BTN_VORDA));
    // This command is checked in the output pane alone, and its text puts the code in brackets.
    // The names in the message are those the case lacks at time 0.
    EXPECT_EQ(OutputRows().last(),
              Utf8("计算出错，返回代码(-106)：算例 %1 缺少数组 SWATINIT, SWAT（0 时刻）").arg(name));
}
