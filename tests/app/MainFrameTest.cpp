// Start-up and shut-down, the ribbon contexts and combo boxes that follow the active document,
// the settings defaults and the output and property panes.

#include "tests/app/ShellFixture.h"

#include "app/AppGlobals.h"
#include "app/CBCGPPropBar.h"
#include "app/COutputBar.h"
#include "app/CWorkSpaceBar.h"
#include "app/CWorkSpaceBar2.h"
#include "app/Resource.h"
#include "kit/CommandRegistry.h"
#include "kit/MdiTabArea.h"
#include "kit/PropertyList.h"
#include "kit/ReportList.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonStatusBar.h"
#include "canvas/tlvViewport.h"
#include "pages/CpondixView.h"
#include "deck/tlvEclKeywordFile.h"
#include "platform/AppSettings.h"
#include "tests/support/SharedData.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QTimer>
#include <QProgressBar>
#include <QTabWidget>

namespace {

// Runs the whole program and checks its main frame from outside: commands go in by id, and
// windows, ribbon, panes, prompts and saved settings are read back. Answers and paths are queued
// in m_prompts before the command that asks for them; with nothing queued, a question counts as
// refused. Tests about restarting call StopProgram before StartProgram, and the settings store
// carries state from one run to the next. Tests about pages open documents of a given plot kind
// and look at the ribbon contexts and combo boxes that follow the active one.
QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST_F(ShellTest, StartsTitledWithTheProductNameWithRibbonStatusBarAndFourPanes)
{
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Frame().windowTitle(), Utf8(kProductName));
    EXPECT_EQ(Frame().GetRibbonBar().GetVisibleTabNames(), (QStringList{Utf8("文件"), Utf8("绘图"), Utf8("分析"), Utf8("视图")}));
    EXPECT_EQ(Frame().GetRibbonBar().GetActiveCategory()->GetName(), Utf8("绘图"));
    const QString info = Frame().GetStatusBar().GetPaneText(IDC_PANE_INFO);
    // The comparison is exact, padding included: 2 characters, 88 spaces and the mark make 91.
    EXPECT_EQ(info, Utf8("信息") + QString(88, ' ') + "!");
    ASSERT_NE(Frame().GetStatusBar().FindProgressBar(IDC_PROGRESSBAR), nullptr);
    EXPECT_EQ(Frame().GetStatusBar().FindProgressBar(IDC_PROGRESSBAR)->parentWidget()->toolTip(), Utf8("显示操作的进度"));

    struct Pane {
        int id;
        const char* caption;
        Qt::DockWidgetArea area;
    };
    for (const Pane& pane : {Pane{ID_VIEW_WORKSPACE, "模拟结果", Qt::LeftDockWidgetArea},
                             Pane{ID_VIEW_WORKSPACE2, "数模模型", Qt::LeftDockWidgetArea},
                             Pane{ID_VIEW_OUTPUT, "输出", Qt::BottomDockWidgetArea},
                             Pane{ID_VIEW_PROPERTIES, "属性", Qt::RightDockWidgetArea}}) {
        kit::DockingPane* found = Frame().FindPane(pane.id);
        ASSERT_NE(found, nullptr) << pane.id;
        EXPECT_EQ(found->windowTitle(), Utf8(pane.caption));
        EXPECT_EQ(Frame().dockWidgetArea(found), pane.area);
    }
    // Qt lists the panes tabbed together with the given one, leaving that one out, so finding the
    // second pane here proves that they share a tab group.
    EXPECT_TRUE(Frame().tabifiedDockWidgets(&Frame().GetWorkSpace()).contains(&Frame().GetWorkSpace2()));
    // Nothing is loaded or opened at start.
    EXPECT_EQ(Frame().GetChildren().size(), 0u);
    EXPECT_EQ(GetActivePlotDoc(), nullptr);
    EXPECT_EQ(GetActivePlotView(), nullptr);
}

TEST_F(ShellTest, AFileNamedOnTheCommandLineOpensNothing)
{
    // The fixture has already started a program without arguments, so that one has to end before
    // another starts with a file name.
    StopProgram();
    StartProgram({"pondix", "/data/CASE.DATA"});
    EXPECT_EQ(Frame().GetChildren().size(), 0u);
    EXPECT_TRUE(m_app->GetRecentFiles().Files().isEmpty());
}

