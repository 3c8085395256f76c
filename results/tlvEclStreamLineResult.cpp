/*
 * Turns streamline records into steps, banks and strips, and answers queries on them. ReadSlnspec
 * supplies the end point names and map axes that ReadSln applies while reading, so it has to run
 * first; SetEndPointNames can supply the names instead. Within ReadSln an INTEHEAD opens a step,
 * GEOMETRY a bank in it and GEOMINDX the bank's strips; later records fill those strips through
 * pointers held in SlnFileState. PostProcess then lists the value names and can derive SOIL. Steps
 * from successive files append to one shared list.
 */
#include "results/tlvEclStreamLineResult.h"

#include "results/TraceSwitches.h"
#include "results/tlvEclDataItem.h"
#include "results/tlvEclRecordLoop.h"

#include <algorithm>
#include <iostream>
#include <span>

namespace {

// The kinds differ in how many values a strip takes from the record: one for Fraction, one per
// point for PointTime and PointFlow, one per segment for SegmentCells and SegmentValues. None
// marks a keyword without such data.
enum class StripRecord { None, Fraction, PointTime, PointFlow, SegmentCells, SegmentValues };

StripRecord StripRecordOf(const std::string& keyword)
{
    static const char* const fractions[] = {"PFRACRES", "PFRACOIL", "PFRACWAT", "PFRACGAS",
                                            "IFRACRES", "IFRACOIL", "IFRACWAT", "IFRACGAS"};
    for (const char* name : fractions)
        if (keyword == name)
            return StripRecord::Fraction;
    if (keyword == "TIME_BEG" || keyword == "TIME_END")
        return StripRecord::PointTime;
    if (keyword == "FLORES" || keyword == "FLOWAT" || keyword == "FLOOIL" || keyword == "FLOGAS")
        return StripRecord::PointFlow;
    if (keyword == "ID_CELL")
        return StripRecord::SegmentCells;
    if (keyword == "SWAT" || keyword == "SGAS" || keyword == "PRESSURE")
        return StripRecord::SegmentValues;
    return StripRecord::None;
}

void Skip(tlvLoadReport* report, const std::string& keyword, const char* why)
{
    std::cout << "-> Streamline record " << keyword << " skipped: " << why << std::endl;
    Report(report, "记录 '" + keyword + "' 被跳过：" + why);
}

// Strings of a "CHAR" record cut at their first blank, as names are.
std::vector<std::string> CutNames(const tlvEclDataItem& item)
{
    // Any other type yields an empty list, so a NAMES record that is not CHAR clears the end point
    // names.
    std::vector<std::string> names;
    if (item.m_typeCode != tlvEclDataItem::kChar)
        return names;
    names = item.m_stringValues;
    for (std::string& name : names)
        CutAtFirstBlank(name);
    return names;
}

} // namespace

// What a data file's reading carries from record to record; every file starts afresh.
struct tlvEclStreamLineResult::SlnFileState {
    // Borrowed pointers: m_steps owns the step, the step its banks, a bank its strips.
    tlvEclStreamLineStep* step = nullptr;
    tlvEclStreamLineBank* bank = nullptr;
    std::vector<double> geometry;              // the bank's GEOMETRY values after the map axes
    std::vector<tlvEclStreamLineStrip*> strips; // the strips of the last GEOMINDX
    std::vector<size_t> pointCounts;
    tlvLoadReport* report = nullptr;
};

tlvEclStreamLineResult::tlvEclStreamLineResult()
    : m_steps(std::make_shared<utils::tlvIdPtrVector<int, tlvEclStreamLineStep>>()),
      m_allocations(std::make_shared<tlvEclSlnAln>())
{
    // The switch is not part of this object: each construction sets it to 0, so set it above 0
    // afterwards to have ReadSln print the keywords.
    TraceSwitches()[kStreamLineTraceSwitch] = 0;
}

