// Completes the simulator run of tests/data/sln6x5x2 into the fixture of the analysis indices:
// the restart file gets, before the end of every step's solution, the arrays the indices read
// and the simulator does not write, and streamline files are written on the report dates.
//
//   make_sln_fixture <folder holding SLN6X5X2.EGRID, .INIT and the simulator's .UNRST>
//
// The values follow simple rules a reader can check by hand: smooth fields of the cell position
// and the step number, the relative permeabilities from the step's own SWAT, and a few sharp
// cells that hit the zero cases of the formulas (BO 0, OIL_VISC 0, WAT_VISC 0, RPORV 0, a time
// of flight of 0, one strongly flowing cell).

#include "results/tlvEclDataItem.h"
#include "tests/results/StreamLineFiles.h"
#include "tests/support/EclRecordWriter.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kNx = 6, kNy = 5, kNz = 2;
constexpr const char* kBase = "SLN6X5X2";

struct Cell
{
    int i, j, k; // 0-based
};

Cell CellOf(int global)
{
    return {global % kNx, (global / kNx) % kNy, global / (kNx * kNy)};
}

int GlobalOf(int i, int j, int k)
{
    return i + kNx * (j + kNy * k);
}

// Every record of a file, as read.
std::vector<tlvEclDataItem> ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<tlvEclDataItem> items;
    tlvEclDataItem item;
    while (in && item.ReadRecord(in) == 0 && !item.m_keyword.empty())
        items.push_back(item);
    return items;
}

const tlvEclDataItem* Find(const std::vector<tlvEclDataItem>& items, const std::string& keyword)
{
    for (const tlvEclDataItem& item : items)
        if (item.m_keyword == keyword)
            return &item;
    return nullptr;
}

void Write(testsupport::EclRecordWriter& writer, const tlvEclDataItem& item)
{
    switch (item.m_typeCode) {
    case tlvEclDataItem::kInte:
        writer.Ints(item.m_keyword, item.m_intValues);
        break;
    case tlvEclDataItem::kLogi:
        writer.Ints(item.m_keyword, item.m_intValues, "LOGI");
        break;
    case tlvEclDataItem::kReal:
        writer.Floats(item.m_keyword, item.m_floatValues);
        break;
    case tlvEclDataItem::kDoub:
        writer.Doubles(item.m_keyword, item.m_doubleValues);
        break;
    case tlvEclDataItem::kChar:
        writer.Strings(item.m_keyword, item.m_stringValues);
        break;
    case tlvEclDataItem::kMess:
        writer.Message(item.m_keyword);
        break;
    default:
        throw std::runtime_error("unexpected record type of " + item.m_keyword);
    }
}

