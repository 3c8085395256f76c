#pragma once

#include <QWidget>

#include <functional>
#include <map>

class CpondixDoc;
class CpondixView;

// A document window: one tab of the document area holding the view of a document. The view
// owns its document.
// Commands that belong to the view (printing) are routed to it through the view commands.
class CChildFrame : public QWidget {
public:
    explicit CChildFrame(QWidget* view, QWidget* parent = nullptr);

    QWidget* GetActiveView() const { return m_view; }
    // The plot view and its document; null for a window that holds another kind of view.
    CpondixView* GetPlotView() const;
    CpondixDoc* GetPlotDocument() const;

    void SetViewCommand(int id, std::function<void()> handler);
    bool HandlesViewCommand(int id) const;
    bool RunViewCommand(int id);

protected:
    // Closing asks the document first; it may refuse.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_view;
    std::map<int, std::function<void()>> m_viewCommands;
};
