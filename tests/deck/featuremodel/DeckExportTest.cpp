// The export of a reduced model as a deck: the main deck's keyword walk, the NNC file, the
// schedule with moved well heads and merged completions, and a run of the exported SPE9 model.

#include "FeatureModelSupport.h"

#include "deck/featuremodel/FeatureFiles.h"
#include "deck/featuremodel/FeaturePoints.h"
#include "tests/deck/DeckTestSupport.h"
#include "tests/support/FlowRunner.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <fstream>
#include <map>
#include <sstream>

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Counts matches that do not overlap, since each search starts behind the last match. The part
// must not be empty, or the search would never move on.
std::size_t CountOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The lines of a file between a line equal to first and the next line equal to "/".
std::vector<std::string> Block(const std::string& text, const std::string& first)
{
    std::istringstream in(text);
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        // The end is tested before the line is stored, and inside is set only after that, so
        // neither the heading nor the "/" is in the result. A heading that is not found gives an
        // empty list.
        if (inside && line == "/")
            break;
        if (inside)
            lines.push_back(line);
        inside = inside || line == first;
    }
    return lines;
}

// The default feature points of the model and the reduced model on them.
int ReduceWithDefaultPoints(tlvEclDatafile& model)
{
    // Each step needs the result of the one before, so the first code other than 0 ends the
    // sequence and is returned.
    if (const int code = model.LoadModel(); code != 0)
        return code;
    if (const int code = ComputeFeaturePoints(model, tlvFeaturePointOptions()); code != 0)
        return code;
    return fmtest::ReduceOnFeaturePoints(model);
}

// The NNC file's connections: 0-based cells of a C × 1 × L grid and their transmissibility.
struct NncEntry {
    std::size_t a, b;
    double trans;
};

std::vector<NncEntry> ReadNnc(const std::filesystem::path& path, std::size_t c)
{
    std::ifstream in(path);
    std::vector<NncEntry> entries;
    std::string line;
    // Drops the heading line. The loop then reads six integers per connection and stops at the
    // closing "/", which is no integer.
    std::getline(in, line);
    for (int i1, j1, k1, i2, j2, k2; in >> i1 >> j1 >> k1 >> i2 >> j2 >> k2;) {
        double trans = 0;
        std::string slash;
        in >> trans >> slash;
        entries.push_back({std::size_t(k1 - 1) * c + std::size_t(i1 - 1), std::size_t(k2 - 1) * c + std::size_t(i2 - 1),
                           trans});
    }
    return entries;
}

