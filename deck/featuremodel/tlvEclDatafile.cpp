#include "deck/featuremodel/tlvEclDatafile.h"

#include "deck/featuremodel/DeckValues.h"
#include "deck/tlvEclKeywordFile.h"
#include "deck/tlvEclRecordMultiLine.h"
#include "results/ResultsApi.h"

#include <atomic>
#include <filesystem>

namespace {

std::atomic<int> g_instanceCount{0};

// Keyword slots of m_keywordPos.
constexpr int kSlotCoord = 1;
constexpr int kSlotZcorn = 2;
constexpr int kSlotMapaxes = 4;
constexpr int kSlotSchedule = 8;

// Cells without pore space (PORO or NTG 0 or less) are inactive.
void DeactivateZeroPore(std::vector<int>& actnum, const std::vector<double>* poro, const std::vector<double>* ntg)
{
    for (const std::vector<double>* values : {poro, ntg})
        if (values)
            for (std::size_t i = 0; i < actnum.size() && i < values->size(); ++i)
                if ((*values)[i] <= 0)
                    actnum[i] = 0;
}

bool IsDefaulted(const std::string& value)
{
    return value.empty() || value == "1*";
}

// The well tables of ReadWells, built apart so that a row that stops the reading leaves the
// model's tables as they were.
struct WellTables {
    talven::utils::tlvIdVector<int, tlvCompletionEntry> completions;
    talven::utils::tlvIdVector<int, tlvCompletionEntry> heads;
    talven::utils::tlvIdVector<std::string, tlvWellHead> wellHeads;
    int compdatCount = 0;
    int schedulePos = -1;
};

void ReadWellTables(const tlvEclKeywordFile& deck, std::size_t first, const std::vector<int>& dims,
                    const std::vector<int>* actnum, WellTables& tables, tlvFeatureLog& log)
{
    const long long nx = dims[0], ny = dims[1], nz = dims[2];
    for (std::size_t pos = first; pos < deck.GetCount(); ++pos) {
        const tlvEclKeyword& keyword = *deck.GetAt(pos);
        const std::wstring& name = keyword.m_name;
        if (name == L"SCHEDULE") {
            tables.schedulePos = int(pos);
        } else if (name == L"WELSPECS") {
            const tlvEclRecordMultiLine& rows = featuremodel::FirstRecordRows(keyword);
            for (std::size_t r = 0; r < rows.GetRowCount(); ++r) {
                const auto& row = rows.GetRow(r);
                if (row.size() < 4)
                    continue;
                const int i = featuremodel::ToInt(row[2]);
                const int j = featuremodel::ToInt(row[3]);
                if (tlvWellHead* head = tables.wellHeads.Find(row[0]))
                    *head = {j, i};
                else
                    tables.wellHeads.Add(row[0], {j, i});
                if (i < 1 || i > nx || j < 1 || j > ny) {
                    log.Write(2, "Well " + row[0] + " head (" + std::to_string(i) + "," + std::to_string(j) +
                                     ") is outside the grid, skipped.");
                    continue;
                }
                const int column = int(i + (j - 1) * nx);
                if (!tables.heads.Find(column))
                    tables.heads.Add(column, {row[0], column});
            }
        } else if (name == L"COMPDAT") {
            ++tables.compdatCount;
            const tlvEclRecordMultiLine& rows = featuremodel::FirstRecordRows(keyword);
            for (std::size_t r = 0; r < rows.GetRowCount(); ++r) {
                const auto& row = rows.GetRow(r);
                if (row.size() < 5)
                    continue;
                const tlvWellHead* head = tables.wellHeads.Find(row[0]);
                if (!head && (IsDefaulted(row[1]) || IsDefaulted(row[2]))) {
                    log.Write(2, "Completion of well " + row[0] + " without a WELSPECS head, skipped.");
                    continue;
                }
                const long long i = IsDefaulted(row[1]) ? head->m_i : featuremodel::ToInt(row[1]);
                const long long j = IsDefaulted(row[2]) ? head->m_j : featuremodel::ToInt(row[2]);
                const long long k1 = featuremodel::ToInt(row[3]);
                const long long k2 = featuremodel::ToInt(row[4]);
                for (long long k = k1; k <= k2; ++k) {
                    if (i < 1 || i > nx || j < 1 || j > ny || k < 1 || k > nz) {
                        log.Write(2, "Completion of well " + row[0] + " at (" + std::to_string(i) + "," +
                                         std::to_string(j) + "," + std::to_string(k) +
                                         ") is outside the grid, skipped.");
                        continue;
                    }
                    const long long cell = (k - 1) * nx * ny + (j - 1) * nx + i;
                    if (actnum && (*actnum)[std::size_t(cell - 1)] > 0 && !tables.completions.Find(int(cell)))
                        tables.completions.Add(int(cell), {row[0], int(cell)});
                }
            }
        } else if (name == L"END") {
            break;
        }
    }
}

// The model takes the tables once they are read whole.
void TakeWellTables(WellTables& tables, tlvEclDatafile& model)
{
    model.m_completionCells = std::move(tables.completions);
    model.m_headCells = std::move(tables.heads);
    model.m_wellHeads = std::move(tables.wellHeads);
    model.m_compdatCount = tables.compdatCount;
}

} // namespace

