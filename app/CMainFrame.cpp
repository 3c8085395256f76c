/*
 * Assembles the main window and keeps its parts in step. Create loads the ribbon, builds the
 * panes, connects the document area, registers the commands and restores the saved layout, in that
 * order. From then on a tab change, a view activation or a timer tick brings the ribbon contexts,
 * combo boxes and titles in line with the active document. Closing runs the other way: it can be
 * refused at several points, and the full layout is saved once nothing has objected. The loader
 * thread shares state with the frame, so both closeEvent and the destructor join it.
 */
#include "app/CMainFrame.h"

#include "app/AppGlobals.h"
#include "app/CBCGPPropBar.h"
#include "app/CChildFrame.h"
#include "app/COutputBar.h"
#include "app/CWorkSpaceBar.h"
#include "app/CWorkSpaceBar2.h"
#include "deck/featuremodel/tlvEclDatafile.h"
#include "app/CpondixApp.h"
#include "app/Resource.h"
#include "canvas/tlvViewport.h"
#include "deck/tlvEclKeywordFile.h"
#include "deck/tlvXMLEclDataset.h"
#include "dialogs/uiDlgDataEditor.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "results/tlvReservoirModel.h"
#include "kit/CommandRegistry.h"
#include "kit/MdiTabArea.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonCustomizeDialog.h"
#include "kit/RibbonStatusBar.h"
#include "platform/AppSettings.h"
#include "platform/ModalRunner.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>

// The ribbon file is compiled into this library; a static library must register it itself.
static void InitRibbonResource()
{
    // Q_INIT_RESOURCE has to be used outside any namespace, which is why this helper is not in the
    // anonymous namespace below.
    Q_INIT_RESOURCE(pondix);
}

