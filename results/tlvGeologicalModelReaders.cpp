// The grid readers (".EGRID", ".GRID") and the INIT reader of tlvGeologicalModel.

#include "results/ResultCodes.h"
#include "results/tlvEclDataItem.h"
#include "results/tlvEclRecordLoop.h"
#include "results/tlvGeologicalModel.h"

#include <limits>
#include <utility>

namespace {

// Fills a tlvGeologicalModel from record streams. ReadEgrid, ReadGrid and ReadInit each set up one
// item and one loop; the matching ...Records method then advances the loop and picks a branch by
// keyword, so the item holds just the current record. Local grids are child models that read on
// from the same loop and item, and hand control back where their section ends. The grid has to be
// read before ReadInit, which looks local grids up by name, and CheckInitArrayLengths needs the
// properties and the active list in place.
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
    // A negative count becomes 0 here; cast directly, -1 would turn into a huge unsigned number.
    return item.m_count > 0 ? std::size_t(item.m_count) : 0;
}

// LOGI records pass as well, since their values are taken from the integer array. With needed 0
// the type still has to match.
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
    // A count of 0 is a success with an empty result, provided the type is numeric.
    if (n == 0 && (item.m_typeCode == kReal || item.m_typeCode == kDoub)) {
        out.clear();
        return true;
    }
    if (item.m_typeCode == kReal && item.m_floatValues.size() >= n) {
        out = std::move(item.m_floatValues);
        // A moved-from vector has unspecified contents, so it is set empty; a later size check
        // then cannot accept leftovers.
        item.m_floatValues = {};
        // The array may be longer than the record: with 100 values held and a count of 60, the
        // last 40 are dropped.
        out.resize(n);
        return true;
    }
    if (item.m_typeCode == kDoub && item.m_doubleValues.size() >= n) {
        // Narrows each double to float. Unlike the REAL case, the item keeps its values.
        out.assign(item.m_doubleValues.begin(), item.m_doubleValues.begin() + std::ptrdiff_t(n));
        return true;
    }
    return false;
}

bool TakeInts(tlvEclDataItem& item, std::vector<int32_t>& out)
{
    const std::size_t n = Count(item);
    // Passing the record's own count tests the type and that the array really holds that many
    // values.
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
    // The transform stays untouched on failure; values after the sixth are ignored.
    if (!TakeFloats(item, v) || v.size() < 6)
        return false;
    transform.SetMapAxes({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]});
    return true;
}

} // namespace

void tlvGeologicalModel::SetCellCount()
{
    const int64_t n = CellCount64();
    // A count that does not fit 32 bits is stored as 0, not truncated: 4,000,000,000 is above
    // 2,147,483,647 and gives 0.
    m_cellCount = (n >= 0 && n <= std::numeric_limits<int32_t>::max()) ? int32_t(n) : 0;
}

int tlvGeologicalModel::ReadEgrid(std::istream& stream, std::string* reason)
{
    tlvEclDataItem item;
    tlvEclRecordLoop records(stream, item);
    int code = ReadEgridRecords(records, item, 0);
    // Without a record there is no grid dimension (-114): the file is named empty, not misfit.
    if (code == 0 && records.Empty())
        code = records.Fail(-114, "");
    // The caller's text is written on failure only; success leaves it as it was.
    if (code != 0 && reason)
        *reason = records.Reason();
    return code;
}

