// Lorenz and dispersity pages on cases built without the indices and on unknown cases.

#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "pages/CpondixDoc.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/support/SharedData.h"

#include <gtest/gtest.h>

using talven::canvas::tlvPlotLine;

namespace {

// A fresh global manager around each test keeps case ids and loaded data from leaking between
// tests.
class LorenzPage : public testing::Test {
protected:
    void SetUp() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }
    void TearDown() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }

    // Returns the id of the small fixture case, with the loader's output swallowed. Callers check
    // that it is above 0 before they use it.
    static int OpenPlainCase()
    {
        testing::internal::CaptureStdout();
        const int id = OpenModel((testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.DATA").string(), 1, "eisx", {});
        testing::internal::GetCapturedStdout();
        return id;
    }
};

// Reads the first object of the first viewport with unchecked access and an unchecked cast, so a
// page must have been built successfully before this is called.
const tlvPlotLine& Line(const CpondixDoc& document)
{
    return *static_cast<const tlvPlotLine*>(document.m_canvas.GetViewport(0)->GetPlotObject(0));
}

} // namespace

TEST_F(LorenzPage, ACaseWithoutLorenzArraysShowsAnEmptyLineOnUnitAxes)
{
    const int id = OpenPlainCase();
    ASSERT_GT(id, 0);
    CpondixDoc unknown;
    // Only id was opened, so id + 1 is unknown. The failed build must leave the page untouched,
    // with neither a type nor a viewport.
    EXPECT_EQ(unknown.BuildLorenzPlot(id + 1), -1);
    EXPECT_EQ(unknown.m_plotType, PT_NONE);
    EXPECT_EQ(unknown.m_canvas.GetViewportCount(), 0);

    CpondixDoc document;
    ASSERT_EQ(document.BuildLorenzPlot(id), 0);
    EXPECT_EQ(document.m_plotType, PT_LORENZ);
    EXPECT_EQ(document.m_modelId, id);
    // The time steps are filled even though the case has no curve to show.
    EXPECT_FALSE(document.m_timeSteps.empty());
    ASSERT_EQ(document.m_canvas.GetViewportCount(), 1);
    // Held across the refresh below, so RefreshPlot has to update this same line and not create
    // another.
    const tlvPlotLine& line = Line(document);
    EXPECT_TRUE(line.m_xData.empty());
    EXPECT_TRUE(line.m_yData.empty());
    EXPECT_EQ(line.XAxis().m_min, 0.0);
    EXPECT_EQ(line.XAxis().m_max, 1.0);
    EXPECT_EQ(line.YAxis().m_min, 0.0);
    EXPECT_EQ(line.YAxis().m_max, 1.0);
    EXPECT_EQ(line.m_legend.GetName(), "洛伦兹曲线");
    EXPECT_TRUE(document.GetTitle().empty()) << "the window keeps the title it was given";

    // Coefficient mode through the refresh: new titles, still no point, the curve's label kept.
    document.m_lorenzMode = 1;
    // The refresh changes the axis titles but not the legend, which keeps the name given when the
    // page was built.
    EXPECT_EQ(document.RefreshPlot(), 0);
    EXPECT_EQ(line.XAxis().m_title.m_text, "Time(Days)");
    EXPECT_EQ(line.YAxis().m_title.m_text, "Lorenz Coef");
    EXPECT_TRUE(line.m_xData.empty());
    EXPECT_EQ(line.m_legend.GetName(), "洛伦兹曲线");
    // A builder in coefficient mode labels the line for it.
    CpondixDoc coefficients;
    coefficients.m_lorenzMode = 1;
    // The mode is set before the build here, and that is when the legend name is chosen.
    ASSERT_EQ(coefficients.BuildLorenzPlot(id), 0);
    EXPECT_EQ(Line(coefficients).m_legend.GetName(), "洛伦兹系数");
}

TEST_F(LorenzPage, TheDispersityCurveReplacesWhatThePageShowed)
{
    const int id = OpenPlainCase();
    ASSERT_GT(id, 0);
    CpondixDoc document;
    ASSERT_EQ(document.BuildLorenzPlot(id), 0);
    document.PlotDispersityCurve("分散度", {100.0, 200.0}, {0.5, 0.25}, "时间");
    // One viewport with one object shows that the Lorenz line was removed and not joined by the
    // new curve.
    ASSERT_EQ(document.m_canvas.GetViewportCount(), 1);
    ASSERT_EQ(document.m_canvas.GetPlotObjectCount(), 1);
    // Fetched only after the replacement, since a reference to the earlier line would not survive
    // it.
    const tlvPlotLine& line = Line(document);
    EXPECT_EQ(line.m_xData, (std::vector<double>{100.0, 200.0}));
    EXPECT_EQ(line.m_yData, (std::vector<double>{0.5, 0.25}));
    EXPECT_EQ(line.XAxis().m_title.m_text, "时间");
    EXPECT_EQ(line.YAxis().m_title.m_text, "分散度");
    // Strict comparisons: the axis reaches beyond the data on both sides, so the points at 100 and
    // 200 do not sit on the frame.
    EXPECT_LT(line.XAxis().m_min, 100.0);
    EXPECT_GT(line.XAxis().m_max, 200.0);
}