TEST_F(ShellTest, NewAndOpenMakeEmptyWindowsThatTheActivePageFunctionsFind)
{
    Run(ID_FILE_NEW);
    ASSERT_NE(GetActivePlotDoc(), nullptr);
    EXPECT_EQ(GetActivePlotDoc()->m_plotType, PT_NONE);
    EXPECT_EQ(GetActivePlotView()->GetDocument(), GetActivePlotDoc());
    EXPECT_EQ(GetActivePlotDoc()->GetTitle(), "pondix1");
    EXPECT_EQ(Frame().windowTitle(), "PoolDesk - pondix1");

    // Queues one path, which the next open command uses up. The last open in this test finds none
    // and therefore acts as cancelled.
    m_prompts->QueuePath("/data/NORNE.DATA");
    Run(ID_FILE_OPEN);
    EXPECT_EQ(Frame().GetChildren().size(), 2u);
    EXPECT_EQ(Frame().windowTitle(), "PoolDesk - NORNE.DATA");
    EXPECT_EQ(m_app->GetRecentFiles().Files(), QStringList{"/data/NORNE.DATA"});
    EXPECT_TRUE(Frame().Commands().State(ID_FILE_MRU_FILE1).enabled);
    // Recent-file commands have consecutive ids. With one file in the list the first is enabled
    // and the second is not.
    EXPECT_FALSE(Frame().Commands().State(ID_FILE_MRU_FILE1 + 1).enabled);
    // The path is already open in a window, yet choosing it again adds a third window instead of
    // activating the second.
    Run(ID_FILE_MRU_FILE1);
    EXPECT_EQ(Frame().GetChildren().size(), 3u);

    // A cancelled open dialog opens nothing.
    Run(ID_FILE_OPEN);
    EXPECT_EQ(Frame().GetChildren().size(), 3u);
}

TEST_F(ShellTest, ClosingADocumentWindowAsksAndCancelKeepsIt)
{
    Run(ID_FILE_NEW);
    // No answer is queued, so the question ends as Cancel and the window stays. The same command
    // closes it further down, once Ok is queued.
    Run(ID_FILE_CLOSE);
    EXPECT_EQ(Frame().GetChildren().size(), 1u);
    // Fatal on a mismatch, because the next line reads prompt 0, which would not exist if nothing
    // had been asked.
    ASSERT_EQ(m_prompts->Messages(), QStringList{Utf8("正在关闭窗口，是否继续？")});
    EXPECT_EQ(m_prompts->AskedPrompts()[0].buttons, platform::Buttons::OkCancel);
    m_prompts->QueueAnswer(platform::Answer::Ok);
    Run(ID_FILE_CLOSE);
    EXPECT_EQ(Frame().GetChildren().size(), 0u);
    EXPECT_EQ(GetActivePlotDoc(), nullptr);
    EXPECT_EQ(GetActivePlotView(), nullptr);
    EXPECT_EQ(Frame().windowTitle(), "PoolDesk");
}

TEST_F(ShellTest, CloseQuestionNoKeepsTheProgramYesClosesAndSavesTheWorkspace)
{
    Run(ID_FILE_NEW);
    EXPECT_FALSE(Frame().close());
    ASSERT_EQ(m_prompts->Messages(), QStringList{Utf8("可能有数据未保存，确定要关闭此窗口吗？")});
    EXPECT_EQ(m_prompts->AskedPrompts()[0].caption, Utf8("程序关闭"));
    EXPECT_EQ(m_prompts->AskedPrompts()[0].buttons, platform::Buttons::YesNo);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Frame().GetChildren().size(), 1u);
    // A refused close must leave the settings unwritten. This has to be checked before the
    // accepted exit, which writes the same key.
    EXPECT_FALSE(platform::OpenSettings()->contains("Settings/MDITabsState"));

    m_prompts->QueueAnswer(platform::Answer::Yes);
    Run(ID_APP_EXIT);
    EXPECT_FALSE(Frame().isVisible());
    auto settings = platform::OpenSettings();
    EXPECT_TRUE(settings->contains("Settings/MDITabsState"));
    EXPECT_TRUE(settings->contains("Settings/MainWindowState"));
    EXPECT_TRUE(settings->contains("Settings/RibbonState"));
    // Closing the program asks nothing of the document windows.
    EXPECT_EQ(m_prompts->Messages().size(), 2);
}

