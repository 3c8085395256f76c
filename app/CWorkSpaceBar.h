#pragma once

#include "app/TreeItemRegistry.h"
#include "kit/DockingPane.h"

#include <QPoint>

#include <memory>
#include <string>
#include <vector>

class QMenu;
class QTreeWidgetItem;

namespace kit {
class ExtendedTree;
}
namespace talven::utils {
struct tlvTreeItemKeyRecord;
}

// Commands of the results tree's context menus.
inline constexpr int ID_SIMTREE_KQSHOW = 32906;
inline constexpr int ID_SIMTREE_KQHIDE = 32907;
inline constexpr int ID_SIMTREE_EXPORTPROP = 32911;
inline constexpr int ID_SIMTREE_EXPORTGRID = 32913;
inline constexpr int ID_SIMTREE_RELOAD = 32915;
inline constexpr int IDR_POPUP_SIMTREE_KQ = 213;
inline constexpr int IDR_POPUP_SIMTREE = 214;

// The results tree pane ("模拟结果"): one top-level item per loaded case with the branches of its
// grid properties, restart solutions and wells, summary vectors and streamline properties. Each
// item carries a key "kind@case@depth@path" from which the pane's events and the frame's
// commands decide what the item stands for.
class CWorkSpaceBar : public kit::DockingPane {
public:
    explicit CWorkSpaceBar(QWidget* parent = nullptr);
    ~CWorkSpaceBar() override;

    kit::ExtendedTree* GetTree() const { return m_wndTree; }

    // Adds a top-level item for the case manager's current case and builds its branch; the
    // build's result (always 0).
    int AddCurrentModel();
    // Adds the branch of the current case below its case item; always 0.
    int BuildResultsTree(QTreeWidgetItem* root);

    // The key of the single selected item; empty when not exactly one item is selected.
    std::string GetSelectedKey() const;
    // The keys of all selected items, first selected first.
    void GetSelectedKeys(std::vector<std::string>& keys) const;
    QTreeWidgetItem* FindItemByKey(const std::string& key) const;
    void DeleteChildItems(QTreeWidgetItem* item);
    // Lists the names again below the heading whose key is SIM@case@2@path: one leaf each with
    // the image and the key SIM@case@3@path@name, as the branch build makes them. False when
    // the tree has no such heading.
    bool ReplaceLeaves(int caseId, const std::string& path, const std::vector<std::string>& names, int image);
    void SetItemKey(QTreeWidgetItem* item, const std::string& key);
    std::string GetItemKey(const QTreeWidgetItem* item) const;

    // Events. Each returns whether the event was handled.
    bool OnItemDblClick();
    bool OnBeginDrag();
    // The menu of the item (213 for feature-model results, 214 for the case and its
    // headings), with m_contextItem set to it; null when the item has no menu.
    std::unique_ptr<QMenu> CreateContextMenu(QTreeWidgetItem* item);
    void OnContextMenu(const QPoint& globalPos);
    void OnKqShowHide(int show);
    void ReloadModelData();

    std::shared_ptr<TreeKeyRegistry> m_keyRegistry;
    QTreeWidgetItem* m_contextItem = nullptr;
    unsigned char m_bDragging = 0;
    unsigned char m_bShowKqBranch = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The key of the context item split into its four fields; false (after showing a key of
    // another form) when there is none.
    bool ParseContextKey(talven::utils::tlvTreeItemKeyRecord& record) const;
    // A new last child of parent with its label, image number and key.
    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const std::string& label, int image, const std::string& key);
    void BuildGridBranch(QTreeWidgetItem* root, int caseId);
    void BuildSolutionBranch(QTreeWidgetItem* root, int caseId);
    void BuildSummaryBranch(QTreeWidgetItem* root, int caseId);
    void BuildStreamlineBranch(QTreeWidgetItem* root, int caseId);
    void BuildKqBranches(QTreeWidgetItem* root, int caseId);

    kit::ExtendedTree* m_wndTree;
    QPoint m_pressPoint;
    bool m_pressed = false;
};
