/*
 * Drives the colour legend, connection map and source filter dialogs without running them modally.
 * A test builds a property tree, gives the dialog its address, calls OnInitDialog by hand and then
 * clicks and types into the widgets. The pointer has to be set before OnInitDialog, which fills
 * the widgets from the tree, and the tree has to outlive the dialog's use of it. Edits reach the
 * tree on accept, so the tests read it before and after. The source filter also holds a list of
 * names and flags, and that list follows the check boxes at once.
 */
#include "dialogs/uiColorButton.h"
#include "dialogs/uiColorLegend.h"
#include "dialogs/uiDlgConnmapSettings.h"
#include "dialogs/uiDlgSourceFilter.h"
#include "platform/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

boost::property_tree::ptree LegendTree()
{
    boost::property_tree::ptree tree;
    // The limits in use and the automatic ones differ (800 and 812.5, 300 and 1.25), so a dialog
    // that mixes up the two pairs of keys fails the checks.
    tree.put("legend.maxvalue", 800.0);
    tree.put("legend.minvalue", 300.0);
    tree.put("legend.automaxvalue", 812.5);
    tree.put("legend.autominvalue", 1.25);
    tree.put("legend.interval", 5);
    tree.put("legend.maxvaluecolor", 0xff0000ffu);
    tree.put("legend.minvaluecolor", 0xffff0000u);
    tree.put("legend.colornodecount", 100);
    tree.put("legend.position", 1);
    return tree;
}

QStringList Shown(const QListWidget& list)
{
    // The dialog's search takes entries out of the list and doesn't hide them, so count() is the
    // number of names shown.
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.item(i)->text();
    return names;
}

} // namespace

TEST(ColorLegendDialog, ShowsTheTreeAndWritesEveryKeyButTheAutomaticOnes)
{
    boost::property_tree::ptree tree = LegendTree();
    uiColorLegend dialog;
    dialog.m_settings = &tree;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.m_maxEdit->text(), "800.000000");
    EXPECT_EQ(dialog.m_intervalEdit->text(), "5");
    EXPECT_EQ(dialog.m_nodeCountEdit->text(), "100");
    EXPECT_EQ(dialog.m_positionCombo->currentIndex(), 1);
    EXPECT_EQ(dialog.m_maxColorButton->GetColor(), 0xff0000ffu);

    // The automatic value only fills the box; the arrows stop at 3; a typed 2 labels is kept.
    QTest::mouseClick(dialog.m_autoMaxButton, Qt::LeftButton);
    EXPECT_EQ(dialog.m_maxEdit->text(), "812.500000");
    EXPECT_DOUBLE_EQ(tree.get<double>("legend.maxvalue"), 800.0);
    // The first two clicks go from 5 to 4 to 3; the other two must change nothing.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(dialog.m_intervalDown, Qt::LeftButton);
    EXPECT_EQ(dialog.m_intervalEdit->text(), "3");
    dialog.m_intervalEdit->setText("2");
    dialog.m_nodeCountEdit->setText("5");
    QTest::mouseClick(dialog.m_nodeCountUp, Qt::LeftButton);
    EXPECT_EQ(dialog.m_nodeCountEdit->text(), "6") << "the arrows step the number shown";
    dialog.m_minEdit->setText("900"); // above the maximum: written as it is
    // No entry selected is index -1, which must not get into the tree: position 0 is written in
    // its place.
    dialog.m_positionCombo->setCurrentIndex(-1);
    // A colour without alpha is stored opaque, as 0xff123456.
    dialog.m_minColorButton->SetColor(0x00123456);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // accept writes what the box shows, here the number the automatic button put there, while
    // legend.automaxvalue keeps its own value.
    EXPECT_DOUBLE_EQ(tree.get<double>("legend.maxvalue"), 812.5);
    EXPECT_DOUBLE_EQ(tree.get<double>("legend.minvalue"), 900.0);
    EXPECT_EQ(tree.get<int>("legend.interval"), 2);
    EXPECT_EQ(tree.get<int>("legend.colornodecount"), 6);
    EXPECT_EQ(tree.get<int>("legend.position"), 0);
    EXPECT_EQ(tree.get<std::uint32_t>("legend.minvaluecolor"), 0xff123456u);
    EXPECT_DOUBLE_EQ(tree.get<double>("legend.automaxvalue"), 812.5);
}

TEST(ColorLegendDialog, RefusesTextThatIsNotANumberAndTooFewNodes)
{
    platform::ScopedScriptedPrompts prompts;
    struct Case {
        const char* field;
        const char* text;
    };
    // Each case spoils one box and leaves the others as the tree filled them, so exactly one
    // message is expected. The node count is bounded on both sides: 1 and 5000000 are refused,
    // while 6 passes in the test above. For the labels 0 is refused, though a typed 2 is accepted.
    for (const Case& c : {Case{"max", ""}, Case{"max", "-"}, Case{"min", "1.2.3"}, Case{"nodes", "1"},
                          Case{"nodes", ""}, Case{"nodes", "5000000"}, Case{"labels", "0"}}) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        const boost::property_tree::ptree before = LegendTree();
        boost::property_tree::ptree tree = before;
        uiColorLegend dialog;
        dialog.m_settings = &tree;
        dialog.OnInitDialog();
        const std::string field = c.field;
        QLineEdit* edit = field == "max"     ? dialog.m_maxEdit
                          : field == "min"   ? dialog.m_minEdit
                          : field == "nodes" ? dialog.m_nodeCountEdit
                                             : dialog.m_intervalEdit;
        edit->setText(QString::fromUtf8(c.text));
        // Cleared just before accept, so that the count of messages covers this attempt alone.
        prompts->Clear();
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(prompts->Messages().size(), 1);
        EXPECT_EQ(tree, before);
    }
}

