/*
 * Builds a ribbon and a status bar from one XML text and checks what the application sees of them.
 * Elements are looked up by command id and take their state from the CommandRegistry given to the
 * ribbon. Most tests use a fixture with the ribbon already loaded; the others cover refused files
 * and the status bar. Changes to tabs, panels and the quick access list are made through the
 * ribbon's own calls and read back from it.
 */
#include "kit/CommandRegistry.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonCustomizeDialog.h"
#include "kit/RibbonStatusBar.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace kit;

namespace {

// Some repetition here matters to the tests. Command 100 is both in the menu and in quick access,
// 102 is described only in quick access, and both contexts have a category named Settings, so a
// name alone does not identify a category.
const char* const kRibbon = R"(<?xml version="1.0" encoding="UTF-8"?>
<ribbon>
  <main label="Menu">
    <button id="100" name="ID_NEW" label="New"/>
    <separator/>
    <recent label="Recent"/>
    <button id="101" name="ID_EXIT" label="Exit"/>
  </main>
  <quickaccess>
    <command id="100"/>
    <command id="102" name="ID_UNDO" label="Undo"/>
  </quickaccess>
  <category name="Home">
    <panel name="Load">
      <button id="1" name="A" label="Alpha" size="large"/>
      <separator/>
      <button id="2" name="B" label="Beta"/>
      <checkbox id="3" name="C" label="Gamma"/>
    </panel>
    <panel name="Extra">
      <button id="4" name="D" label="Delta"/>
    </panel>
  </category>
  <category name="View">
    <panel name="Panes"><checkbox id="5" name="E" label="Epsilon"/></panel>
  </category>
  <context id="50" name="CTX_MAP" caption="Map" color="#e8a000">
    <category name="Settings">
      <panel name="Layers"><combo id="6" name="F" label="Layer" width="60"/></panel>
    </category>
  </context>
  <context id="60" name="CTX_PLOT" caption="Plot" color="#2b6cc4">
    <category name="Settings">
      <panel name="Curves"><button id="7" name="G" label="Next"/></panel>
    </category>
    <category name="Data">
      <panel name="Ops"><button id="8" name="H" label="Extract"/></panel>
    </category>
  </context>
  <statusbar>
    <separator/>
    <pane id="20" name="PANE" text="Info"/>
    <extended><progress id="21" name="PROGRESS" label="Progress" tooltip="shows progress"/></extended>
  </statusbar>
</ribbon>)";

// The registry is declared before the ribbon that is constructed with it, so it is also destroyed
// after it. A fatal failure in SetUp keeps the test body from running on a ribbon that did not
// load.
class RibbonBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_ribbon.LoadFromXml(kRibbon, &error)) << error.toStdString();
    }
    CommandRegistry m_registry;
    RibbonBar m_ribbon{m_registry};
};

} // namespace

TEST_F(RibbonBarTest, BuildsCategoriesPanelsAndElementsFromTheFile)
{
    EXPECT_EQ(m_ribbon.GetVisibleTabNames(), (QStringList{"Home", "View"}));
    RibbonCategory* home = m_ribbon.FindCategory("Home");
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->GetPanelCount(), 2);
    RibbonPanel* load = home->GetPanel(0);
    EXPECT_EQ(load->GetName(), "Load");
    // The separator counts as an element and takes index 1, so positions in a panel are not
    // positions among its commands.
    ASSERT_EQ(load->GetCount(), 4);
    EXPECT_EQ(load->GetElement(1)->GetKind(), RibbonElementKind::Separator);
    EXPECT_TRUE(load->GetElement(0)->Info().large);
    EXPECT_EQ(m_ribbon.FindByID(3)->GetText(), "Gamma");
    // The combo box is found although its context is still hidden. An id that belongs to another
    // kind of element gives null, as with button 1 below.
    RibbonComboBox* combo = m_ribbon.FindComboBox(6);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCaption(), "Layer");
    EXPECT_EQ(m_ribbon.FindComboBox(1), nullptr);
    EXPECT_TRUE(m_ribbon.IsInMainMenu(101));
    EXPECT_EQ(m_ribbon.GetQuickAccessCommands(), (std::vector<int>{100, 102}));
}

TEST_F(RibbonBarTest, ElementsShowTheirCommandsStateAndRunThem)
{
    int runs = 0;
    m_registry.Register(2, [&runs] { ++runs; });
    // Brings the widgets in line with the registry: command 2 now has a handler, while 4 has none
    // and stays disabled.
    m_registry.UpdateAll();
    EXPECT_TRUE(m_ribbon.FindByID(2)->Widget()->isEnabled());
    EXPECT_FALSE(m_ribbon.FindByID(4)->Widget()->isEnabled());
    m_registry.Action(2)->trigger();
    EXPECT_EQ(runs, 1);

    // Choosing a combo item runs the command; filling it does not.
    int comboRuns = 0;
    m_registry.Register(6, [&comboRuns] { ++comboRuns; });
    RibbonComboBox* combo = m_ribbon.FindComboBox(6);
    for (const char* item : {"1", "2", "3"})
        combo->AddItem(item);
    combo->SelectItem(2);
    EXPECT_EQ(comboRuns, 0);
    // QComboBox emits activated only for a choice by the user, so the signal is raised by hand
    // here. SelectItem above changes the selection without running the command.
    emit combo->Combo()->activated(1);
    EXPECT_EQ(comboRuns, 1);
    // There are three items, so index 7 clears the selection instead of keeping item 2.
    combo->SelectItem(7);
    EXPECT_EQ(combo->GetCurSel(), -1);
}

