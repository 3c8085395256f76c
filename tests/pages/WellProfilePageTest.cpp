/*
 * Checks the well profile page, which draws one column per parameter and one line per case over
 * the depth of a well's connections. The first test compares every plotted number with what OPM's
 * Python readers print for the same files, and is skipped where the shared data or the readers are
 * absent. The others use the small fixture case to pin down what happens with cases, wells and
 * names that do not exist, and check the value formulas directly. A page needs its report times
 * loaded before it is built.
 */
#include "canvas/tlvPlotAxis2D.h"
#include "canvas/tlvPlotLine.h"
#include "pages/CpondixDoc.h"
#include "pages/CpondixView.h"
#include "pages/pdxCurveSource.h"
#include "pages/pdxWellProfileSettings.h"
#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "results/tlvWellConnection.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <fstream>
#include <sstream>

using talven::canvas::tlvPlotLine;

namespace {

// The well's connections at one report step as OPM's readers give them: per connection its
// cell, XCON oil rate and pressure, the mean of its corner depths, PORO and PRESSURE.
constexpr const char* kReferenceScript = R"(
import sys
from opm.io.ecl import ERst, EGrid, EclFile
base, well, index = sys.argv[1], sys.argv[2], int(sys.argv[3])
rst = ERst(base + '.UNRST')
grid = EGrid(base + '.EGRID')
init = EclFile(base + '.INIT')
step = rst.report_steps[index]
ih = rst['INTEHEAD', step]
print('DATE %04d-%02d-%02d' % (ih[66], ih[65], ih[64]))
ncwmax, nzwelz, niconz, nxconz = ih[17], ih[27], ih[32], ih[34]
names = [str(n).strip() for n in rst['ZWEL', step]][::nzwelz]
w = names.index(well)
icon, xcon = rst['ICON', step], rst['XCON', step]
poro, pressure = init['PORO'], rst['PRESSURE', step]
for c in range(ncwmax):
    b = (w * ncwmax + c) * niconz
    if icon[b] == 0:
        continue
    i, j, k = icon[b + 1], icon[b + 2], icon[b + 3]
    x = (w * ncwmax + c) * nxconz
    z = grid.xyz_from_ijk(i - 1, j - 1, k - 1)[2]
    a = grid.active_index(i - 1, j - 1, k - 1)
    print('CONN %d,%d,%d' % (i, j, k), repr(float(xcon[x])), repr(float(xcon[x + 34])), repr(sum(z) / len(z)),
          repr(float(poro[a])), repr(float(pressure[a])))
)";

// The vectors run in parallel: entry i of each belongs to connection i, in the order the script
// prints them.
struct Reference {
    std::string date;
    std::vector<std::string> cells;
    std::vector<double> oil, pressure, depth, poro, restartPressure;
};

// Writes the script to a temporary folder, runs it and parses what it prints. base is the case
// path without an extension, and stepIndex counts the report steps from 0. If Python cannot be
// started or prints nothing, the result is empty, so callers must check the cells before
// comparing.
Reference RunReference(const std::string& base, const std::string& well, int stepIndex)
{
    const testsupport::TempDir folder("profile-opm");
    const std::string script = folder.File("profile.py");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before Python reads it.
    std::ofstream(script) << kReferenceScript;
    const std::string command = std::string(testsupport::kSystemPython) + " " + testsupport::ShellQuote(script) + " " +
                                testsupport::ShellQuote(base) + " " + well + " " + std::to_string(stepIndex);
    Reference reference;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return reference;
    std::string output;
    char buffer[4096];
    // fread gives 0 at the end of the output, which ends the loop. The pipe is read to its end
    // before pclose waits for the process.
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    pclose(pipe);
    std::istringstream in(output);
    std::string tag;
    // Each line starts with a tag. A cell such as "12,5,3" has no spaces and so is read as one
    // string.
    while (in >> tag) {
        if (tag == "DATE") {
            in >> reference.date;
        } else if (tag == "CONN") {
            std::string cell;
            // In the order printed: oil rate, connection pressure, depth, PORO, restart PRESSURE.
            // The script prints them with repr, whose digits give back the same double.
            double values[5];
            in >> cell >> values[0] >> values[1] >> values[2] >> values[3] >> values[4];
            reference.cells.push_back(cell);
            reference.oil.push_back(values[0]);
            reference.pressure.push_back(values[1]);
            reference.depth.push_back(values[2]);
            reference.poro.push_back(values[3]);
            reference.restartPressure.push_back(values[4]);
        }
    }
    return reference;
}

// Lines are named by case id and parameter key, as in "1#W:ORAT". Gives null when the column does
// not exist, the name is not in it or the object found is not a line, so tests can also use it to
// show that a line is missing.
tlvPlotLine* Line(const CpondixDoc& doc, int column, const std::string& name)
{
    const auto* viewport = doc.m_canvas.GetViewport(column);
    return viewport ? dynamic_cast<tlvPlotLine*>(viewport->FindPlotObjectByName(name)) : nullptr;
}

