/*
 * Checks the streamline map page against connections worked out by hand from a small two-step
 * case. Each test opens the case in a fresh model manager, builds or refreshes a document and then
 * reads the plot object, the source filter or the pixels of the grabbed view. The document's
 * fields act as the user's choices, and take effect on the plot at the next refresh.
 */
#include "canvas/tlvPlotStreamLine.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "platform/ScriptedPrompts.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/pages/StreamlineFixture.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>

#include <QImage>

using talven::canvas::tlvPlotStreamLine;

namespace {

// One connection as names and value, for comparing with a list worked by hand.
struct Connection {
    std::string from, to;
    double value;
    bool operator==(const Connection&) const = default;
};

void PrintTo(const Connection& c, std::ostream* out)
{
    *out << c.from << "->" << c.to << "=" << c.value;
}

// The case folder is a member, so it exists before SetUp opens the deck, and TearDown drops the
// loaded models before the folder goes away. The new manager also restarts the case ids, which is
// why opening the deck must give 1.
class StreamlinePage : public testing::Test {
protected:
    void SetUp() override
    {
        g_resModelManager = std::make_shared<tlvResModelManager>();
        ASSERT_EQ(OpenModel(m_case.DataFile(), 1, "eixl", {}), 1);
    }
    void TearDown() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }

    // The cast is unchecked, so a map must have been built first. The reference is into the
    // document's own plot object and must not outlive the document.
    static tlvPlotStreamLine& Plot(const CpondixDoc& doc)
    {
        return *static_cast<tlvPlotStreamLine*>(doc.m_canvas.GetViewport(0)->FindPlotObjectByName("WELLCONN"));
    }
    // A pair holds indexes into the point labels, not names. The at() calls throw on an index out
    // of range instead of comparing garbage.
    static std::vector<Connection> Connections(const CpondixDoc& doc)
    {
        const tlvPlotStreamLine& plot = Plot(doc);
        std::vector<Connection> list;
        for (const auto& pair : plot.m_pairs)
            list.push_back({plot.m_pointLabels.at(pair.m_from), plot.m_pointLabels.at(pair.m_to), pair.m_first});
        return list;
    }
    // The assertion leaves only this helper when the name is missing; the calling test goes on
    // with the filter unchanged.
    static void SetChecked(CpondixDoc& doc, const std::string& name, bool checked)
    {
        ASSERT_NE(doc.m_sourceFilter.Find(name), nullptr) << name;
        *doc.m_sourceFilter.Find(name) = checked;
    }

    testsupport::StreamlineCase m_case;
};

} // namespace

TEST_F(StreamlinePage, ConnectionsAreTheDistinctPairsValuedByTheirFirstValidStreamline)
{
    CpondixDoc doc;
    ASSERT_EQ(doc.BuildStreamlineMap(1, "SWAT"), 0);
    EXPECT_EQ(doc.m_plotType, PT_STREAMLINE);
    EXPECT_EQ(doc.GetTitle(), "SWAT");
    EXPECT_EQ(doc.m_timeSteps.size(), 2u);
    // The grid is 3 x 2 x 2, so 12 cells.
    EXPECT_EQ(doc.m_nx * doc.m_ny * doc.m_nz, 12);
    const tlvPlotStreamLine& plot = Plot(doc);
    EXPECT_EQ(plot.m_streamLines.size(), 5u);
    // The range takes in the 0.0 that is not valid as a connection value: the step's values run
    // from 0.0 to 2.0.
    EXPECT_DOUBLE_EQ(doc.m_streamMin, 0.0);
    EXPECT_DOUBLE_EQ(doc.m_streamMax, 2.0);
    EXPECT_EQ(plot.m_colorTable.GetNodeCount(), 100u);

    // End points in order of first appearance, each where it was first met; PROD ends the first
    // streamline before it starts the last, so it keeps the end marker.
    EXPECT_EQ(plot.m_pointLabels, (std::vector<std::string>{"INJ", "PROD", "EXPAND", "COMPRESS"}));
    // PROD is met at the end of the first streamline, x = 100, and EXPAND at the end of the third,
    // x = 500.
    EXPECT_DOUBLE_EQ(plot.m_xData[1], 100.0);
    EXPECT_DOUBLE_EQ(plot.m_xData[2], 500.0);
    EXPECT_EQ(plot.m_pointStyles[0].m_symbol, 3);
    EXPECT_EQ(plot.m_pointStyles[0].m_border.m_color, 0xffff0000u);
    EXPECT_EQ(plot.m_pointStyles[1].m_symbol, 0);
    EXPECT_EQ(plot.m_pointStyles[1].m_border.m_color, 0xff0000ffu);
    EXPECT_EQ(plot.m_pairMarker.m_border.m_color, 0xff000000u) << "the connection outline is opaque";

    // Worked by hand from the fixture: two INJ->PROD streamlines give one connection valued 0.3;
    // the INJ->EXPAND pair's first value is 0, so its second (2.0) gives the connection.
    const std::vector<Connection> all{{"INJ", "PROD", 0.3}, {"INJ", "EXPAND", 2.0}, {"PROD", "COMPRESS", 0.7}};
    EXPECT_EQ(Connections(doc), all);
    // The filter lists every end point, the boundaries EXPAND and COMPRESS as well as the two
    // wells.
    EXPECT_EQ(doc.m_sourceFilter.Size(), 4u);

    // With invalid values no longer hidden, the first streamline of a pair decides even when its
    // value is 0, so INJ->EXPAND falls from 2.0 to 0.0.
    doc.m_connHideInvalid = 0;
    doc.RefreshPlot();
    EXPECT_EQ(Connections(doc),
              (std::vector<Connection>{{"INJ", "PROD", 0.3}, {"INJ", "EXPAND", 0.0}, {"PROD", "COMPRESS", 0.7}}));
}