tlvEclDatafile::tlvEclDatafile()
    : m_keywords(std::make_shared<tlvEclKeywordFile>()), m_keywordPos(9, -1), m_dims{0, 0, 0},
      m_reducedGrid(std::make_shared<tlvReduGeoGrid>(1, 1)), m_instanceNo(g_instanceCount++)
{
}

tlvEclDatafile::~tlvEclDatafile() = default;

std::size_t tlvEclDatafile::GetCellCount() const
{
    return std::size_t(m_dims[0]) * std::size_t(m_dims[1]) * std::size_t(m_dims[2]);
}

std::string tlvEclDatafile::GetDeckFolder() const
{
    return std::filesystem::path(m_deckPath).parent_path().string();
}

std::string tlvEclDatafile::ReportPath(const std::string& fileName) const
{
    const std::string folder = GetDeckFolder();
    return folder.empty() ? fileName : (std::filesystem::path(folder) / fileName).string();
}

tlvFeatureLog& tlvEclDatafile::TraceLog()
{
    m_log.SetFolder(GetDeckFolder());
    return m_log;
}

std::pair<double, double> tlvEclDatafile::TopCentre(std::size_t cell) const
{
    const double* c = m_corners.data() + 24 * cell;
    return {(c[0] + c[3] + c[6] + c[9]) * 0.25, (c[1] + c[4] + c[7] + c[10]) * 0.25};
}

