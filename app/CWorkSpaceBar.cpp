/*
 * Runs the results tree: double clicks, drags of summary vectors onto a line plot, and the context
 * menu commands. The handlers parse an item's text key, held in m_keyRegistry, to decide what to
 * open, show or reload. CreateContextMenu records the clicked item in m_contextItem and the
 * commands read it back through ParseContextKey, so that pointer must be dropped before its item
 * is deleted. A drag passes through eventFilter from press to OnBeginDrag to release.
 */
#include "app/CWorkSpaceBar.h"

#include "app/CMainFrame.h"
#include "app/Resource.h"
#include "kit/ExtendedTree.h"
#include "pages/CpondixView.h"
#include "platform/Prompts.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "util/TreeItemKey.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidgetItemIterator>

using talven::utils::ParseTreeItemKey;
using talven::utils::tlvTreeItemData;
using talven::utils::tlvTreeItemKeyRecord;

CWorkSpaceBar::CWorkSpaceBar(QWidget* parent)
    : kit::DockingPane(ID_VIEW_WORKSPACE, QString::fromUtf8("模拟结果"), parent),
      m_keyRegistry(std::make_shared<TreeKeyRegistry>()), m_wndTree(new kit::ExtendedTree(this))
{
    m_wndTree->setObjectName("results-tree");
    m_wndTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // A double click opens a page, so it must not also expand or collapse the item.
    m_wndTree->setExpandsOnDoubleClick(false);
    setWidget(m_wndTree);
    setFocusProxy(m_wndTree);
    connect(m_wndTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) { OnItemDblClick(); });
    connect(m_wndTree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& point) { OnContextMenu(m_wndTree->viewport()->mapToGlobal(point)); });
    // Mouse events of an item view go to its viewport, so the filter that detects drags has to sit
    // there.
    m_wndTree->viewport()->installEventFilter(this);
}

CWorkSpaceBar::~CWorkSpaceBar()
{
    m_contextItem = nullptr;
    // The tree is a child widget and outlives the members of this class; emptying it here removes
    // the items while their key registry still exists.
    m_wndTree->clear();
    m_keyRegistry->Clear();
}

void CWorkSpaceBar::SetItemKey(QTreeWidgetItem* item, const std::string& key)
{
    SetTreeItemKey(*m_wndTree, *m_keyRegistry, item, key);
}

std::string CWorkSpaceBar::GetItemKey(const QTreeWidgetItem* item) const
{
    return GetTreeItemKey(*m_keyRegistry, item);
}

std::string CWorkSpaceBar::GetSelectedKey() const
{
    const std::vector<QTreeWidgetItem*> selected = m_wndTree->GetSelectedItemsInOrder();
    return selected.size() == 1 ? GetItemKey(selected.front()) : std::string();
}

void CWorkSpaceBar::GetSelectedKeys(std::vector<std::string>& keys) const
{
    keys.clear();
    for (QTreeWidgetItem* item : m_wndTree->GetSelectedItemsInOrder())
        keys.push_back(GetItemKey(item));
}

QTreeWidgetItem* CWorkSpaceBar::FindItemByKey(const std::string& key) const
{
    // The walk is depth first over the whole tree, so the topmost of several items with equal keys
    // is returned.
    for (QTreeWidgetItemIterator it(m_wndTree); *it; ++it)
        if (GetItemKey(*it) == key)
            return *it;
    return nullptr;
}

// Climbs from the context item towards the root. If an item on that path is a direct child of the
// given item, the context item lies in the branch about to go and the pointer is dropped first.
// The given item itself may stay the context item.
void CWorkSpaceBar::DeleteChildItems(QTreeWidgetItem* item)
{
    // The context item may be among them.
    for (QTreeWidgetItem* up = m_contextItem; up; up = up->parent())
        if (up->parent() == item) {
            m_contextItem = nullptr;
            break;
        }
    DeleteTreeChildren(*m_wndTree, item);
}

