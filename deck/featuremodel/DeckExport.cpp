// The export of a reduced model as a deck the simulator runs: the main deck by a walk over the
// source deck's keywords, and the NNC file of the reduced connections.

#include "deck/featuremodel/tlvEclDatafile.h"

#include "deck/featuremodel/ArrayKeywordWriters.h"
#include "deck/featuremodel/DeckValues.h"
#include "deck/tlvDeckText.h"
#include "deck/tlvEclKeywordFile.h"
#include "deck/tlvEclRecordGridProperty.h"
#include "deck/tlvEclRecordMultiLine.h"
#include "results/ResultsApi.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace {

// Slot of m_keywordPos in which WriteDataDeck keeps the list position of SCHEDULE.
constexpr int kSlotSchedule = 8;

// The path without the file name's extension; a dot in a folder name stays.
std::string BasePath(const std::string& path)
{
    // Only the last suffix goes: CASE.v2.DATA becomes CASE.v2, but CASE.v2 becomes CASE.
    std::filesystem::path base = std::filesystem::u8path(path);
    if (base.has_extension())
        base.replace_extension();
    return base.string();
}

// A keyword of one value per source cell (PRESSURE, SWAT, SWL, ...).
bool IsCellArray(const tlvEclKeyword& keyword)
{
    // The type of the first record decides; a keyword without records is not an array.
    return keyword.GetRecordCount() > 0 && dynamic_cast<const tlvEclRecordGridProperty*>(keyword.GetRecord(0));
}

// End-point scaling and array edits of PROPS: they name cells of the source grid.
bool IsDroppedPropsKeyword(const std::string& name)
{
    for (const char* dropped : {"SWL", "SWCR", "SOWCR", "SWU", "SGL", "SGCR", "SOGCR", "SGU", "KRW", "KRWR", "KRG",
                                "KRGR", "PCW", "PCG", "ADD", "COPY", "MULTIPLY", "EQUALS"})
        if (name == dropped)
            return true;
    return false;
}

} // namespace

// The unit system is read from the source deck's own keywords, and a deck that names none of the
// three counts as METRIC.
double tlvEclDatafile::DarcyConstant() const
{
    // mD times area over length, in the deck's lengths, to the simulator's transmissibility unit.
    if (m_keywords->Find(L"FIELD"))
        return 0.001127116; // rb cP / (day psi) per mD ft
    if (m_keywords->Find(L"LAB"))
        return 3.6; // cc cP / (hr atm) per mD cm
    if (m_keywords->Find(L"PVT-M"))
        return 0.00864; // m3 cP / (day atm) per mD m
    return 0.008527017; // METRIC: m3 cP / (day bar) per mD m
}

// A factor to multiply by: in FIELD, 5614.58 cubic feet become 1000 barrels.
double tlvEclDatafile::PoreVolumeUnit() const
{
    // FIELD pore volumes are reservoir barrels; the other systems' are their lengths cubed.
    return m_keywords->Find(L"FIELD") ? 1.0 / 5.614583333 : 1.0;
}

// Notes go to the log and also into a list that ExportDeck empties at its start, so the list tells
// of the latest export.
void tlvEclDatafile::ExportNote(const std::string& text)
{
    m_exportNotes.push_back(text);
    TraceLog().Write(2, text);
}

// The reduced grid is exported as one row of cells per layer, so J is 1. With 100 cells per layer
// and r = 250, cell number 251 is I 51, J 1, K 3.
std::array<int, 3> tlvEclDatafile::ExportCell(std::size_t r) const
{
    std::array<int, 3> ijk{};
    CellIndexToIJK(int(m_reducedGrid->m_cellsPerLayer), 1, int(m_reducedGrid->m_layers), int(r + 1), ijk[0], ijk[1],
                   ijk[2]);
    return ijk;
}