TEST(ConnectionSettingsDialog, ArrowsStopAtTheirLimitsAndTypedWidthsAreKept)
{
    boost::property_tree::ptree tree;
    tree.put("conn.type", 2);
    tree.put("conn.maxsize", 100);
    tree.put("conn.minsize", 0);
    tree.put("conn.label.visible", false);
    tree.put("conn.hideinvalid", true);
    uiDlgConnmapSettings dialog;
    dialog.m_settings = &tree;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("连接图设置"));
    // The combo index is the conn.type value itself: type 2 shows the third entry, and choosing
    // index 4 stores 4.
    EXPECT_EQ(dialog.m_typeCombo->count(), 7);
    EXPECT_EQ(dialog.m_typeCombo->currentText(), QString::fromUtf8("三角箭头"));
    EXPECT_TRUE(dialog.m_hideInvalidCheck->isChecked());

    QTest::mouseClick(dialog.m_maxSizeUp, Qt::LeftButton);
    EXPECT_EQ(dialog.m_maxSizeEdit->text(), "100");
    QTest::mouseClick(dialog.m_minSizeDown, Qt::LeftButton);
    EXPECT_EQ(dialog.m_minSizeEdit->text(), "0");
    // The down arrow of the maximum doesn't go below 2, though the box for the minimum may stand
    // at 0.
    dialog.m_maxSizeEdit->setText("2");
    QTest::mouseClick(dialog.m_maxSizeDown, Qt::LeftButton);
    EXPECT_EQ(dialog.m_maxSizeEdit->text(), "2");
    // Above the arrows' limit of 100 the up arrow leaves the number alone. It must not pull a
    // typed 250 back to 100, as that would lose the user's width.
    dialog.m_maxSizeEdit->setText("250");
    QTest::mouseClick(dialog.m_maxSizeUp, Qt::LeftButton);
    EXPECT_EQ(dialog.m_maxSizeEdit->text(), "250");
    dialog.m_minSizeEdit->clear(); // an empty box keeps the width the page had
    dialog.m_typeCombo->setCurrentIndex(4);
    dialog.m_labelCheck->setChecked(true);
    dialog.accept();
    EXPECT_EQ(tree.get<int>("conn.maxsize"), 250);
    EXPECT_EQ(tree.get<int>("conn.minsize"), 0);
    EXPECT_EQ(tree.get<int>("conn.type"), 4);
    EXPECT_TRUE(tree.get<bool>("conn.label.visible"));
}

TEST(SourceFilterDialog, SearchesActOnTheShownNamesAndOnlyOkWritesTheUseFlag)
{
    boost::property_tree::ptree tree;
    tree.put("filter.use", true);
    uiDlgSourceFilter dialog;
    dialog.m_filterSettings = &tree;
    // Each pair is a name and its checked flag. EXPAND starts checked and doesn't contain INJ, so
    // it shows whether a button touches names that aren't listed.
    dialog.m_sources = {{"INJ1", true}, {"PROD", false}, {"INJ2", true}, {"EXPAND", true}};
    dialog.OnInitDialog();
    EXPECT_TRUE(dialog.m_useFilterCheck->isChecked());
    EXPECT_EQ(Shown(*dialog.m_checkList), (QStringList{"INJ1", "PROD", "INJ2", "EXPAND"}));
    EXPECT_EQ(dialog.m_checkList->item(1)->checkState(), Qt::Unchecked);

    dialog.m_searchEdit->setText("INJ");
    QTest::mouseClick(dialog.m_searchButton, Qt::LeftButton);
    EXPECT_EQ(Shown(*dialog.m_checkList), (QStringList{"INJ1", "INJ2"}));
    // Clears INJ1 and INJ2, the two names listed; EXPAND keeps its check.
    QTest::mouseClick(dialog.m_noneButton, Qt::LeftButton);
    dialog.m_searchEdit->setText("inj"); // the search is case-sensitive
    QTest::mouseClick(dialog.m_searchButton, Qt::LeftButton);
    EXPECT_EQ(dialog.m_checkList->count(), 0);
    // The list is empty here, so checking all must change nothing. If it worked on the whole of
    // m_sources, PROD would be true in the comparison below.
    QTest::mouseClick(dialog.m_allButton, Qt::LeftButton);
    QTest::mouseClick(dialog.m_resetButton, Qt::LeftButton);
    EXPECT_TRUE(dialog.m_searchEdit->text().isEmpty());
    EXPECT_EQ(Shown(*dialog.m_checkList).size(), 4);
    using Sources = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(dialog.m_sources, (Sources{{"INJ1", false}, {"PROD", false}, {"INJ2", false}, {"EXPAND", true}}));

    // Each entry's own check writes its flag; 反选 turns every shown one.
    dialog.m_checkList->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(dialog.m_sources[1].second);
    // With all four names shown the flags false, true, false, true become true, false, true,
    // false.
    QTest::mouseClick(dialog.m_invertButton, Qt::LeftButton);
    EXPECT_EQ(dialog.m_sources, (Sources{{"INJ1", true}, {"PROD", false}, {"INJ2", true}, {"EXPAND", false}}));

    dialog.m_useFilterCheck->setChecked(false);
    // reject leaves filter.use as it was. The box stays unchecked, so the accept that follows on
    // the same dialog writes false.
    dialog.reject();
    EXPECT_TRUE(tree.get<bool>("filter.use"));
    dialog.accept();
    EXPECT_FALSE(tree.get<bool>("filter.use"));
}
