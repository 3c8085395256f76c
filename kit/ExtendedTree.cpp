/*
 * Keeps the selected items in the order they joined the selection, updated from Qt's selection
 * signal, and stores a text key on items under a data role of its own. The order list holds plain
 * pointers to items the tree owns, and reading it does not look at the tree again.
 */
#include "kit/ExtendedTree.h"

#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <unordered_set>

namespace kit {

namespace {
constexpr int kKeyRole = Qt::UserRole + 1;
}

ExtendedTree::ExtendedTree(QWidget* parent) : QTreeWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHeaderHidden(true);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
}

// With A, C remembered and B, C, D now selected, A leaves, C keeps its place, and B and D join
// behind it: C, B, D.
void ExtendedTree::OnSelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    const std::unordered_set<QTreeWidgetItem*> now(selected.begin(), selected.end());
    // Deselected (or deleted) items leave; the kept ones keep their place.
    std::erase_if(m_selectionOrder, [&](QTreeWidgetItem* item) { return !now.count(item); });
    const std::unordered_set<QTreeWidgetItem*> known(m_selectionOrder.begin(), m_selectionOrder.end());
    // Items added by one gesture (a range) join in tree order.
    QTreeWidgetItemIterator it(const_cast<ExtendedTree*>(this), QTreeWidgetItemIterator::Selected);
    for (; *it; ++it)
        if (!known.count(*it))
            m_selectionOrder.push_back(*it);
}

std::vector<QTreeWidgetItem*> ExtendedTree::GetSelectedItemsInOrder() const
{
    return m_selectionOrder;
}

void ExtendedTree::SetItemKey(QTreeWidgetItem* item, const QString& key)
{
    item->setData(0, kKeyRole, key);
}

QString ExtendedTree::GetItemKey(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kKeyRole).toString() : QString();
}

// Walks the tree from the top and stops at the first match, so of two items with the same key the
// upper one is found.
QTreeWidgetItem* ExtendedTree::FindItemByKey(const QString& key) const
{
    for (QTreeWidgetItemIterator it(const_cast<ExtendedTree*>(this)); *it; ++it)
        if (GetItemKey(*it) == key)
            return *it;
    return nullptr;
}

} // namespace kit
