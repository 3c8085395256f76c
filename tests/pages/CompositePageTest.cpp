// Composite comparison pages on the fixture pair hist5x5 / hist5x5-perm800: the compared-quantity
// table, the plot definition by each grouping mode, the pages drawn from it and the curve styles
// kept across rebuilds.
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "pages/LineSettings.h"
#include "pages/SummarySeries.h"
#include "pages/pdxVectorPairTable.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/pages/PageTestSupport.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <QImage>

using talven::canvas::tlvPlotAxis2D;
using talven::canvas::tlvPlotLine;
using tinyxml2::XMLElement;

// Covers the lookup from a quantity, an object type and the history flag to a summary mnemonic,
// including the combinations that have none.
TEST(VectorPairTable, TranslatesQuantityAndObjectTypeIntoTheTwoMnemonics)
{
    pdxVectorPairTable table;
    table.Build();
    // The second call must replace the entries of the first, not add to them: the count stays at
    // 10 and the order is kept.
    table.Build();
    ASSERT_EQ(table.m_quantities.Size(), 10u);
    EXPECT_EQ(table.m_quantities.KeyAt(0), "LiquidProductionRate");
    EXPECT_EQ(table.m_quantities.KeyAt(9), "CumulativeLiquidProduction");
    EXPECT_EQ(table.m_quantities.At(2)->m_label, "含水率");

    struct Case {
        const char* quantity;
        const char* type;
        bool historical;
        const char* expected;
    };
    // The history flag picks the name ending in H, as WWCT becomes WWCTH. A group's bottom hole
    // pressure gives FPR, and its tubing head pressure gives the text N/A instead of an empty
    // string. The type FIELD, an unknown quantity and a key in the wrong case ("watercut") all
    // give an empty string.
    const Case cases[] = {
        {"WaterCut", "WELL", true, "WWCTH"},           {"WaterCut", "WELL", false, "WWCT"},
        {"BottomHolePressure", "GROUP", false, "FPR"}, {"TubingHeadPressure", "GROUP", true, "N/A"},
        {"OilProductionRate", "GROUP", true, "GOPRH"}, {"OilProductionRate", "FIELD", false, ""},
        {"NoSuchQuantity", "WELL", false, ""},         {"watercut", "WELL", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " " + c.type);
        EXPECT_EQ(table.GetVector(c.quantity, c.type, c.historical), c.expected);
        // GetSimVector takes no history flag, so it is compared just for the cases without
        // history, where both calls must agree.
        if (!c.historical) {
            EXPECT_EQ(table.GetSimVector(c.quantity, c.type), c.expected);
        }
    }
}

namespace {

// Loads both cases into a fresh global manager and puts the document behind a view. A test fills
// the selection with Select, sets the grouping mode and page size, then calls
// BuildCompositeDefinition, which turns the selection into plot groups and a page count, and after
// it BuildCompositePage, which draws the page m_curPage points at onto m_canvas. The order
// matters, since the page is drawn from the last definition built and not from the selection.
class CompositePage : public testing::Test {
protected:
    void SetUp() override
    {
        g_resModelManager = std::make_shared<tlvResModelManager>();
        m_base = Open(testsupport::FixtureDir() / "hist5x5" / "HIST5X5.DATA");
        m_perm = Open(testsupport::FixtureDir() / "hist5x5-perm800" / "HIST5X5-PERM800.DATA");
        // A fatal failure here skips the test body, but TearDown still runs; resetting a null
        // m_view there does no harm.
        ASSERT_GT(m_base, 0);
        ASSERT_GT(m_perm, 0);
        auto document = std::make_unique<CpondixDoc>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. It
        // stays usable as long as the view lives.
        m_doc = document.get();
        m_view = std::make_unique<CpondixView>(std::move(document));
        m_view->resize(1200, 800);
        m_doc->m_plotType = PT_COMPOSITE;
    }
    void TearDown() override
    {
        // The view and its document go first, so no document is left that could look up its cases
        // in the new, empty manager.
        m_view.reset();
        g_resModelManager = std::make_shared<tlvResModelManager>();
    }

    // Capturing stdout keeps what the loader prints out of the test log. The result is the case
    // id, which SetUp requires to be positive.
    static int Open(const std::filesystem::path& deck)
    {
        testing::internal::CaptureStdout();
        const int id = OpenModel(deck.string(), 1, "s", {});
        testing::internal::GetCapturedStdout();
        return id;
    }

