/*
 * Exercises four Qt widgets through their public calls: a tree, a report list, a property list and
 * a docking pane. Each test builds its own widget, fills it and compares what it reports back, so
 * no state passes between tests. Items and the pane are created with new and given a parent, which
 * deletes them. Widgets need a QApplication to exist before a test starts.
 */
#include "kit/DockingPane.h"
#include "kit/ExtendedTree.h"
#include "kit/PropertyList.h"
#include "kit/ReportList.h"

#include <QItemSelectionModel>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace kit;

TEST(ExtendedTree, SelectionIsKeptInTheOrderTheItemsWerePicked)
{
    ExtendedTree tree;
    std::vector<QTreeWidgetItem*> items;
    for (const char* name : {"a", "b", "c", "d"}) {
        items.push_back(new QTreeWidgetItem(&tree, {name}));
        ExtendedTree::SetItemKey(items.back(), QString("SIM@1@1@") + name);
    }
    auto pick = [&tree](QTreeWidgetItem* item, QItemSelectionModel::SelectionFlags flags) {
        tree.selectionModel()->select(tree.indexFromItem(item), flags);
    };
    // Picks run c, a, d while the rows run a, c, d, so a result sorted by row would fail.
    pick(items[2], QItemSelectionModel::ClearAndSelect);
    pick(items[0], QItemSelectionModel::Select);
    pick(items[3], QItemSelectionModel::Select);
    EXPECT_EQ(tree.GetSelectedItemsInOrder(), (std::vector<QTreeWidgetItem*>{items[2], items[0], items[3]}));
    // Dropping a from the middle closes the gap and b joins at the end: c, a, d becomes c, d, b.
    pick(items[0], QItemSelectionModel::Deselect);
    pick(items[1], QItemSelectionModel::Select);
    EXPECT_EQ(tree.GetSelectedItemsInOrder(), (std::vector<QTreeWidgetItem*>{items[2], items[3], items[1]}));
    // The item is still selected when deleted; if the ordered list kept it, it would hold a
    // dangling pointer.
    delete items[3];
    EXPECT_EQ(tree.GetSelectedItemsInOrder(), (std::vector<QTreeWidgetItem*>{items[2], items[1]}));
    EXPECT_EQ(tree.FindItemByKey("SIM@1@1@b"), items[1]);
    EXPECT_EQ(ExtendedTree::GetItemKey(items[1]), "SIM@1@1@b");
    EXPECT_EQ(tree.FindItemByKey("SIM@1@1@zz"), nullptr);
}

TEST(ReportList, RowsAreAddressedByIndexInTheirColumns)
{
    ReportList list;
    EXPECT_EQ(list.InsertColumn(0, "Kind", Qt::AlignLeft, 100), 0);
    EXPECT_EQ(list.InsertColumn(1, "Text", Qt::AlignLeft, 1500), 1);
    EXPECT_EQ(list.columnWidth(1), 1500);
    // Index 99 is past the end of an empty list: the row is appended and its real index, 0, comes
    // back.
    EXPECT_EQ(list.InsertItem(99, "first"), 0);
    EXPECT_EQ(list.InsertItem(list.GetItemCount(), "second"), 1);
    EXPECT_TRUE(list.SetItemText(1, 1, "hello"));
    EXPECT_FALSE(list.SetItemText(5, 1, "nowhere"));
    EXPECT_FALSE(list.SetItemText(1, 2, "no column"));
    EXPECT_EQ(list.GetItemText(1, 1), "hello");
    EXPECT_EQ(list.GetItemText(0, 0), "first");
    EXPECT_EQ(list.headerItem()->text(1), "Text");
}

TEST(PropertyList, GroupsHoldNamedValuesWithChoices)
{
    PropertyList list;
    QTreeWidgetItem* group = list.AddGroup("Appearance");
    list.AddProperty(group, "Border", "Thin", "the border", PropertyList::Kind::Options, {"None", "Thin"});
    list.AddProperty(group, "3D Look", false, "flat or raised", PropertyList::Kind::Bool);
    // The inner call runs first, so Second is nested in First and is absent from the group names
    // below.
    QTreeWidgetItem* nested = list.AddGroup("Second", list.AddGroup("First"));
    list.AddProperty(nested, "Item 1", "Value 1", "");
    list.AddCommand("Command 1...");
    list.AddMenuItem("Custom menu item 1");
    EXPECT_EQ(list.GetGroupNames(), (QStringList{"Appearance", "First"}));
    EXPECT_EQ(list.GetValue(list.FindProperty("Border")).toString(), "Thin");
    EXPECT_EQ(list.GetValue(list.FindProperty("3D Look")).toString(), "False");
    EXPECT_EQ(list.GetValue(list.FindProperty("Item 1")).toString(), "Value 1");
    // A group is not a property.
    EXPECT_EQ(list.FindProperty("Second"), nullptr);
    EXPECT_EQ(list.GetCommands(), QStringList{"Command 1..."});
    EXPECT_EQ(list.Tree()->headerItem()->text(0), "Property");
}

TEST(DockingPane, ToggleShowsAHiddenPaneAndHidesAShownOne)
{
    QWidget window;
    auto* pane = new DockingPane(32803, "Output", &window);
    // A child is visible only while its window is shown, hence the show before the first check.
    window.show();
    EXPECT_TRUE(pane->isVisible());
    pane->ToggleVisible();
    EXPECT_FALSE(pane->isVisible());
    pane->ToggleVisible();
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->objectName(), "pane-32803");
}
