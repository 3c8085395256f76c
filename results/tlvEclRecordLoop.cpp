#include "results/tlvEclRecordLoop.h"

#include "util/tlvSimulationDateTime.h"

tlvEclRecordLoop::tlvEclRecordLoop(std::istream& in, tlvEclDataItem& item) : m_in(in), m_item(item)
{
    const std::streampos start = m_in.tellg();
    m_offset = m_goodBytes = start < 0 ? 0 : int64_t(start);
}

bool tlvEclRecordLoop::Next()
{
    while (!m_done) {
        const std::streampos start = m_in.tellg();
        m_offset = start < 0 ? -1 : int64_t(start);
        const int code = m_item.ReadRecord(m_in);
        if (code == kEclRecordCorrupt) {
            m_done = true;
            m_code = code;
            m_sawRecord = true;
            // The offset goes after the keyword.
            m_reason = DescribeRecord(m_item.GetFailedKeyword(), m_offset, m_item.GetFailureReason());
            return false;
        }
        const std::streampos end = m_in.tellg();
        if (end >= 0)
            m_goodBytes = int64_t(end);
        if (code == 0 && m_item.m_keyword.empty() && m_in.eof()) {
            m_done = true; // clean end: no byte of a further header
            return false;
        }
        m_sawRecord = true;
        if (code == 0 && !m_item.m_keyword.empty())
            return true;
        // A record whose type the item does not read, or a blank keyword: its data was skipped.
    }
    return false;
}

int tlvEclRecordLoop::Fail(int code, const std::string& why)
{
    // After a clean end the fault is what the file lacks, found where it ends.
    if (Empty())
        m_reason = kEmptyFileText;
    else
        m_reason = m_done && m_code == 0 ? "文件在字节 " + std::to_string(m_goodBytes) + " 处结束：" + why
                                         : DescribeRecord(m_item.m_keyword, m_offset, why);
    m_done = true;
    m_code = code;
    return code;
}

std::string DescribeRecord(const std::string& keyword, int64_t offset, const std::string& why)
{
    std::string text = "记录 '" + keyword + "'";
    if (offset >= 0)
        text += " 在字节 " + std::to_string(offset) + " 处";
    return text + "：" + why;
}

std::string NotACalendarDateText(const tlvSimulationDateTime& date)
{
    return "INTEHEAD 第 65–67、207、208、411 项不是日历日期（" + date.ToString() + "）";
}
