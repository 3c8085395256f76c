/*
 * Pins down the style values and the helpers that turn them into text or renderer calls: packed
 * colours, font copying, number formats, point markers and text alignment. The marker tests change
 * a few fields of a default style, draw into a recording renderer and compare the recorded
 * arguments. They therefore also depend on the defaults of the fields they leave alone, such as
 * marker size and fill colour.
 */
#include "canvas/tlvColorRGBi.h"
#include "canvas/tlvDigitalStyle.h"
#include "canvas/tlvFontStyle.h"
#include "canvas/tlvPointStyle.h"
#include "tests/canvas/support/tlvRecordingRenderer.h"

#include <gtest/gtest.h>

using namespace talven::canvas;
using talven::canvas::testing::tlvRecordingRenderer;

TEST(Styles, PackedColoursKeepRedInTheLowestByte)
{
    const tlvColorRGBi red(255, 0, 0);
    // Alpha sits in the top byte and is 0xff when it is not given.
    EXPECT_EQ(red.GetPacked(), 0xff0000ffu);
    EXPECT_EQ(tlvColorRGBi().GetPacked(), 0xff000000u);
    EXPECT_EQ(tlvColorRGBi(0xa8ffffffu).m_alpha, 0xa8);
}

TEST(Styles, FontAssignmentCopiesTextSettingsButNotVisibilityAndRefreshesTheLogicalFont)
{
    tlvFontStyle source;
    source.m_face = "Consolas";
    source.m_fontSize = 14;
    source.m_color = 0xff123456;
    source.m_bold = true;
    source.m_italic = true;
    source.m_underline = true;
    source.m_visible = false;
    source.m_width = 9;

    tlvFontStyle target;
    target = source;
    EXPECT_EQ(target.m_face, "Consolas");
    EXPECT_EQ(target.m_fontSize, 14);
    EXPECT_EQ(target.m_color, 0xff123456u);
    EXPECT_TRUE(target.m_bold && target.m_italic && target.m_underline);
    // Visibility and width keep the target's own values, true and 1, instead of the source's false
    // and 9.
    EXPECT_TRUE(target.m_visible);
    EXPECT_EQ(target.m_width, 1);
    EXPECT_EQ(target.m_logFont.m_weight, 800);
    EXPECT_TRUE(target.m_logFont.m_italic);
    EXPECT_EQ(target.m_logFont.m_height, 16);
    EXPECT_EQ(target.m_logFont.m_charSet, 134);

    // The logical font is derived from the other fields, so a second assignment must also take the
    // weight back down; setting it for bold alone would leave it at 800.
    source.m_bold = false;
    target = source;
    EXPECT_EQ(target.m_logFont.m_weight, 400);
}

TEST(Styles, NumberFormatsAreBoundedAndCoverZeroDigits)
{
    EXPECT_EQ(MakeFixedFormat(0), "%.0lf");
    EXPECT_EQ(tlvDigitalStyle().m_format, "%.3lf");
    EXPECT_EQ(FormatNumber("%.0lf", 2.4), "2");
    // 1e300 has 301 digits before the point, so the text is cut off at 39 characters.
    EXPECT_EQ(FormatNumber(MakeFixedFormat(20), 1e300).size(), 39u);
}

TEST(Styles, PointMarkerShapesAtTheirBoxes)
{
    // The default marker is 10 pixels across, so around (100, 100) it spans 95 to 105. Symbol 3 is
    // symbol 2 turned upside down, with its tip at 104 instead of 96.
    const struct {
        int symbol;
        const char* op;
        std::vector<int> args;
    } cases[] = {
        {0, "FillEllipse", {95, 95, 105, 105}},
        {1, "DrawRect", {95, 95, 105, 105, 1}},
        // h = trunc(sqrt(3) * 10 * 0.5) = 8, f = 4
        {2, "FillTriangle", {95, 104, 105, 104, 100, 96}},
        {3, "FillTriangle", {95, 96, 105, 96, 100, 104}},
    };
    for (const auto& c : cases) {
        tlvPointStyle style;
        style.m_symbol = c.symbol;
        tlvRecordingRenderer renderer;
        DrawPointMarker(renderer, style, 100, 100);
        const auto calls = renderer.Calls(c.op);
        ASSERT_EQ(calls.size(), 1u) << c.symbol;
        EXPECT_EQ(calls[0].args, c.args) << c.symbol;
        EXPECT_EQ(calls[0].fillColor, 0xffffffffu);
        EXPECT_EQ(calls[0].penWidth, 1);
    }
}

TEST(Styles, CrossUsesThePenAndUnknownSymbolsDrawNoShape)
{
    tlvPointStyle cross;
    cross.m_symbol = 4;
    tlvRecordingRenderer renderer;
    DrawPointMarker(renderer, cross, 100, 100);
    ASSERT_EQ(renderer.Count("LineTo"), 2);
    // The first stroke rises from lower left to upper right, since screen y grows downward.
    EXPECT_EQ(renderer.Calls("MoveTo")[0].args, (std::vector<int>{95, 105}));
    EXPECT_EQ(renderer.Calls("LineTo")[0].args, (std::vector<int>{105, 95}));

    tlvPointStyle unknown;
    unknown.m_symbol = 7;
    unknown.m_border.m_visible = false;
    renderer.Clear();
    DrawPointMarker(renderer, unknown, 100, 100);
    // The renderer is still set up for an unknown symbol, and a hidden border gives pen width 0;
    // just the shape is left out.
    EXPECT_EQ(renderer.Count("SelectCurrent"), 2);
    EXPECT_EQ(renderer.Calls("SetPenWidth")[0].args[0], 0);
    for (const char* op : {"FillEllipse", "DrawRect", "FillTriangle", "LineTo"})
        EXPECT_EQ(renderer.Count(op), 0) << op;

    unknown.m_visible = false;
    renderer.Clear();
    DrawPointMarker(renderer, unknown, 100, 100);
    // A hidden style, by contrast, makes no renderer call, not even the set-up ones.
    EXPECT_TRUE(renderer.m_calls.empty());
}

TEST(Styles, TextBoxAlignmentAroundTheAnchor)
{
    // The text is 40 by 12 pixels. Codes 2 and 5 subtract its full size (100 - 40 = 60, 50 - 12 =
    // 38), codes 1 and 4 half of it (80 and 44), and 0 and 3 nothing. The unknown codes 7 and 9
    // act like 0 and 3.
    const struct {
        int h, v, left, top;
    } cases[] = {{2, 5, 60, 38}, {0, 3, 100, 50}, {1, 4, 80, 44}, {7, 9, 100, 50}};
    tlvRecordingRenderer renderer;
    renderer.m_textSizes["label"] = {40, 12};
    for (const auto& c : cases) {
        renderer.Clear();
        renderer.DrawTextAligned(100, 50, "label", c.h, c.v);
        const auto call = renderer.Calls("DrawTextAligned").at(0);
        EXPECT_EQ(call.textLeft, c.left) << c.h << "," << c.v;
        EXPECT_EQ(call.textTop, c.top) << c.h << "," << c.v;
    }
}