TEST_F(StreamlinePage, TheSourceFilterRemovesOnlyTheConnectionsOfUncheckedWells)
{
    CpondixDoc doc;
    ASSERT_EQ(doc.BuildStreamlineMap(1, "SWAT"), 0);
    // INJ is an end of two of the three connections, so only PROD->COMPRESS is left.
    SetChecked(doc, "INJ", false);
    doc.RefreshPlot();
    EXPECT_EQ(Connections(doc), (std::vector<Connection>{{"PROD", "COMPRESS", 0.7}}));
    EXPECT_EQ(Plot(doc).m_streamLines.size(), 5u) << "the streamlines stay";

    // Switching the filter off brings all three back without touching the check marks, which count
    // again once it is switched on.
    doc.m_useSourceFilter = 0;
    doc.RefreshPlot();
    EXPECT_EQ(Connections(doc).size(), 3u);

    // The next step's names join the filter checked; the unchecked well stays unchecked.
    doc.m_useSourceFilter = 1;
    // Steps are indexed from 0, so this is the second one, with the single streamline PROD->INJ.
    doc.m_curTimeStep = 1;
    doc.RefreshPlot();
    EXPECT_EQ(Plot(doc).m_streamLines.size(), 1u);
    EXPECT_TRUE(Connections(doc).empty()) << "PROD->INJ touches the unchecked INJ";
    SetChecked(doc, "INJ", true);
    doc.RefreshPlot();
    EXPECT_EQ(Connections(doc), (std::vector<Connection>{{"PROD", "INJ", 0.9}}));
    // Both names of the second step were already listed, so nothing is added, and those of the
    // first step stay.
    EXPECT_EQ(doc.m_sourceFilter.Size(), 4u);
}

TEST_F(StreamlinePage, PagesThatCannotBeBuiltSayWhy)
{
    platform::ScopedScriptedPrompts prompts;
    CpondixDoc doc;
    // An empty property name and a case that is not loaded both fail silently and leave the page
    // without a type. Only a loaded case with no streamline steps gives a message.
    EXPECT_EQ(doc.BuildStreamlineMap(1, ""), -1);
    EXPECT_EQ(doc.BuildStreamlineMap(9, "SWAT"), -1);
    EXPECT_TRUE(prompts->Messages().isEmpty());
    EXPECT_EQ(doc.m_plotType, PT_NONE);

    // The same deck opened without the streamline letter "l" becomes case 2, a loaded case that
    // has no streamline data.
    ASSERT_EQ(OpenModel(m_case.DataFile(), 1, "eix", {}), 2);
    EXPECT_EQ(doc.BuildStreamlineMap(2, "SWAT"), -1);
    EXPECT_EQ(prompts->Messages(), QStringList{QString::fromUtf8("获取时间步错误，流线数据为空？")});
    EXPECT_EQ(doc.UpdateStreamlines(), -1) << "no streamline object was made";
}

