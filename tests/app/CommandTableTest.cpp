// The main frame's command table driven by id, as the ribbon, the menus and the keys drive it.

#include "tests/app/ShellFixture.h"

#include "app/Resource.h"
#include "kit/CommandRegistry.h"
#include "kit/DockingPane.h"
#include "kit/MdiTabArea.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonCustomizeDialog.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>

namespace {

// Every command of the table that is handled from the start and needs no document window.
const int kHandledIds[] = {
    ID_WINDOW_MANAGER, ID_TABGROUP_MOVE_NEXT, ID_TABGROUP_MOVE_PREV, ID_TABGROUP_NEW_HORZ, ID_TABGROUP_NEW_VERT,
    ID_TABGROUP_CANCEL, ID_VIEW_WORKSPACE, ID_VIEW_WORKSPACE2, ID_VIEW_OUTPUT, ID_VIEW_PROPERTIES, ID_TOOLS_OPTIONS,
    IDC_BTN_OPENDATA, IDC_BTN_OPENGRID, IDC_BTN_OPENSMRY, IDC_BTN_OPENRSM, IDC_BTN_OPENSTREAMLINE,
    IDC_BTN_SHOWDATAEDITOR, IDC_BTN_RELOADKWTMP, IDC_BTN_LOADPEBI,
    IDC_BTN_EXPORTSCAL, IDC_BTN_EXPORT_OILPVT, IDC_BTN_EXPORT_GASPVT, IDC_BTN_EXPORT_WATERPVT,
    IDC_BTN_EXPORTCORNERPOINT, IDC_BTN_EXPORT_PROPERTY, IDC_BTN_EXPORT_PLOTS, IDC_BTN_SHOW_PLOTDATASHEET,
    IDC_BTN_CORRPVTO, IDC_BTN_EXPORT_SLN,
    IDC_BTN_PLOTGRIDMAP, IDC_BTN_PLOTSLNMAP, IDC_BTN_NEWPLOTLINE, IDC_BTN_PLOTFREELINES, IDC_BTN_PLOTFREELINES_INONE,
    IDC_BTN_PLOTLINEMERGE, IDC_BTN_EXPLOT, IDC_BTN_PLOT_WELLPROFILE, IDC_BTN_SHOWLORENZ,
    IDC_BTN_TOPLAYER, IDC_BTN_LAYER_DEC, IDC_COMBO_GRIDLAYERS, IDC_BTN_LAYER_INC, IDC_BTN_BOTLAYER,
    IDC_BTN_VIEW_TOP, IDC_BTN_VIEW_FRONT, IDC_COMBO_YSCALE, IDC_BTN_TS_BEGIN, IDC_BTN_TS_DEC, IDC_COMBO_TIMESTEP,
    IDC_BTN_TS_INC, IDC_BTN_TS_END, IDC_BTN_SHOWGRIDLINE, IDC_BTN_GRIDFILLCOLOR, IDC_BTN_GRIDCLRLEGEND,
    IDC_BTN_SHOWSIMWELL, IDC_BTN_SHOWSLN, IDC_BTN_SLNLEGEND, IDC_BTN_SHOWSLNWC, IDC_BTN_CONNSET,
    IDC_BTN_SETSOURCEFILTER, IDC_BTN_LORENZSWITCH, IDC_BTN_AUTOFIT,
    IDC_BTN_EXPLOT_SET, IDC_BTN_GROUPBYPARAM, IDC_BTN_GROUPBYOBJECT, IDC_BTN_GROUPBYBOTH,
    IDC_BTN_EXPLOT_PREVPAGE, IDC_BTN_EXPLOT_NEXTPAGE, IDC_BTN_PAGESETTING, IDC_BTN_LINES_PREVWELL,
    IDC_BTN_LINES_NEXTWELL, IDC_BTN_ZOOMLOCKH, IDC_BTN_ZOOMLOCKV, IDC_BTN_WELLPROFILE_SETTINGS,
    IDC_BTN_LINES_AUTOFITWINDOW, IDC_BTN_ZOOM, IDC_BTN_UNIFY_ALLAXISV, IDC_BTN_IMG_TO_CLIP,
    IDC_BTN_ANL_WELLSOL, IDC_BTN_VORDA, IDC_BTN_COMPUTE_CCN, IDC_BTN_COMPUTE_CLS, IDC_BTN_COMPUTE_OPTPARAM,
    IDC_BTN_COMPUTE_DISPERSITY, IDC_BTN_OPTINJECTION,
    IDC_BTN_EXTRACTFROMDATA, IDC_BTN_KQ_BUILDCONFIG, IDC_BTN_KQ_COMPUTEKQCONFIG, IDC_BTN_KQ_OPTPOINTS,
    IDC_BTN_BUILDMODEL, IDC_BTN_KQ_COMPUTEKQ, IDC_BTN_KQ_SHOWPOINTINFO, IDC_BTN_KQ_SHOWGRIDPOINT,
    IDC_BTN_KQ_SHOWSIMGRID, IDC_BTN_KQ_SHOWVORONOIGRID, IDC_BTN_KQ_SHOWGRIDVALUE, IDC_BTN_KQ_SHOWCONNVALUE,
    // The application's own and the framework's.
    ID_APP_ABOUT, ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_PRINT_SETUP, ID_APP_EXIT, ID_VIEW_STATUS_BAR,
    ID_NEXT_PANE, ID_PREV_PANE,
};

// Shown disabled: nothing handles them.
const int kDisabledIds[] = {IDC_BTN_PREVOBJ, IDC_BTN_NEXTPBJ, ID_EDIT_UNDO, ID_EDIT_PASTE, ID_EDIT_PASTE_SPECIAL,
                            ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_CLEAR};

// Enabled only while a document window is active.
// Printing belongs to the plot view of the active window.
const int kDocumentIds[] = {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_CLOSE, ID_FILE_PRINT, ID_FILE_PRINT_DIRECT,
                            ID_FILE_PRINT_PREVIEW};

// Commands that need a selected item, a case or a page of their own kind, and the two that do
// nothing by design (井数据 and the tab menu's cancel): with none of that they run and do nothing.
const int kQuietIds[] = {
    IDC_BTN_EXPORTSCAL,  IDC_BTN_EXPORT_PROPERTY, IDC_BTN_PLOTGRIDMAP,      IDC_BTN_TOPLAYER,
    IDC_COMBO_TIMESTEP,  IDC_BTN_SHOWGRIDLINE,    IDC_BTN_GROUPBYBOTH,      IDC_BTN_ZOOM,
    IDC_BTN_ANL_WELLSOL, IDC_BTN_COMPUTE_CCN,     IDC_BTN_KQ_SHOWCONNVALUE, ID_TABGROUP_CANCEL,
};

// Ribbon elements removed at every start.
const int kRemovedIds[] = {IDC_BTN_OPENDATAMODEL, IDC_BTN_SHOWDATAEDITOR, IDC_BTN_SHOWLORENZ, IDC_BTN_COMPUTE_CCN,
                           IDC_BTN_COMPUTE_CLS, IDC_BTN_COMPUTE_OPTPARAM, IDC_BTN_COMPUTE_DISPERSITY,
                           IDC_BTN_OPTINJECTION, IDC_BTN_RELOADKWTMP, IDC_BTN_LOADPEBI};
// Kept apart from kRemovedIds because these five are also in kDisabledIds, so Run answers false
// for them and the "still runs" check would fail. ID_EDIT_PASTE also keeps a key, Shift+Insert,
// which the "no key sends them" loop would reject.
const int kRemovedClipboardIds[] = {ID_EDIT_PASTE, ID_EDIT_PASTE_SPECIAL, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_CLEAR};

// Lists the captions of a category's panels in ribbon order. The category name is read as UTF-8
// since the captions are Chinese. An unknown category gives an empty list, because the loop tests
// found before it asks for a count, so callers see a failed comparison and not a null access.
QStringList PanelNames(kit::RibbonBar& ribbon, const char* category)
{
    QStringList names;
    kit::RibbonCategory* found = ribbon.FindCategory(QString::fromUtf8(category));
    for (int i = 0; found && i < found->GetPanelCount(); ++i)
        names << found->GetPanel(i)->GetName();
    return names;
}

} // namespace

