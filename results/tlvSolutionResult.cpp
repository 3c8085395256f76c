/*
 * Turns a stream of restart records into report steps. ReadRecords dispatches on the keyword:
 * header and well records overwrite members that describe the current step, while ReadSolution
 * gathers cell arrays until ENDSOL, where AddStep checks the header and commits them. State of one
 * file lives in a ReadState; times, dates, arrays and local grids accumulate in the object. A
 * local grid is a nested tlvSolutionResult fed by the same record loop until its ENDLGR. SOIL is
 * worked out as each step is added but joins the property arrays only in AddOilSaturation, which
 * has to run after the last file.
 */
#include "results/tlvSolutionResult.h"

#include "results/RecordStrings.h"
#include "results/ResultCodes.h"
#include "results/tlvEclDataItem.h"
#include "results/tlvEclRecordLoop.h"
#include "results/tlvSimDataEncode.h"
#include "util/LargeArrays.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace {

// An item past the end reads as 0, so a header of 20 items gives item 25 the value 0 instead of an
// access out of range.
int IntAt(const std::vector<int32_t>& values, std::size_t index)
{
    return index < values.size() ? values[index] : 0;
}

// Solution records that are not cell arrays.
bool IsSolutionHeader(const std::string& keyword)
{
    return keyword == "LGRNAMES" || keyword == "FIPFAMNA" || keyword == "REGRPT" || keyword == "REGDIMS"
        || keyword == "RESVDATA";
}

// Records of a step's header and wells: inside a solution they mean its ENDSOL is missing.
bool IsStepRecord(const std::string& keyword)
{
    static const char* const names[] = {"SEQNUM", "INTEHEAD", "LOGIHEAD", "DOUBHEAD", "IGRP",    "SGRP",   "XGRP",
                                        "ZGRP",   "NGLBL",    "IWEL",     "PAINDEX",  "SWEL",    "PAREFD", "XWEL",
                                        "PADATA", "ZWEL",     "NALBL",    "ICON",     "WPINDEX", "SCON",   "PAREFW",
                                        "XCON",   "PWDATA",   "STARTSOL", "LGR",      "ENDLGR"};
    for (const char* name : names)
        if (keyword == name)
            return true;
    return false;
}

// StartStep and ReadSolution note the same text, so steps cut off in either way are counted in one
// finding.
const char* const kNotWhole = "缺少 STARTSOL 或 ENDSOL，该步被跳过";

std::string DayText(double days)
{
    // A default stream prints six significant digits, so 1234.5678 days appears as 1234.57; the
    // text is for messages only.
    std::ostringstream text;
    text << days;
    return text.str();
}

std::string Steps(std::size_t count)
{
    return std::to_string(count) + " 步";
}

// A header count that sizes a record of the step, and that record's length.
struct HeaderCount {
    const char* record;
    bool held;
    std::size_t length;
    int recordsItem;  // 1-based INTEHEAD item that gives the number of records
    int recordsValue; // that item's value
    int64_t records;
    int sizeItem; // 1-based INTEHEAD item of the values per record
    int size;
};

// Which INTEHEAD item of a held record names more values than the record holds, or leaves its
// values unread (a count or size of 0 or less); empty when the header fits its records.
std::string MisfitItem(const HeaderCount& count)
{
    // A record that is absent or empty cannot contradict the header and passes; AddStep looks at
    // absent well records separately.
    if (!count.held || count.length == 0)
        return {};
    const auto item = [](int number, int64_t value) {
        return "INTEHEAD 第 " + std::to_string(number) + " 项（" + std::to_string(value) + "）";
    };
    const std::string against = "，" + std::string(count.record) + " 只有 " + std::to_string(count.length) + " 个值";
    if (count.size <= 0 || std::size_t(count.size) > count.length)
        return item(count.sizeItem, count.size) + against;
    // The size is already known to be positive and to fit, so a failure here is blamed on the
    // count. With 10 records of 150 values and a length of 1400, 150 fits but 1500 does not, and
    // the count item is named. Both factors are positive by now, so the unsigned 64-bit product is
    // sound.
    if (count.records <= 0 || uint64_t(count.records) * uint64_t(count.size) > count.length)
        return item(count.recordsItem, count.recordsValue) + against;
    return {};
}

} // namespace

// GetWellNamesInStepOrder dereferences m_wells without a test, so the object exists from
// construction on.
tlvSolutionResult::tlvSolutionResult() : m_wells(std::make_shared<tlvWellSolution>()) {}

tlvSolutionResult::~tlvSolutionResult() = default;

int tlvSolutionResult::ReadRestartFile(const std::string& path, tlvLoadReport* report)
{
    std::ifstream in;
    if (OpenStream(path, in) != 0)
        return -1;
    const int code = ReadRestartRecords(in, report);
    CloseStream(in);
    return code;
}

