// The grid readers (".EGRID", ".GRID") and the INIT reader of tlvGeologicalModel.

#include "results/tlvEclDataItem.h"
#include "results/tlvGeologicalModel.h"

#include <limits>
#include <utility>

namespace {

constexpr int kInte = 1;
constexpr int kReal = 2;
constexpr int kLogi = 3;
constexpr int kDoub = 4;
constexpr int kChar = 5;
constexpr int kMaxLocalGridDepth = 64;

// The item keeps the arrays of earlier records of other types, and a record of count 0 refreshes
// none, so every array is taken through its type code and the header count.
std::size_t Count(const tlvEclDataItem& item)
{
    return item.m_count > 0 ? std::size_t(item.m_count) : 0;
}

bool HasInts(const tlvEclDataItem& item, std::size_t needed)
{
    return (item.m_typeCode == kInte || item.m_typeCode == kLogi) && Count(item) >= needed &&
           item.m_intValues.size() >= needed;
}

bool HasStrings(const tlvEclDataItem& item, std::size_t needed)
{
    return item.m_typeCode == kChar && Count(item) >= needed && item.m_stringValues.size() >= needed;
}

// Moves the values of a REAL record (or converts those of a DOUB record) into out.
bool TakeFloats(tlvEclDataItem& item, std::vector<float>& out)
{
    const std::size_t n = Count(item);
    if (n == 0 && (item.m_typeCode == kReal || item.m_typeCode == kDoub)) {
        out.clear();
        return true;
    }
    if (item.m_typeCode == kReal && item.m_floatValues.size() >= n) {
        out = std::move(item.m_floatValues);
        item.m_floatValues = {};
        out.resize(n);
        return true;
    }
    if (item.m_typeCode == kDoub && item.m_doubleValues.size() >= n) {
        out.assign(item.m_doubleValues.begin(), item.m_doubleValues.begin() + std::ptrdiff_t(n));
        return true;
    }
    return false;
}

bool TakeInts(tlvEclDataItem& item, std::vector<int32_t>& out)
{
    const std::size_t n = Count(item);
    if (!HasInts(item, n))
        return false;
    if (n == 0) {
        out.clear();
        return true;
    }
    out = std::move(item.m_intValues);
    item.m_intValues = {};
    out.resize(n);
    return true;
}

// "METRIC  " 1, "FIELD   " 2, "LAB     " 4, compared with their trailing blanks; anything else
// leaves the code.
void ReadUnitsCode(const tlvEclDataItem& item, int32_t& code)
{
    if (!HasStrings(item, 1))
        return;
    const std::string& text = item.m_stringValues[0];
    if (text == "METRIC  ")
        code = 1;
    else if (text == "FIELD   ")
        code = 2;
    else if (text == "LAB     ")
        code = 4;
}

// Y-axis point, origin, X-axis point.
bool ReadMapAxes(tlvEclDataItem& item, tlvTransform2D& transform)
{
    std::vector<float> v;
    if (!TakeFloats(item, v) || v.size() < 6)
        return false;
    transform.SetMapAxes({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]});
    return true;
}

// A damaged record is a failure of the file; a record without keyword after a failed read is its
// clean end.
enum class RecordState { Ok, EndOfFile, Corrupt };

RecordState StateAfterRead(int code, const tlvEclDataItem& item, const std::istream& stream)
{
    if (code == kEclRecordCorrupt)
        return RecordState::Corrupt;
    if (!stream.fail())
        return RecordState::Ok;
    return item.m_keyword.empty() ? RecordState::EndOfFile : RecordState::Corrupt;
}

// Reads the next record of a grid file; false when the read ends, with its result in result:
// 0 at the end of the file, the record reader's code otherwise.
bool NextGridRecord(tlvEclDataItem& item, std::istream& stream, int& result)
{
    const int code = item.ReadRecord(stream);
    switch (StateAfterRead(code, item, stream)) {
    case RecordState::EndOfFile:
        result = 0;
        return false;
    case RecordState::Corrupt:
        result = kEclRecordCorrupt;
        return false;
    case RecordState::Ok:
        break;
    }
    result = code;
    return code == 0;
}

} // namespace

void tlvGeologicalModel::SetCellCount()
{
    const int64_t n = CellCount64();
    m_cellCount = (n >= 0 && n <= std::numeric_limits<int32_t>::max()) ? int32_t(n) : 0;
}

int tlvGeologicalModel::ReadEgrid(std::istream& stream)
{
    tlvEclDataItem item;
    return ReadEgridRecords(item, stream, 0);
}