namespace {

// Set by the constructor, before Create runs, so code called while the frame is being built can
// already reach it through GetMainFrame.
CMainFrame* g_mainFrame = nullptr;

constexpr const char* kRibbonResource = ":/res/ribbon.xml";
constexpr int kPaneSize = 200;      // side panes, before DPI scaling
constexpr int kOutputPaneSize = 150;

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

CMainFrame* GetMainFrame()
{
    return g_mainFrame;
}

// Members are initialised in the order the class declares them. The ribbon bar takes a reference
// to the command registry, so m_commands has to stay declared ahead of m_wndRibbonBar.
CMainFrame::CMainFrame()
    : m_commands(new kit::CommandRegistry(this)), m_wndStatusBar(new kit::RibbonStatusBar(this)),
      m_wndRibbonBar(new kit::RibbonBar(*m_commands, this)), m_mdiArea(new kit::MdiTabArea(this)),
      m_wndWorkSpace(new CWorkSpaceBar(this)), m_wndWorkSpace2(new CWorkSpaceBar2(this)),
      m_wndOutput(new COutputBar(this)), m_wndPropGrid(new CBCGPPropBar(this))
{
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_keywordBook = std::make_shared<tlvEclKeywordFile>();
    m_kqModels = std::make_shared<talven::utils::tlvIPVectorManager<tlvEclDatafile>>();
    m_caseKqModels = std::make_shared<talven::utils::tlvIdPtrVector<int, tlvEclDatafile>>();
    // The pane gets the bare address of the model list, while the frame keeps the ownership.
    // Giving m_kqModels another list later would mean setting this pointer again.
    m_wndWorkSpace2->m_models = m_kqModels.get();
    g_mainFrame = this;
    setObjectName("MainFrame");
    InitOptimisationDefaults();
    InitPropertyCaptions();
}

// Qt deletes the frame's child widgets in the base class destructor, after this body and after the
// frame's own members are destroyed. Whatever needs those members while it shuts down must
// therefore be ended here.
CMainFrame::~CMainFrame()
{
    // The editor goes first: its run and its report lines need the frame's output pane.
    delete m_dataEditor;
    m_dataEditor = nullptr;
    // A running loader must end before the state it writes back goes.
    if (m_loadThread && m_loadThread->joinable())
        m_loadThread->join();
    m_loadThread.reset();
    if (g_mainFrame == this)
        g_mainFrame = nullptr;
}

bool CMainFrame::CreateRibbonBar()
{
    InitRibbonResource();
    QFile file(kRibbonResource);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray xml = file.readAll();
    QString error;
    // Both bars read the same XML. The status bar is tried only after the ribbon has loaded, so
    // the error text belongs to the first one that failed.
    if (!m_wndRibbonBar->LoadFromXml(xml, &error) || !m_wndStatusBar->LoadFromXml(xml, &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    m_wndRibbonBar->setObjectName(QString("ribbon-%1").arg(ID_VIEW_RIBBON));
    // The ribbon takes the place of the menu bar, above the dock areas.
    setMenuWidget(m_wndRibbonBar);
    setStatusBar(m_wndStatusBar);
    connect(m_wndRibbonBar, &kit::RibbonBar::customizeRequested, this, [this](int wParam) { OnRibbonCustomize(wParam); });
    // Recent-file commands have consecutive ids: index 0 runs ID_FILE_MRU_FILE1 and index 2 runs
    // the id two above it.
    connect(m_wndRibbonBar, &kit::RibbonBar::recentFileChosen, this,
            [this](int index) { m_commands->Execute(ID_FILE_MRU_FILE1 + index); });
    return true;
}

void CMainFrame::CreatePanes()
{
    // fromTheme gives an empty icon when the desktop theme lacks the name; the first entry falls
    // back to the folder icon.
    const QIcon icons[] = {QIcon::fromTheme("view-list-symbolic", QIcon::fromTheme("folder")),
                           QIcon::fromTheme("applications-engineering"), QIcon::fromTheme("utilities-terminal"),
                           QIcon::fromTheme("document-properties")};
    m_wndWorkSpace->setWindowIcon(icons[0]);
    m_wndWorkSpace2->setWindowIcon(icons[1]);
    m_wndOutput->setWindowIcon(icons[2]);
    m_wndPropGrid->setWindowIcon(icons[3]);

    addDockWidget(Qt::LeftDockWidgetArea, m_wndWorkSpace);
    addDockWidget(Qt::LeftDockWidgetArea, m_wndWorkSpace2);
    // The feature-model tree shares the results tree's place as a tab behind it.
    tabifyDockWidget(m_wndWorkSpace, m_wndWorkSpace2);
    addDockWidget(Qt::BottomDockWidgetArea, m_wndOutput);
    addDockWidget(Qt::RightDockWidgetArea, m_wndPropGrid);
    // Giving both bottom corners to the side areas lets the side panes run down the full height,
    // with the output pane between them.
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    resizeDocks({m_wndWorkSpace, m_wndPropGrid}, {kPaneSize, kPaneSize}, Qt::Horizontal);
    resizeDocks({m_wndOutput}, {kOutputPaneSize}, Qt::Vertical);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks | QMainWindow::AllowNestedDocks);
}

// Categories and panels are found by their displayed names, so a name changed in the ribbon XML
// must be changed here too. A name that is not found removes nothing.
void CMainFrame::RemoveHiddenRibbonElements()
{
    kit::RibbonBar& ribbon = *m_wndRibbonBar;
    // Takes elements off the end and asks for the count again each time because it shrinks. With
    // five elements and a count of 3, the indexes 4, 3 and 2 go, and 0 and 1 stay.
    auto removeLast = [&ribbon](const char* categoryName, const char* panelName, int count) {
        kit::RibbonCategory* category = ribbon.FindCategory(Utf8(categoryName));
        kit::RibbonPanel* panel = category ? category->FindPanel(Utf8(panelName)) : nullptr;
        for (int i = 0; panel && i < count; ++i)
            panel->RemoveElement(panel->GetCount() - 1);
    };
    auto removePanel = [&ribbon](const char* categoryName, const char* panelName) {
        kit::RibbonCategory* category = ribbon.FindCategory(Utf8(categoryName));
        for (int i = 0; category && i < category->GetPanelCount(); ++i)
            if (category->GetPanel(i)->GetName() == Utf8(panelName)) {
                // The remaining panels move down after a removal, so the search stops here instead
                // of going on with outdated indexes.
                category->RemovePanel(i);
                return;
            }
    };
    removeLast("文件", "加载", 3);
    removeLast("绘图", "曲线图", 1);
    removeLast("分析", "数模结果", 2);
    removePanel("分析", "计算流场指标");
    removeLast("视图", "视图窗口管理", 2);
    removePanel("视图", "Clipboard");
}

// Returns false only when the ribbon or status bar cannot be loaded; a layout that cannot be
// restored does not stop the start. The panes must exist before LoadWorkspace, because Qt restores
// the positions of dock widgets already in the window.
bool CMainFrame::Create()
{
    if (!CreateRibbonBar())
        return false;
    setCentralWidget(m_mdiArea);
    CreatePanes();
    // The ribbon contexts and combos are brought up to date first, then the title, and last a
    // refresh of the command states is requested.
    connect(m_mdiArea, &kit::MdiTabArea::activeChildChanged, this, [this](QWidget*) {
        OnChangeActiveTab();
        UpdateFrameTitle();
        m_commands->RequestUpdate();
    });
    connect(m_mdiArea, &kit::MdiTabArea::childClosed, this, [this](QWidget* child) { OnChildClosed(child); });
    connect(m_mdiArea, &kit::MdiTabArea::tabMenuRequested, this,
            [this](const QPoint& point, int allowed) { ShowTabGroupMenu(point, allowed, false); });

    RegisterCommands();
    InstallAccelerators();
    // The frame's idle work besides the command states: tab and frame titles.
    auto* titles = new QTimer(this);
    titles->setInterval(200);
    connect(titles, &QTimer::timeout, this, [this] { SyncDocumentTitles(); });
    titles->start();

    // The plotting category is the one a user starts in.
    if (kit::RibbonCategory* plotting = m_wndRibbonBar->FindCategory(Utf8("绘图")))
        m_wndRibbonBar->SetActiveCategory(plotting);
    // Works by position from the end, so it must run once per loaded ribbon: a second call would
    // take further elements away. The layout is recalculated afterwards to close the gaps.
    RemoveHiddenRibbonElements();
    m_wndRibbonBar->RecalcLayout();
    LoadWorkspace();
    m_commands->UpdateAll();
    return true;
}

kit::DockingPane* CMainFrame::FindPane(int id) const
{
    for (kit::DockingPane* pane : std::initializer_list<kit::DockingPane*>{m_wndWorkSpace, m_wndWorkSpace2, m_wndOutput, m_wndPropGrid})
        if (pane->GetID() == id)
            return pane;
    return nullptr;
}

CChildFrame* CMainFrame::AddDocumentWindow(QWidget* view, const QString& title)
{
    // A null view is replaced by a blank widget, so the window still has content to show.
    auto* child = new CChildFrame(view ? view : new QWidget);
    m_mdiArea->AddChild(child, title);
    return child;
}

// The document must not be null. It is moved into the view, after which the local pointer is empty
// and the document is reached through the view or the window.
CChildFrame* CMainFrame::OpenPlotWindow(std::unique_ptr<CpondixDoc> document, const QString& title)
{
    // A title the document already has is kept. The tab then starts with the title passed in and
    // takes the document's own at the next timer tick.
    if (document->GetTitle().empty())
        document->SetTitle(title.toStdString());
    auto* view = new CpondixView(std::move(document));
    CChildFrame* child = AddDocumentWindow(view, title);
    // The print handlers hold a plain pointer to the view. They are stored in the window that is
    // also the view's parent, so handlers and view go together.
    child->SetViewCommand(ID_FILE_PRINT_PREVIEW, [this, view] { PreviewView(*view); });
    child->SetViewCommand(ID_FILE_PRINT, [this, view] { PrintView(*view, true); });
    child->SetViewCommand(ID_FILE_PRINT_DIRECT, [this, view] { PrintView(*view, false); });
    connect(view, &CpondixView::Activated, this, [this, child] { OnViewActivated(child); });
    ConnectPlotView(view);
    return child;
}

// Refills the combos at each activation of the view, without the last-document test that
// OnChangeActiveTab makes, so a time step changed on the same page shows up.
void CMainFrame::OnViewActivated(CChildFrame* child)
{
    CpondixDoc* document = child->GetPlotDocument();
    if (!document)
        return;
    FillTimeStepCombo(document, document->m_curTimeStep);
    FillLayerCombo(document);
}

void CMainFrame::SyncDocumentTitles()
{
    for (CChildFrame* child : GetChildren()) {
        const CpondixDoc* document = child->GetPlotDocument();
        const QString title = document ? QString::fromStdString(document->GetTitle()) : QString();
        // A document without a title leaves the tab's text alone, and an unchanged title is not
        // set again, which spares the tabs a needless update five times a second.
        if (!title.isEmpty() && title != m_mdiArea->GetChildTitle(child)) {
            m_mdiArea->SetChildTitle(child, title);
            if (child == GetActiveChild())
                UpdateFrameTitle();
        }
    }
}

CChildFrame* CMainFrame::GetActiveChild() const
{
    // CChildFrame declares no Q_OBJECT, so qobject_cast is not available for it. The result is
    // null when no tab is active or the active widget is of another class.
    return dynamic_cast<CChildFrame*>(m_mdiArea->GetActiveChild());
}

std::vector<CChildFrame*> CMainFrame::GetChildren() const
{
    std::vector<CChildFrame*> children;
    for (QWidget* child : m_mdiArea->GetChildren())
        if (auto* frame = dynamic_cast<CChildFrame*>(child))
            children.push_back(frame);
    return children;
}

// OnChangeActiveTab compares document addresses. If the closed document's address stayed in
// m_lastActiveDoc, a new document allocated at the same place would be taken for the old one and
// its tab change skipped.
void CMainFrame::OnChildClosed(QWidget* child)
{
    auto* frame = dynamic_cast<CChildFrame*>(child);
    if (frame && frame->GetPlotDocument() == m_lastActiveDoc)
        m_lastActiveDoc = nullptr;
}

void CMainFrame::UpdateFrameTitle()
{
    CChildFrame* child = GetActiveChild();
    if (!child) {
        // With no windows left the title falls back to the frame title, except while it is still
        // the product name from before the first document. If windows exist but none is active,
        // the title stays as it is.
        if (!m_mdiArea->GetChildCount() && windowTitle() != Utf8(kProductName))
            setWindowTitle(Utf8(kFrameTitle));
        return;
    }
    // Both values are filled in one pass, so a percent sign in a document title is not read as a
    // place marker. A tab "pondix1" gives "PoolDesk - pondix1".
    setWindowTitle(QString("%1 - %2").arg(Utf8(kFrameTitle), m_mdiArea->GetChildTitle(child)));
}

std::unique_ptr<kit::RibbonCustomizeDialog> CMainFrame::CreateOptionsSheet(int initialPage)
{
    std::vector<kit::CommandCategory> categories{
        {"Popular Commands", {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_DIRECT, ID_EDIT_UNDO}},
        {"Commands not in the Ribbon", m_wndRibbonBar->GetItemIDsList(true)},
        {"All Commands", m_wndRibbonBar->GetItemIDsList(false)},
    };
    // The sheet has the frame as its Qt parent but belongs to the returned pointer, so the caller
    // has to let it go before the frame is destroyed.
    return std::make_unique<kit::RibbonCustomizeDialog>(*m_wndRibbonBar, std::move(categories), initialPage, this);
}

void CMainFrame::ShowOptionsSheet(int initialPage)
{
    std::unique_ptr<kit::RibbonCustomizeDialog> sheet = CreateOptionsSheet(initialPage);
    platform::RunModal(*sheet);
}

int CMainFrame::OnRibbonCustomize(int wParam)
{
    // Request 0 opens the quick access page; other values open the ribbon page.
    ShowOptionsSheet(wParam == 0 ? kit::RibbonCustomizeDialog::QuickAccessPage : kit::RibbonCustomizeDialog::RibbonPage);
    return 1;
}

void CMainFrame::OnViewPane(int id)
{
    kit::DockingPane* pane = FindPane(id);
    if (!pane)
        return;
    pane->ToggleVisible();
}

// allowedActions is a bit mask, and an entry is added only when its bit is set. The drop variant
// also gets a separator and Cancel, so it is never empty, while the plain one is empty for a mask
// without any of the four bits.
std::unique_ptr<QMenu> CMainFrame::CreateTabGroupMenu(int allowedActions, bool drop)
{
    struct Item {
        int id;
        const char* text;
        int action;
    };
    static const Item items[] = {
        {ID_TABGROUP_NEW_HORZ, "New &Horizontal Tab Group", kit::MdiTabArea::NewHorizontalGroup},
        {ID_TABGROUP_NEW_VERT, "New &Vertical Tab Group", kit::MdiTabArea::NewVerticalGroup},
        {ID_TABGROUP_MOVE_NEXT, "Move to Ne&xt Tab Group", kit::MdiTabArea::MoveToNextGroup},
        {ID_TABGROUP_MOVE_PREV, "Move to P&revious Tab Group", kit::MdiTabArea::MoveToPrevGroup},
    };
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QString("menu-%1").arg(drop ? IDR_POPUP_DROP_MDITABS : IDR_POPUP_MDITABS));
    for (const Item& item : items) {
        if (!(allowedActions & item.action))
            continue;
        QAction* action = menu->addAction(item.text);
        action->setData(item.id);
        const int id = item.id;
        connect(action, &QAction::triggered, this, [this, id] { m_commands->Execute(id); });
    }
    if (drop) {
        menu->addSeparator();
        QAction* cancel = menu->addAction("&Cancel");
        cancel->setData(ID_TABGROUP_CANCEL);
        connect(cancel, &QAction::triggered, this, [this] { m_commands->Execute(ID_TABGROUP_CANCEL); });
    }
    return menu;
}

bool CMainFrame::ShowTabGroupMenu(const QPoint& point, int allowedActions, bool drop)
{
    std::unique_ptr<QMenu> menu = CreateTabGroupMenu(allowedActions, drop);
    // exec returns after the menu has closed, so the menu can be destroyed at the end of this
    // function. True is returned even when there was nothing to show.
    if (!menu->isEmpty())
        menu->exec(point);
    return true;
}

// Returns 1 when a different plot document became active. The result is -1 for no window, a window
// without a plot document, or the document handled last; in those cases ribbon and combos stay
// untouched.
int CMainFrame::OnChangeActiveTab()
{
    CChildFrame* child = GetActiveChild();
    CpondixDoc* document = child ? child->GetPlotDocument() : nullptr;
    if (!child || !child->GetActiveView() || !document)
        return -1;
    if (document == m_lastActiveDoc)
        return -1;
    m_lastActiveDoc = document;

    const int plotType = document->m_plotType;
    // Contexts are switched only when the page type changes. Going from a line page to a grid map
    // hides the four listed contexts, then shows and activates the grid map one; going on to a
    // second grid map leaves the ribbon alone and just refills the combos.
    if (plotType != m_lastPlotType) {
        for (int context : {IDC_CTR_GRIDMAP, IDC_CTR_EXPLOT, IDC_CTR_LINES, IDC_CTR_WELLPROFILE})
            ShowRibbonContext(context, 0, 0);
        switch (plotType) {
        case PT_LINE: ShowRibbonContext(IDC_CTR_LINES, 1, 1); break;
        case PT_GRIDMAP: ShowRibbonContext(IDC_CTR_GRIDMAP, 1, 1); break;
        case PT_STREAMLINE:
        case PT_LORENZ: ShowRibbonContext(IDC_CTR_GRIDMAP, 1, 0); break;
        case PT_COMPOSITE: ShowRibbonContext(IDC_CTR_EXPLOT, 1, 0); break;
        // A well profile page shows two contexts and activates neither, so the user's current
        // ribbon tab is not taken away.
        case PT_WELLPROFILE:
            ShowRibbonContext(IDC_CTR_GRIDMAP, 1, 0);
            ShowRibbonContext(IDC_CTR_WELLPROFILE, 1, 0);
            break;
        case PT_KQRESULT:
            ShowRibbonContext(IDC_CTR_GRIDMAP, 1, 1);
            ShowRibbonContext(IDC_CTR_KQBUILDER, 1, 1);
            break;
        default: break;
        }
    }
    // Layer, time step and Y-scale are filled for these four types; with other types the combos
    // keep their earlier contents.
    if (plotType == PT_GRIDMAP || plotType == PT_STREAMLINE || plotType == PT_LORENZ || plotType == PT_WELLPROFILE) {
        FillLayerCombo(document);
        FillTimeStepCombo(document, document->m_curTimeStep);
        FillYScaleCombo(YScaleSelection(*document));
    }
    m_lastPlotType = plotType;
    return 1;
}

void CMainFrame::ShowWindowsDialog()
{
    QDialog dialog(this);
    dialog.setWindowTitle("Windows");
    auto* layout = new QHBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // List rows and this vector share their order, so a row number is also the index of its
    // window. The list must stay unsorted and the vector unchanged while the dialog is open.
    const std::vector<QWidget*> children = m_mdiArea->GetChildren();
    for (QWidget* child : children)
        list->addItem(m_mdiArea->GetChildTitle(child));
    layout->addWidget(list, 1);
    auto* buttons = new QVBoxLayout;
    auto* activate = new QPushButton("&Activate", &dialog);
    auto* close = new QPushButton("&Close Window(s)", &dialog);
    auto* ok = new QPushButton("OK", &dialog);
    buttons->addWidget(activate);
    buttons->addWidget(close);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    // The handlers capture local variables by reference and so must not run after this function
    // has returned.
    connect(activate, &QPushButton::clicked, &dialog, [&] {
        const int row = list->currentRow();
        if (row >= 0 && row < static_cast<int>(children.size()))
            m_mdiArea->SetActiveChild(children[static_cast<size_t>(row)]);
        dialog.accept();
    });
    connect(close, &QPushButton::clicked, &dialog, [&] {
        // Closing a window does not remove its list row, so the row numbers stay valid through the
        // loop. A document may refuse, and its window then stays open.
        for (QListWidgetItem* item : list->selectedItems())
            m_mdiArea->CloseChild(children[static_cast<size_t>(list->row(item))]);
        dialog.accept();
    });
    platform::RunModal(dialog);
}

// Writes the same key that SaveWorkspace writes inside its group, so the tab state can be stored
// on its own.
void CMainFrame::SaveMdiState() const
{
    std::unique_ptr<QSettings> settings = platform::OpenSettings();
    settings->setValue(QString("%1/MDITabsState").arg(platform::kWorkspaceSection), m_mdiArea->SaveState());
}

void CMainFrame::SaveWorkspace() const
{
    std::unique_ptr<QSettings> settings = platform::OpenSettings();
    settings->beginGroup(platform::kWorkspaceSection);
    settings->setValue("MainWindowState", saveState());
    settings->setValue("RibbonState", m_wndRibbonBar->SaveState());
    settings->setValue("MDITabsState", m_mdiArea->SaveState());
    settings->endGroup();
}

// True only when a window layout was stored and restored and a stored ribbon state, if there is
// one, was restored too.
bool CMainFrame::LoadWorkspace()
{
    std::unique_ptr<QSettings> settings = platform::OpenSettings();
    settings->beginGroup(platform::kWorkspaceSection);
    bool restored = false;
    const QByteArray windowState = settings->value("MainWindowState").toByteArray();
    if (!windowState.isEmpty())
        restored = restoreState(windowState);
    // Without a restored layout the tab order is the one CreatePanes left, so showEvent is asked
    // to bring the results tree to the front.
    m_raiseResultsTree = !restored;
    const QByteArray ribbonState = settings->value("RibbonState").toByteArray();
    // RestoreState stands on the left of the && so that it runs even when the window layout was
    // not restored.
    if (!ribbonState.isEmpty())
        restored = m_wndRibbonBar->RestoreState(ribbonState) && restored;
    settings->endGroup();
    return restored;
}

// The steps run from refusable to final: a running load, the user's answer, then saving the
// modified documents. Each refusal ignores the event and keeps the window open, and the full
// layout is written only after all of them have passed.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    // A loader still writes into the frame: the close waits for the user to try again.
    if (RefusedDuringLoad("关闭程序")) {
        event->ignore();
        return;
    }
    // Any answer other than Yes, including a dismissed box, keeps the program open.
    if (platform::MessageBox(Utf8("可能有数据未保存，确定要关闭此窗口吗？"), Utf8("程序关闭"), platform::Buttons::YesNo,
                             platform::Icon::Question) != platform::Answer::Yes) {
        event->ignore();
        return;
    }
    SaveMdiState();
    // The frame does not go while a loader still writes into it.
    if (m_loadThread && m_loadThread->joinable())
        m_loadThread->join();
    // With no application object there is nothing to ask, and the close goes on.
    if (CpondixApp* app = CpondixApp::Instance(); app && !app->SaveAllModified()) {
        event->ignore();
        return;
    }
    SaveWorkspace();
    event->accept();
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Tabs of a dock area only change once the window exists.
    if (m_raiseResultsTree) {
        // Cleared before raising, so that hiding and showing the window again does not override
        // the tab the user has chosen since.
        m_raiseResultsTree = false;
        m_wndWorkSpace->raise();
    }
}

