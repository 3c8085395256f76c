/*
 * Builds a docking pane with three report lists as tabs along its bottom edge and appends messages
 * to the first. The constructor creates the two message columns that AddMessage later fills, and
 * GetList hands out the lists by tab number.
 */
#include "app/COutputBar.h"

#include "app/Resource.h"
#include "kit/ReportList.h"

#include <QTabWidget>

COutputBar::COutputBar(QWidget* parent)
    : kit::DockingPane(ID_VIEW_OUTPUT, QString::fromUtf8("输出"), parent), m_wndTabs(new QTabWidget(this)),
      m_wndList1(new kit::ReportList(m_wndTabs)), m_wndList2(new kit::ReportList(m_wndTabs)),
      m_wndList3(new kit::ReportList(m_wndTabs))
{
    // The tab window fills the pane whatever its size or dock: it is the pane's widget.
    m_wndTabs->setTabPosition(QTabWidget::South);
    m_wndTabs->setDocumentMode(true);
    m_wndList1->setObjectName("list-2");
    m_wndList2->setObjectName("list-3");
    m_wndList3->setObjectName("list-4");
    m_wndTabs->addTab(m_wndList1, QString::fromUtf8("信息输出"));
    m_wndTabs->addTab(m_wndList2, QString::fromUtf8("统计数据"));
    m_wndTabs->addTab(m_wndList3, QString::fromUtf8("其他"));
    m_wndList1->InsertColumn(0, QString::fromUtf8("类型"), Qt::AlignLeft, 100);
    m_wndList1->InsertColumn(1, QString::fromUtf8("内容"), Qt::AlignLeft, 1500);
    m_wndList2->setHeaderHidden(true);
    m_wndList3->setHeaderHidden(true);
    setWidget(m_wndTabs);
}

bool COutputBar::AddMessage(const QString& text)
{
    // The item count is the index just past the last row, so the new message goes below the
    // earlier ones: with 3 rows it is inserted at 3.
    const int row = m_wndList1->InsertItem(m_wndList1->GetItemCount(), QString::fromUtf8("消息"));
    const bool filled = m_wndList1->SetItemText(row, 1, text);
    m_wndList1->scrollToBottom();
    return filled;
}

kit::ReportList* COutputBar::GetList(int tab) const
{
    // Numbers follow the addTab order in the constructor; any other number gives null, so callers
    // must check.
    switch (tab) {
    case 0: return m_wndList1;
    case 1: return m_wndList2;
    case 2: return m_wndList3;
    default: return nullptr;
    }
}