// Asks the registry for the state of each id in the three lists, with and without a document
// window. The order matters: the document commands must be seen disabled before OpenPage makes a
// window active.
TEST_F(ShellTest, EveryCommandOfTheTableIsHandledOrShownDisabled)
{
    kit::CommandRegistry& commands = Frame().Commands();
    for (int id : kHandledIds)
        EXPECT_TRUE(commands.State(id).enabled) << id;
    for (int id : kDisabledIds) {
        // Both sides are checked: the state the user interface shows, and that running the id
        // anyway is refused with false.
        EXPECT_FALSE(commands.State(id).enabled) << id;
        EXPECT_FALSE(Run(id)) << id;
    }
    for (int id : kDocumentIds)
        EXPECT_FALSE(commands.State(id).enabled) << id;
    OpenPage(PT_LINE);
    for (int id : kDocumentIds)
        EXPECT_TRUE(commands.State(id).enabled) << id;
    int printed = 0;
    // A counter on the active child stands in for the preview, so the test sees the frame hand the
    // command to that child's handler, exactly once, without opening a preview.
    Frame().GetActiveChild()->SetViewCommand(ID_FILE_PRINT_PREVIEW, [&printed] { ++printed; });
    EXPECT_TRUE(Run(ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(printed, 1);
}

// Runs the quiet commands twice, first with no window and then with a bare grid map active. Run
// must still answer true, which separates "ran and did nothing" from "was disabled".
TEST_F(ShellTest, CommandsWithoutWhatTheyActOnRunAndDoNothing)
{
    for (int id : kQuietIds)
        EXPECT_TRUE(Run(id)) << id;
    EXPECT_TRUE(m_prompts->AskedPrompts().empty());
    EXPECT_EQ(Frame().GetChildren().size(), 0u);
    OpenPage(PT_GRIDMAP);
    for (int id : kQuietIds)
        EXPECT_TRUE(Run(id)) << id;
    // The prompt list is not cleared between the passes, so an empty list here covers both.
    EXPECT_TRUE(m_prompts->AskedPrompts().empty());
}

// Comparing the whole message list also rules out a second message; the window count shows that no
// page was opened before the command gave up.
TEST_F(ShellTest, MergedPlottingOnlySaysItIsNotDefined)
{
    EXPECT_TRUE(Run(IDC_BTN_PLOTFREELINES_INONE));
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("未定义操作，已退出！")});
    EXPECT_EQ(Frame().GetChildren().size(), 0u);
}

