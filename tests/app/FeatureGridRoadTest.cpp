// A case loaded together with its feature grid and connections, the feature cells drawn over its
// grid map from a chosen ".kqg" (加载网格), and the vertical scale of a page (Y比例).

#include "tests/app/RoadSupport.h"

#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "canvas/tlvPlotLineEx.h"
#include "canvas/tlvPlotScatter.h"
#include "canvas/tlvViewport.h"
#include "deck/featuremodel/FeaturePoints.h"
#include "deck/featuremodel/tlvEclDatafile.h"
#include "deck/tlvDeckText.h"
#include "deck/tlvEclDataFileReaderMFC.h"
#include "deck/tlvEclKeywordFile.h"
#include "deck/tlvXMLEclDataset.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonComboBox.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/pages/PageTestSupport.h"
#include "tests/support/FlowRunner.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path) << text;
}

// Two square cells side by side and a third without vertices; the connections of two cells.
constexpr const char* kGrid = "GRIDDEF\n 3 /\nCELL\n 1 1 /\n0 0\n2 0\n2 2\n0 2\n/\n"
                              "CELL\n 3 1 /\n2 0\n4 0\n4 2\n2 2\n/\nCELL\n 5 5 /\n/\n";
constexpr const char* kConnections = "GRIDDEF\n 2 /\nGRIDCONN\n 0 1 2.5 0.5 2\n 1 0 2.5 0.5 2\n/\n";

class FeatureGridRoad : public RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        for (const auto& entry : std::filesystem::directory_iterator(testsupport::FixtureDir() / "cp3x2x2"))
            std::filesystem::copy_file(entry.path(), m_folder.Path() / entry.path().filename());
    }

    testsupport::TempDir m_folder{"featuregrid"};
};

template <typename T>
T* PageLayer(const std::string& name)
{
    CpondixDoc* document = GetActivePlotDoc();
    talven::canvas::tlvViewport* viewport = document ? document->m_canvas.GetViewport(0) : nullptr;
    return viewport ? dynamic_cast<T*>(viewport->FindPlotObjectByName(name)) : nullptr;
}

// The active page as a 1000 × 900 picture in the build folder.
void SavePage(const std::string& name)
{
    CpondixView* view = GetActivePlotView();
    ASSERT_NE(view, nullptr);
    QWidget* frame = view->window();
    frame->resize(frame->size() + (QSize(1000, 900) - view->size()));
    QApplication::processEvents();
    view->repaint();
    EXPECT_TRUE(view->grab().toImage().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/" + QString::fromStdString(name)));
}

// The in-layer connections of a reduced layer whose two cells are active in the case's grid.
std::size_t ActiveLayerConnections(const tlvReduGeoGrid& grid, std::size_t layer, const std::vector<std::int32_t>& active)
{
    std::size_t count = 0;
    for (const auto& [a, b] : (*grid.m_layerConnections)[layer])
        count += active[std::size_t(a)] >= 0 && active[std::size_t(b)] >= 0;
    return count;
}

} // namespace