namespace {

// The class of a feature-model result leaf: 1 a model property, 2 a result, 0 a connection
// quantity; -1 for any other node.
int KqResultClass(const tlvTreeItemKeyRecord& record)
{
    // A CMPROP node gives 0 at depth 2 but -1 at depth 1. As 0 is a valid class, callers test for
    // >= 0 and not for nonzero.
    if (record.depth != 2)
        return -1;
    if (record.kind == "KQMODELPROP")
        return 1;
    if (record.kind == "KQRESULTPROP")
        return 2;
    return record.kind == "CMPROP" ? 0 : -1;
}

} // namespace

bool CWorkSpaceBar::OnItemDblClick()
{
    const std::string key = GetSelectedKey();
    tlvTreeItemKeyRecord record;
    if (ParseTreeItemKey(key, record, "@") == 0) {
        // Feature-model results open their own pages; headings and case items open nothing.
        if (const int propertyClass = KqResultClass(record); propertyClass >= 0)
            if (CMainFrame* frame = GetMainFrame())
                frame->OpenKqResultPage(record.id, record.name, propertyClass);
        return true;
    }
    // Other keys are split at the @ signs, with fields counted from 0: in SIM@2@3@GEOGRID@A@B
    // field 3 is the group GEOGRID, and the page is opened with B first and A second.
    const tlvTreeItemData item(key, "@");
    const std::string group = item.GetField(3);
    CMainFrame* frame = GetMainFrame();
    if (group == "GEOGRID" || group == "SOLUTION" || group == "STREAMLINE") {
        // Field 5 is read below, so a key with fewer than six fields, such as that of a heading,
        // is left unhandled.
        if (item.m_fields.size() < 6)
            return false;
        if (frame && item.GetField(4) != "SOLWELLS")
            frame->OpenPageForTreeNode(item.m_caseId, item.GetField(5), item.GetField(4));
        return true;
    }
    if (group == "SUMMARY") {
        if (frame)
            frame->PlotCurvesInNewViewport();
        return true;
    }
    return false;
}

// Starts a pick only if the first selected key is in the SUMMARY group and the active view shows a
// line plot; the other selected keys are not looked at. On success m_bDragging stays set until
// eventFilter sees the button release.
bool CWorkSpaceBar::OnBeginDrag()
{
    std::vector<std::string> keys;
    GetSelectedKeys(keys);
    if (keys.empty() || tlvTreeItemData(keys.front(), "@").GetField(3) != "SUMMARY")
        return false;
    CpondixView* view = GetActivePlotView();
    if (!view || !view->GetDocument() || view->GetDocument()->m_plotType != PT_LINE)
        return false;
    view->m_pickMode = 1;
    m_bDragging = 1;
    m_wndTree->viewport()->setCursor(Qt::DragCopyCursor);
    return true;
}

bool CWorkSpaceBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_wndTree->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            m_pressed = mouse->button() == Qt::LeftButton;
            m_pressPoint = mouse->position().toPoint();
        } else if (event->type() == QEvent::MouseMove && m_pressed && !m_bDragging) {
            const QPoint moved = static_cast<QMouseEvent*>(event)->position().toPoint() - m_pressPoint;
            // The two distances are added: with a start distance of 10 pixels, a move of 6 across
            // and 4 down is enough.
            if (moved.manhattanLength() >= QApplication::startDragDistance()) {
                // Cleared before the attempt, so a refused drag is not tried again on every
                // further move of the same press.
                m_pressed = false;
                if (OnBeginDrag())
                    return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_pressed = false;
            if (m_bDragging) {
                m_bDragging = 0;
                m_wndTree->viewport()->unsetCursor();
                // The release of a drag that began here comes to the tree: the line plot
                // under the point takes the drop, a release anywhere else ends the pick.
                CpondixView* view = GetActivePlotView();
                if (view && view->m_pickMode) {
                    const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
                    const QPoint point = view->mapFromGlobal(global);
                    view->EndPick(point, view->isVisible() && view->rect().contains(point));
                }
            }
        }
    }
    return kit::DockingPane::eventFilter(watched, event);
}

