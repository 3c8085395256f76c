/*
 * Shows feature models as a tree and runs the commands of its context menu: exports, perforation
 * counts per layer, and showing or hiding a property. AddModel builds a model's branch and
 * RefreshKqRoot refills its KQ part. Each item's key holds kind, model id, depth and name, which
 * the handlers parse to find the model in m_models or to call the main frame. CreateContextMenu
 * must set m_menuItem before a command runs, because the commands take their target from it
 * through ParseMenuKey.
 */
#include "app/CWorkSpaceBar2.h"

#include "app/AppGlobals.h"
#include "app/CMainFrame.h"
#include "app/COutputBar.h"
#include "app/Resource.h"
#include "deck/featuremodel/tlvEclDatafile.h"
#include "kit/ExtendedTree.h"
#include "platform/Prompts.h"
#include "util/TreeItemKey.h"

#include <QMenu>

#include <filesystem>
#include <fstream>
#include <iomanip>

using talven::utils::MakeTreeItemKey;
using talven::utils::ParseTreeItemKey;
using talven::utils::tlvTreeItemKeyRecord;

namespace {

// Joins the four parts with @: kind KQROOT, id 3, depth 1 and name KQROOT give KQROOT@3@1@KQROOT.
std::string Key(const std::string& kind, int id, int depth, const std::string& name)
{
    std::string key;
    MakeTreeItemKey(key, kind, id, depth, name, "@");
    return key;
}

// The depth matters for KQCONN, which FillKqRoot uses both for the connection heading at depth 2
// and for its leaves at depth 3; only the leaves can be displayed.
bool IsLayerNode(const tlvTreeItemKeyRecord& record)
{
    return record.depth == 3 &&
           (record.kind == "KQGEOPROPG" || record.kind == "KQGEOPROPR" || record.kind == "KQCONN");
}

// The file an export writes, from the save dialog; empty when cancelled.
QString AskExportPath()
{
    return platform::Prompts().SaveFile(QString(), "All files(*.*)|*.*||", QString(), QString());
}

} // namespace

CWorkSpaceBar2::CWorkSpaceBar2(QWidget* parent)
    : kit::DockingPane(ID_VIEW_WORKSPACE2, QString::fromUtf8("数模模型"), parent),
      m_keys(std::make_shared<TreeKeyRegistry>()), m_wndTree(new kit::ExtendedTree(this))
{
    m_wndTree->setObjectName("feature-model-tree");
    m_wndTree->setHeaderHidden(true);
    m_wndTree->setContextMenuPolicy(Qt::CustomContextMenu);
    setWidget(m_wndTree);
    setFocusProxy(m_wndTree);
    connect(m_wndTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) { OnItemDblClick(); });
    connect(m_wndTree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { OnContextMenu(m_wndTree->viewport()->mapToGlobal(point)); });
}

CWorkSpaceBar2::~CWorkSpaceBar2()
{
    m_menuItem = nullptr;
    // The tree widget is destroyed after m_keys, so its items are removed while the key registry
    // still exists.
    m_wndTree->clear();
}

QTreeWidgetItem* CWorkSpaceBar2::AddItem(QTreeWidgetItem* parent, const std::string& text, const std::string& key)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_wndTree);
    item->setText(0, QString::fromStdString(text));
    SetTreeItemKey(*m_wndTree, *m_keys, item, key);
    return item;
}

// Adds nothing when m_models is unset or does not know the id. Call it once per model, since each
// call appends a new top-level item; RefreshKqRoot updates an existing one.
void CWorkSpaceBar2::AddModel(int modelId)
{
    const tlvEclDatafile* model = m_models ? m_models->Find(modelId) : nullptr;
    if (!model)
        return;
    QTreeWidgetItem* root = AddItem(nullptr, model->m_deckName, Key(DATA, modelId, 0, "ROOT"));
    AddItem(root, "原始数模数据", Key("SIMROOT", modelId, 1, "SIMROOT"));
    QTreeWidgetItem* kqRoot = AddItem(root, "KQ模型数据", Key("KQROOT", modelId, 1, "KQROOT"));
    FillKqRoot(kqRoot, modelId, *model);
    root->setExpanded(true);
}