// Removal takes away the ribbon element only. For each id the lookup by id must fail while the
// registry keeps its handler and still runs it, which is what lets the quick access toolbar offer
// the command later.
TEST_F(ShellTest, RemovedElementsAreAbsentFromTheRibbonButTheirCommandsRun)
{
    kit::RibbonBar& ribbon = Frame().GetRibbonBar();
    EXPECT_EQ(ribbon.GetVisibleTabNames(),
              (QStringList{QString::fromUtf8("文件"), QString::fromUtf8("绘图"), QString::fromUtf8("分析"), QString::fromUtf8("视图")}));
    for (int id : kRemovedIds) {
        EXPECT_EQ(ribbon.FindByID(id), nullptr) << id;
        EXPECT_TRUE(Frame().Commands().HasHandler(id)) << id;
        EXPECT_TRUE(Run(id)) << id;
    }
    for (int id : kRemovedClipboardIds)
        EXPECT_EQ(ribbon.FindByID(id), nullptr) << id;
    // The full list is compared, so a panel that removal emptied but left behind would show up as
    // an extra name.
    EXPECT_EQ(PanelNames(ribbon, "分析"), QStringList{QString::fromUtf8("数模结果")});
    EXPECT_EQ(PanelNames(ribbon, "视图"), (QStringList{QString::fromUtf8("视图窗口管理"), QString::fromUtf8("编辑")}));
    kit::RibbonPanel* load = ribbon.FindCategory(QString::fromUtf8("文件"))->FindPanel(QString::fromUtf8("加载"));
    // Count and kinds belong together: five elements, none a separator, means no divider is left
    // standing where buttons were taken out. The count is asserted first so that the loop cannot
    // pass on an empty panel.
    ASSERT_EQ(load->GetCount(), 5);
    for (int i = 0; i < load->GetCount(); ++i)
        EXPECT_NE(load->GetElement(i)->GetKind(), kit::RibbonElementKind::Separator);
    EXPECT_EQ(PanelNames(ribbon, "绘图").size(), 2);
    EXPECT_EQ(ribbon.FindCategory(QString::fromUtf8("绘图"))->FindPanel(QString::fromUtf8("曲线图"))->GetCount(), 6);
    // No key sends them either.
    for (const auto& [keys, id] : CMainFrame::Accelerators())
        for (int removed : kRemovedIds)
            EXPECT_NE(id, removed);
}