// A 6 × 2 × 2 corner-point deck of FIELD units around the export's cases; regions is the REGIONS
// section (empty: none), runspec extra RUNSPEC keywords.
std::string ExportDeckText(const std::string& runspec, const std::string& regions)
{
    std::ostringstream out;
    // The zero in ACTNUM is the seventh value, index 6: cell (1,2,1), which is also P4's only
    // completion. With empty regions, SATNUM 2 is set in the GRID section instead; either way it
    // covers all 24 cells.
    out << "RUNSPEC\nDIMENS\n 6 2 2 /\nOIL\nWATER\nFIELD\n" << runspec << "FMTOUT\nGRID\n"
        << fmtest::CornerPointGrid(6, 2, 2, 100, 100, 10)
        << "ACTNUM\n 6*1 0 5*1 12*1 /\nPORO\n 24*0.2 /\nPERMX\n 24*100 /\n"
        << (regions.empty() ? "EQUALS\n 'SATNUM' 2 1 6 1 2 1 2 /\n/\n" : "")
        << "PROPS\nSWOF\n 0.2 0 1 0\n 1.0 1 0 0 /\nSWL\n 24*0.2 /\nSWATINIT\n 24*0.3 /\n"
           "EQUALS\n 'SWCR' 0.2 /\n/\n"
        << regions
        << "SOLUTION\nPRESSURE\n 24*3000 /\nEQUIL\n 1005 3000 1100 0 /\n"
           "AQUFETP\n 1 1000 3000 1E9 1E-5 1E5 1 /\n/\nAQUANCON\n 1 1 3 1 1 1 2 'I-' /\n/\n"
           "SUMMARY\nFOPR\nWBHP\n/\nBPR\n 1 1 1 /\n/\n"
           "SCHEDULE\nRPTRST\n 'BASIC=1' /\n"
           "WELSPECS\n 'P1' 'G1' 2 1 1* 'OIL' /\n 'P2' 'G1' 3 2 1* 'OIL' /\n 'P3' 'G1' 4 1 1* 'OIL' /\n"
           " 'P4' 'G1' 1 2 1* 'OIL' /\n/\n"
           "COMPDAT\n 'P1' 2 1 1 1 'OPEN' 1* 5 /\n 'P1' 2 1 2 2 'OPEN' 1* 7 /\n"
           " 'P2' 3 2 1 1 'SHUT' /\n 'P2' 3 2 2 2 'SHUT' /\n"
           " 'P3' 1* 1* 1 1 'SHUT' 1* 2 0.5 /\n 'P3' 1* 1* 2 2 1* 1* 3 0.7 /\n"
           " 'P4' 1 2 1 1 'OPEN' /\n/\n"
           "MULTX\n 12*1 /\nWCONPROD\n 'P1' 'OPEN' 'ORAT' 100 /\n/\nWELOPEN\n 'P1' 'SHUT' 2 1 1 /\n/\n"
           "DATES\n 1 FEB 2000 /\n/\nEND\n";
    return out.str();
}

// Feature points at the column centres, all source layers in one reduced layer: reduced cell
// v + 1 is column v + 1.
int ReduceToOneLayer(tlvEclDatafile& model)
{
    if (const int code = model.LoadModel(); code != 0)
        return code;
    if (const int code = fmtest::ReduceOnColumns(model); code != 0)
        return code;
    // With ReduceOnColumns alone this deck exports 24 reduced cells, one per source cell. The
    // one-entry layer map joins the two layers, and the build that follows brings the model down
    // to 12 cells. The map must be set before that build.
    model.m_layerMap = {1};
    return model.BuildReducedModel();
}

} // namespace

