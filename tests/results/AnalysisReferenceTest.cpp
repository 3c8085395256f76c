// The flow-field indices and Lorenz curves of the streamline fixture against an independent
// numpy computation from the same files (tests/results/analysis_reference.py).

#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr double kOilPotentialLimit = 70.0;
constexpr double kIntensityLimit = -6.9;

// The shell's output is discarded and only its exit status counts. The import is tried only if the
// OPM readers were found.
bool ReferenceAvailable()
{
    return testsupport::OpmReadersAvailable() &&
           std::system(
               (std::string(testsupport::kSystemPython) + " -c 'import numpy' >/dev/null 2>&1").c_str()) == 0;
}

// NAME STEP values... lines of the reference, keyed by name and 1-based step.
std::map<std::pair<std::string, int>, std::vector<double>> ReadReference(const std::string& path)
{
    std::map<std::pair<std::string, int>, std::vector<double>> reference;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        int step = 0;
        fields >> name >> step;
        // The lookup creates the entry, so a line without values still leaves its key with an
        // empty vector, and a repeated key appends to the earlier values.
        std::vector<double>& values = reference[{name, step}];
        // Reading stops at the end of the line or at the first field that is not a number: "BLLC 2
        // 1 3" gives the key {BLLC, 2} with the values 1 and 3.
        for (double v; fields >> v;)
            values.push_back(v);
    }
    return reference;
}

} // namespace

// Opens the fixture through the public entry point, runs the four computations, lets the script
// work on the same files with the same limits, then compares array by array. It is skipped, not
// failed, where the Python side is absent.
TEST(AnalysisReference, IndicesAndLorenzCurvesEqualTheReferenceAtEveryReportTime)
{
    if (!ReferenceAvailable())
        GTEST_SKIP() << "python3-opm-common or numpy is absent";
    // The opened model is fetched from this global manager, so the test starts with an empty one.
    g_resModelManager = std::make_shared<tlvResModelManager>();
    const std::string base = (testsupport::FixtureDir() / "sln6x5x2" / "SLN6X5X2").string();
    ASSERT_GT(OpenModel(base + ".DATA", 1, "eisxlc", {}), 0);
    tlvReservoirModel& model = *g_resModelManager->GetCurrentModel();
    ASSERT_EQ(model.ComputeOilPotential(), 0);
    ASSERT_EQ(model.ComputeFlowDynamics(), 0);
    ASSERT_EQ(model.ComputeScalarField(kOilPotentialLimit, kIntensityLimit), 0);
    ASSERT_EQ(model.ComputeLorenzCurve(), 0);

    testsupport::TempDir dir;
    const std::string output = dir.File("reference.txt");
    // Both limits are passed on the command line, where std::to_string gives six decimals:
    // 70.000000 and -6.900000. Neither value loses digits, so both sides apply the same
    // thresholds.
    const std::string command = std::string(testsupport::kSystemPython) + " " +
                                testsupport::ShellQuote(ANALYSIS_REFERENCE_SCRIPT) + " " +
                                testsupport::ShellQuote(base) + " " + std::to_string(kOilPotentialLimit) +
                                " " + std::to_string(kIntensityLimit) + " " + testsupport::ShellQuote(output);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const auto reference = ReadReference(output);

    const std::vector<double>& times = model.m_solution->m_stepTimes;
    ASSERT_EQ(times.size(), 3u);
    // The label arrays are optional in the reference. Step 1 decides for all steps, so once they
    // are present there they are required at every report time.
    const bool withLabels = reference.count({"SYYFSDL", 1}) > 0;
    std::vector<std::string> names = {"SYYQL", "SDLXQDN", "SDLXQD", "BLLC", "LORZF", "LORZPHI", "LORZCOEF"};
    if (withLabels)
        names.insert(names.end(), {"SYYFSDL", "SYYFSDH"});
    for (size_t s = 0; s < times.size(); ++s) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name + " at step " + std::to_string(s + 1));
            tlvSolutionPropertyArray* array = model.m_solution->FindPropertyArray(name);
            ASSERT_TRUE(array);
            tlvSolutionProperty* property = array->FindAtTime(times[s]);
            ASSERT_TRUE(property);
            const std::vector<float>& values = *property->GetRealArray();
            // s counts from 0 and the reference from 1, so times[0] is matched with step 1.
            const auto found = reference.find({name, int(s + 1)});
            ASSERT_NE(found, reference.end());
            const std::vector<double>& expected = found->second;
            ASSERT_EQ(values.size(), expected.size());
            for (size_t i = 0; i < values.size(); ++i) {
                ASSERT_TRUE(std::isfinite(values[i])) << i;
                // The tolerance is relative with a floor: an expected 200 allows a difference of
                // 2e-4, while an expected 0 allows only 1e-12.
                EXPECT_LE(std::abs(values[i] - expected[i]), 1e-6 * std::max(std::abs(expected[i]), 1e-6))
                    << i;
            }
        }
    }
    // The fixture shows every class and more than one patch of each favourable kind.
    std::vector<float> classes =
        *model.m_solution->FindPropertyArray("BLLC")->FindAtTime(times[0])->GetRealArray();
    // Exact comparison works here because small whole numbers have exact float values.
    for (const float c : {1.0f, 2.0f, 3.0f, 4.0f})
        EXPECT_NE(std::find(classes.begin(), classes.end(), c), classes.end()) << c;
    if (withLabels) {
        const std::vector<float>& low =
            *model.m_solution->FindPropertyArray("SYYFSDL")->FindAtTime(times[0])->GetRealArray();
        EXPECT_GE(*std::max_element(low.begin(), low.end()), 2.0f);
    }
    // The fixture model is dropped from the global manager so that later tests in the same process
    // do not find it as the current model.
    g_resModelManager = std::make_shared<tlvResModelManager>();
}
