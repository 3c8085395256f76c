#pragma once

#include <QTreeWidget>

#include <vector>

namespace kit {

// A tree with multiple selection that remembers the order in which the items were selected,
// so commands that take several curves take them in the order the user picked them. Each item
// can carry a text key.
class ExtendedTree : public QTreeWidget {
public:
    explicit ExtendedTree(QWidget* parent = nullptr);

    // Selected items, first selected first.
    std::vector<QTreeWidgetItem*> GetSelectedItemsInOrder() const;
    static void SetItemKey(QTreeWidgetItem* item, const QString& key);
    static QString GetItemKey(const QTreeWidgetItem* item);
    QTreeWidgetItem* FindItemByKey(const QString& key) const;

private:
    void OnSelectionChanged();

    std::vector<QTreeWidgetItem*> m_selectionOrder;
};

} // namespace kit
