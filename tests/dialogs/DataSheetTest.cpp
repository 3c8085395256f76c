// The data sheet of a curve page: two columns per visible curve, the values as single-precision
// texts.
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "canvas/tlvViewport.h"
#include "dialogs/uiDlgDataSheet.h"
#include "pages/CpondixDoc.h"

#include <gtest/gtest.h>

#include <QTableWidget>

#include <cmath>
#include <limits>

using talven::canvas::tlvPlotLine;
using talven::canvas::tlvPlotObject;

namespace {

// Point i is (i * step, 100 + i), so a cell's text tells which point and axis it came from. The
// name is both the legend name and the y title, which is why the sheet shows it in row 0 and again
// in row 1.
tlvPlotLine& AddLine(talven::canvas::tlvViewport& viewport, const char* name, int points, double step)
{
    auto* line = static_cast<tlvPlotLine*>(viewport.CreatePlotObject(tlvPlotObject::KIND_LINE));
    std::vector<double> xs, ys;
    for (int i = 0; i < points; ++i) {
        xs.push_back(i * step);
        ys.push_back(100.0 + i);
    }
    line->SetData(xs, ys);
    line->m_legend.SetName(name);
    line->XAxis().m_title.m_text = "Days";
    line->YAxis().m_title.m_text = name;
    return *line;
}

QString Cell(const QTableWidget& grid, int row, int column)
{
    // A cell without an item reads as empty text, so a check for "" holds whether the sheet leaves
    // the cell out or fills it with a blank.
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

} // namespace

TEST(DataSheet, TwoColumnsPerVisibleCurveWithNameTitlesAndValues)
{
    CpondixDoc doc;
    doc.m_plotType = PT_LINE;
    auto* first = doc.m_canvas.AddViewport(0, 0, 100, 100);
    AddLine(*first, "A|FOPR", 10, 0.1);
    AddLine(*first, "A|FWCT", 3, 1.0).m_visible = false;
    // Only two of the four objects get columns: the hidden A|FWCT and the KIND_LINE_EX object are
    // passed over, so B|WBHP starts at column 2.
    AddLine(*doc.m_canvas.AddViewport(0, 0, 100, 100), "B|WBHP", 20, 1.0);
    first->CreatePlotObject(tlvPlotObject::KIND_LINE_EX);

    uiDlgDataSheet sheet(&doc);
    sheet.show();
    sheet.grab().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/data-sheet.png");
    const QTableWidget& grid = *sheet.m_grid;
    EXPECT_EQ(sheet.windowTitle(), QString::fromUtf8("查看数据"));
    ASSERT_EQ(grid.columnCount(), 4);
    // Two heading rows (names, axis titles) and the 20 points of the longer curve. Point i stands
    // in row i + 2: row 11 holds point 9 of A|FOPR, 100 + 9 = 109, and row 12 is past its end.
    ASSERT_EQ(grid.rowCount(), 22);
    EXPECT_EQ(Cell(grid, 0, 0), "A|FOPR");
    EXPECT_EQ(Cell(grid, 1, 0), "Days");
    EXPECT_EQ(Cell(grid, 1, 1), "A|FOPR");
    EXPECT_EQ(Cell(grid, 3, 0), "0.100000001");
    EXPECT_EQ(Cell(grid, 11, 1), "109");
    EXPECT_EQ(Cell(grid, 12, 0), "");
    EXPECT_EQ(Cell(grid, 0, 2), "B|WBHP");
    EXPECT_EQ(Cell(grid, 21, 3), "119");
    EXPECT_GE(grid.columnWidth(1), 80);

    // A well profile reads its depth (the y values) first.
    doc.m_plotType = PT_WELLPROFILE;
    sheet.FillDataSheet();
    EXPECT_EQ(Cell(grid, 1, 0), "A|FOPR");
    // Before the switch this cell held the first x, 0; now it holds the first y.
    EXPECT_EQ(Cell(grid, 2, 0), "100");

    // Pages without curves to list give an empty sheet.
    doc.m_plotType = PT_GRIDMAP;
    sheet.FillDataSheet();
    EXPECT_EQ(grid.columnCount(), 0);
    doc.m_plotType = PT_LINE;
    for (int v = 0; v < doc.m_canvas.GetViewportCount(); ++v)
        for (int i = 0; i < doc.m_canvas.GetViewport(v)->GetPlotObjectCount(); ++i)
            doc.m_canvas.GetViewport(v)->GetPlotObject(i)->m_visible = false;
    sheet.FillDataSheet();
    EXPECT_EQ(grid.columnCount(), 0);
    EXPECT_EQ(grid.rowCount(), 0);
}

TEST(DataSheet, ValueTexts)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(DataSheetValueText(0.1), "0.100000001");
    // The nearest float to 1e12 is 999999995904, which nine significant digits show as
    // 9.99999996e+11. A value a float holds exactly, such as -2.5, gets no padding zeros.
    EXPECT_EQ(DataSheetValueText(1.0e12), "9.99999996e+11");
    EXPECT_EQ(DataSheetValueText(-2.5), "-2.5");
    EXPECT_EQ(DataSheetValueText(nan), "nan");
    EXPECT_EQ(DataSheetValueText(-inf), "-inf");
    EXPECT_EQ(DataSheetValueText(inf), "inf");
}