// Reads one grid section. The main grid runs to the end of the records, a local grid returns at
// its "ENDLGR", and each "LGR" recurses with the same loop, so the parent resumes at the record
// after the child's last one.
int tlvGeologicalModel::ReadEgridRecords(tlvEclRecordLoop& records, tlvEclDataItem& item, int depth)
{
    // A grid that is declared needs its ACTNUM and its ENDGRID: without them a cut file would
    // open with every cell active.
    bool declared = false, haveActnum = false, ended = false;
    // Captures by reference, so it judges the flags as they stand when called. A section without
    // GRIDHEAD passes, because nothing was declared.
    const auto checkEnd = [&]() -> int {
        const std::string grid = m_isLocalGrid ? "局部网格 '" + m_name + "' " : std::string("网格");
        if (declared && !haveActnum)
            return records.Fail(kResultRecordMissing, grid + "没有 ACTNUM 记录");
        if (declared && !ended)
            return records.Fail(kResultRecordMissing, grid + "没有 ENDGRID 记录");
        return 0;
    };
    while (records.Next()) {
        // Refers into the shared item: after a nested read it names the last record the child saw.
        const std::string& keyword = item.m_keyword;
        if (keyword == "FILEHEAD") {
            if (!HasInts(item, 6))
                return records.Fail(kEclRecordCorrupt, "整数少于 6 个");
            // A mode outside 0 to 2 keeps the earlier one. CheckInitArrayLengths uses the mode to
            // decide whether PORV may have double length.
            const int32_t mode = item.m_intValues[5];
            if (mode >= 0 && mode <= 2)
                m_porosityMode = mode;
        } else if (keyword == "MAPUNITS") {
            ReadUnitsCode(item, m_mapUnits);
        } else if (keyword == "MAPAXES") {
            if (!ReadMapAxes(item, *m_gridGeometry->GetTransform()))
                return records.Fail(kEclRecordCorrupt, "数值少于 6 个");
        } else if (keyword == "GRIDUNIT") {
            ReadUnitsCode(item, m_gridUnits);
        } else if (keyword == "GRIDHEAD") {
            if (!HasInts(item, 4))
                return records.Fail(kEclRecordCorrupt, "整数少于 4 个");
            // Maps the file's 0, 1 and 2 to the model's 1, 2 and 5; another value leaves
            // m_gridType alone.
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
            declared = true;
        } else if (keyword == "LGR") {
            // Sections follow one another; "LGR" records without their "ENDLGR" nest, and a
            // damaged file must not nest them as deep as the stack goes.
            if (!HasStrings(item, 1))
                return records.Fail(kEclRecordCorrupt, "没有局部网格名");
            // The main grid has depth 0, so a child at depth 64 can still be read, but an "LGR"
            // inside it is refused.
            if (depth >= kMaxLocalGridDepth)
                return records.Fail(kEclRecordCorrupt, "局部网格嵌套过深");
            // ReadInitRecords cuts its names the same way; the lookup there depends on both giving
            // the same key.
            for (std::string& text : item.m_stringValues)
                CutAtFirstBlank(text);
            auto child = std::make_unique<tlvGeologicalModel>();
            child->m_name = item.m_stringValues[0];
            // Must be set before the child reads, or its own "ENDLGR" would be refused as one in
            // the main grid.
            child->m_isLocalGrid = true;
            // A local grid cut short would leave a partial grid behind a success.
            const int childCode = child->ReadEgridRecords(records, item, depth + 1);
            // Copied first, because the next call gives the child away and the key must not refer
            // into it.
            const std::string name = child->m_name;
            // The child is stored before its code is tested, so a failed read still leaves it in
            // the list.
            m_localGrids.Add(name, std::move(child));
            if (childCode != 0)
                return childCode;
        } else if (keyword == "LGRPARNT") {
            if (HasStrings(item, 1)) {
                m_parentName = item.m_stringValues[0];
                CutAtFirstBlank(m_parentName);
            }
        } else if (keyword == "ENDLGR") {
            if (!m_isLocalGrid)
                return records.Fail(-103, "主网格中出现 ENDLGR");
            // Ends the recursion for this local grid, with the completeness test as its result.
            return checkEnd();
        } else if (keyword == "ENDGRID") {
            // Only noted, without leaving the loop: a local grid still has its "ENDLGR" to come,
            // and further sections may follow.
            ended = true;
        } else if (keyword == "COORD") {
            if (!TakeFloats(item, *m_coord))
                return records.Fail(kEclRecordCorrupt, "不是数值数组");
        } else if (keyword == "ZCORN") {
            if (!TakeFloats(item, *m_zcorn))
                return records.Fail(kEclRecordCorrupt, "不是数值数组");
        } else if (keyword == "ACTNUM") {
            if (!TakeInts(item, *m_actnum))
                return records.Fail(kEclRecordCorrupt, "不是整数数组");
            haveActnum = true;
        }
    }
    // The loop's own failure goes first; otherwise a damaged record would be reported as a missing
    // one.
    if (records.Code() != 0)
        return records.Code();
    // A complete local grid has already returned from the "ENDLGR" branch, so getting here means
    // that record never came.
    if (m_isLocalGrid)
        return records.Fail(kResultRecordMissing, "局部网格 '" + m_name + "' 没有 ENDLGR 记录");
    return checkEnd();
}