    // The selection document the data-selection dialog writes.
    void Select(std::vector<int> cases, std::vector<const char*> groups, std::vector<const char*> wells,
                std::vector<const char*> quantities, bool history)
    {
        // Clearing first makes each call replace the whole selection. The definition in
        // m_plotDefXml is a separate document and is untouched until the next
        // BuildCompositeDefinition.
        tinyxml2::XMLDocument& xml = *m_doc->m_selectionXml;
        xml.Clear();
        XMLElement* root = xml.NewElement("ROOT");
        xml.InsertEndChild(root);
        root->InsertNewChildElement("SETTINGS")->SetAttribute("HISTFLAG", history ? 1 : 0);
        XMLElement* source = root->InsertNewChildElement("SOURCE");
        for (int id : cases)
            source->InsertNewChildElement("SRCITEM")->SetAttribute("MODELID", std::to_string(id).c_str());
        XMLElement* object = root->InsertNewChildElement("OBJECT");
        // Groups, wells and quantities are stored as element names, not as text or attributes, so
        // each must be a valid XML name. An empty list still leaves its GROUP or WELL element in
        // place, which is different from a missing OBJECT section.
        XMLElement* group = object->InsertNewChildElement("GROUP");
        for (const char* name : groups)
            group->InsertNewChildElement(name);
        XMLElement* well = object->InsertNewChildElement("WELL");
        for (const char* name : wells)
            well->InsertNewChildElement(name);
        XMLElement* param = root->InsertNewChildElement("PARAM");
        for (const char* name : quantities)
            param->InsertNewChildElement(name);
    }

    // Returns an empty list when the definition has no RESROOT. The pointers belong to
    // m_plotDefXml and must not be kept across a rebuild of the definition.
    std::vector<const XMLElement*> PlotGroups() const
    {
        std::vector<const XMLElement*> groups;
        const XMLElement* root = m_doc->m_plotDefXml->FirstChildElement("RESROOT");
        for (const XMLElement* g = root ? root->FirstChildElement("PLOTGROUP") : nullptr; g;
             g = g->NextSiblingElement())
            groups.push_back(g);
        return groups;
    }

    // "case|object|vector|hist" of every PLOT of a group.
    static std::vector<std::string> Plots(const XMLElement& group)
    {
        std::vector<std::string> plots;
        for (const XMLElement* p = group.FirstChildElement("PLOT"); p; p = p->NextSiblingElement("PLOT")) {
            // A simulated curve has no HISTFLAG attribute and its string ends after the mnemonic,
            // while a history curve adds the flag. For case 1 the pair reads 1|GROUP|G1|GOPR and
            // 1|GROUP|G1|GOPRH|1.
            const char* hist = p->Attribute("HISTFLAG");
            plots.push_back(std::string(p->Attribute("MODELID")) + "|" + p->Attribute("OBJTYPE") + "|" +
                            p->Attribute("OBJNAME") + "|" + p->Attribute("VECTNAME") +
                            (hist ? "|" + std::string(hist) : ""));
        }
        return plots;
    }

    // Nothing is checked here: both indexes must exist and the object must be a line, so check the
    // counts first. Tests that rebuild a page call this again instead of keeping the reference.
    const tlvPlotLine& Line(int viewport, int object) const
    {
        return *static_cast<const tlvPlotLine*>(m_doc->m_canvas.GetViewport(viewport)->GetPlotObject(object));
    }

    int m_base = 0;
    int m_perm = 0;
    // Not owned: the document was moved into m_view.
    CpondixDoc* m_doc = nullptr;
    std::unique_ptr<CpondixView> m_view;
};

// Reads the expected values straight from the case's summary, to be compared with what a curve
// holds. A type other than GROUP is looked up as a well, and the field counts as a group called
// FIELD. A case without a summary gives an empty vector.
std::vector<double> Summary(int caseId, const char* type, const std::string& object, const std::string& vector)
{
    const tlvSummaryResult* summary = pages::SummaryOf(g_resModelManager->FindModel(caseId));
    std::vector<double> values;
    if (summary)
        pages::VectorValues(std::string(type) == "GROUP" ? summary->GetGroupVector(object, vector)
                                                         : summary->GetWellVector(object, vector),
                            values);
    return values;
}

} // namespace

