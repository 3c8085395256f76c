// A case loaded together with its feature grid and connections, the feature cells drawn over its
// grid map from a chosen ".kqg" (加载网格), and the vertical scale of a page (Y比例).

#include "tests/app/RoadSupport.h"

#include "app/CWorkSpaceBar.h"
#include "app/Resource.h"
#include "canvas/tlvViewport.h"
#include "deck/featuremodel/tlvEclDatafile.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonComboBox.h"
#include "pages/CpondixDoc.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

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
    EXPECT_TRUE(OutputRows().join("\n").contains("cell 3 has no vertices, skipped")) << OutputRows().join("\n").toStdString();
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
    // A file that does not open leaves the page as it was.
    m_prompts->QueuePath(QString::fromStdString((m_folder.Path() / "absent.kqg").string()));
    ASSERT_TRUE(Run(IDC_BTN_LOADPEBI));
    EXPECT_EQ(page->m_useKqCells, 0);
    m_prompts->QueuePath(QString::fromStdString((m_folder.Path() / "cp3x2x2.kqg").string()));
    ASSERT_TRUE(Run(IDC_BTN_LOADPEBI));
    EXPECT_EQ(page->m_useKqCells, 1);
    ASSERT_EQ(page->m_kqCells.size(), 2u);
    EXPECT_EQ(page->m_kqCells[1].x, 3.0);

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
