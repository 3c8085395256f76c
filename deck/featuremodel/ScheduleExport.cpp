// The schedule of an exported reduced model: the source schedule with the well heads moved to
// reduced cells and the completions merged per well and reduced cell.

#include "deck/featuremodel/tlvEclDatafile.h"

#include "deck/featuremodel/ArrayKeywordWriters.h"
#include "deck/featuremodel/DeckValues.h"
#include "deck/tlvDeckText.h"
#include "deck/tlvEclKeywordFile.h"
#include "deck/tlvEclRecordMultiLine.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>

namespace {

constexpr int kSlotSchedule = 8;

bool IsDefaulted(const std::string& value)
{
    return value.empty() || value == "1*";
}

bool IsDroppedScheduleKeyword(const std::string& name)
{
    for (const char* dropped : {"INCLUDE", "TUNING", "RPTRST", "MULTX", "MULTY", "MULTZ", "BOX", "ENDBOX"})
        if (name == dropped)
            return true;
    return name.rfind('@', 0) == 0;
}

// Keywords whose rows can name cells of the source grid: the record and the first of the
// I, J, K items. They are copied as they are.
bool NamesSourceCells(const tlvEclKeyword& keyword, const std::string& name)
{
    std::size_t record = 0, first = 0, count = 3;
    if (name == "WELOPEN" || name == "WPIMULT")
        first = 2;
    else if (name == "COMPLUMP")
        first = 1, count = 4;
    else if (name == "COMPSEGS")
        record = 1;
    else
        return false;
    if (keyword.GetRecordCount() <= record)
        return false;
    const auto* rows = dynamic_cast<const tlvEclRecordMultiLine*>(keyword.GetRecord(record));
    for (std::size_t r = 0; rows && r < rows->GetRowCount(); ++r) {
        const auto& row = rows->GetRow(r);
        for (std::size_t v = first; v < first + count && v < row.size(); ++v)
            if (!IsDefaulted(row[v]))
                return true;
    }
    return false;
}

} // namespace

int tlvEclDatafile::NearestMappedCell(std::size_t column) const
{
    const auto [x, y] = TopCentre(column);
    const auto& polygons = m_voronoi.GetPolygons();
    const tlvReduGeoGrid& grid = *m_reducedGrid;
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (bool mappedOnly : {true, false}) {
        for (std::size_t v = 0; v < polygons.size(); ++v) {
            if (mappedOnly && (v >= grid.m_cellLists.size() || grid.m_cellLists[v].empty()))
                continue;
            const double d = (polygons[v].x - x) * (polygons[v].x - x) + (polygons[v].y - y) * (polygons[v].y - y);
            if (d < bestDistance) {
                bestDistance = d;
                best = int(v) + 1;
            }
        }
        if (best > 0)
            break;
    }
    return std::max(best, 1);
}

void tlvEclDatafile::WriteWellSpecs(std::ostream& out, const tlvEclKeyword& welspecs)
{
    const long long nx = m_dims[0], ny = m_dims[1];
    const std::vector<int>& map = *m_intProps.Find("_MAPREDU");
    tlvEclKeyword copy;
    copy.CopyFrom(&welspecs);
    auto* rows = dynamic_cast<tlvEclRecordMultiLine*>(copy.GetRecordCount() > 0 ? copy.GetRecord(0) : nullptr);
    for (std::size_t r = 0; rows && r < rows->GetRowCount(); ++r) {
        auto& row = *rows->m_rows->At(r);
        if (row.size() < 4)
            continue;
        const int i = featuremodel::ToInt(row[2]);
        const int j = featuremodel::ToInt(row[3]);
        if (tlvWellHead* head = m_exportWellHeads.Find(row[0]))
            *head = {j, i};
        else
            m_exportWellHeads.Add(row[0], {j, i});
        int cell = 1;
        const std::string where = "井 " + row[0] + " 的井口(" + std::to_string(i) + "," + std::to_string(j) + ")";
        if (i < 1 || i > nx || j < 1 || j > ny) {
            ExportNote(where + "在网格之外，置于KQ网格1。");
        } else {
            const std::size_t column = std::size_t((j - 1) * nx + i - 1);
            if (map[column] >= 0) {
                cell = map[column] + 1;
            } else {
                cell = NearestMappedCell(column);
                ExportNote(where + "不在任何特征单元内，移到最近的KQ网格" + std::to_string(cell) + "。");
            }
        }
        row[2] = std::to_string(cell);
        row[3] = "1";
    }
    copy.WriteDeck(out);
}