int tlvEclStreamLineResult::ReadSlnspec(std::istream& in, std::string* reason)
{
    tlvEclDataItem item;
    tlvEclRecordLoop records(in, item);
    while (records.Next()) {
        const std::string& keyword = item.m_keyword;
        if (keyword == "RESTART") {
            // The pieces are joined uncut, since a name longer than one CHAR element is spread
            // over several.
            m_restartName.clear();
            if (item.m_typeCode == tlvEclDataItem::kChar)
                for (const std::string& piece : item.m_stringValues)
                    m_restartName += piece;
        } else if (keyword == "EXTENT") {
            if (item.m_typeCode == tlvEclDataItem::kDoub && item.m_doubleValues.size() >= 6)
                std::copy_n(item.m_doubleValues.begin(), 6, m_extent.begin());
        } else if (keyword == "NAMES") {
            m_endPointNames = CutNames(item);
        } else if (keyword == "GRIDUNIT") {
            for (const std::string& unit : CutNames(item)) {
                if (unit == "FEET" || unit == "METRES") {
                    m_unitFlag = unit == "FEET" ? 0 : 1;
                    break;
                }
            }
        } else if (keyword == "MAPAXES") {
            const std::vector<float>& f = item.m_floatValues;
            if (item.m_typeCode == tlvEclDataItem::kReal && f.size() >= 6)
                m_mapAxes.SetMapAxes({f[0], f[1]}, {f[2], f[3]}, {f[4], f[5]});
        }
    }
    if (records.Code() != 0 && reason)
        *reason = records.Reason();
    return records.Code();
}

int tlvEclStreamLineResult::ReadSln(std::istream& in, tlvLoadReport* report)
{
    tlvEclDataItem item;
    tlvEclRecordLoop records(in, item);
    SlnFileState state;
    state.report = report;
    const std::size_t before = m_steps->Size();
    while (records.Next()) {
        const std::string& keyword = item.m_keyword;
        if (TraceSwitches()[kStreamLineTraceSwitch] > 0)
            std::cout << keyword << " start. " << std::endl;
        if (keyword == "INTEHEAD")
            ReadStepHeader(item, state);
        else if (keyword == "GEOMETRY")
            ReadGeometry(item, state);
        else if (keyword == "GEOMINDX")
            ReadGeometryIndex(item, state);
        else if (keyword == "ID_BEG" || keyword == "ID_END")
            ReadEndPoints(item, state, keyword == "ID_BEG");
        else if (StripRecordOf(keyword) != StripRecord::None)
            ReadPerStripRecord(item, state);
    }
    if (records.Code() == 0) {
        if (m_steps->Size() == before)
            Report(report, records.Empty() ? kEmptyFileText : "没有流线步");
        return 0;
    }
    // The step the damage cut short is not whole.
    if (state.step && m_steps->Size() > before)
        m_steps->Truncate(m_steps->Size() - 1);
    std::cout << "-> Streamline file damaged: " << records.Reason() << std::endl;
    // With 5 steps before this file and 8 after its last header, truncation leaves 7, and 2 are
    // reported as kept.
    const std::size_t kept = m_steps->Size() - before;
    Report(report, records.Reason() +
                       (kept == 0 ? "；该文件的步都未保留" : "；保留了此前的 " + std::to_string(kept) + " 个完整步"));
    return records.Code();
}

void tlvEclStreamLineResult::ReadStepHeader(const tlvEclDataItem& item, SlnFileState& state)
{
    const std::vector<int32_t>& v = item.m_intValues;
    if (item.m_typeCode != tlvEclDataItem::kInte || v.size() < 10) {
        Skip(state.report, item.m_keyword, "整数少于 10 个");
        return;
    }
    auto step = std::make_unique<tlvEclStreamLineStep>();
    step->m_phaseCode = v[2];
    step->m_dateTime.m_year = v[6];
    step->m_dateTime.m_month = v[5];
    step->m_dateTime.m_day = v[4];
    step->m_dateTime.m_hour = v[7];
    step->m_dateTime.m_minute = v[8];
    // The item is taken as seconds: 30 becomes 30000000. The product is formed in 64 bits, and
    // values up to 2147 fit the 32-bit result.
    step->m_dateTime.m_microseconds = static_cast<int32_t>(int64_t(v[9]) * 1000000);
    state.step = step.get();
    // Cleared so that records ahead of the new step's GEOMETRY cannot reach the previous step's
    // strips.
    state.bank = nullptr;
    state.strips.clear();
    state.pointCounts.clear();
    // state.step, set above, stays valid because only the ownership moves, not the step itself.
    m_steps->Add(static_cast<int>(m_steps->Size()), std::move(step));
}

