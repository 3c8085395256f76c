#pragma once

#include "results/tlvEclDataItem.h"

#include <cstdint>
#include <istream>
#include <string>

class tlvSimulationDateTime;

// The one record loop of the binary readers: yields the records of a file in order until the file
// ends cleanly or a record is damaged, so the end-of-file and damaged-file rules live here only.
//
//   tlvEclRecordLoop records(in, item);
//   while (records.Next()) { dispatch on item.m_keyword ... }
//   if (records.Code() != 0) the file is damaged: Reason() names the record and its byte offset.
//
// Records of types the item does not read (and records without keyword) are passed over. A reader
// that finds a record it cannot take (a required record missing, an array of the wrong length)
// ends the loop with Fail, which keeps the same form of reason.
class tlvEclRecordLoop {
public:
    tlvEclRecordLoop(std::istream& in, tlvEclDataItem& item);

    // True with the next record in the item; false at the end: Code() 0 for a clean end of file,
    // the record reader's code (kEclRecordCorrupt) for a damaged one.
    bool Next();
    int Code() const { return m_code; }
    // Empty after a clean end; otherwise "记录 'KEY' 在字节 N 处：why".
    const std::string& Reason() const { return m_reason; }
    // Where the record last yielded (or the damaged one) starts; -1 when the stream cannot tell.
    int64_t RecordOffset() const { return m_offset; }
    // Bytes of whole records read so far: where the file ends for a reader that keeps them.
    int64_t GoodBytes() const { return m_goodBytes; }
    // True after a clean end that came before any record: a file of 0 bytes or without records.
    bool Empty() const { return m_done && m_code == 0 && !m_sawRecord; }

    // Ends the loop for the record just yielded with a reader's own code, or (after a clean end)
    // for what the file lacks; an empty file is said to be empty, whatever it lacks. Returns the
    // code.
    int Fail(int code, const std::string& why);

private:
    std::istream& m_in;
    tlvEclDataItem& m_item;
    int m_code = 0;
    std::string m_reason;
    int64_t m_offset = 0;
    int64_t m_goodBytes = 0;
    bool m_done = false;
    bool m_sawRecord = false;
};

// What a reader says of a file of 0 bytes or without records.
inline const char* const kEmptyFileText = "文件为空（没有任何记录）";

// What a reader says of an INTEHEAD whose date and time of day (items 65-67, 207, 208, 411)
// name no calendar date.
std::string NotACalendarDateText(const tlvSimulationDateTime& date);

// Describes where a reader stopped: "记录 'KEY' 在字节 N 处：why".
std::string DescribeRecord(const std::string& keyword, int64_t offset, const std::string& why);