TEST(DeckExport, TheExportedSpe9ModelRunsAndItsTransmissibilitiesAreTheNncFile)
{
    SKIP_WITHOUT_FLOW();
    SKIP_WITHOUT_OPM_READERS();
    auto model = fmtest::ModelFromFixture("spe9cp", "SPE9CP.DATA");
    // Without a reduced model there is nothing to compare, so a failing step ends the test before
    // the simulator is started.
    ASSERT_EQ(ReduceWithDefaultPoints(*model), 0);
    testsupport::TempDir folder("spe9export");
    ASSERT_EQ(model->ExportDeck((folder.Path() / "SPE9KQ.data").string()), 0);
    for (const char* extension : {".data", ".kqi", ".sch", ".kqg", ".kqc"})
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / (std::string("SPE9KQ") + extension))) << extension;

    // The run gets a folder of its own below the export, and the print file and arrays are read
    // from there.
    testsupport::RunFlow(folder.Path() / "SPE9KQ.data", folder.Path() / "run");
    const std::string print = decktest::ReadFile(folder.Path() / "run" / "SPE9KQ.PRT");
    EXPECT_FALSE(Contains(print, "Error:")) << print.substr(print.find("Error:") == std::string::npos ? 0 : print.find("Error:"), 2000);
    ASSERT_TRUE(Contains(print, "End of simulation")) << decktest::ReadFile(folder.Path() / "run" / "run.log");

    // Cartesian neighbours pass only what their NNC gives (TRANX, TRANZ); the others are the
    // run's NNCs. All of it in the simulator's unit: the model's TRANS times the FIELD constant.
    const tlvReduGeoGrid& grid = *model->m_reducedGrid;
    const std::size_t c = grid.m_cellsPerLayer, n = grid.GetCellCount();
    auto arrays = fmtest::ReadRunArrays(folder.Path() / "run", "SPE9KQ");
    // A run without ACTNUM gives an empty array, which is filled with ones so that every cell
    // counts as active. It is a reference, so the filled values are the ones in arrays.
    std::vector<double>& actnum = arrays["ACTNUM"];
    if (actnum.empty())
        actnum.assign(n, 1.0);
    ASSERT_EQ(actnum.size(), n);
    // Maps a grid cell to its place among the active cells, -1 for an inactive one: ACTNUM 1 0 1
    // gives 0, -1, 1. TRANX and TRANZ hold active cells only and must be indexed through it.
    std::vector<long> active(n, -1);
    for (std::size_t cell = 0, next = 0; cell < n; ++cell)
        if (actnum[cell] > 0)
            active[cell] = long(next++);
    const std::vector<double>& tranx = arrays["TRANX"];
    const std::vector<double>& tranz = arrays["TRANZ"];
    // Checks that TRANX has one value per active cell before it is used with those indices.
    ASSERT_EQ(tranx.size(), n - std::size_t(std::count(active.begin(), active.end(), -1)));
    std::map<std::pair<std::size_t, std::size_t>, double> runNnc;
    // The run counts cells from 1, this test from 0. Pairs are keyed in the order NNC1, NNC2 and
    // looked up below as low, high.
    for (std::size_t e = 0; e < arrays["TRANNNC"].size(); ++e)
        runNnc[{std::size_t(arrays["NNC1"][e]) - 1, std::size_t(arrays["NNC2"][e]) - 1}] = arrays["TRANNNC"][e];
    const double unit = 0.00112712;
    std::vector<bool> joinedRight(n, false);
    std::size_t compared = 0;
    for (const NncEntry& entry : ReadNnc(folder.Path() / "SPE9KQ.kqi", c)) {
        // The file may name a pair in either order; sorted, a neighbour is told by a difference of
        // 1 or c.
        const std::size_t low = std::min(entry.a, entry.b), high = std::max(entry.a, entry.b);
        EXPECT_NEAR(entry.trans, grid.m_trans->Get(int(entry.a), int(entry.b)) * unit, 1e-5 * entry.trans);
        // An inactive cell has index -1 and no entry in the run's arrays. The model comparison
        // above still covers the connection.
        if (active[low] < 0 || active[high] < 0)
            continue;
        double theirs = 0;
        // The remainder rules out a step into the next layer: with c = 12, cells 11 and 12 differ
        // by 1 but lie at the end of one layer and the start of the next.
        if (high == low + 1 && high % c != 0) {
            theirs = tranx[std::size_t(active[low])];
            joinedRight[low] = true;
        } else if (high == low + c) {
            // A difference of c means the same column one layer on, where the transmissibility is
            // stored with the lower-numbered cell.
            theirs = tranz[std::size_t(active[low])];
        } else {
            // The pair must be looked for first, because operator[] would insert a missing one
            // with the value 0.
            ASSERT_TRUE(runNnc.count({low, high})) << low << "-" << high;
            theirs = runNnc[{low, high}];
        }
        EXPECT_NEAR(theirs, entry.trans, 1e-5 * entry.trans) << low << "-" << high;
        ++compared;
    }
    // Guards against an empty or mostly skipped file, for which the loop above would pass without
    // comparing anything.
    EXPECT_GT(compared, grid.m_connections->size() / 2);
    // The reverse check: side-by-side cells without an entry in the file must not exchange flow.
    // The last column of a layer has no right neighbour and is passed over.
    for (std::size_t cell = 0; cell + 1 < n; ++cell)
        if (active[cell] >= 0 && !joinedRight[cell] && (cell + 1) % c != 0) {
            EXPECT_EQ(tranx[std::size_t(active[cell])], 0.0) << "cell " << cell << " has no NNC to its right";
        }

    // What the reduction keeps of the pore volume, for the record.
    double porv = 0;
    for (double v : arrays["PORV"])
        porv += v;
    std::cout << "reduced run pore volume " << porv << " rb; model's pore-volume ratio " << model->m_poreVolumeRatio
              << "\n";
}

