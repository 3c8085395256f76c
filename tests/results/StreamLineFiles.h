#pragma once

// Writes streamline header and data files in the simulator's layout, for tests.

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct SlnStrip {
    std::vector<double> points; // x, y, z per point
    int32_t idBegin = 0;        // 1-based end-point ids
    int32_t idEnd = 0;
    std::vector<double> timeBegin, timeEnd, flowWater; // per point
    std::vector<int32_t> cells;                       // per segment
    std::vector<double> swat, sgas, pressure;         // per segment
    double pfracWater = 0.0;
    // Further per-strip fraction records ("IFRACWAT" …), written in this order for every bank
    // whose first strip names them.
    std::vector<std::pair<std::string, double>> fractions;
};

struct SlnStep {
    int32_t phaseCode = 7;
    int32_t year = 2001, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::vector<std::vector<SlnStrip>> banks;
};

void WriteSlnspec(std::ostream& out, const std::vector<std::string>& names,
                  const std::vector<float>& mapAxes = {}, const std::string& unit = "METRES");
// INTEHEAD, then per bank GEOMETRY, GEOMINDX, ID_BEG, ID_END, PFRACWAT, TIME_BEG, TIME_END, FLOWAT,
// ID_CELL, SWAT, SGAS, PRESSURE; arrays no strip of a bank holds are left out.
void WriteSlnSteps(std::ostream& out, const std::vector<SlnStep>& steps);

} // namespace testsupport