// The arrays of report step `step` (1-based), one value per active cell.
void WriteStepArrays(testsupport::EclRecordWriter& writer, int step, const std::vector<int>& activeCells,
                     const std::vector<float>& swat, const std::vector<float>& porv)
{
    const size_t n = activeCells.size();
    std::array<std::vector<float>, 16> a;
    for (auto& v : a)
        v.resize(n);
    enum {
        OilDen,
        Bo,
        Soil,
        OilKr,
        WatKr,
        OilVisc,
        WatVisc,
        OilI,
        OilJ,
        OilK,
        WatI,
        WatJ,
        WatK,
        Rporv,
        TBeg,
        TEnd
    };
    for (size_t c = 0; c < n; ++c) {
        const int g = activeCells[c];
        const Cell p = CellOf(g);
        const float sw = swat[c];
        const float moving = std::clamp((1.0f - sw - 0.2f) / 0.6f, 0.0f, 1.0f);
        const float wet = std::clamp((sw - 0.2f) / 0.8f, 0.0f, 1.0f);
        a[OilDen][c] = 850.0f - 0.5f * p.i + 0.25f * p.j + float(step);
        a[Bo][c] = g == 7 ? 0.0f : 1.2f + 0.01f * p.k - 0.002f * step;
        a[Soil][c] = 1.0f - sw;
        a[OilKr][c] = moving * moving;
        a[WatKr][c] = wet * wet;
        a[OilVisc][c] = g == 20 ? 0.0f : 2.0f + 0.1f * p.j;
        a[WatVisc][c] = g == 33 ? 0.0f : 0.5f;
        // Inter-cell flows towards +I, +J, +K: larger near the injectors, none across the outer faces.
        const float strength = float(step) * (1.0f + 0.1f * p.j);
        a[OilI][c] = p.i + 1 < kNx ? (6.0f - p.i) * 2.0f * strength * moving : 0.0f;
        a[OilJ][c] = p.j + 1 < kNy ? (2.0f - p.j) * 1.5f * strength * moving : 0.0f;
        a[OilK][c] = p.k + 1 < kNz ? 0.4f * strength : 0.0f;
        a[WatI][c] = p.i + 1 < kNx ? (6.0f - p.i) * 3.0f * strength * wet : 0.0f;
        a[WatJ][c] = p.j + 1 < kNy ? (2.0f - p.j) * 2.5f * strength * wet : 0.0f;
        a[WatK][c] = p.k + 1 < kNz ? -0.2f * strength : 0.0f;
        if (g == 41) {
            a[OilI][c] = 5000.0f;
            a[WatJ][c] = -4000.0f;
        }
        a[Rporv][c] = g == 50 ? 0.0f : porv[size_t(g)] * (1.0f + 0.01f * step);
        a[TBeg][c] = g == 25 ? 0.0f : 10.0f * (p.i + 1) + 5.0f * p.j + 3.0f * p.k + step;
        a[TEnd][c] = g == 25 ? 0.0f : 12.0f * (kNx - p.i) + 4.0f * std::abs(p.j - 2) + 20.0f * step;
        if (g == 9)
            a[TEnd][c] = 900.0f;
    }
    const char* names[] = {"OIL_DEN",  "BO",       "SOIL",     "OILKR",    "WATKR",    "OIL_VISC",
                           "WAT_VISC", "FLOOILI+", "FLOOILJ+", "FLOOILK+", "FLOWATI+", "FLOWATJ+",
                           "FLOWATK+", "RPORV",    "TIME_BEG", "TIME_END"};
    for (size_t v = 0; v < a.size(); ++v)
        writer.Floats(names[v], a[v]);
}

// A strip through the centres of the given cells (i, j, k, 0-based), one more point at the end.
testsupport::SlnStrip Strip(int begin, int end, const std::vector<Cell>& cells, double fracWater,
                            double fracOil, int step)
{
    testsupport::SlnStrip strip;
    strip.idBegin = begin;
    strip.idEnd = end;
    for (size_t p = 0; p <= cells.size(); ++p) {
        const Cell& c = cells[std::min(p, cells.size() - 1)];
        const double shift = p == cells.size() ? 30.0 : 0.0;
        strip.points.insert(strip.points.end(),
                            {100.0 * c.i + 50.0 + shift, 100.0 * c.j + 50.0, 2005.0 + 10.0 * c.k});
        strip.timeBegin.push_back(2.0 * double(p) + step);
        strip.timeEnd.push_back(2.0 * double(cells.size() - p) + step);
        strip.flowWater.push_back(fracWater * 100.0);
    }
    for (const Cell& c : cells) {
        strip.cells.push_back(GlobalOf(c.i, c.j, c.k) + 1);
        strip.swat.push_back(0.3 + 0.05 * c.i);
        strip.sgas.push_back(0.0);
        strip.pressure.push_back(200.0 - c.i);
    }
    strip.pfracWater = fracWater;
    strip.fractions = {{"IFRACWAT", fracWater}, {"IFRACOIL", fracOil}, {"IFRACRES", fracWater + fracOil}};
    return strip;
}