int tlvEclDatafile::LoadModel()
{
    if (m_keywords->GetCount() == 0)
        return kFmEmptyDeck;
    const tlvEclKeyword* dimens = m_keywords->Find(L"DIMENS");
    if (!dimens)
        return kFmNoDimens;
    const tlvDeckValueList& dimText = featuremodel::FirstRecordValues(*dimens);
    std::vector<int> dims{featuremodel::ToInt(dimText.at(0)), featuremodel::ToInt(dimText.at(1)),
                          featuremodel::ToInt(dimText.at(2))};
    if (dims[0] < 1 || dims[1] < 1 || dims[2] < 1)
        return -105;
    const std::size_t n = std::size_t(dims[0]) * std::size_t(dims[1]) * std::size_t(dims[2]);

    std::vector<int> positions = m_keywordPos;
    std::vector<double> coord, zcorn, mapaxes;
    bool haveCoord = false, haveZcorn = false;
    std::unique_ptr<std::vector<int>> actnum;
    std::unique_ptr<std::vector<double>> poro, ntg;
    for (std::size_t pos = 0; pos < m_keywords->GetCount(); ++pos) {
        const tlvEclKeyword& keyword = *m_keywords->GetAt(pos);
        const std::wstring& name = keyword.m_name;
        if (name == L"COORD") {
            if (haveCoord)
                continue;
            featuremodel::ReadDoubles(keyword, coord);
            haveCoord = true;
            positions[kSlotCoord] = int(pos);
        } else if (name == L"ZCORN") {
            featuremodel::ReadDoubles(keyword, zcorn);
            haveZcorn = true;
            positions[kSlotZcorn] = int(pos);
        } else if (name == L"MAPAXES") {
            featuremodel::ReadDoubles(keyword, mapaxes);
            positions[kSlotMapaxes] = int(pos);
        } else if (name == L"ACTNUM") {
            if (!actnum)
                actnum = std::make_unique<std::vector<int>>(n, 0);
            const tlvDeckValueList& values = featuremodel::FirstRecordValues(keyword);
            for (std::size_t i = 0; i < std::min(n, values.size()); ++i)
                (*actnum)[i] = featuremodel::ToInt(values[i]);
        } else if (name == L"PORO" || name == L"NTG") {
            std::unique_ptr<std::vector<double>>& target = name == L"PORO" ? poro : ntg;
            if (!target)
                target = std::make_unique<std::vector<double>>(n, 0.0);
            const tlvDeckValueList& values = featuremodel::FirstRecordValues(keyword);
            for (std::size_t i = 0; i < std::min(n, values.size()); ++i)
                (*target)[i] = featuremodel::ToDouble(values[i]);
        } else if (name == L"PROPS" || name == L"SOLUTION" || name == L"REGIONS") {
            break;
        }
    }
    // A deck without ACTNUM has every cell active.
    if (!actnum)
        actnum = std::make_unique<std::vector<int>>(n, 1);
    if (!haveCoord || !haveZcorn)
        return kFmNoCorners;
    std::vector<double> corners;
    if (const int code = ComputeCellCorners(dims, coord, zcorn, mapaxes, corners); code < 0)
        return code;

    DeactivateZeroPore(*actnum, poro.get(), ntg.get());

    WellTables wells;
    ReadWellTables(*m_keywords, std::size_t(std::max(positions[kSlotCoord], positions[kSlotZcorn])), dims,
                   actnum.get(), wells, TraceLog());

    // Everything read: the model takes it.
    m_dims = dims;
    m_corners = std::move(corners);
    m_keywordPos = positions;
    if (wells.schedulePos >= 0)
        m_keywordPos[kSlotSchedule] = wells.schedulePos;
    FindOrAddProperty(m_intProps, "ACTNUM", n) = std::move(*actnum);
    if (poro)
        FindOrAddProperty(m_doubleProps, "PORO", n) = std::move(*poro);
    if (ntg)
        FindOrAddProperty(m_doubleProps, "NTG", n) = std::move(*ntg);
    ComputeCellCentres();
    ComputeBulkVolumes(coord, zcorn);
    TakeWellTables(wells, *this);
    return 0;
}

int tlvEclDatafile::ReadWells()
{
    WellTables wells;
    const int from = std::max(m_keywordPos[kSlotCoord], m_keywordPos[kSlotZcorn]);
    if (m_dims.size() == 3 && GetCellCount() > 0)
        ReadWellTables(*m_keywords, std::size_t(std::max(from, 0)), m_dims, m_intProps.Find("ACTNUM"), wells, TraceLog());
    if (wells.schedulePos >= 0)
        m_keywordPos[kSlotSchedule] = wells.schedulePos;
    TakeWellTables(wells, *this);
    return 0;
}

int tlvEclDatafile::CollectWellCells()
{
    m_wellCells.clear();
    if (m_completionCells.Size() == 0)
        return 0;
    for (std::size_t i = 0; i < m_headCells.Size(); ++i)
        m_wellCells.push_back(m_headCells.At(i).m_cell);
    for (std::size_t i = 0; i < m_completionCells.Size(); ++i)
        m_wellCells.push_back(m_completionCells.At(i).m_cell);
    return 0;
}

void tlvEclDatafile::ComputeCellCentres()
{
    const std::size_t cells = m_corners.size() / 24;
    m_centres.assign(cells, {0.0, 0.0, 0.0});
    for (std::size_t c = 0; c < cells; ++c) {
        const double* p = m_corners.data() + 24 * c;
        Point3& centre = m_centres[c];
        for (int k = 0; k < 8; ++k)
            for (int d = 0; d < 3; ++d)
                centre[d] += p[3 * k + d];
        for (double& v : centre)
            v *= 0.125;
    }
}

void tlvEclDatafile::DeactivateZeroPoreCells()
{
    if (std::vector<int>* actnum = m_intProps.Find("ACTNUM"))
        DeactivateZeroPore(*actnum, m_doubleProps.Find("PORO"), m_doubleProps.Find("NTG"));
}
