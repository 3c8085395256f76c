/*
 * Compares simulated with historical water cut well by well and turns the misses into a new
 * initial water saturation for the whole grid. CountWell judges each time with WaterCutMiss and
 * books the misses on connection cells; HistoryMatchWaterCut then passes the booked counts through
 * MatchedSaturation and writes the array. Two cell numberings meet here: counts and initial values
 * go by active index, the written array by global index. The grid's m_activeMap leads from global
 * to active, m_activeList back.
 */
#include "results/HistoryMatch.h"

#include "deck/WriteFloatArrayKeyword.h"
#include "results/tlvIWellConnection.h"
#include "results/tlvResModelManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

constexpr int kCaseNotFound = -114;
constexpr int kNoSaturation = -106;
constexpr int kNothingToMatch = -113;

// The counts of one connection cell (an active index) of a well.
struct CellCounts
{
    int32_t active = 0;
    int tooWet = 0;
    int tooDry = 0;
};

// One well's booked cells, in the order they were first met; the trace lists them in that order.
struct WellRecord
{
    std::string name;
    std::vector<CellCounts> cells;

    // Finds the counts of a cell or adds them at zero. The reference holds only until the next
    // call that adds a cell, because the vector may move its elements.
    CellCounts& Cell(int32_t active)
    {
        for (CellCounts& cell : cells)
            if (cell.active == active)
                return cell;
        cells.push_back({active, 0, 0});
        return cells.back();
    }
};

// The initial water saturation per active cell: the INIT's SWATINIT, else the restart SWAT at
// time 0.
std::vector<float> InitialSaturation(const tlvReservoirModel& model)
{
    std::vector<float> values;
    if (tlvGeologicalProperty* swatinit = model.m_geologicalModel->FindRealProperty("SWATINIT"))
        swatinit->CopyRealValues(values);
    // SWAT is read only when SWATINIT is absent or holds no values. An empty result tells the
    // caller that neither source served.
    if (values.empty() && model.m_solution)
        if (tlvSolutionPropertyArray* swat = model.m_solution->FindPropertyArray("SWAT"))
            if (tlvSolutionProperty* initial = swat->FindAtTime(0.0))
                initial->CopyRealValues(values);
    return values;
}

// The active index of a connection's cell, found from its 1-based I, J, K (the simulators write 0
// in the ICON item that could name it); -1 outside the grid or at an inactive cell.
int32_t ConnectionCell(const tlvGeologicalModel& grid, const tlvIWellConnection& connection)
{
    int i = 0, j = 0, k = 0;
    connection.GetCell(i, j, k);
    if (i < 1 || j < 1 || k < 1 || i > grid.m_nx || j > grid.m_ny || k > grid.m_nz)
        return -1;
    const int64_t cell = (i - 1) + int64_t(grid.m_nx) * ((j - 1) + int64_t(grid.m_ny) * (k - 1));
    return std::size_t(cell) < grid.m_activeMap.size() ? grid.m_activeMap[std::size_t(cell)] : -1;
}

// Counts every connection of a well at each summary time whose water cut misses; false when the
// well takes no part (no series, or no difference at all).
bool CountWell(const tlvReservoirModel& model, const std::string& name, const std::vector<float>& times,
               WellRecord& record)
{
    const tlvEclSummaryVector* simulated = model.m_summary->GetWellVector(name, "WWCT");
    const tlvEclSummaryVector* historical = model.m_summary->GetWellVector(name, "WWCTH");
    if (!simulated || !historical)
        return false;
    // The three series may differ in length; only the times present in all of them are compared.
    const std::size_t count =
        std::min({times.size(), simulated->m_values.size(), historical->m_values.size()});
    bool differs = false;
    for (std::size_t t = 0; t < count && !differs; ++t)
        differs = simulated->m_values[t] != historical->m_values[t];
    if (!differs)
        return false;
    record.name = name;
    const tlvWellModel* well = model.m_solution->m_wells->m_wells->Find(name);
    for (std::size_t t = 0; well && t < count; ++t) {
        const int miss = WaterCutMiss(simulated->m_values[t], historical->m_values[t]);
        if (miss == 0)
            continue;
        // A run writes more summary than report times; the restart step is the one at the same
        // time, compared at the summary's single precision.
        tlvWellDynamic* dynamic = nullptr;
        for (std::size_t d = 0; d < well->m_dynamics->Size() && !dynamic; ++d)
            if (float(well->m_dynamics->KeyAt(d)) == times[t])
                dynamic = well->m_dynamics->At(d);
        // Connections and their status come from the restart step, so a summary time without one
        // adds no counts. It still belongs to the number of times the balance is divided by.
        if (!dynamic)
            continue;
        std::vector<int32_t> open;
        for (std::size_t c = 0; c < dynamic->GetConnectionCount(); ++c) {
            const tlvIWellConnection& connection = *dynamic->GetConnection(c);
            const int32_t active = ConnectionCell(*model.m_geologicalModel, connection);
            if (active < 0)
                continue;
            // A connection that is not open is entered too: it gets its line in the trace, and
            // unless another connection adds to the same cell its counts stay zero.
            record.Cell(active);
            if (connection.GetStatusCode() == 0 || connection.GetStatusCode() == 3)
                open.push_back(active);
        }
        // Each open connection adds one count per missed time, whatever the size of the miss. Two
        // open connections in the same cell add two.
        for (const int32_t active : open)
            (miss > 0 ? record.Cell(active).tooWet : record.Cell(active).tooDry) += 1;
    }
    return true;
}

} // namespace