int tlvSolutionResult::ReadRestartRecords(std::istream& in, tlvLoadReport* report)
{
    tlvEclDataItem item;
    const tlvSimDataEncode encode;
    tlvEclRecordLoop records(in, item);
    // Steps of earlier files are already in m_stepTimes, so the yield of this stream is the growth
    // from here.
    const std::size_t before = m_stepTimes.size();
    ReadState state;
    state.report = report;
    int code = ReadRecords(records, item, encode, state);
    // A cut between two records of a step reads as a clean end.
    if (code == 0 && state.inStep)
        code = records.Fail(kEclRecordCorrupt, "在从字节 " + std::to_string(state.stepOffset) + " 处开始的步内");
    const std::size_t kept = m_stepTimes.size() - before;
    // Tested only while the code is still 0, so that a damaged stream keeps the code that says
    // where it broke.
    if (code == 0 && kept == 0)
        code = records.Fail(kResultRecordMissing, "没有完整的报告步");
    // Told after the loop because the count of a finding is final only when the last record has
    // been read.
    for (const StepFinding& finding : state.findings)
        Report(report, finding.what + "：共 " + Steps(std::size_t(finding.count)) + "，第一步在字节 " +
                           std::to_string(finding.firstOffset) + " 处");
    if (code == kResultRecordMissing)
        Report(report, records.Reason());
    else if (code != 0)
        Report(report, records.Reason() + (kept == 0 ? "；该文件的步都未保留" : "；保留了此前的 " + Steps(kept)));
    return code;
}

int tlvSolutionResult::ReadRecords(tlvEclRecordLoop& records, tlvEclDataItem& item, const tlvSimDataEncode& encode,
                                   ReadState& state)
{
    bool nextStep = false; // the item already holds a record that ended a solution
    // With nextStep set the short circuit skips Next(), so the record that broke off a solution is
    // dispatched here instead of being read over.
    while (nextStep || records.Next()) {
        nextStep = false;
        const std::string& keyword = item.m_keyword;
        if (keyword == "SEQNUM") {
            // A local grid never opens a step, so inStep stays false for it and an unfinished one
            // is not noted as a lost step.
            if (!m_isLgr)
                StartStep(state, records.RecordOffset());
        } else if (keyword == "INTEHEAD") {
            if (!m_isLgr && !state.inStep)
                StartStep(state, records.RecordOffset());
            ReadIntehead(item, state, encode);
            state.hasHead = true;
        } else if (keyword == "DOUBHEAD") {
            // The inStep test keeps a DOUBHEAD that follows its INTEHEAD from starting the step
            // again, which would reset hasHead and get the step dropped at ENDSOL.
            if (!m_isLgr && !state.inStep)
                StartStep(state, records.RecordOffset());
            if (item.m_typeCode == tlvEclDataItem::kDoub && !item.m_doubleValues.empty())
                state.time = item.m_doubleValues[0];
            state.hasTime = true;
        } else if (keyword == "ZGRP" || keyword == "NGLBL") {
            const std::vector<std::string> texts = CutStringValues(item);
            m_groupNames.clear();
            // m_groupNames keeps just the first text of each group, so the full length is stored
            // for HeaderMisfit to compare with the header.
            m_zgrpLength = texts.size();
            m_hasZgrp = true;
            // The header's group count sizes nothing beyond what the record holds; AddStep drops
            // a step whose count the record cannot fill.
            const std::size_t stride = m_zgrpSize > 0 ? static_cast<std::size_t>(m_zgrpSize) : 1;
            // With 3 group entries and a m_zgrpSize of 5 the names are texts 0, 5 and 10. A stride
            // of 0 would repeat the first text, hence the floor of 1 above. The sizes come from
            // the latest INTEHEAD, which therefore has to precede this record.
            for (std::size_t at = 0, g = 0; g < std::size_t(std::max(m_groupEntries, 0)) && at < texts.size();
                 ++g, at += stride)
                m_groupNames.push_back(texts[at]);
        } else if (keyword == "STARTSOL") {
            // Only a real error leaves the loop. A dropped step returns 0, and so does a solution
            // broken off by a step record, which sets nextStep as well.
            if (const int code = ReadSolution(records, item, state, nextStep))
                return code;
        } else if (keyword == "LGR") {
            if (m_isLgr)
                return records.Fail(kRestartMisplacedLgr, "局部网格中又有局部网格");
            std::string name = item.m_typeCode == tlvEclDataItem::kChar && !item.m_stringValues.empty()
                ? item.m_stringValues[0]
                : std::string();
            CutAtFirstBlank(name);
            // A grid's block can recur from step to step; the object made at its first LGR is
            // found again by name and the later steps are appended to it.
            tlvSolutionResult* lgr = m_lgrResults.Find(name);
            if (!lgr) {
                auto created = std::make_unique<tlvSolutionResult>();
                created->m_isLgr = true;
                created->m_name = name;
                lgr = created.get();
                m_lgrResults.Add(name, std::move(created));
            }
            // Each LGR block gets a fresh state, so no time, date or marker carries over from the
            // parent or from an earlier block. It has no report, and findings noted in it are not
            // told.
            ReadState nested;
            // The nested call takes records from the same loop and returns at ENDLGR, after which
            // the parent goes on with the next record.
            if (const int code = lgr->ReadRecords(records, item, encode, nested))
                return code;
        } else if (keyword == "ENDLGR") {
            return m_isLgr ? 0 : records.Fail(kRestartMisplacedLgr, "不在局部网格内");
        } else if (!m_isLgr) {
            // The result is not needed: false just means that the keyword is no well record, and
            // such records are passed over.
            ReadWellArray(item, keyword, state.reorderedStep, encode);
        }
    }
    return records.Code();
}

