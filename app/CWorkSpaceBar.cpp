#include "app/CWorkSpaceBar.h"

#include "app/Resource.h"
#include "kit/ExtendedTree.h"

CWorkSpaceBar::CWorkSpaceBar(QWidget* parent)
    : kit::DockingPane(ID_VIEW_WORKSPACE, QString::fromUtf8("模拟结果"), parent), m_wndTree(new kit::ExtendedTree(this))
{
    setWidget(m_wndTree);
    setFocusProxy(m_wndTree);
}