int tlvGeologicalModel::ReadEgridRecords(tlvEclDataItem& item, std::istream& stream, int depth)
{
    if (stream.eof())
        return 0;
    for (;;) {
        if (int result = 0; !NextGridRecord(item, stream, result))
            return result;

        const std::string keyword = item.GetKeyword();
        if (keyword == "FILEHEAD") {
            if (!HasInts(item, 6))
                return kEclRecordCorrupt;
            const int32_t mode = item.m_intValues[5];
            if (mode >= 0 && mode <= 2)
                m_porosityMode = mode;
        } else if (keyword == "MAPUNITS") {
            ReadUnitsCode(item, m_mapUnits);
        } else if (keyword == "MAPAXES") {
            if (!ReadMapAxes(item, *m_gridGeometry->GetTransform()))
                return kEclRecordCorrupt;
        } else if (keyword == "GRIDUNIT") {
            ReadUnitsCode(item, m_gridUnits);
        } else if (keyword == "GRIDHEAD") {
            if (!HasInts(item, 4))
                return kEclRecordCorrupt;
            switch (item.m_intValues[0]) {
            case 0: m_gridType = 1; break;
            case 1: m_gridType = 2; break;
            case 2: m_gridType = 5; break;
            default: break;
            }
            m_nx = item.m_intValues[1];
            m_ny = item.m_intValues[2];
            m_nz = item.m_intValues[3];
            SetCellCount();
        } else if (keyword == "LGR") {
            // Sections follow one another; "LGR" records without their "ENDLGR" nest, and a
            // damaged file must not nest them as deep as the stack goes.
            if (!HasStrings(item, 1) || depth >= kMaxLocalGridDepth)
                return kEclRecordCorrupt;
            for (std::string& s : item.m_stringValues)
                CutAtFirstBlank(s);
            auto child = std::make_unique<tlvGeologicalModel>();
            child->m_name = item.m_stringValues[0];
            child->m_isLocalGrid = true;
            // A local grid cut short would leave a partial grid behind a success.
            const int childCode = child->ReadEgridRecords(item, stream, depth + 1);
            const std::string name = child->m_name;
            m_localGrids.Add(name, std::move(child));
            if (childCode != 0)
                return childCode;
        } else if (keyword == "LGRPARNT") {
            if (HasStrings(item, 1)) {
                m_parentName = item.m_stringValues[0];
                CutAtFirstBlank(m_parentName);
            }
        } else if (keyword == "ENDLGR") {
            return m_isLocalGrid ? 0 : -103;
        } else if (keyword == "COORD") {
            if (!TakeFloats(item, *m_coord))
                return kEclRecordCorrupt;
        } else if (keyword == "ZCORN") {
            if (!TakeFloats(item, *m_zcorn))
                return kEclRecordCorrupt;
        } else if (keyword == "ACTNUM") {
            if (!TakeInts(item, *m_actnum))
                return kEclRecordCorrupt;
        }
        if (stream.eof())
            return 0;
    }
}

int tlvGeologicalModel::ReadGrid(std::istream& stream)
{
    if (stream.eof())
        return 0;
    tlvEclDataItem item;
    int64_t currentCell = -1;
    for (;;) {
        if (int result = 0; !NextGridRecord(item, stream, result))
            return result;

        const std::string keyword = item.GetKeyword();
        if (keyword == "DIMENS") {
            if (!HasInts(item, 3))
                return kEclRecordCorrupt;
            m_nx = item.m_intValues[0];
            m_ny = item.m_intValues[1];
            m_nz = item.m_intValues[2];
            const int64_t n = CellCount64();
            if (m_nx <= 0 || m_ny <= 0 || m_nz <= 0 || n > std::numeric_limits<int32_t>::max())
                return -114;
            SetCellCount();
            m_gridGeometry->Resize(std::size_t(n), 8);
            m_actnum = std::make_shared<std::vector<int32_t>>(std::size_t(n), 0);
            currentCell = -1;
        } else if (keyword == "RADIAL") {
            if (HasStrings(item, 1)) {
                std::string text = item.m_stringValues[0];
                CutAtFirstBlank(text);
                m_radial = text == "TRUE";
            }
        } else if (keyword == "MAPAXES") {
            if (!ReadMapAxes(item, *m_gridGeometry->GetTransform()))
                return kEclRecordCorrupt;
        } else if (keyword == "COORDS") {
            if (!HasInts(item, 4))
                return kEclRecordCorrupt;
            const int64_t cell = int64_t(item.m_intValues[3]) - 1;
            if (cell < 0 || cell >= int64_t(m_actnum->size()) || cell >= m_gridGeometry->GetCellCount())
                return kEclRecordCorrupt;
            currentCell = cell;
            int32_t& active = (*m_actnum)[std::size_t(cell)];
            active = 1;
            if (item.m_count == 5 || item.m_count == 7)
                active = item.m_intValues[4] != 0 ? 1 : 0;
        } else if (keyword == "CORNERS") {
            if (currentCell >= 0) {
                std::vector<float> v;
                if (!TakeFloats(item, v) || v.size() < 24)
                    return kEclRecordCorrupt;
                const tlvTransform2D& transform = *m_gridGeometry->GetTransform();
                tlvCellGeometry& cell = *m_gridGeometry->GetCell(int(currentCell));
                cell.m_points.resize(8);
                for (std::size_t c = 0; c < 8; ++c) {
                    double x = 0.0, y = 0.0;
                    transform.Transform(double(v[3 * c]), double(v[3 * c + 1]), x, y);
                    cell.m_points[c] = {float(x), float(y), -v[3 * c + 2]};
                }
                cell.ComputeCentroid();
                currentCell = -1;
            }
        }
        if (stream.eof())
            return 0;
    }
}