// The customize sheet is driven from inside the modal runner, which copies its findings into
// locals; they are checked after the sheet has closed. The new toolbar button is then triggered to
// see that it reaches the registry.
TEST_F(ShellTest, RemovedCommandsCanBePutOnTheQuickAccessToolbarAndRunFromThere)
{
    int opened = 0;
    // Takes the place of the command's own handler, so the final count proves that the button runs
    // whatever the registry holds for the id.
    Frame().Commands().Register(IDC_BTN_SHOWDATAEDITOR, [&opened] { ++opened; });
    std::vector<int> notInRibbon;
    AnswerDialogsWith([&notInRibbon](QDialog& dialog) {
        // The cast is to a reference, so any other dialog throws std::bad_cast here instead of
        // being answered by mistake.
        auto& sheet = dynamic_cast<kit::RibbonCustomizeDialog&>(dialog);
        // Read before AddToQuickAccess, so the list shows the commands as they stood before the
        // sheet changed anything.
        notInRibbon = sheet.GetCategoryCommands("Commands not in the Ribbon");
        sheet.AddToQuickAccess(IDC_BTN_SHOWDATAEDITOR);
        sheet.accept();
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_EQ(Frame().OnRibbonCustomize(0), 1);
    for (int id : kRemovedIds)
        EXPECT_NE(std::find(notInRibbon.begin(), notInRibbon.end(), id), notInRibbon.end()) << id;
    // The counterpart to the loop above: a command still on the ribbon must not be listed,
    // otherwise a list of all commands would pass too.
    EXPECT_EQ(std::find(notInRibbon.begin(), notInRibbon.end(), IDC_BTN_OPENDATA), notInRibbon.end());

    QToolBar* quickAccess = Frame().GetRibbonBar().findChild<QToolBar*>("QuickAccessToolbar");
    ASSERT_NE(quickAccess, nullptr);
    QAction* editor = nullptr;
    // Toolbar actions carry their command id in data(). An action without data converts to 0 and
    // so does not match.
    for (QAction* action : quickAccess->actions())
        if (action->data().toInt() == IDC_BTN_SHOWDATAEDITOR)
            editor = action;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QString::fromUtf8("数据编辑器"));
    editor->trigger();
    EXPECT_EQ(opened, 1);
}

// Opens the sheet three times and records the page each time: argument 0 gives page 1, argument 1
// gives page 0, and the options command gives page 0, hence {1, 0, 0}. Title and popular commands
// are overwritten at each opening, so the values compared come from the third.
TEST_F(ShellTest, OptionsSheetOpensOnThePageItIsAskedFor)
{
    std::vector<int> pages;
    std::vector<int> popular;
    QString title;
    AnswerDialogsWith([&](QDialog& dialog) {
        auto& sheet = dynamic_cast<kit::RibbonCustomizeDialog&>(dialog);
        pages.push_back(sheet.GetActivePage());
        popular = sheet.GetCategoryCommands("Popular Commands");
        title = sheet.windowTitle();
        return static_cast<int>(QDialog::Rejected);
    });
    Frame().OnRibbonCustomize(0);
    Frame().OnRibbonCustomize(1);
    Run(ID_TOOLS_OPTIONS);
    EXPECT_EQ(pages, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(title, "Options");
    EXPECT_EQ(popular, (std::vector<int>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT_PREVIEW,
                                          ID_FILE_PRINT_DIRECT, ID_EDIT_UNDO}));
}

// A pane's check mark means that it is really in view. A pane hidden behind another tab counts as
// unchecked, so its command raises it first and hides it only when run again.
TEST_F(ShellTest, PaneCommandsToggleTheirPaneAndCheckWhileItShows)
{
    kit::CommandRegistry& commands = Frame().Commands();
    // The feature-model tree starts as a tab behind the results tree: the command brings it up.
    EXPECT_FALSE(commands.State(ID_VIEW_WORKSPACE2).checked);
    Run(ID_VIEW_WORKSPACE2);
    EXPECT_TRUE(commands.State(ID_VIEW_WORKSPACE2).checked);
    EXPECT_FALSE(commands.State(ID_VIEW_WORKSPACE).checked);
    // Brings the results tree back to the front, since the loop below needs every pane to start
    // checked.
    Run(ID_VIEW_WORKSPACE);
    for (int id : {ID_VIEW_WORKSPACE, ID_VIEW_OUTPUT, ID_VIEW_PROPERTIES}) {
        // Asserted because the commands toggle: from an unchecked start, each expectation after it
        // would be reversed.
        ASSERT_TRUE(commands.State(id).checked) << id;
        Run(id);
        EXPECT_FALSE(Frame().FindPane(id)->isVisible()) << id;
        EXPECT_FALSE(commands.State(id).checked) << id;
        Run(id);
        EXPECT_TRUE(Frame().FindPane(id)->isVisible()) << id;
        EXPECT_TRUE(commands.State(id).checked) << id;
    }
    // The feature-model tree starts as a tab behind the results tree: the command brings it up.
    Run(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(commands.State(ID_VIEW_STATUS_BAR).checked);
}

// The marks are read from the active document when State is called. The test writes the document's
// fields directly and runs no command in between.
TEST_F(ShellTest, CheckMarksFollowTheActiveDocumentAndKeepTheirStateWithoutOne)
{
    kit::CommandRegistry& commands = Frame().Commands();
    CpondixDoc* grid = OpenPage(PT_GRIDMAP, "grid");
    grid->m_showGridLines = 0;
    grid->m_viewDirection = 1;
    grid->m_lockZoomH = 1;
    EXPECT_FALSE(commands.State(IDC_BTN_SHOWGRIDLINE).checked);
    EXPECT_TRUE(commands.State(IDC_BTN_GRIDFILLCOLOR).checked);
    EXPECT_FALSE(commands.State(IDC_BTN_VIEW_TOP).checked);
    EXPECT_TRUE(commands.State(IDC_BTN_VIEW_FRONT).checked);
    // This and the next two marks come from fields the test leaves alone, so they show what a new
    // page starts with.
    EXPECT_TRUE(commands.State(IDC_BTN_LORENZSWITCH).checked);
    EXPECT_TRUE(commands.State(IDC_BTN_GROUPBYPARAM).checked);
    EXPECT_FALSE(commands.State(IDC_BTN_GROUPBYBOTH).checked);
    // Zoom locks show on line plots only.
    EXPECT_FALSE(commands.State(IDC_BTN_ZOOMLOCKH).checked);
    CpondixDoc* line = OpenPage(PT_LINE, "line");
    line->m_lockZoomH = 1;
    EXPECT_TRUE(commands.State(IDC_BTN_ZOOMLOCKH).checked);
    // Each document has its own settings: the 0 written to the grid map must not show while the
    // line plot is active.
    EXPECT_TRUE(commands.State(IDC_BTN_SHOWGRIDLINE).checked);

    // One answer for each of the two closes, queued beforehand because the prompts come up while
    // the close command is running.
    m_prompts->QueueAnswer(platform::Answer::Ok);
    m_prompts->QueueAnswer(platform::Answer::Ok);
    Run(ID_FILE_CLOSE);
    Run(ID_FILE_CLOSE);
    ASSERT_EQ(Frame().GetChildren().size(), 0u);
    // The grid map was active last: its state stays, and the line plot's zoom lock too.
    EXPECT_TRUE(commands.State(IDC_BTN_ZOOMLOCKH).checked);
    EXPECT_FALSE(commands.State(IDC_BTN_SHOWGRIDLINE).checked);
}

// Follows the group count as window "two" moves: a new group makes 2, moving next changes nothing,
// and moving back empties the second group, which disappears and leaves 1.
TEST_F(ShellTest, TabGroupCommandsMoveTheActiveWindowBetweenGroups)
{
    OpenPage(PT_LINE, "one");
    OpenPage(PT_LINE, "two");
    Run(ID_TABGROUP_NEW_VERT);
    EXPECT_EQ(Frame().GetMdiArea().GetGroupCount(), 2);
    Run(ID_TABGROUP_MOVE_NEXT); // nothing after the last group
    EXPECT_EQ(Frame().GetMdiArea().GetGroupCount(), 2);
    Run(ID_TABGROUP_MOVE_PREV);
    EXPECT_EQ(Frame().GetMdiArea().GetGroupCount(), 1);
    Run(ID_TABGROUP_NEW_HORZ);
    EXPECT_EQ(Frame().GetMdiArea().GetGroupCount(), 2);
    EXPECT_FALSE(Frame().GetMdiArea().IsVerticalGroups());

    // Collects the command ids of a menu in order, leaving out separators so that only the offered
    // commands are compared.
    auto ids = [](QMenu& menu) {
        std::vector<int> found;
        for (QAction* action : menu.actions())
            if (!action->isSeparator())
                found.push_back(action->data().toInt());
        return found;
    };
    // The mask decides which entries appear; the cancel entry depends on the second argument
    // alone.
    const int allowed = kit::MdiTabArea::NewVerticalGroup | kit::MdiTabArea::MoveToPrevGroup;
    EXPECT_EQ(ids(*Frame().CreateTabGroupMenu(allowed, false)), (std::vector<int>{ID_TABGROUP_NEW_VERT, ID_TABGROUP_MOVE_PREV}));
    EXPECT_EQ(ids(*Frame().CreateTabGroupMenu(allowed, true)),
              (std::vector<int>{ID_TABGROUP_NEW_VERT, ID_TABGROUP_MOVE_PREV, ID_TABGROUP_CANCEL}));
}

TEST_F(ShellTest, AcceleratorsSendTheirCommands)
{
    const auto accelerators = CMainFrame::Accelerators();
    EXPECT_EQ(accelerators.size(), 11u);
    // Gives 0 for a key sequence that is not in the table, so a missing key fails the comparison
    // with a real id.
    auto idOf = [&accelerators](const QKeySequence& keys) {
        for (const auto& [sequence, id] : accelerators)
            if (sequence == keys)
                return id;
        return 0;
    };
    EXPECT_EQ(idOf(QKeySequence("Ctrl+N")), ID_FILE_NEW);
    // Paste and undo keep their keys although both commands are disabled.
    EXPECT_EQ(idOf(QKeySequence("Shift+Insert")), ID_EDIT_PASTE);
    EXPECT_EQ(idOf(QKeySequence("Alt+Backspace")), ID_EDIT_UNDO);
    EXPECT_EQ(idOf(QKeySequence("Shift+F6")), ID_PREV_PANE);
    auto* shortcut = Frame().findChild<QShortcut*>(QString("accel-%1").arg(ID_FILE_NEW));
    ASSERT_NE(shortcut, nullptr);
    // The signal is emitted directly, so the test does not depend on keyboard focus or an active
    // window. Pending events are processed before the windows are counted.
    emit shortcut->activated();
    QApplication::processEvents();
    EXPECT_EQ(Frame().GetChildren().size(), 1u);
}

TEST_F(ShellTest, WindowsDialogActivatesAndClosesTheChosenWindows)
{
    OpenPage(PT_LINE, "one");
    OpenPage(PT_GRIDMAP, "two");
    // Taken before anything closes, in the order the dialog's rows are expected to follow.
    // Afterwards the pointers are only compared.
    std::vector<QWidget*> windows = Frame().GetMdiArea().GetChildren();
    // Builds an answer that selects one row and clicks the button whose text matches exactly,
    // ampersand included. The returned lambda keeps the bare text pointer, so pass string
    // literals.
    auto clickInDialog = [](const char* button, int row) {
        return [button, row](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>();
            list->setCurrentRow(row);
            list->item(row)->setSelected(true);
            for (QPushButton* push : dialog.findChildren<QPushButton*>())
                if (push->text() == button)
                    push->click();
            return dialog.result();
        };
    };
    // Window "two" was opened last and is active, so choosing row 0 has a visible effect.
    AnswerDialogsWith(clickInDialog("&Activate", 0));
    Run(ID_WINDOW_MANAGER);
    EXPECT_EQ(Frame().GetMdiArea().GetActiveChild(), windows[0]);
    m_prompts->QueueAnswer(platform::Answer::Ok);
    AnswerDialogsWith(clickInDialog("&Close Window(s)", 1));
    Run(ID_WINDOW_MANAGER);
    EXPECT_EQ(Frame().GetChildren().size(), 1u);
    EXPECT_EQ(Frame().GetMdiArea().GetActiveChild(), windows[0]);
}

TEST_F(ShellTest, MainMenuHoldsTheFileCommandsOptionsAndExit)
{
    std::vector<int> ids;
    // Entries without data, such as separators, are skipped; the check below asks only for
    // presence, not for order or extra entries.
    for (QAction* action : Frame().GetRibbonBar().MainMenu()->actions())
        if (action->data().isValid())
            ids.push_back(action->data().toInt());
    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT_PREVIEW, ID_TOOLS_OPTIONS, ID_APP_EXIT})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    EXPECT_EQ(Frame().Commands().Action(ID_TOOLS_OPTIONS)->text(), "Opt&ions");
}
