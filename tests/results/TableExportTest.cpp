// The table and grid exports on hand-built INIT tables: refusals, terminators, kept digits and the
// corrected PVTO worked by hand.

#include "results/TableText.h"
#include "results/tlvEclDataItem.h"
#include "results/tlvGeologicalModel.h"
#include "tests/results/ExportTestSupport.h"
#include "tests/support/EclRecordWriter.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

constexpr double kEnd = 2e20;

struct Row
{
    double pressure, bo, mu;
};
struct Node
{
    double rs;
    std::vector<Row> rows;
};

// A live-oil model with one oil table of these nodes, stored as the INIT file stores them
// (1/Bo and 1/(Bo·μo), column by column), with two spare node and row slots.
std::unique_ptr<tlvGeologicalModel> LiveOilModel(const std::vector<Node>& nodes)
{
    auto owner = std::make_unique<tlvGeologicalModel>();
    tlvGeologicalModel& model = *owner;
    model.m_phase = 1;
    model.m_logihead = {1, 0};
    const int nr = int(nodes.size()) + 2;
    std::size_t np = 0;
    for (const Node& node : nodes)
        np = std::max(np, node.rows.size());
    np += 2;
    std::vector<double> block(3 * nr * np, kEnd);
    for (std::size_t f = 0; f < nodes.size(); ++f)
        for (std::size_t r = 0; r < nodes[f].rows.size(); ++r) {
            const Row& row = nodes[f].rows[r];
            const std::size_t at = r + f * np;
            block[at] = row.pressure;
            block[at + nr * np] = 1.0 / row.bo;
            block[at + 2 * nr * np] = 1.0 / (row.bo * row.mu);
        }
    model.m_tab = block;
    for (int f = 0; f < nr; ++f)
        model.m_tab.push_back(f < int(nodes.size()) ? nodes[std::size_t(f)].rs : kEnd);
    model.m_tabdims[6] = 1;
    model.m_tabdims[7] = int(block.size()) + 1;
    model.m_tabdims[8] = nr;
    model.m_tabdims[9] = int(np);
    model.m_tabdims[10] = 1;
    return owner;
}

// The nodes of the written PVTO, read back from the text.
std::vector<Node> ReadPvto(const fs::path& path)
{
    std::vector<Node> nodes;
    bool inTable = false;
    for (const std::string& line : exporttest::SquashedLines(path)) {
        if (line == "PVTO") {
            inTable = true;
            continue;
        }
        if (!inTable || line.empty() || line[0] == '-' || line == "/")
            continue;
        std::istringstream words(line);
        std::vector<double> values;
        double value = 0.0;
        while (words >> value)
            values.push_back(value);
        if (values.size() == 4)
            nodes.push_back({values[0], {}});
        const std::size_t first = values.size() - 3;
        nodes.back().rows.push_back({values[first], values[first + 1], values[first + 2]});
    }
    return nodes;
}

// Three nodes whose last pressures are 300, 350 and 400, the last one starting at 200.
const std::vector<Node> kThreeNodes = {
    {0.20, {{100, 1.20, 1.10}, {300, 1.19, 1.15}}},
    {0.30, {{150, 1.30, 1.00}, {350, 1.28, 1.05}}},
    {0.40, {{200, 1.40, 0.90}, {400, 1.38, 0.95}}},
};

void ExpectRow(const Row& row, const Row& expected)
{
    EXPECT_NEAR(row.pressure, expected.pressure, 1e-4);
    EXPECT_NEAR(row.bo, expected.bo, 1e-4);
    EXPECT_NEAR(row.mu, expected.mu, 1e-4);
}

} // namespace

