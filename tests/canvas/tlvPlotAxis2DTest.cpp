/*
 * Checks the exact pixels, texts and alignments that a plot axis sends to a recording renderer,
 * for horizontal and vertical axes, compact mode, titles and tick thinning, plus the offset of an
 * annotation. Sides are numbered 0 top, 1 bottom, 2 left and 3 right; m_originA places the top or
 * left side and m_originB the bottom or right one. An axis draws its ticks before its line and its
 * labels before its title, and several checks pick calls by that order. In the recorded text
 * calls, the horizontal codes 0, 1, 2 mean left, centre, right and the vertical codes 3, 4, 5 mean
 * top, middle, bottom.
 */
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotAnotation.h"
#include "tests/canvas/support/tlvRecordingRenderer.h"

#include <gtest/gtest.h>

using namespace talven::canvas;
using talven::canvas::testing::tlvRecordedCall;
using talven::canvas::testing::tlvRecordingRenderer;

namespace {

// A bottom x axis 0..10 of length 400 whose bottom side starts at (0, 300).
tlvPlotAxis2D BottomAxis()
{
    // Tick count and label digits stay at their defaults, five ticks and two decimals. Side 0 is
    // switched off so that only the bottom side is drawn.
    tlvPlotAxis2D axis(tlvPlotAxis2D::HORIZONTAL);
    axis.m_min = 0;
    axis.m_max = 10;
    axis.m_length = 400;
    axis.m_originB = {0, 300};
    axis.SetSideFlag(0, false);
    return axis;
}

std::vector<int> Args(const tlvRecordedCall& call)
{
    return call.args;
}

} // namespace

// Four divisions of 400 pixels put a tick every 100, each 3 pixels long from y = 300 to 303, where
// the labels hang.
TEST(PlotAxis, BottomAxisLabelsTicksAndLine)
{
    tlvPlotAxis2D axis = BottomAxis();
    tlvRecordingRenderer renderer;
    axis.Draw(renderer);
    const auto labels = renderer.Calls("DrawTextAligned");
    ASSERT_EQ(labels.size(), 5u);
    const struct {
        const char* text;
        int x, h;
    } expected[] = {{"0.00", 1, 0}, {"2.50", 100, 1}, {"5.00", 200, 1}, {"7.50", 300, 1}, {"10.00", 399, 2}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(labels[i].text, expected[i].text);
        EXPECT_EQ(Args(labels[i]), (std::vector<int>{expected[i].x, 303, expected[i].h, 3})) << i;
    }
    const auto moves = renderer.Calls("MoveTo");
    const auto lines = renderer.Calls("LineTo");
    // Five ticks and then the axis line, which is why index 5 is the line.
    ASSERT_EQ(moves.size(), 6u);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(Args(moves[j]), (std::vector<int>{100 * j, 300}));
        EXPECT_EQ(Args(lines[j]), (std::vector<int>{100 * j, 303}));
    }
    EXPECT_EQ(Args(moves[5]), (std::vector<int>{0, 300}));
    EXPECT_EQ(Args(lines[5]), (std::vector<int>{400, 300}));
    EXPECT_EQ(renderer.Count("DrawRect"), 0) << "the frame is hidden by default";
}

