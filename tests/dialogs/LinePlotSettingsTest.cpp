// The curve style tree (store and apply) and the line plot settings dialog over one viewport.
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "canvas/tlvViewport.h"
#include "dialogs/uiColorButton.h"
#include "dialogs/uiDlgLinePlotSettings.h"
#include "pages/LineSettings.h"
#include "pages/pdxCurveSource.h"
#include "platform/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using boost::property_tree::ptree;
using talven::canvas::tlvPlotLine;
using talven::canvas::tlvPlotObject;
using talven::canvas::tlvPointStyle;
using talven::canvas::tlvViewport;

namespace {

// Point i is (i, i * i). A count of 0 gives a line with no points at all, which the store test
// needs. The name is set on the line and on its legend alike.
tlvPlotLine& AddLine(tlvViewport& viewport, const std::string& name, int points)
{
    auto* line = static_cast<tlvPlotLine*>(viewport.CreatePlotObject(tlvPlotObject::KIND_LINE));
    std::vector<double> xs, ys;
    for (int i = 0; i < points; ++i) {
        xs.push_back(i);
        ys.push_back(i * i);
    }
    line->SetData(xs, ys);
    line->m_name = name;
    line->m_legend.SetName(name);
    return *line;
}

// The arrows beside an edit, found in its row of the layout.
QToolButton* Arrow(QLineEdit* edit, bool up)
{
    // The edit's parent must have the grid that holds the edit as its own layout. Neither cast is
    // checked, so a change of layout type, or moving the arrows out of columns 2 (up) and 3
    // (down), breaks this helper and not just a check.
    auto* layout = static_cast<QGridLayout*>(edit->parentWidget()->layout());
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    layout->getItemPosition(layout->indexOf(edit), &row, &column, &rowSpan, &columnSpan);
    return static_cast<QToolButton*>(layout->itemAtPosition(row, up ? 2 : 3)->widget());
}

} // namespace

