#include "canvas/tlvPlotScatter.h"
#include "canvas/tlvMapLabels.h"
#include "canvas/tlvShapePolygon.h"
#include "canvas/tlvViewport.h"
#include "geometry/tlvGContour.h"
#include "geometry/tlvGsKriging.h"
#include "tests/canvas/support/tlvRecordingRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace talven::canvas;
using talven::canvas::testing::tlvRecordingRenderer;
using talven::utils::tlvGsKriging;

namespace {

// Keeps the points and colours of every gradient fill.
class GradientRecorder : public tlvRecordingRenderer {
public:
    struct Fill {
        std::vector<int> xs, ys;
        std::uint32_t centre;
        std::vector<std::uint32_t> edges;
    };
    void FillPolygonGradient(const std::vector<int>& xs, const std::vector<int>& ys, std::uint32_t centre,
                             const std::vector<std::uint32_t>& edges) override
    {
        m_fills.push_back({xs, ys, centre, edges});
        tlvRecordingRenderer::FillPolygonGradient(xs, ys, centre, edges);
    }
    std::vector<Fill> m_fills;
};

class ScatterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tlvGsKriging::SetMessageStream(&m_solverNotes);
        m_plot = static_cast<tlvPlotScatter*>(m_viewport.CreatePlotObject(tlvPlotObject::KIND_SCATTER));
        ASSERT_NE(m_plot, nullptr);
        // World coordinates equal screen pixels.
        m_plot->SetRanges(0, 400, 300, 0);
        m_plot->UpdateTransform();
    }
    void TearDown() override { tlvGsKriging::SetMessageStream(&std::cerr); }

    void SetBox(double xMin, double yMax, double xMax, double yMin, int nx, int ny)
    {
        m_plot->m_surfaceXMin = xMin;
        m_plot->m_surfaceYMax = yMax;
        m_plot->m_surfaceXMax = xMax;
        m_plot->m_surfaceYMin = yMin;
        m_plot->m_nx = nx;
        m_plot->m_ny = ny;
        ASSERT_EQ(m_plot->BuildSurfaceGrid(), 0);
    }

    void SetSamples(const std::vector<double>& xs, const std::vector<double>& ys, const std::vector<double>& values)
    {
        m_plot->SetData(xs, ys);
        m_plot->m_sampleValues = values;
    }

    // The given samples followed by count far-away ones on the line y = at, x from at on.
    void SetSamplesWithFarOnes(std::vector<double> xs, std::vector<double> ys, std::vector<double> values,
                               int count, double at, double value)
    {
        for (int k = 0; k < count; ++k) {
            xs.push_back(at + k);
            ys.push_back(at);
            values.push_back(value);
        }
        SetSamples(xs, ys, values);
    }

    std::ostringstream m_solverNotes;
    tlvViewport m_viewport{1, 0, 0, 400, 300};
    tlvPlotScatter* m_plot = nullptr;
};

} // namespace

TEST_F(ScatterTest, FactoryBuildsKindFourWithItsDefaults)
{
    EXPECT_EQ(m_plot->GetPlotKind(), 4);
    EXPECT_EQ(m_plot->m_nx, 50);
    EXPECT_EQ(m_plot->m_ny, 50);
    EXPECT_EQ(m_plot->m_levelCount, 10);
    EXPECT_FALSE(m_plot->m_contourLineStyle.m_visible);
    EXPECT_EQ(m_plot->m_contourLineStyle.m_color, 0xffa8a8a8u);
    EXPECT_EQ(m_plot->m_contourLabelFont.m_fontSize, 6);
}

TEST_F(ScatterTest, TwoByTwoGridPutsTheNodesOnTheBoxCorners)
{
    SetBox(10, 90, 50, 20, 2, 2);
    EXPECT_EQ(m_plot->m_nodeX, (std::vector<double>{10, 50, 10, 50}));
    EXPECT_EQ(m_plot->m_nodeY, (std::vector<double>{90, 90, 20, 20}));
    EXPECT_EQ(m_plot->m_nodeColors, (std::vector<std::uint32_t>(4, 0xffffffu)));
    EXPECT_DOUBLE_EQ(m_plot->m_dy, -70.0);

    // Steps that do not divide the box evenly still end exactly on it.
    SetBox(0.1, 0.7, 0.3, 0.1, 7, 3);
    EXPECT_EQ(m_plot->m_nodeX[6], 0.3);
    EXPECT_EQ(m_plot->m_nodeY[14], 0.1);
    m_plot->m_nx = 1;
    EXPECT_EQ(m_plot->BuildSurfaceGrid(), -1);
}

