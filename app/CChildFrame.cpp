/*
 * Wraps one view in a tab window, routes command ids to handlers stored for that view, and lets
 * the plot document veto closing. The document is looked up through the view on each call, so no
 * second pointer can go stale.
 */
#include "app/CChildFrame.h"

#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"

#include <QCloseEvent>
#include <QVBoxLayout>

CChildFrame::CChildFrame(QWidget* view, QWidget* parent) : QWidget(parent), m_view(view)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_view) {
        m_view->setParent(this);
        layout->addWidget(m_view);
        setFocusProxy(m_view);
    }
}

CpondixView* CChildFrame::GetPlotView() const
{
    return qobject_cast<CpondixView*>(m_view);
}

CpondixDoc* CChildFrame::GetPlotDocument() const
{
    CpondixView* view = GetPlotView();
    return view ? view->GetDocument() : nullptr;
}

void CChildFrame::SetViewCommand(int id, std::function<void()> handler)
{
    // A second handler for the same id replaces the first; an empty one makes the command count as
    // not handled.
    m_viewCommands[id] = std::move(handler);
}

bool CChildFrame::HandlesViewCommand(int id) const
{
    auto it = m_viewCommands.find(id);
    return it != m_viewCommands.end() && static_cast<bool>(it->second);
}

bool CChildFrame::RunViewCommand(int id)
{
    if (!HandlesViewCommand(id))
        return false;
    m_viewCommands[id]();
    return true;
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    CpondixDoc* document = GetPlotDocument();
    // A window without a plot document closes unasked.
    if (document && !document->CanCloseFrame()) {
        event->ignore();
        return;
    }
    event->accept();
}
