/*
 * Starts the application, connects its commands to the main window and tears both down. The
 * constructor sets the style and publishes the instance. InitInstance then loads the recent files,
 * creates the frame, registers the commands and shows the window, in that order, because the
 * commands and the ribbon's file list belong to the frame. Opening a file updates and stores the
 * recent list, refreshes the ribbon and opens an empty plot window. ExitInstance stores the list
 * again and releases the frame.
 */
#include "app/CpondixApp.h"

#include "app/AppGlobals.h"
#include "app/CAboutDlg.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/Resource.h"
#include "app/StartGeometry.h"
#include "kit/CommandRegistry.h"
#include "kit/RibbonBar.h"
#include "pages/CpondixDoc.h"
#include "platform/ModalRunner.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QFileInfo>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

namespace {

CpondixApp* g_app = nullptr;

// The window's size where the screen has room for it; it opens centred.
constexpr QSize kStartSize(1339, 1007);

// Most platforms know a window's frame only once it shows, so this runs before and after.
void PlaceOnScreen(QWidget& window)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(kStartSize);
        return;
    }
    // The frame's thickness on each side is the gap between the two rectangles: a client area
    // starting at x = 108 in a frame starting at x = 100 gives a left margin of 8. While the
    // platform reports no frame yet, both rectangles match and the margins are zero.
    const QRect inside = window.geometry();
    const QRect outside = window.frameGeometry();
    const QMargins frame(inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
                         outside.bottom() - inside.bottom());
    window.setGeometry(StartGeometry(kStartSize, frame, screen->availableGeometry()));
}

} // namespace

CpondixApp::CpondixApp()
{
    g_app = this;
    // One light style everywhere, with the program's orange accent on selections.
    if (QStyle* style = QStyleFactory::create("Fusion"))
        QApplication::setStyle(style);
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Highlight, QColor(255, 127, 39));
    QApplication::setPalette(palette);
}

CpondixApp::~CpondixApp()
{
    // The window goes first, so code that runs during its destruction can still reach the
    // application through Instance().
    m_mainWnd.reset();
    if (g_app == this)
        g_app = nullptr;
}

CpondixApp* CpondixApp::Instance()
{
    return g_app;
}

bool CpondixApp::InitInstance(const QStringList& arguments)
{
    QCoreApplication::setOrganizationName(platform::kSettingsName);
    QCoreApplication::setApplicationName(platform::kSettingsName);
    // The fallback theme must be chosen before the window icon below is looked up, because
    // fromTheme searches the theme current at the time of the call.
    if (QIcon::themeName().isEmpty() || QIcon::fromTheme("document-open").isNull())
        QIcon::setThemeName("Adwaita");
    QApplication::setWindowIcon(QIcon::fromTheme("applications-science"));
    {
        // The block closes the settings again before the window is built.
        std::unique_ptr<QSettings> settings = platform::OpenSettings();
        m_recentFiles.Load(*settings);
    }

    m_mainWnd = std::make_unique<CMainFrame>();
    if (!m_mainWnd->Create()) {
        m_mainWnd.reset();
        return false;
    }
    RegisterCommands();
    m_mainWnd->GetRibbonBar().SetRecentFiles(m_recentFiles.Files());

    PlaceOnScreen(*m_mainWnd);
    // The command line is read and acted on in no way: nothing opens at start.
    (void)arguments;

    m_mainWnd->setWindowTitle(QString::fromUtf8(kProductName));
    m_mainWnd->show();
    // Now with the frame the platform gave the window.
    PlaceOnScreen(*m_mainWnd);
    return true;
}

int CpondixApp::ExitInstance(int code)
{
    SaveRecentFiles();
    m_mainWnd.reset();
    return code;
}

bool CpondixApp::SaveAllModified()
{
    // Documents are never modified, so the save-all has nothing to ask.
    if (m_mainWnd)
        m_mainWnd->SaveMdiState();
    return true;
}

void CpondixApp::RegisterCommands()
{
    kit::CommandRegistry& commands = m_mainWnd->Commands();
    commands.Register(ID_APP_ABOUT, [this] { OnAppAbout(); });
    commands.Register(ID_FILE_NEW, [this] { OnFileNew(); });
    commands.Register(ID_FILE_OPEN, [this] { OnFileOpen(); });
    commands.Register(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    // The recent-file ids are consecutive, one per slot. Each slot looks its file up when used, so
    // with three files slots 0 to 2 are enabled and the others are disabled.
    for (int index = 0; index < platform::kRecentFileCount; ++index)
        commands.Register(ID_FILE_MRU_FILE1 + index, [this, index] {
            if (index < m_recentFiles.Files().size())
                OpenDocumentFile(m_recentFiles.Files()[index]);
        }, [this, index](kit::CommandUI& ui) { ui.Enable(index < m_recentFiles.Files().size()); });
}

void CpondixApp::OnAppAbout()
{
    CAboutDlg about(m_mainWnd.get());
    platform::RunModal(about);
}

CChildFrame* CpondixApp::OnFileNew()
{
    // The counter goes up before use and is not lowered when a window closes, so numbering starts
    // at 1 and no number returns during a run.
    const QString title = QString("%1%2").arg(kDocumentBaseName).arg(++m_untitledCount);
    return m_mainWnd->OpenPlotWindow(std::make_unique<CpondixDoc>(), title);
}

void CpondixApp::OnFileOpen()
{
    const QString path = platform::Prompts().OpenFile(QString(), "All Files (*.*)|*.*||", QString());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

CChildFrame* CpondixApp::OpenDocumentFile(const QString& path)
{
    m_recentFiles.Add(path);
    SaveRecentFiles();
    m_mainWnd->GetRibbonBar().SetRecentFiles(m_recentFiles.Files());
    return m_mainWnd->OpenPlotWindow(std::make_unique<CpondixDoc>(), QFileInfo(path).fileName());
}

void CpondixApp::OnFilePrintSetup()
{
    platform::Prompts().PrinterSetup(m_mainWnd->GetPrinter());
}

void CpondixApp::SaveRecentFiles() const
{
    // QSettings writes its pending changes when destroyed, so the list is stored by the time this
    // returns.
    std::unique_ptr<QSettings> settings = platform::OpenSettings();
    m_recentFiles.Save(*settings);
}