TEST(PlotAxis, ReversedCompactAndZeroDigitLabels)
{
    tlvPlotAxis2D reversed = BottomAxis();
    // Only the values swap ends; the drawing order along the axis still starts at the left.
    reversed.m_reversed = true;
    tlvRecordingRenderer renderer;
    reversed.Draw(renderer);
    EXPECT_EQ(renderer.Texts(), (std::vector<std::string>{"10.00", "7.50", "5.00", "2.50", "0.00"}));

    tlvPlotAxis2D compact = BottomAxis();
    // Compact mode drops the two end labels of a horizontal axis, so the first text is 2.50 at x =
    // 100. The side lies at 299 and its ticks end 3 pixels higher, at 296.
    compact.m_compact = true;
    renderer.Clear();
    compact.Draw(renderer);
    EXPECT_EQ(renderer.Texts(), (std::vector<std::string>{"2.50", "5.00", "7.50"}));
    // The bottom side moves up by one and ticks and labels point into the box.
    EXPECT_EQ(Args(renderer.Calls("DrawTextAligned")[0]), (std::vector<int>{100, 296, 1, 5}));
    EXPECT_EQ(Args(renderer.Calls("LineTo")[0]), (std::vector<int>{0, 296}));

    tlvPlotAxis2D whole = BottomAxis();
    whole.m_max = 100;
    whole.m_labelDigits = 0;
    // Called after changing the digits and before drawing, so the labels use the new format: 100
    // over four divisions gives whole steps of 25.
    whole.UpdateLabelFormat();
    renderer.Clear();
    whole.Draw(renderer);
    EXPECT_EQ(renderer.Texts(), (std::vector<std::string>{"0", "25", "50", "75", "100"}));
}

TEST(PlotAxis, TopSideAndTitle)
{
    tlvPlotAxis2D axis = BottomAxis();
    axis.SetSideFlag(0, true);
    axis.SetSideFlag(1, false);
    axis.m_originA = {0, 50};
    axis.m_title.m_text = "time";
    axis.m_frameStyle.m_visible = true;
    tlvRecordingRenderer renderer;
    axis.Draw(renderer);
    // The frame covers the strip above the top side, from y = 0 down to the side at 50.
    EXPECT_EQ(Args(renderer.Calls("DrawRect")[0]), (std::vector<int>{0, 0, 400, 50, 0}));
    const auto texts = renderer.Calls("DrawTextAligned");
    ASSERT_EQ(texts.size(), 6u);
    // Labels sit above the tick, at 50 - 3 = 47, with their bottom edge there.
    EXPECT_EQ(Args(texts[0]), (std::vector<int>{1, 47, 0, 5}));
    // Title above the labels: y = 50 - (3 + 12), centred, bottom at the anchor.
    EXPECT_EQ(texts[5].text, "time");
    EXPECT_EQ(Args(texts[5]), (std::vector<int>{200, 35, 1, 5}));
}

TEST(PlotAxis, CompactTitleSitsBeyondTheLabelsInsideTheBox)
{
    // Compact labels point into the box; the title must lie further in, not on the middle label.
    for (int side : {0, 1}) {
        tlvPlotAxis2D axis = BottomAxis();
        axis.m_compact = true;
        // Seven ticks less the two dropped ends leave five labels, and an odd count puts one of
        // them, 5.00, exactly at the centre. It shares its x with the title, so only the vertical
        // distance keeps the two apart.
        axis.m_tickCount = 7;
        axis.SetSideFlag(0, side == 0);
        axis.SetSideFlag(1, side == 1);
        axis.m_originA = {0, 0};
        axis.m_title.m_text = "X";
        tlvRecordingRenderer renderer;
        axis.Draw(renderer);
        const auto texts = renderer.Calls("DrawTextAligned");
        ASSERT_EQ(texts.size(), 6u) << side;
        const tlvRecordedCall& middle = texts[2]; // "5.00" at the centre, like the title
        const tlvRecordedCall& title = texts[5];
        ASSERT_EQ(title.text, "X");
        EXPECT_EQ(middle.args[0], title.args[0]) << side;
        // On the bottom side, further into the box means higher up, so the title must end above
        // the label; on the top side the order is reversed.
        const bool apart = side == 1 ? title.textTop + renderer.m_textHeight <= middle.textTop
                                     : middle.textTop + renderer.m_textHeight <= title.textTop;
        EXPECT_TRUE(apart) << "side " << side << ": title top " << title.textTop << ", label top " << middle.textTop;
    }
}

TEST(PlotAxis, TitleWithEmptyTextIsNeverDrawn)
{
    tlvPlotAxis2D axis = BottomAxis();
    // Font visibility alone must not bring out a title that has no text.
    axis.m_title.m_font.m_visible = true;
    tlvRecordingRenderer renderer;
    axis.Draw(renderer);
    EXPECT_EQ(renderer.Texts(), (std::vector<std::string>{"0.00", "2.50", "5.00", "7.50", "10.00"}));
}