// Mode 0 makes one cell per quantity. One quantity for 2 cases and 2 objects, each with a
// simulated and a history curve, gives a single group of 2 x 2 x 2 = 8 plots.
TEST_F(CompositePage, ByQuantityListsEveryCaseAndObjectWithItsHistoryAndFieldMnemonics)
{
    Select({m_base, m_perm}, {"FIELD", "G1"}, {}, {"OilProductionRate"}, true);
    m_doc->m_groupMode = 0;
    ASSERT_EQ(m_doc->BuildCompositeDefinition(), 0);
    const auto groups = PlotGroups();
    ASSERT_EQ(groups.size(), 1u);
    const std::string b = std::to_string(m_base), p = std::to_string(m_perm);
    // The order is part of the check: case outermost, then object, then simulated before history.
    // The object indexes used with Line further down depend on it. FIELD is listed with the type
    // GROUP, yet gets the F names instead of the G ones.
    EXPECT_EQ(Plots(*groups[0]),
              (std::vector<std::string>{b + "|GROUP|FIELD|FOPR", b + "|GROUP|FIELD|FOPRH|1", b + "|GROUP|G1|GOPR",
                                        b + "|GROUP|G1|GOPRH|1", p + "|GROUP|FIELD|FOPR", p + "|GROUP|FIELD|FOPRH|1",
                                        p + "|GROUP|G1|GOPR", p + "|GROUP|G1|GOPRH|1"}));
    // PAGE is a sibling after RESROOT, not a child of it.
    const XMLElement* page = m_doc->m_plotDefXml->FirstChildElement("RESROOT")->NextSiblingElement();
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->Name(), "PAGE");
    EXPECT_EQ(page->IntAttribute("PARAMCOUNT"), 1);
    EXPECT_EQ(m_doc->m_plotCount, 1);
    EXPECT_EQ(m_doc->m_pageCount, 1);

    // The cell: both cases' simulated curves as lines, the history as green markers on the same
    // scale, every value the summary's.
    ASSERT_EQ(m_doc->BuildCompositePage(), 0);
    ASSERT_EQ(m_doc->m_canvas.GetViewportCount(), 1);
    ASSERT_EQ(m_doc->m_canvas.GetViewport(0)->GetPlotObjectCount(), 8);
    const tlvPlotLine& fopr = Line(0, 0);
    EXPECT_EQ(fopr.m_name, "HIST5X5|FIELD|FOPR");
    EXPECT_EQ(fopr.m_yData, Summary(m_base, "GROUP", "FIELD", "FOPR"));
    EXPECT_EQ(fopr.m_xData.size(), fopr.m_yData.size());
    EXPECT_TRUE(fopr.m_lineStyle.m_visible);
    EXPECT_EQ(fopr.m_lineStyle.m_color, 0xff0000c8u);
    const tlvPlotLine& history = Line(0, 1);
    EXPECT_FALSE(history.m_lineStyle.m_visible);
    ASSERT_FALSE(history.m_pointStyles.empty());
    EXPECT_EQ(history.m_pointStyles[0].m_symbol, 4);
    EXPECT_EQ(history.m_pointStyles[0].m_border.m_color, 0xff008000u);
    // Equal limits on both ends let a marker's height be read against the simulated line; two axes
    // fitted separately would shift them.
    EXPECT_EQ(history.YAxis().m_min, fopr.YAxis().m_min);
    EXPECT_EQ(history.YAxis().m_max, fopr.YAxis().m_max);
    // The first case fills objects 0 to 3 (2 objects with 2 curves each), so object 4 is the
    // second case's first curve.
    const tlvPlotLine& permFopr = Line(0, 4);
    EXPECT_EQ(permFopr.m_name, "HIST5X5-PERM800|FIELD|FOPR");
    EXPECT_EQ(permFopr.m_yData, Summary(m_perm, "GROUP", "FIELD", "FOPR"));
    // Proves the two cases really differ. Without it, a page that read one case twice could still
    // match both summaries.
    EXPECT_NE(permFopr.m_yData, fopr.m_yData);
    EXPECT_EQ(m_doc->GetTitle(), "曲线图(1/1)");
}