TEST(TableText, FixedValuesKeepTheirFirstSixSignificantDigits)
{
    const struct
    {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {250.0, 4, "250.0000"},        {0.0125, 3, "0.0125"},        {4017.55, 3, "4017.550"},
        {1.23456789, 4, "1.23457"},    {12345.678, 4, "12345.6780"}, {3.22e-6, -1, "3.22e-06"},
        {0.00030677, 5, "0.00030677"}, {1.000001, 3, "1.000"},       {380.0, 0, "380"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tabletext::FormatValue(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(TableExports, CasesThatCannotBeWrittenGiveACodeAndNoFile)
{
    const testsupport::TempDir folder("table-refusals");
    using Export = std::function<int(const tlvGeologicalModel&, const std::string&)>;
    const Export saturation = [](const tlvGeologicalModel& m, const std::string& p) {
        return m.ExportSaturationTables(p);
    };
    const Export oil = [](const tlvGeologicalModel& m, const std::string& p) { return m.ExportOilPvt(p); };
    const Export water = [](const tlvGeologicalModel& m, const std::string& p) {
        return m.ExportWaterPvt(p);
    };
    const Export gas = [](const tlvGeologicalModel& m, const std::string& p) { return m.ExportGasPvt(p); };
    const Export corrected = [](const tlvGeologicalModel& m, const std::string& p) {
        return m.ExportCorrectedPvto(p, 1, 4);
    };

    tlvGeologicalModel noTables;
    noTables.m_phase = 7;
    const std::unique_ptr<tlvGeologicalModel> waterOnly = LiveOilModel(kThreeNodes);
    waterOnly->m_phase = 2;
    const std::unique_ptr<tlvGeologicalModel> deadOil = LiveOilModel(kThreeNodes);
    deadOil->m_logihead = {0, 0};
    const std::unique_ptr<tlvGeologicalModel> oneNode = LiveOilModel({kThreeNodes[0]});
    const std::unique_ptr<tlvGeologicalModel> outside = LiveOilModel(kThreeNodes);
    outside->m_phase = 7;
    outside->m_tabdims[11] = int(outside->m_tab.size()); // water PVT from the last value, five needed
    outside->m_tabdims[12] = 1;
    outside->m_tabdims[20] = 1; // water saturation: 10 rows × 3 columns beyond the array
    outside->m_tabdims[21] = 1000;
    outside->m_tabdims[22] = 1;
    const std::unique_ptr<tlvGeologicalModel> shortOil = LiveOilModel(kThreeNodes);
    shortOil->m_tabdims[9] = 1000;

    const struct
    {
        const char* what;
        const tlvGeologicalModel* model;
        Export run;
        int code;
    } cases[] = {
        {"saturation without INIT tables", &noTables, saturation, kExportNoInitTables},
        {"oil without INIT tables", &noTables, oil, kExportNoInitTables},
        {"water without INIT tables", &noTables, water, kExportNoInitTables},
        {"gas without INIT tables", &noTables, gas, kExportNoInitTables},
        {"corrected without INIT tables", &noTables, corrected, kExportNoInitTables},
        {"oil of a water run", waterOnly.get(), oil, -122},
        {"gas of a water run", waterOnly.get(), gas, -122},
        {"water of an oil run", deadOil.get(), water, -122},
        {"corrected of dead oil", deadOil.get(), corrected, -122},
        {"corrected of one node", oneNode.get(), corrected, kExportTableNotExtendable},
        {"water PVT outside TAB", outside.get(), water, kEclRecordCorrupt},
        {"water saturation outside TAB", outside.get(), saturation, kEclRecordCorrupt},
        {"oil rows outside TAB", shortOil.get(), oil, kEclRecordCorrupt},
    };
    for (const auto& c : cases) {
        const std::string path = folder.File("out.inc");
        EXPECT_EQ(c.run(*c.model, path), c.code) << c.what;
        EXPECT_FALSE(fs::exists(path)) << c.what;
    }
    EXPECT_EQ(LiveOilModel(kThreeNodes)->ExportOilPvt((folder.Path() / "no-such-folder" / "x.inc").string()),
              -1);
}

TEST(TableExports, SaturationTablesEndAtTheirMarkerAndLeaveOutRepeatedSaturations)
{
    // Oil only: water and gas sections say so; SOF2 has two columns; the repeated 0.5 is left out.
    tlvGeologicalModel oilOnly;
    oilOnly.m_phase = 1;
    oilOnly.m_tab = {0.2, 0.5, 0.5, 0.8, kEnd, 0.0, 0.3, 0.31, 1.0, kEnd};
    oilOnly.m_tabdims[26] = 1;
    oilOnly.m_tabdims[28] = 5;
    oilOnly.m_tabdims[29] = 1;
    const testsupport::TempDir folder("saturation");
    ASSERT_EQ(oilOnly.ExportSaturationTables(folder.File("sof2.inc")), 0);
    const std::string text = exporttest::ReadText(folder.File("sof2.inc"));
    EXPECT_THAT(text, HasSubstr("-- No water phase \n"));
    EXPECT_THAT(text, HasSubstr("-- No gas phase \n"));
    EXPECT_THAT(text, HasSubstr("SOF2\n-- Tabele:1\n         0.2           0\n         0.5         0.3\n"
                                "         0.8           1\n /\n"));

    // Three phases: a water table cut after its second row ends with " /" alone; a full gas
    // table ends on its last row; SOF3 has three columns.
    tlvGeologicalModel three;
    three.m_phase = 7;
    three.m_tab = {0.1, 0.5, kEnd, 0.0, 0.4, 0.0, 0.0, 0.0, 0.0, // water: 3 rows × 3 columns
                   0.0, 0.6, 0.0,  0.9, 0.0, 0.0,                // gas: 2 rows
                   0.2, 0.8, 0.0,  1.0, 0.0, 1.0};               // oil: 2 rows
    three.m_tabdims[20] = 1, three.m_tabdims[21] = 3, three.m_tabdims[22] = 1;
    three.m_tabdims[23] = 10, three.m_tabdims[24] = 2, three.m_tabdims[25] = 1;
    three.m_tabdims[26] = 16, three.m_tabdims[28] = 2, three.m_tabdims[29] = 1;
    ASSERT_EQ(three.ExportSaturationTables(folder.File("sof3.inc")), 0);
    const std::string full = exporttest::ReadText(folder.File("sof3.inc"));
    EXPECT_THAT(full, HasSubstr("SWFN\n-- Tabele 1\n         0.1           0           0\n"
                                "         0.5         0.4           0\n /\n"));
    EXPECT_THAT(full, HasSubstr("SGFN\n--Tabele:1\n           0           0           0\n"
                                "         0.6         0.9           0 /\n"));
    EXPECT_THAT(full, HasSubstr("SOF3\n-- Tabele:1\n         0.2           0           0\n"
                                "         0.8           1           1 /\n"));
}

TEST(TableExports, GasAndWaterTablesEndWithOneTerminatorARecord)
{
    tlvGeologicalModel model;
    model.m_phase = 7;
    model.m_logihead = {0, 0};
    // Dry gas: one node of three row slots, two filled: pressure, 1/Bg, 1/(Bg·μg).
    model.m_tab = {
        14.7, 264.7, kEnd, 1 / 166.666, 1 / 12.093, kEnd, 1 / (166.666 * 0.0125), 1 / (12.093 * 0.0096),
        kEnd};
    model.m_tabdims[13] = 1, model.m_tabdims[14] = 1, model.m_tabdims[15] = 1, model.m_tabdims[16] = 3;
    model.m_tabdims[17] = 1;
    // Two water tables, the second cut short: Pref, 1/Bw, Cw, 1/(Bw·μw), Cw − Cv per table.
    const double water[] = {4000, kEnd, 1 / 1.038, 0, 3e-6, 0, 1 / (1.038 * 0.318), 0, 3e-6 - 1e-6, 0};
    model.m_tabdims[11] = int(model.m_tab.size()) + 1, model.m_tabdims[12] = 2;
    model.m_tab.insert(model.m_tab.end(), std::begin(water), std::end(water));

    const testsupport::TempDir folder("gas-water");
    ASSERT_EQ(model.ExportGasPvt(folder.File("gas.inc")), 0);
    EXPECT_THAT(exporttest::ReadText(folder.File("gas.inc")),
                HasSubstr("PVDG\n-- Tabele 1\n      14.700     166.666      0.0125\n"
                          "     264.700      12.093      0.0096 /\n"));
    ASSERT_EQ(model.ExportWaterPvt(folder.File("water.inc")), 0);
    const std::string text = exporttest::ReadText(folder.File("water.inc"));
    EXPECT_THAT(
        text, HasSubstr("PVTW\n-- Tabele 1\n        4000       1.038       3e-06       0.318       1e-06 /\n"
                        "-- Tabele 2\n"));
    EXPECT_EQ(text.substr(text.size() - 12), "-- Tabele 2\n");
}

TEST(CorrectedPvto, OneNewNodeFollowsTheHandFigures)
{
    const testsupport::TempDir folder("corrected");
    // Saturated line through (150; 0.30, 1.30, 1.00) and (200; 0.40, 1.40, 0.90): at t = 380
    // Rs 0.76, Bo 1.76, μ line 0.54 moved halfway to 0.90 gives 0.72; at M = 400 Bo falls by
    // 20/180 of (1.76 − 1.40) and μ rises by 20/180 of (0.90 − 0.72).
    ASSERT_EQ(LiveOilModel(kThreeNodes)->ExportCorrectedPvto(folder.File("one.inc"), 1, 4), 0);
    std::vector<Node> nodes = ReadPvto(folder.File("one.inc"));
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_NEAR(nodes[3].rs, 0.76, 1e-4);
    ASSERT_EQ(nodes[3].rows.size(), 2u);
    ExpectRow(nodes[3].rows[0], {380, 1.76, 0.72});
    ExpectRow(nodes[3].rows[1], {400, 1.72, 0.74});
    EXPECT_THAT(exporttest::ReadText(folder.File("one.inc")),
                HasSubstr("    0.7600    380.0000      1.7600      0.7200\n"
                          "              400.0000      1.7200      0.7400 /\n/\n"));

    // Two nodes: at 290 from the old last two, at 380 from the first new node and the old last.
    ASSERT_EQ(LiveOilModel(kThreeNodes)->ExportCorrectedPvto(folder.File("two.inc"), 2, 4), 0);
    nodes = ReadPvto(folder.File("two.inc"));
    ASSERT_EQ(nodes.size(), 5u);
    ExpectRow(nodes[3].rows[0], {290, 1.58, 0.81});
    EXPECT_NEAR(nodes[3].rs, 0.58, 1e-4);
    // Through (200; 0.40, 1.40, 0.90) and (290; 0.58, 1.58, 0.81): Rs 0.76, Bo 1.76, μ 0.72 → 0.765.
    EXPECT_NEAR(nodes[4].rs, 0.76, 1e-4);
    ExpectRow(nodes[4].rows[0], {380, 1.76, 0.765});
    EXPECT_NEAR(nodes[4].rows[1].pressure, 400, 1e-9);

    // Equal bubble points average the two nodes; the viscosity then moves halfway to the last's.
    ASSERT_EQ(LiveOilModel(
                  {{0.3, {{200, 1.3, 1.0}, {400, 1.29, 1.1}}}, {0.4, {{200, 1.4, 0.9}, {300, 1.39, 0.95}}}})
                  ->ExportCorrectedPvto(folder.File("equal.inc"), 1, 4),
              0);
    nodes = ReadPvto(folder.File("equal.inc"));
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_NEAR(nodes[2].rs, 0.35, 1e-4);
    ExpectRow(nodes[2].rows[0], {380, 1.35, 0.925});

    // A viscosity line below 0 at t takes the last node's viscosity scaled by t / v.
    ASSERT_EQ(LiveOilModel(
                  {{0.3, {{150, 1.3, 2.0}, {400, 1.29, 2.1}}}, {0.4, {{200, 1.4, 0.5}, {300, 1.39, 0.55}}}})
                  ->ExportCorrectedPvto(folder.File("negative.inc"), 1, 4),
              0);
    nodes = ReadPvto(folder.File("negative.inc"));
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_NEAR(nodes[2].rows[0].mu, 0.5 * 380 / 200, 1e-4);

    // Decimals of -1 write whole numbers.
    ASSERT_EQ(LiveOilModel(kThreeNodes)->ExportCorrectedPvto(folder.File("whole.inc"), 1, -1), 0);
    EXPECT_THAT(exporttest::ReadText(folder.File("whole.inc")), HasSubstr("         380"));

    // A table whose highest pressure is its last bubble point has nowhere to grow.
    const std::string flat = folder.File("flat.inc");
    EXPECT_EQ(
        LiveOilModel({{0.3, {{150, 1.3, 1.0}}}, {0.4, {{200, 1.4, 0.9}}}})->ExportCorrectedPvto(flat, 1, 4),
        kExportTableNotExtendable);
    EXPECT_FALSE(fs::exists(flat));
}

TEST(CornerPointExport, ValuesTenALineAndEachKeywordStartsAFreshLine)
{
    tlvGeologicalModel model;
    model.m_coord->assign(23, 1.5f);
    model.m_zcorn->assign(3, 2.0f);
    const testsupport::TempDir folder("corner-points");
    ASSERT_EQ(model.ExportCornerPointGrid(folder.File("grid.inc")), 0);
    const std::vector<std::string> lines = exporttest::SquashedLines(folder.File("grid.inc"));
    std::string ten;
    for (int i = 0; i < 10; ++i)
        ten += std::string(i ? " " : "") + "1.5000";
    const std::vector<std::string> expected = {"COORD -- Exported",    ten, ten,
                                               "1.5000 1.5000 1.5000", "/", "ZCORN -- Exported",
                                               "2.0000 2.0000 2.0000", "/"};
    EXPECT_EQ(lines, expected);

    // A grid read from a GRID file has cells but no corner-point arrays.
    std::stringstream file;
    testsupport::EclRecordWriter writer(file);
    writer.Ints("DIMENS", {1, 1, 1});
    writer.Ints("COORDS", {1, 1, 1, 1, 1});
    writer.Floats("CORNERS", std::vector<float>(24, 1000.0f));
    tlvGeologicalModel gridFile;
    ASSERT_EQ(gridFile.ReadGrid(file), 0);
    ASSERT_EQ(gridFile.m_cellCount, 1);
    EXPECT_EQ(gridFile.ExportCornerPointGrid(folder.File("none.inc")), kExportNoCornerPoints);
    EXPECT_FALSE(fs::exists(folder.File("none.inc")));
}