void tlvSolutionResult::StartStep(ReadState& state, int64_t offset)
{
    // The note has to come before stepOffset is overwritten, because NoteStep records the offset
    // of the step that was lost.
    if (state.inStep)
        NoteStep(state, kNotWhole);
    ClearStepFlags();
    state.reorderedStep = false;
    state.inStep = true;
    state.hasHead = state.hasTime = false;
    state.stepOffset = offset;
}

// Only the flags are reset. The vectors keep the values of the step before, so a flag, not a
// filled vector, tells whether a record belongs to the current step.
void tlvSolutionResult::ClearStepFlags()
{
    m_hasIcon = m_hasScon = m_hasXcon = m_hasIwel = m_hasSwel = m_hasXwel = m_hasZwel = m_hasZgrp = false;
}

// The first misfit found is returned, so the order of the checks decides which item is named:
// date, time, well records, connection records, then groups.
std::string tlvSolutionResult::HeaderMisfit(const ReadState& state) const
{
    if (!state.date.IsCalendarDate())
        return NotACalendarDateText(state.date);
    // The finite test is needed beside the sign test, because a NaN compares false with 0.0 and
    // would pass as a time.
    if (!std::isfinite(state.time) || state.time < 0.0)
        return "DOUBHEAD 第 1 项不是步的时间（" + DayText(state.time) + "）";
    const int64_t wells = m_wellCount;
    // Widened before multiplying: 100000 wells with 50000 connections each make 5000000000, which
    // does not fit a 32-bit int.
    const int64_t connections = wells * int64_t(m_maxConnections);
    // A negative count turns the connection count positive: the well count is tried first.
    const int item = m_wellCount <= 0 ? 17 : 18;
    // A connection record is blamed on the factor at fault. With 5 wells and 0 connections, a held
    // ICON whose size fits is reported as item 18 with value 0.
    const int value = m_wellCount <= 0 ? m_wellCount : m_maxConnections;
    const int wellCount = m_wellCount;
    for (const HeaderCount& count :
         {HeaderCount{"IWEL", m_hasIwel, m_iwel.size(), 17, wellCount, wells, 25, m_iwelSize},
          HeaderCount{"SWEL", m_hasSwel, m_swel.size(), 17, wellCount, wells, 26, m_swelSize},
          HeaderCount{"XWEL", m_hasXwel, m_xwel.size(), 17, wellCount, wells, 27, m_xwelSize},
          HeaderCount{"ZWEL", m_hasZwel, m_zwel.size(), 17, wellCount, wells, 28, m_zwelSize},
          HeaderCount{"ICON", m_hasIcon, m_icon.size(), item, value, connections, 33, m_iconSize},
          HeaderCount{"SCON", m_hasScon, m_scon.size(), item, value, connections, 34, m_sconSize},
          HeaderCount{"XCON", m_hasXcon, m_xcon.size(), item, value, connections, 35, m_xconSize},
          HeaderCount{"ZGRP", m_hasZgrp, m_zgrpLength, 21, m_groupEntries, m_groupEntries, 40, m_zgrpSize}})
        if (std::string misfit = MisfitItem(count); !misfit.empty())
            return misfit;
    return {};
}

