#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class CpondixDoc;
class CpondixView;
class pdxIPlotDocument;

// A document window: one tab of the document area holding the view of a document. The view
// owns its document; the window owns what the frame reads of it.
// Commands that belong to the view (printing) are routed to it through the view commands.
class CChildFrame : public QWidget {
public:
    CChildFrame(QWidget* view, pdxIPlotDocument* document, std::unique_ptr<pdxIPlotDocument> ownedDocument,
                QWidget* parent = nullptr);
    ~CChildFrame() override;

    QWidget* GetActiveView() const { return m_view; }
    pdxIPlotDocument* GetActiveDocument() const { return m_document; }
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
    std::unique_ptr<pdxIPlotDocument> m_ownedDocument;
    QWidget* m_view;
    pdxIPlotDocument* m_document;
    std::map<int, std::function<void()>> m_viewCommands;
};