TEST_F(ScatterTest, TwentySamplesAreKrigedTogetherAndReturnedAtTheirNodes)
{
    // Samples on nodes of a 5 x 5 grid over 0..40: with nugget 0 each such node takes its sample.
    SetBox(0, 40, 40, 0, 5, 5);
    std::vector<double> xs, ys, values;
    for (int k = 0; k < 20; ++k) {
        xs.push_back(10.0 * (k % 5));
        ys.push_back(10.0 * (k / 5));
        values.push_back(k * 1.5);
    }
    SetSamples(xs, ys, values);
    tlvGsKriging kriging(20, 0.0, 30);
    ASSERT_EQ(m_plot->KrigeSurface(kriging), 0);
    EXPECT_EQ(kriging.GetSamples().size(), 20u);
    for (int k = 0; k < 20; ++k) {
        // Sample k at (x, y) is node (row (40 - y) / 10, column x / 10).
        const std::size_t node = std::size_t(k % 5) + std::size_t(4 - k / 5) * 5;
        EXPECT_NEAR(m_plot->m_nodeValues[node], values[std::size_t(k)], 1e-6) << k;
    }
    EXPECT_NEAR(m_plot->m_valueMax, 28.5, 1e-6);
}

TEST_F(ScatterTest, TwentyOneSamplesAreKrigedLocally)
{
    // Radius: half the diagonal of a 10 x 10 box. Node (0, 0) sees only the two near samples
    // and takes their mean; node (10, 10) sees none.
    SetBox(0, 10, 10, 0, 2, 2);
    SetSamplesWithFarOnes({0, 0.5}, {0, 0}, {4, 6}, 19, 1000, 100);
    tlvGsKriging kriging(20, 0.001, 5);
    ASSERT_EQ(m_plot->KrigeSurface(kriging), 0);
    EXPECT_TRUE(kriging.GetSamples().empty()) << "the caller's interpolator only lends its model";
    // Nodes: (0, 10), (10, 10), (0, 0), (10, 0).
    EXPECT_DOUBLE_EQ(m_plot->m_nodeValues[2], 5.0);
    EXPECT_DOUBLE_EQ(m_plot->m_nodeValues[1], 0.01);

    // Four or more samples in reach: a local kriging, which reproduces a sample under its node.
    SetBox(0, 10, 10, 0, 2, 2);
    SetSamplesWithFarOnes({0, 1, 2, 0, 1}, {0, 0, 0, 1, 1}, {9, 3, 2, 4, 5}, 16, 500, 0);
    tlvGsKriging model(20, 0.0, 5);
    ASSERT_EQ(m_plot->KrigeSurface(model), 0);
    EXPECT_NEAR(m_plot->m_nodeValues[2], 9.0, 1e-6);
    EXPECT_DOUBLE_EQ(m_plot->m_valueMin, 0.01);
}

TEST_F(ScatterTest, FlatSurfaceKeepsThePreviousContours)
{
    SetBox(0, 40, 40, 0, 5, 5);
    m_plot->m_nodeValues.assign(25, 0.0);
    m_plot->m_nodeValues[12] = 10.0;
    ASSERT_EQ(m_plot->ComputeContours(), 0);
    const std::size_t lines = m_plot->GetContour().GetLines().size();
    ASSERT_GT(lines, 0u);
    // The contours sit in world coordinates around the peak at (20, 20).
    for (const auto& [x, y] : m_plot->GetContour().GetLines()[0].GetPoints())
        EXPECT_LT(std::hypot(x - 20, y - 20), 10.0 + 1e-9);
    m_plot->m_nodeValues.assign(25, 3.0);
    ASSERT_EQ(m_plot->ComputeContours(), 0);
    EXPECT_EQ(m_plot->GetContour().GetLines().size(), lines);
}

