// Line plots from the results tree: the plot commands, their question, the drop of dragged
// summary items on a viewport with real mouse events, and the line-plot ribbon commands.

#include "tests/app/RoadSupport.h"

#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "kit/ExtendedTree.h"
#include "pages/CpondixView.h"
#include "tests/pages/PageTestSupport.h"
#include "tests/support/SharedData.h"

#include <QApplication>
#include <QTest>

using talven::canvas::tlvPlotLine;

namespace {

class LinePlotRoadTest : public RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        m_caseId = LoadCase(testsupport::FixtureDir() / "hist5x5" / "HIST5X5.DATA");
        ASSERT_GT(m_caseId, 0);
        Frame().resize(1400, 900);
        Frame().show();
        QApplication::processEvents();
    }

    QTreeWidgetItem* Leaf(const std::string& path) const
    {
        const auto depth = static_cast<int>(std::count(path.begin(), path.end(), '@')) + 2;
        return TreeItem(SimKey(m_caseId, depth, path));
    }
    void Select(std::initializer_list<const char*> paths) const
    {
        Frame().GetWorkSpace().GetTree()->clearSelection();
        for (const char* path : paths)
            if (QTreeWidgetItem* item = Leaf(path))
                item->setSelected(true);
    }
    // Presses on the tree item, moves past the drag distance and releases at a point of the
    // view (or of the tree itself when view is null), as a user's drag does.
    void Drag(QTreeWidgetItem* item, CpondixView* view, QPoint viewPoint) const
    {
        kit::ExtendedTree* tree = Frame().GetWorkSpace().GetTree();
        tree->scrollToItem(item);
        QWidget* surface = tree->viewport();
        const QPoint start = tree->visualItemRect(item).center();
        QTest::mousePress(surface, Qt::LeftButton, {}, start);
        QTest::mouseMove(surface, start + QPoint(QApplication::startDragDistance() + 10, 0));
        const QPoint end = view ? surface->mapFromGlobal(view->mapToGlobal(viewPoint)) : start + QPoint(5, 5);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, end);
        QApplication::processEvents();
    }

    int m_caseId = 0;
};

QPoint Centre(const CpondixDoc& doc, int viewport)
{
    const auto* v = doc.m_canvas.GetViewport(viewport);
    return {v->m_left + v->m_width / 2, v->m_top + v->m_height / 2};
}

} // namespace

TEST_F(LinePlotRoadTest, PlotCommandsAskBeforeDrawingIntoTheActiveLinePlot)
{
    // Nothing selected: the message, no window.
    Select({});
    EXPECT_TRUE(Run(IDC_BTN_NEWPLOTLINE));
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("未选择有效的曲线参数，请重新选择")});
    EXPECT_TRUE(Frame().GetChildren().empty());

    // "新建": one new window, all curves in one viewport.
    Select({"SUMMARY@WELLS@P1@WOPR", "SUMMARY@WELLS@P1@WOPRH"});
    m_prompts->Clear();
    EXPECT_TRUE(Run(IDC_BTN_NEWPLOTLINE));
    EXPECT_TRUE(m_prompts->AskedPrompts().empty());
    ASSERT_EQ(Frame().GetChildren().size(), 1u);
    CpondixDoc* plot = GetActivePlotDoc();
    ASSERT_EQ(plot->m_plotType, PT_LINE);
    ASSERT_EQ(plot->m_canvas.GetViewportCount(), 1);
    EXPECT_EQ(plot->m_canvas.GetViewport(0)->GetPlotObjectCount(), 2);
    EXPECT_EQ(plot->m_treePane, &Frame().GetWorkSpace());

    // "逐个绘制" on an active line plot asks; Yes draws there, one viewport per curve.
    Select({"SUMMARY@GROUPS@FIELD@FOPR", "SUMMARY@GROUPS@G1@GOPR"});
    m_prompts->QueueAnswer(platform::Answer::Yes);
    EXPECT_TRUE(Run(IDC_BTN_PLOTFREELINES));
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("是否绘制到当前曲线图窗口")});
    EXPECT_EQ(Frame().GetChildren().size(), 1u);
    EXPECT_EQ(plot->m_canvas.GetViewportCount(), 3);

    // No: a new window.
    m_prompts->Clear();
    m_prompts->QueueAnswer(platform::Answer::No);
    EXPECT_TRUE(Run(IDC_BTN_PLOTFREELINES));
    EXPECT_EQ(Frame().GetChildren().size(), 2u);
    EXPECT_EQ(GetActivePlotDoc()->m_canvas.GetViewportCount(), 2);

    // On a page of another kind it opens a new window without asking.
    OpenPage(PT_GRIDMAP, "map");
    m_prompts->Clear();
    EXPECT_TRUE(Run(IDC_BTN_PLOTFREELINES));
    EXPECT_TRUE(m_prompts->AskedPrompts().empty());
    EXPECT_EQ(Frame().GetChildren().size(), 4u);

    // The add command refuses pages other than line plots.
    OpenPage(PT_GRIDMAP, "map2");
    m_prompts->Clear();
    EXPECT_TRUE(Run(IDC_BTN_PLOTLINEMERGE));
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("窗口类型不是曲线图！")});
}

