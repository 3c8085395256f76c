// The road of a run on an exported feature model: the corner-point SPE9 model reduced, exported
// and run by flow, loaded with "加载KQ网格"; its feature grid, its KQ branches, the result pages
// from the tree with their layers, the feature cells on grid maps and damaged files.

#include "tests/app/RoadSupport.h"

#include "app/CChildFrame.h"
#include "app/COutputBar.h"
#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotGrid2D.h"
#include "canvas/tlvPlotScatter.h"
#include "canvas/tlvPlotShapeContainer.h"
#include "canvas/tlvPlotWellTrack.h"
#include "canvas/tlvShapePolygon.h"
#include "canvas/tlvViewport.h"
#include "deck/featuremodel/FeaturePoints.h"
#include "deck/featuremodel/tlvEclDatafile.h"
#include "dialogs/uiDlgFileSelection.h"
#include "geometry/tlvGContour.h"
#include "kit/ExtendedTree.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonComboBox.h"
#include "pages/CpondixView.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/deck/featuremodel/FeatureModelSupport.h"
#include "tests/pages/PageTestSupport.h"
#include "tests/support/FlowRunner.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

using talven::canvas::tlvPlotLine;
using talven::canvas::tlvPlotLineEx;
using talven::canvas::tlvPlotScatter;

namespace {

template <typename T>
T* PageLayer(const std::string& name)
{
    CpondixDoc* document = GetActivePlotDoc();
    talven::canvas::tlvViewport* viewport = document ? document->m_canvas.GetViewport(0) : nullptr;
    return viewport ? dynamic_cast<T*>(viewport->FindPlotObjectByName(name)) : nullptr;
}

std::string Key(const std::string& kind, int caseId, int depth, const std::string& name)
{
    return kind + "@" + std::to_string(caseId) + "@" + std::to_string(depth) + "@" + name;
}

// The active page at 900 × 800, as a user reads a map, then its picture.
void SavePicture(CMainFrame& frame, const std::string& name)
{
    CpondixView* view = GetActivePlotView();
    ASSERT_NE(view, nullptr);
    frame.resize(frame.size() + (QSize(900, 800) - view->size()));
    QApplication::processEvents();
    if (CpondixDoc* document = GetActivePlotDoc())
        document->m_canvas.m_redraw = true;
    view->repaint();
    EXPECT_TRUE(view->grab().toImage().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/" + QString::fromStdString(name)));
}

} // namespace

class KqResultRoad : public RoadTest {
protected:
    // The reduced SPE9 model exported and run once for all tests: the run beside its deck, so
    // the file selection finds the ".kqg" and ".kqc" of the same base name.
    static void SetUpTestSuite()
    {
        if (testsupport::FlowPath().empty())
            return;
        s_model = fmtest::ModelFromFixture("spe9cp", "SPE9CP.DATA");
        if (s_model->LoadModel() != 0 || ComputeFeaturePoints(*s_model, tlvFeaturePointOptions()) != 0 ||
            fmtest::ReduceOnFeaturePoints(*s_model) != 0)
            return;
        s_folder = std::make_unique<testsupport::TempDir>("kqresultrun");
        if (s_model->ExportDeck((s_folder->Path() / "SPE9KQ.data").string()) != 0)
            return;
        testsupport::RunFlow(s_folder->Path() / "SPE9KQ.data", s_folder->Path());
    }
    static void TearDownTestSuite()
    {
        s_folder.reset();
        s_model.reset();
    }

    void SetUp() override
    {
        RoadTest::SetUp();
        SKIP_WITHOUT_FLOW();
        ASSERT_TRUE(s_folder && std::filesystem::exists(s_folder->Path() / "SPE9KQ.UNRST"))
            << "the exported model did not run";
    }

    static std::filesystem::path Run() { return s_folder->Path() / "SPE9KQ.data"; }
    static std::size_t CellsPerLayer() { return s_model->m_reducedGrid->m_cellsPerLayer; }

    // The ".kqc" pairs within one layer (1-based) whose two cells are active in the run.
    static std::size_t ActiveLayerPairs(int caseId, int layer)
    {
        const std::vector<int32_t>* active = GetActiveCellArray(g_resModelManager->FindModel(caseId));
        const auto c = long(CellsPerLayer());
        std::size_t count = 0;
        for (const auto& [a, b] : *s_model->m_reducedGrid->m_connections)
            if (a / c + 1 == layer && b / c + 1 == layer && (*active)[std::size_t(a)] >= 0 &&
                (*active)[std::size_t(b)] >= 0)
                ++count;
        return count;
    }

