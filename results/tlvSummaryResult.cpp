#include "results/tlvSummaryResult.h"

#include "results/RecordStrings.h"
#include "results/tlvEclDataItem.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <iostream>
#include <memory>

const std::string kBlockNodeName = "__RBLK__";
const std::string kMiscNodeName = "__MISC__";

namespace {

// Element count of a record for the array its type fills; 0 for types that fill none.
std::size_t ElementCount(const tlvEclDataItem& item)
{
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

int IntAt(const tlvEclDataItem& item, std::size_t index)
{
    const bool ints = item.m_typeCode == tlvEclDataItem::kInte || item.m_typeCode == tlvEclDataItem::kLogi
        || item.m_typeCode == tlvEclDataItem::kMess;
    return ints && index < item.m_intValues.size() ? item.m_intValues[index] : 0;
}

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

int tlvSummaryResult::ReadSmspec(std::istream& in)
{
    auto item = std::make_shared<tlvEclDataItem>();
    while (in.good()) {
        // A damaged SMSPEC would name the vectors wrongly, so it fails the summary.
        if (item->ReadRecord(in) == kEclRecordCorrupt)
            return kEclRecordCorrupt;
        const std::string keyword = item->GetKeyword();
        if (keyword.empty())
            continue;
        if (keyword == "RESTART") {
            m_restartRoot.clear();
            if (item->m_typeCode == tlvEclDataItem::kChar)
                for (const std::string& part : item->m_stringValues)
                    m_restartRoot += part;
        } else if (keyword == "INTEHEAD") {
            switch (IntAt(*item, 1)) {
            case 100: m_simulatorKind = 0; break;
            case 300: m_simulatorKind = 1; break;
            case 500: m_simulatorKind = 2; break;
            case 700: m_simulatorKind = 3; break;
            case 800: m_simulatorKind = 4; break;
            default: m_simulatorKind = 5; break;
            }
        } else if (keyword == "DIMENS") {
            m_vectorCount = IntAt(*item, 0);
            m_nx = IntAt(*item, 1);
            m_ny = IntAt(*item, 2);
            m_nz = IntAt(*item, 3);
        } else if (keyword == "KEYWORDS") {
            const std::size_t count = ElementCount(*item);
            std::vector<std::string> keywords = CutStringValues(*item);
            keywords.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                m_vectors.Add(static_cast<int>(i), std::make_unique<tlvEclSummaryVector>(keywords[i]));
            m_vectorCount = static_cast<int>(m_vectors.Size());
        } else if (keyword == "WGNAMES") {
            m_names = CutStringValues(*item);
        } else if (keyword == "UNITS") {
            m_units = CutStringValues(*item);
        } else if (keyword == "NUMS") {
            if (item->m_typeCode == tlvEclDataItem::kInte)
                m_numbers = item->m_intValues;
        } else if (keyword == "STARTDAT") {
            const int day = IntAt(*item, 0);
            const int month = IntAt(*item, 1);
            const int year = IntAt(*item, 2);
            if (day == 0 && month == 0 && year == 0) {
                std::cout << "Empty Date array in SMSPEC file, using 1900-01-01 instead." << " " << std::endl;
                m_startDate.SetDate(1900, 1, 1);
            } else if (IsCalendarDate(year, month, day)) {
                m_startDate.SetDate(year, month, day);
            }
            // A date no calendar has keeps the time the summary was made, like a missing STARTDAT.
        }
    }
    return 0;
}

int tlvSummaryResult::ReadSummaryData(std::istream& in)
{
    auto item = std::make_shared<tlvEclDataItem>();
    while (in.good()) {
        const int code = item->ReadRecord(in);
        if (code == kEclRecordCorrupt)
            return code;
        if (item->GetKeyword() != "PARAMS")
            continue;
        if (ElementCount(*item) != static_cast<std::size_t>(m_vectorCount) || m_vectorCount < 0) {
            if (auto* file = dynamic_cast<std::ifstream*>(&in))
                file->close();
            return kSummaryParamsLength;
        }
        // A DIMENS count above the number of KEYWORDS leaves positions without a vector.
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(m_vectorCount), m_vectors.Size());
        for (std::size_t i = 0; i < n; ++i) {
            float value = 0.0f;
            switch (item->m_typeCode) {
            case tlvEclDataItem::kReal: value = item->m_floatValues[i]; break;
            case tlvEclDataItem::kDoub: value = static_cast<float>(item->m_doubleValues[i]); break;
            case tlvEclDataItem::kInte: value = static_cast<float>(item->m_intValues[i]); break;
            default: break;
            }
            if (tlvEclSummaryVector* vector = m_vectors.At(i))
                vector->AddValue(value);
        }
    }
    return 0;
}

int tlvSummaryResult::ReadFiles(const std::string& smspecFile, const std::vector<std::string>& dataFiles,
                                const std::function<void(const std::string&)>& progress)
{
    std::ifstream in;
    progress(smspecFile);
    if (OpenStream(smspecFile, in) != 0)
        return -1;
    const int code = ReadSmspec(in);
    CloseStream(in);
    if (code != 0)
        return code;
    for (const std::string& file : dataFiles) {
        progress(file);
        std::ifstream data;
        if (OpenStream(file, data) != 0)
            return -1;
        const int read = ReadSummaryData(data);
        CloseStream(data);
        if (read != 0)
            std::cout << "Reading " << file << " error." << std::endl;
    }
    if (dataFiles.empty())
        return 0;
    try {
        return BuildCatalogue(false);
    } catch (const std::exception& error) {
        std::cout << "Reading " << smspecFile << " error: " << error.what() << std::endl;
        return kSummaryCatalogueError;
    }
}