void tlvSolutionResult::NoteLostArrays(ReadState& state,
                                       const std::vector<std::unique_ptr<tlvSolutionProperty>>& arrays)
{
    std::vector<std::string> names;
    for (const std::unique_ptr<tlvSolutionProperty>& property : arrays)
        names.push_back(property->GetName());
    // Lists the names in the first argument that the second lacks; swapping the arguments below
    // turns "lost since the step before" into "absent from the first step".
    const auto missing = [](const std::vector<std::string>& held, const std::vector<std::string>& from) {
        std::string text;
        for (const std::string& name : held)
            if (std::find(from.begin(), from.end(), name) == from.end())
                text += (text.empty() ? "" : ", ") + name;
        return text;
    };
    // Before the first step m_lastStepArrays is empty, so that step can lose nothing here.
    const std::string lost = missing(m_lastStepArrays, names);
    if (!lost.empty())
        NoteStep(state, "缺少前一步的数组（" + lost + "）");
    // The first step has none before it: it is held against the step after it, which may come
    // from the next file.
    if (m_stepTimes.size() == 1) {
        // AddStep calls this before it stores the step's time, so a size of 1 means that the
        // second step is being added and m_lastStepArrays still names the arrays of the first.
        if (const std::string first = missing(names, m_lastStepArrays); !first.empty() && state.report) {
            // The first step may lie in an earlier file, so the report is pointed at that file for
            // one line and then set back.
            const std::string file = state.report->GetFile();
            state.report->SetFile(m_firstStepFile);
            state.report->Add("缺少后一步的数组（" + first + "）：第一步，在字节 " + std::to_string(m_firstStepOffset) +
                              " 处");
            state.report->SetFile(file);
        }
    }
    // Kept in members because the ReadState with this offset is gone when the next file is read.
    if (m_stepTimes.empty()) {
        m_firstStepFile = state.report ? state.report->GetFile() : std::string();
        m_firstStepOffset = state.stepOffset;
    }
    m_lastStepArrays = std::move(names);
}

void tlvSolutionResult::NoteStep(ReadState& state, const std::string& what)
{
    // Findings merge by their exact text: three steps that lack ENDSOL make one finding with count
    // 3 and the offset of the first. A text that carries a value of the step, as a header misfit
    // does, merges only with steps showing the same value.
    for (StepFinding& finding : state.findings)
        if (finding.what == what) {
            ++finding.count;
            return;
        }
    state.findings.push_back({what, 1, state.stepOffset});
}

void tlvSolutionResult::ReadIntehead(tlvEclDataItem& item, ReadState& state, const tlvSimDataEncode& encode)
{
    // A header of another type counts as empty, so the counts and sizes below become 0 instead of
    // staying at those of the step before.
    m_intehead = item.m_typeCode == tlvEclDataItem::kInte ? item.m_intValues : std::vector<int32_t>();
    // The marker has to be handled before any item is taken by position. The flag also makes
    // ReadWellArray reorder the records of this step that carry their usual keywords.
    if (IntAt(m_intehead, tlvSimDataEncode::kMarkerIndex) == tlvSimDataEncode::kReorderedMarker) {
        state.reorderedStep = true;
        encode.Reorder(m_intehead, 0, m_intehead.size(), encode.m_inteheadStart);
    }
    // These indices are 0-based, one less than the item numbers HeaderMisfit reports: index 16
    // here is item 17 there.
    m_wellCount = IntAt(m_intehead, 16);
    m_maxConnections = IntAt(m_intehead, 17);
    m_groupEntries = IntAt(m_intehead, 20);
    m_iwelSize = IntAt(m_intehead, 24);
    m_swelSize = IntAt(m_intehead, 25);
    m_xwelSize = IntAt(m_intehead, 26);
    m_zwelSize = IntAt(m_intehead, 27);
    m_iconSize = IntAt(m_intehead, 32);
    m_sconSize = IntAt(m_intehead, 33);
    m_xconSize = IntAt(m_intehead, 34);
    m_zgrpSize = IntAt(m_intehead, 39);
    state.date.m_day = IntAt(m_intehead, 64);
    state.date.m_month = IntAt(m_intehead, 65);
    state.date.m_year = IntAt(m_intehead, 66);
    state.date.m_hour = IntAt(m_intehead, 206);
    state.date.m_minute = IntAt(m_intehead, 207);
    state.date.m_microseconds = m_intehead.size() >= 411 ? m_intehead[410] : 0;
}