TEST_F(ScatterTest, ColourTableSpansTheNodeValues)
{
    SetBox(0, 40, 40, 0, 3, 3);
    m_plot->m_nodeValues = {1, 2, 3, 4, 5, 6, 7, 8, 19};
    m_plot->SetColorNodeCount(4);
    EXPECT_EQ(m_plot->m_colorTable.m_minValue, 1.0);
    EXPECT_EQ(m_plot->m_colorTable.m_maxValue, 19.0);
    EXPECT_EQ(m_plot->m_colorTable.m_nodeCount, 4);
    for (std::size_t k = 0; k < 9; ++k)
        EXPECT_EQ(m_plot->m_nodeColors[k], m_plot->m_colorTable.GetColor(m_plot->m_nodeValues[k]).GetPacked());
    m_plot->m_nodeValues[8] = 9;
    m_plot->RebuildColorTable();
    EXPECT_EQ(m_plot->m_colorTable.m_maxValue, 9.0);
    EXPECT_EQ(m_plot->m_colorTable.m_nodeCount, 4);
}

TEST_F(ScatterTest, OutlineIsTheHullPushedOutAndClosed)
{
    SetSamples({0, 10, 10, 0, 5}, {0, 0, 10, 10, 5}, {1, 2, 3, 4, 5});
    m_plot->BuildSampleOutline();
    m_plot->BuildSampleOutline(); // a second build replaces the first
    ASSERT_EQ(m_plot->m_region->Size(), 1u);
    const tlvShapePolygon* outline = m_plot->m_region->Find(1);
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->m_closed);
    // Four hull corners plus the closing point, each moved out from the centre (5, 5) by a tenth
    // of the mean corner distance.
    ASSERT_EQ(outline->m_vertices.size(), 5u);
    const double pushed = std::hypot(5.0, 5.0) * 1.1;
    for (const auto& v : outline->m_vertices)
        EXPECT_NEAR(std::hypot(v.x - 5, v.y - 5), pushed, 1e-9);
    EXPECT_EQ(outline->m_vertices.front().x, outline->m_vertices.back().x);
}

TEST_F(ScatterTest, FitCoversTheBoxAndTheSamples)
{
    SetBox(0, 40, 40, 0, 3, 3);
    SetSamples({-10, 20}, {5, 60}, {1, 2});
    m_plot->m_paddingRatio = 0.1;
    m_plot->FitToData();
    // x from -10 to 40 and y from 0 to 60, widened by a tenth of each width on both sides.
    EXPECT_DOUBLE_EQ(m_plot->m_transform.m_xMin, -15.0);
    EXPECT_DOUBLE_EQ(m_plot->m_transform.m_xMax, 45.0);
    EXPECT_DOUBLE_EQ(m_plot->m_transform.m_yMin, -6.0);
    EXPECT_DOUBLE_EQ(m_plot->m_transform.m_yMax, 66.0);
}

TEST_F(ScatterTest, HiddenContoursDrawTheGradientCellsOnly)
{
    GradientRecorder renderer;
    m_plot->Draw(renderer);
    EXPECT_TRUE(renderer.m_calls.empty()) << "nothing without nodes";

    SetBox(100, 100, 300, 200, 3, 2);
    m_plot->m_nodeValues = {0, 1, 2, 3, 4, 5};
    m_plot->SetColorNodeCount(5);
    m_plot->m_showNodeValues = true;
    m_plot->Draw(renderer);
    ASSERT_EQ(renderer.m_fills.size(), 2u);
    EXPECT_EQ(renderer.Count("FloodFill"), 0);
    EXPECT_EQ(renderer.Count("DrawRectOutline"), 0);
    EXPECT_EQ(renderer.Count("SetGradientColors"), 1);
    // The first cell: corners (100, 100) to (200, 200), grown a pixel right, up and down, with
    // the midpoints between them; corners in their node colour, midpoints and centre in the
    // colour of the mean value.
    const GradientRecorder::Fill& cell = renderer.m_fills[0];
    EXPECT_EQ(cell.xs, (std::vector<int>{100, 150, 201, 201, 201, 150, 100, 100}));
    EXPECT_EQ(cell.ys, (std::vector<int>{99, 99, 99, 150, 201, 201, 201, 150}));
    const auto colour = [&](double v) { return m_plot->m_colorTable.GetColor(v).GetPacked(); };
    EXPECT_EQ(cell.edges, (std::vector<std::uint32_t>{colour(0), colour(0.5), colour(1), colour(2.5), colour(4),
                                                      colour(3.5), colour(3), colour(1.5)}));
    EXPECT_EQ(cell.centre, colour(2.0));
    // Node values in "%.2f", left and top aligned.
    const std::vector<std::string> texts = renderer.Texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[5], "5.00");
}

