// The composite page of two real cases of different wells, dates and vectors (SPE9 and
// SPE1CASE1, under ../shared) in a window of a real display's size: the picture is read back
// through the text the page draws, as a user reads it.

#include "tests/app/CompositeAnswers.h"
#include "tests/app/RoadSupport.h"

#include "app/Resource.h"
#include "canvas/render/tlvCanvasRendererGDIPlus.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "canvas/tlvViewport.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "tests/support/SharedData.h"

#include <QApplication>
#include <QRect>

#include <cmath>

using talven::canvas::tlvPlotLine;
using talven::canvas::tlvViewport;

namespace {

// The page's own renderer that also keeps the box of every text it draws.
class TextBoxRenderer : public talven::canvas::tlvCanvasRendererGDIPlus {
public:
    struct Box {
        std::string text;
        QRect rect;
    };
    void DrawTextAligned(int x, int y, const std::string& text, int horizontal, int vertical) override
    {
        int w = 0, h = 0, left = 0, top = 0;
        MeasureText(text, w, h);
        talven::canvas::AlignTextBox(x, y, w, h, horizontal, vertical, left, top);
        m_boxes.push_back({text, QRect(left, top, w, h)});
        tlvCanvasRendererGDIPlus::DrawTextAligned(x, y, text, horizontal, vertical);
    }
    void DrawTextRotated(int x, int y, const std::string& text, double angle, int horizontal, int vertical) override
    {
        int w = 0, h = 0, left = 0, top = 0;
        MeasureText(text, w, h);
        // A quarter turn lays the box on its side: width and height trade places about the anchor.
        const bool upright = std::fabs(std::fmod(std::fabs(angle), 180.0) - 90.0) < 1.0;
        talven::canvas::AlignTextBox(0, 0, w, h, horizontal, vertical, left, top);
        QRect box = upright ? QRect(x + top, y - left - w, h, w) : QRect(x + left, y + top, w, h);
        if (upright && angle < 0)
            box = QRect(x - top - h, y + left, h, w);
        m_boxes.push_back({text, box});
        tlvCanvasRendererGDIPlus::DrawTextRotated(x, y, text, angle, horizontal, vertical);
    }
    std::vector<Box> m_boxes;
};

class CompositeReadingTest : public RoadTest {
protected:
    // Loads the cases, then shows the program in a window of a real display's size.
    void Open(const std::vector<std::filesystem::path>& decks)
    {
        for (const auto& deck : decks)
            ASSERT_GT(LoadCase(deck), 0) << deck;
        Frame().resize(1600, 1000);
        Frame().show();
        QApplication::processEvents();
    }

    // The data selection answered with these cases, groups, wells and quantities, history on.
    void AnswerSelection(QStringList cases, QStringList groups, QStringList wells, QStringList quantities)
    {
        AnswerDialogsWith(CompositeSelectionAnswer(cases, groups, wells, quantities));
    }
    void AnswerLayout(int rows, int columns) { AnswerDialogsWith(PageLayoutAnswer(rows, columns)); }

    // Draws the active page through a renderer that keeps its text boxes, saves the picture
    // and checks what a reader needs: room for each cell's curves, tick labels apart, whole
    // legend names, and a curve only where the case has the vector.
    void CheckPage(const QString& picture)
    {
        CpondixView* view = GetActivePlotView();
        ASSERT_NE(view, nullptr);
        CpondixDoc& doc = *view->GetDocument();
        auto renderer = std::make_shared<TextBoxRenderer>();
        doc.m_renderer = renderer;
        view->m_redrawView = 1;
        const QImage image = view->grab().toImage();
        EXPECT_TRUE(image.save(QString(PONDIX_TEST_OUTPUT_DIR) + "/" + picture));
        ASSERT_GE(view->width(), 1000) << "the page fills most of a real window";

        const auto& cells = doc.m_canvas.GetCellRects();
        ASSERT_EQ(cells.size(), static_cast<size_t>(doc.m_canvas.GetViewportCount()));
        int plotted = 0;
        for (int v = 0; v < doc.m_canvas.GetViewportCount(); ++v) {
            const tlvViewport& cell = *doc.m_canvas.GetViewport(v);
            SCOPED_TRACE("cell " + std::to_string(v));
            const int cellWidth = cells[v].right - cells[v].left;
            const int cellHeight = cells[v].bottom - cells[v].top;
            EXPECT_GE(3 * cell.m_width, cellWidth) << "plot area " << cell.m_width << " of " << cellWidth;
            EXPECT_GE(3 * cell.m_height, cellHeight) << "plot area " << cell.m_height << " of " << cellHeight;
            const QRect box(cell.m_left, cell.m_top, cell.m_width + 1, cell.m_height + 1);
            for (int i = 0; i < cell.GetPlotObjectCount(); ++i) {
                const auto& line = *static_cast<const tlvPlotLine*>(cell.GetPlotObject(i));
                EXPECT_FALSE(line.m_yData.empty()) << line.m_name << ": a curve without values";
                ++plotted;
                const auto legend = std::find_if(renderer->m_boxes.begin(), renderer->m_boxes.end(),
                                                 [&line](const auto& b) { return b.text == line.m_name; });
                ASSERT_NE(legend, renderer->m_boxes.end()) << line.m_name << ": no legend";
                EXPECT_TRUE(box.contains(legend->rect)) << line.m_name << ": legend cut by the plot box";
            }
        }
        EXPECT_GT(plotted, 0);
        // No two texts of the page overlap: tick labels, axis titles and legend names.
        int overlaps = 0;
        const auto& boxes = renderer->m_boxes;
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b)
                if (boxes[a].rect.intersects(boxes[b].rect) && overlaps++ < 10)
                    ADD_FAILURE() << "\"" << boxes[a].text << "\" overlaps \"" << boxes[b].text << "\"";
        EXPECT_EQ(overlaps, 0);
    }
};

} // namespace