int tlvGeologicalModel::ReadGrid(std::istream& stream, std::string* reason)
{
    tlvEclDataItem item;
    tlvEclRecordLoop records(stream, item);
    int code = ReadGridRecords(records, item);
    if (code == 0 && records.Empty())
        code = records.Fail(-114, "");
    if (code != 0 && reason)
        *reason = records.Reason();
    return code;
}

// Works as a small state machine: DIMENS sizes the grid, COORDS selects a cell and CORNERS fills
// it. MAPAXES has to precede the corners it should affect, since points are transformed as they
// are read.
int tlvGeologicalModel::ReadGridRecords(tlvEclRecordLoop& records, tlvEclDataItem& item)
{
    int64_t currentCell = -1;
    while (records.Next()) {
        const std::string& keyword = item.m_keyword;
        if (keyword == "DIMENS") {
            if (!HasInts(item, 3))
                return records.Fail(kEclRecordCorrupt, "整数少于 3 个");
            m_nx = item.m_intValues[0];
            m_ny = item.m_intValues[1];
            m_nz = item.m_intValues[2];
            const int64_t n = CellCount64();
            // Each dimension is tested by itself, because the product can hide bad signs: -2, -3
            // and 4 multiply to 24.
            if (m_nx <= 0 || m_ny <= 0 || m_nz <= 0 || n > std::numeric_limits<int32_t>::max())
                return records.Fail(-114, "网格维数为 0 或负数，或单元过多");
            SetCellCount();
            m_gridGeometry->Resize(std::size_t(n), 8);
            // Cells start inactive, so one that gets no COORDS record stays 0.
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
                return records.Fail(kEclRecordCorrupt, "数值少于 6 个");
        } else if (keyword == "COORDS") {
            if (!HasInts(item, 4))
                return records.Fail(kEclRecordCorrupt, "整数少于 4 个");
            // Cell numbers in the file start at 1. In a grid of 1000 cells, 1 becomes 0 and 1000
            // becomes 999, while 0 and 1001 are refused. Widening before the subtraction avoids
            // overflow at the lowest 32-bit value.
            const int64_t cell = int64_t(item.m_intValues[3]) - 1;
            if (cell < 0 || cell >= int64_t(m_actnum->size()) || cell >= m_gridGeometry->GetCellCount())
                return records.Fail(kEclRecordCorrupt, "单元号超出网格");
            currentCell = cell;
            int32_t& active = (*m_actnum)[std::size_t(cell)];
            active = 1;
            // Records of 5 or 7 integers carry an activity flag in the fifth, reduced to 0 or 1;
            // with other counts the cell is active by being listed.
            if (item.m_count == 5 || item.m_count == 7)
                active = item.m_intValues[4] != 0 ? 1 : 0;
        } else if (keyword == "CORNERS") {
            // Corners without a selected cell are skipped. The selection is cleared after use, so
            // a second CORNERS cannot overwrite the cell.
            if (currentCell >= 0) {
                std::vector<float> v;
                if (!TakeFloats(item, v) || v.size() < 24)
                    return records.Fail(kEclRecordCorrupt, "数值少于 24 个");
                const tlvTransform2D& transform = *m_gridGeometry->GetTransform();
                tlvCellGeometry& cell = *m_gridGeometry->GetCell(int(currentCell));
                cell.m_points.resize(8);
                for (std::size_t c = 0; c < 8; ++c) {
                    double x = 0.0, y = 0.0;
                    transform.Transform(double(v[3 * c]), double(v[3 * c + 1]), x, y);
                    // Corner c takes three values from 3 * c, so corner 2 uses v[6], v[7] and
                    // v[8]. The sign of z is turned: 2500 is stored as -2500.
                    cell.m_points[c] = {float(x), float(y), -v[3 * c + 2]};
                }
                // Comes after the loop because the centroid depends on the final points.
                cell.ComputeCentroid();
                currentCell = -1;
            }
        }
    }
    return records.Code();
}

