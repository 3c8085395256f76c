#include "app/CWorkSpaceBar2.h"

#include "app/Resource.h"
#include "kit/ExtendedTree.h"

CWorkSpaceBar2::CWorkSpaceBar2(QWidget* parent)
    : kit::DockingPane(ID_VIEW_WORKSPACE2, QString::fromUtf8("数模模型"), parent), m_wndTree(new kit::ExtendedTree(this))
{
    setWidget(m_wndTree);
    setFocusProxy(m_wndTree);
}
