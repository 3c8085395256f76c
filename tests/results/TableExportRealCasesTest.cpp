// The table exports of real runs, read back by OPM's deck parser and compared with the decks'
// own tables: SPE1 (live oil, dry gas), SPE3 (live oil, wet gas) and SPE10 model 1 (dead oil).

#include "results/tlvReservoirModel.h"
#include "tests/results/ExportTestSupport.h"
#include "tests/support/FlowRunner.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;
using exporttest::SquashedLines;
using exporttest::TableCheck;
using ::testing::EndsWith;
using ::testing::HasSubstr;

namespace {

struct Exports
{
    fs::path saturation, oil, water, gas;
};

// Every table export of the case into folder; each must succeed.
Exports ExportAll(const tlvGeologicalModel& model, const testsupport::TempDir& folder)
{
    Exports files{folder.File("sat.inc"), folder.File("oil.inc"), folder.File("water.inc"),
                  folder.File("gas.inc")};
    EXPECT_EQ(model.ExportSaturationTables(files.saturation.string()), 0);
    EXPECT_EQ(model.ExportOilPvt(files.oil.string()), 0);
    EXPECT_EQ(model.ExportWaterPvt(files.water.string()), 0);
    EXPECT_EQ(model.ExportGasPvt(files.gas.string()), 0);
    return files;
}

// The include's keyword equals the deck's own; the checker's report.
void ExpectSameAsDeck(const fs::path& deck, const fs::path& include, const std::string& keyword,
                      const std::string& records)
{
    const std::string report = TableCheck({"same", deck.string(), include.string(), keyword});
    EXPECT_THAT(report, EndsWith("OK\n")) << exporttest::ReadText(include);
    EXPECT_THAT(report, HasSubstr(keyword + " " + records + " records"));
}

void ExpectSaturationAsDeck(const fs::path& deck, const fs::path& include)
{
    EXPECT_THAT(TableCheck({"sat", deck.string(), include.string()}), EndsWith("OK\n"))
        << exporttest::ReadText(include);
}

} // namespace

TEST(TableExportRealCases, Spe1TablesReadBackAsTheDecksOwn)
{
    SKIP_WITHOUT_SHARED_DATA();
    SKIP_WITHOUT_OPM_READERS();
    const fs::path deck = testsupport::SharedDataDir() / "cases" / "spe1" / "SPE1CASE1.DATA";
    tlvReservoirModel* model = exporttest::OpenCase(deck, "ei");
    ASSERT_NE(model, nullptr);
    const testsupport::TempDir folder("spe1-tables");
    const Exports files = ExportAll(*model->m_geologicalModel, folder);

    const std::vector<std::string> water = SquashedLines(files.water);
    EXPECT_NE(std::find(water.begin(), water.end(), "4017.55 1.038 3.22e-06 0.318 0 /"), water.end());
    ExpectSameAsDeck(deck, files.water, "PVTW", "1");
    ExpectSameAsDeck(deck, files.gas, "PVDG", "1");
    ExpectSameAsDeck(deck, files.oil, "PVTO", "9");
    ExpectSaturationAsDeck(deck, files.saturation);
    // 0.0125-like viscosities keep their digits where the three decimals would round them.
    const std::string gas = exporttest::ReadText(files.gas);
    EXPECT_THAT(gas, HasSubstr("0.0096")) << gas;
    EXPECT_EQ(std::count(gas.begin(), gas.end(), '/'), 1) << gas;

    // One node beyond the last (Rs 1.618 at 5014.7 psi; the one before, 1.27 at 4014.7), at 90 % of
    // the way to the highest pressure 9014.7: Rs and Bo on the saturated line, μo halfway between
    // that line (0.2294) and the last node's 0.449; the undersaturated row at 9014.7 mirrors the
    // saturated slope.
    const fs::path corrected = folder.File("corrected.inc");
    ASSERT_EQ(model->m_geologicalModel->ExportCorrectedPvto(corrected.string(), 1, 4), 0);
    const std::vector<std::string> lines = SquashedLines(corrected);
    const auto node = std::find(lines.begin(), lines.end(), "2.8708 8614.7000 2.3022 0.3392");
    ASSERT_NE(node, lines.end()) << exporttest::ReadText(corrected);
    EXPECT_EQ(*(node + 1), "9014.7000 2.2494 0.3514 /");
    EXPECT_EQ(*(node + 2), "/");
    EXPECT_THAT(TableCheck({"same", deck.string(), corrected.string(), "PVTO"}),
                HasSubstr("PVTO: 10 records, deck 9"));
}

