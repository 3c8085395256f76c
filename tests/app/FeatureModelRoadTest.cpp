// The feature-model road through the ribbon commands with scripted answers: open a deck, extract,
// optimise the feature points, build the Voronoi cells, set the layer mapping in its dialog and
// compute the reduced model; and what the commands say about input they cannot use.

#include "tests/app/ShellFixture.h"

#include "app/COutputBar.h"
#include "app/CWorkSpaceBar2.h"
#include "app/Resource.h"
#include "canvas/tlvPlotGrid2D.h"
#include "canvas/tlvPlotLineEx.h"
#include "canvas/tlvViewport.h"
#include "deck/featuremodel/tlvEclDatafile.h"
#include "deck/tlvXMLEclDataset.h"
#include "dialogs/uiDlgKQBuildConfig.h"
#include "dialogs/uiDlgKqConfig.h"
#include "kit/ExtendedTree.h"
#include "kit/ReportList.h"
#include "pages/CpondixView.h"
#include "tests/pages/PageTestSupport.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path) << text;
}

// Looks on the active page only, so the same name can give another layer once a different page has
// opened. The result is null when there is no page, no first viewport, no object of that name, or
// one of another type.
template <typename T>
T* PageLayer(const std::string& name)
{
    CpondixDoc* document = GetActivePlotDoc();
    talven::canvas::tlvViewport* viewport = document ? document->m_canvas.GetViewport(0) : nullptr;
    return viewport ? dynamic_cast<T*>(viewport->FindPlotObjectByName(name)) : nullptr;
}

// Each test works on its own copy of the corner-point SPE9 fixture, because the commands write
// their reports beside the deck and the tests add altered decks there.
class FeatureModelRoad : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_folder = std::make_unique<testsupport::TempDir>("featureroad");
        for (const auto& entry : std::filesystem::directory_iterator(testsupport::FixtureDir() / "spe9cp"))
            std::filesystem::copy_file(entry.path(), m_folder->Path() / entry.path().filename());
        m_deck = m_folder->Path() / "SPE9CP.DATA";
    }
    void TearDown() override
    {
        // The base fixture is torn down first and the folder removed after it, so the files
        // outlive everything the base class still holds.
        ShellTest::TearDown();
        m_folder.reset();
    }

    // The empty wide literal joins the path macro beside it and makes the whole string wide, as
    // the reload expects. Tests that stay in the build's current folder load the book this way
    // instead of through a db folder.
    void LoadBook() const { ASSERT_EQ(ReloadKeywordBook(L"" PONDIX_KEYWORD_BOOK, *Frame().m_keywordBook), 0); }

    // Opens a deck as a feature model and selects its root node with a click of the mouse.
    int OpenDeck(const std::filesystem::path& deck)
    {
        // The path is queued before the command runs, since the open prompt is answered while Run
        // is still executing.
        m_prompts->QueuePath(QString::fromStdString(deck.string()));
        EXPECT_TRUE(Run(IDC_BTN_OPENDATAMODEL));
        kit::ExtendedTree* tree = Frame().GetWorkSpace2().GetTree();
        // A deck that failed to open in an empty tree has no node to click; -1 cannot be mistaken
        // for a model id, as those start at 0.
        if (tree->topLevelItemCount() == 0)
            return -1;
        // A newly opened model is the last top-level node, so this picks the right one when
        // several decks are open.
        QTreeWidgetItem* root = tree->topLevelItem(tree->topLevelItemCount() - 1);
        Frame().GetWorkSpace2().show();
        Frame().GetWorkSpace2().raise();
        // Lets the shown pane finish its layout, because visualItemRect below needs the final
        // geometry for the click to land on the node.
        QApplication::processEvents();
        tree->clearSelection();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(root).center());
        // The commands act on the selected model, so the selection is set directly if the click
        // did not make it.
        if (!root->isSelected())
            root->setSelected(true);
        return Frame().GetWorkSpace2().GetSelectedModelId();
    }

    QStringList Messages() { return m_prompts->Messages(); }
    // The rows of the output pane's message list, one a line.
    std::string PaneText() const
    {
        std::string text;
        const kit::ReportList* list = Frame().GetOutputBar().GetMessageList();
        for (int row = 0; row < list->GetItemCount(); ++row)
            text += list->GetItemText(row, 1).toStdString() + "\n";
        return text;
    }

    std::unique_ptr<testsupport::TempDir> m_folder;
    std::filesystem::path m_deck;
};