    // Double-clicks a leaf of the results tree with the mouse, its branch opened first.
    void DoubleClick(const std::string& key)
    {
        QTreeWidgetItem* item = TreeItem(key);
        ASSERT_NE(item, nullptr) << key;
        for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
        Frame().GetWorkSpace().show();
        Frame().GetWorkSpace().raise();
        kit::ExtendedTree* tree = Frame().GetWorkSpace().GetTree();
        tree->scrollToItem(item);
        SelectOnly(item);
        QApplication::processEvents();
        const QPoint centre = tree->visualItemRect(item).center();
        // A double-click is the second press of a click, as a user makes it.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QApplication::processEvents();
    }

    void TreeShowHide(const std::string& key, int commandId)
    {
        std::unique_ptr<QMenu> menu = Frame().GetWorkSpace().CreateContextMenu(TreeItem(key));
        ASSERT_NE(menu, nullptr) << key;
        QAction* action = FindAction(*menu, commandId);
        ASSERT_NE(action, nullptr);
        action->trigger();
        QApplication::processEvents();
    }

    static std::unique_ptr<testsupport::TempDir> s_folder;
    static std::unique_ptr<tlvEclDatafile> s_model;
};

std::unique_ptr<testsupport::TempDir> KqResultRoad::s_folder;
std::unique_ptr<tlvEclDatafile> KqResultRoad::s_model;

TEST_F(KqResultRoad, TheRunLoadsWithItsFeatureGridAndItsResultPagesFollowLayersAndSteps)
{
    const int caseId = LoadCase(Run());
    ASSERT_GT(caseId, 0);
    const tlvEclDatafile* loaded = Frame().m_caseKqModels->Find(caseId);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_featureCells.size(), CellsPerLayer());
    ASSERT_TRUE(loaded->m_reducedGrid && loaded->m_reducedGrid->m_connections);
    EXPECT_EQ(loaded->m_reducedGrid->m_connections->size(), s_model->m_reducedGrid->m_connections->size());

    // The KQ branches list what the run holds.
    auto childKeys = [this](const std::string& key) { return ChildKeys(TreeItem(key)); };
    const std::vector<std::string> modelLeaves = childKeys(Key("KQMODEL", caseId, 1, "KQMODEL"));
    EXPECT_NE(std::find(modelLeaves.begin(), modelLeaves.end(), Key("KQMODELPROP", caseId, 2, "PORO")),
              modelLeaves.end());
    const std::vector<std::string> resultLeaves = childKeys(Key("KQRESULT", caseId, 1, "KQRESULT"));
    EXPECT_NE(std::find(resultLeaves.begin(), resultLeaves.end(), Key("KQRESULTPROP", caseId, 2, "PRESSURE")),
              resultLeaves.end());
    EXPECT_EQ(childKeys(Key("CMROOT", caseId, 1, "CONNMODEL")).size(), 4u);

    // PORO: the outline around the feature cells and a kriged surface that is not blank.
    DoubleClick(Key("KQMODELPROP", caseId, 2, "PORO"));
    CpondixDoc* poro = GetActivePlotDoc();
    ASSERT_TRUE(poro && poro->m_plotType == PT_KQRESULT);
    EXPECT_EQ(poro->GetTitle(), "PORO");
    EXPECT_EQ(poro->m_kqCells.size(), CellsPerLayer());
    auto* hull = PageLayer<tlvPlotLine>("_hp");
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(std::size_t(hull->GetPointCount()), CellsPerLayer());
    ASSERT_EQ(hull->m_region->Size(), 1u);
    EXPECT_GE(hull->m_region->At(0)->m_vertices.size(), 4u);
    EXPECT_TRUE(hull->m_drawRegionOutline);
    auto* kriged = PageLayer<tlvPlotScatter>("kqpresult");
    ASSERT_NE(kriged, nullptr);
    // SPE9 has one porosity per layer: the surface is that value, without contours of noise.
    ASSERT_FALSE(kriged->m_nodeValues.empty());
    ASSERT_FALSE(kriged->m_sampleValues.empty());
    for (double value : kriged->m_nodeValues)
        ASSERT_DOUBLE_EQ(value, kriged->m_sampleValues.front());
    EXPECT_TRUE(kriged->GetContour().GetLines().empty());
    EXPECT_NE(PageLayer<talven::canvas::tlvPlotShapeContainer>("welltrack"), nullptr);
    EXPECT_FALSE(hull->m_legend.m_visible) << "no stray legend marker in the corner";

