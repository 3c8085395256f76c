/*
 * Checks line plots and their extension that joins pairs of points with bars, arrows or curves.
 * Tests of ranges, labels and styles read the plot's public state, while drawing tests send it to
 * a recording renderer and compare pixel arguments. Point data, labels, styles and selection are
 * parallel lists that may differ in length, and several tests pin down what happens then. The
 * colour bar tests also tie drawing to hit testing, because drawing the legend stores the box that
 * HitTest reads.
 */
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "canvas/tlvPlotLineEx.h"
#include "canvas/tlvViewport.h"
#include "tests/canvas/PlotTestFixtures.h"
#include "tests/canvas/support/tlvRecordingRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace talven::canvas;
using talven::canvas::testing::tlvRecordedCall;
using talven::canvas::testing::tlvRecordingRenderer;
using plottest::IdentityPlot;

namespace {


// The sides start inverted, so the first point replaces all four. A polygon without points would
// leave left greater than right.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
};

// Bounding box of the points of a recorded DrawPolygon (args: fill, outline, x, y, ...).
Box PolygonBox(const tlvRecordedCall& call)
{
    Box box;
    // Starting at 2 skips the two flags, and testing i + 1 keeps an unpaired last value from being
    // read past the end.
    for (std::size_t i = 2; i + 1 < call.args.size(); i += 2) {
        box.left = std::min(box.left, call.args[i]);
        box.right = std::max(box.right, call.args[i]);
        box.top = std::min(box.top, call.args[i + 1]);
        box.bottom = std::max(box.bottom, call.args[i + 1]);
    }
    return box;
}

} // namespace

TEST(PlotLineTest, FitToDataPadsTheDataRangeAndOpensFlatRanges)
{
    struct Case {
        std::vector<double> ys;
        double low, high;
    };
    // Padding is 5% of the span on each side: 1..3 spans 2 and gains 0.1. A flat range is opened
    // first, by a tenth of its value: 2 becomes 1.8..2.2, then gains 0.02. Around zero that tenth
    // would be nothing, so the range opens to -0.01..0.01 and is padded to 0.011. No y values at
    // all give the same result as zeros.
    const Case cases[] = {
        {{1, 3, 2}, 1 - 0.1, 3 + 0.1},
        {{2, 2, 2}, 1.8 - 0.02, 2.2 + 0.02},
        {{0, 0}, -0.011, 0.011},
        {{}, -0.011, 0.011},
    };
    for (const Case& c : cases) {
        tlvPlotLine line(1);
        line.m_xData = {0, 10};
        line.m_yData = c.ys;
        line.FitToData();
        EXPECT_NEAR(line.YAxis().m_min, c.low, 1e-12);
        EXPECT_NEAR(line.YAxis().m_max, c.high, 1e-12);
    }
    // The x range spans every x value even where y is shorter.
    tlvPlotLine line(1);
    line.SetData({0, 1, 2, 3, 40}, {1, 2, 3});
    line.FitToData();
    EXPECT_NEAR(line.XAxis().m_min, -2.0, 1e-12);
    EXPECT_NEAR(line.XAxis().m_max, 42.0, 1e-12);
    // A point needs both coordinates, so the shorter list sets the count.
    EXPECT_EQ(line.GetPointCount(), 3);
}