TEST_F(StreamlinePage, TheViewDrawsStreamlinesNamesAndConnections)
{
    auto document = std::make_unique<CpondixDoc>();
    // The reference is taken before the pointer is moved into the view. The object itself stays
    // where it is, so doc is valid for as long as the view lives.
    CpondixDoc& doc = *document;
    CpondixView view(std::move(document));
    view.resize(1000, 700);
    doc.m_showConnections = 1;
    doc.m_connLabelVisible = 1;
    ASSERT_EQ(doc.BuildStreamlineMap(1, "SWAT"), 0);
    const QImage image = view.grab().toImage();
    image.save(QString(PONDIX_TEST_OUTPUT_DIR) + "/streamline-map.png");

    // The middle of the INJ->COMPRESS-free PROD->COMPRESS streamline's second segment is drawn
    // in the colour of its value.
    const tlvPlotStreamLine& plot = Plot(doc);
    // The last streamline runs through (100, 500), (150, 700) and (100, 900), so the point sampled
    // is (125, 800). The screen positions are read after the grab, when the plot has been laid out
    // at the view's size.
    const auto& line = plot.m_streamLines[4];
    const int x = (plot.ToScreenX(line.m_x[1]) + plot.ToScreenX(line.m_x[2])) / 2;
    const int y = (plot.ToScreenY(line.m_y[1]) + plot.ToScreenY(line.m_y[2])) / 2;
    const auto expected = plot.m_colorTable.GetColor(line.m_values[2]);
    const QColor shown = image.pixelColor(x, y);
    EXPECT_NEAR(shown.red(), expected.m_red, 40);
    EXPECT_NEAR(shown.green(), expected.m_green, 40);
    EXPECT_NEAR(shown.blue(), expected.m_blue, 40);
}

TEST_F(StreamlinePage, ARangeSetByTheUserStaysThroughStepsAndTheBarMarksValuesBeyondIt)
{
    auto document = std::make_unique<CpondixDoc>();
    CpondixDoc& doc = *document;
    CpondixView view(std::move(document));
    view.resize(1000, 700);
    ASSERT_EQ(doc.BuildStreamlineMap(1, "SWAT"), 0);
    tlvPlotStreamLine& plot = Plot(doc);
    view.grab();
    EXPECT_FALSE(plot.m_valuesBelowTable || plot.m_valuesAboveTable) << "the bar spans the step's values";

    // As the legend dialog leaves it: values from 0 to 2 under a bar from 0.5 to 1.5.
    plot.m_colorTable.m_minValue = 0.5;
    plot.m_colorTable.m_maxValue = 1.5;
    // The colours and labels are rebuilt by hand because changing the two limits alone does not
    // touch them.
    plot.m_colorTable.Build();
    plot.m_colorTable.BuildLabels();
    // This flag makes the refresh keep the limits; clearing it below lets the refresh put the
    // step's own range back.
    doc.m_userColorRange = 1;
    doc.RefreshPlot();
    const QImage image = view.grab().toImage();
    image.save(QString(PONDIX_TEST_OUTPUT_DIR) + "/streamline-map-set-range.png");
    EXPECT_TRUE(plot.m_valuesBelowTable);
    EXPECT_TRUE(plot.m_valuesAboveTable);
    // The arrows of the end colours stand below and above the vertical bar.
    const auto& box = plot.m_legendBox;
    ASSERT_TRUE(box.m_recorded);
    // qRgb sets the alpha bits, so both sides are masked to the 24 colour bits before they are
    // compared.
    const auto rgb = [](const talven::canvas::tlvColorRGBi& c) { return qRgb(c.m_red, c.m_green, c.m_blue); };
    const int middle = (box.m_left + box.m_right) / 2;
    // Screen y grows downward, so bottom + 4 lies under the bar, where the lowest colour belongs,
    // and top - 4 lies over it.
    EXPECT_EQ(image.pixel(middle, box.m_bottom + 4) & 0xffffff, rgb(plot.m_colorTable.m_nodeColors.front()) & 0xffffff);
    EXPECT_EQ(image.pixel(middle, box.m_top - 4) & 0xffffff, rgb(plot.m_colorTable.m_nodeColors.back()) & 0xffffff);

    // This step holds only the value 0.9, so a range taken from the data would not be 0.5 to 1.5.
    doc.m_curTimeStep = 1;
    doc.RefreshPlot();
    EXPECT_DOUBLE_EQ(plot.m_colorTable.m_minValue, 0.5);
    EXPECT_DOUBLE_EQ(plot.m_colorTable.m_maxValue, 1.5);

    doc.m_userColorRange = 0;
    doc.RefreshPlot();
    view.grab();
    EXPECT_DOUBLE_EQ(plot.m_colorTable.m_minValue, doc.m_streamMin);
    EXPECT_DOUBLE_EQ(plot.m_colorTable.m_maxValue, doc.m_streamMax);
    EXPECT_FALSE(plot.m_valuesBelowTable || plot.m_valuesAboveTable);
}