    // PRESSURE, a result: the kriged values follow the report step.
    DoubleClick(Key("KQRESULTPROP", caseId, 2, "PRESSURE"));
    CpondixDoc* page = GetActivePlotDoc();
    ASSERT_TRUE(page && page != poro && page->m_plotType == PT_KQRESULT);
    EXPECT_EQ(page->m_resultPropertyKind, 2);
    ASSERT_GT(page->m_timeSteps.size(), 1u);
    kriged = PageLayer<tlvPlotScatter>("kqpresult");
    ASSERT_FALSE(kriged->m_nodeValues.empty());
    EXPECT_GT(kriged->m_valueMax, kriged->m_valueMin);
    EXPECT_FALSE(kriged->GetContour().GetLines().empty());
    const std::vector<double> firstStep = kriged->m_nodeValues;

    // CONNTRANS from the tree's "显示": one link per in-layer pair of active cells.
    TreeShowHide(Key("CMPROP", caseId, 2, "CONNTRANS"), ID_SIMTREE_KQSHOW);
    auto* links = PageLayer<tlvPlotLineEx>("connmodel");
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(page->m_connProperty, "CONNTRANS");
    EXPECT_EQ(page->m_resultPropertyKind, 2);
    EXPECT_TRUE(links->m_visible);
    const std::size_t layerOnePairs = ActiveLayerPairs(caseId, 1);
    ASSERT_GT(layerOnePairs, 0u);
    EXPECT_EQ(links->m_pairs.size(), layerOnePairs);
    EXPECT_TRUE(links->m_showColorLegend);
    EXPECT_FALSE(links->m_pairLabelStyle.m_visible) << "a value on every link would cover the map";
    SavePicture(Frame(), "feature-model-result-conntrans.png");
    {
        // Every well named and the pressure contours' levels set among them, each on its plate,
        // none over another or over a well; both colour bars outside the model.
        const QImage image(QString(PONDIX_TEST_OUTPUT_DIR) + "/feature-model-result-conntrans.png");
        const auto& viewport = *page->m_canvas.GetViewport(0);
        const pagetest::LabelReading reading = pagetest::ReadMapLabels(viewport, image);
        EXPECT_EQ(reading.overlappingPairs, 0);
        EXPECT_GE(reading.worstContrast, 4.5) << reading.worstLabel;
        const auto* wells = PageLayer<talven::canvas::tlvPlotShapeContainer>("welltrack");
        ASSERT_GT(wells->GetShapeCount(), 0u);
        std::vector<talven::canvas::tlvMapLabels::Box> markers;
        std::set<std::string> wellNames;
        for (std::size_t w = 0; w < wells->GetShapeCount(); ++w) {
            const auto* track = dynamic_cast<const talven::canvas::tlvPlotWellTrack*>(wells->GetShape(w));
            ASSERT_NE(track, nullptr);
            wellNames.insert(track->m_name);
            for (const auto& point : track->m_points) {
                const int x = wells->ToScreenX(point.x), y = wells->ToScreenY(point.y), r = track->m_markerRadius;
                markers.push_back({x - r, y - r, x + r, y + r});
            }
        }
        std::size_t named = 0, levels = 0;
        for (const auto& label : viewport.m_mapLabels.GetPlaced()) {
            if (wellNames.count(label.text)) {
                ++named;
                continue;
            }
            ++levels;
            for (const auto& marker : markers)
                EXPECT_FALSE(label.box.Overlaps(marker)) << label.text << " hides a well";
        }
        EXPECT_EQ(named, wells->GetShapeCount());
        EXPECT_GT(levels, 0u);
        // A level is labelled or counted as left out, never drawn over another label.
        EXPECT_EQ(levels + viewport.m_mapLabels.GetLeftOutCount(), kriged->GetContour().GetLines().size());
        EXPECT_GE(kriged->m_legendBox.m_top, viewport.m_top + viewport.m_height);
        EXPECT_GE(links->m_legendBox.m_left, viewport.m_left + viewport.m_width);
    }

    // The next layer: its own pairs, its own samples.
    ASSERT_GE(page->m_nz, 2);
    ASSERT_TRUE(Frame().Commands().Execute(IDC_BTN_LAYER_INC));
    EXPECT_EQ(page->m_layer, 2);
    EXPECT_EQ(links->m_pairs.size(), ActiveLayerPairs(caseId, 2));
    EXPECT_NE(kriged->m_nodeValues, firstStep);

