// Exported tables reproduce the run: each deck, its tables replaced by the exported include
// files, runs in OPM Flow again, and FOPR, FGOR and the producers' WBHP stay with the original
// run at every report step. A run is judged by its summary file: this simulator can abort at exit
// after writing every file.

#include "results/tlvReservoirModel.h"
#include "tests/results/ExportTestSupport.h"
#include "tests/support/FlowRunner.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using exporttest::TableCheck;

namespace {

struct RoundTrip {
    std::string pvtKeywords;        // the deck's PVT keywords the exports replace
    double pvtTolerance;            // of each vector's peak, PVT tables replaced
    double saturationTolerance;     // saturation tables replaced as well
};

// The worst difference over peak of the checked vectors between two runs, with its vector.
std::pair<double, std::string> Worst(const fs::path& original, const fs::path& other)
{
    const std::string report = TableCheck({"runs", original.string(), other.string()});
    const std::size_t at = report.rfind("WORST ");
    if (at == std::string::npos)
        return {1e300, report};
    std::istringstream line(report.substr(at + 6));
    double worst = 1e300;
    std::string vector;
    line >> worst >> vector;
    return {worst, vector + "\n" + report};
}

// Runs the deck with the named keywords dropped and the includes in their place; the new
// run's SMSPEC.
fs::path RunReplaced(const fs::path& deck, const std::string& drop, const std::vector<fs::path>& includes,
                     const fs::path& folder, const std::string& name)
{
    std::vector<std::string> arguments = {"rewrite", deck.string(), (folder / (name + ".DATA")).string(), drop};
    for (const fs::path& include : includes)
        arguments.push_back(include.string());
    EXPECT_NE(TableCheck(arguments).find("OK"), std::string::npos);
    testsupport::RunFlow(folder / (name + ".DATA"), folder);
    return folder / (name + ".SMSPEC");
}

// Exports the tables of the run of `deck` (its INIT beside it), runs the deck with the PVT tables
// replaced and then with the saturation tables replaced too, and compares each with `original`.
void CheckRoundTrip(const fs::path& deck, const fs::path& original, const RoundTrip& trip)
{
    tlvReservoirModel* model = exporttest::OpenCase(deck, "ei");
    ASSERT_NE(model, nullptr) << deck;
    const testsupport::TempDir folder("round-trip");
    const fs::path oil = folder.File("oil.inc"), water = folder.File("water.inc"), gas = folder.File("gas.inc"),
                   saturation = folder.File("sat.inc");
    const tlvGeologicalModel& grid = *model->m_geologicalModel;
    ASSERT_EQ(grid.ExportOilPvt(oil.string()), 0);
    ASSERT_EQ(grid.ExportWaterPvt(water.string()), 0);
    ASSERT_EQ(grid.ExportGasPvt(gas.string()), 0);
    ASSERT_EQ(grid.ExportSaturationTables(saturation.string()), 0);

    const auto [pvt, pvtVector] =
        Worst(original, RunReplaced(deck, trip.pvtKeywords, {oil, water, gas}, folder.Path(), "PVT"));
    EXPECT_LE(pvt, trip.pvtTolerance) << pvtVector;
    const auto [all, allVector] = Worst(original, RunReplaced(deck, trip.pvtKeywords + ",SWOF,SGOF",
                                                              {oil, water, gas, saturation}, folder.Path(), "ALL"));
    EXPECT_LE(all, trip.saturationTolerance) << allVector;
    std::cout << "worst miss over peak: PVT tables " << pvt << " (" << pvtVector.substr(0, pvtVector.find('\n'))
              << "), all tables " << all << " (" << allVector.substr(0, allVector.find('\n')) << ")\n";
}

} // namespace

TEST(TableExportRoundTrip, Spe1RunsAgainWithItsExportedTables)
{
    SKIP_WITHOUT_SHARED_DATA();
    SKIP_WITHOUT_OPM_READERS();
    SKIP_WITHOUT_FLOW();
    const fs::path folder = testsupport::SharedDataDir() / "cases" / "spe1";
    // SWFN/SGFN/SOF3 are not taken quite as SWOF/SGOF: 6e-4 of peak even with exact tables.
    CheckRoundTrip(folder / "SPE1CASE1.DATA", folder / "SPE1CASE1.SMSPEC", {"PVTW,PVDG,PVTO", 5e-5, 2e-3});
}

TEST(TableExportRoundTrip, Spe3RunsAgainWithItsExportedTables)
{
    SKIP_WITHOUT_SHARED_DATA();
    SKIP_WITHOUT_OPM_READERS();
    SKIP_WITHOUT_FLOW();
    const testsupport::TempDir run("spe3-original");
    fs::copy(testsupport::SharedDataDir() / "decks" / "spe3", run.Path() / "case");
    const fs::path deck = run.Path() / "case" / "SPE3CASE1.DATA";
    // The deck's summary lacks the field gas-oil ratio the runs are judged by.
    std::string text = exporttest::ReadText(deck);
    const std::size_t summary = text.find("\nSUMMARY\n");
    ASSERT_NE(summary, std::string::npos);
    text.insert(summary + 9, "\nFGOR\n");
    std::ofstream(deck) << text;
    testsupport::RunFlow(deck, deck.parent_path());
    CheckRoundTrip(deck, deck.parent_path() / "SPE3CASE1.SMSPEC", {"PVTW,PVTO,PVTG", 5e-5, 1e-4});
}

TEST(TableExportRoundTrip, Spe9RunsAgainWithItsExportedTables)
{
    SKIP_WITHOUT_SHARED_DATA();
    SKIP_WITHOUT_OPM_READERS();
    SKIP_WITHOUT_FLOW();
    const fs::path folder = testsupport::SharedDataDir() / "cases" / "spe9";
    // With SWFN/SGFN/SOF3 the run is touchy while the producers cut back to 100 STB/D (300 to 440
    // days): the same tables exact in double precision already move PRODU17's WBHP by 2.5e-3 of
    // peak, and the written ones (within 5e-7 of those) by 1.6e-2.
    CheckRoundTrip(folder / "SPE9.DATA", folder / "SPE9.SMSPEC", {"PVTW,PVDG,PVTO", 5e-5, 2.5e-2});
}