// Needs a loaded deck, a built reduced grid and the MCELLNUM map, and checks them before a file is
// opened. The writers run in list order and the first real failure ends the export with its code;
// files written up to then stay on disk.
int tlvEclDatafile::ExportDeck(const std::string& path)
{
    m_exportNotes.clear();
    if (m_keywords->GetCount() == 0)
        return -1;
    if (!m_reducedGrid || !m_reducedGrid->m_built || !m_intProps.Find("MCELLNUM"))
        return kFmNotBuilt;
    const std::string base = BasePath(path);
    // The files share one base name because the main deck includes the .kqi and .sch files by it.
    // The main deck comes first, so its walk has stored the SCHEDULE position before the schedule
    // writer runs.
    const std::pair<const char*, std::function<int(const std::string&)>> writers[] = {
        {".data", [this](const std::string& file) { return WriteDataDeck(file); }},
        {".kqi", [this](const std::string& file) { return WriteNncFile(file); }},
        {".sch", [this](const std::string& file) { return WriteScheduleFile(file); }},
        {".kqg", [this](const std::string& file) { return WriteFeatureGridFile(file); }},
        {".kqc", [this](const std::string& file) { return WriteFeatureConnectionFile(file); }},
    };
    for (const auto& [extension, write] : writers) {
        const std::string file = base + extension;
        const int code = write(file);
        // Tested ahead of the general failure check: a deck without SCHEDULE earns a note, and the
        // remaining files are still written.
        if (code == kFmNoSchedule) {
            ExportNote(m_deckName + " 没有 SCHEDULE，没有写出 schedule 文件。");
        } else if (code < 0) {
            ExportNote(file + " 写入出错，返回代码(" + std::to_string(code) + ")。");
            return code;
        }
    }
    return 0;
}

// Walks the source keywords in deck order and copies, replaces or drops each. While skip is on,
// from GRID to PROPS and from REGIONS to SOLUTION, the reduced model's own blocks stand in for the
// source keywords. The order of the branches matters: a name tested above the skip branch is
// handled even while skip is on.
int tlvEclDatafile::WriteDataDeck(const std::string& path)
{
    std::ofstream out(std::filesystem::u8path(path));
    if (!out)
        return -1;
    // The INCLUDE lines carry this stem without a folder, which works because ExportDeck puts
    // those files beside the deck.
    const std::string name = std::filesystem::u8path(path).stem().string();
    const tlvReduGeoGrid& grid = *m_reducedGrid;
    bool skip = false, props = false, summary = false, nstack = false, rptrst = false, regions = false;
    for (std::size_t pos = 0; pos < m_keywords->GetCount(); ++pos) {
        const tlvEclKeyword& keyword = *m_keywords->GetAt(pos);
        const std::string k = tlvDeckText::Narrow(keyword.m_name);
        if (k == "FMTOUT" || k == "FMTIN") {
        } else if (k == "NSTACK") {
            out << "NSTACK" << '\n' << " 80 /" << '\n';
            // Remembered so that the GRID branch does not write a second NSTACK.
            nstack = true;
        } else if (k == "DIMENS") {
            // The same cells by 1 by layers shape that ExportCell numbers by; the two must change
            // together.
            out << "DIMENS" << '\n' << grid.m_cellsPerLayer << "  1  " << grid.m_layers << " /" << '\n';
        } else if (k == "GRID") {
            out << "UNIFIN" << '\n' << "UNIFOUT" << '\n';
            if (!nstack)
                out << "NSTACK" << '\n' << " 80 /" << '\n';
            keyword.WriteDeck(out);
            // The source geometry and cell properties that follow describe the old grid and are
            // left out until PROPS.
            skip = true;
        } else if (k == "PROPS") {
            // Written before the PROPS keyword itself, so the arrays fall in the section GRID
            // opened and the EDIT part still precedes PROPS.
            WriteGridBlock(out, name);
            keyword.WriteDeck(out);
            // Stays on through REGIONS and SOLUTION until SUMMARY, so cell arrays of SOLUTION such
            // as PRESSURE are held back too.
            props = true;
            summary = false;
            skip = false;
        } else if (k == "SWATINIT") {
            // The source array has one value per source cell, so the reduced grid's array takes
            // its place; a SWATINIT met before PROPS is dropped without a note.
            const std::vector<double>* swatinit = grid.m_doubleProps.Find("SWATINIT");
            if (props && swatinit)
                WriteDoubleArrayKeyword("SWATINIT", *swatinit, out);
            else if (props)
                ExportNote(m_deckName + " 的 SWATINIT 没有KQ网格的值，没有导出。");
        } else if (props && IsDroppedPropsKeyword(k)) {
        } else if (k == "INCLUDE" || k.rfind('@', 0) == 0) {
            // The included keywords stand in the list themselves.
        } else if (k == "REGIONS") {
            keyword.WriteDeck(out);
            regions = true;
            // The source region arrays are skipped; the reduced ones follow when SOLUTION is
            // reached.
            skip = true;
        } else if (k == "SOLUTION") {
            // Asks for a REGIONS header only if the source deck had none, as otherwise it has been
            // copied already.
            WriteRegionBlock(out, !regions);
            keyword.WriteDeck(out);
            skip = false;
        } else if (k == "SUMMARY") {
            summary = true;
            props = false;
            keyword.WriteDeck(out);
        } else if (k == "SCHEDULE") {
            if (!summary && !rptrst)
                WriteRptrst(out);
            m_keywordPos[kSlotSchedule] = int(pos);
            keyword.WriteDeck(out);
            // The schedule lives in its own file, so END closes the deck here and the walk stops
            // without copying the source's schedule keywords.
            out << "INCLUDE" << '\n' << " '" << name << ".sch' /" << '\n' << "END" << '\n';
            break;
        } else if (k == "AQUFETP") {
            // Stands ahead of the skip test so that it is copied in skipped sections too; it
            // describes the aquifer itself and names no cells.
            keyword.WriteDeck(out);
        } else if (k == "AQUANCON") {
            // Its boxes name source cells and have to be rewritten for the reduced grid.
            WriteAquiferBlock(out, keyword);
        } else if (k == "RPTRST") {
            WriteRptrst(out);
            rptrst = true;
        } else if (summary) {
            // Block, completion and segment vectors name cells of the source grid.
            if (k[0] != 'B' && k[0] != 'C' && k[0] != 'S')
                keyword.WriteDeck(out);
        } else if (skip) {
        } else if (props && IsCellArray(keyword)) {
            ExportNote(m_deckName + " 的 " + k + " 每个原模型网格一个值，KQ网格无法承接，没有导出。");
        } else {
            keyword.WriteDeck(out);
        }
    }
    // Flushing first lets a late failure, such as a full disk, show in the stream state that
    // decides the result.
    out.flush();
    return out ? 0 : -1;
}

