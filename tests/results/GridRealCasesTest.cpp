// Real simulator output read with "ei", cross-checked value by value against the OPM readers.

#include "results/ResultsApi.h"
#include "results/tlvResModelManager.h"
#include "tests/support/OpmReaders.h"
#include "tests/support/SharedData.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {


// Prints what the OPM readers make of a case: dimensions, active count, the corners of every
// cell, and every INIT array of type INTE or REAL.
const char* const kDumpScript = R"(
import sys
from opm.io.ecl import EclFile, EGrid, eclArrType
base = sys.argv[1]
g = EGrid(base + '.EGRID')
nx, ny, nz = g.dimension
print('DIMS', nx, ny, nz)
print('ACTIVE', g.active_cells)
# The EGrid corners are grid coordinates; MAPAXES puts grid x on the map's X axis and grid y
# on its Y axis from the origin.
e = EclFile(base + '.EGRID')
axes = None
if 'MAPAXES' in [a[0].strip() for a in e.arrays]:
    m = [float(v) for v in e['MAPAXES']]
    ux, uy = (m[4] - m[2], m[5] - m[3]), (m[0] - m[2], m[1] - m[3])
    lx, ly = (ux[0] ** 2 + ux[1] ** 2) ** 0.5, (uy[0] ** 2 + uy[1] ** 2) ** 0.5
    axes = (m[2], m[3], ux[0] / lx, ux[1] / lx, uy[0] / ly, uy[1] / ly)
print('MAPAXES', 1 if axes else 0)
def mapped(x, y):
    if not axes:
        return x, -y
    ox, oy, ax, ay, bx, by = axes
    return ox + x * ax + y * bx, oy + x * ay + y * by
for k in range(nz):
    for j in range(ny):
        for i in range(nx):
            x, y, z = g.xyz_from_ijk(i, j, k)
            values = []
            for c in range(8):
                mx, my = mapped(x[c], y[c])
                values += [mx, my, -z[c]]
            print('CELL', ' '.join(repr(float(v)) for v in values))
f = EclFile(base + '.INIT')
for index, (name, kind, count) in enumerate(f.arrays):
    if kind in (eclArrType.REAL, eclArrType.INTE):
        values = f[index]
        print('ARRAY', name.strip(), 'REAL' if kind == eclArrType.REAL else 'INTE', count)
        print(' '.join(repr(float(v)) for v in values))
)";

// The script's output after parsing. Each entry of cells has 24 numbers, x, y and elevation for
// eight corners, with i running fastest over the cells. The arrays keep file order and repeated
// names. A dump with nx still 0 means that the script delivered nothing.
struct OpmDump {
    int nx = 0, ny = 0, nz = 0, active = 0, mapAxes = 0;
    std::vector<std::vector<double>> cells;
    std::vector<std::tuple<std::string, std::string, std::vector<double>>> arrays;
};

// Writes the script to a temporary folder, runs it on the case through a pipe, collects everything
// it prints, and then parses that text by the tag that starts each line. If the pipe cannot be
// opened the default dump is returned, and the caller's check of nx reports it.
OpmDump RunOpm(const std::string& base)
{
    const testsupport::TempDir folder("grid-opm");
    const fs::path script = folder.Path() / "opm-dump.py";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Python opens it.
    std::ofstream(script) << kDumpScript;
    const std::string command = std::string(testsupport::kSystemPython) + " " + testsupport::ShellQuote(script.string()) +
                                " " + testsupport::ShellQuote(base);
    OpmDump dump;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return dump;
    std::string output;
    char buffer[1 << 16];
    // The output is drained to its end before pclose, which waits for the process; a script still
    // blocked on a full pipe could not finish. Only standard output comes this way, so Python's
    // error messages are not parsed.
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    pclose(pipe);

    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string tag;
        fields >> tag;
        if (tag == "DIMS") {
            fields >> dump.nx >> dump.ny >> dump.nz;
        } else if (tag == "MAPAXES") {
            fields >> dump.mapAxes;
        } else if (tag == "ACTIVE") {
            fields >> dump.active;
        } else if (tag == "CELL") {
            std::vector<double> values;
            for (double v; fields >> v;)
                values.push_back(v);
            dump.cells.push_back(std::move(values));
        } else if (tag == "ARRAY") {
            std::string name, kind;
            fields >> name >> kind;
            // An ARRAY entry takes two lines, and this reads the second, the one with the values.
            // Left to the outer loop, that line would be taken for a tag. An empty array prints a
            // blank line and so gives an empty vector.
            std::getline(in, line);
            std::istringstream numbers(line);
            std::vector<double> values;
            for (double v; numbers >> v;)
                values.push_back(v);
            dump.arrays.emplace_back(name, kind, std::move(values));
        }
    }
    return dump;
}