TEST_F(ShellTest, WorkspaceAndRecentFilesAreReadBackAtTheNextStart)
{
    Frame().GetRibbonBar().SetQuickAccessCommands({ID_FILE_SAVE, IDC_BTN_SHOWDATAEDITOR});
    // The command toggles the pane, which is visible at a first start. The fatal check after it
    // makes sure there is a changed state to save.
    Run(ID_VIEW_OUTPUT);
    ASSERT_FALSE(Frame().GetOutputBar().isVisible());
    m_prompts->QueuePath("/data/SPE1.DATA");
    Run(ID_FILE_OPEN);
    m_prompts->QueueAnswer(platform::Answer::Yes);
    // The workspace is saved by an accepted close, so this must succeed before StopProgram;
    // otherwise the next start would have nothing to read back.
    ASSERT_TRUE(Frame().close());
    StopProgram();

    StartProgram();
    EXPECT_EQ(Frame().GetRibbonBar().GetQuickAccessCommands(), (std::vector<int>{ID_FILE_SAVE, IDC_BTN_SHOWDATAEDITOR}));
    EXPECT_FALSE(Frame().GetOutputBar().isVisible());
    EXPECT_FALSE(Frame().Commands().State(ID_VIEW_OUTPUT).checked);
    // The counterpart to the hidden output pane: a pane that was left visible comes back visible,
    // so the restore does not simply hide panes.
    EXPECT_TRUE(Frame().GetPropBar().isVisible());
    EXPECT_EQ(m_app->GetRecentFiles().Files(), QStringList{"/data/SPE1.DATA"});
    // Documents are not reopened.
    EXPECT_EQ(Frame().GetChildren().size(), 0u);
}

TEST_F(ShellTest, DamagedWorkspaceSettingsAreIgnored)
{
    m_prompts->QueueAnswer(platform::Answer::Yes);
    ASSERT_TRUE(Frame().close());
    StopProgram();
    {
        // Written after StopProgram, so the ended run cannot overwrite the damaged values, and
        // before StartProgram, which reads them. The block also gives up the settings object
        // before that start.
        auto settings = platform::OpenSettings();
        settings->setValue("Settings/MainWindowState", QByteArray("\x01\x02garbage", 9));
        settings->setValue("Settings/RibbonState", QByteArray("\xff\xff\xff\xff\x7f", 5));
    }
    StartProgram();
    EXPECT_TRUE(Frame().GetOutputBar().isVisible());
    EXPECT_EQ(Frame().GetRibbonBar().GetQuickAccessCommands(), Frame().GetRibbonBar().GetDefaultQuickAccessCommands());
}

TEST_F(ShellTest, ContextCategoriesFollowThePlotKindOfTheActiveDocument)
{
    kit::RibbonBar& ribbon = Frame().GetRibbonBar();
    struct Case {
        int plotType;
        // Contexts expected to be visible. The loop tests five contexts against this list, so one
        // that is missing here must be hidden, not merely ignored.
        std::vector<int> shown;
        int active; // the context of the active tab afterwards, 0 for a main category
    };
    // The feature-model context, once shown, stays: tab changes never hide it. So it comes last.
    const Case cases[] = {
        {PT_LINE, {IDC_CTR_LINES}, IDC_CTR_LINES},
        {PT_GRIDMAP, {IDC_CTR_GRIDMAP}, IDC_CTR_GRIDMAP},
        {PT_STREAMLINE, {IDC_CTR_GRIDMAP}, 0},
        {PT_COMPOSITE, {IDC_CTR_EXPLOT}, 0},
        {PT_LORENZ, {IDC_CTR_GRIDMAP}, 0},
        {PT_DISPERSITY, {}, 0},
        {PT_WELLPROFILE, {IDC_CTR_GRIDMAP, IDC_CTR_WELLPROFILE}, 0},
        {PT_NONE, {}, 0},
        {PT_KQRESULT, {IDC_CTR_GRIDMAP, IDC_CTR_KQBUILDER}, IDC_CTR_KQBUILDER},
    };
    for (const Case& c : cases) {
        // Puts a main tab in front before each page. Without it, a context tab left active by the
        // previous row could be mistaken for the work of this one.
        ribbon.SetActiveCategory(ribbon.FindCategory(Utf8("绘图")));
        OpenPage(c.plotType);
        for (int context : {IDC_CTR_GRIDMAP, IDC_CTR_EXPLOT, IDC_CTR_LINES, IDC_CTR_WELLPROFILE, IDC_CTR_KQBUILDER}) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), context) != c.shown.end();
            EXPECT_EQ(ribbon.IsContextShown(context), expected) << "kind " << c.plotType << " context " << context;
        }
        // Being shown and being activated are separate: a streamline page shows the grid-map
        // context but leaves the main tab in front, hence 0 in its row.
        EXPECT_EQ(ribbon.GetActiveCategory()->GetContextID(), c.active) << "kind " << c.plotType;
        EXPECT_EQ(Frame().m_lastPlotType, c.plotType);
    }
    EXPECT_EQ(ribbon.GetActiveCategory()->GetName(), Utf8("数据"));
    // Four main tabs come first, then three context tabs. Two of those have the same name, so a
    // tab name alone does not identify a category.
    EXPECT_EQ(ribbon.GetVisibleTabNames(),
              (QStringList{Utf8("文件"), Utf8("绘图"), Utf8("分析"), Utf8("视图"), Utf8("设置"), Utf8("数据"), Utf8("设置")}));
}

