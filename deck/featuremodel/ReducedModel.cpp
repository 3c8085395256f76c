// The reduced model: the deck pass, the derived arrays and the averaging of properties.

#include "deck/featuremodel/tlvEclDatafile.h"

#include "deck/featuremodel/BoxWriters.h"
#include "deck/featuremodel/DeckValues.h"
#include "deck/tlvEclKeywordFile.h"
#include "deck/tlvEclRecordMultiLine.h"
#include "deck/tlvDeckText.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

bool EndsWithNum(const std::string& name)
{
    // The length test comes first because size() - 3 would wrap round for a shorter name.
    return name.size() >= 3 && name.compare(name.size() - 3, 3, "NUM") == 0;
}

void AddName(std::vector<std::string>& names, const std::string& name)
{
    // The search keeps names in the order first met, which is the order in which the reduced
    // arrays are later built.
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

bool IsFloatKeyword(const std::string& name)
{
    // These names are read as keywords of their own wherever they stand before SCHEDULE or
    // SUMMARY. Other floating arrays enter only through EQUALS.
    for (const char* known : {"PERMX", "PERMY", "PERMZ", "PORO", "NTG", "SWATINIT"})
        if (name == known)
            return true;
    return false;
}

// An EQUALS name as written: quotes and blanks off, upper case.
std::string ArrayName(const std::string& text)
{
    // Quotes and blanks are dropped wherever they stand, not just at the ends. The cast to
    // unsigned char is needed because toupper is undefined for negative values.
    std::string name;
    for (char c : text)
        if (c != '\'' && c != '"' && c != ' ')
            name += char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

std::pair<std::size_t, std::size_t> tlvEclDatafile::LayerCellRange(std::size_t layer) const
{
    // m_layerMap gives the first source layer of each reduced layer, counted from 1, and the range
    // excludes its end. For a 10 x 10 x 6 grid with the map 1, 3, 5, layer 1 covers cells 200 to
    // 399, and the last layer runs to the end of the grid at 600.
    const std::size_t columns = std::size_t(m_dims[0]) * std::size_t(m_dims[1]);
    const std::size_t first = std::size_t(m_layerMap[layer] - 1) * columns;
    const std::size_t last = layer + 1 < m_layerMap.size() ? std::size_t(m_layerMap[layer + 1] - 1) * columns
                                                           : std::size_t(m_dims[2]) * columns;
    return {first, last};
}

bool tlvEclDatafile::IsLayerMapValid() const
{
    // Starting at 1 and strictly increasing up to the source's layer count means that the ranges
    // of LayerCellRange are never empty, adjoin one another and cover the whole grid. The later
    // steps index by them without further checks.
    if (m_layerMap.empty() || m_layerMap[0] != 1 || m_dims.size() != 3)
        return false;
    for (std::size_t l = 0; l < m_layerMap.size(); ++l)
        if (m_layerMap[l] > m_dims[2] || (l > 0 && m_layerMap[l] <= m_layerMap[l - 1]))
            return false;
    return true;
}

bool tlvEclDatafile::IsRegionKeyword(const std::string& name) const
{
    if (!EndsWithNum(name))
        return false;
    // The book's note names the sections a keyword belongs to; MULTNUM, FLUXNUM and the like are
    // GRID arrays and stay out of the region list.
    if (!m_keywordBook || m_keywordBook->GetCount() == 0)
        return true;
    // A name the book does not know counts as a region, as it does when there is no book.
    const tlvEclKeyword* entry = m_keywordBook->Find(tlvDeckText::Wide(name));
    if (!entry)
        return true;
    const std::wstring& note = entry->m_note;
    // Searching backwards from position 0 tests only whether the note begins with the prefix. A
    // note without it decides nothing, and the name is accepted.
    return note.rfind(L"Sections:", 0) != 0 || note.find(L"REGIONS") != std::wstring::npos;
}

void tlvEclDatafile::ReadDeckProperties(std::vector<std::string>& floatNames, std::vector<std::string>& regionNames)
{
    const std::size_t s = GetCellCount();
    // The box carries over from keyword to keyword, so the deck must be walked in order. The
    // arrays are filled in the same order, and a later keyword acts on what an earlier one left.
    tlvCellBox box = WholeGridBox(m_dims);
    std::vector<tlvCellBox> saved;
    std::string section;
    for (std::size_t pos = 0; pos < m_keywords->GetCount(); ++pos) {
        const tlvEclKeyword& keyword = *m_keywords->GetAt(pos);
        const std::string name = tlvDeckText::Narrow(keyword.m_name);
        if (name == "SCHEDULE" || name == "SUMMARY")
            break;
        // Only these headers change the section. It matters for plain keywords ending in NUM,
        // which are read in REGIONS alone.
        if (name == "PROPS" || name == "SOLUTION" || name == "REGIONS" || name == "GRID" || name == "EDIT") {
            section = name;
        } else if (IsFloatKeyword(name)) {
            AddName(floatNames, name);
            FillBoxDoubles(featuremodel::FirstRecordValues(keyword), FindOrAddProperty(m_doubleProps, name, s),
                           m_dims, box);
        } else if (section == "REGIONS" && EndsWithNum(name)) {
            AddName(regionNames, name);
            FillBoxInts(featuremodel::FirstRecordValues(keyword), FindOrAddProperty(m_intProps, name, s), m_dims,
                        box);
        } else if (name == "BOX") {
            const tlvDeckValueList& values = featuremodel::FirstRecordValues(keyword);
            tlvCellBox next;
            for (std::size_t i = 0; i < 6; ++i)
                next[i] = featuremodel::ToInt(values.at(i));
            // Boxes nest. After BOX A and BOX B, the first ENDBOX returns to A and the second to
            // the whole grid.
            saved.push_back(box);
            box = next;
        } else if (name == "ENDBOX") {
            // An ENDBOX without its BOX goes back to the whole grid.
            box = saved.empty() ? WholeGridBox(m_dims) : saved.back();
            if (!saved.empty())
                saved.pop_back();
        } else if (name == "EQUALS") {
            // Within one EQUALS a row inherits the limits it leaves out from the row above, so box
            // is changed in place. The copy puts the outer box back once the rows are done.
            const tlvCellBox before = box;
            const tlvEclRecordMultiLine& rows = featuremodel::FirstRecordRows(keyword);
            for (std::size_t r = 0; r < rows.GetRowCount(); ++r) {
                const auto& row = rows.GetRow(r);
                if (row.size() < 2)
                    continue;
                const std::string array = ArrayName(row[0]);
                const double value = featuremodel::ToDouble(row[1]);
                // Columns 2 to 7 hold the six limits. An empty text or 1* keeps the limit in
                // force: after a row limited to 1 5 1 5 2 2, a row with only a name and a value
                // fills the same cells.
                for (std::size_t i = 2; i < 8 && i < row.size(); ++i)
                    if (!row[i].empty() && row[i] != "1*")
                        box[i - 2] = featuremodel::ToInt(row[i]);
                // Every array ending in NUM is stored as integers, but only region names are
                // listed for reduction, so a MULTNUM the book places outside REGIONS is kept on
                // the source grid alone. The conversion cuts off decimals: 2.9 becomes 2.
                if (EndsWithNum(array)) {
                    if (IsRegionKeyword(array))
                        AddName(regionNames, array);
                    SetBoxInt(int(value), FindOrAddProperty(m_intProps, array, s), m_dims, box);
                } else {
                    // Any other name becomes a floating array and joins the list to be averaged.
                    AddName(floatNames, array);
                    SetBoxDouble(value, FindOrAddProperty(m_doubleProps, array, s), m_dims, box);
                }
            }
            box = before;
        }
    }
}

int tlvEclDatafile::BuildReducedModel()
{
    // The checks up to the Voronoi cells change nothing. From ReadDeckProperties on, the source
    // arrays may have been altered even when a code is returned, while the reduced grid stays as
    // it was.
    const std::vector<int>* actnum = m_intProps.Find("ACTNUM");
    const std::vector<int>* map = m_intProps.Find("_MAPREDU");
    const std::size_t s = GetCellCount();
    if (!actnum || actnum->size() != s || s == 0)
        return kFmNoActnum;
    if (!map || map->size() != s)
        return kFmNoMapping;
    if (!IsLayerMapValid())
        return kFmNoLayerMap;
    const std::size_t c = m_voronoi.GetPolygons().size();
    if (c == 0)
        return kFmNoVoronoiCells;

    std::vector<std::string> floatNames, regionNames;
    ReadDeckProperties(floatNames, regionNames);
    // The names of this pass are searched, not m_doubleProps, so an array that was there before
    // the pass does not stand in for one the deck lacks.
    if (std::find(floatNames.begin(), floatNames.end(), "PERMX") == floatNames.end())
        return kFmNoPermx;
    const bool deckPermy = std::find(floatNames.begin(), floatNames.end(), "PERMY") != floatNames.end();

    // PERM2D from PERMX and PERMY (PERMX again when the deck gives no PERMY of its own).
    const std::vector<double>& permx = *m_doubleProps.Find("PERMX");
    const std::vector<double>& permy = deckPermy ? *m_doubleProps.Find("PERMY") : permx;
    std::vector<double>& perm2d = FindOrAddProperty(m_doubleProps, "PERM2D", s);
    // PERMX 3 and PERMY 4 give 5. Without a PERMY in the deck, PERMX 100 counts twice and gives
    // about 141.4.
    for (std::size_t i = 0; i < s; ++i)
        perm2d[i] = (*actnum)[i] > 0 ? std::sqrt(permx[i] * permx[i] + permy[i] * permy[i]) : 0.0;
    AddName(floatNames, "PERM2D");
    // The reduced model always has a PERMY: the horizontal permeability is one value per cell.
    if (!deckPermy)
        floatNames.insert(std::find(floatNames.begin(), floatNames.end(), "PERMX") + 1, "PERMY");

    const std::size_t layers = m_layerMap.size();
    // Kept so that an exception can put the old grid back. The steps below work on m_reducedGrid
    // directly, so the new one has to be in place before they run.
    const std::shared_ptr<tlvReduGeoGrid> previous = m_reducedGrid;
    m_reducedGrid = std::make_shared<tlvReduGeoGrid>(c, layers);
    try {
        tlvReduGeoGrid& grid = *m_reducedGrid;
        const std::size_t n = grid.GetCellCount();
        // The lists must exist before AverageProperty runs, which uses them to tell a cell without
        // source cells from one whose source cells are all inactive.
        PrepareCellLists();

        std::vector<int>& mcellnum = FindOrAddProperty(m_intProps, "MCELLNUM", s);
        // MCELLNUM belongs to the source grid and may hold numbers from an earlier build. The two
        // counters live in the new grid and start at zero.
        std::fill(mcellnum.begin(), mcellnum.end(), 0);
        std::vector<int>& actinvr = FindOrAddProperty(grid.m_intProps, "_ACTINVR", n);
        std::vector<int>& nceinvr = FindOrAddProperty(grid.m_intProps, "_NCEINVR", n);
        for (std::size_t l = 0; l < layers; ++l) {
            const auto [first, last] = LayerCellRange(l);
            for (std::size_t cell = first; cell < last; ++cell) {
                const int v = (*map)[cell];
                if (v < 0)
                    continue;
                const std::size_t r = l * c + std::size_t(v);
                // Numbers count from 1, and 0 marks a source cell without a reduced cell. With 50
                // cells per layer, l = 1 and v = 4 give r = 54 and the number 55.
                mcellnum[cell] = int(r + 1);
                ++nceinvr[r];
                if ((*actnum)[cell] > 0)
                    ++actinvr[r];
            }
        }

        for (const std::string& name : floatNames) {
            // DX, DY and DZ are computed by BuildReducedGeometry, NTG enters through the pore
            // volume, and PERM2D is only the source for the two permeabilities below.
            if (name == "PERM2D" || name == "DX" || name == "DY" || name == "DZ" || name == "NTG")
                continue;
            // Both horizontal permeabilities average PERM2D, so they come out equal. This also
            // avoids looking up a source PERMY, which need not exist when the name was added
            // above.
            const bool horizontal = name == "PERMX" || name == "PERMY";
            AverageProperty(name, horizontal ? perm2d : *m_doubleProps.Find(name));
        }
        // The order matters. This step makes sure that the source BULKV exists, which
        // SumPoreVolumes and ReportVolumes then use without a check. SumPoreVolumes in turn writes
        // the reduced ACTNUM that ReportVolumes reads.
        BuildReducedGeometry();
        SumPoreVolumes();
        for (const std::string& name : regionNames)
            ReduceRegionProperty(name, *m_intProps.Find(name));
        CheckEqlnumPvtnum();
        ComputeTransmissibilities();
        ReportVolumes();
        // Set last, so a grid marked as built has been through every step.
        grid.m_built = 1;
    } catch (...) {
        // Only the reduced grid goes back. Source arrays such as PERM2D and MCELLNUM keep what
        // this attempt wrote.
        m_reducedGrid = previous;
        throw;
    }
    return 0;
}

void tlvEclDatafile::PrepareCellLists()
{
    tlvReduGeoGrid& grid = *m_reducedGrid;
    const std::size_t c = grid.m_cellsPerLayer;
    // Each list holds source cell indices from 0, inactive cells included, so it can have entries
    // where _ACTINVR is 0.
    grid.m_cellLists.assign(grid.GetCellCount(), {});
    const std::vector<int>& map = *m_intProps.Find("_MAPREDU");
    for (std::size_t l = 0; l < grid.m_layers; ++l) {
        const auto [first, last] = LayerCellRange(l);
        for (std::size_t cell = first; cell < last; ++cell)
            if (map[cell] >= 0)
                grid.m_cellLists[l * c + std::size_t(map[cell])].push_back(int(cell));
    }
}

void tlvEclDatafile::AverageProperty(const std::string& name, const std::vector<double>& source)
{
    tlvReduGeoGrid& grid = *m_reducedGrid;
    // An array already in the reduced grid is left alone, so a repeated call cannot add to its
    // sums a second time.
    if (grid.m_doubleProps.Find(name))
        return;
    const std::size_t c = grid.m_cellsPerLayer;
    const std::size_t n = grid.GetCellCount();
    std::vector<double>& values = FindOrAddProperty(grid.m_doubleProps, name, n);
    const std::vector<int>& map = *m_intProps.Find("_MAPREDU");
    const std::vector<int>& actnum = *m_intProps.Find("ACTNUM");
    const std::vector<int>& actinvr = *grid.m_intProps.Find("_ACTINVR");
    for (std::size_t l = 0; l < grid.m_layers; ++l) {
        const auto [first, last] = LayerCellRange(l);
        // The sum takes exactly the cells _ACTINVR counts, mapped and active, which makes that
        // count the right divisor: 100 and 300 give 200. Changing one condition means changing the
        // other.
        for (std::size_t cell = first; cell < last; ++cell)
            if (map[cell] >= 0 && actnum[cell] > 0)
                values[l * c + std::size_t(map[cell])] += source[cell];
    }
    bool anyEmpty = false;
    for (std::size_t r = 0; r < n; ++r) {
        if (actinvr[r] <= 0) {
            values[r] = 0.0;
            anyEmpty = true;
        } else {
            values[r] /= actinvr[r];
        }
    }
    if (!anyEmpty)
        return;
    // Reduced cells without any source cell borrow from their neighbours in the same layer. A cell
    // whose source cells are all inactive has a list that is not empty and stays at 0.
    const std::vector<std::vector<int>>& neighbours = m_voronoi.GetNeighbours();
    for (std::size_t l = 0; l < grid.m_layers; ++l)
        for (std::size_t v = 0; v < c; ++v) {
            const std::size_t r = l * c + v;
            if (values[r] > 0 || !grid.m_cellLists[r].empty() || neighbours[v].empty())
                continue;
            // The divisor counts all neighbours, those at 0 too: 100, 200 and 0 give 100. Values
            // are replaced in place, so a cell filled earlier in the layer contributes its new
            // value to later ones.
            double sum = values[r];
            for (int w : neighbours[v])
                sum += values[l * c + std::size_t(w)];
            values[r] = sum / double(neighbours[v].size());
        }
}

void tlvEclDatafile::SumPoreVolumes()
{
    tlvReduGeoGrid& grid = *m_reducedGrid;
    const std::size_t c = grid.m_cellsPerLayer;
    const std::size_t n = grid.GetCellCount();
    const std::vector<int>& actinvr = *grid.m_intProps.Find("_ACTINVR");
    std::vector<int>& active = FindOrAddProperty(grid.m_intProps, "ACTNUM", n);
    const std::vector<double>* poro = m_doubleProps.Find("PORO");
    // Without PORO no PORV array is made, and a reduced cell is active as soon as it has one
    // active source cell.
    if (!poro) {
        for (std::size_t r = 0; r < n; ++r)
            active[r] = actinvr[r] > 0 ? 1 : 0;
        return;
    }
    const std::vector<double>& bulk = *m_doubleProps.Find("BULKV");
    const std::vector<double>* ntg = m_doubleProps.Find("NTG");
    const std::vector<int>& map = *m_intProps.Find("_MAPREDU");
    const std::vector<int>& actnum = *m_intProps.Find("ACTNUM");
    std::vector<double>& porv = FindOrAddProperty(grid.m_doubleProps, "PORV", n);
    for (std::size_t l = 0; l < grid.m_layers; ++l) {
        const auto [first, last] = LayerCellRange(l);
        // Bulk 1000, PORO 0.2 and NTG 0.5 add 100. A deck without NTG counts it as 1.
        for (std::size_t cell = first; cell < last; ++cell)
            if (map[cell] >= 0 && actnum[cell] > 0)
                porv[l * c + std::size_t(map[cell])] += bulk[cell] * (*poro)[cell] * (ntg ? (*ntg)[cell] : 1.0);
    }
    // A cell without pore space would be dropped by the simulator anyway; saying so keeps its
    // wells and connections out of the run.
    for (std::size_t r = 0; r < n; ++r)
        active[r] = actinvr[r] > 0 && porv[r] > 0 ? 1 : 0;
}

void tlvEclDatafile::ReportVolumes()
{
    const tlvReduGeoGrid& grid = *m_reducedGrid;
    const std::vector<double>* dx = grid.m_doubleProps.Find("DX");
    const std::vector<double>* dy = grid.m_doubleProps.Find("DY");
    const std::vector<double>* dz = grid.m_doubleProps.Find("DZ");
    // Without a source PORO there is no pore volume to sum.
    const std::vector<double>* porv = grid.m_doubleProps.Find("PORV");
    const std::vector<int>& active = *grid.m_intProps.Find("ACTNUM");
    double bulk = 0.0, pore = 0.0;
    // The inactive cells' sizes, taken from their neighbours, are for drawing only.
    for (std::size_t r = 0; dx && dy && dz && r < dx->size(); ++r) {
        // The reduced ACTNUM is 0 for a cell without pore volume when the source has PORO, so the
        // bulk of such a cell is missing from this sum as well.
        if (active[r] <= 0)
            continue;
        const double volume = (*dx)[r] * (*dy)[r] * (*dz)[r];
        bulk += volume;
        if (porv)
            pore += (*porv)[r];
    }
    const std::vector<double>& sourceBulk = *m_doubleProps.Find("BULKV");
    const std::vector<double>* sourcePoro = m_doubleProps.Find("PORO");
    const std::vector<double>* ntg = m_doubleProps.Find("NTG");
    const std::vector<int>& actnum = *m_intProps.Find("ACTNUM");
    double sourcePore = 0.0;
    // This runs over all active source cells, mapped or not. The reduced PORV holds mapped cells
    // only, so active cells outside the mapping pull the pore ratio below 1.
    for (std::size_t i = 0; sourcePoro && i < sourceBulk.size(); ++i)
        if (actnum[i] > 0)
            sourcePore += sourceBulk[i] * (*sourcePoro)[i] * (ntg ? (*ntg)[i] : 1.0);
    // A source volume of zero gives the ratio 0 instead of a division by zero.
    m_bulkVolumeRatio = m_activeBulkVolume != 0 ? bulk / m_activeBulkVolume : 0.0;
    m_poreVolumeRatio = sourcePore != 0 ? pore / sourcePore : 0.0;
    std::ostringstream text;
    text << "Reduced model bulk volume " << bulk << " against the source's " << m_activeBulkVolume << " (ratio "
         << m_bulkVolumeRatio << "); pore volume " << pore << " against " << sourcePore << " (ratio "
         << m_poreVolumeRatio << ").";
    TraceLog().Write(2, text.str());
}
