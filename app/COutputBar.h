#pragma once

#include "kit/DockingPane.h"

class QTabWidget;

namespace kit {
class ReportList;
}

// The output pane: three report lists as tabs. Commands append one-line messages to the
// first; the other two stay empty.
class COutputBar : public kit::DockingPane {
public:
    explicit COutputBar(QWidget* parent = nullptr);

    // Appends a row "消息" | text to the message list; false when the row could not be filled.
    bool AddMessage(const QString& text);

    QTabWidget* GetTabs() const { return m_wndTabs; }
    kit::ReportList* GetMessageList() const { return m_wndList1; }
    kit::ReportList* GetList(int tab) const;

private:
    QTabWidget* m_wndTabs;
    kit::ReportList* m_wndList1;
    kit::ReportList* m_wndList2;
    kit::ReportList* m_wndList3;
};