TEST(PlotAxis, LabelsThatWouldRunIntoEachOtherGetFewerTicks)
{
    // Seven-character labels are 42 pixels wide: ten divisions of 400 pixels leave 40 between
    // ticks, too few; five (80 pixels) fit with a gap. A vertical axis of plain labels 12 pixels
    // high keeps its ticks every 30 pixels as asked.
    tlvPlotAxis2D axis = BottomAxis();
    axis.m_min = 1000;
    axis.m_max = 2000;
    axis.m_tickCount = 11;
    tlvRecordingRenderer renderer;
    axis.Draw(renderer);
    const auto labels = renderer.Calls("DrawTextAligned");
    ASSERT_EQ(labels.size(), 6u);
    // Five divisions of a range of 1000 are 200 each, so thinning recomputes the values instead of
    // skipping labels made for ten divisions.
    EXPECT_EQ(labels[1].text, "1200.00");
    // The tightest places are next to the ends, whose labels are shifted inwards: the first covers
    // 1 to 43, and the second, centred at 80, starts at 59.
    for (std::size_t i = 1; i < labels.size(); ++i)
        EXPECT_GE(labels[i].textLeft, labels[i - 1].textLeft + 7 * renderer.m_charWidth) << i;
    EXPECT_EQ(renderer.Count("LineTo"), 7) << "a tick under every label, and the axis line";

    tlvPlotAxis2D vertical(tlvPlotAxis2D::VERTICAL);
    vertical.m_max = 1;
    vertical.m_length = 300;
    vertical.m_tickCount = 11;
    vertical.m_rotatedLabels = false;
    vertical.SetSideFlag(3, false);
    renderer.Clear();
    vertical.Draw(renderer);
    EXPECT_EQ(renderer.Count("DrawTextAligned"), 11);
    // Ten divisions would now be only 10 pixels apart, less than the height of a label.
    vertical.m_length = 100;
    renderer.Clear();
    vertical.Draw(renderer);
    EXPECT_EQ(renderer.Count("DrawTextAligned"), 5) << "four divisions of 25 pixels hold labels 12 high";
}

// One tick means zero divisions, so the step must not be computed by dividing by the tick count
// less one. Zero and negative counts are treated the same way.
TEST(PlotAxis, TooFewTicksDrawOnlyTheLine)
{
    for (int ticks : {1, 0, -3}) {
        tlvPlotAxis2D axis = BottomAxis();
        axis.m_tickCount = ticks;
        tlvRecordingRenderer renderer;
        axis.Draw(renderer);
        EXPECT_EQ(renderer.Count("DrawTextAligned"), 0) << ticks;
        EXPECT_EQ(renderer.Count("LineTo"), 1) << ticks;
    }
}