TEST(DeckExport, TheDarcyConstantOfEachUnitSystemIsTheSimulators)
{
    SKIP_WITHOUT_FLOW();
    SKIP_WITHOUT_OPM_READERS();
    // Two cells 100 long, 50 wide and 10 thick of 100 mD: permeability times area over length 500.
    for (const char* units : {"FIELD", "METRIC", "LAB"}) {
        // The same numbers are used with each unit keyword. Area 50 * 10 = 500 times 100 mD over a
        // centre distance of 100 gives 500, so TRANX divided by 500 is the unit system's constant.
        const std::string deck = std::string("RUNSPEC\nDIMENS\n 2 1 1 /\nOIL\nWATER\n") + units +
                                 "\nSTART\n 1 JAN 2000 /\nGRID\nINIT\nDX\n 2*100 /\nDY\n 2*50 /\nDZ\n 2*10 /\n"
                                 "TOPS\n 2*1000 /\nPORO\n 2*0.2 /\nPERMX\n 2*100 /\nPERMY\n 2*100 /\nPERMZ\n 2*100 /\n"
                                 "PROPS\nPVTW\n 400 1.0 3e-6 0.5 0 /\nPVDO\n 100 1.1 1.0\n 500 1.0 1.2 /\n"
                                 "DENSITY\n 50 60 0.05 /\nROCK\n 400 3e-6 /\nSWOF\n 0.2 0 1 0\n 1.0 1 0 0 /\n"
                                 "SOLUTION\nEQUIL\n 1005 400 2000 0 /\nSCHEDULE\nTSTEP\n 1 /\n";
        auto model = fmtest::ModelFromText(deck);
        const std::filesystem::path folder = std::filesystem::path(model->m_deckPath).parent_path();
        // TRANX is already there once the simulator has set up the grid, so a dry run without time
        // steps is enough.
        testsupport::RunFlow(model->m_deckPath, folder, "--enable-dry-run=true");
        const auto arrays = fmtest::ReadRunArrays(folder, "MODEL");
        ASSERT_TRUE(arrays.count("TRANX") && !arrays.at("TRANX").empty()) << units;
        EXPECT_NEAR(arrays.at("TRANX")[0] / 500.0, model->DarcyConstant(), 1e-5 * model->DarcyConstant()) << units;
    }
}