// Every case with an EGRID and an INIT beside each other under the reference data and the
// project's own fixtures.
std::vector<std::string> CaseBases()
{
    // Each result is a path without extension: CASE.EGRID beside CASE.INIT gives CASE, to which
    // callers add the extension they need.
    std::vector<std::string> bases;
    std::vector<fs::path> roots = {testsupport::FixtureDir()};
    if (!testsupport::SharedDataDir().empty())
        roots.push_back(testsupport::SharedDataDir() / "cases");
    for (const fs::path& root : roots) {
        // With an error code a missing folder counts as no directory and is skipped instead of
        // throwing.
        std::error_code error;
        if (!fs::is_directory(root, error))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
            const fs::path& p = entry.path();
            if (p.extension() == ".EGRID" && fs::exists(fs::path(p).replace_extension(".INIT")))
                bases.push_back(fs::path(p).replace_extension("").string());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the order of cases the same between
    // runs.
    std::sort(bases.begin(), bases.end());
    return bases;
}

// INIT records the reader takes for itself or skips rather than keeping as cell properties.
bool IsHeaderArray(const std::string& name)
{
    // Names are compared whole, without padding, since the script strips them. The list has to
    // follow the reader: an INTE or REAL record that the reader does not keep as a property and
    // that is absent here fails the test as a missing property. Records of other types need no
    // entry because the dump leaves them out.
    for (const char* skipped : {"INTEHEAD", "TABDIMS", "UGPMINHD", "TRANNNC", "DIFFNNC", "RAPN", "CON", "LGRHEADI"})
        if (name == skipped)
            return true;
    return false;
}

TEST(GridRealCases, OpenWithGridAndInitMatchesTheOpmReaders)
{
    const std::vector<std::string> bases = CaseBases();
    if (bases.empty())
        GTEST_SKIP() << "no real case with EGRID and INIT";
    SKIP_WITHOUT_OPM_READERS();

    for (const std::string& base : bases) {
        SCOPED_TRACE(base);
        // Each case gets a new manager, so the model opened next is expected to have id 1 every
        // time.
        g_resModelManager = std::make_shared<tlvResModelManager>();
        // Capturing keeps whatever OpenModel prints out of the test output; the text is thrown
        // away.
        testing::internal::CaptureStdout();
        const int id = OpenModel(base + ".DATA", 1, "ei", {});
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(id, 1);
        const OpmDump opm = RunOpm(base);
        ASSERT_GT(opm.nx, 0) << "OPM dump failed";

        std::vector<int> dims;
        ASSERT_EQ(GetGridDimensions(dims), 0);
        EXPECT_EQ(dims, (std::vector<int>{opm.nx, opm.ny, opm.nz}));
        const tlvGeologicalModel& grid = *g_resModelManager->GetCurrentModel()->m_geologicalModel;
        EXPECT_EQ(int(grid.m_activeList.size()), opm.active);

        // Corners: the script turns OPM's grid x, y and depth into map x, map y (y negated
        // without MAPAXES) and elevation. Ours are single precision: a few units in the last
        // place of a float apart at map coordinates of millions.
        std::vector<double> corners;
        // The flat array has 24 numbers per cell, in the same cell, corner and axis order as the
        // script's CELL lines, so both sides can be indexed alike.
        ASSERT_EQ(grid.GetCellPointCoordinates(corners), 0);
        ASSERT_EQ(corners.size(), 24 * opm.cells.size());
        int mismatches = 0;
        // The limit keeps a wrong grid from flooding the log. It is tested once per cell, so the
        // cell in progress is finished: with 4 mismatches so far, one more cell can add up to 24.
        for (std::size_t n = 0; n < opm.cells.size() && mismatches < 5; ++n)
            for (int c = 0; c < 8; ++c) {
                const double* ours = &corners[24 * n + 3 * std::size_t(c)];
                const double* theirs = &opm.cells[n][3 * std::size_t(c)];
                const double* expected = theirs;
                // The tolerance grows with the coordinate, and the fixed 1e-4 covers values near
                // zero. At 1000 it is about 0.0006, at one million about 0.48.
                for (int a = 0; a < 3; ++a)
                    if (std::fabs(ours[a] - expected[a]) > 4 * FLT_EPSILON * std::fabs(expected[a]) + 1e-4) {
                        ADD_FAILURE() << "cell " << n << " corner " << c << " axis " << a << ": " << ours[a]
                                      << " against " << expected[a];
                        ++mismatches;
                    }
            }

        // Every cell array of the INIT file, in file order, value for value.
        std::vector<std::string> realNames, intNames, opmReal, opmInt;
        grid.GetRealPropertyNames(realNames);
        grid.GetIntPropertyNames(intNames);
        std::map<std::string, int> seen;
        for (const auto& [name, kind, values] : opm.arrays) {
            if (IsHeaderArray(name))
                continue;
            (kind == "REAL" ? opmReal : opmInt).push_back(name);
            // Counts earlier arrays of the same type and name, so a second PORO is compared with
            // the second PORO property and not with the first.
            const int occurrence = seen[kind + name]++;
            const auto& container = kind == "REAL" ? grid.m_realProperties : grid.m_intProperties;
            tlvGeologicalProperty* property = nullptr;
            // found advances only when the name matches, because && skips the right side
            // otherwise. Later matches have a higher number, so they cannot overwrite the property
            // already found.
            for (std::size_t p = 0, found = 0; p < container.Size(); ++p)
                if (container.KeyAt(p) == name && int(found++) == occurrence)
                    property = container.At(p);
            ASSERT_NE(property, nullptr) << name;
            // Floats and 32-bit integers convert to double exactly, and the script prints with
            // repr, which reads back to the same double. That is why the values can be compared
            // without a tolerance.
            std::vector<double> ours;
            if (kind == "REAL")
                ours.assign(property->GetRealArray()->begin(), property->GetRealArray()->end());
            else
                ours.assign(property->GetIntArray()->begin(), property->GetIntArray()->end());
            EXPECT_EQ(ours, values) << name;
        }
        // The loop above only looks for what the dump contains; comparing the full name lists also
        // catches extra properties and a changed order.
        EXPECT_EQ(realNames, opmReal);
        EXPECT_EQ(intNames, opmInt);
        // PORV has a value for every cell, active or not, so its length is the full box and not
        // the active count.
        EXPECT_EQ(grid.FindRealProperty("PORV")->GetCount(), opm.nx * opm.ny * opm.nz);
    }
}

} // namespace