TEST(PlotLineTest, SetDataLabelsWithSeventeenDigitsAndSizesStylesAndSelection)
{
    tlvPlotLine line(1);
    line.SetData({1, 2}, {0.5, 0.1});
    // The labels are made from the y values. Seventeen significant digits identify a double
    // exactly, which is why 0.1 shows its rounding while 0.5, exact in binary, stays short.
    EXPECT_EQ(line.m_pointLabels, (std::vector<std::string>{"0.5", "0.10000000000000001"}));
    ASSERT_EQ(line.m_pointStyles.size(), 2u);
    EXPECT_EQ(line.m_pointStyles[0].m_fillColor, 0xff0000ffu);
    EXPECT_EQ(line.m_selection.size(), 2u);

    // New points copy the first existing style.
    line.m_pointStyles[0].m_symbol = 3;
    line.SetData({1, 2, 3}, {1, 2, 3});
    EXPECT_EQ(line.m_pointStyles[2].m_symbol, 3);

    // Empty data empties the labels and leaves styles and selection as they were.
    line.SetData({}, {});
    EXPECT_TRUE(line.m_pointLabels.empty());
    EXPECT_EQ(line.m_pointStyles.size(), 3u);
    EXPECT_EQ(line.m_selection.size(), 3u);

    line.SetLabeledData({1, 2, 3, 4}, {1, 2, 3, 4}, {"a"});
    EXPECT_EQ(line.m_pointStyles.size(), 4u);
    EXPECT_EQ(line.m_pointStyles[3].m_symbol, 0) << "labelled data adds default styles";
    // An empty style list is ignored rather than clearing the styles the points already have.
    line.SetPointStyles({});
    EXPECT_EQ(line.m_pointStyles.size(), 4u);
    // SetPointColor reaches the marker borders, whereas SetColor below reaches the line and the
    // marker fills.
    line.SetPointColor(0xff00ff00);
    EXPECT_EQ(line.m_pointStyles[1].m_border.m_color, 0xff00ff00u);
    line.SetColor(0xff123456);
    EXPECT_EQ(line.m_lineStyle.m_color, 0xff123456u);
    EXPECT_EQ(line.m_pointStyles[1].m_fillColor, 0xff123456u);
    line.ClearData();
    EXPECT_EQ(line.GetPointCount(), 0);
    EXPECT_TRUE(line.m_pointStyles.empty());
}

TEST(PlotLineTest, RubberBandFlipsTheSelectionOfThePointsInside)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    auto* line = IdentityPlot<tlvPlotLine>(viewport, tlvPlotObject::KIND_LINE);
    line->SetData({10, 50, 100, 200}, {10, 50, 100, 200});
    // The result counts the points inside the rectangle, not those left selected: the second call
    // returns 2 although it switches both points off.
    EXPECT_EQ(line->SelectPointsInRect(120, 120, 0, 0), 3) << "a reversed rectangle is normalised";
    EXPECT_EQ(line->m_selection, (std::vector<bool>{true, true, true, false}));
    // The points at 10 and 50 are inside again and flip back to false. The one at 100 is outside
    // and keeps its selection.
    EXPECT_EQ(line->SelectPointsInRect(0, 0, 50, 50), 2) << "bounds are included";
    EXPECT_EQ(line->m_selection, (std::vector<bool>{false, false, true, false}));
    line->ClearSelection();
    EXPECT_EQ(line->m_selection, (std::vector<bool>(4, false)));
}

TEST(PlotLineTest, DrawsTheLineMarkersAndLabelsAboveThem)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    auto* line = IdentityPlot<tlvPlotLine>(viewport, tlvPlotObject::KIND_LINE);
    // Five x values but three y values: only the first three points may be drawn.
    line->SetData({10, 50, 100, 150, 200}, {20, 60, 100});
    line->m_labelFont.m_visible = true;
    line->m_pointStyles[2].m_symbol = 7; // no marker shape, the label still shows
    line->m_selection[1] = true;

    tlvRecordingRenderer renderer;
    line->Draw(renderer);
    const auto polylines = renderer.Calls("DrawPolyline");
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0].args.size(), 6u) << "three points drawn";

    const auto ellipses = renderer.Calls("FillEllipse");
    ASSERT_EQ(ellipses.size(), 2u);
    // An unselected marker reaches 5 pixels from its point, so (10, 20) gives the box 5, 15, 15,
    // 25.
    EXPECT_EQ(ellipses[0].args, (std::vector<int>{5, 15, 15, 25}));
    EXPECT_EQ(ellipses[1].args, (std::vector<int>{49, 59, 51, 61})) << "selected: half-size 1";
    EXPECT_EQ(ellipses[1].fillColor, 0xff0000ffu);

    const auto labels = renderer.Calls("DrawTextAligned");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "20");
    // The label is anchored at the marker's top edge, 20 - 5 = 15. For the selected point the
    // smaller marker moves it to 60 - 1 = 59.
    EXPECT_EQ(labels[0].args, (std::vector<int>{10, 15, 1, 5}));
    EXPECT_EQ(labels[1].args, (std::vector<int>{50, 59, 1, 5}));
    EXPECT_EQ(labels[2].text, "100");
}