// Mode 2 makes one cell per object and quantity: 3 wells x 4 quantities = 12 cells. A page holds
// one well's 4 cells, so there are 12 / 4 = 3 pages.
TEST_F(CompositePage, ByObjectAndQuantityShowsOneWellPerPage)
{
    Select({m_base}, {}, {"P1", "P2", "I1"},
           {"OilProductionRate", "WaterCut", "LiquidProductionRate", "BottomHolePressure"}, false);
    m_doc->m_groupMode = 2;
    m_doc->m_pageRows = 2;
    ASSERT_EQ(m_doc->BuildCompositeDefinition(), 0);
    EXPECT_EQ(PlotGroups().size(), 12u);
    EXPECT_EQ(m_doc->m_plotsPerPage, 4);
    EXPECT_EQ(m_doc->m_pageCount, 3);
    // The page index counts from 0 and the title from 1: index 1 is the second well, P2, and reads
    // 2/3.
    m_doc->m_curPage = 1;
    ASSERT_EQ(m_doc->BuildCompositePage(), 0);
    EXPECT_EQ(m_doc->m_canvas.m_rows, 2);
    EXPECT_EQ(m_doc->m_canvas.m_columns, 2);
    ASSERT_EQ(m_doc->m_canvas.GetViewportCount(), 4);
    // Eleven characters cover "HIST5X5|P2|", so the check fixes the case and the well and leaves
    // the mnemonic free.
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(Line(v, 0).m_name.substr(0, 11), "HIST5X5|P2|");
    EXPECT_EQ(m_doc->GetTitle(), "曲线图(2/3)");
    m_view->grab().toImage().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/composite-page-well.png");

    // The water cut ends at 1, whatever its largest value.
    const tlvPlotLine& waterCut = Line(1, 0);
    ASSERT_EQ(waterCut.m_name, "HIST5X5|P2|WWCT");
    EXPECT_EQ(waterCut.YAxis().m_max, 1.0);
    EXPECT_EQ(waterCut.YAxis().m_tickCount, 3);
}

TEST_F(CompositePage, SevenCellsInATwoByThreeGridMakeTwoPagesTheLastWithOneCell)
{
    // Group G2 holds only the injector: its production curves and the group BHP ("FPR" is a
    // field vector) are not in the summary: they draw nothing, and the page names them.
    Select({m_base}, {"G2"}, {},
           {"LiquidProductionRate", "OilProductionRate", "WaterCut", "GasOilRatio", "BottomHolePressure",
            "TubingHeadPressure", "CumulativeOilProduction"},
           true);
    m_doc->m_groupMode = 0;
    // One object and seven quantities in mode 0 make seven cells; at 6 to a page that is 6 + 1 on
    // two pages.
    ASSERT_EQ(m_doc->BuildCompositeDefinition(), 0);
    EXPECT_EQ(m_doc->m_pagePlots, 6);
    EXPECT_EQ(m_doc->m_pageCount, 2);
    ASSERT_EQ(m_doc->BuildCompositePage(), 0);
    // The cells stay on the page even where their curves are missing, so gaps in the data do not
    // shift the grid.
    EXPECT_EQ(m_doc->m_canvas.GetViewportCount(), 6);
    m_doc->m_curPage = 1;
    ASSERT_EQ(m_doc->BuildCompositePage(), 0);
    EXPECT_EQ(m_doc->GetTitle(), "曲线图(2/2)");
    ASSERT_EQ(m_doc->m_canvas.GetViewportCount(), 1);
    EXPECT_EQ(m_doc->m_canvas.m_rows, 1) << "the last page's one cell takes the whole page";
    EXPECT_EQ(m_doc->m_canvas.m_columns, 1);
    EXPECT_EQ(m_doc->m_canvas.GetViewport(0)->GetPlotObjectCount(), 0);
    // The list holds just the curves of the page drawn last. Those missing on the first page are
    // gone from it, which shows that each page build starts the list anew.
    EXPECT_EQ(
        m_doc->m_missingCurves,
        std::vector<std::string>{"综合对比图：HIST5X5 的 G2 没有 GOPT(累积产油量)、GOPTH(累积产油量)，这些曲线未绘制"});

    // A page past the last draws no cell.
    m_doc->m_curPage = 2;
    // Such an index is no error: the call returns 0, and the canvas and the list of missing curves
    // are emptied instead of keeping the previous page.
    ASSERT_EQ(m_doc->BuildCompositePage(), 0);
    EXPECT_EQ(m_doc->m_canvas.GetViewportCount(), 0);
    EXPECT_TRUE(m_doc->m_missingCurves.empty());

    // The well BHP has no history vector: no history curve, and the pressure keeps its own
    // scale instead of stretching to zero.
    Select({m_base}, {}, {"P1"}, {"BottomHolePressure"}, true);
    // m_curPage is still 2 here and the new definition has one page. Building the definition has
    // to bring the index back to an existing page, or the next call would draw no cell.
    ASSERT_EQ(m_doc->BuildCompositeDefinition(), 0);
    ASSERT_EQ(m_doc->BuildCompositePage(), 0);
    ASSERT_EQ(m_doc->m_canvas.GetViewport(0)->GetPlotObjectCount(), 1);
    const tlvPlotLine& pressure = Line(0, 0);
    EXPECT_EQ(pressure.m_name, "HIST5X5|P1|WBHP");
    EXPECT_EQ(m_doc->m_missingCurves,
              std::vector<std::string>{"综合对比图：HIST5X5 的 P1 没有 WBHPH(压力)，这些曲线未绘制"});
    const std::vector<double> bhp = Summary(m_base, "WELL", "P1", "WBHP");
    // Guards the next line: min_element on an empty vector gives the end iterator, which must not
    // be dereferenced.
    ASSERT_FALSE(bhp.empty());
    // With a lowest pressure of 200 the axis would have to start above 100, so an axis stretched
    // to zero fails.
    EXPECT_GT(pressure.YAxis().m_min, 0.5 * *std::min_element(bhp.begin(), bhp.end()));
}