// Appends to kqRoot, which must therefore be empty, and needs a model whose m_reducedGrid is set.
// Floating-point and integer properties get different kinds, so a name found in both tables still
// yields two distinct keys.
void CWorkSpaceBar2::FillKqRoot(QTreeWidgetItem* kqRoot, int modelId, const tlvEclDatafile& model)
{
    QTreeWidgetItem* geology = AddItem(kqRoot, "地质模型", Key("KQGEOMODEL", modelId, 2, "KQGEOMODEL"));
    const tlvReduGeoGrid& grid = *model.m_reducedGrid;
    for (std::size_t i = 0; i < grid.m_doubleProps.Size(); ++i)
        AddItem(geology, grid.m_doubleProps.KeyAt(i), Key("KQGEOPROPG", modelId, 3, grid.m_doubleProps.KeyAt(i)));
    for (std::size_t i = 0; i < grid.m_intProps.Size(); ++i)
        AddItem(geology, grid.m_intProps.KeyAt(i), Key("KQGEOPROPR", modelId, 3, grid.m_intProps.KeyAt(i)));
    geology->setExpanded(true);
    QTreeWidgetItem* connections = AddItem(kqRoot, "连通模型", Key("KQCONN", modelId, 2, "KQCONN"));
    // One property of either type is enough for the three connection leaves; with none, the
    // heading stays empty.
    if (grid.m_doubleProps.Size() + grid.m_intProps.Size() > 0) {
        AddItem(connections, "连通传导率", Key("KQCONN", modelId, 3, "TRANS"));
        AddItem(connections, "连通体积", Key("KQCONN", modelId, 3, "VOLUME"));
        AddItem(connections, "连通系数", Key("KQCONN", modelId, 3, "INTERSECTS"));
    }
}

void CWorkSpaceBar2::RefreshKqRoot(int modelId, const tlvEclDatafile& model)
{
    QTreeWidgetItem* kqRoot = FindTreeItemByKey(*m_wndTree, *m_keys, "KQROOT", modelId, 1, "KQROOT", "@");
    if (!kqRoot)
        return;
    // A menu item below kqRoot is about to be deleted, so the pointer must go first. The test is
    // wider than that: only top-level items and kqRoot itself are kept, and for the rest the menu
    // has to be opened again.
    if (m_menuItem && m_menuItem->parent() && m_menuItem != kqRoot)
        m_menuItem = nullptr;
    DeleteTreeChildren(*m_wndTree, kqRoot);
    // takeChild only detaches a child, hence the delete; FillKqRoot needs an empty branch.
    while (kqRoot->childCount() > 0)
        delete kqRoot->takeChild(0);
    FillKqRoot(kqRoot, modelId, model);
    kqRoot->setExpanded(true);
}

std::string CWorkSpaceBar2::GetItemKey(const QTreeWidgetItem* item) const
{
    return GetTreeItemKey(*m_keys, item);
}

// The last entry of the selection decides: with items of models 2 and then 5 selected, the result
// is 5. The value -1 stands both for no selection and for a key that does not parse.
int CWorkSpaceBar2::GetSelectedModelId() const
{
    const std::vector<QTreeWidgetItem*> selected = m_wndTree->GetSelectedItemsInOrder();
    QTreeWidgetItem* item = selected.empty() ? m_wndTree->currentItem() : selected.back();
    if (!item || !item->isSelected())
        return -1;
    tlvTreeItemKeyRecord record;
    return ParseTreeItemKey(GetItemKey(item), record, "@") == 0 ? record.id : -1;
}

void CWorkSpaceBar2::OnItemDblClick()
{
    QTreeWidgetItem* item = m_wndTree->currentItem();
    if (!item)
        return;
    const std::string key = GetItemKey(item);
    tlvTreeItemKeyRecord record;
    if (ParseTreeItemKey(key, record, "@") != 0) {
        platform::MessageBox(QString::fromStdString(key));
        return;
    }
    if (IsLayerNode(record))
        if (CMainFrame* frame = GetMainFrame())
            frame->ShowKqGridProperty(record.id, record.kind, record.name);
}

