/*
 * Builds the synthetic data for the grid tests: a regular box grid written as EGRID records, an
 * INTEHEAD array, and whole-file byte copies. The BoxGrid constructor fills the arrays, which
 * tests may change before WriteEgridRecords sends them out.
 */
#include "tests/results/GridTestFiles.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace gridtest {

BoxGrid::BoxGrid(int nx_, int ny_, int nz_, float dx, float dy, float dz, float top) : nx(nx_), ny(ny_), nz(nz_)
{
    // Pillars stand on cell edges, one more than the cells in each direction: a 2 x 1 grid has 3 *
    // 2 = 6 pillars and 36 COORD values.
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            const float x = float(i) * dx, y = float(j) * dy;
            coord.insert(coord.end(), {x, y, top, x, y, top + float(nz) * dz});
        }
    zcorn.resize(std::size_t(8) * std::size_t(CellCount()));
    for (int k = 0; k < nz; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i)
                for (int kb = 0; kb < 2; ++kb)
                    for (int jb = 0; jb < 2; ++jb)
                        for (int ib = 0; ib < 2; ++ib)
                            zcorn[ZcornIndex(i, j, k, ib, jb, kb)] = top + float(k + kb) * dz;
    actnum.assign(std::size_t(CellCount()), 1);
}

std::size_t BoxGrid::ZcornIndex(int i, int j, int k, int ib, int jb, int kb) const
{
    // In a 2 x 1 x 1 grid, corner (1, 0, 1) of cell (1, 0, 0) is at 8 + 2 + 1 = 11.
    return std::size_t(8 * nx * ny * k + 4 * nx * ny * kb + 2 * nx * (2 * j + jb) + 2 * i + ib);
}

void BoxGrid::WriteEgridRecords(testsupport::EclRecordWriter& writer) const
{
    std::vector<int32_t> head(100, 0);
    head[0] = 1;
    head[1] = nx;
    head[2] = ny;
    head[3] = nz;
    writer.Ints("GRIDHEAD", head);
    writer.Floats("COORD", coord);
    writer.Floats("ZCORN", zcorn);
    // A declared grid always carries its ACTNUM (all active when none is given) and its ENDGRID.
    writer.Ints("ACTNUM", actnum.empty() ? std::vector<int32_t>(std::size_t(CellCount()), 1) : actnum);
    writer.Ints("ENDGRID", {});
}

std::vector<int32_t> InteHead(int phase, int year, int month, int day)
{
    // Index 410 is the last one here.
    std::vector<int32_t> head(411, 0);
    head[14] = phase;
    head[64] = day;
    head[65] = month;
    head[66] = year;
    head[94] = 100;
    return head;
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ReadBytes(const std::string& path)
{
    // A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace gridtest