TEST_F(ShellTest, SwitchingBetweenPagesOfOneKindRefillsTheCombosButKeepsTheContexts)
{
    kit::RibbonBar& ribbon = Frame().GetRibbonBar();
    CpondixDoc* first = OpenPage(PT_GRIDMAP, "first");
    // These fields are set after the page has opened, so the combos filled at opening do not know
    // them. The values appear once the page is activated again.
    first->m_nz = 5;
    first->m_layer = 2;
    first->m_timeSteps = {"2020-01-01 00:00:00.000000", "2020-02-01 00:00:00.000000"};
    first->m_curTimeStep = 1;
    first->m_canvas.AddViewport(0, 0, 100, 100)->m_yUnitWeight = 5.0;
    CpondixDoc* second = OpenPage(PT_GRIDMAP, "second");
    second->m_nz = 8;
    second->m_layer = 8;
    std::vector<QWidget*> windows = Frame().GetMdiArea().GetChildren();
    // Chooses a tab other than the one in front so far, to show that a switch between pages of one
    // kind leaves the user's tab alone.
    ribbon.SetActiveCategory(ribbon.FindCategory(Utf8("视图")));

    // The second page was opened last and is active, so this is a real change of document. The
    // window list is taken to be in opening order.
    Frame().GetMdiArea().SetActiveChild(windows[0]);
    QApplication::processEvents();
    EXPECT_EQ(ribbon.GetActiveCategory()->GetName(), Utf8("视图"));
    kit::RibbonComboBox* layers = ribbon.FindComboBox(IDC_COMBO_GRIDLAYERS);
    kit::RibbonComboBox* steps = ribbon.FindComboBox(IDC_COMBO_TIMESTEP);
    kit::RibbonComboBox* scale = ribbon.FindComboBox(IDC_COMBO_YSCALE);
    ASSERT_TRUE(layers && steps && scale);
    EXPECT_EQ(layers->GetCount(), 5);
    // Layers count from 1 while combo entries count from 0: m_layer 2 selects entry 1. Time steps
    // already count from 0, so m_curTimeStep 1 is the second date.
    EXPECT_EQ(layers->GetCurSel(), 1);
    EXPECT_EQ(steps->GetCount(), 2);
    EXPECT_EQ(steps->GetItem(steps->GetCurSel()), "2020-02-01 00:00:00.000000");
    EXPECT_EQ(scale->GetCount(), 20);
    EXPECT_EQ(scale->GetItem(scale->GetCurSel()), "5");

    Frame().GetMdiArea().SetActiveChild(windows[1]);
    QApplication::processEvents();
    EXPECT_EQ(layers->GetCount(), 8);
    EXPECT_EQ(layers->GetItem(layers->GetCurSel()), "8");
    EXPECT_EQ(steps->GetCount(), 0);
    // The second page has no viewport to take a scale from, and the combo falls back to 1 instead
    // of keeping the 5 of the first page.
    EXPECT_EQ(scale->GetItem(scale->GetCurSel()), "1");

    // The same document again changes nothing.
    EXPECT_EQ(Frame().OnChangeActiveTab(), -1);

    // A composite page shows its context and leaves the combos as they were.
    OpenPage(PT_COMPOSITE, "composite");
    EXPECT_EQ(layers->GetCount(), 8);
    EXPECT_TRUE(ribbon.IsContextShown(IDC_CTR_EXPLOT));
}