std::unique_ptr<QMenu> CWorkSpaceBar::CreateContextMenu(QTreeWidgetItem* item)
{
    // Set before the checks, so a click on empty space clears the item of an earlier menu.
    m_contextItem = item;
    if (!item)
        return nullptr;
    tlvTreeItemKeyRecord record;
    if (ParseTreeItemKey(GetItemKey(item), record, "@") != 0)
        return nullptr;
    const bool kqResult = record.kind == "KQMODELPROP" || record.kind == "KQRESULTPROP" || record.kind == "CMPROP";
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QString("menu-%1").arg(kqResult ? IDR_POPUP_SIMTREE_KQ : IDR_POPUP_SIMTREE));
    if (kqResult) {
        AddMenuCommand(*menu, "显示", ID_SIMTREE_KQSHOW, [this] { OnKqShowHide(1); });
        AddMenuCommand(*menu, "隐藏", ID_SIMTREE_KQHIDE, [this] { OnKqShowHide(0); });
    } else {
        AddMenuCommand(*menu, "导出属性...", ID_SIMTREE_EXPORTPROP, nullptr);
        AddMenuCommand(*menu, "导出网格...", ID_SIMTREE_EXPORTGRID, nullptr);
        menu->addSeparator();
        // A case cannot be read again while a loader runs; the command says so then.
        AddMenuCommand(*menu, "重新加载数据", ID_SIMTREE_RELOAD, [this] { ReloadModelData(); });
    }
    return menu;
}

void CWorkSpaceBar::OnContextMenu(const QPoint& globalPos)
{
    QTreeWidgetItem* item = m_wndTree->itemAt(m_wndTree->viewport()->mapFromGlobal(globalPos));
    if (std::unique_ptr<QMenu> menu = CreateContextMenu(item))
        menu->exec(QCursor::pos());
}

bool CWorkSpaceBar::ParseContextKey(tlvTreeItemKeyRecord& record) const
{
    if (!m_contextItem)
        return false;
    const std::string key = GetItemKey(m_contextItem);
    if (ParseTreeItemKey(key, record, "@") != 0) {
        platform::MessageBox(QString::fromStdString(key));
        return false;
    }
    return true;
}

void CWorkSpaceBar::OnKqShowHide(int show)
{
    tlvTreeItemKeyRecord record;
    if (!ParseContextKey(record))
        return;
    if (const int propertyClass = KqResultClass(record); propertyClass >= 0)
        if (CMainFrame* frame = GetMainFrame())
            frame->SetKqResultVisible(record.name, propertyClass, show);
}

void CWorkSpaceBar::ReloadModelData()
{
    CMainFrame* frame = GetMainFrame();
    if (frame && frame->RefusedDuringLoad("重新加载数据"))
        return;
    tlvTreeItemKeyRecord record;
    if (!ParseContextKey(record))
        return;
    // Makes the case current; another id in return means it could not be selected, and the tree is
    // left as it is.
    if (g_resModelManager->SelectModel(record.id) != record.id) {
        platform::MessageBox(QString::fromUtf8("默认数据出错，请检查数据后重试"));
        return;
    }
    // The command can come from a heading inside the branch, so climb to the case's top-level
    // item, whose branch is rebuilt whole.
    QTreeWidgetItem* root = m_contextItem;
    while (root->parent())
        root = root->parent();
    // The callback keeps the key and case id by value, not the item pointer: the item may be
    // deleted while the loader runs, and FindItemByKey then gives null.
    const std::string rootKey = GetItemKey(root);
    const int caseId = record.id;
    // The files are read on the loader thread; the branch is rebuilt when they are in.
    const bool started = frame && frame->ReloadCase(caseId, [this, rootKey, caseId](int code) {
        QTreeWidgetItem* item = FindItemByKey(rootKey);
        // Another case may have become current during the load, and BuildResultsTree works on the
        // current one, so the case is selected again.
        if (code < 0 || !item || SelectModel(caseId) != caseId) {
            platform::MessageBox(QString::fromUtf8("重新加载数据时出错，请检查后重试"));
            return;
        }
        // The old children go first, or the build would list the branch twice.
        DeleteChildItems(item);
        // The rebuild reads the case's parts afresh: the reload replaced every one of them.
        BuildResultsTree(item);
    });
    if (!started)
        platform::MessageBox(QString::fromUtf8("重新加载数据时出错，请检查后重试"));
}