TEST(DeckExport, TheMainDeckReplacesTheGridRegionsAndAquifersAndNamesItsIncludes)
{
    // The two inputs lead to the same expected deck, so one set of checks serves both.
    struct Case {
        const char* runspec;
        const char* regions;
    } cases[] = {
        {"NSTACK\n 25 /\n", "REGIONS\nEQUALS\n 'SATNUM' 2 1 6 1 2 1 2 /\n/\n"},
        {"", ""}, // no NSTACK; SATNUM from the GRID section and no REGIONS of its own
    };
    for (const Case& c : cases) {
        auto model = fmtest::ModelFromText(ExportDeckText(c.runspec, c.regions));
        ASSERT_EQ(ReduceToOneLayer(*model), 0);
        const auto folder = std::filesystem::path(model->m_deckPath).parent_path() / "out.d";
        std::filesystem::create_directories(folder);
        ASSERT_EQ(model->ExportDeck((folder / "field.data").string()), 0);
        const std::string deck = decktest::ReadFile(folder / "field.data");
        // Six by two columns and one reduced layer make DIMENS 12 1 1. The include names carry no
        // folder, so the exported files can be moved together.
        for (const char* line : {"DIMENS\n12  1  1 /\n", " MULTX   0   1  12  1  1  1  1  /\n",
                                 "INCLUDE\n 'field.kqi' /\n", "INCLUDE\n 'field.sch' /\nEND\n",
                                 "UNIFIN\nUNIFOUT\n", "PROPS\nSWOF\n", "EQUIL\n", "FOPR\nWBHP\n",
                                 "AQUFETP\n", "AQUANCON    --Exported by PONDIX\n"})
            EXPECT_TRUE(Contains(deck, line)) << line << " in\n" << deck;
        // The search is for plain text, so these names must not occur anywhere in the deck, not
        // even within another word or a comment.
        for (const char* absent : {"FMTOUT", "SWL", "SWCR", "PRESSURE", "BPR", "_ACTINVR", "_NCEINVR", "COORD", "RPTRST"})
            EXPECT_FALSE(Contains(deck, absent)) << absent;
        // A source value of 25 is replaced and a missing NSTACK is added; in both cases exactly
        // one entry with 80 remains.
        EXPECT_EQ(CountOf(deck, "NSTACK\n 80 /\n"), 1u) << c.runspec;
        // A second heading would show that the exported section was added beside the source's own.
        EXPECT_EQ(CountOf(deck, "REGIONS\n"), 1u) << c.regions;
        // All twelve cells have region 2, so the block shows the line width: eleven values, then
        // one.
        EXPECT_EQ(Block(deck, "SATNUM        -- Exported by PONDIX"),
                  (std::vector<std::string>{"2 2 2 2 2 2 2 2 2 2 2 ", "2 "}))
            << "eleven values a line";
        EXPECT_EQ(Block(deck, "SWATINIT        -- Exported by PONDIX").front(),
                  "0.3000 0.3000 0.3000 0.3000 0.3000 0.3000 0.3000 ");
        // The aquifer's box: columns 1 to 3 of row 1 in both layers, reduced cells 1 to 3.
        EXPECT_TRUE(Contains(deck, " 1 1 1 1 1 1 1 'I-' 1*  1*  YES  /\n 1 2 2 1 1 1 1 'I-' 1*  1*  YES  /\n"
                                   " 1 3 3 1 1 1 1 'I-' 1*  1*  YES  /\n/\n"))
            << deck;
        const auto& notes = model->m_exportNotes;
        // The notes must say that PRESSURE was not exported, so that the loss does not go
        // unnoticed.
        EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](const std::string& note) {
            return Contains(note, "PRESSURE") && Contains(note, "没有导出");
        }));
    }
}

// The numbers of a block of lines.
std::vector<double> Numbers(const std::vector<std::string>& lines)
{
    std::vector<double> numbers;
    for (const std::string& line : lines) {
        // Reading a line stops at its first word that is no number, and the next line starts
        // afresh.
        std::istringstream words(line);
        for (double v; words >> v;)
            numbers.push_back(v);
    }
    return numbers;
}

TEST(DeckExport, EachReducedCellGetsItsPoreVolumeAndOneWithoutActiveSourceCellsIsInactive)
{
    // One reduced cell per source cell; source cell 7 is inactive.
    auto model = fmtest::ModelFromText(ExportDeckText("", ""));
    ASSERT_EQ(model->LoadModel(), 0);
    // The layer map is left alone, so both layers remain, and 24 reduced cells have the same order
    // as the source cells.
    ASSERT_EQ(fmtest::ReduceOnColumns(*model), 0);
    const auto folder = std::filesystem::path(model->m_deckPath).parent_path() / "porv.d";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(model->ExportDeck((folder / "field.data").string()), 0);
    const std::string deck = decktest::ReadFile(folder / "field.data");

    std::vector<double> actnum(24, 1.0);
    actnum[6] = 0.0;
    EXPECT_EQ(Numbers(Block(deck, "ACTNUM        -- Exported by PONDIX")), actnum);
    // 100 × 100 × 10 ft at PORO 0.2 in reservoir barrels, in the EDIT section after the multipliers.
    const std::vector<double> porv = Numbers(Block(deck, "PORV        -- Exported by PONDIX"));
    ASSERT_EQ(porv.size(), 24u);
    // 100 * 100 * 10 * 0.2 is 20000 cubic feet, or about 3562.15 barrels. Index 6 is the inactive
    // cell and must give 0.
    for (std::size_t r = 0; r < porv.size(); ++r)
        EXPECT_NEAR(porv[r], r == 6 ? 0.0 : 20000.0 / 5.614583333, 1e-6) << r;
    // Compares positions in the text: the multipliers come first, then PORV, and both stand before
    // PROPS.
    EXPECT_LT(deck.find(" MULTZ"), deck.find("PORV        --"));
    EXPECT_LT(deck.find("PORV        --"), deck.find("\nPROPS\n"));
    // The 12 is the number of reduced cells per layer, which ReadNnc needs to number the second
    // layer from 12 on.
    for (const NncEntry& entry : ReadNnc(folder / "field.kqi", 12))
        EXPECT_TRUE(entry.a != 6 && entry.b != 6) << "a connection to the inactive cell";
}