// Stores the current record as a property under its keyword. The catalogue row supplies the
// caption: an existing row keeps its own, a new one uses the keyword.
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
        // Has to come before the array is fetched: a new property has just an integer array, and
        // GetRealArray would return null.
        property->SetType(2);
        TakeFloats(item, *property->GetRealArray());
        m_realProperties.Add(keyword, std::move(property));
    } else {
        property->SetType(1);
        TakeInts(item, *property->GetIntArray());
        m_intProperties.Add(keyword, std::move(property));
    }
}

int tlvGeologicalModel::ReadInit(std::istream& stream, std::string* reason)
{
    tlvEclDataItem item;
    tlvEclRecordLoop records(stream, item);
    // The two flags tested below are those of the main model; a local grid's section may lack
    // either record.
    int code = ReadInitRecords(records, item);
    // Without its header and pore volumes the file gives no start date and no active cell.
    if (code == 0 && !m_haveIntehead)
        code = records.Fail(kResultRecordMissing, "没有 INTEHEAD 记录");
    if (code == 0 && !m_havePorv)
        code = records.Fail(kResultRecordMissing, "没有 PORV 记录");
    if (code != 0 && reason)
        *reason = records.Reason();
    return code;
}

// Reads one section. A local grid returns at "LGRSGONE", at the next "LGR" or at the end of the
// records, and m_pendingLgr tells the parent whether an "LGR" is waiting in the item.
int tlvGeologicalModel::ReadInitRecords(tlvEclRecordLoop& records, tlvEclDataItem& item)
{
    while (records.Next()) {
        const std::string& keyword = item.m_keyword;
        if (keyword == "INTEHEAD") {
            // The highest index read without a further count test is 94, hence 95 values.
            if (!HasInts(item, 95))
                return records.Fail(kEclRecordCorrupt, "整数少于 95 个");
            const std::vector<int32_t>& v = item.m_intValues;
            m_phase = (v[14] >= 1 && v[14] <= 7) ? v[14] : 0;
            m_simulator = v[94];
            m_startDate.m_year = v[66];
            m_startDate.m_month = v[65];
            m_startDate.m_day = v[64];
            const std::size_t n = Count(item);
            // The time of day is optional: hour and minute need 209 values, microseconds 412, and
            // shorter headers give 0.
            m_startDate.m_hour = n >= 209 ? v[206] : 0;
            m_startDate.m_minute = n >= 209 ? v[207] : 0;
            m_startDate.m_microseconds = n >= 412 ? v[410] : 0;
            // Every date of the case counts from this one.
            if (!m_startDate.IsCalendarDate())
                return records.Fail(kEclRecordCorrupt, NotACalendarDateText(m_startDate));
            m_haveIntehead = true;
        } else if (keyword == "PORV") {
            auto porv = std::make_shared<std::vector<float>>();
            if (!TakeFloats(item, *porv))
                return records.Fail(kEclRecordCorrupt, "不是数值数组");
            m_porv = porv;
            m_havePorv = true;
            // The property shares the model's array: pore volumes are held once.
            tlvGeoPropertyBagItem* row = m_realCatalogue.Find(keyword);
            if (!row) {
                m_realCatalogue.Add(keyword, new tlvGeoPropertyBagItem(keyword, keyword));
                row = m_realCatalogue.Find(keyword);
            }
            auto property = std::make_unique<tlvGeologicalProperty>(keyword, row->m_caption);
            property->SetType(2);
            // Must follow SetType, which drops both pointers and would discard the shared array.
            property->m_realValues = porv;
            m_realProperties.Add(keyword, std::move(property));
        } else if (keyword == "TABDIMS") {
            if (!TakeInts(item, m_tabdims))
                return records.Fail(kEclRecordCorrupt, "不是整数数组");
        } else if (keyword == "TAB") {
            // TAB has to be DOUB and is kept in double precision, so it does not go through
            // TakeFloats.
            if (item.m_typeCode != kDoub || item.m_doubleValues.size() < Count(item))
                return records.Fail(kEclRecordCorrupt, "不是双精度数组");
            m_tab.assign(item.m_doubleValues.begin(), item.m_doubleValues.begin() + std::ptrdiff_t(Count(item)));
        } else if (keyword == "LOGIHEAD") {
            if (!TakeInts(item, m_logihead))
                return records.Fail(kEclRecordCorrupt, "不是整数数组");
        } else if (keyword == "CON" || keyword == "LGRHEADI" || keyword == "LGRHEADQ" || keyword == "LGRHEADD" ||
                   keyword == "DOUBHEAD" || keyword == "TRANNNC" || keyword == "DIFFNNC" || keyword == "RAPN") {
            // Skipped by name, as the type branches at the end would otherwise store the REAL and
            // INTE ones among them as cell properties.
            continue;
        } else if (keyword == "LGRSGONE") {
            // m_pendingLgr stays false here, which makes the parent leave its section loop.
            if (m_isLocalGrid)
                return 0;
            if (m_simulator >= 0)
                return records.Fail(-104, "主网格中出现 LGRSGONE");
        } else if (keyword == "LGR") {
            if (m_isLocalGrid) {
                // A local grid's section ends at the next "LGR", which its parent reads again.
                m_pendingLgr = true;
                return 0;
            }
            int code = 0;
            // One pass per local section. For "LGR" A, "LGR" B, "LGRSGONE", the read of A stops
            // with B's record in the item, so the next pass uses it without calling Next, which
            // would lose it; B then ends the loop.
            do {
                if (!HasStrings(item, 1))
                    return records.Fail(kEclRecordCorrupt, "没有局部网格名");
                for (std::string& text : item.m_stringValues)
                    CutAtFirstBlank(text);
                tlvGeologicalModel* local = m_localGrids.Find(item.m_stringValues[0]);
                if (!local)
                    return records.Fail(-104, "局部网格 '" + item.m_stringValues[0] + "' 不在网格文件中");
                // Cleared before each read, since a flag left from an earlier section would repeat
                // the loop on a record that is no "LGR".
                local->m_pendingLgr = false;
                code = local->ReadInitRecords(records, item);
                if (code != 0)
                    return code;
                // The section that ended at the next "LGR" left that record in the item.
                if (!local->m_pendingLgr)
                    break;
            } while (true);
        } else if (item.m_typeCode == kReal) {
            AddInitProperty(item, true);
        } else if (item.m_typeCode == kInte && keyword != "UGPMINHD") {
            // Records of other types with no branch above are passed over.
            AddInitProperty(item, false);
        }
    }
    return records.Code();
}

