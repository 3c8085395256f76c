#pragma once

#include <QDockWidget>

#include <functional>

class QAction;
class QMenu;

namespace kit {

// A docking pane with a command id (its show/hide command) and a caption. It can float, be
// closed and be docked on any side; its place is kept with the main window's state.
class DockingPane : public QDockWidget {
public:
    DockingPane(int id, const QString& caption, QWidget* parent = nullptr);

    int GetID() const { return m_id; }
    // Shown and, when it shares its place with other panes as tabs, the tab in front.
    bool IsPaneVisible() const;
    // Shows a hidden pane (or brings it in front of the panes it shares its place with) and
    // hides a shown one.
    void ToggleVisible();
    void ShowPane(bool show);

protected:
    // A context-menu command carrying its id; the handler, when there is one, runs on this pane.
    QAction* AddMenuCommand(QMenu& menu, const char* text, int id, std::function<void()> handler);

private:
    int m_id;
};

} // namespace kit