// Writes the rest of the GRID section and then the EDIT section. An array the reduced grid lacks
// is left out without a note.
void tlvEclDatafile::WriteGridBlock(std::ostream& out, const std::string& name) const
{
    const tlvReduGeoGrid& grid = *m_reducedGrid;
    out << "GRIDFILE" << '\n' << " 0 1 /" << '\n' << "INIT" << '\n';
    for (const char* array : {"DX", "DY", "DZ", "TOPS", "PORO", "PERMX"})
        if (const std::vector<double>* values = grid.m_doubleProps.Find(array))
            WriteDoubleArrayKeyword(array, *values, out);
    if (const std::vector<int>* actnum = grid.m_intProps.Find("ACTNUM"))
        WriteIntArrayKeyword("ACTNUM", *actnum, out, 19);
    // COPY has to come before MULTIPLY, which works on the PERMZ it creates: PERMX 200 gives PERMY
    // 200 and PERMZ 20.
    out << "COPY" << '\n' << " 'PERMX'  'PERMY'  /" << '\n' << " 'PERMX'  'PERMZ'  /" << '\n' << "/" << '\n';
    out << "MULTIPLY" << '\n' << " 'PERMZ'  0.1  /" << '\n' << "/" << '\n';
    // The connections have to be included before EDIT begins, as NNC is a GRID section keyword.
    out << "INCLUDE" << '\n' << " '" << name << ".kqi' /" << '\n';
    // The reduced cells talk only through the NNCs: the grid's own neighbours pass nothing.
    out << "EDIT" << '\n' << "EQUALS" << '\n';
    for (const char* multiplier : {"MULTX", "MULTY", "MULTZ"})
        out << " " << multiplier << "   0   1  " << grid.m_cellsPerLayer << "  1  1  1  " << grid.m_layers << "  /"
            << '\n';
    out << " /" << '\n';
    // The simulator builds its own cell volumes from DX, DY, DZ and TOPS on shared pillars; the
    // pore volume is the model's only when given as it is.
    if (const std::vector<double>* porv = grid.m_doubleProps.Find("PORV")) {
        // Converted in a copy, so the model keeps its pore volumes in its own unit and a second
        // export does not scale them twice.
        std::vector<double> values(*porv);
        for (double& value : values)
            value *= PoreVolumeUnit();
        WriteVolumeArrayKeyword("PORV", values, out);
    }
}

// The header waits for the first array that is really written, so a model without region arrays
// gets no empty REGIONS section. ACTNUM is passed over because the grid block has it, and names
// with a leading underscore are not exported.
void tlvEclDatafile::WriteRegionBlock(std::ostream& out, bool withHeader) const
{
    const tlvIntProperties& ints = m_reducedGrid->m_intProps;
    bool header = withHeader;
    for (std::size_t i = 0; i < ints.Size(); ++i) {
        const std::string& name = ints.KeyAt(i);
        if (name == "ACTNUM" || name.rfind('_', 0) == 0)
            continue;
        if (header) {
            out << "REGIONS" << '\n';
            header = false;
        }
        WriteIntArrayKeyword(name, *ints.At(i), out, 10);
    }
}