void tlvGeologicalModel::AddInitProperty(tlvEclDataItem& item, bool real)
{
    const std::string keyword = item.GetKeyword();
    tlvGeoPropertyBag& catalogue = real ? m_realCatalogue : m_intCatalogue;
    tlvGeoPropertyBagItem* row = catalogue.Find(keyword);
    if (!row) {
        catalogue.Add(keyword, new tlvGeoPropertyBagItem(keyword, keyword));
        row = catalogue.Find(keyword);
    }
    auto property = std::make_unique<tlvGeologicalProperty>(keyword, row->m_caption);
    if (real) {
        property->SetType(2);
        TakeFloats(item, *property->GetRealArray());
        m_realProperties.Add(keyword, std::move(property));
    } else {
        property->SetType(1);
        TakeInts(item, *property->GetIntArray());
        m_intProperties.Add(keyword, std::move(property));
    }
}

int tlvGeologicalModel::ReadInit(std::istream& stream)
{
    tlvEclDataItem item;
    return ReadInitRecords(item, stream);
}

int tlvGeologicalModel::ReadInitRecords(tlvEclDataItem& item, std::istream& stream)
{
    while (!stream.eof()) {
        // A local grid's section ends at the next "LGR", which its parent must read again.
        const std::streampos recordStart = m_isLocalGrid ? stream.tellg() : std::streampos(-1);
        // Records of types the item does not read are skipped like unknown keywords.
        const RecordState state = StateAfterRead(item.ReadRecord(stream), item, stream);
        if (state == RecordState::EndOfFile)
            return 0;
        if (state == RecordState::Corrupt)
            return kEclRecordCorrupt;

        const std::string keyword = item.GetKeyword();
        if (keyword.empty())
            continue;
        if (keyword == "INTEHEAD") {
            if (!HasInts(item, 95))
                return kEclRecordCorrupt;
            const std::vector<int32_t>& v = item.m_intValues;
            m_phase = (v[14] >= 1 && v[14] <= 7) ? v[14] : 0;
            m_simulator = v[94];
            m_startDate.m_year = v[66];
            m_startDate.m_month = v[65];
            m_startDate.m_day = v[64];
            const std::size_t n = Count(item);
            m_startDate.m_hour = n >= 209 ? v[206] : 0;
            m_startDate.m_minute = n >= 209 ? v[207] : 0;
            m_startDate.m_microseconds = n >= 412 ? v[410] : 0;
        } else if (keyword == "PORV") {
            auto porv = std::make_shared<std::vector<float>>();
            if (!TakeFloats(item, *porv))
                return kEclRecordCorrupt;
            m_porv = porv;
            // The property shares the model's array: pore volumes are held once.
            tlvGeoPropertyBagItem* row = m_realCatalogue.Find(keyword);
            if (!row) {
                m_realCatalogue.Add(keyword, new tlvGeoPropertyBagItem(keyword, keyword));
                row = m_realCatalogue.Find(keyword);
            }
            auto property = std::make_unique<tlvGeologicalProperty>(keyword, row->m_caption);
            property->SetType(2);
            property->m_realValues = porv;
            m_realProperties.Add(keyword, std::move(property));
        } else if (keyword == "TABDIMS") {
            if (!TakeInts(item, m_tabdims))
                return kEclRecordCorrupt;
        } else if (keyword == "TAB") {
            if (item.m_typeCode != kDoub || item.m_doubleValues.size() < Count(item))
                return kEclRecordCorrupt;
            m_tab.assign(item.m_doubleValues.begin(), item.m_doubleValues.begin() + std::ptrdiff_t(Count(item)));
        } else if (keyword == "LOGIHEAD") {
            if (!TakeInts(item, m_logihead))
                return kEclRecordCorrupt;
        } else if (keyword == "CON" || keyword == "LGRHEADI" || keyword == "LGRHEADQ" || keyword == "LGRHEADD" ||
                   keyword == "DOUBHEAD" || keyword == "TRANNNC" || keyword == "DIFFNNC" || keyword == "RAPN") {
            continue;
        } else if (keyword == "LGRSGONE") {
            if (m_isLocalGrid)
                return 0;
            if (m_simulator >= 0)
                return -104;
        } else if (keyword == "LGR") {
            if (m_isLocalGrid) {
                stream.clear();
                stream.seekg(recordStart);
                return 0;
            }
            if (!HasStrings(item, 1))
                return kEclRecordCorrupt;
            for (std::string& s : item.m_stringValues)
                CutAtFirstBlank(s);
            tlvGeologicalModel* local = m_localGrids.Find(item.m_stringValues[0]);
            if (!local)
                return -104;
            if (local->ReadInitRecords(item, stream) == kEclRecordCorrupt)
                return kEclRecordCorrupt;
        } else if (item.m_typeCode == kReal) {
            AddInitProperty(item, true);
        } else if (item.m_typeCode == kInte && keyword != "UGPMINHD") {
            AddInitProperty(item, false);
        }
    }
    return 0;
}