    // CONFWATER at the last step: never negative, drawn by the INIT pore volume without RPORV.
    TreeShowHide(Key("CMPROP", caseId, 2, "CONFWATER"), ID_SIMTREE_KQSHOW);
    ASSERT_TRUE(Frame().Commands().Execute(IDC_BTN_TS_END));
    EXPECT_EQ(page->m_curTimeStep, int(page->m_timeSteps.size()) - 1);
    ASSERT_FALSE(links->m_pairs.empty());
    for (const auto& link : links->m_pairs)
        EXPECT_GE(link.m_second, 0.0);
    std::vector<float> rporv;
    GetSolutionPropertyAtDate(g_resModelManager->FindModel(caseId), "RPORV", page->m_timeSteps.back(), rporv);
    EXPECT_EQ(links->m_title.find("INIT PORV") != std::string::npos, rporv.empty()) << links->m_title;

    // "隐藏" hides the layer of its class, "显示" brings it back.
    TreeShowHide(Key("KQRESULTPROP", caseId, 2, "PRESSURE"), ID_SIMTREE_KQHIDE);
    EXPECT_FALSE(kriged->m_visible);
    EXPECT_TRUE(links->m_visible);
    TreeShowHide(Key("CMPROP", caseId, 2, "CONFWATER"), ID_SIMTREE_KQHIDE);
    EXPECT_FALSE(links->m_visible);
    TreeShowHide(Key("KQRESULTPROP", caseId, 2, "PRESSURE"), ID_SIMTREE_KQSHOW);
    EXPECT_TRUE(kriged->m_visible);

    // Y比例 on the result page: the third item gives three times the aspect of the first.
    talven::canvas::tlvViewport* viewport = page->m_canvas.GetViewport(0);
    kit::RibbonComboBox* scale = Frame().GetRibbonBar().FindComboBox(IDC_COMBO_YSCALE);
    ASSERT_TRUE(scale && scale->GetCount() >= 3 && viewport->m_aspectLock);
    scale->SelectItem(0);
    ASSERT_TRUE(Frame().Commands().Execute(IDC_COMBO_YSCALE));
    const double flat = viewport->m_aspectFactor;
    scale->SelectItem(2);
    ASSERT_TRUE(Frame().Commands().Execute(IDC_COMBO_YSCALE));
    EXPECT_DOUBLE_EQ(viewport->m_aspectFactor, 3.0 * flat);

    // With a grid map in front the result commands refuse.
    SelectOnly(TreeItem(SimKey(caseId, 3, "GEOGRID@INITPROP@PORO")));
    ASSERT_TRUE(Frame().GetWorkSpace().OnItemDblClick());
    ASSERT_EQ(GetActivePlotDoc()->m_plotType, PT_GRIDMAP);
    EXPECT_EQ(Frame().SetKqResultVisible("PRESSURE", 2, 1), -1);
}

TEST_F(KqResultRoad, EveryCommandRunsWithAResultPageInFront)
{
    const int caseId = LoadCase(Run());
    ASSERT_GT(caseId, 0);
    ASSERT_EQ(Frame().OpenKqResultPage(caseId, "PRESSURE", 2), 0);
    ASSERT_EQ(Frame().SetKqResultVisible("CONNTRANS", 0, 1), 0);
    ASSERT_EQ(GetActivePlotDoc()->m_plotType, PT_KQRESULT);
    RunEveryCommand("feature-model result page");
    ASSERT_EQ(Frame().OpenKqResultPage(caseId, "PORO", 1), 0);
    RunEveryCommand("feature-model property page");

    // Grid dimensions the connections cannot use are named when the layer is shown, and the step
    // commands that refresh the page then go on without it.
    ASSERT_EQ(Frame().OpenKqResultPage(caseId, "CONNVOL", 0), 0);
    CpondixDoc* page = GetActivePlotDoc();
    page->m_nx = 0;
    ASSERT_EQ(Frame().SetKqResultVisible("CONNVOL", 0, 1), 0);
    EXPECT_TRUE(OutputRows().last().contains("Dimensions are not input correctly."))
        << OutputRows().join("\n").toStdString();
    EXPECT_TRUE(Frame().Commands().Execute(IDC_BTN_TS_INC));
    EXPECT_EQ(page->m_curTimeStep, 1);
}

