// Composite comparison pages through the ribbon on the fixture pair hist5x5 / hist5x5-perm800:
// the new page from the data selection, paging, grouping, the page layout, the curve settings
// of a double-clicked cell and the data sheet.

#include "tests/app/CompositeAnswers.h"
#include "tests/app/RoadSupport.h"

#include "app/Resource.h"
#include "canvas/tlvPlotLine.h"
#include "dialogs/uiDlgDataSheet.h"
#include "dialogs/uiDlgLinePlotSettings.h"
#include "pages/CpondixView.h"
#include "tests/support/SharedData.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using talven::canvas::tlvPlotLine;

namespace {

class CompositeRoadTest : public RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        ASSERT_GT(LoadCase(testsupport::FixtureDir() / "hist5x5" / "HIST5X5.DATA"), 0);
        ASSERT_GT(LoadCase(testsupport::FixtureDir() / "hist5x5-perm800" / "HIST5X5-PERM800.DATA"), 0);
        Frame().resize(1400, 900);
        Frame().show();
        QApplication::processEvents();
    }

    // The data selection answered with both cases, group G1 and wells P1 and P2, oil rate and
    // water cut, history on.
    void AnswerSelection()
    {
        AnswerDialogsWith(CompositeSelectionAnswer({"HIST5X5", "HIST5X5-PERM800"}, {"G1"}, {"P1", "P2"},
                                                   {QString::fromUtf8("产油量"), QString::fromUtf8("含水率")}));
    }
    // The page layout answered with rows and columns.
    void AnswerLayout(int rows, int columns) { AnswerDialogsWith(PageLayoutAnswer(rows, columns)); }
    bool Checked(int id) { return Frame().Commands().State(id).checked; }
};

} // namespace

