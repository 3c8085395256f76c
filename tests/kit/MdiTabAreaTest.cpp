/*
 * Checks a tabbed document area: which child is active as tabs come and go, and how tabs are split
 * into groups. Closing goes through the child's close event, which may refuse. The group
 * operations act on the active child, and GetAllowedActions reports as bit flags which of them are
 * possible at the moment.
 */
#include "kit/MdiTabArea.h"

#include <QCloseEvent>

#include <gtest/gtest.h>

using kit::MdiTabArea;

namespace {

// A document window that may refuse to close.
class Child : public QWidget {
public:
    bool allowClose = true;

protected:
    // Ignoring the event makes QWidget::close() return false, the refusal that CloseChild has to
    // pass on while keeping the tab.
    void closeEvent(QCloseEvent* event) override { allowClose ? event->accept() : event->ignore(); }
};

} // namespace

TEST(MdiTabArea, NewChildBecomesActiveAndClosingMovesOn)
{
    MdiTabArea area;
    std::vector<QWidget*> changes;
    QObject::connect(&area, &MdiTabArea::activeChildChanged, [&changes](QWidget* child) { changes.push_back(child); });
    auto* first = new Child;
    auto* second = new Child;
    area.AddChild(first, "one");
    area.AddChild(second, "two");
    EXPECT_EQ(area.GetActiveChild(), second);
    EXPECT_EQ(area.GetChildTitle(first), "one");
    area.SetActiveChild(first);
    EXPECT_EQ(area.GetActiveChild(), first);

    first->allowClose = false;
    EXPECT_FALSE(area.CloseChild(first));
    EXPECT_EQ(area.GetChildCount(), 2);
    first->allowClose = true;
    QWidget* closed = nullptr;
    QObject::connect(&area, &MdiTabArea::childClosed, [&closed](QWidget* child) { closed = child; });
    EXPECT_TRUE(area.CloseChild(first));
    EXPECT_EQ(closed, first);
    EXPECT_EQ(area.GetActiveChild(), second);
    EXPECT_TRUE(area.CloseChild(second));
    EXPECT_EQ(area.GetActiveChild(), nullptr);
    // Two additions, one explicit switch, then the two closings: second takes over from first, and
    // null reports that no child is left. The refused close adds no entry.
    EXPECT_EQ(changes, (std::vector<QWidget*>{first, second, first, second, nullptr}));
}

TEST(MdiTabArea, TabGroupsFollowTheAllowedActions)
{
    MdiTabArea area;
    EXPECT_EQ(area.GetAllowedActions(), 0);
    auto* a = new Child;
    area.AddChild(a, "a");
    // One tab cannot leave its group.
    EXPECT_EQ(area.GetAllowedActions(), 0);
    EXPECT_FALSE(area.NewTabGroup(false));
    auto* b = new Child;
    area.AddChild(b, "b");
    EXPECT_EQ(area.GetAllowedActions(), MdiTabArea::NewHorizontalGroup | MdiTabArea::NewVerticalGroup);

    // The argument is true for horizontal groups, so false gives vertical ones. The active child b
    // moves into the new group.
    ASSERT_TRUE(area.NewTabGroup(false));
    EXPECT_EQ(area.GetGroupCount(), 2);
    EXPECT_TRUE(area.IsVerticalGroups());
    EXPECT_EQ(area.GetGroupOf(b), 1);
    EXPECT_EQ(area.GetActiveChild(), b);
    // b is alone in the last group: it has no next group and cannot split off again.
    EXPECT_EQ(area.GetAllowedActions(), MdiTabArea::MoveToPrevGroup);

    ASSERT_TRUE(area.MoveActiveToGroup(false));
    // Moving the only tab out removes the emptied group, so no previous group is left for the
    // second call.
    EXPECT_EQ(area.GetGroupCount(), 1);
    EXPECT_EQ(area.GetGroupOf(b), 0);
    EXPECT_FALSE(area.MoveActiveToGroup(false));

    auto* c = new Child;
    area.AddChild(c, "c");
    ASSERT_TRUE(area.NewTabGroup(true));
    EXPECT_FALSE(area.IsVerticalGroups());
    // Groups already run one way; a new one must run the same way.
    area.SetActiveChild(a);
    // a still shares its group with b, so it may split off, and the group holding c lies after it.
    EXPECT_EQ(area.GetAllowedActions() & MdiTabArea::NewVerticalGroup, 0);
    EXPECT_NE(area.GetAllowedActions() & MdiTabArea::NewHorizontalGroup, 0);
    EXPECT_NE(area.GetAllowedActions() & MdiTabArea::MoveToNextGroup, 0);
    EXPECT_FALSE(area.SaveState().isEmpty());
}