TEST_F(ShellTest, YScaleComboListsAtLeastTwentyAndLayerComboFollowsTheViewDirection)
{
    CpondixDoc* page = OpenPage(PT_GRIDMAP);
    page->m_nx = 3;
    page->m_ny = 4;
    page->m_nz = 6;
    page->m_layer = 2;
    kit::RibbonComboBox* layers = Frame().GetRibbonBar().FindComboBox(IDC_COMBO_GRIDLAYERS);
    kit::RibbonComboBox* scale = Frame().GetRibbonBar().FindComboBox(IDC_COMBO_YSCALE);
    struct Case {
        int direction;
        int count;
    };
    // The direction picks the axis that is sliced: 0 gives m_nz = 6 layers, 1 gives m_ny = 4 and 2
    // gives m_nx = 3. A direction outside these, such as 5, empties the combo.
    for (const Case& c : {Case{0, 6}, Case{1, 4}, Case{2, 3}, Case{5, 0}}) {
        page->m_viewDirection = c.direction;
        FillLayerCombo(GetActivePlotDoc());
        EXPECT_EQ(layers->GetCount(), c.count) << c.direction;
        // Layer 2 exists along all three axes, so entry 1 is selected each time; an empty combo
        // has no selection, which reads as -1.
        EXPECT_EQ(layers->GetCurSel(), c.count ? 1 : -1) << c.direction;
    }
    // The argument is an entry index, not a scale. Index 24 needs 24 + 1 = 25 entries, so the list
    // grows past its usual 20; index 0 brings it back to 20.
    FillYScaleCombo(24);
    EXPECT_EQ(scale->GetCount(), 25);
    EXPECT_EQ(scale->GetCurSel(), 24);
    FillYScaleCombo(0);
    EXPECT_EQ(scale->GetCount(), 20);
}

TEST_F(ShellTest, LastActiveDocumentIsForgottenWhenItsWindowCloses)
{
    CpondixDoc* page = OpenPage(PT_GRIDMAP);
    EXPECT_EQ(Frame().m_lastActiveDoc, GetActivePlotDoc());
    EXPECT_EQ(GetActivePlotDoc(), page);
    m_prompts->QueueAnswer(platform::Answer::Ok);
    Run(ID_FILE_CLOSE);
    // The pointer must be cleared on closing. A later document may be allocated at the same
    // address, and comparing it with a stale pointer would take it for the page already handled.
    EXPECT_EQ(Frame().m_lastActiveDoc, nullptr);
    // A new page at the same address is still seen as new.
    OpenPage(PT_LINE);
    EXPECT_TRUE(Frame().GetRibbonBar().IsContextShown(IDC_CTR_LINES));
}

TEST_F(ShellTest, ShowRibbonContextActivatesOnlyWhenShownAndAskedTo)
{
    kit::RibbonBar& ribbon = Frame().GetRibbonBar();
    // The second argument shows or hides the context, the third asks for its tab to be activated.
    // Here it is shown while the main tab stays in front.
    ShowRibbonContext(IDC_CTR_WELLPROFILE, 1, 0);
    EXPECT_TRUE(ribbon.IsContextShown(IDC_CTR_WELLPROFILE));
    EXPECT_EQ(ribbon.GetActiveCategory()->GetContextID(), 0);
    // Activation is requested together with hiding. Hiding wins, and the active tab remains a main
    // one.
    ShowRibbonContext(IDC_CTR_WELLPROFILE, 0, 1);
    EXPECT_FALSE(ribbon.IsContextShown(IDC_CTR_WELLPROFILE));
    EXPECT_EQ(ribbon.GetActiveCategory()->GetContextID(), 0);
    ShowRibbonContext(IDC_CTR_LINES, 1, 1);
    EXPECT_EQ(ribbon.GetActiveCategory()->GetContextID(), IDC_CTR_LINES);
    ShowRibbonContext(4242, 1, 1); // no such context: nothing happens
    EXPECT_EQ(ribbon.GetActiveCategory()->GetContextID(), IDC_CTR_LINES);
}

