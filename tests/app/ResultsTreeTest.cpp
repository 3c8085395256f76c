// The results tree: its key registry, the branch of a loaded case and what its items do.

#include "tests/app/RoadSupport.h"

#include "app/COutputBar.h"
#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "app/TreeItemRegistry.h"
#include "kit/ExtendedTree.h"
#include "kit/MdiTabArea.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonComboBox.h"
#include "kit/ReportList.h"
#include "pages/CpondixView.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/support/SharedData.h"
#include "util/TreeItemKey.h"

#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Checks how tree items are tied to their text keys and what the pane does with the selected item.
// The registry is tested alone first; the later tests run in a full frame whose fixture case is
// loaded in SetUp. They find items by key, select them, and then call the pane or run a command.
// The selection decides what opens, while reload works on the item that CreateContextMenu last
// remembered. A true result means that a click or command was handled, not that it opened
// something, so pages, messages and output rows are checked as well.
std::filesystem::path Fixture()
{
    return testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.DATA";
}

} // namespace

TEST(TreeKeyRegistry, HandsOutIdsThatNeverRepeatAndKeepsKeysWhole)
{
    TreeKeyRegistry registry;
    EXPECT_EQ(registry.Add("SIM@1@0@ROOT"), 1);
    EXPECT_EQ(registry.Add("SIM@1@3@GEOGRID@INITPROP@PORO"), 2);
    EXPECT_EQ(talven::utils::LookupTreeItemKey(registry, 2), "SIM@1@3@GEOGRID@INITPROP@PORO");
    // Clear drops the keys but not the count: the next id is 3, not 1. An item that still carries
    // an old id thus finds an empty key and not the key of another item.
    registry.Clear();
    EXPECT_EQ(talven::utils::LookupTreeItemKey(registry, 1), "");
    EXPECT_EQ(registry.Add("SIM@1@0@ROOT"), 3);
    // Id 0 is not handed out, as the first one is 1, and 99 has not been reached; both look up as
    // an empty key.
    EXPECT_EQ(talven::utils::LookupTreeItemKey(registry, 0), "");
    EXPECT_EQ(talven::utils::LookupTreeItemKey(registry, 99), "");
}

TEST(TreeKeyRegistry, FindsItemsAtAnyDepthAndDeletesChildrenDepthFirst)
{
    QTreeWidget tree;
    TreeKeyRegistry registry;
    auto* root = new QTreeWidgetItem(&tree);
    auto* branch = new QTreeWidgetItem(root);
    auto* leaf = new QTreeWidgetItem(branch);
    auto* unregistered = new QTreeWidgetItem(root);
    auto* below = new QTreeWidgetItem(unregistered);
    auto* second = new QTreeWidgetItem(&tree);
    // The item called unregistered gets no key on purpose, although it has a child that does.
    SetTreeItemKey(tree, registry, root, "SIM@1@0@ROOT");
    SetTreeItemKey(tree, registry, branch, "SIM@1@1@GEOGRID");
    SetTreeItemKey(tree, registry, leaf, "SIM@1@3@GEOGRID@INITPROP@PORO");
    SetTreeItemKey(tree, registry, below, "SIM@1@2@SOLUTION@SIMULATE");
    SetTreeItemKey(tree, registry, second, "SIM@2@0@ROOT");

    // The search takes the key in parts and joins them with the separator: these give
    // SIM@1@3@GEOGRID@INITPROP@PORO.
    EXPECT_EQ(FindTreeItemByKey(tree, registry, "SIM", 1, 3, "GEOGRID@INITPROP@PORO", "@"), leaf);
    // Items without a key are not compared, but their children are searched.
    EXPECT_EQ(FindTreeItemByKey(tree, registry, "SIM", 1, 2, "SOLUTION@SIMULATE", "@"), below);
    EXPECT_EQ(FindTreeItemByKey(tree, registry, "SIM", 2, 0, "ROOT", "@"), second);
    EXPECT_EQ(FindTreeItemByKey(tree, registry, "SIM", 3, 0, "ROOT", "@"), nullptr);
    // The root has this key, but a search that starts at branch looks below it and does not climb.
    EXPECT_EQ(FindChildItemByKey(tree, branch, registry, "SIM", 1, 0, "ROOT", "@"), nullptr);
    EXPECT_EQ(GetTreeItemKey(registry, unregistered), "");

    // An item without children is left as it is, and the item passed in is not deleted itself.
    DeleteTreeChildren(tree, leaf);
    EXPECT_EQ(branch->childCount(), 1);
    // This deletes branch, leaf, unregistered and below, so those pointers must not be used
    // afterwards. Both top-level items stay.
    DeleteTreeChildren(tree, root);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(tree.topLevelItemCount(), 2);
}