std::unique_ptr<QMenu> CWorkSpaceBar2::CreateContextMenu(QTreeWidgetItem* item)
{
    // Recorded even when null, so no command can act on the item of an earlier menu.
    m_menuItem = item;
    if (!item)
        return nullptr;
    tlvTreeItemKeyRecord record;
    if (ParseTreeItemKey(GetItemKey(item), record, "@") != 0)
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QString("menu-%1").arg(IDR_POPUP_KQTREE));
    AddMenuCommand(*menu, "导出...", ID_KQTREE_EXPORT, nullptr);
    menu->addSeparator();
    AddMenuCommand(*menu, "导出特征点...", ID_KQTREE_EXPORTPOINTS, [this] { OnExportPoints(); });
    // This test only decides what the menu offers; OnExportKqModel checks kind and depth again
    // itself.
    if (record.kind == "KQROOT")
        AddMenuCommand(*menu, "导出KQ模型...", ID_KQTREE_EXPORTKQMODEL, [this] { OnExportKqModel(); });
    AddMenuCommand(*menu, "统计井射孔层...", ID_KQTREE_PERFSTATS, [this] { OnPerfStats(); });
    AddMenuCommand(*menu, "显示", ID_KQTREE_SHOW, [this] { OnShowHide(1); });
    AddMenuCommand(*menu, "隐藏", ID_KQTREE_HIDE, [this] { OnShowHide(0); });
    return menu;
}

void CWorkSpaceBar2::OnContextMenu(const QPoint& globalPos)
{
    QTreeWidgetItem* item = m_wndTree->itemAt(m_wndTree->viewport()->mapFromGlobal(globalPos));
    if (std::unique_ptr<QMenu> menu = CreateContextMenu(item))
        menu->exec(globalPos);
}

// Fills the four outputs only on success and leaves them untouched otherwise. Without a menu item
// it fails silently; a key that does not parse is shown to the user.
bool CWorkSpaceBar2::ParseMenuKey(std::string& kind, int& id, int& depth, std::string& name) const
{
    if (!m_menuItem)
        return false;
    const std::string key = GetItemKey(m_menuItem);
    tlvTreeItemKeyRecord record;
    if (ParseTreeItemKey(key, record, "@") != 0) {
        platform::MessageBox(QString::fromStdString(key));
        return false;
    }
    kind = record.kind;
    id = record.id;
    depth = record.depth;
    name = record.name;
    return true;
}

tlvEclDatafile* CWorkSpaceBar2::FindExportModel(int id) const
{
    tlvEclDatafile* model = m_models ? m_models->Find(id) : nullptr;
    if (!model)
        platform::MessageBox(QString::fromUtf8("数据%1没有找到,请重试！").arg(id));
    return model;
}

void CWorkSpaceBar2::OnExportPoints()
{
    std::string kind, name;
    int id = 0, depth = 0;
    if (!ParseMenuKey(kind, id, depth, name) || kind != "KQROOT" || depth != 1)
        return;
    const tlvEclDatafile* model = FindExportModel(id);
    if (!model)
        return;
    const QString path = AskExportPath();
    if (path.isEmpty())
        return;
    // QString::toStdString gives UTF-8, so the path is built with u8path to keep non-ASCII file
    // names intact.
    std::ofstream out(std::filesystem::u8path(path.toStdString()));
    if (!out)
        return;
    const auto& polygons = model->m_voronoi.GetPolygons();
    // The first line is the number of points, then comes one point per line with four decimals: a
    // point (1.5, 2) is written as 1.5000, three spaces, 2.0000.
    out << polygons.size() << '\n' << std::fixed << std::setprecision(4);
    for (const auto& polygon : polygons)
        out << polygon.x << "   " << polygon.y << '\n';
}