TEST_F(ShellTest, SettingsDefaultsAndCaptionTableOfANewFrame)
{
    const auto& settings = Frame().m_optSettings;
    EXPECT_EQ(settings.get<int>("opt.level"), 0);
    EXPECT_FALSE(settings.get<bool>("opt.area.use"));
    EXPECT_EQ(settings.get<int>("opt.area.level"), 0);
    EXPECT_EQ(settings.get<int>("opt.constrain"), 0);
    EXPECT_EQ(settings.get<int>("hwell.count"), 0);
    EXPECT_EQ(settings.get<int>("hwell.ppw"), 2);
    EXPECT_FALSE(settings.get<bool>("opt.noedgeinsertion"));
    EXPECT_EQ(settings.get<int>("opt.algorithm"), 0);
    EXPECT_EQ(settings.size(), 2u); // the "opt" and "hwell" branches

    ASSERT_EQ(Frame().m_captionKeywords.size(), 24u);
    ASSERT_EQ(Frame().m_captions.size(), 24u);
    struct Case {
        const char* keyword;
        const char* caption; // null: none
    };
    // Two keywords may share a caption, as PERMX and PERMY do. The lookup is case-sensitive: DZ is
    // found, dz is not, and an unknown keyword gives null instead of an empty caption.
    for (const Case& c : {Case{"DZ", "厚度"}, Case{"PERMY", "水平渗透率"}, Case{"PERMX", "水平渗透率"},
                          Case{"CONFOIL", "油连通系数"}, Case{"SWL", nullptr}, Case{"dz", nullptr}}) {
        const std::string* caption = Frame().FindPropertyCaption(c.keyword);
        if (c.caption) {
            ASSERT_NE(caption, nullptr) << c.keyword;
            EXPECT_EQ(*caption, c.caption);
        } else {
            EXPECT_EQ(caption, nullptr) << c.keyword;
        }
    }
    EXPECT_EQ(SIM, "SIM");
    EXPECT_EQ(DATA, "DATA");
}

TEST_F(ShellTest, OutputPaneAppendsMessagesInOrderAndLeavesTheOtherTabsEmpty)
{
    COutputBar& output = Frame().GetOutputBar();
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(output.AddMessage(Utf8("初始化%1个关键字。").arg(i)));
    kit::ReportList* messages = output.GetMessageList();
    ASSERT_EQ(messages->GetItemCount(), 10);
    // Checks each row by index, so both a lost message and a changed order show up. The first
    // column holds the same type text for all ten.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(messages->GetItemText(i, 0), Utf8("消息"));
        EXPECT_EQ(messages->GetItemText(i, 1), Utf8("初始化%1个关键字。").arg(i));
    }
    EXPECT_EQ(messages->headerItem()->text(0), Utf8("类型"));
    EXPECT_EQ(messages->columnWidth(0), 100);
    EXPECT_EQ(messages->columnWidth(1), 1500);
    EXPECT_EQ(output.GetList(1)->GetItemCount(), 0);
    EXPECT_EQ(output.GetList(2)->GetItemCount(), 0);
    QTabWidget* tabs = output.GetTabs();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(1), Utf8("统计数据"));
    EXPECT_EQ(tabs->tabText(2), Utf8("其他"));
    // Docked anywhere or floating, the tabs fill the pane: they are its widget.
    Frame().addDockWidget(Qt::RightDockWidgetArea, &output);
    // Moving the pane to another dock area must not wrap or replace its content, so the widget is
    // compared by identity.
    EXPECT_EQ(output.widget(), tabs);
}

TEST_F(ShellTest, PropertyPaneShowsItsSampleGroups)
{
    kit::PropertyList* list = Frame().GetPropBar().GetPropList();
    EXPECT_EQ(list->GetGroupNames(),
              (QStringList{"Appearance", "Window Size", "Font", "Brushes", "Misc", "Hierarchy"}));
    EXPECT_EQ(list->GetCommands(), (QStringList{"Command 1...", "Command 2..."}));
    EXPECT_EQ(list->GetMenuItems().size(), 3);
    EXPECT_EQ(list->GetValue(list->FindProperty("Item 3")).toString(), "Value 3");
    EXPECT_EQ(list->GetValue(list->FindProperty("Font")).toString(), "Arial");
}