bool tlvSolutionResult::ReadWellArray(tlvEclDataItem& item, const std::string& keyword, bool reorderedStep,
                                      const tlvSimDataEncode& encode)
{
    // Negative counts are clamped before the cast, since -1 would become a huge std::size_t.
    // HeaderMisfit still sees the raw values when the step ends.
    const auto wells = static_cast<std::size_t>(std::max(m_wellCount, 0));
    const auto connections = wells * static_cast<std::size_t>(std::max(m_maxConnections, 0));
    auto size = [](int value) { return static_cast<std::size_t>(std::max(value, 0)); };
    const bool ints = item.m_typeCode == tlvEclDataItem::kInte;
    const bool floats = item.m_typeCode == tlvEclDataItem::kReal;
    const bool doubles = item.m_typeCode == tlvEclDataItem::kDoub;
    // Each well record has two keywords. Apart from the text pair ZWEL and NALBL, the second one
    // always goes through a reorder, the first only in a step whose INTEHEAD carried the marker.
    // Record sizes come from that INTEHEAD, so it has to be read first.
    if (keyword == "IWEL" || keyword == "PAINDEX") {
        // A record of another type leaves the array empty, so values of the step before cannot
        // linger under a set flag. The same holds for the other numeric records below.
        m_iwel = ints ? std::move(item.m_intValues) : std::vector<int32_t>();
        m_hasIwel = true;
        if (keyword != "IWEL" || reorderedStep)
            encode.ReorderRecords(m_iwel, wells, size(m_iwelSize), encode.m_iwelStart);
    } else if (keyword == "SWEL" || keyword == "PAREFD") {
        m_swel = floats ? std::move(item.m_floatValues) : std::vector<float>();
        m_hasSwel = true;
        if (keyword != "SWEL" || reorderedStep)
            encode.ReorderRecords(m_swel, wells, size(m_swelSize), encode.m_swelStart);
    } else if (keyword == "XWEL" || keyword == "PADATA") {
        m_xwel = doubles ? std::move(item.m_doubleValues) : std::vector<double>();
        m_hasXwel = true;
        if (keyword != "XWEL" || reorderedStep)
            encode.ReorderRecords(m_xwel, wells, size(m_xwelSize), 0);
    } else if (keyword == "ZWEL" || keyword == "NALBL") {
        // Texts are taken in the order they come, under either keyword.
        m_zwel = CutStringValues(item);
        m_hasZwel = true;
    } else if (keyword == "ICON" || keyword == "WPINDEX") {
        m_icon = ints ? std::move(item.m_intValues) : std::vector<int32_t>();
        m_hasIcon = true;
        if (keyword != "ICON" || reorderedStep)
            encode.ReorderRecords(m_icon, connections, size(m_iconSize), encode.m_iconStart);
    } else if (keyword == "SCON" || keyword == "PAREFW") {
        m_scon = floats ? std::move(item.m_floatValues) : std::vector<float>();
        m_hasScon = true;
        if (keyword != "SCON" || reorderedStep)
            encode.ReorderRecords(m_scon, connections, size(m_sconSize), 0);
    } else if (keyword == "XCON" || keyword == "PWDATA") {
        m_xcon = doubles ? std::move(item.m_doubleValues) : std::vector<double>();
        m_hasXcon = true;
        if (keyword != "XCON" || reorderedStep)
            encode.ReorderRecords(m_xcon, connections, size(m_xconSize), 0);
    } else {
        return false;
    }
    return true;
}

int tlvSolutionResult::ReadSolution(tlvEclRecordLoop& records, tlvEclDataItem& item, ReadState& state, bool& nextStep)
{
    // The arrays wait here until ENDSOL. Every other way out destroys them, which is how a
    // solution that is cut off adds nothing.
    std::vector<std::unique_ptr<tlvSolutionProperty>> arrays;
    while (records.Next()) {
        const std::string& keyword = item.m_keyword;
        if (keyword == "ENDSOL")
            return AddStep(state, arrays);
        // In a local grid this is also how an ENDLGR without ENDSOL gets back to ReadRecords,
        // which then closes the grid.
        if (IsStepRecord(keyword)) {
            if (!m_isLgr)
                NoteStep(state, kNotWhole);
            // The step has just been noted as lost; closing it keeps StartStep from noting it a
            // second time.
            state.inStep = false;
            nextStep = true;
            return 0;
        }
        if (IsSolutionHeader(keyword))
            continue;
        auto property = std::make_unique<tlvSolutionProperty>();
        property->SetName(keyword);
        std::vector<float>& values = *property->GetRealArray();
        switch (item.m_typeCode) {
        case tlvEclDataItem::kReal:
            // The item refills its array on the next read, so the values move instead of copying.
            values = std::move(item.m_floatValues);
            break;
        // Integers are stored as float like the other arrays, exact up to a magnitude of 16777216.
        case tlvEclDataItem::kInte: values.assign(item.m_intValues.begin(), item.m_intValues.end()); break;
        case tlvEclDataItem::kDoub:
            // Double-precision output keeps its arrays, at the precision of every other array.
            values.assign(item.m_doubleValues.begin(), item.m_doubleValues.end());
            break;
        // Other types leave the values empty, but the property keeps its name, so NoteLostArrays
        // counts the array as present.
        default: break;
        }
        arrays.push_back(std::move(property));
    }
    // The file ended inside the solution: the step is not whole and adds nothing.
    return records.Code();
}