// A page on the given cases, well and keys at the report time whose text starts with date.
void SetUpPage(CpondixDoc& doc, const std::vector<int>& cases, const std::string& well,
               const std::vector<std::string>& keys)
{
    doc.m_plotType = PT_WELLPROFILE;
    // The order of the cases sets their palette colours, and the order of the keys sets the
    // columns from left to right.
    for (int id : cases)
        doc.m_wellProfile->AddCase(id);
    doc.m_wellProfile->m_wellName = well;
    for (const std::string& key : keys)
        doc.m_wellProfile->AddParam(key);
}

// Compares only the start of each text, so a step that also carries a time of day still matches
// its date. When several steps match, the last one wins; when none does, the current step stays as
// it was.
void ShowDate(CpondixDoc& doc, const std::string& date)
{
    for (std::size_t i = 0; i < doc.m_timeSteps.size(); ++i)
        if (doc.m_timeSteps[i].rfind(date, 0) == 0)
            doc.m_curTimeStep = static_cast<int>(i);
}

// A new manager for every test restarts the case ids at 1, which the tests rely on when they name
// cases by number.
class WellProfilePage : public testing::Test {
protected:
    void SetUp() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }
    void TearDown() override { g_resModelManager = std::make_shared<tlvResModelManager>(); }
};

} // namespace

TEST_F(WellProfilePage, Spe9ProducerProfilesEqualTheOpmReaders)
{
    SKIP_WITHOUT_SHARED_DATA();
    SKIP_WITHOUT_OPM_READERS();
    const std::string base = (testsupport::SharedDataDir() / "cases" / "spe9" / "SPE9").string();
    ASSERT_EQ(OpenModel(base + ".DATA", 1, "eix", {}), 1);
    // Index 10 is the eleventh report step. The reference also gives its date, which is then used
    // to choose the same step on the page.
    const Reference reference = RunReference(base, "PRODU2", 10);
    // Without this check an empty reference would let the comparison loop pass without comparing
    // anything.
    ASSERT_FALSE(reference.cells.empty());

    auto document = std::make_unique<CpondixDoc>();
    CpondixDoc& doc = *document;
    CpondixView view(std::move(document));
    view.resize(1200, 700);
    // The keys cover the three sources: W for values of the connection itself, G for an INIT array
    // and X for a restart array, the last two read at the connection's cell.
    SetUpPage(doc, {1}, "PRODU2", {"W:ORAT", "W:PRES", "G:PORO", "X:PRESSURE"});
    doc.LoadTimeSteps(g_resModelManager->FindModel(1));
    ShowDate(doc, reference.date);
    doc.BuildWellProfile(1);

    EXPECT_EQ(doc.GetTitle(), "PRODU2");
    ASSERT_EQ(doc.m_canvas.GetViewportCount(), 4);
    const tlvPlotLine* oil = Line(doc, 0, "1#W:ORAT");
    const tlvPlotLine* pressure = Line(doc, 1, "1#W:PRES");
    const tlvPlotLine* poro = Line(doc, 2, "1#G:PORO");
    const tlvPlotLine* restart = Line(doc, 3, "1#X:PRESSURE");
    ASSERT_TRUE(oil && pressure && poro && restart);
    // The point labels are the "i,j,k" texts, so this also proves that the connections come in the
    // same order as in the restart file.
    EXPECT_EQ(oil->m_pointLabels, reference.cells);
    ASSERT_EQ(oil->m_xData.size(), reference.cells.size());
    for (std::size_t i = 0; i < reference.cells.size(); ++i) {
        SCOPED_TRACE(reference.cells[i]);
        EXPECT_DOUBLE_EQ(oil->m_xData[i], reference.oil[i]);
        EXPECT_DOUBLE_EQ(pressure->m_xData[i], reference.pressure[i]);
        // The depth is the mean of the cell's corner depths, worked out separately on each side,
        // so it gets a small tolerance where the stored values must be equal.
        EXPECT_NEAR(oil->m_yData[i], reference.depth[i], 1e-3) << "true vertical depth of the cell centre";
        EXPECT_DOUBLE_EQ(poro->m_xData[i], reference.poro[i]);
        EXPECT_DOUBLE_EQ(restart->m_xData[i], reference.restartPressure[i]);
    }
    // Depth grows downward: the deepest connection is drawn lowest.
    EXPECT_TRUE(oil->YAxis().m_reversed);
    // A larger screen y is lower in the picture. The last connection of this well is its deepest.
    EXPECT_GT(oil->ToScreenY(reference.depth.back()), oil->ToScreenY(reference.depth.front()));
    // Only the first column carries the depth axis; each column its own axis at the top.
    EXPECT_TRUE(oil->YAxis().HasSide(talven::canvas::tlvPlotAxis2D::SIDE_LEFT));
    EXPECT_FALSE(pressure->YAxis().HasSide(talven::canvas::tlvPlotAxis2D::SIDE_LEFT));
    EXPECT_TRUE(pressure->XAxis().HasSide(talven::canvas::tlvPlotAxis2D::SIDE_TOP));
    EXPECT_EQ(pressure->XAxis().m_title.m_text, "PRES");
    EXPECT_EQ(doc.m_canvas.GetViewport(0)->FindAnnotation(1)->m_text, "PRODU2 (" + doc.m_timeSteps[doc.m_curTimeStep] + ")");

    const QImage image = view.grab().toImage();
    image.save(QString(PONDIX_TEST_OUTPUT_DIR) + "/well-profile.png");
}