class ResultsTreeTest : public RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        m_caseId = LoadCase(Fixture());
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on a
        // valid m_caseId.
        ASSERT_GT(m_caseId, 0);
        // Drops what the load recorded, so that each test sees its own prompts and messages.
        m_prompts->Clear();
    }

    CWorkSpaceBar& Pane() const { return Frame().GetWorkSpace(); }
    QTreeWidgetItem* Item(int depth, const std::string& path) const { return TreeItem(SimKey(m_caseId, depth, path)); }
    // Double-clicks the item as the only selection; whether the pane handled it.
    bool DoubleClick(QTreeWidgetItem* item) const
    {
        SelectOnly(item);
        // The handler is called directly and not through the tree's signal, because a signal would
        // not hand back its result.
        const bool handled = Pane().OnItemDblClick();
        QApplication::processEvents();
        return handled;
    }

    int m_caseId = 0;
};

TEST_F(ResultsTreeTest, DoubleClicksOpenGridMapsOnlyForPropertyLeaves)
{
    EXPECT_FALSE(DoubleClick(Item(2, "GEOGRID@INITPROP")));
    // The root and a well are handled without opening a page, which the count of children below
    // confirms.
    EXPECT_TRUE(DoubleClick(Item(0, "ROOT")));
    QTreeWidgetItem* wells = Item(2, "SOLUTION@SOLWELLS");
    ASSERT_GT(wells->childCount(), 0);
    EXPECT_TRUE(DoubleClick(wells->child(0)));
    EXPECT_EQ(Frame().GetChildren().size(), 0u);

    QTreeWidgetItem* regions = Item(2, "GEOGRID@REGIONPROP");
    ASSERT_GT(regions->childCount(), 0);
    EXPECT_TRUE(DoubleClick(regions->child(0)));
    ASSERT_EQ(Frame().GetChildren().size(), 1u);
    // A region property has kind 1, where a restart property has kind 2.
    EXPECT_EQ(GetActivePlotDoc()->m_propertyKind, 1);
    EXPECT_FALSE(DrawnCellValues().empty());
    EXPECT_TRUE(m_prompts->Messages().isEmpty());

    // Two selected items give no single key: nothing opens.
    regions->child(0)->setSelected(true);
    // The region is still selected from the double-click, so adding the root makes two.
    Item(0, "ROOT")->setSelected(true);
    EXPECT_EQ(Pane().GetSelectedKey(), "");
    EXPECT_FALSE(Pane().OnItemDblClick());
    EXPECT_EQ(Frame().GetChildren().size(), 1u);
}

TEST_F(ResultsTreeTest, GridMapCommandOpensTheSelectedPropertyAndWritesItsKey)
{
    QTreeWidgetItem* poro = Item(3, "GEOGRID@INITPROP@PORO");
    ASSERT_NE(poro, nullptr);
    SelectOnly(poro);
    EXPECT_TRUE(Run(IDC_BTN_PLOTGRIDMAP));
    ASSERT_EQ(Frame().GetChildren().size(), 1u);
    EXPECT_EQ(GetActivePlotDoc()->m_propertyName, "PORO");
    // The command writes the full key of the item as its last output row.
    EXPECT_EQ(OutputRows().back().toStdString(), SimKey(m_caseId, 3, "GEOGRID@INITPROP@PORO"));

    // A heading opens nothing, a summary item is no grid property.
    SelectOnly(Item(2, "GEOGRID@INITPROP"));
    // The command still counts as handled for both items; the unchanged number of pages shows that
    // nothing opened.
    EXPECT_TRUE(Run(IDC_BTN_PLOTGRIDMAP));
    SelectOnly(Item(3, "SUMMARY@WELLS"));
    EXPECT_TRUE(Run(IDC_BTN_PLOTGRIDMAP));
    EXPECT_EQ(Frame().GetChildren().size(), 1u);
}