int tlvSolutionResult::AddStep(ReadState& state, std::vector<std::unique_ptr<tlvSolutionProperty>>& arrays)
{
    // ENDSOL closes the step whatever the checks below decide, so a step dropped here is not
    // reported again as unfinished.
    state.inStep = false;
    const double time = state.time;
    if (!m_isLgr) {
        // Without its own header the step would take the date, or the time, of the one before.
        if (!state.hasHead || !state.hasTime) {
            // When both headers are missing only INTEHEAD is named. Returning 0 lets the loop go
            // on to the next step.
            NoteStep(state, std::string("缺少 ") + (state.hasHead ? "DOUBHEAD" : "INTEHEAD") + "，该步被跳过");
            return 0;
        }
        // A header whose counts no record of the step can fill would size loops and arrays by
        // itself: the step is dropped, the steps around it are kept.
        if (const std::string misfit = HeaderMisfit(state); !misfit.empty()) {
            NoteStep(state, "步头损坏，该步被跳过：" + misfit);
            // Done by hand because this path leaves before the same reset at the end of the
            // method.
            state.hasHead = state.hasTime = false;
            ClearStepFlags();
            return 0;
        }
        // Days between the step and the one before must be the days between their dates.
        if (state.hasLastStep &&
            std::abs((time - state.lastTime) - (state.date.DayNumber() - state.lastDate.DayNumber())) > 1.0 / 1440.0)
            NoteStep(state, "DOUBHEAD 的时间与 INTEHEAD 的日期不符（与前一步相比）");
        // The comparison above allows one minute, 1/1440 of a day: times 31.0 and 59.0 agree with
        // dates 28 days apart. A mismatch is noted but the step is kept. Only steps with a sound
        // header become the reference, and the first one of a file has none, as the state is new.
        state.hasLastStep = true;
        state.lastTime = time;
        state.lastDate = state.date;
        std::string lacking;
        const bool wells = m_wellCount > 0;
        const bool connections = wells && m_maxConnections > 0;
        // Each entry pairs the flag with whether the header announces any values. A record with a
        // size of 0, or a connection record in a step without connections, is therefore not
        // missed.
        for (const auto& [has, size, name] : {std::tuple{m_hasSwel, m_swelSize > 0 && wells, "SWEL"},
                                              std::tuple{m_hasXwel, m_xwelSize > 0 && wells, "XWEL"},
                                              std::tuple{m_hasIcon, m_iconSize > 0 && connections, "ICON"},
                                              std::tuple{m_hasScon, m_sconSize > 0 && connections, "SCON"},
                                              std::tuple{m_hasXcon, m_xconSize > 0 && connections, "XCON"}})
            if (size && !has)
                lacking += std::string(lacking.empty() ? "" : ", ") + name;
        // Only the wells are skipped in this case; the time, date and cell arrays of the step are
        // still stored below.
        if (wells && (!m_hasZwel || !m_hasIwel)) {
            // The names or the well items would be the step before's.
            NoteStep(state, "缺少 ZWEL 或 IWEL，未读入井");
        } else {
            if (!lacking.empty())
                NoteStep(state, "缺少 " + lacking + "，井取默认值");
            // A failure leaves before the step's time and arrays are stored.
            if (const int code = BuildWells(time))
                return code;
        }
    }
    if (!m_isLgr)
        NoteLostArrays(state, arrays);
    // For the case's own grid the time is certain by now; the test matters for a local grid, whose
    // block may bring no DOUBHEAD. The three vectors grow together, so one index serves them all.
    if (state.hasTime) {
        m_stepTimes.push_back(time);
        m_stepDates.push_back(state.date);
        m_stepDateTimes.push_back(time);
    }
    for (std::unique_ptr<tlvSolutionProperty>& property : arrays) {
        const std::string keyword = property->GetName();
        tlvSolutionPropertyArray* array = m_propertyArrays.Find(keyword);
        if (!array) {
            m_propertyArrays.Add(keyword, std::make_unique<tlvSolutionPropertyArray>(keyword));
            // Add handed over ownership, so the pointer to the new array is fetched from the
            // container's end.
            array = m_propertyArrays.Back();
        }
        array->AddProperty(time, std::move(property));
    }
    // Has to follow the loop above, because it looks up SWAT and SGAS among the stored arrays.
    PrepareOilSaturation(time);
    ClearStepFlags();
    // Another solution that follows without its own headers is then dropped instead of being added
    // again under this time.
    state.hasHead = state.hasTime = false;
    return 0;
}