TEST_F(CompositeReadingTest, TwoRealCasesByObjectReadWholeInTheDefaultAndARowLayout)
{
    SKIP_WITHOUT_SHARED_DATA();
    Open({testsupport::SharedDataDir() / "cases/spe9/SPE9.DATA",
          testsupport::SharedDataDir() / "cases/spe1/SPE1CASE1.DATA"});
    AnswerSelection({"SPE9", "SPE1CASE1"}, {"FIELD"}, {"PRODU10"},
                    {QString::fromUtf8("产油量"), QString::fromUtf8("含水率"), QString::fromUtf8("压力")});
    ASSERT_TRUE(Run(IDC_BTN_EXPLOT));
    CpondixDoc* doc = GetActivePlotDoc();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->m_plotType, PT_COMPOSITE);
    EXPECT_EQ(doc->m_groupMode, 1);
    QApplication::processEvents();
    ASSERT_EQ(doc->m_canvas.GetViewportCount(), 2);

    // The curves the cases have, and none of the vectors they lack.
    auto names = [doc](int v) {
        std::vector<std::string> result;
        const tlvViewport& cell = *doc->m_canvas.GetViewport(v);
        for (int i = 0; i < cell.GetPlotObjectCount(); ++i)
            result.push_back(cell.GetPlotObject(i)->m_name);
        return result;
    };
    EXPECT_EQ(names(0), (std::vector<std::string>{"SPE9|FIELD|FOPR", "SPE1CASE1|FIELD|FOPR"}));
    EXPECT_EQ(names(1), (std::vector<std::string>{"SPE9|PRODU10|WOPR", "SPE9|PRODU10|WBHP"}));
    // One y axis per quantity of the cell, each titled by its quantity.
    const tlvViewport& well = *doc->m_canvas.GetViewport(1);
    EXPECT_EQ(well.GetPlotObject(0)->YAxis().m_title.m_text, "产油量");
    EXPECT_EQ(well.GetPlotObject(1)->YAxis().m_title.m_text, "压力");
    EXPECT_NE(well.GetPlotObject(0)->YAxis().m_sideBits, well.GetPlotObject(1)->YAxis().m_sideBits);
    const tlvViewport& field = *doc->m_canvas.GetViewport(0);
    EXPECT_TRUE(field.GetPlotObject(0)->YAxis().HasSide(talven::canvas::tlvPlotAxis2D::SIDE_LEFT));
    EXPECT_EQ(field.GetPlotObject(1)->YAxis().m_sideBits, 0u) << "the second case shares the first's axis";

    // The output pane names what was not drawn: case, object and vector with its quantity.
    const QStringList rows = OutputRows();
    auto noted = [&rows](const char* text) {
        return std::any_of(rows.begin(), rows.end(),
                           [text](const QString& row) { return row.contains(QString::fromUtf8(text)); });
    };
    EXPECT_TRUE(noted("SPE9 的 FIELD 没有 FOPRH(产油量)、FWCT(含水率)、FWCTH(含水率)、FPR(压力)"))
        << rows.join("\n").toStdString();
    EXPECT_TRUE(noted("SPE1CASE1 的 PRODU10 没有 WOPR(产油量)")) << rows.join("\n").toStdString();
    EXPECT_FALSE(noted("N/A"));

    CheckPage("composite-spe9-spe1.png");

    // The same cells in one row of three from the page layout.
    AnswerLayout(1, 3);
    ASSERT_TRUE(Run(IDC_BTN_PAGESETTING));
    EXPECT_EQ(doc->m_pageRows, 1);
    EXPECT_EQ(doc->m_pageCols, 3);
    ASSERT_EQ(doc->m_canvas.GetViewportCount(), 2);
    CheckPage("composite-spe9-spe1-row.png");
}

TEST_F(CompositeReadingTest, EightCurvesACellInEveryGroupingStayReadable)
{
    // Both fixture cases, a group and two wells, two quantities with history: eight curves in
    // a cell by object, twelve by quantity.
    Open({testsupport::FixtureDir() / "hist5x5" / "HIST5X5.DATA",
          testsupport::FixtureDir() / "hist5x5-perm800" / "HIST5X5-PERM800.DATA"});
    AnswerSelection({"HIST5X5", "HIST5X5-PERM800"}, {"G1"}, {"P1", "P2"},
                    {QString::fromUtf8("产油量"), QString::fromUtf8("含水率")});
    ASSERT_TRUE(Run(IDC_BTN_EXPLOT));
    CpondixDoc* doc = GetActivePlotDoc();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->m_canvas.GetViewportCount(), 3);
    CheckPage("composite-by-object.png");
    ASSERT_TRUE(Run(IDC_BTN_GROUPBYPARAM));
    ASSERT_EQ(doc->m_canvas.GetViewportCount(), 2);
    CheckPage("composite-by-quantity.png");
    ASSERT_TRUE(Run(IDC_BTN_GROUPBYBOTH));
    CheckPage("composite-by-both.png");
    AnswerLayout(2, 2);
    ASSERT_TRUE(Run(IDC_BTN_PAGESETTING));
    ASSERT_TRUE(Run(IDC_BTN_GROUPBYOBJECT));
    CheckPage("composite-two-by-two.png");
}