TEST_F(ResultsTreeTest, SummarySelectionsKeepOnlyVectorsAndNameTheRest)
{
    QTreeWidgetItem* well = Item(4, "SUMMARY@WELLS@PROD");
    ASSERT_NE(well, nullptr);
    ASSERT_GE(well->childCount(), 2);
    kit::ExtendedTree* tree = Pane().GetTree();
    // SelectOnly would leave one item selected, so this selection is built by hand: two vectors,
    // their well and the heading above it.
    tree->clearSelection();
    well->child(0)->setSelected(true);
    well->child(1)->setSelected(true);
    well->setSelected(true);
    Item(3, "SUMMARY@WELLS")->setSelected(true);
    std::vector<talven::utils::tlvTreeItemData> curves;
    // The two vectors are returned as curves, and the well and the heading go to the output pane
    // by name.
    EXPECT_EQ(Frame().CollectSelectedCurves(curves), 2);
    EXPECT_EQ(curves[0].m_name, talven::utils::tlvTreeItemData(Pane().GetItemKey(well->child(0)), "@").m_name);
    EXPECT_EQ(OutputRows(), (QStringList{"PROD", "WELLS"}));

    // A double-click on a summary heading alone finds no curve and says so.
    EXPECT_TRUE(DoubleClick(Item(3, "SUMMARY@GROUPS")));
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("未选择有效的曲线参数，请重新选择")});
}

TEST_F(ResultsTreeTest, ContextMenusBelongToCaseItemsHeadingsAndFeatureResults)
{
    // The last part of a vector's key is its label in the tree, so the key is built from the first
    // child's text. Vectors and grid properties have no menu.
    EXPECT_EQ(Pane().CreateContextMenu(Item(5, "SUMMARY@WELLS@PROD@" + Item(4, "SUMMARY@WELLS@PROD")->child(0)->text(0).toStdString())), nullptr);
    EXPECT_EQ(Pane().CreateContextMenu(Item(3, "GEOGRID@INITPROP@PORO")), nullptr);
    for (QTreeWidgetItem* item : {Item(0, "ROOT"), Item(2, "SUMMARY"), Item(1, "GEOGRID")}) {
        std::unique_ptr<QMenu> menu = Pane().CreateContextMenu(item);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), "menu-214");
        ASSERT_NE(FindAction(*menu, ID_SIMTREE_RELOAD), nullptr);
        EXPECT_TRUE(FindAction(*menu, ID_SIMTREE_RELOAD)->isEnabled());
        // Creating the menu also remembers the item, and the reload command later works on that
        // item.
        EXPECT_EQ(Pane().m_contextItem, item);
    }

    // The feature-model results come with their branches when the load asked for them.
    Pane().m_bShowKqBranch = 1;
    // AddCurrentModel takes no id, so the case has to be made the current one first.
    SelectModel(m_caseId);
    Pane().AddCurrentModel();
    // The request holds for one branch: adding it sets the flag back to 0.
    EXPECT_EQ(Pane().m_bShowKqBranch, 0);
    // The same case is now in the tree twice; the branch from SetUp is at index 0 and the new one
    // at index 1.
    QTreeWidgetItem* root = Pane().GetTree()->topLevelItem(1);
    EXPECT_EQ(ChildLabels(root), (QStringList{QString::fromUtf8("地质模型"), QString::fromUtf8("三维动态"),
                                              QString::fromUtf8("KQ模型数据"), QString::fromUtf8("KQ模拟结果"),
                                              QString::fromUtf8("连通模型"), QString::fromUtf8("动态曲线"),
                                              QString::fromUtf8("流线数据")}));
    // The connection model's items have their own prefixes, CMROOT for the heading and CMPROP for
    // its results, so SimKey cannot build their keys.
    QTreeWidgetItem* conn = TreeItem("CMROOT@" + std::to_string(m_caseId) + "@1@CONNMODEL");
    ASSERT_NE(conn, nullptr);
    ASSERT_EQ(conn->childCount(), 4);
    EXPECT_EQ(Pane().GetItemKey(conn->child(3)), "CMPROP@" + std::to_string(m_caseId) + "@2@CONFOIL");
    std::unique_ptr<QMenu> menu = Pane().CreateContextMenu(conn->child(0));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "menu-213");
    EXPECT_NE(FindAction(*menu, ID_SIMTREE_KQSHOW), nullptr);
}

