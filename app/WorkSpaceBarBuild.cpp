// Building the results tree: the branch of one case below its top-level item.

#include "app/CMainFrame.h"
#include "app/CWorkSpaceBar.h"
#include "kit/ExtendedTree.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "util/TreeItemKey.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidgetItem>

#include <algorithm>

namespace {

// Separate from the role that holds the key id, so that setting one does not overwrite the other.
constexpr int kImageRole = Qt::UserRole + 2;

// The depth is an input to the key, so a lookup must pass the same kind, depth and path that the
// item was created with. The paths join their own parts with "@" as well, matching the separator
// given here.
std::string Key(const char* kind, int caseId, int depth, const std::string& path)
{
    std::string key;
    talven::utils::MakeTreeItemKey(key, kind, caseId, depth, path, "@");
    return key;
}

std::string Sim(int caseId, int depth, const std::string& path)
{
    return Key("SIM", caseId, depth, path);
}

// The text must be UTF-8 in the running program, because AddItem decodes labels with
// QString::fromStdString.
std::string Utf8(const char* text)
{
    return text;
}

bool Contains(std::initializer_list<const char*> names, const std::string& name)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

} // namespace

// A null parent makes a top-level item. Both constructors attach the new item at the end and hand
// it to the tree, so callers keep the pointer without owning it, and the order of the calls is the
// order on screen.
QTreeWidgetItem* CWorkSpaceBar::AddItem(QTreeWidgetItem* parent, const std::string& label, int image,
                                        const std::string& key)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_wndTree);
    item->setText(0, QString::fromStdString(label));
    item->setData(0, kImageRole, image);
    // The image number only chooses between a file and a folder icon. The listed numbers are used
    // for leaves; property leaves with 2, 3 or 16 share their heading's number and get a folder.
    item->setIcon(0, QApplication::style()->standardIcon(image == 7 || image == 12 || image == 19 || image == 22 ||
                                                                 image == 24
                                                             ? QStyle::SP_FileIcon
                                                             : QStyle::SP_DirIcon));
    SetItemKey(item, key);
    return item;
}

// Works only for headings keyed at depth 2 whose leaves are at depth 3. With path
// "GEOGRID@INITPROP" and name "PORO" the new leaf has the path "GEOGRID@INITPROP@PORO", the same
// as BuildGridBranch would give it. Returns false and changes nothing when the heading is not in
// the tree.
bool CWorkSpaceBar::ReplaceLeaves(int caseId, const std::string& path, const std::vector<std::string>& names,
                                  int image)
{
    QTreeWidgetItem* heading = FindItemByKey(Sim(caseId, 2, path));
    if (!heading)
        return false;
    // The old leaves go first, so an empty list of names leaves a bare heading. Item pointers held
    // to those leaves are invalid from here on.
    DeleteChildItems(heading);
    for (const std::string& name : names)
        AddItem(heading, name, image, Sim(caseId, 3, path + "@" + name));
    return true;
}

int CWorkSpaceBar::AddCurrentModel()
{
    // Updates are switched off and the tree hidden while many items are added. BuildResultsTree
    // undoes both at its end, so a return between here and that point would leave the tree
    // invisible.
    m_wndTree->setUpdatesEnabled(false);
    m_wndTree->hide();
    const int caseId = g_resModelManager->GetCurrentId();
    QTreeWidgetItem* root = AddItem(nullptr, GetCurrentModelName(), 0, Sim(caseId, 0, "ROOT"));
    return BuildResultsTree(root);
}

int CWorkSpaceBar::BuildResultsTree(QTreeWidgetItem* root)
{
    // The ids in the keys are the case the branch shows, the current one.
    const int caseId = g_resModelManager->GetCurrentId();
    // New items are appended, so the order of these calls fixes the order of the branches below
    // the case.
    BuildGridBranch(root, caseId);
    BuildSolutionBranch(root, caseId);
    BuildSummaryBranch(root, caseId);
    BuildStreamlineBranch(root, caseId);
    root->setExpanded(true);
    m_wndTree->setUpdatesEnabled(true);
    m_wndTree->show();
    return 0;
}

// The headings are created even when the case has no geological model; they then stay empty, and
// ReplaceLeaves can find and fill them later.
void CWorkSpaceBar::BuildGridBranch(QTreeWidgetItem* root, int caseId)
{
    QTreeWidgetItem* grid = AddItem(root, Utf8("地质模型"), 1, Sim(caseId, 1, "GEOGRID"));
    QTreeWidgetItem* real = AddItem(grid, Utf8("静态地质属性"), 2, Sim(caseId, 2, "GEOGRID@INITPROP"));
    QTreeWidgetItem* region = AddItem(grid, Utf8("静态分区属性"), 3, Sim(caseId, 2, "GEOGRID@REGIONPROP"));
    const tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
    if (model && model->m_geologicalModel) {
        std::vector<std::string> names;
        model->m_geologicalModel->GetRealPropertyNames(names);
        for (const std::string& name : names)
            AddItem(real, name, 2, Sim(caseId, 3, "GEOGRID@INITPROP@" + name));
        model->m_geologicalModel->GetIntPropertyNames(names);
        for (const std::string& name : names)
            AddItem(region, name, 3, Sim(caseId, 3, "GEOGRID@REGIONPROP@" + name));
    }
    grid->setExpanded(true);
}

