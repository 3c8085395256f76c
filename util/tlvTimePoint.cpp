#include "util/tlvTimePoint.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string_view>

namespace talven::utils {

namespace pt = boost::posix_time;

tlvTimePoint::tlvTimePoint()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    const std::time_t seconds = static_cast<std::time_t>(micros / 1000000);
    localtime_r(&seconds, &m_tm);
    m_microseconds = micros - static_cast<int64_t>(seconds) * 1000000;
    Sync();
}

tlvTimePoint::tlvTimePoint(int year, int month, int day)
{
    SetDate(year, month, day);
}

void tlvTimePoint::SetDate(int year, int month, int day)
{
    SetDateTime(year, month, day, 0, 0, 0, 0);
}

void tlvTimePoint::SetDateTime(int year, int month, int day, int hour, int minute, int second, int64_t microseconds)
{
    m_tm = std::tm{};
    m_tm.tm_year = year - 1900;
    m_tm.tm_mon = month - 1;
    m_tm.tm_mday = day;
    m_tm.tm_hour = hour;
    m_tm.tm_min = minute;
    m_tm.tm_sec = second;
    m_microseconds = microseconds;
    Sync();
}

std::string tlvTimePoint::ToString() const
{
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%09.6f", m_tm.tm_year + 1900, m_tm.tm_mon + 1,
                  m_tm.tm_mday, m_tm.tm_hour, m_tm.tm_min, m_tm.tm_sec + m_microseconds * 1e-6);
    return text;
}

void tlvTimePoint::Sync()
{
    // The stamp is built from the fields directly; it is the instant the text form names.
    const bool timeInRange = m_tm.tm_hour >= 0 && m_tm.tm_hour < 24 && m_tm.tm_min >= 0 && m_tm.tm_min < 60 &&
                             m_tm.tm_sec >= 0 && m_tm.tm_sec < 61 && m_microseconds >= 0 &&
                             m_microseconds < 1000000;
    try {
        if (!timeInRange)
            throw std::out_of_range("time of day");
        const boost::gregorian::date date(static_cast<unsigned short>(m_tm.tm_year + 1900),
                                          static_cast<unsigned short>(m_tm.tm_mon + 1),
                                          static_cast<unsigned short>(m_tm.tm_mday));
        m_timeStamp = pt::ptime(date, pt::hours(m_tm.tm_hour) + pt::minutes(m_tm.tm_min) +
                                          pt::seconds(m_tm.tm_sec) + pt::microseconds(m_microseconds));
    } catch (const std::exception&) {
        m_timeStamp = pt::ptime(pt::not_a_date_time);
    }
}

double DaysBetween(const tlvTimePoint& a, const tlvTimePoint& b)
{
    if (!a.IsValid() || !b.IsValid())
        return std::numeric_limits<double>::quiet_NaN();
    const pt::time_duration difference = a.GetTimeStamp() - b.GetTimeStamp();
    return static_cast<double>(difference.total_microseconds()) / 8.64e10;
}

int MonthFromName(const std::string& name)
{
    static constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                                 "jly", "aug", "sep", "oct", "nov", "dec"};
    if (name.size() != 3)
        return -1;
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::size_t m = 0; m < kMonths.size(); ++m)
        if (lower == kMonths[m])
            return static_cast<int>(m);
    return lower == "jul" ? 6 : -1;
}

} // namespace talven::utils