TEST_F(RibbonBarTest, ContextCategoriesShowHideAndActivateByContextId)
{
    EXPECT_FALSE(m_ribbon.IsContextShown(60));
    m_ribbon.ShowContextCategories(60, true);
    EXPECT_EQ(m_ribbon.GetVisibleTabNames(), (QStringList{"Home", "View", "Settings", "Data"}));
    // Showing a context adds its tabs at the end but does not switch to them; that takes
    // ActivateContextCategory, which refuses a context that is hidden.
    EXPECT_EQ(m_ribbon.GetActiveCategory()->GetName(), "Home");
    ASSERT_TRUE(m_ribbon.ActivateContextCategory(60));
    EXPECT_EQ(m_ribbon.GetActiveCategory()->GetContextID(), 60);
    EXPECT_FALSE(m_ribbon.ActivateContextCategory(50));
    m_ribbon.ShowContextCategories(50, true);
    m_ribbon.ShowContextCategories(60, false);
    // The Settings tab left here is the one of context 50, not the one that was just hidden.
    EXPECT_EQ(m_ribbon.GetVisibleTabNames(), (QStringList{"Home", "View", "Settings"}));
    // The active tab belonged to context 60. When it disappears, the ribbon falls back to an
    // ordinary category, whose context id is 0, and not to the context tab still on show.
    EXPECT_EQ(m_ribbon.GetActiveCategory()->GetContextID(), 0);
    EXPECT_TRUE(m_ribbon.IsContextShown(50));
}