TEST_F(KqResultRoad, GridMapsOfTheRunDrawItsFeatureCellsFromTheTop)
{
    const int caseId = LoadCase(Run());
    ASSERT_GT(caseId, 0);
    SelectOnly(TreeItem(SimKey(caseId, 3, "GEOGRID@INITPROP@PORO")));
    ASSERT_TRUE(Frame().GetWorkSpace().OnItemDblClick());
    CpondixDoc* map = GetActivePlotDoc();
    ASSERT_TRUE(map && map->m_plotType == PT_GRIDMAP);
    EXPECT_EQ(map->m_useKqCells, 1);
    auto* grid = dynamic_cast<talven::canvas::tlvPlotGrid2D*>(map->m_canvas.FindPlotObjectByKind(3));
    ASSERT_NE(grid, nullptr);
    ASSERT_FALSE(grid->m_cells.empty());
    auto voronoiCells = [&grid] {
        return std::count_if(grid->m_cells.begin(), grid->m_cells.end(),
                             [](const auto& cell) { return cell.edges.size() != 4; });
    };
    EXPECT_GT(voronoiCells(), 0) << "feature cells, not the run's quadrilaterals";
    EXPECT_EQ(map->m_viewDirection, 0) << "one row of cells per layer, read from the top";
    SavePicture(Frame(), "feature-model-run-gridmap.png");
    // The front view shows the run's own faces: feature cells are a top view.
    ASSERT_TRUE(Frame().Commands().Execute(IDC_BTN_VIEW_FRONT));
    ASSERT_FALSE(grid->m_cells.empty());
    EXPECT_EQ(voronoiCells(), 0);
    ASSERT_TRUE(Frame().Commands().Execute(IDC_BTN_VIEW_TOP));
    EXPECT_GT(voronoiCells(), 0);
}

TEST_F(KqResultRoad, DamagedOrMissingFeatureFilesAreNamedAndThePagesStayEmpty)
{
    testsupport::TempDir copy("kqresultdamaged");
    for (const auto& entry : std::filesystem::directory_iterator(s_folder->Path()))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), copy.Path() / entry.path().filename());
    const std::filesystem::path grid = copy.Path() / "SPE9KQ.kqg", connections = copy.Path() / "SPE9KQ.kqc";

    // A ".kqg" of garbage and no ".kqc": both named, the case loads without feature cells.
    std::ofstream(grid) << "GRIDDEF\n 3 /\nCELL\n 5 /\n/\nnot a grid at all\n";
    std::filesystem::remove(connections);
    const int caseId = LoadCase(copy.Path() / "SPE9KQ.data");
    ASSERT_GT(caseId, 0);
    const QString output = OutputRows().join("\n");
    EXPECT_TRUE(output.contains("SPE9KQ.kqg")) << output.toStdString();
    EXPECT_TRUE(output.contains("SPE9KQ.kqc")) << output.toStdString();
    const tlvEclDatafile* loaded = Frame().m_caseKqModels->Find(caseId);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->m_featureCells.empty());

    // Its result page holds no outline, no links and no surface, and says why.
    ASSERT_EQ(Frame().OpenKqResultPage(caseId, "PRESSURE", 2), 0);
    ASSERT_EQ(Frame().SetKqResultVisible("CONNVOL", 0, 1), 0);
    EXPECT_EQ(PageLayer<tlvPlotLine>("_hp")->GetPointCount(), 0);
    EXPECT_TRUE(PageLayer<tlvPlotLineEx>("connmodel")->m_pairs.empty());
    EXPECT_TRUE(PageLayer<tlvPlotScatter>("kqpresult")->m_nodeValues.empty());
    EXPECT_TRUE(OutputRows().last().contains(QString::fromUtf8("克里金"))) << OutputRows().join("\n").toStdString();
    Frame().Commands().Execute(IDC_BTN_LAYER_INC);
    Frame().Commands().Execute(IDC_BTN_TS_END);
    SavePicture(Frame(), "feature-model-result-empty.png");

    // A ".kqg" gone between the file selection and the end of the load is named as well.
    AnswerDialogsWith([&grid](QDialog& dialog) {
        if (dynamic_cast<uiDlgFileSelection*>(&dialog))
            std::filesystem::remove(grid);
        dialog.accept();
        return dialog.result();
    });
    const int second = LoadCase(copy.Path() / "SPE9KQ.data");
    ASSERT_GT(second, caseId);
    EXPECT_TRUE(OutputRows().join("\n").contains(QString::fromUtf8("SPE9KQ.kqg: 特征网格文件无法打开")));
    ASSERT_NE(Frame().m_caseKqModels->Find(second), nullptr);
    EXPECT_TRUE(Frame().m_caseKqModels->Find(second)->m_featureCells.empty());
}
