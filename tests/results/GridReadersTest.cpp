/*
 * Each test builds an EGRID, GRID or INIT file in memory with EclRecordWriter, reads it through a
 * tlvGeologicalModel and checks the return code and the fields the reader filled. A code of 0 is
 * success, and the failure tests expect a negative number or kEclRecordCorrupt. Grid content comes
 * from BoxGrid, so the arrays written can be compared directly with the arrays read. Where an INIT
 * file has local grid sections that must be filled, the same model reads an EGRID first, because
 * that read creates the children. The last test exercises the property classes without a file.
 */
#include "results/tlvEclRecordLoop.h"
#include "results/tlvGeologicalModel.h"
#include "results/tlvSolutionProperty.h"
#include "tests/results/GridTestFiles.h"
#include "tests/support/EclRecordWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <tuple>

using gridtest::BoxGrid;
using testsupport::EclRecordWriter;

namespace {

std::vector<int32_t> FileHead(int porosityMode)
{
    std::vector<int32_t> head(100, 0);
    head[5] = porosityMode;
    return head;
}

TEST(EgridReader, ReadsHeadersArraysAndUnitCodes)
{
    std::stringstream file;
    EclRecordWriter w(file);
    w.Ints("FILEHEAD", FileHead(3)); // 3 is no porosity mode: the mode stays
    w.Strings("MAPUNITS", {"METRES"});
    w.Strings("GRIDUNIT", {"FIELD"});
    BoxGrid grid(2, 1, 1);
    grid.WriteEgridRecords(w);

    tlvGeologicalModel model;
    ASSERT_EQ(model.ReadEgrid(file), 0);
    EXPECT_EQ(model.m_porosityMode, 0);
    // METRES gives unit code 0 and FIELD gives code 2, so the map and the grid can carry different
    // units in one model.
    EXPECT_EQ(model.m_mapUnits, 0);
    EXPECT_EQ(model.m_gridUnits, 2);
    EXPECT_EQ(model.m_gridType, 2); // GRIDHEAD value 0 of 1
    EXPECT_EQ(model.m_nx, 2);
    EXPECT_EQ(model.m_cellCount, 2);
    EXPECT_EQ(*model.m_coord, grid.coord);
    EXPECT_EQ(*model.m_zcorn, grid.zcorn);
    EXPECT_EQ(*model.m_actnum, grid.actnum);
}

TEST(EgridReader, EmptyFileIsNamedEmptyAndLeavesModelEmpty)
{
    std::stringstream file;
    tlvGeologicalModel model;
    std::string reason;
    // The second argument receives the text of the failure; the other tests leave it out and rely
    // on the code alone.
    EXPECT_EQ(model.ReadEgrid(file, &reason), -114);
    EXPECT_EQ(reason, kEmptyFileText);
    EXPECT_EQ(model.m_cellCount, 0);
    EXPECT_TRUE(model.m_zcorn->empty());
}

TEST(EgridReader, LocalGridsBecomeChildrenInFileOrder)
{
    std::stringstream file;
    EclRecordWriter w(file);
    BoxGrid main(3, 3, 1);
    BoxGrid first(2, 2, 2, 0.5f, 0.5f, 5.0f);
    BoxGrid second(4, 1, 1);
    main.WriteEgridRecords(w);
    // The first string names the local grid; the second must not affect the name, which is looked
    // up as LGR1 below.
    w.Strings("LGR", {"LGR1", "EXTRA"});
    first.WriteEgridRecords(w);
    w.Ints("ENDLGR", {0});
    w.Strings("LGR", {"FINE2"});
    // The parent is itself a local grid, yet FINE2 is expected at index 1 of the main model's
    // list: nesting is recorded in m_parentName and the list stays flat.
    w.Strings("LGRPARNT", {"LGR1"});
    second.WriteEgridRecords(w);
    w.Ints("ENDLGR", {0});
    // After the second section records go to the main grid again.
    std::vector<int32_t> actnum(9, 1);
    // Cell 4 is the centre of the 3 x 3 layer (1 + 3 * 1). The zero makes this array differ from
    // the all-ones ACTNUM written earlier, so the comparison below shows that the later record
    // replaced it.
    actnum[4] = 0;
    w.Ints("ACTNUM", actnum);

    tlvGeologicalModel model;
    ASSERT_EQ(model.ReadEgrid(file), 0);
    ASSERT_EQ(model.m_localGrids.Size(), 2u);
    tlvGeologicalModel* lgr1 = model.m_localGrids.Find("LGR1");
    tlvGeologicalModel* fine2 = model.m_localGrids.At(1);
    ASSERT_NE(lgr1, nullptr);
    EXPECT_EQ(model.m_localGrids.At(0), lgr1);
    EXPECT_EQ(fine2->GetName(), "FINE2");
    EXPECT_EQ(fine2->m_parentName, "LGR1");
    EXPECT_TRUE(lgr1->m_isLocalGrid);
    EXPECT_FALSE(model.m_isLocalGrid);
    EXPECT_EQ(lgr1->m_nz, 2);
    EXPECT_EQ(*lgr1->m_zcorn, first.zcorn);
    EXPECT_EQ(fine2->m_nx, 4);
    EXPECT_EQ(model.m_nx, 3);
    EXPECT_EQ(*model.m_actnum, actnum);

    // One call on the main model also builds the geometry of its children, which are checked here
    // without a call of their own.
    ASSERT_EQ(model.BuildCellGeometry(), 0);
    // The local grid has 2 * 2 * 2 = 8 cells. Cell 7 is the last one, and its corner 7 lies at y =
    // 2 * 0.5 = 1.0 before the map axes apply.
    EXPECT_EQ(lgr1->m_gridGeometry->GetCellCount(), 8);
    // Each local grid keeps the default map axes: y is negated.
    EXPECT_FLOAT_EQ(lgr1->m_gridGeometry->GetCell(7)->m_points[7].y, -1.0f);
}

TEST(EgridReader, EndLgrInTheMainGridIsAnError)
{
    std::stringstream file;
    EclRecordWriter w(file);
    // WriteEgridRecords closes the grid with ENDGRID, so the ENDLGR that follows has no open LGR
    // section to end.
    BoxGrid(1, 1, 1).WriteEgridRecords(w);
    w.Ints("ENDLGR", {0});
    tlvGeologicalModel model;
    EXPECT_EQ(model.ReadEgrid(file), -103);
}

// A record of a type the reader does not read (long names of a newer simulator) is passed over.
TEST(EgridReader, UnreadableRecordTypesArePassedOver)
{
    std::stringstream file;
    EclRecordWriter w(file);
    // The record stands before the grid, so reading the right dimensions afterwards proves that
    // the reader skipped its whole body and found the next header.
    w.Strings("LONGNAME", {"A_NAME_LONGER_THAN_8"}, "C056", 56);
    BoxGrid(2, 1, 1).WriteEgridRecords(w);
    tlvGeologicalModel model;
    EXPECT_EQ(model.ReadEgrid(file), 0);
    EXPECT_EQ(model.m_nx, 2);
}

TEST(EgridReader, HeadersTooShortOrOfTheWrongTypeAreCorrupt)
{
    // Each entry writes a single bad record. Three GRIDHEAD values stop before nz, which sits at
    // index 3, and five MAPAXES values are one short of the three x, y points. The other type
    // errors swap integers, floats or strings. The failure message prints the position in this
    // list.
    const std::vector<std::function<void(EclRecordWriter&)>> writers = {
        [](EclRecordWriter& w) { w.Ints("GRIDHEAD", {1, 2, 3}); },
        [](EclRecordWriter& w) { w.Floats("GRIDHEAD", {1, 2, 3, 4}); },
        [](EclRecordWriter& w) { w.Ints("FILEHEAD", {0, 0, 0}); },
        [](EclRecordWriter& w) { w.Floats("MAPAXES", {0, 1, 0, 0, 1}); },
        [](EclRecordWriter& w) { w.Ints("COORD", {1, 2, 3}); },
        [](EclRecordWriter& w) { w.Floats("ACTNUM", {1}); },
        [](EclRecordWriter& w) { w.Ints("LGR", {1}); },
    };
    for (std::size_t c = 0; c < writers.size(); ++c) {
        std::stringstream file;
        EclRecordWriter w(file);
        writers[c](w);
        tlvGeologicalModel model;
        EXPECT_EQ(model.ReadEgrid(file), kEclRecordCorrupt) << "case " << c;
    }
}

TEST(EgridReader, TruncatedFileIsCorruptNotAShortGrid)
{
    std::stringstream file;
    EclRecordWriter w(file);
    BoxGrid(10, 10, 10).WriteEgridRecords(w);
    const std::string bytes = file.str();
    // The cuts fall near the end, in the middle and near the start. With 1000 cells ZCORN alone
    // takes 32000 bytes, so the half-way cut lands inside its data, while 30 bytes end within
    // GRIDHEAD. Every cut must give the corrupt code, even where most of the grid was already
    // read.
    for (std::size_t cut : {bytes.size() - 3, bytes.size() / 2, std::size_t(30)}) {
        std::stringstream truncated(bytes.substr(0, cut));
        tlvGeologicalModel model;
        EXPECT_EQ(model.ReadEgrid(truncated), kEclRecordCorrupt) << cut;
    }
}

TEST(GridReader, ReadsCellsFromCoordsAndCorners)
{
    std::stringstream file;
    EclRecordWriter w(file);
    w.Ints("DIMENS", {2, 1, 1});
    w.Strings("RADIAL", {"FALSE"});
    // Cell 1: six values, active whatever value 4 says; its corners at depth 1000 and 1010.
    w.Ints("COORDS", {1, 1, 1, 1, 0, 0});
    // Eight corners of x, y and depth make 24 floats. Bit 0 of c selects x, bit 1 selects y, and c
    // of 4 or more is the deeper face: corner 3 is (1, 1, 1000) and corner 5 is (1, 0, 1010).
    std::vector<float> corners;
    for (int c = 0; c < 8; ++c)
        corners.insert(corners.end(), {float(c & 1), float((c >> 1) & 1), c < 4 ? 1000.0f : 1010.0f});
    w.Floats("CORNERS", corners);
    // Cell 2: seven values take the activity from value 4.
    w.Ints("COORDS", {2, 1, 1, 2, 0, 0, 0});
    w.Floats("CORNERS", corners);
    // A CORNERS record without a COORDS before it is skipped.
    w.Floats("CORNERS", std::vector<float>(24, 5.0f));

    tlvGeologicalModel model;
    ASSERT_EQ(model.ReadGrid(file), 0);
    EXPECT_EQ(model.m_cellCount, 2);
    EXPECT_FALSE(model.m_radial);
    // Both COORDS records hold 0 at index 4, but only the seven-value one obeys it, hence 1 for
    // the first cell and 0 for the second.
    EXPECT_EQ(*model.m_actnum, (std::vector<int32_t>{1, 0}));
    // ReadGrid fills the geometry while it reads, so no BuildCellGeometry call is needed as it is
    // after ReadEgrid.
    ASSERT_EQ(model.m_gridGeometry->GetCellCount(), 2);
    const tlvCellGeometry& cell = *model.m_gridGeometry->GetCell(0);
    EXPECT_FLOAT_EQ(cell.m_points[0].z, -1000.0f);
    EXPECT_FLOAT_EQ(cell.m_points[5].z, -1010.0f);
    EXPECT_FLOAT_EQ(cell.m_points[3].x, 1.0f);
    EXPECT_FLOAT_EQ(cell.m_points[3].y, -1.0f); // default map axes negate y
    // Elevation is the negated depth, so the centroid is halfway between -1000 and -1010.
    EXPECT_FLOAT_EQ(cell.m_centroidZ, -1005.0f);
}

TEST(GridReader, MapAxesApplyToTheCornersThatFollow)
{
    std::stringstream file;
    EclRecordWriter w(file);
    w.Ints("DIMENS", {2, 1, 1});
    // Both cells get identical corners, so a difference in the results can only come from the
    // MAPAXES record between them.
    const std::vector<float> corners(24, 1.0f);
    w.Ints("COORDS", {1, 1, 1, 1, 1});
    w.Floats("CORNERS", corners);
    w.Floats("MAPAXES", {0, 1, 0, 0, 1, 0}); // identity
    w.Ints("COORDS", {2, 1, 1, 2, 1});
    w.Floats("CORNERS", corners);
    tlvGeologicalModel model;
    ASSERT_EQ(model.ReadGrid(file), 0);
    // Cell 1 was read under the default axes and keeps its negated y; the later MAPAXES does not
    // reach back to it.
    EXPECT_FLOAT_EQ(model.m_gridGeometry->GetCell(0)->m_points[0].y, -1.0f);
    EXPECT_FLOAT_EQ(model.m_gridGeometry->GetCell(1)->m_points[0].y, 1.0f);
}

TEST(GridReader, BadCellNumbersAndDimensionsGiveCodes)
{
    struct Case {
        // An empty list means that no DIMENS record is written, so COORDS arrives before the grid
        // has a size.
        std::vector<int32_t> dimens;
        int32_t cell;
        int code;
    };
    // Cell numbers count from 1, so a grid of two cells accepts 1 and 2 but neither 3 nor 0. The
    // dimensions -2, -1, 1 multiply to a plausible 2, so a check of the product alone would let
    // them through.
    const Case cases[] = {{{2, 1, 1}, 3, kEclRecordCorrupt},
                          {{2, 1, 1}, 0, kEclRecordCorrupt},
                          {{0, 1, 1}, 1, -114},
                          {{-2, -1, 1}, 1, -114},
                          {{}, 1, kEclRecordCorrupt}};
    for (const Case& c : cases) {
        std::stringstream file;
        EclRecordWriter w(file);
        if (!c.dimens.empty())
            w.Ints("DIMENS", c.dimens);
        w.Ints("COORDS", {1, 1, 1, c.cell, 1});
        tlvGeologicalModel model;
        EXPECT_EQ(model.ReadGrid(file), c.code) << c.cell;
    }
}

TEST(InitReader, BuildsPropertiesWithCatalogueCaptions)
{
    std::stringstream file;
    EclRecordWriter w(file);
    std::vector<int32_t> head = gridtest::InteHead(7, 2001, 3, 15);
    // InteHead returns 411 values; one more is needed before the reader takes the microseconds at
    // index 410.
    head.resize(412);
    head[206] = 6;
    head[207] = 30;
    // This one value holds seconds and their fraction together: 15500000 microseconds are 15.5
    // seconds, which appear as 15.500000 in the date below.
    head[410] = 15500000;
    w.Ints("INTEHEAD", head);
    w.Ints("LOGIHEAD", {0, -1}, "LOGI");
    w.Doubles("DOUBHEAD", {1.0});
    w.Floats("PORV", {0.5f, 0.0f, 2.0f});
    w.Floats("PORO", {0.2f, 0.3f});
    w.Floats("SWL", {0.1f, 0.1f});
    w.Ints("FIPNUM", {1, 2});
    // This integer record must leave no property behind, and neither must TABDIMS, TAB or
    // OTHERDBL: the first is skipped, the table records go to fields of their own, and a double
    // array does not join the real properties.
    w.Ints("UGPMINHD", {1, 2});
    w.Ints("TABDIMS", {1, 2, 3});
    w.Doubles("TAB", {1.5, 2.5});
    w.Doubles("OTHERDBL", {3.0});
    // A repeated name does not replace the first array. Both entries stay in the list, and
    // FindRealProperty returns the first.
    w.Floats("PORO", {0.4f, 0.5f});

    tlvGeologicalModel model;
    EXPECT_EQ(model.m_realCatalogue.Size(), 20u);
    // The default is 59 zeros. The record's three values replace the whole vector instead of
    // overwriting its start.
    EXPECT_EQ(model.m_tabdims, std::vector<int32_t>(59, 0));
    ASSERT_EQ(model.ReadInit(file), 0);
    EXPECT_EQ(model.m_phase, 7);
    EXPECT_EQ(model.m_simulator, 100);
    EXPECT_EQ(model.m_startDate.ToString(), "2001-03-15 06:30:15.500000");
    EXPECT_EQ(model.m_logihead, (std::vector<int32_t>{0, -1}));
    EXPECT_EQ(model.m_tabdims, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(model.m_tab, (std::vector<double>{1.5, 2.5}));

    std::vector<std::string> names;
    model.GetRealPropertyNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"PORV", "PORO", "SWL", "PORO"}));
    // The vector still holds the four real names here, so the expected single name also shows that
    // the call clears its output.
    model.GetIntPropertyNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"FIPNUM"}));
    EXPECT_EQ(model.FindRealProperty("PORO")->GetCaption(), "孔隙度");
    EXPECT_EQ(*model.FindRealProperty("PORO")->GetRealArray(), (std::vector<float>{0.2f, 0.3f}));
    // A name that the catalogue did not know becomes its own caption.
    EXPECT_EQ(model.FindRealProperty("SWL")->GetCaption(), "SWL");
    EXPECT_EQ(model.m_realCatalogue.Size(), 22u); // PORV and SWL joined the catalogue
    EXPECT_EQ(model.FindIntProperty("FIPNUM")->GetCaption(), "储量分区");
    EXPECT_EQ(*model.m_porv, *model.FindRealProperty("PORV")->GetRealArray());
}

