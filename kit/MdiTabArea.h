#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

class QSplitter;
class QTabWidget;

namespace kit {

// The document area: document windows as tabs, in one or more tab groups side by side
// (vertical groups) or one above the other (horizontal groups). The active child is the
// current tab of the group used last.
class MdiTabArea : public QWidget {
    Q_OBJECT
public:
    // What the tab-group commands may do now.
    enum TabGroupAction { NewHorizontalGroup = 1, NewVerticalGroup = 2, MoveToNextGroup = 4, MoveToPrevGroup = 8 };

    explicit MdiTabArea(QWidget* parent = nullptr);

    void AddChild(QWidget* child, const QString& title);
    QWidget* GetActiveChild() const;
    void SetActiveChild(QWidget* child);
    std::vector<QWidget*> GetChildren() const;
    int GetChildCount() const;
    void SetChildTitle(QWidget* child, const QString& title);
    QString GetChildTitle(QWidget* child) const;
    // Asks the child to close (it may refuse); true when it went.
    bool CloseChild(QWidget* child);

    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    // Index of the group that holds the child, -1 when none does.
    int GetGroupOf(QWidget* child) const;
    bool IsVerticalGroups() const;
    int GetAllowedActions() const;
    bool NewTabGroup(bool horizontal);
    bool MoveActiveToGroup(bool next);

    // The tab layout (direction, tabs per group, group sizes) for the workspace settings.
    QByteArray SaveState() const;

signals:
    void activeChildChanged(QWidget* child);
    void childClosed(QWidget* child);
    void tabMenuRequested(const QPoint& globalPos, int allowedActions);

private:
    QTabWidget* AddGroup(int index);
    QTabWidget* GroupOf(QWidget* child) const;
    void MoveChild(QWidget* child, QTabWidget* target);
    void RemoveEmptyGroups();
    void SetActiveGroup(QTabWidget* group);
    void NotifyActive();

    QSplitter* m_splitter;
    std::vector<QTabWidget*> m_groups;
    QTabWidget* m_activeGroup = nullptr;
    QPointer<QWidget> m_lastActive;
};

} // namespace kit