std::unique_ptr<tlvSolutionProperty> tlvSolutionResult::MakeOilSaturation(tlvSolutionProperty* water,
                                                                          tlvSolutionProperty* gas)
{
    // Both inputs can be null, as when a case has SWAT alone and this step lacks it; the result is
    // then a SOIL without values.
    const std::vector<float>* sw = water ? water->GetRealArray() : nullptr;
    const std::vector<float>* sg = gas ? gas->GetRealArray() : nullptr;
    auto oil = std::make_unique<tlvSolutionProperty>();
    oil->SetName("SOIL");
    std::vector<float>& values = *oil->GetRealArray();
    // One pass over fresh memory: (1 - SWAT) - SGAS where both are held, 1 - SWAT past the end of
    // a shorter SGAS, 1 - SGAS without SWAT.
    if (sw) {
        const std::size_t n = sw->size();
        // With 100 water and 80 gas values, cells 0 to 79 use both arrays and cells 80 to 99 use
        // water alone. SWAT 0.2 and SGAS 0.3 give 0.5. Gas values beyond the water array are not
        // used.
        const std::size_t both = sg ? std::min(n, sg->size()) : 0;
        talven::utils::ReserveArrayToFill(values, n);
        values.resize(n);
        float* oilValues = values.data();
        const float* waterValues = sw->data();
        const float* gasValues = sg ? sg->data() : nullptr;
        for (std::size_t c = 0; c < both; ++c)
            oilValues[c] = (1.0f - waterValues[c]) - gasValues[c];
        for (std::size_t c = both; c < n; ++c)
            oilValues[c] = 1.0f - waterValues[c];
    } else if (sg) {
        const std::size_t n = sg->size();
        talven::utils::ReserveArrayToFill(values, n);
        values.resize(n);
        float* oilValues = values.data();
        const float* gasValues = sg->data();
        for (std::size_t c = 0; c < n; ++c)
            oilValues[c] = 1.0f - gasValues[c];
    }
    return oil;
}

void tlvSolutionResult::PrepareOilSaturation(double time)
{
    tlvSolutionPropertyArray* swat = m_propertyArrays.Find("SWAT");
    tlvSolutionPropertyArray* sgas = m_propertyArrays.Find("SGAS");
    if (!swat && !sgas)
        return;
    // A SOIL read from the file takes precedence over a derived one.
    if (tlvSolutionPropertyArray* soil = m_propertyArrays.Find("SOIL"); soil && soil->FindAtTime(time))
        return;
    // For a repeated time FindAtTime would return the arrays of the first step again, so a second
    // entry would hold the same result.
    for (const PendingOil& pending : m_pendingOil)
        if (pending.time == time)
            return;
    tlvSolutionProperty* water = swat ? swat->FindAtTime(time) : nullptr;
    tlvSolutionProperty* gas = sgas ? sgas->FindAtTime(time) : nullptr;
    if (swat && sgas && (!water || !gas))
        return; // AddOilSaturation leaves the step without SOIL
    // The result waits outside m_propertyArrays because a later step can still change the picture:
    // if SGAS first appears later, an early step with SWAT alone must end up without SOIL, and
    // AddOilSaturation then discards this entry.
    m_pendingOil.push_back({time, water, gas, MakeOilSaturation(water, gas)});
}

std::vector<std::size_t> tlvSolutionResult::AddOilSaturation()
{
    std::vector<std::size_t> withoutOil;
    tlvSolutionPropertyArray* swat = m_propertyArrays.Find("SWAT");
    tlvSolutionPropertyArray* sgas = m_propertyArrays.Find("SGAS");
    if (!swat && !sgas) {
        m_pendingOil.clear();
        return withoutOil;
    }
    tlvSolutionPropertyArray* soil = m_propertyArrays.Find("SOIL");
    if (!soil) {
        m_propertyArrays.Add("SOIL", std::make_unique<tlvSolutionPropertyArray>("SOIL"));
        soil = m_propertyArrays.Back();
    }
    std::size_t next = 0; // the steps' pending arrays come in step order
    for (std::size_t step = 0; step < m_stepTimes.size(); ++step) {
        const double t = m_stepTimes[step];
        // Also skips the second of two steps with the same time, since the first has received its
        // SOIL by then.
        if (soil->FindAtTime(t))
            continue;
        tlvSolutionProperty* water = swat ? swat->FindAtTime(t) : nullptr;
        tlvSolutionProperty* gas = sgas ? sgas->FindAtTime(t) : nullptr;
        // One of the two lost from a three-phase step would give a SOIL far too high.
        if (swat && sgas && (!water || !gas)) {
            // The index into m_stepTimes is kept, ascending, so that ReadFiles can tell which file
            // the step came from.
            withoutOil.push_back(step);
            continue;
        }
        std::unique_ptr<tlvSolutionProperty> oil;
        for (std::size_t n = 0; n < m_pendingOil.size() && !oil; ++n) {
            // The search starts behind the last hit and wraps round: with 5 entries and next at 3
            // it tries 3, 4, 0, 1, 2. Entries in step order are thus found at the first try.
            PendingOil& pending = m_pendingOil[(next + n) % m_pendingOil.size()];
            // The time alone is not enough: the entry must have been made from the very arrays
            // found now, otherwise the values are worked out afresh.
            if (pending.oil && pending.time == t && pending.water == water && pending.gas == gas) {
                oil = std::move(pending.oil);
                next = (next + n + 1) % m_pendingOil.size();
            }
        }
        soil->AddProperty(t, oil ? std::move(oil) : MakeOilSaturation(water, gas));
    }
    m_pendingOil.clear();
    // The indices the local grids return are dropped, because they count the grids' own steps and
    // not those of this object.
    for (std::size_t i = 0; i < m_lgrResults.Size(); ++i)
        if (tlvSolutionResult* lgr = m_lgrResults.At(i))
            lgr->AddOilSaturation();
    return withoutOil;
}