// Translates the connection boxes from source cells to reduced cells. Many source cells fall into
// one reduced cell, so cells and faces are gathered without duplicates first and the rows are
// written afterwards.
void tlvEclDatafile::WriteAquiferBlock(std::ostream& out, const tlvEclKeyword& aquancon) const
{
    // Dereferenced without a test: ExportDeck has returned already if the map is absent.
    const std::vector<int>& mcellnum = *m_intProps.Find("MCELLNUM");
    const long long nx = m_dims[0], ny = m_dims[1], nz = m_dims[2];
    // Keeps the aquifers in the order the source names them, which the sorted map would lose.
    std::vector<int> aquifers;
    std::map<int, std::vector<int>> cellsOf;
    std::map<int, std::vector<std::string>> facesOf;
    const tlvEclRecordMultiLine& rows = featuremodel::FirstRecordRows(aquancon);
    for (std::size_t r = 0; r < rows.GetRowCount(); ++r) {
        // A row holds the aquifer number, six box bounds and the face; one with fewer than 8
        // entries is passed over.
        const auto& row = rows.GetRow(r);
        if (row.size() < 8)
            continue;
        const int aquifer = featuremodel::ToInt(row[0]);
        int box[6];
        for (int v = 0; v < 6; ++v)
            box[v] = featuremodel::ToInt(row[std::size_t(v) + 1]);
        const std::string face = featuremodel::Unquoted(row[7]);
        if (!cellsOf.count(aquifer))
            aquifers.push_back(aquifer);
        std::vector<int>& cells = cellsOf[aquifer];
        // The box is clipped to the grid, so a box reaching past the edge cannot index outside the
        // map.
        for (long long k = std::max(box[4], 1); k <= std::min<long long>(box[5], nz); ++k)
            for (long long j = std::max(box[2], 1); j <= std::min<long long>(box[3], ny); ++j)
                for (long long i = std::max(box[0], 1); i <= std::min<long long>(box[1], nx); ++i) {
                    // Reduced cells are numbered from 1 here and from 0 in the lists: a 7 is
                    // stored as 6, and ExportCell adds the 1 back. A value below 1 means no
                    // reduced cell.
                    const int m = mcellnum[std::size_t((k - 1) * nx * ny + (j - 1) * nx + i - 1)];
                    if (m < 1)
                        continue;
                    if (std::find(cells.begin(), cells.end(), m - 1) == cells.end())
                        cells.push_back(m - 1);
                    std::vector<std::string>& faces = facesOf[m - 1];
                    if (std::find(faces.begin(), faces.end(), face) == faces.end())
                        faces.push_back(face);
                }
    }
    out << "AQUANCON" << "    --" << "Exported by PONDIX" << '\n';
    for (int aquifer : aquifers)
        for (int r : cellsOf[aquifer]) {
            const auto [i, j, k] = ExportCell(std::size_t(r));
            // One row per cell and face, with I, J and K each written twice as a box of one cell;
            // 1* leaves the influx entries to the simulator's defaults.
            for (const std::string& face : facesOf[r])
                out << " " << aquifer << " " << i << " " << i << " " << j << " " << j << " " << k << " " << k << " '"
                    << face << "' 1*  1*  YES  /" << '\n';
        }
    out << "/" << '\n';
}

// A model without connections still gets a file with NNC and the closing slash, because the main
// deck includes it in any case.
int tlvEclDatafile::WriteNncFile(const std::string& path)
{
    std::ofstream out(std::filesystem::u8path(path));
    if (!out)
        return -1;
    const tlvReduGeoGrid& grid = *m_reducedGrid;
    // The model's TRANS is permeability times area over length; the simulator reads NNCs in its
    // own transmissibility unit.
    const double unit = DarcyConstant();
    const std::vector<int>* actnum = grid.m_intProps.Find("ACTNUM");
    out << "NNC" << '\n';
    if (grid.m_connections)
        for (const auto& [a, b] : *grid.m_connections) {
            // The simulator has no inactive cell to connect.
            if (actnum && ((*actnum)[std::size_t(a)] <= 0 || (*actnum)[std::size_t(b)] <= 0))
                continue;
            const auto [i1, j1, k1] = ExportCell(std::size_t(a));
            const auto [i2, j2, k2] = ExportCell(std::size_t(b));
            // Without a transmissibility table the connections are still listed, with 0.
            const double trans = grid.m_trans ? grid.m_trans->Get(a, b) : 0.0;
            // In METRIC a TRANS of 1000 comes out as 8.52702, at the stream's default six
            // significant digits.
            out << " " << i1 << " " << j1 << " " << k1 << " " << i2 << " " << j2 << " " << k2 << " " << trans * unit
                << " /" << '\n';
        }
    out << "/" << '\n';
    out.flush();
    return out ? 0 : -1;
}