TEST_F(LinePlotRoadTest, ADragFromTheTreeDropsItsCurveOnTheViewportUnderTheRelease)
{
    Select({"SUMMARY@WELLS@P1@WOPR", "SUMMARY@WELLS@P2@WOPR", "SUMMARY@GROUPS@G1@GOPR"});
    m_prompts->QueueAnswer(platform::Answer::Yes);
    ASSERT_TRUE(Run(IDC_BTN_PLOTFREELINES));
    CpondixView* view = GetActivePlotView();
    CpondixDoc& doc = *view->GetDocument();
    ASSERT_EQ(doc.m_canvas.GetViewportCount(), 3);
    view->grab();
    QApplication::processEvents();

    QTreeWidgetItem* wwct = Leaf("SUMMARY@WELLS@P1@WWCT");
    ASSERT_NE(wwct, nullptr);
    Select({"SUMMARY@WELLS@P1@WWCT"});
    Drag(wwct, view, Centre(doc, 2));
    EXPECT_EQ(doc.m_pickedViewport, 2);
    ASSERT_EQ(doc.m_canvas.GetViewport(2)->GetPlotObjectCount(), 2);
    EXPECT_TRUE(static_cast<const tlvPlotLine*>(doc.m_canvas.GetViewport(2)->GetPlotObject(1))
                    ->m_legend.GetName()
                    .ends_with("|P1|WWCT"));
    EXPECT_EQ(doc.m_canvas.GetViewport(0)->GetPlotObjectCount(), 1);
    EXPECT_EQ(doc.m_canvas.GetViewport(1)->GetPlotObjectCount(), 1);
    EXPECT_EQ(view->m_pickMode, 0);
    EXPECT_EQ(Frame().GetWorkSpace().m_bDragging, 0);

    // Released over the tree: nothing added, -1 stored, the drag over.
    const int before = doc.m_canvas.GetPlotObjectCount();
    Drag(wwct, nullptr, {});
    EXPECT_EQ(doc.m_canvas.GetPlotObjectCount(), before);
    EXPECT_EQ(doc.m_pickedViewport, -1);
    EXPECT_EQ(view->m_pickMode, 0);
    EXPECT_EQ(Frame().GetWorkSpace().m_bDragging, 0);
}

TEST_F(LinePlotRoadTest, WellStepsLocksAlignmentAndZoomActOnLinePlotsOnly)
{
    Select({"SUMMARY@WELLS@P1@WOPR", "SUMMARY@WELLS@P1@WBHP"});
    ASSERT_TRUE(Run(IDC_BTN_NEWPLOTLINE));
    CpondixDoc& doc = *GetActivePlotDoc();
    const auto& first = *static_cast<const tlvPlotLine*>(doc.m_canvas.GetViewport(0)->GetPlotObject(0));
    EXPECT_EQ(doc.m_curWell, "I1");
    EXPECT_TRUE(Run(IDC_BTN_LINES_NEXTWELL));
    EXPECT_EQ(doc.m_curWell, "P1");
    EXPECT_TRUE(first.m_legend.GetName().ends_with("|P1|WOPR"));
    EXPECT_TRUE(Run(IDC_BTN_LINES_PREVWELL));
    EXPECT_TRUE(Run(IDC_BTN_LINES_PREVWELL));
    EXPECT_EQ(doc.m_curWell, "P2");

    // The horizontal lock holds in every viewport, also in those made later, and for the box zoom.
    EXPECT_TRUE(Run(IDC_BTN_ZOOMLOCKH));
    EXPECT_EQ(doc.m_lockZoomH, 1);
    EXPECT_TRUE(doc.m_canvas.GetViewport(0)->m_zoomLock[0]);
    EXPECT_TRUE(doc.m_canvas.GetViewport(0)->m_panLock[0]);
    Select({"SUMMARY@GROUPS@FIELD@FOPR"});
    m_prompts->QueueAnswer(platform::Answer::Yes);
    ASSERT_TRUE(Run(IDC_BTN_PLOTFREELINES));
    ASSERT_EQ(doc.m_canvas.GetViewportCount(), 2);
    EXPECT_TRUE(doc.m_canvas.GetViewport(1)->m_zoomLock[0]);
    EXPECT_FALSE(doc.m_canvas.GetViewport(1)->m_zoomLock[1]);

    // Vertical alignment: both curves of viewport 0 share the range that holds both.
    EXPECT_TRUE(Run(IDC_BTN_UNIFY_ALLAXISV));
    const auto& second = *doc.m_canvas.GetViewport(0)->GetPlotObject(1);
    EXPECT_EQ(first.YAxis().m_max, second.YAxis().m_max);
    EXPECT_EQ(first.YAxis().m_min, second.YAxis().m_min);

    EXPECT_TRUE(Run(IDC_BTN_ZOOM));
    EXPECT_EQ(doc.m_canvas.m_operationMode, talven::canvas::tlvCanvas2D::MODE_ZOOM_BOX);
    EXPECT_TRUE(Run(IDC_BTN_ZOOM));
    EXPECT_EQ(doc.m_canvas.m_operationMode, talven::canvas::tlvCanvas2D::MODE_PAN);
    // 显示全部 fits the curves to their data again, still clear of their legends.
    EXPECT_TRUE(Run(IDC_BTN_AUTOFIT));
    GetActivePlotView()->grab();
    for (int v = 0; v < doc.m_canvas.GetViewportCount(); ++v)
        EXPECT_EQ(pagetest::PointsUnderLegends(*doc.m_canvas.GetViewport(v)), 0) << "viewport " << v;

    // On a grid map the well steps and locks change nothing.
    const std::string well = doc.m_curWell;
    CpondixDoc* map = OpenPage(PT_GRIDMAP, "map");
    EXPECT_TRUE(Run(IDC_BTN_LINES_NEXTWELL));
    EXPECT_TRUE(Run(IDC_BTN_ZOOMLOCKV));
    EXPECT_EQ(map->m_lockZoomV, 0);
    EXPECT_EQ(doc.m_curWell, well);
}
