#include "kit/DockingPane.h"

namespace kit {

DockingPane::DockingPane(int id, const QString& caption, QWidget* parent) : QDockWidget(caption, parent), m_id(id)
{
    // The object name keys the pane's place in the saved window state.
    setObjectName(QString("pane-%1").arg(id));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::AllDockWidgetAreas);
}

void DockingPane::ToggleVisible()
{
    ShowPane(!isVisible());
}

void DockingPane::ShowPane(bool show)
{
    setVisible(show);
    if (show)
        raise();
}

} // namespace kit