TEST_F(WellProfilePage, CasesWithoutTheWellOrNotLoadedDrawNothingOfTheirOwn)
{
    const std::string deck = (testsupport::FixtureDir() / "cp3x2x2" / "CP3X2X2.DATA").string();
    ASSERT_EQ(OpenModel(deck, 1, "eix", {}), 1);
    // Opening the same deck again gives a second case with its own id, so two lines with equal
    // data can be told apart.
    ASSERT_EQ(OpenModel(deck, 1, "eix", {}), 2);
    CpondixDoc doc;
    // Case 7 is not loaded: it gets no line but keeps its place in the palette.
    SetUpPage(doc, {7, 1, 2}, "PROD", {"W:ORAT", "W:WCT", "W:NOSUCH"});
    doc.BuildWellProfile(1);
    EXPECT_EQ(doc.m_canvas.GetViewportCount(), 0) << "no report times: nothing is drawn";

    doc.LoadTimeSteps(g_resModelManager->FindModel(1));
    ASSERT_FALSE(doc.m_timeSteps.empty());
    doc.BuildWellProfile(1);
    // The unknown W:NOSUCH still gets a column of its own.
    ASSERT_EQ(doc.m_canvas.GetViewportCount(), 3);
    // Cases 1 and 2 only; case 7 adds no object, not even an empty line.
    EXPECT_EQ(doc.m_canvas.GetViewport(0)->GetPlotObjectCount(), 2);
    EXPECT_EQ(Line(doc, 0, "7#W:ORAT"), nullptr);
    const tlvPlotLine* second = Line(doc, 0, "2#W:ORAT");
    ASSERT_NE(second, nullptr);
    // The list is 7, 1, 2, so case 2 stands at position 2 counted from 0. A missing case must not
    // shift the colours of those after it.
    EXPECT_EQ(second->m_lineStyle.m_color, CurvePaletteColor(2)) << "the unloaded case is counted";
    EXPECT_EQ(second->m_legend.GetName(), g_resModelManager->FindModel(2)->GetName());
    for (double value : Line(doc, 2, "2#W:NOSUCH")->m_xData)
        EXPECT_EQ(value, 0.0);
    // Every line of a column shares the column's ranges.
    EXPECT_DOUBLE_EQ(Line(doc, 0, "1#W:ORAT")->XAxis().m_max, second->XAxis().m_max);

    // A well that is not there at the shown time empties that case's lines.
    doc.m_wellProfile->m_wellName = "NOSUCH";
    // The lines are still found by name after this build, but hold no points, so values of the
    // former well cannot linger.
    doc.BuildWellProfile(0);
    EXPECT_EQ(Line(doc, 0, "1#W:ORAT")->GetPointCount(), 0);
    EXPECT_EQ(Line(doc, 0, "2#W:ORAT")->GetPointCount(), 0);
}

TEST(WellProfileValues, RatiosWithAZeroDivisorAndUnknownNamesGiveZero)
{
    tlvWellConnection connection;
    // Clears every XCON item first, so that both ratios have a divisor of 0.
    for (int i = 0; i < tlvWellConnection::kXconCount; ++i)
        connection.SetXconValue(i, 0.0);
    EXPECT_EQ(pondix::ProfileConnectionValue(connection, "WCT"), 0.0);
    EXPECT_EQ(pondix::ProfileConnectionValue(connection, "GOR"), 0.0);
    // Items 0, 1 and 2 are the oil, water and gas rates. WCT is 10 / (30 + 10) = 0.25, GOR is 600
    // / 30 = 20 and LRAT is 30 + 10 = 40.
    connection.SetXconValue(0, 30.0);
    connection.SetXconValue(1, 10.0);
    connection.SetXconValue(2, 600.0);
    EXPECT_DOUBLE_EQ(pondix::ProfileConnectionValue(connection, "WCT"), 0.25);
    EXPECT_DOUBLE_EQ(pondix::ProfileConnectionValue(connection, "GOR"), 20.0);
    EXPECT_DOUBLE_EQ(pondix::ProfileConnectionValue(connection, "LRAT"), 40.0);
    EXPECT_EQ(pondix::ProfileConnectionValue(connection, "NOSUCH"), 0.0);
    // The name comes first in the call but the source letter comes first in the key.
    EXPECT_EQ(pondix::MakeProfileParamKey("PORO", "G"), "G:PORO");
}