TEST_F(ScatterTest, VisibleContoursAreFramedBandFilledAndLabelled)
{
    SetBox(100, 100, 300, 200, 5, 5);
    m_plot->m_nodeValues.assign(25, 0.0);
    m_plot->m_nodeValues[12] = 8.0;
    m_plot->m_levelCount = 3;
    m_plot->SetColorNodeCount(5);
    m_plot->ComputeContours();
    m_plot->m_contourLineStyle.m_visible = true;
    m_plot->m_showContourLabels = true;
    tlvRecordingRenderer renderer;
    m_plot->Draw(renderer);
    EXPECT_EQ(renderer.Count("DrawRectOutline"), 1);
    EXPECT_EQ(renderer.Count("DrawRect"), 1);
    // The recording renderer reads every pixel as 0, so every node and midpoint whose colour
    // is not 0 is filled.
    EXPECT_EQ(renderer.Count("FloodFill"), 25 + 20);
    EXPECT_EQ(renderer.Count("GetPixel"), 45);
    const auto labels = renderer.Calls("DrawTextRotated");
    ASSERT_EQ(labels.size(), m_plot->GetContour().GetLines().size());
    EXPECT_EQ(labels[0].text, "4.0000");
}

TEST_F(ScatterTest, InAViewportTheContourLevelsAreSetOnPlatesInsideTheOutline)
{
    SetBox(0, 300, 400, 0, 9, 9);
    m_plot->m_nodeValues.assign(81, 0.0);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            m_plot->m_nodeValues[std::size_t(r * 9 + c)] = c;
    m_plot->m_levelCount = 4;
    m_plot->SetColorNodeCount(5);
    m_plot->ComputeContours();
    m_plot->m_contourLineStyle.m_visible = true;
    m_plot->m_showContourLabels = true;
    // Levels 2.67, 5.33 and 8 run down x = 133, 267 and 400; an outline over the left half
    // leaves the last two no place inside it.
    SetSamples({10, 210, 210, 10}, {10, 10, 290, 290}, {0, 0, 0, 0});
    m_plot->BuildSampleOutline();
    m_plot->m_clipToRegion = true;
    ASSERT_EQ(m_plot->GetContour().GetLines().size(), 3u);

    tlvRecordingRenderer renderer;
    renderer.m_charWidth = 6;
    renderer.m_textHeight = 8;
    m_viewport.Draw(renderer);
    for (const auto& call : renderer.Calls("DrawTextRotated"))
        EXPECT_TRUE(call.text != "2.6667" && call.text != "5.3333")
            << call.text << " drawn along its line, off the plates";
    const tlvMapLabels& labels = m_viewport.m_mapLabels;
    ASSERT_EQ(labels.GetPlaced().size(), 1u);
    EXPECT_EQ(labels.GetPlaced()[0].text, "2.6667");
    EXPECT_EQ(labels.GetLeftOutCount(), 2u);
    const auto& box = labels.GetPlaced()[0].box;
    EXPECT_LT(box.left, 133);
    EXPECT_GT(box.right, 133) << "on its line";
}

TEST_F(ScatterTest, ClippedToTheOutlineTheDrawIsWrappedInTheRegionClip)
{
    SetBox(100, 100, 300, 200, 2, 2);
    m_plot->m_nodeValues = {1, 2, 3, 4};
    m_plot->SetColorNodeCount(3);
    SetSamples({120, 280, 200}, {110, 110, 190}, {1, 2, 3});
    m_plot->BuildSampleOutline();
    m_plot->m_clipToRegion = true;
    m_plot->m_showSampleValues = true;
    tlvRecordingRenderer renderer;
    m_plot->Draw(renderer);
    const std::vector<std::string> ops = renderer.Ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front(), "PushClip");
    EXPECT_EQ(ops.back(), "PopClip");
    EXPECT_EQ(renderer.Count("ClipToPolygons"), 1);
    EXPECT_EQ(renderer.Texts(), (std::vector<std::string>{"1.0000", "2.0000", "3.0000"}));
}