// Matches the command id stored in the action's data and looks at the menu's own entries, not into
// submenus. Null means the menu does not offer the command, which the road test uses as a result
// in its own right.
QAction* FindAction(const QMenu& menu, int id)
{
    for (QAction* action : menu.actions())
        if (action->data().toInt() == id)
            return action;
    return nullptr;
}

// Gives the texts of the direct children in tree order; a null item gives an empty list, the same
// as a node without children.
QStringList ChildTexts(QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

} // namespace

TEST_F(FeatureModelRoad, FromADeckToTheReducedModelOnTheAnalysisPage)
{
    // A fresh start has no keyword book: the open reads it from the db folder beside the current one.
    const std::filesystem::path start = std::filesystem::current_path();
    std::filesystem::create_directories(m_folder->Path() / "db");
    std::filesystem::create_directories(m_folder->Path() / "bin");
    std::filesystem::copy_file(PONDIX_KEYWORD_BOOK, m_folder->Path() / "db" / "keywordBook.xml");
    std::filesystem::current_path(m_folder->Path() / "bin");
    const int id = OpenDeck(m_deck);
    // Restored before the assertion on the id: a failed ASSERT leaves the test at once and would
    // keep later tests in a temporary folder.
    std::filesystem::current_path(start);
    ASSERT_EQ(id, 0);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
    tlvEclDatafile* model = Frame().m_kqModels->Find(id);
    ASSERT_NE(model, nullptr);
    kit::ExtendedTree* tree = Frame().GetWorkSpace2().GetTree();
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "SPE9CP");
    EXPECT_EQ(ChildTexts(root), (QStringList{QString::fromUtf8("原始数模数据"), QString::fromUtf8("KQ模型数据")}));
    QTreeWidgetItem* kqRoot = root->child(1);
    EXPECT_EQ(ChildTexts(kqRoot->child(0)), QStringList()) << "no properties before the reduced model";
    EXPECT_EQ(ChildTexts(kqRoot->child(1)), QStringList());

    ASSERT_TRUE(Run(IDC_BTN_EXTRACTFROMDATA));
    CpondixDoc* page = GetActivePlotDoc();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_plotType, PT_KQRESULT);
    EXPECT_EQ(page->GetTitle(), "模型分析");
    auto* completions = PageLayer<talven::canvas::tlvPlotLine>("gp");
    ASSERT_NE(completions, nullptr);
    EXPECT_EQ(std::size_t(completions->GetPointCount()), model->m_completionCells.Size());
    // A completion label is the well name followed by its cell as (I-J-K). The name check further
    // down relies on the bracket to cut the well name out.
    EXPECT_EQ(completions->m_pointLabels.front(), "INJE1(24-25-11)");
    EXPECT_TRUE(std::filesystem::exists(m_folder->Path() / "conn_xy.txt"));

    ASSERT_TRUE(Run(IDC_BTN_KQ_OPTPOINTS));
    auto* points = PageLayer<talven::canvas::tlvPlotLineEx>("tr");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(std::size_t(points->GetPointCount()), model->m_featurePoints.size());
    EXPECT_EQ(points->m_pointLabels.front(), "A0");
    EXPECT_NE(points->m_labelFont.m_color, completions->m_labelFont.m_color) << "told apart from the well labels";

    ASSERT_TRUE(Run(IDC_BTN_BUILDMODEL));
    // Each feature point owns one Voronoi polygon, and each pair of neighbouring cells becomes one
    // link. The links are added to the point layer already fetched, so the pointer stays in use
    // after the build.
    EXPECT_EQ(model->m_voronoi.GetPolygons().size(), model->m_featurePoints.size());
    EXPECT_EQ(points->m_pairs.size(), model->m_voronoi.GetPairs().size());
    EXPECT_EQ(PageLayer<talven::canvas::tlvPlotGrid2D>("vn")->m_cells.size(), model->m_featurePoints.size());

    // KQ设置: one reduced layer per source layer by the interval 1, clicked in the dialog.
    AnswerDialogsWith([](QDialog& dialog) {
        // The cast is to a reference, so any other dialog appearing here throws instead of being
        // accepted unnoticed.
        auto& layers = dynamic_cast<uiDlgKqConfig&>(dialog);
        QTest::mouseClick(layers.m_autoButton, Qt::LeftButton);
        EXPECT_EQ(layers.GetRowCount(), 15);
        dialog.accept();
        return dialog.result();
    });
    // Queued before Run, because the command returns only after the dialog has closed and the
    // question has been answered.
    m_prompts->QueueAnswer(platform::Answer::Ok); // 是否更新？
    ASSERT_TRUE(Run(IDC_BTN_KQ_COMPUTEKQCONFIG));
    ASSERT_EQ(model->m_layerMap.size(), 15u);
    // An entry is the first source layer of a reduced layer. With interval 1 over 15 layers the
    // map is 1, 2, ... 15, so its last entry equals its size.
    EXPECT_EQ(model->m_layerMap.back(), 15);

    m_prompts->QueueAnswer(platform::Answer::Ok); // 确认计算么？
    ASSERT_TRUE(Run(IDC_BTN_KQ_COMPUTEKQ));
    EXPECT_EQ(model->m_reducedGrid->m_built, 1);
    const std::string report = ReadText(m_folder->Path() / "mapredu.txt");
    EXPECT_NE(report.find("  No. of layers: 15"), std::string::npos);
    EXPECT_NE(report.find(">>> Finished to print Reduced Grid infomation."), std::string::npos);
    const QStringList properties = ChildTexts(kqRoot->child(0));
    for (const char* name : {"PORO", "PERMX", "PERMY", "DZ", "TOPS"})
        EXPECT_TRUE(properties.contains(name)) << name << ": " << properties.join(",").toStdString();
    EXPECT_EQ(ChildTexts(kqRoot->child(1)),
              (QStringList{QString::fromUtf8("连通传导率"), QString::fromUtf8("连通体积"), QString::fromUtf8("连通系数")}));
    auto* cells = PageLayer<talven::canvas::tlvPlotGrid2D>("sg");
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->m_cells.size(), 600u) << "every top-layer cell of SPE9 is active";
    // Nothing has cleared the prompts since the deck was opened, so this list covers the whole
    // road up to here: two questions in the order asked, and no error between them.
    EXPECT_EQ(Messages(), (QStringList{QString::fromUtf8("是否更新？"), QString::fromUtf8("确认计算么？")}))
        << "questions only, no error";

    // The toggles of the page: labels start hidden on links and the label toggle shows them.
    EXPECT_TRUE(Run(IDC_BTN_KQ_SHOWPOINTINFO));
    EXPECT_EQ(page->m_showPointInfo, 1);
    EXPECT_TRUE(Run(IDC_BTN_KQ_SHOWPOINTINFO));
    EXPECT_FALSE(completions->m_labelFont.m_visible);
    // The second run hid the labels; this third one shows them again, since the picture taken next
    // is read for its labels.
    EXPECT_TRUE(Run(IDC_BTN_KQ_SHOWPOINTINFO));

    CpondixView* view = GetActivePlotView();
    ASSERT_NE(view, nullptr);
    // Grows or shrinks the whole frame by what the view lacks, which leaves the view itself at
    // 1000 × 900 whatever the bars around it take. The events must be processed before the repaint
    // for the new size to apply.
    Frame().resize(Frame().size() + (QSize(1000, 900) - view->size()));
    QApplication::processEvents();
    view->repaint();
    const QImage image = view->grab().toImage();
    EXPECT_TRUE(image.save(QString(PONDIX_TEST_OUTPUT_DIR) + "/feature-model-analysis.png"));
    // Every completion and feature-point label reads on its cell and lies on no other; the colour
    // bar has its band below the model, where it covers no well and no point.
    const auto& viewport = *page->m_canvas.GetViewport(0);
    const pagetest::LabelReading reading = pagetest::ReadMapLabels(viewport, image);
    EXPECT_EQ(reading.overlappingPairs, 0);
    EXPECT_GE(reading.worstContrast, 4.5) << reading.worstLabel;
    std::set<std::string> named;
    for (const auto& label : viewport.m_mapLabels.GetPlaced())
        named.insert(label.text.substr(0, label.text.find('(')));
    for (const std::string& completion : completions->m_pointLabels)
        if (!completion.empty()) {
            // Compares well names, not full labels. A well completed in several cells passes as
            // soon as one of its labels was placed, because the others may be left out for lack of
            // room.
            EXPECT_TRUE(named.contains(completion.substr(0, completion.find('('))))
                << completion << ": its well is named";
        }
    EXPECT_LE(viewport.m_mapLabels.GetLeftOutCount(), 3u) << "only a few feature points crowded out";
    ASSERT_TRUE(cells->m_legendBox.m_recorded);
    // Vertical positions grow downwards, so a top edge at or beyond the viewport's top plus height
    // lies below the plot area.
    EXPECT_GE(cells->m_legendBox.m_top, viewport.m_top + viewport.m_height);

    // The reduced model's page: a double-click on PERMX in the tree, the cell values by the toggle,
    // and the transmissibilities of the first layer by "显示" on their leaf.
    QTreeWidgetItem* permx = nullptr;
    for (int i = 0; i < kqRoot->child(0)->childCount(); ++i)
        if (kqRoot->child(0)->child(i)->text(0) == "PERMX")
            permx = kqRoot->child(0)->child(i);
    ASSERT_NE(permx, nullptr);
    // visualItemRect is in viewport coordinates; an item scrolled out of sight would have a
    // rectangle the mouse events cannot hit.
    tree->scrollToItem(permx);
    // The double-click of this Qt version needs the press of a first click on the item.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(permx).center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(permx).center());
    QApplication::processEvents();
    CpondixDoc* map = GetActivePlotDoc();
    // From here on the active page is the map, so PageLayer searches this page and no longer the
    // analysis page.
    ASSERT_NE(map, page) << "a page of its own";
    EXPECT_EQ(map->GetTitle(), "PERMX");
    auto* kqg = PageLayer<talven::canvas::tlvPlotGrid2D>("kqg");
    ASSERT_NE(kqg, nullptr);
    EXPECT_EQ(kqg->m_cells.size(), model->m_voronoi.GetPolygons().size());
    EXPECT_TRUE(Run(IDC_BTN_KQ_SHOWGRIDVALUE));
    EXPECT_EQ(map->m_showGridValues, 1);
    EXPECT_TRUE(kqg->m_labelStyle.m_visible);
    // The second run turns the cell values off again, before the connection values are drawn over
    // the same cells.
    EXPECT_TRUE(Run(IDC_BTN_KQ_SHOWGRIDVALUE));
    EXPECT_FALSE(kqg->m_labelStyle.m_visible) << "the cell values would cover the connection values";
    EXPECT_EQ(kqg->m_legend.GetName(), "PERMX");
    QTreeWidgetItem* trans = kqRoot->child(1)->child(0);
    std::unique_ptr<QMenu> menu = Frame().GetWorkSpace2().CreateContextMenu(trans);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(FindAction(*menu, ID_KQTREE_EXPORTKQMODEL), nullptr) << "the export is on the KQ root only";
    FindAction(*menu, ID_KQTREE_SHOW)->trigger();
    // The menu entry draws on the page already active, so the links lie over the PERMX cells.
    // Index 0 is the first reduced layer, the one shown, and each of its in-layer connections
    // gives one link.
    auto* links = PageLayer<talven::canvas::tlvPlotLineEx>("cnm");
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->m_pairs.size(), (*model->m_reducedGrid->m_layerConnections)[0].size());
    EXPECT_EQ(links->m_legend.GetName(), "TRANS") << "two colour bars, each named by its property";
    EXPECT_TRUE(links->m_pairLabelStyle.m_visible) << "connection values start shown";
    // Fetched again because the earlier pointer is the analysis page's view; the size correction
    // has to be measured on the view being saved.
    view = GetActivePlotView();
    Frame().resize(Frame().size() + (QSize(1000, 900) - view->size()));
    QApplication::processEvents();
    view->repaint();
    EXPECT_TRUE(view->grab().toImage().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/feature-model-map.png"));

    // 导出KQ模型... on the KQ root writes the five files; one into a missing folder says so.
    menu = Frame().GetWorkSpace2().CreateContextMenu(kqRoot);
    QAction* exportModel = FindAction(*menu, ID_KQTREE_EXPORTKQMODEL);
    ASSERT_NE(exportModel, nullptr);
    m_prompts->Clear();
    // This folder is created beforehand; the export into "none" below shows that a folder which
    // does not exist makes the write fail.
    std::filesystem::create_directories(m_folder->Path() / "kq");
    m_prompts->QueuePath(QString::fromStdString((m_folder->Path() / "kq" / "SPE9KQ.data").string()));
    exportModel->trigger();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
    for (const char* file : {"SPE9KQ.data", "SPE9KQ.kqi", "SPE9KQ.sch", "SPE9KQ.kqg", "SPE9KQ.kqc"})
        EXPECT_TRUE(std::filesystem::exists(m_folder->Path() / "kq" / file)) << file;
    const std::string missing = (m_folder->Path() / "none" / "SPE9KQ.data").string();
    m_prompts->QueuePath(QString::fromStdString(missing));
    exportModel->trigger();
    // The successful export left no message, so the single entry belongs to the second one. The
    // prompt stays general, and the output pane names the file.
    EXPECT_EQ(Messages(), QStringList{QString::fromUtf8("保存模型文件出错！")});
    EXPECT_NE(PaneText().find(missing + " 写入出错"), std::string::npos) << PaneText();
}