int WaterCutMiss(float simulated, float historical)
{
    const float difference = simulated - historical;
    if ((simulated == 0.0f && historical == 0.0f) || difference == 0.0f)
        return 0;
    // 0.66 against a history of 0.60 is about 0.1 and counts as too wet; 0.03 against 0 is taken
    // as the plain 0.03 and does not count.
    const double ratio = historical != 0.0f ? double(difference) / historical : double(difference);
    if (std::fabs(ratio) < 0.05)
        return 0;
    return ratio > 0 ? 1 : -1;
}

float MatchedSaturation(float old, int tooWet, int tooDry, int timeCount)
{
    // The test on timeCount also keeps the division below from a zero divisor.
    if (old <= 0.0f || timeCount <= 0)
        return old;
    // An old value of 0.4 with 10 too-wet and 2 too-dry counts over 20 times becomes 0.4 - 8 / 20
    // * 0.5 = 0.2, inside its bounds of 0.08 and 0.6.
    float x = float(old - double(tooWet - tooDry) / timeCount * 0.5);
    x = std::max(x, float(old * 0.2));
    // The upper bounds come last, so 1 wins: 0.8 with 20 too-dry counts over 20 times gives 1.3,
    // is held to 1.2 and ends at 1.
    return std::min(x, std::min(float(old * 1.5), 1.0f));
}

int HistoryMatchWaterCut(int caseId, HistoryMatchMissing* missing)
{
    HistoryMatchMissing lacked;
    HistoryMatchMissing& absent = missing ? *missing : lacked;
    // Cleared before the first return, so names from an earlier call do not survive in the
    // caller's object.
    absent = {};
    if (g_resModelManager->SelectModel(caseId) != caseId)
        return kCaseNotFound;
    const tlvReservoirModel* model = g_resModelManager->FindModel(caseId);
    if (!model || !model->m_geologicalModel)
        return kCaseNotFound;
    const tlvGeologicalModel& grid = *model->m_geologicalModel;
    const std::vector<float> initial = InitialSaturation(*model);
    if (initial.empty()) {
        absent.arrays = {"SWATINIT", "SWAT（0 时刻）"};
        return kNoSaturation;
    }
    if (!model->m_summary) {
        absent.vectors = {"WWCT", "WWCTH"};
        return kNothingToMatch;
    }
    if (model->m_summary->m_timeVectorIndex < 0) {
        absent.vectors = {"TIME"};
        return kNothingToMatch;
    }
    std::vector<std::string> wells;
    if (model->m_solution)
        model->m_solution->m_wells->m_wells->GetKeys(wells);
    // Going on only with well names also guarantees that m_solution is there, which CountWell uses
    // without testing it.
    if (wells.empty()) {
        absent.arrays = {"IWEL", "ZWEL", "ICON"};
        return kNothingToMatch;
    }
    // A DATE time vector holds days as well (from the first date).
    const std::vector<float>& times = model->m_summary->GetTimeVector()->m_values;
    if (times.empty())
        return kNothingToMatch;

    std::vector<WellRecord> records;
    for (const std::string& name : wells) {
        WellRecord record;
        if (CountWell(*model, name, times, record))
            records.push_back(std::move(record));
    }
    if (records.empty()) {
        // No well took part: name the vectors no well has (none when the pairs are there and
        // only agree too well).
        for (const char* vector : {"WWCT", "WWCTH"})
            if (std::none_of(wells.begin(), wells.end(),
                             [&](const std::string& name) { return model->m_summary->GetWellVector(name, vector); }))
                absent.vectors.push_back(vector);
        return kNothingToMatch;
    }

    const int64_t cells = grid.CellCount64();
    // Sized for all cells, with inactive ones left at 0, while the initial values hold one entry
    // per active cell and are spread through m_activeList.
    std::vector<float> saturation(std::size_t(std::max<int64_t>(cells, 0)), 0.0f);
    const std::size_t activeCount = std::min(initial.size(), grid.m_activeList.size());
    for (std::size_t p = 0; p < activeCount; ++p)
        if (grid.m_activeList[p] >= 0 && grid.m_activeList[p] < cells)
            saturation[std::size_t(grid.m_activeList[p])] = initial[p];

    const std::filesystem::path folder = std::filesystem::path(model->GetCasePath()).parent_path();
    std::ofstream debug(folder / "hm_debug.txt");
    const int timeCount = int(times.size());
    for (const WellRecord& record : records) {
        debug << "Well: " << record.name << " nCon: " << record.cells.size() << '\n';
        for (const CellCounts& cell : record.cells) {
            if (std::size_t(cell.active) >= grid.m_activeList.size())
                continue;
            const int32_t global = grid.m_activeList[std::size_t(cell.active)];
            debug << global << " " << cell.tooWet << "  " << cell.tooDry;
            if (cell.tooWet != cell.tooDry && global >= 0 && global < cells) {
                // The value is changed in place. A cell shared by two wells is adjusted once for
                // each, the second time from the result of the first, and the bounds then follow
                // that newer value.
                float& value = saturation[std::size_t(global)];
                const float old = value;
                value = MatchedSaturation(old, cell.tooWet, cell.tooDry, timeCount);
                debug << " from " << double(old) << " to " << value;
            }
            debug << '\n';
        }
    }

    std::ofstream out(folder / "swat.inc");
    if (!out)
        return -1;
    WriteFloatArrayKeyword("SWATINIT", saturation, out);
    // Closing flushes the buffered text, so a write that fails only at the end still shows in the
    // stream state tested next.
    out.close();
    return out ? 0 : -1;
}
