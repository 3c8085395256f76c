/*
 * Builds a folder of its own holding a copy of a simulator case plus two streamline result files
 * whose contents are small enough to check by hand. Each polyline is turned into one streamline
 * record, the records are gathered into dated steps, and the steps are written after the well list
 * that their end-point ids count into. The ids and the name list must therefore keep the same
 * order.
 */
#include "tests/pages/StreamlineFixture.h"

#include "tests/results/StreamLineFiles.h"
#include "tests/support/SharedData.h"

#include <filesystem>
#include <fstream>

namespace testsupport {

namespace {

// End-point ids of the streamline files: the restart wells in their order, then the boundaries.
constexpr int32_t kProd = 1, kInj = 2, kExpand = 3, kCompress = 4;

// A streamline through the given (x, y) points at depth 8000, valued per segment.
SlnStrip Strip(std::vector<double> xy, int32_t begin, int32_t end, std::vector<double> swat)
{
    // Values, cells and pressures go by segment, times and flow by point, so n points need n - 1
    // values: the first streamline has four points and three values.
    SlnStrip strip;
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        strip.points.insert(strip.points.end(), {xy[i], xy[i + 1], 8000.0});
    }
    strip.idBegin = begin;
    strip.idEnd = end;
    strip.swat = swat;
    strip.sgas.assign(swat.size(), 0.0);
    strip.pressure.assign(swat.size(), 3000.0);
    strip.cells.assign(swat.size(), 1);
    const size_t points = strip.points.size() / 3;
    strip.timeBegin.assign(points, 0.0);
    strip.timeEnd.assign(points, 1.0);
    strip.flowWater.assign(points, 1.0);
    return strip;
}

} // namespace

StreamlineCase::StreamlineCase()
{
    const std::filesystem::path fixture = FixtureDir() / "cp3x2x2";
    for (const char* ext : {".DATA", ".EGRID", ".INIT", ".SMSPEC", ".UNSMRY", ".UNRST"})
        std::filesystem::copy_file(fixture / (std::string("CP3X2X2") + ext), m_dir.Path() / (std::string("CP3X2X2") + ext));
    std::ofstream spec(m_dir.File("CP3X2X2.SLNSPEC"), std::ios::binary);
    WriteSlnspec(spec, {"PROD", "INJ", "EXPAND", "COMPRESS"});

    SlnStep first;
    first.year = 2001, first.month = 6, first.day = 9;
    // The order matters to the page tests, which rely on the first streamline of a pair and on the
    // last one being PROD to COMPRESS.
    first.banks = {{
        Strip({900, 100, 700, 250, 400, 350, 100, 500}, kInj, kProd, {0.3, 0.4, 0.5}),
        Strip({900, 100, 600, 150, 300, 300, 100, 500}, kInj, kProd, {0.6, 0.6, 0.6}),
        Strip({900, 100, 800, 500, 500, 900}, kInj, kExpand, {0.0, 0.1}),
        Strip({900, 100, 850, 450, 700, 700, 500, 900}, kInj, kExpand, {2.0, 1.5, 1.0}),
        Strip({100, 500, 150, 700, 100, 900}, kProd, kCompress, {0.7, 0.8}),
    }};
    SlnStep second;
    second.year = 2001, second.month = 9, second.day = 17;
    second.banks = {{Strip({100, 500, 500, 300, 900, 100}, kProd, kInj, {0.9, 0.9})}};
    const SlnStep steps[] = {first, second};
    // One file per step, numbered from 1: SLN0001 and SLN0002.
    for (int i = 0; i < 2; ++i) {
        std::ofstream data(m_dir.File("CP3X2X2.SLN000" + std::to_string(i + 1)), std::ios::binary);
        WriteSlnSteps(data, {steps[i]});
    }
}

} // namespace testsupport