TEST_F(FeatureModelRoad, InputTheCommandsCannotUseIsNamedAndNothingBreaks)
{
    LoadBook();
    // Nothing selected: every command of the model says so.
    for (int command : {IDC_BTN_EXTRACTFROMDATA, IDC_BTN_KQ_OPTPOINTS, IDC_BTN_BUILDMODEL, IDC_BTN_KQ_COMPUTEKQCONFIG}) {
        m_prompts->Clear();
        EXPECT_TRUE(Run(command));
        EXPECT_EQ(Messages(), QStringList{QString::fromUtf8("请选择一个模型主节点")}) << command;
    }
    m_prompts->Clear();

    // A box deck has no corner points: 提取 shows the load's code.
    WriteText(m_folder->Path() / "BOX.DATA",
              "RUNSPEC\nDIMENS\n 2 1 1 /\nGRID\nDX\n 2*10 /\nDY\n 2*10 /\nDZ\n 2*1 /\nTOPS\n 2*100 /\nPROPS\n");
    // Opening succeeds and gives id 0, since the kind of grid does not matter until extraction.
    // The deck has DX, DY, DZ and TOPS but neither COORD nor ZCORN.
    ASSERT_EQ(OpenDeck(m_folder->Path() / "BOX.DATA"), 0);
    EXPECT_TRUE(Run(IDC_BTN_EXTRACTFROMDATA));
    EXPECT_EQ(Messages(),
              QStringList{QString::fromUtf8("提取数据出错，返回代码(-203)：特征模型需要角点网格（COORD 和 ZCORN）")});
    m_prompts->Clear();
    // The failed extraction leaves the model open and selected, so the next command gets past the
    // selection check and stops at the missing feature data.
    EXPECT_TRUE(Run(IDC_BTN_KQ_OPTPOINTS));
    EXPECT_EQ(Messages(), QStringList{QString::fromUtf8("所选择模型未提取到特征数据！")});
    m_prompts->Clear();
    m_prompts->QueueAnswer(platform::Answer::Ok);
    EXPECT_TRUE(Run(IDC_BTN_BUILDMODEL));
    EXPECT_EQ(Messages(), QStringList{QString::fromUtf8("创建特征模型出错，返回代码(-1)")}) << "no feature points";

    // A corner-point deck without wells opens no page.
    m_prompts->Clear();
    std::string noWells = ReadText(m_deck);
    // Keeps everything before the SCHEDULE line, grid included, and puts a schedule of one time
    // step without wells in its place. The new deck stays in the same folder, so its relative
    // includes still resolve.
    noWells = noWells.substr(0, noWells.find("\nSCHEDULE")) + "\nSCHEDULE\nTSTEP\n 1 /\nEND\n";
    WriteText(m_folder->Path() / "NOWELLS.DATA", noWells);
    ASSERT_EQ(OpenDeck(m_folder->Path() / "NOWELLS.DATA"), 1) << "the next id";
    EXPECT_TRUE(Run(IDC_BTN_EXTRACTFROMDATA));
    EXPECT_EQ(Messages(), QStringList{QString::fromUtf8("模型中的井都没有有效射孔连接！")});
    EXPECT_EQ(Frame().GetChildren().size(), 0u);

    // A missing grid include is named in the output pane, and the load gives its code.
    m_prompts->Clear();
    std::string missing = ReadText(m_deck);
    // 15 is the length of the old name. replace() adjusts the string, so the new name, one
    // character shorter, leaves nothing of the old one behind.
    missing.replace(missing.find("SPE9CP_GRID.INC"), 15, "NOSUCHFILE.INC");
    WriteText(m_folder->Path() / "MISSING.DATA", missing);
    // A missing include does not stop the deck from opening: it takes id 2 and the pane names the
    // file. Without that include the grid has no corner points, so extraction ends with the same
    // code as the box deck.
    ASSERT_EQ(OpenDeck(m_folder->Path() / "MISSING.DATA"), 2);
    EXPECT_NE(PaneText().find("NOSUCHFILE.INC"), std::string::npos) << PaneText();
    EXPECT_TRUE(Run(IDC_BTN_EXTRACTFROMDATA));
    EXPECT_EQ(Messages(),
              QStringList{QString::fromUtf8("提取数据出错，返回代码(-203)：特征模型需要角点网格（COORD 和 ZCORN）")});

    // A deck that does not open at all.
    m_prompts->Clear();
    m_prompts->QueuePath(QString::fromStdString((m_folder->Path() / "ABSENT.DATA").string()));
    EXPECT_TRUE(Run(IDC_BTN_OPENDATAMODEL));
    EXPECT_EQ(Messages(), QStringList{QString::fromUtf8("打开文件出错，代码[-2]")});
    // The three decks opened above have ids 0, 1 and 2; the absent one added no model.
    EXPECT_EQ(Frame().m_kqModels->Size(), 3u);
}