TEST(PlotLineTest, LegendEntryShowsSampleLineMarkerAndName)
{
    tlvPlotLine line(1);
    line.SetData({1}, {1});
    line.m_legend.SetName("FOPR");
    line.m_legend.m_left = 100;
    line.m_legend.m_top = 50;
    tlvRecordingRenderer renderer;
    line.DrawLegend(renderer);
    // Positions are relative to the entry's corner (100, 50): the sample line starts 5 pixels in,
    // is 30 long and lies 12 down. The marker is centred on it at x = 120, and the name starts 2
    // pixels after its end.
    EXPECT_EQ(renderer.Calls("MoveTo")[0].args, (std::vector<int>{105, 62}));
    EXPECT_EQ(renderer.Calls("LineTo")[0].args, (std::vector<int>{135, 62}));
    EXPECT_EQ(renderer.Calls("FillEllipse")[0].args, (std::vector<int>{115, 57, 125, 67}));
    const auto text = renderer.Calls("DrawTextAligned");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].text, "FOPR");
    EXPECT_EQ(text[0].args, (std::vector<int>{137, 62, 0, 4}));

    renderer.Clear();
    line.m_legend.m_visible = false;
    line.DrawLegend(renderer);
    EXPECT_TRUE(renderer.m_calls.empty());
}

TEST(PlotLineExTest, BarPairIsARectangleOfHalfWidthWAroundTheSegment)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    auto* plot = IdentityPlot<tlvPlotLineEx>(viewport, tlvPlotObject::KIND_LINE_EX);
    // Equal limits pin the width to 4 whatever the pair's value is. The width is applied to each
    // side of the segment, so y = 100 gives 96..104.
    plot->m_minWidth = 4;
    plot->m_maxWidth = 4;
    plot->m_pairLabelStyle.m_visible = false;
    plot->SetDataWithValues({50, 150}, {100, 100}, {{0, 1, 1.0, 1.0}});
    tlvRecordingRenderer renderer;
    plot->Draw(renderer);
    const auto polygons = renderer.Calls("DrawPolygon");
    ASSERT_EQ(polygons.size(), 1u);
    const Box box = PolygonBox(polygons[0]);
    EXPECT_EQ(box.left, 50);
    EXPECT_EQ(box.right, 150);
    EXPECT_EQ(box.top, 96);
    EXPECT_EQ(box.bottom, 104);
    EXPECT_EQ(polygons[0].args[2], 50) << "the outline begins at P0";
    EXPECT_EQ(polygons[0].args[3], 100);
}