TEST(DeckExport, TheScheduleMovesWellHeadsAndMergesCompletionsPerReducedCell)
{
    auto model = fmtest::ModelFromText(ExportDeckText("", ""));
    ASSERT_EQ(ReduceToOneLayer(*model), 0);
    // The head column of P4 lies in no Voronoi cell: it goes to the nearest reduced cell.
    (*model->m_intProps.Find("_MAPREDU"))[6] = -1;
    const auto folder = std::filesystem::path(model->m_deckPath).parent_path();
    ASSERT_EQ(model->WriteScheduleFile((folder / "out.sch").string()), 0);
    const std::string schedule = decktest::ReadFile(folder / "out.sch");
    // With a start position of 0, rfind can match only at the very beginning, so this tests how
    // the file starts.
    EXPECT_EQ(schedule.rfind("TUNING\n /\n /\n 80 1* 80 /\nRPTRST\n 'BASIC=2'  FLORES  FLOWS RPORV /\n", 0), 0u);
    EXPECT_EQ(CountOf(schedule, "RPTRST"), 1u) << "the source's own is dropped";
    // Column (3,2) is reduced cell 6 + 3 = 9. P3's defaulted position is its head, (4,1). Its CF
    // is 2 + 3 = 5, with the SHUT row counted, and the last value is the plain mean of 0.5 and
    // 0.7. One row that is not SHUT opens the completion.
    EXPECT_EQ(Block(schedule, "COMPDAT"), (std::vector<std::string>{
                                              "'P1' 2 1 1 1 OPEN 1 12 /",          // two rows, CF 5 + 7
                                              "'P2' 9 1 1 1 SHUT 1 1* /",          // all rows SHUT
                                              "'P3' 4 1 1 1 OPEN 1 5 0.6000 /",    // SHUT and a defaulted status
                                          }))
        << "P4's only completion is in an inactive cell";
    const std::vector<std::string> heads = Block(schedule, "WELSPECS");
    ASSERT_EQ(heads.size(), 4u);
    // Pairs the row in WELSPECS with the expected I; J is 1 throughout. P4 keeps its head in cell
    // 7 although it has no completion row.
    for (const auto& [row, i] : std::vector<std::pair<std::size_t, std::string>>{{0, "2"}, {1, "9"}, {2, "4"}, {3, "7"}})
        EXPECT_TRUE(Contains(heads[row], "'G1' " + i + " 1 ")) << heads[row];
    EXPECT_FALSE(Contains(schedule, "MULTX"));
    for (const char* kept : {"WCONPROD", "DATES", "WELOPEN"})
        EXPECT_TRUE(Contains(schedule, kept)) << kept;
    const std::string notes = [&] {
        std::string all;
        for (const std::string& note : model->m_exportNotes)
            all += note + "\n";
        return all;
    }();
    // The first note names the well, its old head (1,2) and the new cell 7. The second says that
    // WELOPEN refers to cells of the source model and was copied as it stands.
    EXPECT_TRUE(Contains(notes, "井 P4 的井口(1,2)不在任何特征单元内，移到最近的KQ网格7。")) << notes;
    EXPECT_TRUE(Contains(notes, "WELOPEN 引用原模型的网格，原样复制。")) << notes;
}

