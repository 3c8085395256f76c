#pragma once

// Synthetic grid and INIT files for the grid tests, written with the test-support record writer.

#include "tests/support/EclRecordWriter.h"

#include <cstdint>
#include "tests/support/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gridtest {

// A box grid of vertical pillars: cells dx × dy × dz, top at depth top.
struct BoxGrid {
    int nx = 1, ny = 1, nz = 1;
    std::vector<float> coord;
    std::vector<float> zcorn;
    std::vector<int32_t> actnum;

    BoxGrid(int nx, int ny, int nz, float dx = 1.0f, float dy = 1.0f, float dz = 10.0f, float top = 1000.0f);
    int CellCount() const { return nx * ny * nz; }
    // ZCORN position of corner (ib, jb, kb) of cell (i, j, k).
    std::size_t ZcornIndex(int i, int j, int k, int ib, int jb, int kb) const;

    // GRIDHEAD, COORD, ZCORN and ACTNUM (when not empty).
    void WriteEgridRecords(testsupport::EclRecordWriter& writer) const;
};

using testsupport::TempDir;

// An INTEHEAD of 411 values with the phase code and the start date.
std::vector<int32_t> InteHead(int phase, int year, int month, int day);

// Writes bytes to a file (for truncated and damaged copies).
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

} // namespace gridtest