// A valid definition is built first, so that there is one plot group to keep or lose in the steps
// that follow.
TEST_F(CompositePage, BrokenSelectionsKeepTheDefinitionAndNothingToGroupClearsIt)
{
    Select({m_base}, {"G1"}, {}, {"WaterCut"}, false);
    m_doc->m_groupMode = 1;
    ASSERT_EQ(m_doc->BuildCompositeDefinition(), 0);
    ASSERT_EQ(PlotGroups().size(), 1u);

    // Takes one top-level section out of the selection. The section must be there, because
    // DeleteChild needs a real child.
    auto without = [this](const char* element) {
        XMLElement* root = m_doc->m_selectionXml->FirstChildElement();
        root->DeleteChild(root->FirstChildElement(element));
    };
    struct Broken {
        const char* missing;
        int code;
    };
    for (const Broken broken : {Broken{"SOURCE", -2}, Broken{"OBJECT", -3}, Broken{"PARAM", -4}}) {
        SCOPED_TRACE(broken.missing);
        // The selection is written in full again each round, so exactly one section is missing and
        // its own code comes back.
        Select({m_base}, {"G1"}, {}, {"WaterCut"}, false);
        without(broken.missing);
        EXPECT_EQ(m_doc->BuildCompositeDefinition(), broken.code);
        // The old group survives, which means the sections are checked before the definition is
        // replaced.
        EXPECT_EQ(PlotGroups().size(), 1u);
    }
    m_doc->m_selectionXml->Clear();
    EXPECT_EQ(m_doc->BuildCompositeDefinition(), -1);
    EXPECT_EQ(PlotGroups().size(), 1u);

    // By object with no group or well chosen: nothing to group, and the old definition is gone.
    Select({m_base}, {}, {}, {"WaterCut"}, false);
    // The code is the same -1 as for an empty document, but here the old definition is cleared. A
    // caller cannot tell from the code alone whether the earlier plots still exist.
    EXPECT_EQ(m_doc->BuildCompositeDefinition(), -1);
    EXPECT_TRUE(PlotGroups().empty());
    EXPECT_EQ(m_doc->BuildCompositePage(), -1);
    EXPECT_EQ(m_doc->m_canvas.GetViewportCount(), 0);

    // A case that is no longer loaded, or a case id that is not a number, draws nothing.
    Select({m_base + 100}, {"G1"}, {}, {"WaterCut"}, false);
    m_doc->m_selectionXml->FirstChildElement()
        ->FirstChildElement("SOURCE")
        ->InsertNewChildElement("SRCITEM")
        ->SetAttribute("MODELID", "x1");
    // The definition is built from the selection without looking the cases up. The missing case
    // shows when the page is drawn, and then as an empty cell, not as an error.
    ASSERT_EQ(m_doc->BuildCompositeDefinition(), 0);
    ASSERT_EQ(m_doc->BuildCompositePage(), 0);
    ASSERT_EQ(m_doc->m_canvas.GetViewportCount(), 1);
    EXPECT_EQ(m_doc->m_canvas.GetViewport(0)->GetPlotObjectCount(), 0);
}