TEST(InitReader, HeaderLengthDecidesTimeOfDay)
{
    for (const auto& [length, hour, micro] : {std::tuple{100, 0, 0}, std::tuple{411, 6, 0}, std::tuple{412, 6, 7}}) {
        std::vector<int32_t> head = gridtest::InteHead(1, 2000, 1, 1);
        head.resize(std::size_t(length));
        head[206] = 6;
        // Lengths 411 and 412 both store 7 at index 410, but only the longer header makes the
        // reader use it: 411 expects 0 microseconds and 412 expects 7.
        if (length > 410)
            head[410] = 7;
        std::stringstream file;
        EclRecordWriter w(file);
        w.Ints("INTEHEAD", head);
        w.Floats("PORV", {1.0f});
        tlvGeologicalModel model;
        ASSERT_EQ(model.ReadInit(file), 0);
        EXPECT_EQ(model.m_startDate.m_hour, hour) << length;
        EXPECT_EQ(model.m_startDate.m_microseconds, micro) << length;
    }
}

TEST(InitReader, LocalGridSectionsFillTheirChildren)
{
    std::stringstream egrid;
    EclRecordWriter g(egrid);
    BoxGrid(2, 1, 1).WriteEgridRecords(g);
    g.Strings("LGR", {"LGR1"});
    BoxGrid(1, 1, 1).WriteEgridRecords(g);
    g.Ints("ENDLGR", {0});
    tlvGeologicalModel model;
    // The children must exist before ReadInit, which looks up local grids by name and does not
    // create them.
    ASSERT_EQ(model.ReadEgrid(egrid), 0);

    std::stringstream init;
    EclRecordWriter w(init);
    w.Ints("INTEHEAD", gridtest::InteHead(3, 2000, 1, 1));
    w.Floats("PORV", {1.0f, 1.0f});
    w.Strings("LGR", {"LGR1"});
    w.Floats("PORV", {0.25f});
    w.Floats("PORO", {0.3f});
    // LGRSGONE ends the section, so the next PORO, with two values for two cells, belongs to the
    // main grid.
    w.Ints("LGRSGONE", {});
    w.Floats("PORO", {0.1f, 0.2f});
    ASSERT_EQ(model.ReadInit(init), 0);
    tlvGeologicalModel* child = model.m_localGrids.At(0);
    EXPECT_EQ(*child->m_porv, std::vector<float>{0.25f});
    EXPECT_EQ(*child->FindRealProperty("PORO")->GetRealArray(), std::vector<float>{0.3f});
    EXPECT_EQ(*model.FindRealProperty("PORO")->GetRealArray(), (std::vector<float>{0.1f, 0.2f}));

    // A second LGR record ends the first local grid's section; the parent reads it again.
    std::stringstream two;
    EclRecordWriter t(two);
    t.Strings("LGR", {"LGR1"});
    t.Floats("PORO", {0.5f});
    // The main grid has no child of this name, so the read fails with -104. The PORO read before
    // it stays in LGR1, so a failed read can leave a partly filled model.
    t.Strings("LGR", {"NOSUCH"});
    tlvGeologicalModel again;
    // The first stream has been read to its end, so the second model gets a fresh one with the
    // same bytes.
    std::stringstream egrid2(egrid.str());
    ASSERT_EQ(again.ReadEgrid(egrid2), 0);
    EXPECT_EQ(again.ReadInit(two), -104);
    EXPECT_EQ(*again.m_localGrids.At(0)->FindRealProperty("PORO")->GetRealArray(), std::vector<float>{0.5f});
}

