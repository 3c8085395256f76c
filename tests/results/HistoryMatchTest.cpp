// The water-cut history match: its counting and update rules, and a pass on the flow-run
// fixture hm5x5x3 whose SWATINIT, run again, brings the producer's water cut closer to history.

#include "results/HistoryMatch.h"
#include "results/ResultsApi.h"
#include "results/tlvReservoirModel.h"
#include "tests/results/ExportTestSupport.h"
#include "tests/support/FlowRunner.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// A copy of the fixture in a folder of its own: the match writes beside the case.
fs::path CopyFixture(const testsupport::TempDir& folder)
{
    fs::copy(testsupport::FixtureDir() / "hm5x5x3", folder.Path() / "case", fs::copy_options::recursive);
    return folder.Path() / "case" / "HM5X5X3.DATA";
}

int OpenFixture(const fs::path& deck)
{
    return OpenModel(deck.string(), 1, "eisx", {});
}

std::vector<double> Numbers(const std::string& text)
{
    std::vector<double> values;
    std::istringstream in(text);
    for (double v = 0; in >> v;)
        values.push_back(v);
    return values;
}

// Sum over the report steps of (WWCT - WWCTH)² of PROD, from OPM's summary reader.
double SquaredMiss(const fs::path& smspec)
{
    const std::string script =
        "from opm.io.ecl import ESmry\n"
        "import sys\n"
        "s = ESmry(sys.argv[1])\n"
        "print(sum((a - b) ** 2 for a, b in zip(s['WWCT:PROD', True], s['WWCTH:PROD', True])))\n";
    const testsupport::TempDir folder("hm-smry");
    std::ofstream(folder.File("miss.py")) << script;
    const std::string command = std::string(testsupport::kSystemPython) + " " +
                                testsupport::ShellQuote(folder.File("miss.py")) + " " +
                                testsupport::ShellQuote(smspec.string()) + " > " +
                                testsupport::ShellQuote(folder.File("miss.txt"));
    if (std::system(command.c_str()) != 0)
        return -1.0;
    const std::vector<double> values = Numbers(exporttest::ReadText(folder.File("miss.txt")));
    return values.empty() ? -1.0 : values[0];
}

} // namespace

TEST(HistoryMatch, AWaterCutCountsWhenItMissesByFivePercent)
{
    const struct
    {
        float simulated, historical;
        int miss;
    } cases[] = {
        {0.30f, 0.28f, 1}, {0.30f, 0.29f, 0}, {0.04f, 0.0f, 0}, {0.06f, 0.0f, 1},
        {0.0f, 0.0f, 0},   {0.5f, 0.5f, 0},   {0.0f, 0.2f, -1}, {0.2f, 0.3f, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WaterCutMiss(c.simulated, c.historical), c.miss) << c.simulated << " vs " << c.historical;
}

TEST(HistoryMatch, SaturationMovesTowardHistoryWithinItsBounds)
{
    const struct
    {
        float old;
        int wet, dry, times;
        float expected;
    } cases[] = {
        {0.25f, 0, 10, 10, 0.375f}, // ten too-dry counts in ten times: +0.5 before the bound 1.5 × old
        {0.8f, 0, 10, 10, 1.0f},    // the bound is 1, not 1.2
        {0.1f, 10, 0, 10, 0.02f},   // at most down to 0.2 × old
        {0.1f, 0, 10, 10, 0.15f},   {0.5f, 3, 1, 20, 0.45f}, // two more too wet in 20 times: -0.05
        {0.5f, 2, 2, 20, 0.5f},                              // equal counts keep the value
        {0.0f, 0, 5, 10, 0.0f},                              // no water to scale
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MatchedSaturation(c.old, c.wet, c.dry, c.times), c.expected)
            << c.old << " " << c.wet << "/" << c.dry;
}

TEST(HistoryMatch, CasesThatCannotBeMatchedGiveACode)
{
    EXPECT_EQ(HistoryMatchWaterCut(987654), -114);
    // Grid and INIT only: no restart SWAT at time 0 and no SWATINIT.
    const testsupport::TempDir folder("hm-codes");
    const fs::path deck = CopyFixture(folder);
    EXPECT_EQ(HistoryMatchWaterCut(OpenModel(deck.string(), 1, "ei", {})), -106);
    // Without a summary there is nothing to compare.
    EXPECT_EQ(HistoryMatchWaterCut(OpenModel(deck.string(), 1, "eix", {})), -113);
    EXPECT_FALSE(fs::exists(deck.parent_path() / "swat.inc"));
}

TEST(HistoryMatch, TheProducersCellsMoveAndASecondRunMatchesBetter)
{
    const testsupport::TempDir folder("hm-fixture");
    const fs::path deck = CopyFixture(folder);
    const int id = OpenFixture(deck);
    ASSERT_GT(id, 0);
    ASSERT_EQ(HistoryMatchWaterCut(id), 0);

    // The producer's three connection cells (5,5,1..3) = cells 24, 49, 74 were too dry at five
    // report times (120 to 360 days) and too wet at none: over the 22 summary times they rise by
    // 5 / 22 × 0.5. Every other cell keeps its 0.25; the inactive cell (3,3,2) = 37 is 0.
    const fs::path swat = deck.parent_path() / "swat.inc";
    const std::string text = exporttest::ReadText(swat);
    ASSERT_EQ(text.rfind("SWATINIT        -- Exported by PONDIX\n", 0), 0u) << text;
    const std::vector<double> values = Numbers(text.substr(text.find('\n')));
    ASSERT_EQ(values.size(), 75u);
    for (std::size_t cell = 0; cell < values.size(); ++cell) {
        const double expected = (cell == 24 || cell == 49 || cell == 74) ? 0.25 + 5.0 / 22 * 0.5
                                : cell == 37                             ? 0.0
                                                                         : 0.25;
        EXPECT_NEAR(values[cell], expected, 1e-4) << "cell " << cell;
    }
    const std::string debug = exporttest::ReadText(deck.parent_path() / "hm_debug.txt");
    EXPECT_EQ(debug, "Well: PROD nCon: 3\n24 0  5 from 0.25 to 0.363636\n49 0  5 from 0.25 to 0.363636\n"
                     "74 0  5 from 0.25 to 0.363636\n");

    // OPM's parser reads the include with one value per cell.
    SKIP_WITHOUT_OPM_READERS();
    const std::string parsed = exporttest::TableCheck({"swatinit", swat.string(), "5", "5", "3"});
    EXPECT_EQ(parsed, "75\n");

    // The deck run again from that SWATINIT: the producer's water cut comes closer to history.
    SKIP_WITHOUT_FLOW();
    std::string original = exporttest::ReadText(deck);
    const std::size_t props = original.find("\nPROPS\n");
    ASSERT_NE(props, std::string::npos);
    original.insert(props + 7, "\nINCLUDE\n  'swat.inc' /\n");
    const fs::path matched = deck.parent_path() / "MATCHED.DATA";
    std::ofstream(matched) << original;
    testsupport::RunFlow(matched, deck.parent_path());
    const double before = SquaredMiss(deck.parent_path() / "HM5X5X3.SMSPEC");
    const double after = SquaredMiss(deck.parent_path() / "MATCHED.SMSPEC");
    ASSERT_GT(before, 0.0);
    ASSERT_GT(after, 0.0) << exporttest::ReadText(deck.parent_path() / "run.log");
    EXPECT_LT(after, before);
    std::cout << "sum of squared water-cut misses: " << before << " before, " << after << " after\n";
}
