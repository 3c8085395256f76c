/*
 * Checks how a colour table turns a value range into stepped node colours and text labels, and how
 * its HSL conversions behave. Settings are plain fields that take effect when Build computes the
 * nodes and BuildLabels the texts, so the tests change fields first and then call these again.
 * GetColor then looks values up among the built nodes.
 */
#include "canvas/tlvColorTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

using talven::canvas::tlvColorRGBi;
using talven::canvas::tlvColorTable;

namespace {

// Returns a table with default settings: 11 nodes over 0 to 100, blue to red through HSL.
tlvColorTable BuiltTable()
{
    tlvColorTable table;
    table.Build();
    table.BuildLabels();
    return table;
}

} // namespace

TEST(ColorTable, DefaultTableRampsFromBlueToRedInTenSteps)
{
    const tlvColorTable table = BuiltTable();
    ASSERT_EQ(table.m_nodeValues.size(), 11u);
    for (int j = 0; j <= 10; ++j)
        EXPECT_DOUBLE_EQ(table.m_nodeValues[j], 10.0 * j) << j;
    // Packed colours hold alpha in the top byte and red in the lowest, so 0xffff0000 is opaque
    // blue and 0xff0000ff opaque red.
    EXPECT_EQ(table.m_nodeColors[0].GetPacked(), 0xffff0000u);
    EXPECT_EQ(table.m_nodeColors[10].GetPacked(), 0xff0000ffu);
    // The hue runs 160 -> 0 without wrapping, so the middle node is pure green.
    EXPECT_EQ(table.m_nodeColors[5].GetPacked(), 0xff00ff00u);
    // Hues 160 - 16j, read back through the single-precision conversion (which may truncate one low).
    for (int j = 1; j < 10; ++j)
        EXPECT_NEAR(tlvColorTable::RgbToHsl(table.m_nodeColors[j]).m_hue, 160 - 16 * j, 1) << j;
    EXPECT_EQ(table.m_keyValues, (std::vector<double>{0.0, 100.0}));
    ASSERT_EQ(table.m_keyColors.size(), 2u);
}

// A node's colour holds from its own value up to just below the next: 9.99 is still node 0 and
// 10.0 is node 1. Values outside the range take the nearest end node, and node 10 is reached only
// from 100 upwards.
TEST(ColorTable, GetColorIsSteppedWithTheMaximumColourOnlyAtTheTop)
{
    const tlvColorTable table = BuiltTable();
    const struct {
        double value;
        int node;
    } cases[] = {{0.0, 0}, {-5.0, 0}, {9.99, 0}, {10.0, 1}, {55.0, 5}, {99.99, 9}, {100.0, 10}, {250.0, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(table.GetColor(c.value), table.m_nodeColors[c.node]) << c.value;
}

// Two nodes make a single step, so there is no blending even at 99.9.
TEST(ColorTable, TwoNodesGiveTheMinimumColourBelowTheMaximum)
{
    tlvColorTable table;
    table.m_nodeCount = 2;
    table.Build();
    EXPECT_EQ(table.GetColor(99.9), table.m_minColor);
    EXPECT_EQ(table.GetColor(100.0), table.m_maxColor);
}

TEST(ColorTable, RgbModeTruncatesTheMiddleChannel)
{
    tlvColorTable table;
    table.m_interpolationMode = 1;
    table.m_nodeCount = 3;
    table.m_minColor = tlvColorRGBi(0xff000000u);
    table.m_maxColor = tlvColorRGBi(0xffffffffu);
    table.Build();
    const tlvColorRGBi& middle = table.m_nodeColors[1];
    // Halfway between 0 and 255 is 127.5, which is cut to 127 rather than rounded to 128.
    EXPECT_EQ(middle.m_red, 127);
    EXPECT_EQ(middle.m_green, 127);
    EXPECT_EQ(middle.m_blue, 127);
}

TEST(ColorTable, EqualEndColoursInHslModeGiveThatColourEverywhere)
{
    tlvColorTable table;
    table.m_minColor = table.m_maxColor = tlvColorRGBi(200, 100, 50);
    table.Build();
    for (const tlvColorRGBi& c : table.m_nodeColors) {
        // The colour passes through HSL and back even when both ends are equal, so small
        // conversion losses are allowed.
        EXPECT_LE(std::abs(c.m_red - 200), 2);
        EXPECT_LE(std::abs(c.m_green - 100), 2);
        EXPECT_LE(std::abs(c.m_blue - 50), 2);
    }
}

TEST(ColorTable, LabelsFollowCountDecimalsAndKeyValues)
{
    tlvColorTable table = BuiltTable();
    // The label count is separate from the node count: six labels split 0 to 100 into five steps
    // of 20.
    EXPECT_EQ(table.m_labels,
        (std::vector<std::string>{"0.000", "20.000", "40.000", "60.000", "80.000", "100.000"}));

    table.m_decimals = 0;
    table.BuildLabels();
    EXPECT_EQ(table.m_labels, (std::vector<std::string>{"0", "20", "40", "60", "80", "100"}));

    table.m_labelCount = 1;
    table.BuildLabels();
    // A single label has no step to divide the range by; it shows the maximum.
    EXPECT_EQ(table.m_labels, (std::vector<std::string>{"100"}));

    table.m_labelsAtKeyValues = true;
    table.BuildLabels();
    EXPECT_EQ(table.m_labels, (std::vector<std::string>{"0", "100"}));
    // Labelling at key values overwrites the requested count with the number of keys.
    EXPECT_EQ(table.m_labelCount, 2);
}

TEST(ColorTable, HugeLabelValuesAreCutAtTheBufferSize)
{
    tlvColorTable table;
    table.m_maxValue = 1e300;
    table.m_decimals = 10;
    table.Build();
    table.BuildLabels();
    // The full text would run to over 300 characters. It is cut to 39, which is what a 40-byte
    // buffer holds beside its terminator.
    EXPECT_EQ(table.m_labels.back().size(), 39u);
}

TEST(ColorTable, NodeColourBeyondTheNodesThrows)
{
    const tlvColorTable table = BuiltTable();
    EXPECT_NO_THROW(table.GetNodeColor(10));
    // Caught by hand because the message is checked as well as the type.
    try {
        table.GetNodeColor(11);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Color table error: invalid index");
    }
}

TEST(ColorTable, HslConversionsRoundTripWithinTruncation)
{
    // The set covers the pure primaries, a grey, which has no saturation, and a mixed colour. Only
    // pure red is required to return exactly.
    for (std::uint32_t packed : {0xff0000ffu, 0xff00ff00u, 0xffff0000u, 0xff808080u, 0xff3399ccu}) {
        const tlvColorRGBi colour(packed);
        const tlvColorRGBi back = tlvColorTable::HslToRgb(tlvColorTable::RgbToHsl(colour));
        EXPECT_LE(std::abs(back.m_red - colour.m_red), 8) << std::hex << packed;
        EXPECT_LE(std::abs(back.m_green - colour.m_green), 8) << std::hex << packed;
        EXPECT_LE(std::abs(back.m_blue - colour.m_blue), 8) << std::hex << packed;
        EXPECT_EQ(back.m_alpha, 0xff);
    }
    EXPECT_EQ(tlvColorTable::HslToRgb(tlvColorTable::RgbToHsl(tlvColorRGBi(0xff0000ffu))).GetPacked(), 0xff0000ffu);
}