TEST_F(ResultsTreeTest, ReloadRebuildsTheBranchUnderTheSameCaseAndIsOffDuringALoad)
{
    QTreeWidgetItem* root = Item(0, "ROOT");
    std::vector<std::string> keysBefore;
    // The iterator does not stop at the end of root's branch but runs on to the end of the tree.
    // That gives the branch alone because one case is loaded.
    for (QTreeWidgetItemIterator it(root); *it; ++it)
        keysBefore.push_back(Pane().GetItemKey(*it));
    tlvReservoirModel* model = g_resModelManager->FindModel(m_caseId);
    // Kept for its address alone: the reload replaces the object, so it must not be read through
    // this pointer afterwards.
    const tlvGeologicalModel* oldGrid = model->m_geologicalModel.get();
    // The menu is opened on a heading below the root, which shows that a reload reaches the whole
    // case from there.
    std::unique_ptr<QMenu> menu = Pane().CreateContextMenu(Item(1, "SOLUTION"));
    FindAction(*menu, ID_SIMTREE_RELOAD)->trigger();
    // The files are read on the loader thread; the old branch stays until they are in.
    EXPECT_EQ(Frame().m_loading, 1);
    EXPECT_EQ(root->child(0)->text(0), QString::fromUtf8("地质模型"));
    ASSERT_TRUE(WaitForLoad());
    EXPECT_TRUE(m_prompts->Messages().isEmpty());
    ASSERT_NE(model->m_geologicalModel, nullptr);
    EXPECT_NE(model->m_geologicalModel.get(), oldGrid);
    // The model object and the root item outlive the reload; the data inside the one and the items
    // below the other are new.
    EXPECT_EQ(Item(0, "ROOT"), root);
    // The remembered heading was part of the branch that was rebuilt, so the pointer has to be
    // cleared or it would dangle.
    EXPECT_EQ(Pane().m_contextItem, nullptr);
    std::vector<std::string> keysAfter;
    for (QTreeWidgetItemIterator it(root); *it; ++it)
        keysAfter.push_back(Pane().GetItemKey(*it));
    EXPECT_EQ(keysAfter, keysBefore);

    // While a loader runs the case is not read again.
    StartFullLoad(Fixture());
    ASSERT_EQ(Frame().m_loading, 1);
    menu = Pane().CreateContextMenu(root);
    const QTreeWidgetItem* firstChild = root->child(0);
    FindAction(*menu, ID_SIMTREE_RELOAD)->trigger();
    EXPECT_EQ(root->child(0), firstChild);
    EXPECT_EQ(OutputRows().last(), QString::fromUtf8("正在加载结果文件，“重新加载数据”要等加载完成后才能执行"));
    // Waits for the loader, so that it does not still run when the frame is taken down.
    ASSERT_TRUE(WaitForLoad());
}

TEST_F(RoadTest, AReloadThatFailsKeepsTheCaseAndItsBranchAsTheyWere)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path copy = std::filesystem::path(folder.path().toStdString());
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::FixtureDir() / "cp3x2x2"))
        std::filesystem::copy_file(entry.path(), copy / entry.path().filename());
    const int caseId = LoadCase(copy / "CP3X2X2.DATA");
    ASSERT_GT(caseId, 0);
    tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
    // Kept to show that a failed reload leaves the very same object in place, not an equal one
    // read again.
    const tlvSolutionResult* solution = model->m_solution.get();
    ASSERT_NE(solution, nullptr);
    QTreeWidgetItem* root = TreeItem(SimKey(caseId, 0, "ROOT"));
    const QTreeWidgetItem* firstChild = root->child(0);

    // The file is removed after a good load, so the reload is the first to miss it.
    std::filesystem::remove(copy / "CP3X2X2.EGRID");
    m_prompts->Clear();
    // Called for its side effect: it remembers root for the reload below, and the menu it returns
    // is dropped at once.
    Frame().GetWorkSpace().CreateContextMenu(root);
    Frame().GetWorkSpace().ReloadModelData();
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("重新加载数据时出错，请检查后重试")});
    EXPECT_EQ(model->m_solution.get(), solution);
    EXPECT_EQ(root->child(0), firstChild);

    // An id no loaded case has.
    m_prompts->Clear();
    QTreeWidgetItem stray;
    Frame().GetWorkSpace().SetItemKey(&stray, "SIM@999@0@ROOT");
    Frame().GetWorkSpace().m_contextItem = &stray;
    Frame().GetWorkSpace().ReloadModelData();
    // Cleared before stray goes out of scope, so that the pane does not keep a pointer to a dead
    // item.
    Frame().GetWorkSpace().m_contextItem = nullptr;
    EXPECT_EQ(m_prompts->Messages(), QStringList{QString::fromUtf8("默认数据出错，请检查数据后重试")});
    // The unknown id is found out before a loader starts, so there is nothing to wait for.
    EXPECT_EQ(Frame().m_loading, 0);
}