double tlvSolutionResult::GetDaysAtDate(const std::string& text) const
{
    for (std::size_t i = 0; i < m_stepDates.size(); ++i)
        if (m_stepDates[i].ToString() == text)
            return m_stepDateTimes[i];
    return -999.0;
}

const tlvSimulationDateTime& tlvSolutionResult::GetStepDate(std::size_t index) const
{
    if (index >= m_stepDates.size())
        throw std::out_of_range("index is out of range");
    return m_stepDates[index];
}

void tlvSolutionResult::GetWellNamesInStepOrder(std::vector<std::string>& names) const
{
    names.clear();
    const auto& wells = *m_wells->m_wells;
    std::vector<bool> listed(wells.Size(), false);
    // Steps are stored in reading order, so a copy is sorted to list the wells by time and leave
    // the stored order alone.
    std::vector<double> times = m_stepTimes;
    std::sort(times.begin(), times.end());
    for (const double t : times) {
        // A well is listed at the earliest step that has data for it, and ties follow container
        // order. With well A from day 30 and well B from day 10 the result is B, A.
        for (std::size_t w = 0; w < wells.Size(); ++w) {
            const tlvWellModel* well = wells.At(w);
            if (!listed[w] && well && well->m_dynamics->Find(t)) {
                listed[w] = true;
                names.push_back(well->m_name);
            }
        }
    }
}

int tlvSolutionResult::AddPropertyArray(const std::string& name)
{
    if (m_propertyArrays.Find(name))
        return -111;
    m_propertyArrays.Add(name, std::make_unique<tlvSolutionPropertyArray>(name));
    return 0;
}

int tlvSolutionResult::AddConstantProperty(const std::string& name, double value)
{
    if (name.empty())
        return -111;
    // The cell count of every step is the count of the first restart array's first step.
    const std::size_t cells = static_cast<std::size_t>(m_propertyArrays.At(0)->GetAt(0)->GetCount());
    tlvSolutionPropertyArray* array = m_propertyArrays.Find(name);
    if (!array) {
        m_propertyArrays.Add(name, std::make_unique<tlvSolutionPropertyArray>(name));
        array = m_propertyArrays.Back();
    }
    // One vector serves all steps, because AddValues copies it into a new property each time.
    const std::vector<float> values(cells, static_cast<float>(value));
    for (const double t : m_stepTimes)
        array->AddValues(t, values);
    return 0;
}

void tlvSolutionResult::ReadFiles(const std::vector<std::string>& files,
                                  const std::function<void(const std::string&)>& progress, tlvLoadReport* report)
{
    std::vector<std::size_t> firstSteps; // of each file, to name the file of a step
    for (const std::string& file : files) {
        progress(file);
        if (report)
            report->SetFile(file);
        // Taken before the file is read. Files that add 3, 0 and 2 steps give 0, 3, 3, so an
        // unreadable file gets an empty range.
        firstSteps.push_back(m_stepTimes.size());
        // Only the failure to open is told here; ReadRestartRecords reports its other failures
        // itself.
        if (ReadRestartFile(file, report) == -1)
            Report(report, std::string(kCannotOpenText) + "；其中的步缺失");
    }
    // Has to wait for the last file, since whether the case holds both SWAT and SGAS is known only
    // then.
    const std::vector<std::size_t> withoutOil = AddOilSaturation();
    // The position in withoutOil carries on from file to file, as its indices ascend. With the
    // ranges 0-3, 3-3 and 3-5 and the steps 1 and 4 without SOIL, the files count 1, 0 and 1.
    for (std::size_t f = 0, at = 0; f < files.size(); ++f) {
        const std::size_t end = f + 1 < files.size() ? firstSteps[f + 1] : m_stepTimes.size();
        std::size_t count = 0;
        for (; at < withoutOil.size() && withoutOil[at] < end; ++at)
            ++count;
        if (count > 0 && report) {
            report->SetFile(files[f]);
            // After the count, at stands behind the file's last such step, so at - count is its
            // first.
            report->Add(Steps(count) + "缺少 SWAT 或 SGAS，没有 SOIL，第一步在第 " +
                        DayText(m_stepTimes[withoutOil[at - count]]) + " 天");
        }
    }
}