TEST_F(FeatureGridRoad, ACaseLoadedWithItsFeatureGridKeepsItAndItsMapDrawsAChosenGrid)
{
    // The names differ in case from the deck's, as an export run by the simulator leaves them.
    WriteText(m_folder.Path() / "cp3x2x2.kqg", kGrid);
    WriteText(m_folder.Path() / "CP3X2X2.KQC", kConnections);
    AcceptDialogs();
    const int caseId = LoadCase(m_folder.Path() / "CP3X2X2.DATA");
    ASSERT_GT(caseId, 0);
    const tlvEclDatafile* model = Frame().m_caseKqModels->Find(caseId);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->m_featureCells.size(), 2u);
    ASSERT_NE(model->m_reducedGrid->m_connections, nullptr);
    EXPECT_EQ(*model->m_reducedGrid->m_connections, (std::vector<tlvCellPair>{{0, 1}}));
    EXPECT_EQ(model->m_reducedGrid->m_trans->Get(1, 0), 2.5);
    EXPECT_TRUE(OutputRows().join("\n").contains(QString::fromUtf8("第3个单元没有顶点，已跳过")))
        << OutputRows().join("\n").toStdString();
    EXPECT_NE(TreeItem("KQMODEL@" + std::to_string(caseId) + "@1@KQMODEL"), nullptr);

    // 加载网格 does nothing on a page that is no grid map.
    CpondixDoc* line = OpenPage(PT_LINE);
    m_prompts->QueuePath(QString::fromStdString((m_folder.Path() / "cp3x2x2.kqg").string()));
    ASSERT_TRUE(Run(IDC_BTN_LOADPEBI));
    EXPECT_TRUE(line->m_kqCells.empty());
    m_prompts->Clear();

    SelectOnly(TreeItem(SimKey(caseId, 3, "GEOGRID@INITPROP@PERMX")));
    ASSERT_TRUE(Frame().GetWorkSpace().OnItemDblClick());
    CpondixDoc* page = GetActivePlotDoc();
    ASSERT_TRUE(page && page->m_plotType == PT_GRIDMAP);
    EXPECT_EQ(page->m_useKqCells, 1) << "the case's feature cells";
    EXPECT_EQ(page->m_kqCells.size(), 2u);
    // A file that does not open leaves the page as it was; another grid replaces the cells.
    m_prompts->QueuePath(QString::fromStdString((m_folder.Path() / "absent.kqg").string()));
    ASSERT_TRUE(Run(IDC_BTN_LOADPEBI));
    EXPECT_EQ(page->m_kqCells.size(), 2u);
    WriteText(m_folder.Path() / "other.kqg", "GRIDDEF\n 1 /\nCELL\n 7 1 /\n6 0\n8 0\n8 2\n6 2\n/\n");
    m_prompts->QueuePath(QString::fromStdString((m_folder.Path() / "other.kqg").string()));
    ASSERT_TRUE(Run(IDC_BTN_LOADPEBI));
    EXPECT_EQ(page->m_useKqCells, 1);
    ASSERT_EQ(page->m_kqCells.size(), 1u);
    EXPECT_EQ(page->m_kqCells[0].x, 7.0);

    // Y比例: the third item gives three times the aspect factor of the first.
    talven::canvas::tlvViewport* viewport = page->m_canvas.GetViewport(0);
    ASSERT_NE(viewport, nullptr);
    viewport->m_aspectLock = true;
    kit::RibbonComboBox* scale = Frame().GetRibbonBar().FindComboBox(IDC_COMBO_YSCALE);
    ASSERT_NE(scale, nullptr);
    scale->SelectItem(0);
    ASSERT_TRUE(Run(IDC_COMBO_YSCALE));
    const double first = viewport->m_aspectFactor;
    EXPECT_EQ(viewport->m_yUnitWeight, 1.0);
    scale->SelectItem(2);
    ASSERT_TRUE(Run(IDC_COMBO_YSCALE));
    EXPECT_EQ(viewport->m_yUnitWeight, 3.0);
    EXPECT_GT(first, 0.0);
    EXPECT_DOUBLE_EQ(viewport->m_aspectFactor, 3 * first);
}

