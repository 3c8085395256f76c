/*
 * Reads allocation tables in text form and gathers their rows by date, then by well pair. ReadFile
 * matches the header line against the known column names, then turns the later lines into records
 * that go into their date's group, which is made on first need. Groups, well ids and pattern sets
 * are members that ReadFile adds to without clearing, so reading several files in turn merges
 * them. After an error the rows already added stay.
 */
#include "results/tlvEclSlnAln.h"

#include "results/AllocationLine.h"

#include <boost/lexical_cast.hpp>

#include <array>
#include <fstream>
#include <iostream>

namespace {

// The values index kColumnNames and the columns table in ReadFile, so both lists must keep the
// same order, with ColumnCount last.
enum Column { Date, OilProdRate, GasProdRate, WtrProdRate, WtrInjRate, GasInjRate, Pressure, PatternSet,
              StartWellId, EndWellId, PoreVol, AlloFac, ColumnCount };

constexpr std::array<const char*, ColumnCount> kColumnNames = {
    "Date", "OilProdRate", "GasProdRate", "WtrProdRate", "WtrInjRate", "GasInjRate",
    "Pressure", "PatternSet", "StartWellId", "EndWellId", "PoreVol", "AlloFac"};

// A header without one of the names leaves that field empty (0 for numbers).
const std::string& TextAt(const std::vector<std::string>& fields, int column)
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string empty;
    return column < 0 ? empty : fields[static_cast<size_t>(column)];
}

double NumberAt(const std::vector<std::string>& fields, int column)
{
    // Only a missing column gives 0: an empty cell in a present column makes lexical_cast throw,
    // which ReadFile turns into kAllocationBadNumber.
    return column < 0 ? 0.0 : boost::lexical_cast<double>(fields[static_cast<size_t>(column)]);
}

void AddOnce(utils::tlvIdVector<std::string, std::string>& list, const std::string& text)
{
    if (list.IndexOf(text) < 0)
        list.Add(text, text);
}

} // namespace

tlvSlnAlnDateGroup* tlvEclSlnAln::AddDateGroup(const std::string& dateText)
{
    m_dateGroups.Add(dateText, std::make_unique<tlvSlnAlnDateGroup>());
    return m_dateGroups.Back();
}

int tlvEclSlnAln::ReadFile(const std::string& narrowPath, std::string* reason)
{
    std::ifstream in(narrowPath);
    if (!in)
        return -109;

    int lineNumber = 1;
    const auto fail = [&](int code, const std::string& why) {
        if (reason)
            *reason = "第 " + std::to_string(lineNumber) + " 行" + why + "；此前各行已读入";
        return code;
    };
    std::vector<std::string> fields;
    std::vector<std::string> comments;
    int code = ReadAllocationLine(in, fields, comments);
    if (code != 0)
        return fail(code, "读取失败");

    std::array<int, ColumnCount> columns;
    columns.fill(-1);
    const size_t headerCount = fields.size();
    for (size_t i = 0; i < headerCount; ++i)
        for (int c = 0; c < ColumnCount; ++c)
            if (fields[i] == kColumnNames[static_cast<size_t>(c)])
                columns[static_cast<size_t>(c)] = static_cast<int>(i); // a repeated name: the later column

    while (!in.eof()) {
        code = ReadAllocationLine(in, fields, comments);
        ++lineNumber;
        if (code != 0)
            return fail(code, "读取失败");
        if (fields.empty())
            continue;
        // Equal counts keep the column indexes, taken from the header, within this line's fields.
        if (fields.size() != headerCount) {
            std::cout << "-> Error in reading line " << lineNumber << std::endl;
            return fail(kAllocationFieldCount, "有 " + std::to_string(fields.size()) + " 个字段，表头有 " +
                                                   std::to_string(headerCount) + " 个");
        }

        // Filled completely before any list is touched, so a bad number adds neither a record nor
        // an empty date group.
        auto record = std::make_unique<tlvSlnAlnRecord>();
        try {
            record->OilProdRate = NumberAt(fields, columns[OilProdRate]);
            record->WtrProdRate = NumberAt(fields, columns[WtrProdRate]);
            record->GasProdRate = NumberAt(fields, columns[GasProdRate]);
            record->WtrInjRate = NumberAt(fields, columns[WtrInjRate]);
            record->GasInjRate = NumberAt(fields, columns[GasInjRate]);
            record->Pressure = NumberAt(fields, columns[Pressure]);
            record->AlloFac = NumberAt(fields, columns[AlloFac]);
            record->PoreVol = NumberAt(fields, columns[PoreVol]);
        } catch (const boost::bad_lexical_cast&) {
            std::cout << "-> Error in reading line " << lineNumber << std::endl;
            return fail(kAllocationBadNumber, "的数值列中有不是数字的值");
        }
        record->StartWellId = TextAt(fields, columns[StartWellId]);
        record->EndWellId = TextAt(fields, columns[EndWellId]);
        record->PatternSet = TextAt(fields, columns[PatternSet]);
        record->Date = TextAt(fields, columns[Date]);

        tlvSlnAlnDateGroup* group = m_dateGroups.Find(record->Date);
        if (!group)
            group = AddDateGroup(record->Date);
        AddOnce(m_wellIds, record->StartWellId);
        AddOnce(m_wellIds, record->EndWellId);
        AddOnce(m_patternSets, record->PatternSet);
        // Built before the move, which leaves record null. Wells P1 and I2 give P1|I2.
        const std::string key = record->StartWellId + "|" + record->EndWellId;
        group->m_records.Add(key, std::move(record));
    }
    return 0;
}