void CWorkSpaceBar::BuildSolutionBranch(QTreeWidgetItem* root, int caseId)
{
    QTreeWidgetItem* solution = AddItem(root, Utf8("三维动态"), 15, Sim(caseId, 1, "SOLUTION"));
    QTreeWidgetItem* simulate = AddItem(solution, Utf8("模拟结果"), 16, Sim(caseId, 2, "SOLUTION@SIMULATE"));
    const tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
    std::vector<std::string> names;
    GetSolutionPropertyNames(model, names);
    for (const std::string& name : names)
        AddItem(simulate, name, 16, Sim(caseId, 3, "SOLUTION@SIMULATE@" + name));

    // The feature-model results sit between the restart solutions and the summary.
    if (m_bShowKqBranch)
        BuildKqBranches(root, caseId);

    // Hangs on solution, which was created before the feature-model branches, so it still appears
    // inside the solution branch although it is added after them.
    QTreeWidgetItem* wells = AddItem(solution, Utf8("井动态"), 18, Sim(caseId, 2, "SOLUTION@SOLWELLS"));
    GetSolutionWellNames(model, names);
    for (const std::string& name : names)
        AddItem(wells, name, 19, Sim(caseId, 3, "SOLUTION@SOLWELLS@" + name));
    solution->setExpanded(true);
}

// Adds three branches directly below the case, each with a key kind of its own instead of "SIM",
// with headings at depth 1 and leaves at depth 2. A lookup with the "SIM" kind therefore does not
// build their keys.
void CWorkSpaceBar::BuildKqBranches(QTreeWidgetItem* root, int caseId)
{
    CMainFrame* frame = GetMainFrame();
    auto caption = [frame](const std::string& name) {
        const std::string* text = frame ? frame->FindPropertyCaption(name) : nullptr;
        // FIOOIL and FIOWAT have no caption of their own.
        return text ? *text : name;
    };

    QTreeWidgetItem* model = AddItem(root, Utf8("KQ模型数据"), 21, Key("KQMODEL", caseId, 1, "KQMODEL"));
    const tlvReservoirModel* current = g_resModelManager->FindModel(caseId);
    std::vector<std::string> names;
    if (current && current->m_geologicalModel)
        current->m_geologicalModel->GetRealPropertyNames(names);
    // Leaves follow the order in which the model reports its properties, not the order of the
    // filter, and a listed property the model lacks gets no leaf. The label is the caption but the
    // key keeps the keyword: "PORO" shows as "孔隙度" and is still found under "PORO".
    for (const std::string& name : names)
        if (Contains({"PERMX", "PERMZ", "PORO", "NTG", "DZ"}, name))
            AddItem(model, caption(name), 22, Key("KQMODELPROP", caseId, 2, name));

    QTreeWidgetItem* result = AddItem(root, Utf8("KQ模拟结果"), 21, Key("KQRESULT", caseId, 1, "KQRESULT"));
    GetSolutionPropertyNames(current, names);
    for (const std::string& name : names)
        if (Contains({"PRESSURE", "SOIL", "SWAT", "SGAS", "POLYMER", "FIOOIL", "FIOWAT"}, name))
            AddItem(result, caption(name), 22, Key("KQRESULTPROP", caseId, 2, name));

    QTreeWidgetItem* conn = AddItem(root, Utf8("连通模型"), 23, Key("CMROOT", caseId, 1, "CONNMODEL"));
    // These four are added for every case that gets this branch, without asking the model whether
    // it has such data.
    for (const char* name : {"CONNVOL", "CONNTRANS", "CONFWATER", "CONFOIL"})
        AddItem(conn, caption(name), 24, Key("CMPROP", caseId, 2, name));
    // The request is used up by one build: the next case gets these branches only if the flag is
    // set again beforehand.
    m_bShowKqBranch = 0;
}