// Values grow upwards while pixel y grows downwards, so label i is at 300 - 75i. The text is
// turned by 90 degrees and the alignment runs along it: the lowest label starts at the bottom end
// and the highest ends at the top, keeping both within the side.
TEST(PlotAxis, VerticalLabelsRiseFromTheBottomOfTheBox)
{
    tlvPlotAxis2D axis(tlvPlotAxis2D::VERTICAL);
    axis.m_min = 0;
    axis.m_max = 1;
    axis.m_length = 300;
    axis.m_originA = {0, 0};
    axis.SetSideFlag(3, false);
    tlvRecordingRenderer renderer;
    axis.Draw(renderer);
    const auto rotated = renderer.Calls("DrawTextRotated");
    ASSERT_EQ(rotated.size(), 5u);
    const int hs[] = {0, 1, 1, 1, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Args(rotated[i]), (std::vector<int>{-5, 300 - 75 * i, hs[i], 5})) << i;
        EXPECT_EQ(rotated[i].angle, 90.0);
    }
    EXPECT_EQ(rotated[0].text, "0.00");
    EXPECT_EQ(rotated[4].text, "1.00");
    EXPECT_EQ(Args(renderer.Calls("LineTo").back()), (std::vector<int>{0, 0}));
    EXPECT_EQ(Args(renderer.Calls("MoveTo").back()), (std::vector<int>{0, 300}));

    // Plain labels end 5 pixels left of the side. The lowest stands on its tick, the middle ones
    // are centred and the highest hangs below its tick, so none sticks out past the ends.
    axis.m_rotatedLabels = false;
    axis.m_title.m_text = "depth";
    renderer.Clear();
    axis.Draw(renderer);
    const auto plain = renderer.Calls("DrawTextAligned");
    ASSERT_EQ(plain.size(), 5u);
    EXPECT_EQ(Args(plain[0]), (std::vector<int>{-5, 300, 2, 5}));
    EXPECT_EQ(Args(plain[2]), (std::vector<int>{-5, 150, 2, 4}));
    EXPECT_EQ(Args(plain[4]), (std::vector<int>{-5, 0, 2, 3}));
    // Title left of the widest label ("0.00": 24 pixels): x = -(3 + 3 + 12 + 24), centred on the side.
    const auto title = renderer.Calls("DrawTextRotated");
    ASSERT_EQ(title.size(), 1u);
    // The title text is 5 characters of 6 pixels, 30 long, and runs upwards, so it starts 15
    // pixels below the centre: 150 + 15 = 165.
    EXPECT_EQ(Args(title[0]), (std::vector<int>{-42, 165, 0, 3}));
    EXPECT_EQ(title[0].angle, 90.0);
}

// Plain compact labels keep both ends, unlike the horizontal compact axis, which drops them.
TEST(PlotAxis, CompactPlainVerticalLabelsFaceIntoTheBox)
{
    for (int side : {2, 3}) {
        tlvPlotAxis2D axis(tlvPlotAxis2D::VERTICAL);
        axis.m_max = 1;
        axis.m_length = 300;
        axis.m_originA = {0, 0};
        axis.m_originB = {400, 0};
        axis.SetSideFlag(side == 2 ? 3 : 2, false);
        axis.m_compact = true;
        axis.m_rotatedLabels = false;
        tlvRecordingRenderer renderer;
        axis.Draw(renderer);
        const auto labels = renderer.Calls("DrawTextAligned");
        ASSERT_EQ(labels.size(), 5u) << "compact plain labels keep both ends";
        // left: x0 + 5, left-aligned; right: x0 - 1 - 5, right-aligned.
        const std::vector<int> expected = side == 2 ? std::vector<int>{5, 300, 0, 5} : std::vector<int>{394, 300, 2, 5};
        EXPECT_EQ(Args(labels[0]), expected) << side;
        // Ticks also point inwards: 0 + 3 on the left, and 400 - 1 - 3 = 396 on the right, where
        // the side itself moves in by one pixel.
        EXPECT_EQ(Args(renderer.Calls("LineTo")[0]), (std::vector<int>{side == 2 ? 3 : 396, 300})) << side;
    }
}

TEST(PlotAxis, RelativeAnnotationIsDrawnFromItsAnchor)
{
    tlvPlotAnotation note;
    note.m_text = "note";
    note.m_x = 10;
    note.m_y = 20;
    note.m_anchorY = 100;
    note.m_anchorX = 50;
    // With this set, the position is an offset added to the anchor: 50 + 10 = 60 and 100 + 20 =
    // 120.
    note.m_relative = 1;
    tlvRecordingRenderer renderer;
    note.Draw(renderer);
    EXPECT_EQ(Args(renderer.Calls("DrawTextAligned")[0]), (std::vector<int>{60, 120, 0, 3}));

    note.m_text.clear();
    renderer.Clear();
    note.Draw(renderer);
    // An empty text must produce no renderer calls at all, not just no text call.
    EXPECT_TRUE(renderer.m_calls.empty());
}
