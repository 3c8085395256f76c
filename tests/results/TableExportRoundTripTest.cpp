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

#include <algorithm>
#include <fstream>
#include <future>
#include <iomanip>
#include <sstream>

namespace fs = std::filesystem;
using exporttest::TableCheck;

namespace {

// At flow's default tolerances the answer depends on where the Newton iterations stop: a change
// at the level of rounding moves SPE9's PRODU17 WBHP by up to 1.7e-2 of peak. Runs judged closer
// than that are converged this far, the source deck's run the same way.
const char* const kTightTolerances =
    "--tolerance-cnv=1e-6 --tolerance-cnv-relaxed=1e-6 --tolerance-mb=1e-10 --tolerance-wells=1e-9 "
    "--relaxed-max-pv-fraction=0 --newton-max-iterations=50 --linear-solver-reduction=1e-6";

struct RoundTrip {
    std::string pvtKeywords;        // the deck's PVT keywords the exports replace
    double pvtTolerance;            // of each vector's peak, PVT tables replaced
    double saturationTolerance;     // saturation tables replaced as well
    // The saturation round trip and the source deck both run at the tight tolerances.
    bool tight = false;
    // A change of one SOF3 value must be seen (where the runs pass through the changed row).
    bool planted = false;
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
                     const fs::path& folder, const std::string& name, const std::string& flowArguments = {})
{
    std::vector<std::string> arguments = {"rewrite", deck.string(), (folder / (name + ".DATA")).string(), drop};
    for (const fs::path& include : includes)
        arguments.push_back(include.string());
    EXPECT_NE(TableCheck(arguments).find("OK"), std::string::npos);
    testsupport::RunFlow(folder / (name + ".DATA"), folder, flowArguments);
    return folder / (name + ".SMSPEC");
}

// A copy of the exported saturation tables with 1e-3 added to the oil relative permeability of
// the middle row of the first SOF3 table: a change the round trip must not let through.
fs::path PlantSof3Change(const fs::path& saturation, const fs::path& folder)
{
    std::ifstream in(saturation);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::size_t first = std::find(lines.begin(), lines.end(), "SOF3") - lines.begin();
    while (first < lines.size() && (lines[first] == "SOF3" || lines[first].rfind("--", 0) == 0))
        ++first;
    std::size_t end = first;
    while (end < lines.size() && lines[end].find('/') == std::string::npos)
        ++end;
    const fs::path planted = folder / "planted.inc";
    if (end <= first)
        return planted;
    std::string& row = lines[(first + end) / 2];
    double so = 0, krow = 0, krog = 0;
    std::istringstream(row) >> so >> krow >> krog;
    std::ostringstream changed;
    changed << std::setprecision(17) << so << ' ' << krow + 1e-3 << ' ' << krog;
    row = changed.str();
    std::ofstream out(planted);
    for (const std::string& line : lines)
        out << line << '\n';
    return planted;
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
    const std::string allKeywords = trip.pvtKeywords + ",SWOF,SGOF";
    if (!trip.tight) {
        const auto [all, allVector] =
            Worst(original, RunReplaced(deck, allKeywords, {oil, water, gas, saturation}, folder.Path(), "ALL"));
        EXPECT_LE(all, trip.saturationTolerance) << allVector;
        std::cout << "worst miss over peak: PVT tables " << pvt << ", all tables " << all << "\n";
        return;
    }
    // The runs are apart from each other; side by side they take the time of one.
    auto source = std::async(std::launch::async, [&] {
        testsupport::RunFlow(deck, folder.Path() / "tight", kTightTolerances);
        return folder.Path() / "tight" / (deck.stem().string() + ".SMSPEC");
    });
    auto exported = std::async(std::launch::async, [&] {
        return RunReplaced(deck, allKeywords, {oil, water, gas, saturation}, folder.Path(), "ALL", kTightTolerances);
    });
    std::future<fs::path> changed;
    if (trip.planted)
        changed = std::async(std::launch::async, [&] {
            return RunReplaced(deck, allKeywords, {oil, water, gas, PlantSof3Change(saturation, folder.Path())},
                               folder.Path(), "PLANTED", kTightTolerances);
        });
    const fs::path reference = source.get();
    const auto [all, allVector] = Worst(reference, exported.get());
    EXPECT_LE(all, trip.saturationTolerance) << allVector;
    std::cout << "worst miss over peak: PVT tables " << pvt << ", all tables " << all << " ("
              << allVector.substr(0, allVector.find('\n')) << ")\n";
    if (!trip.planted)
        return;
    const auto [plant, plantVector] = Worst(reference, changed.get());
    EXPECT_GT(plant, trip.saturationTolerance) << "one SOF3 value 1e-3 off passes: " << plantVector;
    std::cout << "planted SOF3 change: " << plant << " (" << plantVector.substr(0, plantVector.find('\n')) << ")\n";
}

} // namespace

TEST(TableExportRoundTrip, Spe1RunsAgainWithItsExportedTables)
{
    SKIP_WITHOUT_SHARED_DATA();
    SKIP_WITHOUT_OPM_READERS();
    SKIP_WITHOUT_FLOW();
    const fs::path folder = testsupport::SharedDataDir() / "cases" / "spe1";
    // With SWFN/SGFN/SOF3 for SWOF/SGOF the default tolerances move the run by 6e-4 of peak.
    CheckRoundTrip(folder / "SPE1CASE1.DATA", folder / "SPE1CASE1.SMSPEC", {"PVTW,PVDG,PVTO", 5e-5, 1e-4, true});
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
    // days): at the default tolerances that moves PRODU17's WBHP by 1.6e-2 of peak, so these
    // runs are converged tightly.
    CheckRoundTrip(folder / "SPE9.DATA", folder / "SPE9.SMSPEC", {"PVTW,PVDG,PVTO", 5e-5, 1e-4, true, true});
}