// Runs the refusal on a full-sized box deck with its value files, where the test above uses a box
// of two cells. It is skipped where the shared data is not available.
TEST_F(FeatureModelRoad, ExtractOnTheBoxGridSpe9AsksForACornerPointGrid)
{
    SKIP_WITHOUT_SHARED_DATA();
    LoadBook();
    const auto source = testsupport::SharedDataDir() / "cases" / "spe9";
    const auto folder = m_folder->Path() / "box";
    std::filesystem::create_directories(folder);
    for (const char* file : {"SPE9.DATA", "PERMVALUES.DATA", "TOPSVALUES.DATA"})
        std::filesystem::copy_file(source / file, folder / file);
    ASSERT_EQ(OpenDeck(folder / "SPE9.DATA"), 0);
    EXPECT_TRUE(Run(IDC_BTN_EXTRACTFROMDATA));
    EXPECT_EQ(Messages(),
              QStringList{QString::fromUtf8("提取数据出错，返回代码(-203)：特征模型需要角点网格（COORD 和 ZCORN）")});
}

TEST_F(FeatureModelRoad, LayerMappingDialogRefusesRowsThatDoNotFit)
{
    tlvEclDatafile model;
    // The dialog needs only the layer count here, so no deck is loaded. The 10 layers set the
    // upper limit for the rows and the end of the automatic fill.
    model.m_dims = {5, 5, 10};
    uiDlgKqConfig dialog(&model);
    dialog.accept();
    EXPECT_EQ(m_prompts->Messages().back(), QString::fromUtf8("请先设置KQ模型的层！"));
    struct Case {
        std::vector<const char*> rows;
        const char* message;
    } cases[] = {
        {{"0", "0"}, "第1层数据有错，请检查！"},
        {{"2", "4"}, "第一层的起始序号必须是1"},
        {{"1", "3", "3"}, "第2层数据有错，请检查！"},
        {{"1", "11"}, "第2层编号大于原模型最大层数10，请检查！"},
    };
    for (const Case& c : cases) {
        dialog.m_layerCountEdit->setText(QString::number(c.rows.size()));
        // The rows have to be rebuilt from the count before they are filled, since RowCombo can
        // only return a row that exists.
        dialog.OnRebuildRows();
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            dialog.RowCombo(int(r))->setEditText(c.rows[r]);
        dialog.accept();
        EXPECT_EQ(m_prompts->Messages().back(), QString::fromUtf8(c.message));
        // A refused accept writes nothing, not even the rows before the bad one, so the model
        // still has an empty map after every case.
        EXPECT_TRUE(model.m_layerMap.empty()) << c.message;
    }
    dialog.m_intervalEdit->setText("4");
    m_prompts->QueueAnswer(platform::Answer::Ok);
    dialog.OnAutoFill();
    dialog.accept();
    // Starts at 1 and steps by 4 while within 10 layers: 1, 5, 9, as 13 would be too far. The
    // reduced layers cover source layers 1-4, 5-8 and 9-10.
    EXPECT_EQ(model.m_layerMap, (std::vector<std::int64_t>{1, 5, 9}));
}