void tlvEclStreamLineResult::ReadGeometry(const tlvEclDataItem& item, SlnFileState& state)
{
    if (!state.step) {
        Skip(state.report, item.m_keyword, "前面没有步");
        return;
    }
    if (item.m_typeCode == tlvEclDataItem::kDoub) {
        state.geometry = item.m_doubleValues;
    } else if (item.m_typeCode == tlvEclDataItem::kReal) {
        state.geometry.assign(item.m_floatValues.begin(), item.m_floatValues.end());
    } else {
        Skip(state.report, item.m_keyword, "不是数值数组");
        return;
    }
    // The values are x, y, z triples; x and y go through the map axes in place and z is left as
    // read. The axes held at this moment apply, so a MAPAXES read later does not change these
    // points.
    for (size_t i = 0; i + 2 < state.geometry.size(); i += 3)
        m_mapAxes.Transform(state.geometry[i], state.geometry[i + 1], state.geometry[i], state.geometry[i + 1]);
    state.step->m_banks.push_back(std::make_unique<tlvEclStreamLineBank>());
    state.bank = state.step->m_banks.back().get();
    state.strips.clear();
    state.pointCounts.clear();
}

void tlvEclStreamLineResult::ReadGeometryIndex(const tlvEclDataItem& item, SlnFileState& state)
{
    // Emptied before the checks: after a rejected index the per-strip records find no strips and
    // return without a report.
    state.strips.clear();
    state.pointCounts.clear();
    if (!state.bank) {
        Skip(state.report, item.m_keyword, "前面没有 GEOMETRY");
        return;
    }
    if (item.m_typeCode != tlvEclDataItem::kInte || item.m_intValues.size() < 2)
        return;

    // Positions are 1-based into the GEOMETRY values; a closing value of L or L + 1 both end the
    // last strip at the end of the values.
    const std::vector<int32_t>& g = item.m_intValues;
    const int64_t length = static_cast<int64_t>(state.geometry.size());
    const size_t m = g.size() - 1;
    std::vector<std::pair<int64_t, int64_t>> slices(m);
    for (size_t i = 0; i < m; ++i) {
        // For 12 values, {1, 7, 13} gives the slices 0 to 6 and 6 to 12, two points each; {1, 7,
        // 12} gives the same, because the last end is then taken as 12 without subtracting 1.
        const int64_t start = int64_t(g[i]) - 1;
        int64_t end = int64_t(g[i + 1]) - 1;
        if (i == m - 1 && g[m] != length + 1)
            end = g[m];
        if (start < 0 || end < start || end > length) {
            Skip(state.report, item.m_keyword, "索引超出 GEOMETRY 的值");
            return;
        }
        slices[i] = {start, end};
    }
    // Strips are made only after every slice has passed, so a bad index adds none to the bank.
    for (size_t i = 0; i < m; ++i) {
        auto strip = std::make_unique<tlvEclStreamLineStrip>();
        strip->m_points->assign(state.geometry.begin() + slices[i].first, state.geometry.begin() + slices[i].second);
        state.pointCounts.push_back(static_cast<size_t>((slices[i].second - slices[i].first) / 3));
        state.strips.push_back(strip.get());
        state.bank->m_strips.Add(static_cast<int>(i), std::move(strip));
    }
}

void tlvEclStreamLineResult::ReadEndPoints(const tlvEclDataItem& item, SlnFileState& state, bool begin)
{
    if (state.strips.empty())
        return;
    if (item.m_typeCode != tlvEclDataItem::kInte || item.m_intValues.size() < state.strips.size()) {
        Skip(state.report, item.m_keyword, "值少于流线条数");
        return;
    }
    for (size_t i = 0; i < state.strips.size(); ++i) {
        const int32_t v = item.m_intValues[i];
        // Numbers are 1-based into the names, ids are stored 0-based: with names P1 and I1, 2
        // gives id 1 and name I1. Zero or a number past the list still sets an id but gets an
        // empty name.
        const bool named = v >= 1 && static_cast<size_t>(v) <= m_endPointNames.size();
        const std::string name = named ? m_endPointNames[static_cast<size_t>(v - 1)] : std::string();
        if (begin) {
            state.strips[i]->SetBeginId(v - 1);
            state.strips[i]->SetBeginName(name);
        } else {
            state.strips[i]->SetEndId(v - 1);
            state.strips[i]->SetEndName(name);
        }
    }
}