TEST(TableExportRealCases, CornerPointArraysEqualTheGridFiles)
{
    SKIP_WITHOUT_OPM_READERS();
    const fs::path deck = testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.DATA";
    tlvReservoirModel* model = exporttest::OpenCase(deck, "ei");
    ASSERT_NE(model, nullptr);
    const testsupport::TempDir folder("cp-grid");
    const fs::path grid = folder.File("grid.inc");
    ASSERT_EQ(model->m_geologicalModel->ExportCornerPointGrid(grid.string()), 0);
    const std::string values = TableCheck(
        {"grid", (testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.EGRID").string(), grid.string()});
    EXPECT_THAT(values, EndsWith("OK\n")) << values;
}

TEST(TableExportRealCases, Spe3WetGasNodesCarryTheirRows)
{
    SKIP_WITHOUT_SHARED_DATA();
    SKIP_WITHOUT_OPM_READERS();
    SKIP_WITHOUT_FLOW();
    const testsupport::TempDir folder("spe3-tables");
    const fs::path deck = exporttest::DryRunDeck("spe3", "SPE3CASE1.DATA", folder.Path() / "run");
    ASSERT_FALSE(deck.empty());
    tlvReservoirModel* model = exporttest::OpenCase(deck, "ei");
    ASSERT_NE(model, nullptr);
    const Exports files = ExportAll(*model->m_geologicalModel, folder);

    ExpectSameAsDeck(deck, files.gas, "PVTG", "9");
    ExpectSameAsDeck(deck, files.oil, "PVTO", "9");
    ExpectSameAsDeck(deck, files.water, "PVTW", "1");
    ExpectSaturationAsDeck(deck, files.saturation);
    // Node 4000 holds the deck's seven Rv rows: 3 values each after the pressure.
    const std::string node = TableCheck({"values", deck.string(), files.gas.string(), "PVTG"});
    EXPECT_THAT(node, HasSubstr("4000.0 0.16705")) << node;
    const std::vector<std::string> lines = SquashedLines(files.gas);
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.rfind("4000.0000", 0) == 0; });
    ASSERT_NE(first, lines.end());
    EXPECT_THAT(*(first + 6), EndsWith(" /"));
    EXPECT_THAT(*(first + 5), ::testing::Not(EndsWith(" /")));
}

TEST(TableExportRealCases, Spe10DeadOilTablesReadBackAsTheDecksOwn)
{
    SKIP_WITHOUT_SHARED_DATA();
    SKIP_WITHOUT_OPM_READERS();
    SKIP_WITHOUT_FLOW();
    const testsupport::TempDir folder("spe10-tables");
    const fs::path deck = exporttest::DryRunDeck("spe10model1", "SPE10_MODEL1.DATA", folder.Path() / "run");
    ASSERT_FALSE(deck.empty());
    tlvReservoirModel* model = exporttest::OpenCase(deck, "ei");
    ASSERT_NE(model, nullptr);
    const Exports files = ExportAll(*model->m_geologicalModel, folder);

    ExpectSameAsDeck(deck, files.oil, "PVDO", "1");
    ExpectSameAsDeck(deck, files.gas, "PVDG", "1");
    ExpectSameAsDeck(deck, files.water, "PVTW", "1");
    ExpectSaturationAsDeck(deck, files.saturation);
}