TEST(FeatureFiles, GridAndConnectionFilesReadBackAsWritten)
{
    auto model = fmtest::ModelFromText(ExportDeckText("", ""));
    ASSERT_EQ(ReduceToOneLayer(*model), 0);
    testsupport::TempDir folder("kqfiles");
    ASSERT_EQ(model->WriteFeatureGridFile((folder.Path() / "m.kqg").string()), 0);
    ASSERT_EQ(model->WriteFeatureConnectionFile((folder.Path() / "m.kqc").string()), 0);

    std::vector<talven::geometry::st_voronoi_cell> cells;
    ASSERT_EQ(ReadFeatureGridFile((folder.Path() / "m.kqg").string(), cells), 0);
    const auto& written = model->m_voronoi.GetCells();
    // The sizes are asserted before the loops, because cells and edges are compared by index.
    ASSERT_EQ(cells.size(), written.size());
    for (std::size_t c = 0; c < cells.size(); ++c) {
        EXPECT_NEAR(cells[c].x, written[c].x, 1e-4);
        EXPECT_EQ(cells[c].value, 1.0);
        ASSERT_EQ(cells[c].edges.size(), written[c].edges.size()) << "cell " << c;
        for (std::size_t e = 0; e < cells[c].edges.size(); ++e) {
            EXPECT_NEAR(cells[c].edges[e].x1, written[c].edges[e].x1, 1e-4);
            EXPECT_NEAR(cells[c].edges[e].y2, written[c].edges[e].y2, 1e-4) << "the last edge closes the polygon";
        }
    }

    // The receiving grid has the same number of cells per layer, in one layer, and gets its
    // connections and values from the file.
    tlvReduGeoGrid copy(model->m_reducedGrid->m_cellsPerLayer, 1);
    ASSERT_EQ(ReadFeatureConnectionFile((folder.Path() / "m.kqc").string(), copy), 0);
    const tlvReduGeoGrid& grid = *model->m_reducedGrid;
    EXPECT_EQ(*copy.m_connections, *grid.m_connections) << "each pair once, in order";
    // Each pair is stored once, but its values must be readable in both directions, so (a, b) and
    // (b, a) are both looked up.
    for (const auto& [a, b] : *grid.m_connections)
        for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, a}}) {
            EXPECT_NEAR(copy.m_trans->Get(p, q), grid.m_trans->Get(p, q), 1e-6);
            EXPECT_NEAR(copy.m_volume->Get(p, q), grid.m_volume->Get(p, q), 1e-6);
            EXPECT_NEAR(copy.m_intersects->Get(p, q), grid.m_intersects->Get(p, q), 1e-6);
        }
}