void tlvEclStreamLineResult::ReadPerStripRecord(const tlvEclDataItem& item, SlnFileState& state)
{
    if (state.strips.empty())
        return;
    const StripRecord kind = StripRecordOf(item.m_keyword);
    const bool perSegment = kind == StripRecord::SegmentCells || kind == StripRecord::SegmentValues;
    // The number of values strip i takes from the record. Strips of 2 and 3 points need 2 values
    // for a fraction, 5 per point and 3 per segment. A strip without points has no segments, and
    // the test for 0 keeps the unsigned n - 1 from wrapping.
    auto sliceLength = [&](size_t i) -> size_t {
        if (kind == StripRecord::Fraction)
            return 1;
        const size_t n = state.pointCounts[i];
        return perSegment ? (n > 0 ? n - 1 : 0) : n;
    };
    // The whole record is measured first, so a short one is skipped before any strip changes;
    // extra values are ignored.
    size_t needed = 0;
    for (size_t i = 0; i < state.strips.size(); ++i)
        needed += sliceLength(i);

    if (kind == StripRecord::SegmentCells) {
        if (item.m_typeCode != tlvEclDataItem::kInte || item.m_intValues.size() < needed) {
            Skip(state.report, item.m_keyword, "值少于流线的段数");
            return;
        }
        size_t at = 0;
        for (size_t i = 0; i < state.strips.size(); ++i) {
            const size_t n = sliceLength(i);
            state.strips[i]->m_cellIds->assign(item.m_intValues.begin() + at, item.m_intValues.begin() + at + n);
            at += n;
        }
        return;
    }

    // A view, so a DOUB record is not copied. REAL values are widened into m_realScratch, a member
    // that outlives the branch. Other types leave the view empty, which the size check rejects
    // whenever values are needed.
    std::span<const double> values;
    if (item.m_typeCode == tlvEclDataItem::kDoub) {
        values = item.m_doubleValues;
    } else if (item.m_typeCode == tlvEclDataItem::kReal) {
        m_realScratch.assign(item.m_floatValues.begin(), item.m_floatValues.end());
        values = m_realScratch;
    }
    if (values.size() < needed) {
        Skip(state.report, item.m_keyword, perSegment ? "值少于流线的段数" : "值少于流线的点数");
        return;
    }
    size_t at = 0;
    for (size_t i = 0; i < state.strips.size(); ++i) {
        tlvEclStreamLineStrip& strip = *state.strips[i];
        const size_t n = sliceLength(i);
        std::vector<double>* target = nullptr;
        // Times have their own members; the other kinds go to an array named by the keyword, which
        // GetValues finds by that name.
        if (kind == StripRecord::PointTime)
            target = item.m_keyword == "TIME_BEG" ? strip.m_timeBegin.get() : strip.m_timeEnd.get();
        else
            target = strip.AddValues(item.m_keyword);
        // One fraction holds for the whole strip and is repeated for each point: 0.25 with 3
        // points gives 0.25 three times.
        if (kind == StripRecord::Fraction)
            target->assign(state.pointCounts[i], values[at]);
        else
            target->assign(values.begin() + at, values.begin() + at + n);
        at += n;
    }
}

void tlvEclStreamLineResult::SetEndPointNames(const std::vector<std::string>& wellNames)
{
    // Replaces the list. The two extra names take the numbers after the wells: with 3 wells, 4 is
    // EXPAND and 5 is COMPRESS. Strips already read keep the names they were given.
    m_endPointNames = wellNames;
    m_endPointNames.push_back("EXPAND");
    m_endPointNames.push_back("COMPRESS");
}

void tlvEclStreamLineResult::AddPropertyName(const std::string& name)
{
    if (m_valueNames.IndexOf(name) < 0)
        m_valueNames.Add(name, name);
}

// Call it after the last ReadSln: the names are rebuilt from the strips present now, in order of
// first appearance.
int tlvEclStreamLineResult::PostProcess(int deriveOilSaturation)
{
    m_valueNames.Clear();
    // Listed whether or not a strip has them; ReadPerStripRecord stores them in members of the
    // strip, not through AddValues.
    for (const char* name : {"ID_CELL", "TIME_BEG", "TIME_END"})
        AddPropertyName(name);
    for (size_t s = 0; s < m_steps->Size(); ++s)
        for (const auto& bank : m_steps->At(s)->m_banks)
            for (size_t i = 0; i < bank->m_strips.Size(); ++i) {
                const auto& arrays = bank->m_strips.At(i)->GetNamedArrays();
                for (size_t a = 0; a < arrays.Size(); ++a)
                    AddPropertyName(arrays.KeyAt(a));
            }
    if (deriveOilSaturation) {
        m_valueNames.Add("SOIL", "SOIL");
        for (size_t s = 0; s < m_steps->Size(); ++s)
            DeriveOilSaturation(*m_steps->At(s));
    }
    return 0;
}