TEST_F(CompositeRoadTest, NewPageByObjectThenPagingGroupingAndLayout)
{
    // Cancelled: no window.
    AnswerDialogsWith([](QDialog& dialog) {
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_TRUE(Run(IDC_BTN_EXPLOT));
    EXPECT_TRUE(Frame().GetChildren().empty());

    AnswerSelection();
    EXPECT_TRUE(Run(IDC_BTN_EXPLOT));
    ASSERT_EQ(Frame().GetChildren().size(), 1u);
    CpondixDoc& doc = *GetActivePlotDoc();
    ASSERT_EQ(doc.m_plotType, PT_COMPOSITE);
    EXPECT_EQ(doc.m_groupMode, 1);
    EXPECT_TRUE(Checked(IDC_BTN_GROUPBYOBJECT));
    EXPECT_FALSE(Checked(IDC_BTN_GROUPBYPARAM));
    // Three objects in a 2 x 3 grid: one page; each cell holds both cases' curves and history.
    EXPECT_EQ(doc.m_pageCount, 1);
    ASSERT_EQ(doc.m_canvas.GetViewportCount(), 3);
    EXPECT_EQ(doc.m_canvas.GetViewport(0)->GetPlotObjectCount(), 8);
    EXPECT_EQ(doc.GetTitle(), "曲线图(1/1)");
    EXPECT_TRUE(Run(IDC_BTN_EXPLOT_NEXTPAGE));
    EXPECT_EQ(doc.m_curPage, 0);
    EXPECT_TRUE(Run(IDC_BTN_EXPLOT_PREVPAGE));
    EXPECT_EQ(doc.m_curPage, 0);

    // One cell per page: three pages, and the steps wrap both ways.
    AnswerLayout(1, 1);
    EXPECT_TRUE(Run(IDC_BTN_PAGESETTING));
    EXPECT_EQ(doc.m_pageRows, 1);
    EXPECT_EQ(doc.m_pageCount, 3);
    EXPECT_TRUE(Run(IDC_BTN_EXPLOT_PREVPAGE));
    EXPECT_EQ(doc.m_curPage, 2);
    EXPECT_EQ(doc.GetTitle(), "曲线图(3/3)");
    EXPECT_TRUE(Run(IDC_BTN_EXPLOT_NEXTPAGE));
    EXPECT_EQ(doc.m_curPage, 0);
    EXPECT_TRUE(Run(IDC_BTN_EXPLOT_NEXTPAGE));
    // A new layout always starts at page 0.
    AnswerLayout(1, 2);
    EXPECT_TRUE(Run(IDC_BTN_PAGESETTING));
    EXPECT_EQ(doc.m_curPage, 0);
    EXPECT_EQ(doc.m_pageCount, 2);

    // By object and quantity: one object's two quantities per page.
    EXPECT_TRUE(Run(IDC_BTN_GROUPBYBOTH));
    EXPECT_EQ(doc.m_groupMode, 2);
    EXPECT_TRUE(Checked(IDC_BTN_GROUPBYBOTH));
    EXPECT_EQ(doc.m_pageCount, 3);
    EXPECT_EQ(doc.m_canvas.GetViewportCount(), 2);
    EXPECT_TRUE(Run(IDC_BTN_GROUPBYPARAM));
    EXPECT_EQ(doc.m_pageCount, 1);

    // The selection dialog cancelled keeps the page; on a grid map the composite commands
    // open no dialog and change nothing.
    int opened = 0;
    AnswerDialogsWith([&opened](QDialog& dialog) {
        ++opened;
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_TRUE(Run(IDC_BTN_EXPLOT_SET));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(doc.m_canvas.GetViewportCount(), 2);
    CpondixDoc* map = OpenPage(PT_GRIDMAP, "map");
    for (int id : {IDC_BTN_GROUPBYOBJECT, IDC_BTN_PAGESETTING, IDC_BTN_EXPLOT_SET, IDC_BTN_EXPLOT_NEXTPAGE})
        EXPECT_TRUE(Run(id));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(map->m_groupMode, 0);
    EXPECT_EQ(map->m_curPage, -1);
    EXPECT_EQ(map->m_canvas.GetViewportCount(), 0);
}

TEST_F(CompositeRoadTest, ADoubleClickedCellKeepsItsNewStyleAcrossPagesAndTheSheetListsItsCurves)
{
    AnswerSelection();
    ASSERT_TRUE(Run(IDC_BTN_EXPLOT));
    AnswerLayout(1, 1);
    ASSERT_TRUE(Run(IDC_BTN_PAGESETTING));
    CpondixView* view = GetActivePlotView();
    CpondixDoc& doc = *view->GetDocument();
    view->grab();
    QApplication::processEvents();
    const auto* cell = doc.m_canvas.GetViewport(0);
    const QPoint centre(cell->m_left + cell->m_width / 2, cell->m_top + cell->m_height / 2);
    const std::string name = doc.m_canvas.GetViewport(0)->GetPlotObject(0)->m_name;

    // Outside every cell: no dialog. Cancelled: nothing stored.
    int opened = 0;
    AnswerDialogsWith([&opened](QDialog& dialog) {
        opened += dynamic_cast<uiDlgLinePlotSettings*>(&dialog) != nullptr;
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    });
    ASSERT_LT(doc.m_canvas.HitTestViewport(2, view->height() - 2), 0);
    QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(2, view->height() - 2));
    EXPECT_EQ(opened, 0);
    QTest::mouseDClick(view, Qt::LeftButton, {}, centre);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(doc.m_curveStyles->Find(name), nullptr);

    // OK with a wider first curve: stored, and still wide after a page there and back.
    AnswerDialogsWith([](QDialog& dialog) {
        if (auto* settings = dynamic_cast<uiDlgLinePlotSettings*>(&dialog)) {
            settings->m_linePage->m_curveCombo->setCurrentIndex(0);
            settings->m_linePage->m_lineWidth->setText("4");
            dialog.accept();
        } else {
            dialog.reject();
        }
        return dialog.result();
    });
    QTest::mouseDClick(view, Qt::LeftButton, {}, centre);
    ASSERT_NE(doc.m_curveStyles->Find(name), nullptr);
    ASSERT_TRUE(Run(IDC_BTN_EXPLOT_NEXTPAGE));
    ASSERT_TRUE(Run(IDC_BTN_EXPLOT_PREVPAGE));
    const auto& line = *static_cast<const tlvPlotLine*>(doc.m_canvas.GetViewport(0)->GetPlotObject(0));
    EXPECT_EQ(line.m_name, name);
    EXPECT_EQ(line.m_lineStyle.m_width, 4u);

    // The data sheet of the page: two columns per curve of the cell.
    int columns = -1;
    AnswerDialogsWith([&columns](QDialog& dialog) {
        if (auto* sheet = dynamic_cast<uiDlgDataSheet*>(&dialog))
            columns = sheet->m_grid->columnCount();
        dialog.accept();
        return dialog.result();
    });
    EXPECT_TRUE(Run(IDC_BTN_SHOW_PLOTDATASHEET));
    EXPECT_EQ(columns, 16);
    columns = -1;
    OpenPage(PT_GRIDMAP, "map");
    EXPECT_TRUE(Run(IDC_BTN_SHOW_PLOTDATASHEET));
    EXPECT_EQ(columns, -1);
}
