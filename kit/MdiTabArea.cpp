/*
 * Shows documents as tabs in one or more tab widgets that share a splitter, and reports which
 * document is active. m_groups lists the tab widgets in splitter order and m_activeGroup points to
 * one of them. Clicks, focus changes and calls that add, move or close documents change this state
 * and then go through NotifyActive, which signals just when the active document differs from the
 * one reported last. The group commands test GetAllowedActions before they act, and their index
 * arithmetic relies on that answer.
 */
#include "kit/MdiTabArea.h"

#include <QApplication>
#include <QDataStream>
#include <QIODevice>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kit {

MdiTabArea::MdiTabArea(QWidget* parent) : QWidget(parent), m_splitter(new QSplitter(Qt::Horizontal, this))
{
    setObjectName("MdiTabArea");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    // There is a group from here on, because RemoveEmptyGroups stops at the last one; AddChild
    // relies on this when it takes the front group.
    m_activeGroup = AddGroup(0);
    // The group the user works in is the one that holds the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The new focus widget is null when the application loses the focus, and it may lie
        // outside the groups, as in a docking pane. The active group then stays as it was.
        for (QTabWidget* group : m_groups)
            if (now && group->isAncestorOf(now)) {
                SetActiveGroup(group);
                return;
            }
    });
}

QTabWidget* MdiTabArea::AddGroup(int index)
{
    auto* group = new QTabWidget(m_splitter);
    group->setDocumentMode(true);
    group->setMovable(true);
    group->setTabsClosable(true);
    group->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The splitter position and the place in m_groups must agree, because the next and previous
    // groups are found by their index in m_groups.
    m_splitter->insertWidget(index, group);
    m_groups.insert(m_groups.begin() + index, group);
    // A tab change in a group that is not active leaves the active document as it is, so it is not
    // reported.
    connect(group, &QTabWidget::currentChanged, this, [this, group](int) {
        if (group == m_activeGroup)
            NotifyActive();
    });
    // A click on the tab that is already current gives no currentChanged, so the click itself has
    // to make the group active.
    connect(group, &QTabWidget::tabBarClicked, this, [this, group](int) { SetActiveGroup(group); });
    connect(group, &QTabWidget::tabCloseRequested, this, [this, group](int index) { CloseChild(group->widget(index)); });
    connect(group->tabBar(), &QWidget::customContextMenuRequested, this, [this, group](const QPoint& point) {
        const int tab = group->tabBar()->tabAt(point);
        if (tab < 0)
            return;
        // The clicked tab becomes the current one first, since GetAllowedActions and the commands
        // behind the menu work on the active group's current tab.
        SetActiveGroup(group);
        group->setCurrentIndex(tab);
        emit tabMenuRequested(group->tabBar()->mapToGlobal(point), GetAllowedActions());
    });
    return group;
}

void MdiTabArea::SetActiveGroup(QTabWidget* group)
{
    if (m_activeGroup == group)
        return;
    m_activeGroup = group;
    NotifyActive();
}

void MdiTabArea::NotifyActive()
{
    QWidget* active = GetActiveChild();
    // m_lastActive is a QPointer and turns null when the widget is destroyed, so a new document at
    // the same address is not taken for the old one.
    if (active == m_lastActive.data())
        return;
    m_lastActive = active;
    emit activeChildChanged(active);
}

void MdiTabArea::AddChild(QWidget* child, const QString& title)
{
    QTabWidget* group = m_activeGroup ? m_activeGroup : m_groups.front();
    const int index = group->addTab(child, title);
    group->setCurrentIndex(index);
    SetActiveGroup(group);
    // Needed when the group was active already and SetActiveGroup returned early. When the change
    // has been reported by then, this call finds nothing new.
    NotifyActive();
}

QWidget* MdiTabArea::GetActiveChild() const
{
    return m_activeGroup ? m_activeGroup->currentWidget() : nullptr;
}

void MdiTabArea::SetActiveChild(QWidget* child)
{
    QTabWidget* group = GroupOf(child);
    if (!group)
        return;
    group->setCurrentWidget(child);
    SetActiveGroup(group);
    NotifyActive();
}

std::vector<QWidget*> MdiTabArea::GetChildren() const
{
    std::vector<QWidget*> children;
    for (QTabWidget* group : m_groups)
        for (int i = 0; i < group->count(); ++i)
            children.push_back(group->widget(i));
    return children;
}

int MdiTabArea::GetChildCount() const
{
    return static_cast<int>(GetChildren().size());
}

QTabWidget* MdiTabArea::GroupOf(QWidget* child) const
{
    for (QTabWidget* group : m_groups)
        if (child && group->indexOf(child) >= 0)
            return group;
    return nullptr;
}

int MdiTabArea::GetGroupOf(QWidget* child) const
{
    QTabWidget* group = GroupOf(child);
    if (!group)
        return -1;
    return static_cast<int>(std::find(m_groups.begin(), m_groups.end(), group) - m_groups.begin());
}

void MdiTabArea::SetChildTitle(QWidget* child, const QString& title)
{
    if (QTabWidget* group = GroupOf(child))
        group->setTabText(group->indexOf(child), title);
}