TEST_F(FeatureModelRoad, BuildOptionsDialogWritesTheTreeOnOkOnly)
{
    // A copy of the frame's settings: the dialog writes through the pointer it is given, and the
    // frame's own tree stays as it was.
    boost::property_tree::ptree settings = Frame().m_optSettings;
    {
        uiDlgKQBuildConfig dialog(&settings);
        EXPECT_EQ(dialog.m_areaLevelCombo->currentText(), "1") << "level 0 shows the first item";
        EXPECT_FALSE(dialog.m_algorithmCombo->isEnabled());
        dialog.m_methodCombo->setCurrentIndex(1);
        EXPECT_TRUE(dialog.m_algorithmCombo->isEnabled());
        QTest::mouseClick(dialog.m_areaCheck, Qt::LeftButton);
        EXPECT_TRUE(dialog.m_areaLevelCombo->isEnabled());
        dialog.m_constrainEdit->setText("");
        dialog.accept();
        // The method was already changed above, yet opt.level is still 0, so one empty box holds
        // back all values. The default -5 would show up if the key were absent, which tells a
        // missing key from a stored 0.
        EXPECT_EQ(settings.get("opt.level", -5), 0) << "an empty box writes nothing";
        dialog.m_constrainEdit->setText("2");
        dialog.m_hwellEdit->setText("3");
        // Accepts the same dialog again with both boxes filled; the choices made before the
        // refusal are still in its controls and are written now.
        dialog.accept();
    }
    EXPECT_EQ(settings.get("opt.level", -5), 1);
    EXPECT_EQ(settings.get("opt.constrain", -5), 2);
    EXPECT_EQ(settings.get("opt.area.use", false), true);
    // The level list was enabled but never changed, so the "1" it showed at the start is what gets
    // stored.
    EXPECT_EQ(settings.get("opt.area.level", -5), 1);
    EXPECT_EQ(settings.get("hwell.count", -5), 3);
    EXPECT_EQ(settings.get("hwell.ppw", -5), 2) << "no control, kept";
}