TEST(InitReader, LocalGridMarkersInTheMainGridGiveMinus104)
{
    {
        std::stringstream init;
        EclRecordWriter w(init);
        w.Ints("INTEHEAD", gridtest::InteHead(1, 2000, 1, 1));
        // No LGR section is open, so this marker reaches the main grid and is refused.
        w.Ints("LGRSGONE", {});
        tlvGeologicalModel model;
        EXPECT_EQ(model.ReadInit(init), -104);
    }
    {
        std::stringstream init;
        EclRecordWriter w(init);
        w.Strings("LGR", {"LGR1"});
        tlvGeologicalModel model; // a GRID case has no local grids
        EXPECT_EQ(model.ReadInit(init), -104);
    }
}

TEST(InitReader, TruncatedOrShortHeadersAreCorrupt)
{
    std::stringstream file;
    EclRecordWriter w(file);
    w.Ints("INTEHEAD", gridtest::InteHead(1, 2000, 1, 1));
    w.Floats("PORV", std::vector<float>(3000, 1.0f));
    const std::string bytes = file.str();
    // PORV holds 12000 bytes of data, so dropping the last 100 cuts into it while INTEHEAD before
    // it stays whole.
    std::stringstream truncated(bytes.substr(0, bytes.size() - 100));
    tlvGeologicalModel model;
    EXPECT_EQ(model.ReadInit(truncated), kEclRecordCorrupt);

    std::stringstream shortHead;
    EclRecordWriter s(shortHead);
    // Three values end long before the start date at indexes 64 to 66.
    s.Ints("INTEHEAD", {1, 2, 3});
    tlvGeologicalModel other;
    EXPECT_EQ(other.ReadInit(shortHead), kEclRecordCorrupt);
}