// Takes one curve through the whole circle: set values on the source, store them, check the stored
// texts, apply the tree to a second curve, store that one and compare the two trees.
TEST(LineSettings, EveryKeyCarriesItsPartOfTheCurveBothWays)
{
    tlvViewport viewport(0, 0, 0, 100, 100);
    tlvPlotLine& source = AddLine(viewport, "a", 3);
    tlvPointStyle marker;
    marker.m_symbol = 3;
    marker.m_symbolSize = 7;
    marker.m_border.m_width = 2;
    marker.m_border.m_color = 0xff00ff00;
    marker.m_border.m_visible = false;
    marker.m_fillColor = 0xff123456;
    marker.m_filled = false;
    source.SetPointStyle(marker);
    source.m_lineStyle.m_color = 0x00abcdef; // no alpha: applied opaque
    source.m_lineStyle.m_width = 4;
    source.m_lineStyle.m_visible = false;
    source.XAxis().m_tickCount = 6;
    source.XAxis().m_labelDigits = 0;
    // SetSideFlag counts sides from 0 while HasSide takes a bit: index 0 is HasSide(1), index 1 is
    // HasSide(2), index 2 is HasSide(4) and index 3 is HasSide(8). The x axis uses the first two
    // for top and bottom, the y axis the last two for left and right.
    source.XAxis().SetSideFlag(0, true);
    source.XAxis().SetSideFlag(1, false);
    source.YAxis().m_rotatedLabels = false;
    source.YAxis().SetSideFlag(2, false);
    source.YAxis().SetSideFlag(3, true);

    ptree tree;
    StoreLineSettings(source, tree);
    struct Key {
        const char* key;
        const char* text;
    };
    // The values are compared as stored texts, so a bool has to be written as "true" or "false"
    // and not as 1 or 0. line.plotvisible and line.visible are separate keys: here the first is
    // true while the second is false.
    const Key keys[] = {
        {"line.plotvisible", "true"},
        {"line.visible", "false"},
        {"line.width", "4"},
        {"point.style", "3"},
        {"point.size", "7"},
        {"point.border.width", "2"},
        {"point.border.visible", "false"},
        {"point.fill", "false"},
        {"axis.horizontal.majortick.count", "6"},
        {"axis.horizontal.majortick.digits", "0"},
        {"axis.top.visible", "true"},
        {"axis.bottom.visible", "false"},
        {"axis.vertical.showasvertical", "false"},
        {"axis.left.visible", "false"},
        {"axis.right.visible", "true"},
    };
    for (const Key& key : keys)
        EXPECT_EQ(tree.get<std::string>(key.key), key.text) << key.key;

    tlvPlotLine& target = AddLine(viewport, "b", 3);
    ApplyLineSettings(tree, target);
    EXPECT_FALSE(target.m_lineStyle.m_visible);
    // The stored colour 0x00abcdef comes back with its alpha byte filled: 0xffabcdef.
    EXPECT_EQ(target.m_lineStyle.m_color, 0xffabcdefu);
    EXPECT_EQ(target.m_lineStyle.m_width, 4u);
    // The tree has one marker for the curve, and applying it sets each of the target's three
    // points.
    for (const tlvPointStyle& point : target.m_pointStyles) {
        EXPECT_EQ(point.m_symbol, 3);
        EXPECT_EQ(point.m_symbolSize, 7u);
        EXPECT_EQ(point.m_fillColor, 0xff123456u);
        EXPECT_FALSE(point.m_border.m_visible);
        EXPECT_FALSE(point.m_filled);
    }
    EXPECT_EQ(target.XAxis().m_tickCount, 6);
    EXPECT_TRUE(target.XAxis().HasSide(1));
    EXPECT_FALSE(target.XAxis().HasSide(2));
    EXPECT_FALSE(target.YAxis().HasSide(4));
    EXPECT_TRUE(target.YAxis().HasSide(8));
    ptree again;
    StoreLineSettings(target, again);
    // The colour is the one value that changes on the way, since the target now holds it with full
    // alpha. put replaces the existing value in place, and that matters because ptree's ==
    // compares the order of the children too.
    tree.put("line.color", 0xffabcdefu);
    EXPECT_EQ(again, tree);

    // A line without points writes no point keys; a tree lacking a key is refused whole.
    tlvPlotLine& empty = AddLine(viewport, "c", 0);
    ptree noPoints;
    StoreLineSettings(empty, noPoints);
    EXPECT_FALSE(noPoints.get_child_optional("point"));
    tree.erase("point");
    const std::uint64_t width = target.m_lineStyle.m_width;
    // The tree now has a good new width but no point keys. The target must keep its width of 4, so
    // the width may not be written before the missing key is noticed.
    tree.put("line.width", 9);
    EXPECT_THROW(ApplyLineSettings(tree, target), boost::property_tree::ptree_error);
    EXPECT_EQ(target.m_lineStyle.m_width, width);
}