TEST(PlotLineExTest, PairWidthFollowsTheFirstValueAndColourTheSecond)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    auto* plot = IdentityPlot<tlvPlotLineEx>(viewport, tlvPlotObject::KIND_LINE_EX);
    plot->m_pairLabelStyle.m_visible = false;
    // A pair lists two point indices, then the value for the width and the value for the colour.
    // First values 1 and 3 span the widths 2..6, and second values 0 and 100 span the colour
    // table.
    plot->SetDataWithValues({0, 100, 0, 100}, {50, 50, 150, 150}, {{0, 1, 1.0, 0.0}, {2, 3, 3.0, 100.0}});
    plot->SetColorNodeCount(1);
    // One node is raised to two, the least that can hold both a lowest and a highest colour.
    EXPECT_EQ(plot->m_colorTable.GetNodeCount(), 2u);
    EXPECT_EQ(plot->m_colorTable.m_maxValue, 100.0);
    tlvRecordingRenderer renderer;
    plot->Draw(renderer);
    const auto polygons = renderer.Calls("DrawPolygon");
    ASSERT_EQ(polygons.size(), 2u);
    const Box thin = PolygonBox(polygons[0]);
    const Box thick = PolygonBox(polygons[1]);
    EXPECT_EQ(thin.bottom - thin.top, 2 * 2) << "minimum width 2";
    EXPECT_EQ(thick.bottom - thick.top, 2 * 6) << "maximum width 6";
    EXPECT_EQ(polygons[0].fillColor, plot->m_colorTable.m_minColor.GetPacked());
    EXPECT_EQ(polygons[1].fillColor, plot->m_colorTable.m_maxColor.GetPacked());

    // Equal first values: every pair takes the maximum width.
    plot->SetDataWithValues({0, 100, 0, 100}, {50, 50, 150, 150}, {{0, 1, 2.0, 0.0}, {2, 3, 2.0, 1.0}});
    renderer.Clear();
    plot->Draw(renderer);
    for (const auto& call : renderer.Calls("DrawPolygon")) {
        const Box box = PolygonBox(call);
        EXPECT_EQ(box.bottom - box.top, 12);
    }
}

TEST(PlotLineExTest, EveryPairKindDrawsNearItsSegmentAndBadPairsAreSkipped)
{
    // Kind 9 lies outside the run 0..6 and must still draw one polygon rather than nothing.
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 9}) {
        tlvViewport viewport(1, 0, 0, 400, 300);
        auto* plot = IdentityPlot<tlvPlotLineEx>(viewport, tlvPlotObject::KIND_LINE_EX);
        plot->m_pairKind = kind;
        // A real pair, a pair on one screen point, and pairs naming points that do not exist.
        plot->SetDataWithValues({100, 300, 200}, {150, 150, 150},
                                {{0, 1, 1.0, 10.0}, {2, 2, 5.0, 20.0}, {0, 7, 1.0, 1.0}, {-1, 0, 1.0, 1.0}});
        tlvRecordingRenderer renderer;
        plot->Draw(renderer);
        // These two kinds are drawn with a line instead of a polygon, and kind 6 adds two curves.
        if (kind == 4 || kind == 6) {
            EXPECT_EQ(renderer.Count("DrawPolygon"), 0) << kind;
            EXPECT_EQ(renderer.Calls("LineTo")[0].args, (std::vector<int>{300, 150})) << kind;
            EXPECT_EQ(renderer.Count("DrawCurve"), kind == 6 ? 2 : 0);
        } else {
            const auto polygons = renderer.Calls("DrawPolygon");
            ASSERT_EQ(polygons.size(), 1u) << kind;
            const Box box = PolygonBox(polygons[0]);
            // One pixel of slack at each end allows for rounding of the outline's corners.
            EXPECT_GE(box.left, 99) << kind;
            EXPECT_LE(box.right, 301) << kind;
            EXPECT_GE(box.top, 150 - 18) << kind; // head of 3 x width 6
            EXPECT_LE(box.bottom, 150 + 18) << kind;
        }
        // Value labels: one per pair of two different indices inside the data.
        const auto labels = renderer.Calls("DrawTextAligned");
        // Only the pair {0, 1} qualifies: {2, 2} names one point twice, and 7 and -1 are outside
        // the three points.
        ASSERT_EQ(labels.size(), 1u) << kind;
        EXPECT_EQ(labels[0].text, "1.000");
        EXPECT_EQ(labels[0].args[2], 1);
        EXPECT_EQ(labels[0].args[3], 4);
    }
}

