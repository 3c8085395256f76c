/*
 * Loads the summary vectors of one case from its SMSPEC and data files. ReadFiles runs the
 * sequence: ReadSmspec creates the vectors and the lists that run parallel to them,
 * ReadSummaryData appends the values of each PARAMS record, and BuildCatalogue files the vectors
 * at the end. The SMSPEC has to come first, because each PARAMS record is measured against the
 * m_vectorCount it sets. Both readers step through their stream with tlvEclRecordLoop, record
 * their own failures in it, and pass its reason on to the optional load report.
 */
#include "results/tlvSummaryResult.h"

#include "results/RecordStrings.h"
#include "results/ResultCodes.h"
#include "results/tlvEclDataItem.h"
#include "results/tlvEclRecordLoop.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>

// A const at namespace scope is normally private to its source file; the extern declarations in
// the header are what let the catalogue code link to these two.
const std::string kBlockNodeName = "__RBLK__";
const std::string kMiscNodeName = "__MISC__";

namespace {

// Element count of a record for the array its type fills; 0 for types that fill none.
std::size_t ElementCount(const tlvEclDataItem& item)
{
    // A type that fills no array counts as 0 elements, so a PARAMS record of such a type fails the
    // length check whenever there are vectors.
    switch (item.m_typeCode) {
    case tlvEclDataItem::kInte:
    case tlvEclDataItem::kLogi:
    case tlvEclDataItem::kMess:
        return item.m_intValues.size();
    case tlvEclDataItem::kReal:
        return item.m_floatValues.size();
    case tlvEclDataItem::kDoub:
        return item.m_doubleValues.size();
    case tlvEclDataItem::kChar:
        return item.m_stringValues.size();
    default:
        return 0;
    }
}

// A missing element and a record of a non-integer type both read as 0, so callers need no length
// check but cannot tell absent from zero.
int IntAt(const tlvEclDataItem& item, std::size_t index)
{
    const bool ints = item.m_typeCode == tlvEclDataItem::kInte || item.m_typeCode == tlvEclDataItem::kLogi
        || item.m_typeCode == tlvEclDataItem::kMess;
    return ints && index < item.m_intValues.size() ? item.m_intValues[index] : 0;
}

// The ranges are tested before the casts, so a month such as 65538 cannot wrap to 2. The month's
// length takes leap years into account: 29 February passes for 2024 and fails for 2023.
bool IsCalendarDate(int year, int month, int day)
{
    if (year < 1400 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    return day <= boost::gregorian::gregorian_calendar::end_of_month_day(
               static_cast<unsigned short>(year), static_cast<unsigned short>(month));
}

} // namespace

tlvSummaryResult::tlvSummaryResult() = default;

tlvSummaryResult::~tlvSummaryResult() = default;

// Records may come in any order, so the loop only collects them and notes which were seen;
// comparisons between the lists wait until the stream has ended. Records with other keywords are
// passed over.
int tlvSummaryResult::ReadSmspec(std::istream& in, tlvLoadReport* report)
{
    tlvEclDataItem item;
    tlvEclRecordLoop records(in, item);
    bool hasKeywords = false, hasNames = false, hasNumbers = false, hasUnits = false, hasStart = false;
    while (records.Next()) {
        const std::string& keyword = item.m_keyword;
        if (keyword == "RESTART") {
            // The root arrives cut into several strings, which are joined in order with nothing
            // between them.
            m_restartRoot.clear();
            if (item.m_typeCode == tlvEclDataItem::kChar)
                for (const std::string& part : item.m_stringValues)
                    m_restartRoot += part;
        } else if (keyword == "INTEHEAD") {
            // A value outside the list gives kind 5, and so does a record too short to hold it,
            // because IntAt then returns 0.
            switch (IntAt(item, 1)) {
            case 100: m_simulatorKind = 0; break;
            case 300: m_simulatorKind = 1; break;
            case 500: m_simulatorKind = 2; break;
            case 700: m_simulatorKind = 3; break;
            case 800: m_simulatorKind = 4; break;
            default: m_simulatorKind = 5; break;
            }
        } else if (keyword == "DIMENS") {
            // DIMENS and KEYWORDS both set m_vectorCount and the later record wins, so the count
            // can differ from m_vectors.Size().
            m_vectorCount = IntAt(item, 0);
            m_nx = IntAt(item, 1);
            m_ny = IntAt(item, 2);
            m_nz = IntAt(item, 3);
        } else if (keyword == "KEYWORDS") {
            hasKeywords = true;
            const std::size_t count = ElementCount(item);
            std::vector<std::string> keywords = CutStringValues(item);
            // Pads with empty keywords if fewer strings came back than the record has elements, so
            // keywords[i] exists for each position and the positions stay in step with the other
            // lists.
            keywords.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                m_vectors.Add(static_cast<int>(i), std::make_unique<tlvEclSummaryVector>(keywords[i]));
            m_vectorCount = static_cast<int>(m_vectors.Size());
        } else if (keyword == "WGNAMES") {
            hasNames = true;
            m_names = CutStringValues(item);
        } else if (keyword == "UNITS") {
            hasUnits = true;
            m_units = CutStringValues(item);
        } else if (keyword == "NUMS") {
            // A NUMS record of another type counts as present but leaves m_numbers untouched; the
            // length check below then decides.
            hasNumbers = true;
            if (item.m_typeCode == tlvEclDataItem::kInte)
                m_numbers = item.m_intValues;
        } else if (keyword == "STARTDAT") {
            hasStart = true;
            ReadStartDate(item);
        }
    }
    // Without its names or numbers every well, group or cell vector would be filed wrongly.
    if (records.Code() == 0) {
        // Runs only after a clean read, so the reason for a damaged file is not replaced by a
        // complaint about a list that the damage cut off.
        const std::size_t vectors = m_vectors.Size();
        auto length = [&](const char* name, std::size_t size) {
            return records.Fail(kResultArrayLength, std::string(name) + " 有 " + std::to_string(size) +
                                                        " 项，而向量有 " + std::to_string(vectors) + " 个");
        };
        if (!hasKeywords || !hasNames || !hasNumbers)
            records.Fail(kResultRecordMissing, std::string("没有 ") +
                                                   (!hasKeywords ? "KEYWORDS"
                                                    : !hasNames  ? "WGNAMES"
                                                                 : "NUMS") +
                                                   " 记录");
        else if (m_names.size() != vectors)
            length("WGNAMES", m_names.size());
        else if (m_numbers.size() != vectors)
            length("NUMS", m_numbers.size());
        else if (hasUnits && m_units.size() != vectors)
            length("UNITS", m_units.size());
    }
    if (records.Code() != 0) {
        Report(report, records.Reason());
        return records.Code();
    }
    if (!hasUnits)
        Report(report, "没有 UNITS 记录：向量没有单位");
    if (!hasStart)
        Report(report, "没有 STARTDAT 记录：日期从读入时刻算起");
    return 0;
}

// The record holds day, month, year: 1, 7, 2015 sets 2015-07-01. An empty record gives three zeros
// through IntAt and takes the 1900 branch too.
void tlvSummaryResult::ReadStartDate(const tlvEclDataItem& item)
{
    const int day = IntAt(item, 0);
    const int month = IntAt(item, 1);
    const int year = IntAt(item, 2);
    if (day == 0 && month == 0 && year == 0) {
        std::cout << "Empty Date array in SMSPEC file, using 1900-01-01 instead."
                  << " " << std::endl;
        m_startDate.SetDate(1900, 1, 1);
    } else if (IsCalendarDate(year, month, day)) {
        m_startDate.SetDate(year, month, day);
    }
    // A date no calendar has keeps the time the summary was made, like a missing STARTDAT.
}

int tlvSummaryResult::ReadSummaryData(std::istream& in, tlvLoadReport* report)
{
    tlvEclDataItem item;
    tlvEclRecordLoop records(in, item);
    std::size_t kept = 0;
    std::string last; // keyword of the last record read
    int unpaired = 0; // ministeps followed by another ministep, not by their values
    int64_t firstUnpaired = 0;
    int64_t ministep = -1; // where the ministep waiting for its PARAMS starts
    while (records.Next()) {
        last = item.m_keyword;
        if (last == "MINISTEP") {
            // For MINISTEP, MINISTEP, PARAMS the second record finds the first still waiting, so
            // unpaired becomes 1 and firstUnpaired keeps the first one's offset. Later unpaired
            // ones only raise the count.
            if (ministep >= 0 && unpaired++ == 0)
                firstUnpaired = ministep;
            ministep = records.RecordOffset();
        }
        if (last != "PARAMS")
            continue;
        ministep = -1;
        // Checked before anything is appended, so a record is taken whole or not at all and the
        // vectors stay equally long.
        if (ElementCount(item) != static_cast<std::size_t>(m_vectorCount) || m_vectorCount < 0) {
            records.Fail(kSummaryParamsLength, "有 " + std::to_string(ElementCount(item)) + " 个值，而向量有 " +
                                                   std::to_string(m_vectorCount) + " 个");
            // For a stream that is not a file the cast gives null and nothing is closed.
            if (auto* file = dynamic_cast<std::ifstream*>(&in))
                file->close();
            break;
        }
        AppendParams(item);
        ++kept;
    }
    // A file cut between records reads as a clean end: only one ending with values is whole.
    if (records.Code() == 0 && !last.empty() && last != "PARAMS")
        records.Fail(kEclRecordCorrupt, "在记录 '" + last + "' 之后，而不是在 PARAMS 之后");
    // A MINISTEP that ends the file is not in this count; the check on the last keyword reports
    // it.
    if (unpaired > 0)
        Report(report, std::to_string(unpaired) + " 个时间步没有 PARAMS，第一个在字节 " +
                           std::to_string(firstUnpaired) + " 处");
    if (records.Code() != 0)
        Report(report, records.Reason() + (kept == 0 ? "；该文件的时间步都未保留"
                                                     : "；保留了此前的 " + std::to_string(kept) + " 个完整时间步"));
    else if (kept == 0)
        Report(report, records.Empty() ? kEmptyFileText : "没有数据：没有 PARAMS 记录");
    return records.Code();
}

// Relies on the caller having matched the element count to m_vectorCount, so index i is in range
// for the array of the record's type.
void tlvSummaryResult::AppendParams(const tlvEclDataItem& item)
{
    // A DIMENS count above the number of KEYWORDS leaves positions without a vector.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(m_vectorCount), m_vectors.Size());
    for (std::size_t i = 0; i < n; ++i) {
        // Types without a case below append 0, which still gives each vector its entry for this
        // step. Double values are narrowed to float.
        float value = 0.0f;
        switch (item.m_typeCode) {
        case tlvEclDataItem::kReal: value = item.m_floatValues[i]; break;
        case tlvEclDataItem::kDoub: value = static_cast<float>(item.m_doubleValues[i]); break;
        case tlvEclDataItem::kInte: value = static_cast<float>(item.m_intValues[i]); break;
        default: break;
        }
        if (tlvEclSummaryVector* vector = m_vectors.At(i))
            vector->AddValue(value);
    }
}

// progress is called without a test, so it must hold a callable. A data file that cannot be opened
// ends the load before the catalogue is built, while one that opens but reads badly only loses its
// unread part.
int tlvSummaryResult::ReadFiles(const std::string& smspecFile, const std::vector<std::string>& dataFiles,
                                const std::function<void(const std::string&)>& progress, tlvLoadReport* report)
{
    std::ifstream in;
    progress(smspecFile);
    if (report)
        report->SetFile(smspecFile);
    if (OpenStream(smspecFile, in) != 0) {
        Report(report, kCannotOpenText);
        return -1;
    }
    const int code = ReadSmspec(in, report);
    CloseStream(in);
    if (code != 0)
        return code;
    for (const std::string& file : dataFiles) {
        progress(file);
        if (report)
            report->SetFile(file);
        std::ifstream data;
        if (OpenStream(file, data) != 0) {
            Report(report, kCannotOpenText);
            return -1;
        }
        const int read = ReadSummaryData(data, report);
        CloseStream(data);
        if (read != 0)
            std::cout << "Reading " << file << " error." << std::endl;
    }
    // Without data files the vectors exist but are not catalogued, so GetTimeVector throws.
    if (dataFiles.empty())
        return 0;
    // The catalogue reports trouble by exception; it is turned into a code here so that callers of
    // ReadFiles deal with codes alone. The -101 for no vectors passes through unchanged.
    try {
        return BuildCatalogue(false);
    } catch (const std::exception& error) {
        // The report still names the last data file, but the time vector and grid dimensions come
        // from the SMSPEC, so it is pointed back there.
        if (report)
            report->SetFile(smspecFile);
        Report(report, std::string("无法为向量编目：") + error.what());
        return kSummaryCatalogueError;
    }
}