TEST(LinePlotSettingsDialog, EditsOnlyPlainLinesAndAppliesOnOkOnly)
{
    platform::ScopedScriptedPrompts prompts;
    tlvViewport viewport(0, 0, 0, 100, 100);
    tlvPlotLine& oil = AddLine(viewport, "CASE|P1|WOPR", 4);
    viewport.CreatePlotObject(tlvPlotObject::KIND_LINE_EX);
    tlvPlotLine& history = AddLine(viewport, "CASE|P1|WOPRH", 4);
    // A width of 2 gives the page a known number to show and the up arrow a known result, 3.
    oil.m_lineStyle.m_width = 2;

    {
        uiDlgLinePlotSettings dialog(&viewport);
        uiDlgLineSettings& page = *dialog.m_linePage;
        // The KIND_LINE_EX object made between the two lines is left out, so WOPRH is entry 1 of
        // the combo although it was the third object created. Trees() is indexed like the combo.
        ASSERT_EQ(page.m_curveCombo->count(), 2);
        EXPECT_EQ(page.m_curveCombo->itemText(1), "CASE|P1|WOPRH");
        EXPECT_EQ(page.m_lineWidth->text(), "2");
        // Axis entry 1 is the vertical axis, whose first side is the left one; entry 0 is the
        // horizontal axis, whose first side is the top.
        EXPECT_EQ(page.m_axisCombo->currentIndex(), 1);
        EXPECT_EQ(page.m_firstSide->text(), QString::fromUtf8("左边可见"));
        // The change stays in the page: after reject the curve itself is still visible.
        page.m_lineVisible->setChecked(false);
        dialog.reject();
    }
    EXPECT_TRUE(oil.m_lineStyle.m_visible);

    uiDlgLinePlotSettings dialog(&viewport);
    dialog.show();
    dialog.grab().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/line-plot-settings.png");
    uiDlgLineSettings& page = *dialog.m_linePage;
    // The arrows stop at their floors: 1 for sizes, 0 for the digits.
    page.m_pointSize->setText("1");
    QTest::mouseClick(Arrow(page.m_pointSize, false), Qt::LeftButton);
    EXPECT_EQ(page.m_pointSize->text(), "1");
    page.m_tickDigits->setText("0");
    QTest::mouseClick(Arrow(page.m_tickDigits, false), Qt::LeftButton);
    EXPECT_EQ(page.m_tickDigits->text(), "0");
    QTest::mouseClick(Arrow(page.m_lineWidth, true), Qt::LeftButton);
    // Trees() already includes the number in the box, 2 + 1 = 3, though the curve still has its
    // old width.
    EXPECT_EQ(page.Trees()[0].get<int>("line.width"), 3);

    // "纵向" chosen while the horizontal axis is shown goes to the horizontal axis.
    page.m_axisCombo->setCurrentIndex(0);
    EXPECT_EQ(page.m_firstSide->text(), QString::fromUtf8("顶部可见"));
    page.m_labelDirection->setCurrentIndex(1);
    EXPECT_TRUE(page.Trees()[0].get<bool>("axis.horizontal.showasvertical"));

    // The preset: palette colours and symbols for simulated curves, green crosses for history.
    QTest::mouseClick(page.m_presetButton, Qt::LeftButton);
    // One click restyles both curves, not just the selected one. The page keeps these colours
    // without alpha; on accept 0x4cb122 reaches the curve as 0xff4cb122.
    EXPECT_EQ(page.Trees()[0].get<std::uint32_t>("line.color"), CurvePaletteColor(0) & 0xffffffu);
    EXPECT_EQ(page.Trees()[0].get<int>("point.style"), 0);
    EXPECT_EQ(page.Trees()[1].get<std::uint32_t>("point.color"), 0x4cb122u);
    EXPECT_EQ(page.Trees()[1].get<int>("point.style"), 4);

    // Keep the second curve's axes only.
    page.m_curveCombo->setCurrentIndex(1);
    QTest::mouseClick(page.m_keepAxesButton, Qt::LeftButton);
    // The selected curve keeps its axes and the other one loses them, which is why oil has no left
    // side once the dialog is accepted.
    EXPECT_FALSE(page.Trees()[0].get<bool>("axis.left.visible"));
    EXPECT_TRUE(page.Trees()[1].get<bool>("axis.left.visible"));
    EXPECT_TRUE(page.Trees()[1].get<bool>("axis.bottom.visible"));

    // A number typed without the arrows counts too; a bad one keeps the dialog open.
    page.m_curveCombo->setCurrentIndex(0);
    // An empty box is the bad number. accept must then show one message and return without
    // closing, so the same dialog can be corrected and accepted afterwards.
    page.m_lineWidth->setText("");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompts->Messages().size(), 1);
    page.m_lineWidth->setText("7");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The typed 7 wins over the 3 the arrow had left there.
    EXPECT_EQ(oil.m_lineStyle.m_width, 7u);
    // The horizontal label direction chosen earlier arrives as the x axis's m_rotatedLabels; the
    // tree's showasvertical key carries it.
    EXPECT_TRUE(oil.XAxis().m_rotatedLabels);
    EXPECT_EQ(history.m_pointStyles[0].m_symbol, 4);
    EXPECT_EQ(history.m_pointStyles[0].m_fillColor, 0xff4cb122u);
    EXPECT_FALSE(oil.YAxis().HasSide(4));
}

TEST(LinePlotSettingsDialog, AViewportWithoutPlainLinesShowsNothingToEdit)
{
    tlvViewport viewport(0, 0, 0, 100, 100);
    viewport.CreatePlotObject(tlvPlotObject::KIND_LINE_EX);
    uiDlgLinePlotSettings dialog(&viewport);
    EXPECT_EQ(dialog.m_linePage->m_curveCombo->count(), 0);
    EXPECT_FALSE(dialog.m_linePage->m_lineWidth->isEnabled());
    // With no curve behind the page there is no number to refuse, so accept has to close the
    // dialog although its boxes were never filled from a curve.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