TEST(PlotLineExTest, PairLabelsSitAlongThePairAndZeroPrintsInFull)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    auto* plot = IdentityPlot<tlvPlotLineEx>(viewport, tlvPlotObject::KIND_LINE_EX);
    plot->m_labelPosition = 0.25;
    // Points 1 and 2 have different indices but the same position, so the second pair has no
    // length. The check for a label compares indices, not positions.
    plot->SetDataWithValues({100, 300, 300}, {100, 100, 100}, {{0, 1, 0.0, 1.0}, {1, 2, 2.5, 1.0}});
    tlvRecordingRenderer renderer;
    plot->Draw(renderer);
    const auto labels = renderer.Calls("DrawTextAligned");
    ASSERT_EQ(labels.size(), 2u) << "a pair whose points coincide keeps its label";
    EXPECT_EQ(labels[0].text, "0.000000");
    // A quarter of the way from 100 to 300 is 100 + 0.25 * 200 = 150.
    EXPECT_EQ(labels[0].args[0], 150);
    EXPECT_EQ(labels[1].text, "2.500");
}

TEST(PlotLineExTest, VerticalColourBarCellsLabelsAndHitBox)
{
    // The viewport takes its top before its left: here the top is 10 and the left is 20, followed
    // by width 400 and height 300.
    tlvViewport viewport(1, 10, 20, 400, 300);
    auto* plot = static_cast<tlvPlotLineEx*>(viewport.CreatePlotObject(tlvPlotObject::KIND_LINE_EX));
    plot->m_showColorLegend = true;
    plot->m_legendLayout = 1;
    tlvRecordingRenderer renderer;
    plot->DrawLegend(renderer);

    // Labels "0.000" .. "100.000": the widest is 7 characters of 6 pixels.
    const int barLeft = 20 + 400 - 42 - 30;
    const int barTop = 10 + 32;
    const int barHeight = 120;
    EXPECT_EQ(plot->m_legendBox.m_left, barLeft);
    EXPECT_EQ(plot->m_legendBox.m_top, barTop);
    EXPECT_EQ(plot->m_legendBox.m_right, barLeft + 20);
    EXPECT_EQ(plot->m_legendBox.m_bottom, barTop + barHeight);

    std::vector<tlvRecordedCall> cells;
    for (const auto& call : renderer.Calls("DrawRect"))
        if (call.args[4] == 1 && call.args[0] == barLeft)
            cells.push_back(call);
    ASSERT_EQ(cells.size(), 11u);
    const tlvColorTable& table = plot->m_colorTable;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].fillColor, table.GetColor(i * 100.0 / 11).GetPacked()) << i;
        // Cells stack upwards from the bottom of the bar. Each offset is computed from the full
        // height and then truncated, so rounding does not add up: cell 1 ends at 162 - int(10.9) =
        // 152.
        EXPECT_EQ(cells[i].args[3], barTop + barHeight - static_cast<int>(i * barHeight / 11.0)) << i;
    }
    const auto texts = renderer.Texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts.front(), "0.000");
    EXPECT_EQ(texts.back(), "100.000");
    const auto labels = renderer.Calls("DrawTextAligned");
    // The six labels stand 120 / 5 = 24 pixels apart. The two end labels use different vertical
    // alignments from each other.
    EXPECT_EQ(labels.front().args, (std::vector<int>{barLeft + 25, barTop + barHeight, 0, 5}));
    EXPECT_EQ(labels.back().args, (std::vector<int>{barLeft + 25, barTop, 0, 3}));
    EXPECT_EQ(labels[1].args[1], barTop + barHeight - 24);

    // Drawing the legend must come first, since it fills the box that the hit test compares with.
    EXPECT_EQ(plot->HitTest(barLeft + 5, barTop + 5), 4);
    EXPECT_EQ(viewport.m_hitKind, 4);
    EXPECT_EQ(plot->HitTest(barLeft - 1, barTop + 5), -1);
    // Still hit after the legend is hidden, until the next legend draw.
    plot->m_showColorLegend = false;
    // The point is the bar's bottom right corner, so this also shows that the far edges count as
    // inside.
    EXPECT_EQ(plot->HitTest(barLeft + 20, barTop + barHeight), 4);
}