TEST(FeatureFiles, ReadersSkipAndNameWhatTheyCannotUse)
{
    testsupport::TempDir folder("kqbad");
    // Starts with one cell, so the empty list after the failed read shows that the reader clears
    // it even when it returns -1.
    std::vector<talven::geometry::st_voronoi_cell> cells(1);
    tlvReduGeoGrid grid(2, 1);
    EXPECT_EQ(ReadFeatureGridFile((folder.Path() / "absent.kqg").string(), cells), -1);
    EXPECT_TRUE(cells.empty());
    EXPECT_EQ(ReadFeatureConnectionFile((folder.Path() / "absent.kqc").string(), grid), -1);

    // The connections are well formed but GRIDDEF is missing, so no number of cells is known and
    // the file is refused as a whole.
    decktest::WriteFile(folder.Path() / "nodef.kqc", "GRIDCONN\n 0 1 2.5 0.5 10\n 1 0 2.5 0.5 10\n/\n");
    EXPECT_EQ(ReadFeatureConnectionFile((folder.Path() / "nodef.kqc").string(), grid), -1);
    EXPECT_EQ(grid.m_connections, nullptr) << "left as it was";

    std::vector<std::string> problems;
    // GRIDDEF allows cells 0 and 1. The pair 1 5 is dropped and reported, while the rest is kept
    // and the code is still 0.
    decktest::WriteFile(folder.Path() / "out.kqc", "GRIDDEF\n 2 /\nGRIDCONN\n 0 1 2.5 0.5 10\n 1 5 1 1 1\n/\n");
    ASSERT_EQ(ReadFeatureConnectionFile((folder.Path() / "out.kqc").string(), grid, &problems), 0);
    EXPECT_EQ(*grid.m_connections, (std::vector<tlvCellPair>{{0, 1}}));
    EXPECT_EQ(grid.m_trans->Get(0, 1), 2.5);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(Contains(problems[0], "1个连接指向2个单元之外的单元")) << problems[0];

    problems.clear();
    // The first cell has a centre but no vertices, the second only one coordinate where the centre
    // should stand, and the third is a complete square. GRIDDEF announces three cells, and one is
    // returned.
    decktest::WriteFile(folder.Path() / "bad.kqg", "GRIDDEF\n 3 /\nCELL\n 5 5 /\n/\nCELL\n 1 /\n 0 0 1 0 1 1 /\n"
                                                   "CELL\n 5.0 5.0 /\n0 0\n10 0\n10 10\n0 10\n/\n");
    ASSERT_EQ(ReadFeatureGridFile((folder.Path() / "bad.kqg").string(), cells, &problems), 0);
    ASSERT_EQ(cells.size(), 1u);
    // Four vertices give four edges, since the reader closes the polygon itself: the last edge
    // starts at the last vertex, (0, 10).
    EXPECT_EQ(cells[0].edges.size(), 4u);
    EXPECT_EQ(cells[0].edges.back().x1, 0.0);
    EXPECT_EQ(cells[0].edges.back().y1, 10.0);
    EXPECT_EQ(problems.size(), 2u) << "a cell without vertices, a cell without a centre";
}

TEST(DeckExport, AnExportThatCannotBeMadeSaysSoAndWritesNothingAsDone)
{
    testsupport::TempDir folder("exportbad");
    // No deck was loaded, which gives -1. A loaded deck without a reduced model gives kFmNotBuilt
    // instead.
    tlvEclDatafile empty;
    EXPECT_EQ(empty.ExportDeck((folder.Path() / "a.data").string()), -1);

    auto model = fmtest::ModelFromText(ExportDeckText("", ""));
    ASSERT_EQ(model->LoadModel(), 0);
    EXPECT_EQ(model->ExportDeck((folder.Path() / "a.data").string()), kFmNotBuilt);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "nothing written before the reduced model";

    ASSERT_EQ(ReduceToOneLayer(*model), 0);
    // The model is ready this time, but the target folder does not exist. The last note must name
    // the full path that could not be written.
    const std::filesystem::path missing = folder.Path() / "no such folder" / "a.data";
    EXPECT_EQ(model->ExportDeck(missing.string()), -1);
    ASSERT_FALSE(model->m_exportNotes.empty());
    EXPECT_TRUE(Contains(model->m_exportNotes.back(), missing.string() + " 写入出错"));

    // A dot in a folder name is no extension; a name without one gets the extensions added.
    const std::filesystem::path dotted = folder.Path() / "v1.2" / "case";
    std::filesystem::create_directories(dotted.parent_path());
    ASSERT_EQ(model->ExportDeck(dotted.string()), 0);
    for (const char* extension : {".data", ".kqi", ".sch", ".kqg", ".kqc"})
        EXPECT_TRUE(std::filesystem::exists(dotted.string() + extension)) << extension;
}