TEST_F(ShellTest, AboutBoxNamesTheProgram)
{
    QString title;
    // The handler reads the title and returns a result code itself, so the box does not wait for a
    // user.
    AnswerDialogsWith([&title](QDialog& dialog) {
        title = dialog.windowTitle();
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_TRUE(Run(ID_APP_ABOUT));
    EXPECT_EQ(title, "About pondix");
}

TEST_F(ShellTest, FocusedPlotViewRefillsTheCombosAndTabsTakeTheTitlesOfTheirPages)
{
    CpondixDoc* page = OpenPage(PT_GRIDMAP, "pondix1");
    page->m_nz = 4;
    page->m_timeSteps = {"2021-01-01 00:00:00.000000"};
    CpondixView* view = GetActivePlotView();
    ASSERT_NE(view, nullptr);
    // Sends the signal directly, as if the view had gained focus. The active document has not
    // changed, so it is this signal that must bring the layers and steps set above into the
    // combos.
    emit view->Activated(view);
    EXPECT_EQ(Frame().GetRibbonBar().FindComboBox(IDC_COMBO_GRIDLAYERS)->GetCount(), 4);
    EXPECT_EQ(Frame().GetRibbonBar().FindComboBox(IDC_COMBO_TIMESTEP)->GetCurSel(), 0);

    page->SetTitle("PORO - 1");
    // Titles follow in the frame's idle work.
    QEventLoop idle;
    // Lets the event loop run for 300 ms, since the titles are updated some time after SetTitle,
    // not within it. Checking straight away could still find the old title.
    QTimer::singleShot(300, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_EQ(Frame().GetMdiArea().GetChildTitle(Frame().GetActiveChild()), "PORO - 1");
    EXPECT_EQ(Frame().windowTitle(), "PoolDesk - PORO - 1");
}

TEST_F(ShellTest, KeywordBookIsEmptyAtStartAndAMissingBookLeavesItEmpty)
{
    ASSERT_NE(Frame().m_keywordBook, nullptr);
    EXPECT_EQ(Frame().m_keywordBook->GetCount(), 0u);
    // A folder with no "db" beside it.
    QTemporaryDir empty;
    const QString previous = QDir::currentPath();
    // The library is looked up beside the current folder. Running from an inner folder puts that
    // place inside the empty temporary folder, so no real db can be found by accident.
    ASSERT_TRUE(QDir(empty.path()).mkdir("run"));
    ASSERT_TRUE(QDir::setCurrent(empty.filePath("run")));
    const int code = Frame().ReloadKeywordLibrary();
    // The old folder is restored before the checks, so later tests do not run from the temporary
    // one and it is no longer in use when QTemporaryDir removes it.
    QDir::setCurrent(previous);
    EXPECT_EQ(code, -2);
    EXPECT_EQ(Frame().m_keywordBook->GetCount(), 0u);
}

TEST_F(ShellTest, KeywordBookIsReadFromTheDbFolderBesideTheCurrentFolder)
{
    const QString book = testsupport::FixtureDir().parent_path().parent_path().string().c_str() + QString("/db/keywordBook.xml");
    if (!QFileInfo::exists(book))
        GTEST_SKIP() << "no keyword book in the project";
    const QString previous = QDir::currentPath();
    // The program runs from a folder beside db/: the project's own app/ is one.
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(book).dir().filePath("../app")));
    const int first = Frame().ReloadKeywordLibrary();
    // Taken between the two reloads, to be compared with the count after the second. If entries
    // were added instead of replaced, the final count would be larger.
    const std::size_t count = Frame().m_keywordBook->GetCount();
    const int second = Frame().ReloadKeywordLibrary();
    QDir::setCurrent(previous);
    EXPECT_EQ(first, 0);
    // A lower bound instead of an exact count, so the book can gain keywords without breaking the
    // test while a nearly empty read still fails.
    EXPECT_GT(count, 100u);
    // A reload replaces the book rather than adding to it.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Frame().m_keywordBook->GetCount(), count);
}
