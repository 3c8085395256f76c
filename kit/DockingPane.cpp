#include "kit/DockingPane.h"

#include <QMainWindow>
#include <QMenu>

namespace kit {

DockingPane::DockingPane(int id, const QString& caption, QWidget* parent) : QDockWidget(caption, parent), m_id(id)
{
    // The object name keys the pane's place in the saved window state.
    setObjectName(QString("pane-%1").arg(id));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::AllDockWidgetAreas);
}

bool DockingPane::IsPaneVisible() const
{
    if (!isVisible())
        return false;
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    // A tab behind another one counts as visible to Qt but shows nothing.
    if (!window || isFloating() || window->tabifiedDockWidgets(const_cast<DockingPane*>(this)).isEmpty())
        return true;
    return !visibleRegion().isEmpty();
}

void DockingPane::ToggleVisible()
{
    ShowPane(!IsPaneVisible());
}

void DockingPane::ShowPane(bool show)
{
    setVisible(show);
    if (show)
        raise();
}

QAction* DockingPane::AddMenuCommand(QMenu& menu, const char* text, int id, std::function<void()> handler)
{
    QAction* action = menu.addAction(QString::fromUtf8(text));
    action->setData(id);
    if (handler)
        connect(action, &QAction::triggered, this, std::move(handler));
    return action;
}

} // namespace kit
