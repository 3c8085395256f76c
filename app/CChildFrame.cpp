#include "app/CChildFrame.h"

#include "app/pdxIPlotDocument.h"
#include "pages/CpondixView.h"

#include <QCloseEvent>
#include <QVBoxLayout>

CChildFrame::CChildFrame(QWidget* view, pdxIPlotDocument* document, std::unique_ptr<pdxIPlotDocument> ownedDocument,
                         QWidget* parent)
    : QWidget(parent), m_ownedDocument(std::move(ownedDocument)), m_view(view),
      m_document(document ? document : m_ownedDocument.get())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_view) {
        m_view->setParent(this);
        layout->addWidget(m_view);
        setFocusProxy(m_view);
    }
}

// The view is a child widget and goes with the window, after what is owned here, which may
// refer to the view's document but is never referred to by it.
CChildFrame::~CChildFrame() = default;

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
    if (m_document && !m_document->CanCloseFrame()) {
        event->ignore();
        return;
    }
    event->accept();
}