// SOIL per segment = 1 - SWAT - SGAS over the phases the step has, never below 0. A strip without
// the arrays its phases need gets no SOIL; a missing SGAS value counts as 0.
void tlvEclStreamLineResult::DeriveOilSaturation(const tlvEclStreamLineStep& step)
{
    const int phases = step.m_phaseCode;
    // 3 subtracts SWAT alone, 5 SGAS alone and 7 both; other codes get no SOIL.
    if (phases != 3 && phases != 5 && phases != 7)
        return;
    for (const auto& bank : step.m_banks)
        for (size_t i = 0; i < bank->m_strips.Size(); ++i) {
            tlvEclStreamLineStrip& strip = *bank->m_strips.At(i);
            const std::vector<double>* swat = strip.GetValues("SWAT");
            const std::vector<double>* sgas = strip.GetValues("SGAS");
            const std::vector<double>* counted = phases == 5 ? sgas : swat;
            if (!counted || (phases == 7 && !sgas))
                continue;
            const size_t n = counted->size();
            // Worked out in its own vector, so swat and sgas are no longer needed when AddValues
            // changes the strip's arrays. SWAT 0.3 and SGAS 0.2 give 0.5; 0.7 and 0.4 give 0.
            std::vector<double> soil(n);
            for (size_t k = 0; k < n; ++k) {
                const double water = phases == 5 ? 0.0 : (*swat)[k];
                const double gas = phases == 3 ? 0.0 : (k < sgas->size() ? (*sgas)[k] : 0.0);
                soil[k] = std::max(0.0, 1.0 - water - gas);
            }
            *strip.AddValues("SOIL") = std::move(soil);
        }
}

int tlvEclStreamLineResult::ReadAllocationFile(const std::string& narrowPath, std::string* reason)
{
    return m_allocations->ReadFile(narrowPath, reason);
}

void tlvEclStreamLineResult::GetStepTimeTexts(std::vector<std::string>& texts) const
{
    // Appends without clearing, in step order; starting from an empty vector, a text's position is
    // its step index.
    for (size_t s = 0; s < m_steps->Size(); ++s)
        texts.push_back(m_steps->At(s)->GetText());
}

int tlvEclStreamLineResult::FindStepByTimeText(const std::string& text) const
{
    // The text must equal GetText exactly; of steps with equal text, the first is found.
    for (size_t s = 0; s < m_steps->Size(); ++s)
        if (m_steps->At(s)->GetText() == text)
            return static_cast<int>(s);
    return -1;
}

int tlvEclStreamLineResult::CollectWellPairs(const std::string& arrayName, int stepIndex,
                                             tlvWellPairTable& pairs) const
{
    // Cleared first, so the table is empty also when -118 is returned.
    pairs.Clear();
    if (!m_steps)
        return -118;
    const tlvEclStreamLineStep* step = m_steps->At(static_cast<size_t>(stepIndex < 0 ? m_steps->Size() : stepIndex));
    for (const auto& bank : step->m_banks)
        for (size_t i = 0; i < bank->m_strips.Size(); ++i) {
            const tlvEclStreamLineStrip& strip = *bank->m_strips.At(i);
            const std::string key = strip.GetBeginName() + "@" + strip.GetEndName();
            // The first strip of a pair supplies its value; later ones are passed over, not
            // summed. Direction counts, so P1@I1 and I1@P1 are separate pairs.
            if (pairs.Find(key))
                continue;
            const std::vector<double>* values = strip.GetValues(arrayName);
            // A missing or empty array counts as 0, so the pair is still listed.
            const double value = values && !values->empty() ? values->front() : 0.0;
            pairs.Add(key, std::make_unique<tlvWellPairValue>(
                               tlvWellPairValue{strip.GetBeginName(), strip.GetEndName(), value, value, 0.0}));
        }
    return 0;
}
