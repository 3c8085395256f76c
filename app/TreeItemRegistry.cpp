/*
 * Gives tree items a text identity without storing the text on them: setting a key registers it
 * and leaves an integer on the item, and a search turns each item's integer back into text to
 * compare with a freshly built key. Setting and searching must therefore share one registry.
 */
#include "app/TreeItemRegistry.h"

#include "util/TreeItemKey.h"

#include <QTreeWidget>

namespace {

// The results tree keeps an image number under Qt::UserRole + 2, so this role must stay different
// from that one.
constexpr int kIdRole = Qt::UserRole;

// The key of the item when its id is registered; false for an item the registry does not know.
bool RegisteredKey(const TreeKeyRegistry& registry, const QTreeWidgetItem* item, std::string& key)
{
    // An item never given data reads as id 0, so it counts as unknown only while nothing is
    // registered under 0.
    const std::string* text = item ? registry.Find(item->data(0, kIdRole).toInt()) : nullptr;
    if (!text)
        return false;
    key = *text;
    return true;
}

QTreeWidgetItem* FindBelow(QTreeWidgetItem* item, const TreeKeyRegistry& registry, const std::string& wanted)
{
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        std::string key;
        if (RegisteredKey(registry, child, key) && key == wanted)
            return child;
        if (QTreeWidgetItem* found = FindBelow(child, registry, wanted))
            return found;
    }
    return nullptr;
}

QTreeWidgetItem* NextSibling(QTreeWidget& tree, QTreeWidgetItem* item)
{
    QTreeWidgetItem* parent = item->parent();
    // Qt returns null for an index past the last child or top-level item, which is what ends the
    // caller's loop.
    if (parent)
        return parent->child(parent->indexOfChild(item) + 1);
    return tree.topLevelItem(tree.indexOfTopLevelItem(item) + 1);
}

} // namespace

void SetTreeItemKey(QTreeWidget&, TreeKeyRegistry& registry, QTreeWidgetItem* item, const std::string& key)
{
    if (item)
        item->setData(0, kIdRole, registry.Add(key));
}

std::string GetTreeItemKey(const TreeKeyRegistry& registry, const QTreeWidgetItem* item)
{
    std::string key;
    // The result can be ignored because key is left empty on failure.
    RegisteredKey(registry, item, key);
    return key;
}

void DeleteTreeChildren(QTreeWidget& tree, QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Taking index 0 each time works because the remaining children move up. Pointers to the
    // removed items dangle afterwards, while their keys stay in the registry.
    while (item->childCount() > 0) {
        QTreeWidgetItem* child = item->child(0);
        DeleteTreeChildren(tree, child);
        delete item->takeChild(0);
    }
}

QTreeWidgetItem* FindTreeItemByKey(QTreeWidget& tree, const TreeKeyRegistry& registry, const std::string& kind,
                                   int caseId, int depth, const std::string& name, const std::string& separator)
{
    std::string wanted;
    talven::utils::MakeTreeItemKey(wanted, kind, caseId, depth, name, separator);
    // With no item at the viewport's corner the search starts from the first top-level item, which
    // is null for an empty tree.
    QTreeWidgetItem* item = tree.itemAt(0, 0);
    if (!item)
        item = tree.topLevelItem(0);
    for (; item; item = NextSibling(tree, item)) {
        std::string key;
        if (RegisteredKey(registry, item, key) && key == wanted)
            return item;
        if (QTreeWidgetItem* found = FindChildItemByKey(tree, item, registry, kind, caseId, depth, name, "@"))
            return found;
    }
    return nullptr;
}

QTreeWidgetItem* FindChildItemByKey(QTreeWidget&, QTreeWidgetItem* item, const TreeKeyRegistry& registry,
                                    const std::string& kind, int caseId, int depth, const std::string& name,
                                    const std::string& separator)
{
    if (!item)
        return nullptr;
    std::string wanted;
    talven::utils::MakeTreeItemKey(wanted, kind, caseId, depth, name, separator);
    return FindBelow(item, registry, wanted);
}