// Collects the stops afresh on each call: the active document first, then the visible panes in a
// fixed order. Hidden panes are skipped, and with no stops at all the focus stays where it is.
void CMainFrame::CyclePaneFocus(bool forward)
{
    std::vector<QWidget*> stops;
    if (QWidget* child = m_mdiArea->GetActiveChild())
        stops.push_back(child);
    for (kit::DockingPane* pane : {static_cast<kit::DockingPane*>(m_wndWorkSpace), static_cast<kit::DockingPane*>(m_wndWorkSpace2),
                                   static_cast<kit::DockingPane*>(m_wndOutput), static_cast<kit::DockingPane*>(m_wndPropGrid)})
        if (pane->IsPaneVisible() && pane->widget())
            stops.push_back(pane->widget());
    if (stops.empty())
        return;
    QWidget* focus = QApplication::focusWidget();
    int current = -1;
    // The focus usually sits on a control deep inside a stop, so ancestors count as well as an
    // exact match.
    for (size_t i = 0; i < stops.size(); ++i)
        if (focus && (focus == stops[i] || stops[i]->isAncestorOf(focus)))
            current = static_cast<int>(i);
    const int count = static_cast<int>(stops.size());
    // Adding count - 1 steps back without a negative remainder: with four stops, going back from 0
    // gives (0 + 3) % 4 = 3. When the focus is in none of them, both directions start at the first
    // stop.
    const int next = current < 0 ? 0 : (current + (forward ? 1 : count - 1)) % count;
    stops[static_cast<size_t>(next)]->setFocus(Qt::OtherFocusReason);
}

int CMainFrame::ReloadKeywordLibrary()
{
    std::error_code error;
    // This form of current_path reports failure through the error code instead of throwing; the
    // folder is then empty.
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return ReloadKeywordBook(KeywordBookPath(folder.wstring()), *m_keywordBook);
}

// Keywords and captions are parallel lists, and the search ends with the shorter one. The first
// exact match wins. The result points into m_captions, so it must not be kept across a change to
// that list.
const std::string* CMainFrame::FindPropertyCaption(const std::string& keyword) const
{
    for (size_t i = 0; i < m_captionKeywords.size() && i < m_captions.size(); ++i)
        if (m_captionKeywords[i] == keyword)
            return &m_captions[i];
    return nullptr;
}