TEST(GeologicalProperty, TypeKeepsOnlyItsArray)
{
    // A new property starts as an integer one: its integer array can be used without a SetType
    // call.
    tlvGeologicalProperty property("P", "p");
    EXPECT_EQ(property.GetCount(), 0);
    property.GetIntArray()->assign({1, 2, 3});
    // The 9 must be gone afterwards, because IntToReal replaces the caller's values and does not
    // append.
    std::vector<float> reals = {9.0f};
    property.IntToReal(reals);
    EXPECT_EQ(reals, (std::vector<float>{1, 2, 3}));
    std::vector<float>* owned = nullptr;
    // The call allocates the vector and hands it to the caller, who must delete it.
    property.NewRealFromInt(owned);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->size(), 3u);
    delete owned;

    // Type 2 is the real type; switching to it drops the integer array and its three values.
    property.SetType(2);
    EXPECT_EQ(property.GetIntArray(), nullptr);
    std::vector<float> kept = {4.0f};
    property.CopyRealValues(kept); // an empty array leaves the caller's values
    EXPECT_EQ(kept, std::vector<float>{4.0f});
    // An unknown type throws, and the property stays usable with a count of 0.
    EXPECT_THROW(property.SetType(3), std::invalid_argument);
    EXPECT_EQ(property.GetCount(), 0);

    tlvSolutionProperty solution;
    EXPECT_EQ(solution.m_type, 2);
    EXPECT_EQ(solution.GetCount(), 0);
}

} // namespace