// This heading is keyed at depth 2 although it sits directly below the case. Categories are
// therefore at 3, names at 4 and their keywords at 5, and searches in this branch must count the
// same way.
void CWorkSpaceBar::BuildSummaryBranch(QTreeWidgetItem* root, int caseId)
{
    QTreeWidgetItem* summary = AddItem(root, Utf8("动态曲线"), 4, Sim(caseId, 2, "SUMMARY"));
    const tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
    std::vector<std::string> names, keywords;

    // One item per name below the heading, each with a leaf per keyword of that name.
    auto addNamed = [&](QTreeWidgetItem* heading, const std::string& headingPath, int image,
                        const std::vector<std::string>& list, auto keywordsOf) {
        // For a group "G1" with the keyword "GOPR", the item has the path "SUMMARY@GROUPS@G1" at
        // depth 4 and its leaf "SUMMARY@GROUPS@G1@GOPR" at depth 5.
        for (const std::string& name : list) {
            const std::string path = headingPath + "@" + name;
            QTreeWidgetItem* item = AddItem(heading, name, image, Sim(caseId, 4, path));
            keywordsOf(model, name, keywords);
            for (const std::string& keyword : keywords)
                AddItem(item, keyword, 7, Sim(caseId, 5, path + "@" + keyword));
        }
    };

    QTreeWidgetItem* groups = AddItem(summary, Utf8("井组"), 6, Sim(caseId, 3, "SUMMARY@GROUPS"));
    GetGroupNames(model, names);
    addNamed(groups, "SUMMARY@GROUPS", 6, names,
             [](const tlvReservoirModel* m, const std::string& n, std::vector<std::string>& k) {
                 return GetGroupKeywords(m, n, k);
             });

    QTreeWidgetItem* wells = AddItem(summary, Utf8("井"), 5, Sim(caseId, 3, "SUMMARY@WELLS"));
    // The copied shared pointer keeps the summary alive during the loop; it is null without a
    // model or a summary.
    const std::shared_ptr<tlvSummaryResult> result = model ? model->m_summary : nullptr;
    GetWellNames(model, names);
    for (const std::string& well : names) {
        const std::string path = "SUMMARY@WELLS@" + well;
        QTreeWidgetItem* item = AddItem(wells, well, 5, Sim(caseId, 4, path));
        GetWellKeywords(model, well, keywords);
        for (const std::string& keyword : keywords)
            AddItem(item, keyword, 7, Sim(caseId, 5, path + "@" + keyword));
        // Keyed at depth 4 like the well above it and told apart by the path alone. This puts the
        // cells at 5 and their keywords at 6.
        QTreeWidgetItem* completions = AddItem(item, Utf8("射孔段"), 8, Sim(caseId, 4, path + "@COMPLETIONS"));
        // A list of its own is needed, since names is being iterated by the outer loop.
        std::vector<std::string> cells;
        GetWellConnectionNames(model, well, cells);
        for (const std::string& cell : cells) {
            const std::string cellPath = path + "@COMPLETIONS@" + cell;
            QTreeWidgetItem* connection = AddItem(completions, cell, 8, Sim(caseId, 5, cellPath));
            // Without a summary result the call below is skipped, and the keywords left over from
            // the well would otherwise be listed under each cell.
            keywords.clear();
            if (result)
                result->GetConnectionKeywords(well, cell, keywords);
            for (const std::string& keyword : keywords)
                AddItem(connection, keyword, 7, Sim(caseId, 6, cellPath + "@" + keyword));
        }
    }

    QTreeWidgetItem* aquifers = AddItem(summary, Utf8("水体"), 9, Sim(caseId, 3, "SUMMARY@AQUIFERS"));
    GetAquiferNames(model, names);
    addNamed(aquifers, "SUMMARY@AQUIFERS", 9, names,
             [](const tlvReservoirModel* m, const std::string& n, std::vector<std::string>& k) {
                 return GetAquiferKeywords(m, n, k);
             });

    QTreeWidgetItem* misc = AddItem(summary, Utf8("其它"), 20, Sim(caseId, 3, "SUMMARY@MISC"));
    // There is no name level here, so the keywords hang on the heading itself, at depth 4 instead
    // of 5.
    GetMiscKeywords(model, keywords);
    for (const std::string& keyword : keywords)
        AddItem(misc, keyword, 7, Sim(caseId, 4, "SUMMARY@MISC@" + keyword));
    summary->setExpanded(true);
}

// Follows the depths of the grid branch, 1 for the branch, 2 for the heading and 3 for the leaves,
// so ReplaceLeaves can also refresh "STREAMLINE@SLNPROPS".
void CWorkSpaceBar::BuildStreamlineBranch(QTreeWidgetItem* root, int caseId)
{
    QTreeWidgetItem* streamlines = AddItem(root, Utf8("流线数据"), 10, Sim(caseId, 1, "STREAMLINE"));
    QTreeWidgetItem* properties = AddItem(streamlines, Utf8("流线属性"), 11, Sim(caseId, 2, "STREAMLINE@SLNPROPS"));
    DeleteChildItems(properties);
    std::vector<std::string> names;
    GetStreamLinePropertyNames(g_resModelManager->FindModel(caseId), names);
    for (const std::string& name : names)
        AddItem(properties, name, 12, Sim(caseId, 3, "STREAMLINE@SLNPROPS@" + name));
}