TEST(PlotLineExTest, HorizontalColourBarUnderTheAxisAndAtTheBottom)
{
    tlvViewport viewport(1, 10, 20, 400, 300);
    auto* plot = static_cast<tlvPlotLineEx*>(viewport.CreatePlotObject(tlvPlotObject::KIND_LINE_EX));
    plot->m_showColorLegend = true;
    plot->m_colorTable.m_legendPosition = 0;
    tlvRecordingRenderer renderer;
    plot->DrawLegend(renderer);
    // The expected values are read from the axis after drawing, so the test follows the axis
    // layout instead of repeating its numbers. The bar starts below the axis band and is inset by
    // 5% of the axis length at both ends.
    const tlvPlotAxis2D& axis = plot->XAxis();
    const int margin = static_cast<int>(axis.m_length * 0.05);
    const int barLeft = axis.m_originB.x + margin;
    const int barTop = axis.m_originB.y + axis.m_band;
    const int barLength = axis.m_length - 2 * margin;
    EXPECT_EQ(plot->m_legendBox.m_left, barLeft);
    EXPECT_EQ(plot->m_legendBox.m_top, barTop);
    EXPECT_EQ(plot->m_legendBox.m_right, barLeft + barLength);
    const auto labels = renderer.Calls("DrawTextAligned");
    ASSERT_EQ(labels.size(), 6u);
    // The horizontal alignment changes from 0 at the first label to 1 at an inner one and 2 at the
    // last, which are anchored at the bar's start, a fifth along it and its end.
    EXPECT_EQ(labels[0].args, (std::vector<int>{barLeft, barTop + 25, 0, 3}));
    EXPECT_EQ(labels[1].args, (std::vector<int>{barLeft + barLength / 5, barTop + 25, 1, 3}));
    EXPECT_EQ(labels[5].args, (std::vector<int>{barLeft + barLength, barTop + 25, 2, 3}));

    renderer.Clear();
    plot->m_colorTable.m_legendPosition = 1;
    plot->m_legendLayout = 2;
    plot->DrawLegend(renderer);
    // At the bottom the bar is placed from the viewport's lower edge, 10 + 300, not from the axis.
    EXPECT_EQ(plot->m_legendBox.m_top, 10 + 300 - 12 - 30);
    // Tall ticks at every label.
    int ticks = 0;
    // A tick is recognised by a line ending 25 pixels below the bar's top, which is where the
    // labels were anchored above.
    for (const auto& call : renderer.Calls("LineTo"))
        ticks += call.args[1] == plot->m_legendBox.m_top + 25 ? 1 : 0;
    EXPECT_EQ(ticks, 6);

    renderer.Clear();
    plot->m_legendLayout = 3;
    plot->DrawLegend(renderer);
    EXPECT_EQ(renderer.Count("DrawRect"), 0) << "no other layout draws";
}

TEST(PlotLineTest, ShortLabelAndStyleListsAreNeverReadPastTheirEnd)
{
    tlvViewport viewport(1, 0, 0, 400, 300);
    auto* line = IdentityPlot<tlvPlotLine>(viewport, tlvPlotObject::KIND_LINE);
    // Four points get one label, one style and no selection flags, so each list runs out before
    // the points do.
    line->SetLabeledData({10, 20, 30, 40}, {10, 20, 30, 40}, {"only"});
    tlvPointStyle square = tlvPlotLine::DefaultPointStyle();
    square.m_symbol = 1;
    line->SetPointStyles({square}); // one style for four points
    line->m_selection.clear();
    line->m_labelFont.m_visible = true;
    tlvRecordingRenderer renderer;
    line->Draw(renderer);
    line->DrawLegend(renderer);
    EXPECT_EQ(renderer.Texts(), (std::vector<std::string>{"only"}));
    EXPECT_EQ(renderer.Count("DrawRect"), 2) << "the first point and the legend sample use the square";
    EXPECT_EQ(renderer.Count("FillEllipse"), 3) << "points without a style of their own use the default";
    // The selection list was emptied above, yet all four points are found: the search may not
    // depend on its length.
    EXPECT_EQ(line->SelectPointsInRect(0, 0, 400, 300), 4);
}
