#pragma once

#include "platform/AppSettings.h"

#include <QString>
#include <QStringList>

#include <memory>

class CChildFrame;
class CMainFrame;

// The application: start-up, the application's own commands (about box, new and open,
// printer set-up, recent files) and shut-down. One exists while the program runs; it is made
// after the QApplication and goes before it.
class CpondixApp {
public:
    CpondixApp();
    ~CpondixApp();
    CpondixApp(const CpondixApp&) = delete;
    CpondixApp& operator=(const CpondixApp&) = delete;

    static CpondixApp* Instance();

    // Makes and shows the main window; false ends the program before the event loop.
    bool InitInstance(const QStringList& arguments);
    // After the event loop: releases the main window; gives back the exit code.
    int ExitInstance(int code);
    // Called by the frame's close: nothing to save in documents; keeps the tab layout.
    bool SaveAllModified();

    CMainFrame* GetMainWnd() const { return m_mainWnd.get(); }
    const platform::RecentFileList& GetRecentFiles() const { return m_recentFiles; }

    void OnAppAbout();
    CChildFrame* OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    // Opens a window for a file; documents read nothing from files, so it stays empty.
    CChildFrame* OpenDocumentFile(const QString& path);

private:
    void RegisterCommands();
    void SaveRecentFiles() const;

    std::unique_ptr<CMainFrame> m_mainWnd;
    platform::RecentFileList m_recentFiles;
    int m_untitledCount = 0;
};