// Two banks on every report date: injector-to-producer strips (one crossing a cell twice, one
// through the inactive cell 15), a strip from the boundary and one from the producer back.
testsupport::SlnStep StreamlineStep(const std::array<int, 3>& date, int step)
{
    enum { INJ1 = 1, INJ2 = 2, PROD = 3, EXPAND = 4 };
    testsupport::SlnStep s;
    s.phaseCode = 3;
    s.day = date[0], s.month = date[1], s.year = date[2];
    const double f = 0.1 * step;
    s.banks.push_back({
        Strip(INJ1, PROD, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 2, 0}, {5, 2, 0}}, 0.30 + f, 0.20,
              step),
        Strip(INJ1, PROD, {{0, 0, 1}, {1, 1, 1}, {1, 1, 1}, {2, 2, 0}, {3, 2, 0}, {4, 2, 0}, {5, 2, 1}}, 0.25,
              0.15 + f, step),
        Strip(INJ2, PROD, {{0, 4, 0}, {1, 3, 0}, {2, 2, 0}, {3, 2, 0}, {4, 2, 1}, {5, 2, 1}}, 0.40, 0.10,
              step),
    });
    s.banks.push_back({
        Strip(INJ2, PROD, {{0, 4, 1}, {1, 4, 1}, {2, 3, 1}, {3, 3, 1}, {4, 3, 1}, {5, 2, 1}}, 0.35 - f, 0.25,
              step),
        Strip(EXPAND, PROD, {{5, 0, 0}, {5, 1, 0}, {5, 2, 0}}, 0.05, 0.30, step),
        Strip(PROD, INJ1, {{5, 2, 0}, {4, 1, 0}, {3, 0, 0}, {2, 0, 0}}, 0.02, 0.01, step),
    });
    return s;
}

int Make(const std::filesystem::path& folder)
{
    const std::filesystem::path base = folder / kBase;
    const auto grid = ReadAll(base.string() + ".EGRID");
    const auto init = ReadAll(base.string() + ".INIT");
    const auto restart = ReadAll(base.string() + ".UNRST");
    const tlvEclDataItem* actnum = Find(grid, "ACTNUM");
    const tlvEclDataItem* porv = Find(init, "PORV");
    if (!actnum || !porv || restart.empty()) {
        std::cerr << "missing ACTNUM, PORV or restart records under " << folder << "\n";
        return 1;
    }
    std::vector<int> activeCells;
    for (size_t g = 0; g < actnum->m_intValues.size(); ++g)
        if (actnum->m_intValues[g] > 0)
            activeCells.push_back(int(g));

    // Written to a string first: the restart file is read whole above, then replaced.
    std::ostringstream out;
    testsupport::EclRecordWriter writer(out);
    std::vector<std::array<int, 3>> dates;
    std::vector<float> swat;
    bool added = false;
    for (const tlvEclDataItem& item : restart) {
        if (item.m_keyword == "OIL_DEN")
            added = true; // already completed: written again as it is
        if (item.m_keyword == "INTEHEAD")
            dates.push_back({item.m_intValues[64], item.m_intValues[65], item.m_intValues[66]});
        if (item.m_keyword == "SWAT")
            swat = item.m_floatValues;
        if (item.m_keyword == "ENDSOL" && !added)
            WriteStepArrays(writer, int(dates.size()), activeCells, swat, porv->m_floatValues);
        Write(writer, item);
    }
    std::ofstream(base.string() + ".UNRST", std::ios::binary) << out.str();

    std::ofstream spec(base.string() + ".SLNSPEC", std::ios::binary);
    testsupport::WriteSlnspec(spec, {"INJ1", "INJ2", "PROD", "EXPAND", "COMPRESS"});
    for (size_t s = 0; s < dates.size(); ++s) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, "%04zu", s + 1);
        std::ofstream data(base.string() + ".SLN" + suffix, std::ios::binary);
        testsupport::WriteSlnSteps(data, {StreamlineStep(dates[s], int(s) + 1)});
    }
    std::cout << folder.string() << ": " << dates.size() << " report steps completed\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_sln_fixture <folder of " << kBase << ">\n";
        return 2;
    }
    try {
        return Make(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