void CWorkSpaceBar2::OnExportKqModel()
{
    std::string kind, name;
    int id = 0, depth = 0;
    if (!ParseMenuKey(kind, id, depth, name))
        return;
    if (kind != "KQROOT" || depth != 1) {
        platform::MessageBox(QString::fromUtf8("非法操作！"));
        return;
    }
    CMainFrame* frame = GetMainFrame();
    if (!frame) {
        platform::MessageBox(QString::fromUtf8("内部程序错误，请重启启动软件后再尝试使用该功能！"));
        return;
    }
    tlvEclDatafile* model = FindExportModel(id);
    if (!model)
        return;
    const QString path = AskExportPath();
    if (path.isEmpty())
        return;
    // Stays -1 if ExportDeck throws, so an exception ends in the same error box as a negative
    // result.
    int code = -1;
    try {
        code = model->ExportDeck(path.toStdString());
    } catch (const std::exception& error) {
        // A value of the source deck that is no number where one is needed.
        model->m_exportNotes.push_back(model->m_deckName + ": " + error.what());
    }
    // Notes go to the output pane whether or not the export succeeded, and before the error box,
    // which blocks until it is closed.
    for (const std::string& note : model->m_exportNotes)
        frame->GetOutputBar().AddMessage(QString::fromStdString(note));
    if (code == kFmNotBuilt)
        frame->GetOutputBar().AddMessage(
            QString::fromUtf8("%1: 尚未计算KQ模型，没有导出。").arg(QString::fromStdString(model->m_deckName)));
    if (code < 0)
        platform::MessageBox(QString::fromUtf8("保存模型文件出错！"));
}

// Counts completion cells per grid layer and writes the totals to a report file. Only the model id
// of the menu item is used, so the command works from any node of the model.
void CWorkSpaceBar2::OnPerfStats()
{
    std::string kind, name;
    int id = 0, depth = 0;
    if (!ParseMenuKey(kind, id, depth, name))
        return;
    if (!GetMainFrame()) {
        platform::MessageBox(QString::fromUtf8("内部程序错误，请重启启动软件后再尝试使用该功能！"));
        return;
    }
    const tlvEclDatafile* model = m_models ? m_models->Find(id) : nullptr;
    if (!model)
        return;
    if (model->m_completionCells.Size() == 0) {
        platform::MessageBox(QString::fromUtf8("没有获取到井头的信息！"));
        return;
    }
    // The 64-bit type keeps nx * ny and the cell arithmetic from overflowing int on large grids.
    const long long nx = model->m_dims[0], ny = model->m_dims[1], nz = model->m_dims[2];
    // Besides rejecting an empty grid, this keeps the division by nx * ny below from dividing by
    // zero.
    if (nx < 1 || ny < 1 || nz < 1) {
        platform::MessageBox(QString::fromUtf8("Dimensions are not input correctly."));
        return;
    }
    // One slot more than there are layers, so a layer number from 1 to nz is the index itself;
    // slot 0 is unused.
    std::vector<int> counts(std::size_t(nz) + 1, 0);
    for (std::size_t i = 0; i < model->m_completionCells.Size(); ++i) {
        const long long cell = model->m_completionCells.At(i).m_cell;
        // Cell numbers start at 1 and run through a whole layer before the next, so the layer is
        // cell / (nx * ny) rounded up. With nx = 10, ny = 5 and nz = 3, cell 50 gives 99 / 50 = 1,
        // cell 51 gives 100 / 50 = 2, and cell 151 gives 4, which is past nz and not counted.
        const long long k = (cell + nx * ny - 1) / (nx * ny);
        if (cell >= 1 && k >= 1 && k <= nz)
            ++counts[std::size_t(k)];
    }
    std::ofstream out(std::filesystem::u8path(model->ReportPath("wellperf_sta.txt")));
    if (!out) {
        platform::MessageBox(QString::fromUtf8("打开输出文件错误！"));
        return;
    }
    // Layers without completions are written too, with a count of 0, so the file has nz lines.
    for (long long k = 1; k <= nz; ++k)
        out << k << ": " << counts[std::size_t(k)] << '\n';
}

void CWorkSpaceBar2::OnShowHide(int show)
{
    std::string kind, name;
    int id = 0, depth = 0;
    if (!ParseMenuKey(kind, id, depth, name))
        return;
    // Packed into a record again so that IsLayerNode can judge it; the initializer order must
    // match the fields of the struct. On headings and model items the command does nothing.
    tlvTreeItemKeyRecord record{kind, id, depth, name};
    if (IsLayerNode(record))
        if (CMainFrame* frame = GetMainFrame())
            frame->SetKqLayerVisible(id, kind, name, show);
}
