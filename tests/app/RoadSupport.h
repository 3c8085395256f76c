#pragma once

#include "tests/app/ShellFixture.h"

#include "kit/CommandRegistry.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

class CpondixDoc;
class QAction;
class QMenu;
class QTreeWidgetItem;

// A started program that loads cases through the ribbon's load commands with scripted answers.
class RoadTest : public ShellTest {
protected:
    // What the load timer showed at each of its ticks.
    struct Tick {
        QString text;
        int progress = 0;
    };

    void SetUp() override;
    // Dialogs accepted as they come up, the file-selection dialog with its defaults, and with the
    // streamline files when asked.
    void AcceptDialogs(bool streamlines = false);

    // "全部结果" on path, the file-selection dialog accepted as it comes up.
    void StartFullLoad(const std::filesystem::path& path);
    // Runs the event loop until the frame has handled the end of the load; false on timeout.
    bool WaitForLoad(int timeoutMs = 120000);
    // Full load to the end; the new case id, or the failure code.
    int LoadCase(const std::filesystem::path& path);

    std::string PaneText() const;
    // The texts of the output pane's message list, in order.
    QStringList OutputRows() const;
    int Progress() const;
    QTreeWidgetItem* TreeItem(const std::string& key) const;
    // Selects exactly this item of the results tree.
    void SelectOnly(QTreeWidgetItem* item) const;
    std::vector<std::string> ChildKeys(QTreeWidgetItem* item) const;
    // A user's click on the command's ribbon element: its tab brought to the front, then a
    // mouse click on the button or check box. False when no shown tab holds it enabled.
    bool ClickRibbon(int id) const;
    QStringList ChildLabels(QTreeWidgetItem* item) const;
    // Opens the streamline map of a streamline property of the case with a double-click on its
    // tree item; the page's document, or null when no streamline map came up.
    CpondixDoc* OpenStreamlineMap(int caseId, const std::string& property);
    // Runs every registered command once with every dialog and question cancelled; nothing may
    // end the program.
    void RunEveryCommand(const char* state);

    std::vector<Tick> m_ticks;
    bool m_loadStartedOffThread = false;
    bool m_recordingTicks = false;
    // The load timer's period; tests that watch a load in progress tick faster than 300 ms.
    int m_tickInterval = 300;
};

std::string SimKey(int caseId, int depth, const std::string& path);
// The whole text of a file; empty when it cannot be read.
std::string ReadFileText(const std::filesystem::path& path);
// The action of a context menu that runs the command id; null when it has none.
QAction* FindAction(QMenu& menu, int id);
// Cell values of the active page's grid object, in drawing order.
std::vector<double> DrawnCellValues();
