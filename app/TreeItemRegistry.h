#pragma once

#include "util/tlvTreeDataMgr.h"

#include <string>

class QTreeWidget;
class QTreeWidgetItem;

// The workspace trees keep only a small id per item; the registry gives the key text back.
using TreeKeyRegistry = talven::utils::tlvTreeDataMgr<int, std::string>;

// Registers the key and stores its id as the item's data.
void SetTreeItemKey(QTreeWidget& tree, TreeKeyRegistry& registry, QTreeWidgetItem* item, const std::string& key);
// The registered key of the item; empty for an item without data or with an unknown id.
std::string GetTreeItemKey(const TreeKeyRegistry& registry, const QTreeWidgetItem* item);
// Deletes every descendant of the item, depth first; the item itself stays.
void DeleteTreeChildren(QTreeWidget& tree, QTreeWidgetItem* item);
// Searches from the first visible item along its siblings, each with its descendants, for the
// item whose key is MakeTreeItemKey(kind, caseId, depth, name, separator); null when none.
QTreeWidgetItem* FindTreeItemByKey(QTreeWidget& tree, const TreeKeyRegistry& registry, const std::string& kind,
                                   int caseId, int depth, const std::string& name, const std::string& separator);
// The same search below one item, pre-order; deeper items are compared with "@" keys.
QTreeWidgetItem* FindChildItemByKey(QTreeWidget& tree, QTreeWidgetItem* item, const TreeKeyRegistry& registry,
                                    const std::string& kind, int caseId, int depth, const std::string& name,
                                    const std::string& separator);