void tlvEclDatafile::WriteCompletions(std::ostream& out, const tlvEclKeyword& compdat)
{
    const long long nx = m_dims[0], ny = m_dims[1], nz = m_dims[2];
    const std::vector<int>& actnum = *m_intProps.Find("ACTNUM");
    const std::vector<int>& mcellnum = *m_intProps.Find("MCELLNUM");
    const std::vector<int>* reducedActnum = m_reducedGrid->m_intProps.Find("ACTNUM");
    m_exportCompletions = {};
    const tlvEclRecordMultiLine& rows = featuremodel::FirstRecordRows(compdat);
    for (std::size_t r = 0; r < rows.GetRowCount(); ++r) {
        const auto& row = rows.GetRow(r);
        if (row.size() < 5)
            continue;
        const std::string& well = row[0];
        if (!m_exportCompletions.Find(well))
            m_exportCompletions.Add(well, {});
        std::vector<tlvCompletionMerge>& merges = *m_exportCompletions.Find(well);
        const tlvWellHead* head = m_wellHeads.Find(well);
        if (!head && (IsDefaulted(row[1]) || IsDefaulted(row[2]))) {
            ExportNote("井 " + well + " 的射孔没有 WELSPECS 井口，没有导出。");
            continue;
        }
        const long long i = IsDefaulted(row[1]) ? head->m_i : featuremodel::ToInt(row[1]);
        const long long j = IsDefaulted(row[2]) ? head->m_j : featuremodel::ToInt(row[2]);
        const long long k1 = featuremodel::ToInt(row[3]), k2 = featuremodel::ToInt(row[4]);
        const std::string status = row.size() >= 6 ? featuremodel::Unquoted(row[5]) : std::string();
        auto completionAt = [&](long long k) {
            return "井 " + well + " 在(" + std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k) +
                   ")的射孔";
        };
        for (long long k = k1; k <= k2; ++k) {
            if (i < 1 || i > nx || j < 1 || j > ny || k < 1 || k > nz) {
                ExportNote(completionAt(k) + "在网格之外，没有导出。");
                continue;
            }
            const std::size_t s = std::size_t((k - 1) * nx * ny + (j - 1) * nx + i - 1);
            const int m = mcellnum[s];
            if (actnum[s] <= 0 || m < 1)
                continue;
            // The simulator shuts a well whose first completion row names an inactive cell.
            if (reducedActnum && (*reducedActnum)[std::size_t(m - 1)] <= 0) {
                ExportNote(completionAt(k) + "位于KQ网格" + std::to_string(m) + "，该网格没有孔隙体积，没有导出。");
                continue;
            }
            auto merge = std::find_if(merges.begin(), merges.end(), [m](const auto& e) { return e.m_cell == m; });
            if (merge == merges.end())
                merge = merges.insert(merges.end(), tlvCompletionMerge{m});
            ++merge->m_count;
            // A defaulted status is the simulator's OPEN.
            if (status == "SHUT")
                ++merge->m_shutCount;
            else if (status == "OPEN" || IsDefaulted(status))
                ++merge->m_openCount;
            if (row.size() >= 8 && !IsDefaulted(row[7]))
                if (const double cf = featuremodel::ToDouble(row[7]); cf >= 0) {
                    merge->m_cfSum += cf;
                    ++merge->m_cfCount;
                }
            if (row.size() >= 9 && !IsDefaulted(row[8]))
                if (const double diameter = featuremodel::ToDouble(row[8]); diameter >= 0) {
                    merge->m_diameterSum += diameter;
                    merge->m_diameterCount += 1;
                }
        }
    }
    out << "COMPDAT" << '\n';
    for (std::size_t w = 0; w < m_exportCompletions.Size(); ++w)
        for (const tlvCompletionMerge& merge : m_exportCompletions.At(w)) {
            const auto [i, j, k] = ExportCell(std::size_t(merge.m_cell - 1));
            const char* status = merge.m_shutCount == merge.m_count ? "SHUT"
                                 : merge.m_openCount > 0             ? "OPEN"
                                                                     : "/ -- ERROR";
            out << "'" << m_exportCompletions.KeyAt(w) << "' " << i << " " << j << " " << k << " " << k << " "
                << status << " " << merge.m_satTable << " ";
            if (merge.m_cfCount == 0)
                out << "1*";
            else
                out << merge.m_cfSum;
            out << " ";
            if (merge.m_diameterCount != 0)
                out << std::fixed << std::setprecision(4) << merge.m_diameterSum / merge.m_diameterCount << " ";
            out << "/" << '\n';
        }
    out << "/" << '\n';
}

int tlvEclDatafile::WriteScheduleFile(const std::string& path)
{
    TraceLog().Write(2, "Export schedule.");
    const int schedule = m_keywordPos[kSlotSchedule];
    if (schedule < 0)
        return kFmNoSchedule;
    std::ofstream out(std::filesystem::u8path(path));
    if (!out)
        return -1;
    m_exportWellHeads = {};
    m_exportCompletions = {};
    WriteTuning(out);
    WriteRptrst(out);
    for (std::size_t pos = std::size_t(schedule) + 1; pos < m_keywords->GetCount(); ++pos) {
        const tlvEclKeyword& keyword = *m_keywords->GetAt(pos);
        const std::string name = tlvDeckText::Narrow(keyword.m_name);
        if (IsDroppedScheduleKeyword(name))
            continue;
        if (name == "WELSPECS") {
            WriteWellSpecs(out, keyword);
        } else if (name == "COMPDAT") {
            WriteCompletions(out, keyword);
        } else {
            if (NamesSourceCells(keyword, name))
                ExportNote(name + " 引用原模型的网格，原样复制。");
            keyword.WriteDeck(out);
        }
    }
    out.flush();
    return out ? 0 : -1;
}