QString MdiTabArea::GetChildTitle(QWidget* child) const
{
    QTabWidget* group = GroupOf(child);
    return group ? group->tabText(group->indexOf(child)) : QString();
}

bool MdiTabArea::CloseChild(QWidget* child)
{
    QTabWidget* group = GroupOf(child);
    // The child's close handling may refuse; its tab then stays and nothing is signalled.
    if (!group || !child->close())
        return false;
    group->removeTab(group->indexOf(child));
    // Listeners still get a living widget here. The deletion waits for the event loop, so a child
    // that started its own closing can return from that call.
    emit childClosed(child);
    child->setParent(nullptr);
    child->deleteLater();
    RemoveEmptyGroups();
    NotifyActive();
    return true;
}

bool MdiTabArea::IsVerticalGroups() const
{
    return m_splitter->orientation() == Qt::Horizontal;
}

// Gives a sum of TabGroupAction bits, 0 when there is no current tab. One group with three tabs
// gives 1 + 2 = 3. With two groups side by side and the first one active with two tabs, it gives 2
// + 4 = 6: another vertical group, or a move to the next one.
int MdiTabArea::GetAllowedActions() const
{
    int allowed = 0;
    if (!m_activeGroup || !m_activeGroup->currentWidget())
        return allowed;
    const bool several = m_groups.size() > 1;
    // A new group takes a tab from a group that keeps at least one, in the direction the
    // groups already run.
    if (m_activeGroup->count() > 1) {
        if (!several || !IsVerticalGroups())
            allowed |= NewHorizontalGroup;
        if (!several || IsVerticalGroups())
            allowed |= NewVerticalGroup;
    }
    const auto index = std::find(m_groups.begin(), m_groups.end(), m_activeGroup) - m_groups.begin();
    if (index + 1 < static_cast<long>(m_groups.size()))
        allowed |= MoveToNextGroup;
    if (index > 0)
        allowed |= MoveToPrevGroup;
    return allowed;
}

// The title is read before removeTab, as it goes with the tab. m_activeGroup is set directly so
// that the report waits until empty groups are gone.
void MdiTabArea::MoveChild(QWidget* child, QTabWidget* target)
{
    QTabWidget* source = GroupOf(child);
    const QString title = source->tabText(source->indexOf(child));
    source->removeTab(source->indexOf(child));
    target->setCurrentIndex(target->addTab(child, title));
    m_activeGroup = target;
    RemoveEmptyGroups();
    NotifyActive();
}

bool MdiTabArea::NewTabGroup(bool horizontal)
{
    if (!(GetAllowedActions() & (horizontal ? NewHorizontalGroup : NewVerticalGroup)))
        return false;
    // Horizontal groups lie one above the other: the splitter then runs vertically.
    m_splitter->setOrientation(horizontal ? Qt::Vertical : Qt::Horizontal);
    const auto index = std::find(m_groups.begin(), m_groups.end(), m_activeGroup) - m_groups.begin();
    // The new group goes right behind the active one: A, B with A active becomes A, new, B. The
    // source keeps a tab, because the allowed bit needs at least two.
    QTabWidget* group = AddGroup(static_cast<int>(index) + 1);
    MoveChild(m_activeGroup->currentWidget(), group);
    return true;
}

bool MdiTabArea::MoveActiveToGroup(bool next)
{
    if (!(GetAllowedActions() & (next ? MoveToNextGroup : MoveToPrevGroup)))
        return false;
    const auto index = std::find(m_groups.begin(), m_groups.end(), m_activeGroup) - m_groups.begin();
    // The allowed bit guarantees that the neighbour exists, so the index stays in range. If this
    // was the source's last tab, MoveChild removes the source group.
    MoveChild(m_activeGroup->currentWidget(), m_groups[static_cast<size_t>(index + (next ? 1 : -1))]);
    return true;
}

void MdiTabArea::RemoveEmptyGroups()
{
    for (auto it = m_groups.begin(); it != m_groups.end() && m_groups.size() > 1;) {
        if ((*it)->count() == 0) {
            QTabWidget* group = *it;
            it = m_groups.erase(it);
            if (m_activeGroup == group)
                m_activeGroup = m_groups.front();
            // The group may be the sender of the close signal being handled, so it must outlive
            // this call. Taking its parent away removes it from the splitter at once.
            group->deleteLater();
            group->setParent(nullptr);
        } else {
            ++it;
        }
    }
}

// Writes the direction, the number of groups, then for each group its tab count and titles, and
// the splitter's own state last. Side-by-side groups with tabs a, b and c give 1, 2, 2, a, b, 1, c
// and the splitter bytes. A reader must follow this order.
QByteArray MdiTabArea::SaveState() const
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    out << static_cast<qint32>(IsVerticalGroups() ? 1 : 0) << static_cast<qint32>(m_groups.size());
    for (QTabWidget* group : m_groups) {
        out << static_cast<qint32>(group->count());
        for (int i = 0; i < group->count(); ++i)
            out << group->tabText(i);
    }
    out << m_splitter->saveState();
    return state;
}

} // namespace kit
