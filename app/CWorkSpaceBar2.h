#pragma once

#include "app/TreeItemRegistry.h"
#include "kit/DockingPane.h"
#include "util/tlvIPVectorManager.h"

#include <QPoint>

#include <memory>
#include <string>

class QMenu;
class QTreeWidgetItem;
class tlvEclDatafile;

namespace kit {
class ExtendedTree;
}

// Commands of the feature-model tree's context menu (209).
inline constexpr int ID_KQTREE_EXPORT = 32899;
inline constexpr int ID_KQTREE_EXPORTPOINTS = 32898;
inline constexpr int ID_KQTREE_EXPORTKQMODEL = 32903;
inline constexpr int ID_KQTREE_PERFSTATS = 32909;
inline constexpr int ID_KQTREE_SHOW = 32900;
inline constexpr int ID_KQTREE_HIDE = 32901;
inline constexpr int IDR_POPUP_KQTREE = 209;

using tlvFeatureModelList = talven::utils::tlvIPVectorManager<tlvEclDatafile>;

// The feature-model tree pane ("数模模型"): one branch per feature model opened from a deck, with
// its reduced-grid properties and connection tables once the reduced model is computed. Every
// node's key is "kind@model id@depth@name", so any node selects its model.
class CWorkSpaceBar2 : public kit::DockingPane {
public:
    explicit CWorkSpaceBar2(QWidget* parent = nullptr);
    ~CWorkSpaceBar2() override;

    kit::ExtendedTree* GetTree() const { return m_wndTree; }

    // Adds a branch for the model of that id; an id the list does not hold adds nothing.
    void AddModel(int modelId);
    void FillKqRoot(QTreeWidgetItem* kqRoot, int modelId, const tlvEclDatafile& model);
    // Rebuilds the KQROOT branch of the model, when the tree has it.
    void RefreshKqRoot(int modelId, const tlvEclDatafile& model);
    std::string GetItemKey(const QTreeWidgetItem* item) const;
    // The id of the model the selected node belongs to; -1 when nothing usable is selected.
    int GetSelectedModelId() const;

    void OnItemDblClick();
    // The menu of the item with m_menuItem set to it; null when the item has no usable key.
    std::unique_ptr<QMenu> CreateContextMenu(QTreeWidgetItem* item);
    void OnContextMenu(const QPoint& globalPos);
    void OnExportPoints();
    void OnExportKqModel();
    void OnPerfStats();
    void OnShowHide(int show);

    tlvFeatureModelList* m_models = nullptr;
    std::shared_ptr<TreeKeyRegistry> m_keys;
    QTreeWidgetItem* m_menuItem = nullptr;

private:
    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const std::string& text, const std::string& key);
    // The menu item's key split into its fields; false (after showing the key) when it does not parse.
    bool ParseMenuKey(std::string& kind, int& id, int& depth, std::string& name) const;
    // The model of an export by its id; null, after saying so, when the list no longer holds it.
    tlvEclDatafile* FindExportModel(int id) const;

    kit::ExtendedTree* m_wndTree;
};