TEST_F(RibbonBarTest, RemovedElementsAndPanelsLeaveTheRibbonButStayInTheCatalogue)
{
    RibbonCategory* home = m_ribbon.FindCategory("Home");
    RibbonPanel* load = home->FindPanel("Load");
    // The last element is the checkbox with id 3. Three elements remain, so index 5 is refused.
    ASSERT_TRUE(load->RemoveElement(load->GetCount() - 1));
    EXPECT_FALSE(load->RemoveElement(5));
    ASSERT_TRUE(home->RemovePanel(1));
    EXPECT_FALSE(home->RemovePanel(3));
    m_ribbon.RecalcLayout();
    EXPECT_EQ(m_ribbon.FindByID(3), nullptr);
    EXPECT_EQ(m_ribbon.FindByID(4), nullptr);
    EXPECT_EQ(home->GetPanelCount(), 1);
    // With true the list holds only commands that have no place in the ribbon: 102 was only ever
    // in quick access, 3 went with its element and 4 with its panel. 100 and 101 are left out
    // because the main menu counts as a place.
    EXPECT_EQ(m_ribbon.GetItemIDsList(true), (std::vector<int>{102, 3, 4}));
    const std::vector<int> all = m_ribbon.GetItemIDsList(false);
    // Follows the order of the file, with 100 listed once despite its two places. The pane and
    // progress bar of the status section are not commands and do not appear.
    EXPECT_EQ(all, (std::vector<int>{100, 101, 102, 1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_NE(m_ribbon.FindCommandInfo(4), nullptr);
    EXPECT_EQ(m_ribbon.FindCommandInfo(4)->label, "Delta");
}

TEST_F(RibbonBarTest, QuickAccessStateRoundTripsAndDamagedStateIsRefused)
{
    // The second 4 and the 0 are dropped, while the order of the rest is kept.
    m_ribbon.SetQuickAccessCommands({4, 1, 4, 0});
    EXPECT_EQ(m_ribbon.GetQuickAccessCommands(), (std::vector<int>{4, 1}));
    const QByteArray state = m_ribbon.SaveState();
    // Emptied first, so the list below can only have come from the saved state.
    m_ribbon.SetQuickAccessCommands({});
    ASSERT_TRUE(m_ribbon.RestoreState(state));
    EXPECT_EQ(m_ribbon.GetQuickAccessCommands(), (std::vector<int>{4, 1}));
    EXPECT_FALSE(m_ribbon.RestoreState(state.left(10)));
    EXPECT_FALSE(m_ribbon.RestoreState("garbage"));
    QByteArray huge = state;
    huge[4] = char(0x7f); // an element count far beyond the bytes
    EXPECT_FALSE(m_ribbon.RestoreState(huge));
    // None of the three refused states may have changed the list, not even in part.
    EXPECT_EQ(m_ribbon.GetQuickAccessCommands(), (std::vector<int>{4, 1}));
}

TEST(RibbonBarFile, BadFilesAreRefusedWithTheReason)
{
    CommandRegistry registry;
    RibbonBar ribbon(registry);
    struct Case {
        const char* xml;
        const char* reason;
    };
    const Case cases[] = {
        {"<ribbon><category name='A'><panel name='P'><button label='x'/></panel></category></ribbon>", "no command id"},
        {"<ribbon><category name='A'><panel name='P'>", "line"},
        {"<menu/>", "not a ribbon"},
        {"<ribbon><context name='x'><category name='S'/></context></ribbon>", "context without an id"},
    };
    // One ribbon is used for all cases. The first file names a valid category before its bad
    // button, so a count of 0 shows that nothing read before the error is kept.
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(ribbon.LoadFromXml(c.xml, &error)) << c.xml;
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        EXPECT_EQ(ribbon.GetCategoryCount(), 0);
    }
}

TEST(RibbonStatusBar, ReadsPanesAndProgressBarsOfTheStatusSection)
{
    RibbonStatusBar bar;
    // Reads the same text as the ribbon but needs its status section; the file without one is
    // refused below.
    ASSERT_TRUE(bar.LoadFromXml(kRibbon));
    EXPECT_EQ(bar.GetPaneText(20), "Info");
    EXPECT_TRUE(bar.SetPaneText(20, "reading"));
    EXPECT_EQ(bar.GetPaneText(20), "reading");
    EXPECT_FALSE(bar.SetPaneText(99, "x"));
    ASSERT_NE(bar.FindProgressBar(21), nullptr);
    EXPECT_TRUE(bar.SetProgress(21, 35));
    EXPECT_EQ(bar.FindProgressBar(21)->value(), 35);
    EXPECT_FALSE(bar.LoadFromXml("<ribbon/>"));
}

TEST_F(RibbonBarTest, CustomizeSheetOffersCategoriesAndAppliesOnlyOnOk)
{
    // The sheet shows these lists as they are given, so the second one may name command 4 although
    // it is still in the ribbon.
    std::vector<CommandCategory> categories{{"Popular Commands", {100}},
                                            {"Commands not in the Ribbon", {4}},
                                            {"All Commands", m_ribbon.GetItemIDsList(false)}};
    {
        RibbonCustomizeDialog sheet(m_ribbon, categories, RibbonCustomizeDialog::QuickAccessPage);
        EXPECT_EQ(sheet.GetActivePage(), 1);
        EXPECT_EQ(sheet.GetCategoryNames(), (QStringList{"Popular Commands", "Commands not in the Ribbon", "All Commands"}));
        // Edits go to the sheet's own list, which takes each command once. Rejecting drops that
        // list, so the ribbon still has 100 and 102 afterwards.
        EXPECT_TRUE(sheet.AddToQuickAccess(4));
        EXPECT_FALSE(sheet.AddToQuickAccess(4));
        EXPECT_EQ(sheet.CommandLabel(4), "Delta");
        sheet.reject();
    }
    EXPECT_EQ(m_ribbon.GetQuickAccessCommands(), (std::vector<int>{100, 102}));
    RibbonCustomizeDialog sheet(m_ribbon, categories, RibbonCustomizeDialog::RibbonPage);
    EXPECT_EQ(sheet.GetActivePage(), 0);
    EXPECT_TRUE(sheet.AddToQuickAccess(4));
    EXPECT_TRUE(sheet.RemoveFromQuickAccess(100));
    sheet.accept();
    // From 100 and 102, the 4 was added at the end and 100 removed, leaving 102 and 4.
    EXPECT_EQ(m_ribbon.GetQuickAccessCommands(), (std::vector<int>{102, 4}));
}

TEST_F(RibbonBarTest, RecentFilesSitUnderTheirHeadingInTheMainMenu)
{
    int chosen = -1;
    QObject::connect(&m_ribbon, &RibbonBar::recentFileChosen, [&chosen](int index) { chosen = index; });
    m_ribbon.SetRecentFiles({"/a.DATA", "/b.DATA"});
    // The second call replaces the first list: /b.DATA is gone and /a.DATA moves to second place.
    m_ribbon.SetRecentFiles({"/c.DATA", "/a.DATA"});
    QStringList texts;
    for (QAction* action : m_ribbon.MainMenu()->actions())
        texts << (action->isSeparator() && action->text().isEmpty() ? QString("-") : action->text());
    EXPECT_EQ(texts, (QStringList{"New", "-", "Recent", "&1 /c.DATA", "&2 /a.DATA", "Exit"}));
    // Menu index 4 is the second recent file, after New, the separator, the heading and the first
    // file. The signal carries the position within the recent list, counted from zero, hence 1.
    m_ribbon.MainMenu()->actions()[4]->trigger();
    EXPECT_EQ(chosen, 1);
}