// Stops at the first array of wrong length. PORV is measured against the cell count, the other
// properties against the active cells.
int tlvGeologicalModel::CheckInitArrayLengths(std::string* reason) const
{
    const std::size_t active = m_activeList.size();
    const auto wrong = [&](const std::string& name, std::size_t size, std::size_t expected) {
        if (reason)
            *reason = "数组 '" + name + "' 有 " + std::to_string(size) + " 个值，网格有 " + std::to_string(expected) +
                      (name == "PORV" ? " 个单元" : " 个活动单元");
        return kResultArrayLength;
    };
    // Dual porosity holds the fracture cells' pore volumes after the matrix cells'.
    const std::size_t cells = std::size_t(std::max<int32_t>(m_cellCount, 0));
    const bool dual = m_porosityMode == 1 || m_porosityMode == 2;
    // With 1000 cells a single-porosity grid needs 1000 values; modes 1 and 2 accept 1000 or 2000.
    if (m_porv->size() != cells && !(dual && m_porv->size() == 2 * cells))
        return wrong("PORV", m_porv->size(), cells);
    for (std::size_t i = 0; i < m_realProperties.Size(); ++i) {
        const tlvGeologicalProperty* property = m_realProperties.At(i);
        const std::vector<float>* values = property ? property->m_realValues.get() : nullptr;
        // The PORV property is recognised by its shared array and skipped, because it covers
        // inactive cells too and was tested above.
        if (values && values != m_porv.get() && values->size() != active)
            return wrong(m_realProperties.KeyAt(i), values->size(), active);
    }
    for (std::size_t i = 0; i < m_intProperties.Size(); ++i) {
        const tlvGeologicalProperty* property = m_intProperties.At(i);
        const std::vector<int32_t>* values = property ? property->m_intValues.get() : nullptr;
        if (values && values->size() != active)
            return wrong(m_intProperties.KeyAt(i), values->size(), active);
    }
    return 0;
}
