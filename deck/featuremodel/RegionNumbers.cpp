// Region numbers of the reduced cells by majority, and one PVT region per equilibration region.

#include "deck/featuremodel/tlvEclDatafile.h"

#include "deck/featuremodel/ArrayKeywordWriters.h"

#include <algorithm>
#include <fstream>

namespace {

// Distinct values in order of first appearance with their counts; the most frequent, the first
// met on a tie.
class MajorityVote {
public:
    void Count(int value)
    {
        for (auto& entry : m_entries)
            if (entry.first == value) {
                ++entry.second;
                return;
            }
        m_entries.emplace_back(value, 1);
    }
    int Winner() const
    {
        int best = 0, count = 0;
        for (const auto& [value, n] : m_entries)
            if (n > count) {
                best = value;
                count = n;
            }
        return best;
    }
    const std::vector<std::pair<int, int>>& Entries() const { return m_entries; }

private:
    std::vector<std::pair<int, int>> m_entries;
};

void WriteRegionFile(const std::string& path, const std::vector<int>& eqlnum, const std::vector<int>& pvtnum)
{
    std::ofstream out(path);
    if (!out)
        return;
    WriteIntArrayKeyword("EQLNUM", eqlnum, out, 8);
    WriteIntArrayKeyword("PVTNUM", pvtnum, out, 8);
}

} // namespace

void tlvEclDatafile::ReduceRegionProperty(const std::string& name, const std::vector<int>& source)
{
    tlvReduGeoGrid& grid = *m_reducedGrid;
    if (grid.m_intProps.Find(name))
        return;
    const std::size_t c = grid.m_cellsPerLayer;
    const std::size_t n = grid.GetCellCount();
    std::vector<int>& values = FindOrAddProperty(grid.m_intProps, name, n);
    bool anyEmpty = false;
    for (std::size_t r = 0; r < n; ++r) {
        if (grid.m_cellLists[r].empty()) {
            anyEmpty = true;
            continue;
        }
        MajorityVote vote;
        for (int s : grid.m_cellLists[r])
            vote.Count(source[std::size_t(s)]);
        values[r] = vote.Winner();
    }
    if (!anyEmpty)
        return;
    const std::vector<std::vector<int>>& neighbours = m_voronoi.GetNeighbours();
    for (std::size_t l = 0; l < grid.m_layers; ++l)
        for (std::size_t v = 0; v < c; ++v) {
            const std::size_t r = l * c + v;
            if (values[r] >= 1 || !grid.m_cellLists[r].empty())
                continue;
            if (neighbours[v].empty()) {
                values[r] = 1;
                continue;
            }
            long long sum = values[r];
            for (int w : neighbours[v])
                sum += values[l * c + std::size_t(w)];
            values[r] = std::max(1, int(sum / (long long)neighbours[v].size()));
        }
}

void tlvEclDatafile::CheckEqlnumPvtnum()
{
    tlvReduGeoGrid& grid = *m_reducedGrid;
    TraceLog().Write(2, "Checking EQLNUM and PVTNUM.");
    const std::vector<int>* eqlnum = grid.m_intProps.Find("EQLNUM");
    if (!eqlnum) {
        TraceLog().Write(3, "NO EQLNUM found in the model, remove PVTNUM as well.");
        grid.m_intProps.Remove("PVTNUM");
        return;
    }
    std::vector<int>* pvtnum = grid.m_intProps.Find("PVTNUM");
    if (!pvtnum) {
        TraceLog().Write(3, "NO PVTNUM found in the model.");
        return;
    }
    int regions = 0;
    for (int e : *eqlnum)
        regions = std::max(regions, e);
    WriteRegionFile(ReportPath("eqlnum_before.txt"), *eqlnum, *pvtnum);
    if (regions == 0)
        return;
    for (int e = 1; e <= regions; ++e) {
        MajorityVote vote;
        for (std::size_t r = 0; r < eqlnum->size(); ++r)
            if ((*eqlnum)[r] == e)
                vote.Count((*pvtnum)[r]);
        const std::size_t count = vote.Entries().size();
        TraceLog().Write(2, "EQLNUM region " + std::to_string(e));
        TraceLog().Write(2, "There are " + std::to_string(count) + " PVT regions.");
        const int dominant = vote.Winner();
        TraceLog().Write(2, "PVTNUM with most number of cells in EQLNUM(" + std::to_string(e) + ") is " +
                           std::to_string(dominant));
        if (count < 2)
            continue;
        std::string listed = "PVTNUMs: ";
        for (const auto& entry : vote.Entries())
            listed += std::to_string(entry.first) + " ";
        TraceLog().Write(2, listed);
        TraceLog().Write(2, "Set all PVTNUM to " + std::to_string(dominant));
        for (std::size_t r = 0; r < eqlnum->size(); ++r)
            if ((*eqlnum)[r] == e)
                (*pvtnum)[r] = dominant;
    }
    WriteRegionFile(ReportPath("eqlnum_after.txt"), *eqlnum, *pvtnum);
}