TEST_F(FeatureGridRoad, ResultPagesOfTheExportedSpe9RunShowItsFeatureCellsAndConnections)
{
    SKIP_WITHOUT_FLOW();
    // The SPE9 fixture reduced on its default feature points, one reduced layer per source layer,
    // exported and run.
    ASSERT_EQ(ReloadKeywordBook(L"" PONDIX_KEYWORD_BOOK, *Frame().m_keywordBook), 0);
    const std::filesystem::path source = m_folder.Path() / "spe9";
    std::filesystem::create_directories(source);
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::FixtureDir() / "spe9cp"))
        std::filesystem::copy_file(entry.path(), source / entry.path().filename());
    tlvEclDatafile model;
    tlvEclDataFileReaderMFC reader;
    ASSERT_EQ(reader.ReadDeck(tlvDeckText::Wide((source / "SPE9CP.DATA").string()), *model.m_keywords,
                              *Frame().m_keywordBook),
              0);
    model.m_deckPath = (source / "SPE9CP.DATA").string();
    model.m_keywordBook = Frame().m_keywordBook;
    ASSERT_EQ(model.LoadModel(), 0);
    ASSERT_EQ(ComputeFeaturePoints(model, tlvFeaturePointOptions()), 0);
    ASSERT_EQ(model.BuildVoronoi(), 0);
    for (int k = 1; k <= model.m_dims[2]; ++k)
        model.m_layerMap.push_back(k);
    ASSERT_EQ(model.BuildCellMapping(), 0);
    ASSERT_EQ(model.BuildReducedModel(), 0);
    const std::filesystem::path deck = m_folder.Path() / "SPE9KQ.data";
    ASSERT_EQ(model.ExportDeck(deck.string()), 0);
    testsupport::RunFlow(deck, m_folder.Path());
    ASSERT_TRUE(std::filesystem::exists(m_folder.Path() / "SPE9KQ.UNRST"));

    AcceptDialogs();
    const int caseId = LoadCase(deck);
    ASSERT_GT(caseId, 0);
    const tlvReduGeoGrid& grid = *model.m_reducedGrid;
    const std::size_t cells = grid.m_cellsPerLayer;
    ASSERT_NE(Frame().m_caseKqModels->Find(caseId), nullptr);
    EXPECT_EQ(Frame().m_caseKqModels->Find(caseId)->m_featureCells.size(), cells);
    const std::vector<std::int32_t>& active = *GetActiveCellArray(g_resModelManager->FindModel(caseId));
    ASSERT_EQ(active.size(), grid.GetCellCount());
    // Its grid maps draw the feature cells.
    SelectOnly(TreeItem(SimKey(caseId, 3, "GEOGRID@INITPROP@PERMX")));
    ASSERT_TRUE(Frame().GetWorkSpace().OnItemDblClick());
    ASSERT_EQ(GetActivePlotDoc()->m_plotType, PT_GRIDMAP);
    EXPECT_EQ(GetActivePlotDoc()->m_useKqCells, 1);
    EXPECT_EQ(GetActivePlotDoc()->m_kqCells.size(), cells);
    SavePage("feature-model-gridmap.png");

    // PORO of the model and PRESSURE of the run: a kriged surface inside the outline of the cells.
    for (const auto& [key, file] : {std::pair{"KQMODELPROP@" + std::to_string(caseId) + "@2@PORO", "poro"},
                                    std::pair{"KQRESULTPROP@" + std::to_string(caseId) + "@2@PRESSURE", "pressure"}}) {
        QTreeWidgetItem* leaf = TreeItem(key);
        ASSERT_NE(leaf, nullptr) << key;
        SelectOnly(leaf);
        ASSERT_TRUE(Frame().GetWorkSpace().OnItemDblClick());
        CpondixDoc* page = GetActivePlotDoc();
        ASSERT_TRUE(page && page->m_plotType == PT_KQRESULT);
        auto* hull = PageLayer<talven::canvas::tlvPlotLine>("_hp");
        ASSERT_NE(hull, nullptr);
        EXPECT_EQ(hull->m_xData.size(), cells);
        EXPECT_EQ(hull->m_region->Size(), 1u);
        auto* surface = PageLayer<talven::canvas::tlvPlotScatter>("kqpresult");
        ASSERT_NE(surface, nullptr);
        EXPECT_GT(surface->m_xData.size(), 20u) << key;
        ASSERT_FALSE(surface->m_nodeValues.empty());
        const auto [low, high] = std::minmax_element(surface->m_nodeValues.begin(), surface->m_nodeValues.end());
        const auto [first, last] = std::minmax_element(surface->m_sampleValues.begin(), surface->m_sampleValues.end());
        EXPECT_GE(*low, *first - 0.05 * (*last - *first)) << key << ": no node left blank";
        if (*first == *last)
            EXPECT_EQ(*low, *high) << "SPE9's PORO is one value per layer: a flat surface, not rounding noise";
        else
            EXPECT_LT(*low, *high) << key;
        const std::string picture = std::string("feature-model-result-") + file + ".png";
        SavePage(picture);
        // The well names and the contour levels read on the surface and never overprint.
        const pagetest::LabelReading reading =
            pagetest::ReadMapLabels(*page->m_canvas.GetViewport(0),
                                    QImage(QString(PONDIX_TEST_OUTPUT_DIR) + "/" + QString::fromStdString(picture)));
        EXPECT_EQ(reading.overlappingPairs, 0) << key;
        EXPECT_GE(reading.worstContrast, 4.5) << key << ": " << reading.worstLabel;
    }

    // CONNTRANS: one link per in-layer pair of the shown layer whose cells are active; the next
    // layer and CONFWATER, which is never negative.
    SelectOnly(TreeItem("CMPROP@" + std::to_string(caseId) + "@2@CONNTRANS"));
    ASSERT_TRUE(Frame().GetWorkSpace().OnItemDblClick());
    CpondixDoc* page = GetActivePlotDoc();
    auto* links = PageLayer<talven::canvas::tlvPlotLineEx>("connmodel");
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->m_pairs.size(), ActiveLayerConnections(grid, 0, active));
    EXPECT_GT(links->m_pairs.size(), 0u);
    page->m_layer = 2;
    page->RefreshPlot();
    EXPECT_EQ(links->m_pairs.size(), ActiveLayerConnections(grid, 1, active));
    ASSERT_EQ(Frame().SetKqResultVisible("CONFWATER", 0, 1), 0);
    page->m_curTimeStep = int(page->m_timeSteps.size()) - 1;
    page->RefreshPlot();
    EXPECT_FALSE(links->m_pairs.empty());
    for (const auto& pair : links->m_pairs)
        EXPECT_GE(pair.m_first, 0.0);
}