TEST_F(ResultsTreeTest, StepCommandsRespectTheViewAndAnEmptySelection)
{
    SelectOnly(Item(3, "SOLUTION@SIMULATE@SWAT"));
    ASSERT_TRUE(Pane().OnItemDblClick());
    CpondixDoc* document = GetActivePlotDoc();
    ASSERT_NE(document, nullptr);
    kit::RibbonComboBox* layers = Frame().GetRibbonBar().FindComboBox(IDC_COMBO_GRIDLAYERS);
    kit::RibbonComboBox* steps = Frame().GetRibbonBar().FindComboBox(IDC_COMBO_TIMESTEP);

    // Nothing selected: the decrements do nothing.
    document->m_layer = 2;
    document->m_curTimeStep = 1;
    layers->SelectItem(-1);
    steps->SelectItem(-1);
    // The commands step from the entry chosen in the combo box. Had they used the document's own
    // numbers, layer 2 would become 1 and step 1 would become 0.
    EXPECT_TRUE(Run(IDC_BTN_LAYER_DEC));
    EXPECT_TRUE(Run(IDC_BTN_TS_DEC));
    EXPECT_EQ(document->m_layer, 2);
    EXPECT_EQ(document->m_curTimeStep, 1);

    // From the front the slices are the rows.
    document->m_viewDirection = 1;
    document->m_layer = 1;
    // The view direction was set directly in the document, so the combo box has to be filled again
    // before it lists the rows.
    FillLayerCombo(GetActivePlotDoc());
    EXPECT_EQ(layers->GetCount(), document->m_ny);
    // From layer 1 it takes m_ny - 1 steps to reach the last row, so two of these steps run
    // against the end.
    for (int i = 0; i < document->m_ny + 1; ++i)
        Run(IDC_BTN_LAYER_INC);
    EXPECT_EQ(document->m_layer, document->m_ny);
    EXPECT_FALSE(DrawnCellValues().empty());

    // A page's commands do nothing once no page is active.
    Frame().GetMdiArea().CloseChild(Frame().GetActiveChild());
    QApplication::processEvents();
    EXPECT_TRUE(Run(IDC_BTN_TS_END));
    EXPECT_TRUE(Run(IDC_BTN_GRIDFILLCOLOR));
}

TEST_F(ResultsTreeTest, ACaseWithoutAGridDrawsNothing)
{
    m_prompts->QueuePath(QString::fromStdString((testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.RSM").string()));
    ASSERT_TRUE(Run(IDC_BTN_OPENRSM));
    ASSERT_TRUE(WaitForLoad());
    const int rsmId = Frame().m_loadResult;
    ASSERT_GT(rsmId, 0);
    // Opening the map succeeds with 0 even though the case has no grid; the page just has no
    // cells. An id that no case has gives -1 below.
    EXPECT_EQ(Frame().OpenGridMapPage(rsmId, "PERMX", 0), 0);
    CpondixDoc* document = GetActivePlotDoc();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(DrawnCellValues().empty());
    // With no layers and no cells to show, the step commands must still run through.
    EXPECT_TRUE(Run(IDC_BTN_LAYER_INC));
    EXPECT_TRUE(Run(IDC_BTN_TS_INC));
    EXPECT_EQ(Frame().OpenGridMapPage(rsmId + 100, "PERMX", 0), -1);
}

TEST_F(ResultsTreeTest, DraggingSummaryItemsEntersPickModeOnlyOverALinePlot)
{
    SelectOnly(Item(4, "SUMMARY@WELLS@PROD")->child(0));
    // No page is open yet, so there is no plot to drop the vector on.
    EXPECT_FALSE(Pane().OnBeginDrag());
    SelectOnly(Item(3, "GEOGRID@INITPROP@PORO"));
    Pane().OnItemDblClick();
    SelectOnly(Item(4, "SUMMARY@WELLS@PROD")->child(0));
    // A grid map is active now, and it takes no curves either: the drag is refused and pick mode
    // stays off.
    EXPECT_FALSE(Pane().OnBeginDrag());
    EXPECT_EQ(GetActivePlotView()->m_pickMode, 0);

    CpondixDoc* plot = OpenPage(PT_LINE, "lines");
    ASSERT_NE(plot, nullptr);
    // The same vector is still selected; what has changed is that a line plot is now the active
    // page.
    EXPECT_TRUE(Pane().OnBeginDrag());
    EXPECT_EQ(GetActivePlotView()->m_pickMode, 1);
    EXPECT_EQ(Pane().m_bDragging, 1);
}

TEST_F(ResultsTreeTest, PrintPreviewOfAGridMapIsAModalDialogOfTheProgram)
{
    SelectOnly(Item(3, "GEOGRID@INITPROP@PORO"));
    ASSERT_TRUE(Pane().OnItemDblClick());
    QString shown;
    // The answer must be in place before the command runs, because the dialog is opened and
    // answered inside it.
    AnswerDialogsWith([&shown](QDialog& dialog) {
        // The meta object gives the class the dialog was really created as, although it arrives as
        // a plain QDialog.
        shown = dialog.metaObject()->className();
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_TRUE(Run(ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(shown, "QPrintPreviewDialog");
}