// Mode 1 makes one cell per object: FIELD and P1 on pages of 1 x 1 give two pages.
TEST_F(CompositePage, StoredCurveStylesSurvivePageTurnsAndRegrouping)
{
    Select({m_base, m_perm}, {"FIELD"}, {"P1"}, {"OilProductionRate", "WaterCut"}, true);
    m_doc->m_groupMode = 1;
    m_doc->m_pageRows = 1;
    m_doc->m_pageCols = 1;
    ASSERT_EQ(m_doc->BuildCompositeDefinition(), 0);
    ASSERT_EQ(m_doc->m_pageCount, 2);
    ASSERT_EQ(m_doc->BuildCompositePage(), 0);
    m_view->grab().toImage().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/composite-page1.png");
    // Counts data points hidden by a legend; none may be.
    EXPECT_EQ(pagetest::PointsUnderLegends(*m_doc->m_canvas.GetViewport(0)), 0);

    // What the settings dialog does on OK: the style reaches the curve, the page keeps it.
    auto* line = static_cast<tlvPlotLine*>(m_doc->m_canvas.GetViewport(0)->GetPlotObject(0));
    ASSERT_EQ(line->m_name, "HIST5X5|FIELD|FOPR");
    line->m_lineStyle.m_width = 3;
    line->m_lineStyle.m_color = 0xffff0000;
    ASSERT_EQ(m_doc->StoreCurveStyles(0), 0);
    // The page has one viewport, so index 5 does not exist; the call still returns 0.
    EXPECT_EQ(m_doc->StoreCurveStyles(5), 0);
    // Styles are filed under the curve's name, that is case, object and mnemonic, with no page or
    // cell in it. This is what lets a style follow its curve through the rebuilds below.
    ASSERT_NE(m_doc->m_curveStyles->Find("HIST5X5|FIELD|FOPR"), nullptr);

    // Turning the page and back builds the curves again, so the width and colour can come just
    // from the stored styles and not from the line changed above.
    m_doc->m_curPage = 1;
    ASSERT_EQ(m_doc->BuildCompositePage(), 0);
    m_doc->m_curPage = 0;
    ASSERT_EQ(m_doc->BuildCompositePage(), 0);
    EXPECT_EQ(Line(0, 0).m_lineStyle.m_width, 3u);
    EXPECT_EQ(Line(0, 0).m_lineStyle.m_color, 0xffff0000u);
    // A second curve in the same cell, whose style was never changed, keeps width 1: the stored
    // look must not spread to its neighbours.
    EXPECT_EQ(Line(0, 4).m_lineStyle.m_width, 1u);

    // Four quantities in one cell.
    {
        Select({m_base}, {}, {"P1"}, {"OilProductionRate", "WaterCut", "LiquidProductionRate", "BottomHolePressure"},
               true);
        m_doc->m_groupMode = 1;
        ASSERT_EQ(m_doc->BuildCompositeDefinition(), 0);
        ASSERT_EQ(m_doc->BuildCompositePage(), 0);
        m_view->grab().toImage().save(QString(PONDIX_TEST_OUTPUT_DIR) + "/composite-four.png");
        EXPECT_EQ(pagetest::PointsUnderLegends(*m_doc->m_canvas.GetViewport(0)), 0)
            << "four legend rows over the history points";
        // Puts the two-case selection back for the regrouping step. It takes effect with the next
        // BuildCompositeDefinition.
        Select({m_base, m_perm}, {"FIELD"}, {"P1"}, {"OilProductionRate", "WaterCut"}, true);
    }
    // By quantity the curve moves into another cell and keeps its look there.
    m_doc->m_groupMode = 0;
    // The style has by now also outlived a definition without the FIELD object, so rebuilding must
    // not discard styles whose curves are absent for a while.
    ASSERT_EQ(m_doc->BuildCompositeDefinition(), 0);
    ASSERT_EQ(m_doc->BuildCompositePage(), 0);
    EXPECT_EQ(Line(0, 0).m_name, "HIST5X5|FIELD|FOPR");
    EXPECT_EQ(Line(0, 0).m_lineStyle.m_width, 3u);
}
