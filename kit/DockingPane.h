#pragma once

#include <QDockWidget>

namespace kit {

// A docking pane with a command id (its show/hide command) and a caption. It can float, be
// closed and be docked on any side; its place is kept with the main window's state.
class DockingPane : public QDockWidget {
public:
    DockingPane(int id, const QString& caption, QWidget* parent = nullptr);

    int GetID() const { return m_id; }
    // Shows a hidden pane and hides a shown one; a shown pane is also raised among its tabs.
    void ToggleVisible();
    void ShowPane(bool show);

private:
    int m_id;
};

} // namespace kit
