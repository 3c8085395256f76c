#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>
#include <ctime>
#include <string>

namespace talven::utils {

// A calendar date-time with microseconds. The calendar fields follow the C library's broken-down
// time (month 0 to 11, years since 1900); the time stamp is kept in step with them by every
// setter and gives the day arithmetic.
class tlvTimePoint {
public:
    // The current local time, with microseconds.
    tlvTimePoint();
    // That date (month 1 to 12) at 00:00:00.
    tlvTimePoint(int year, int month, int day);
    virtual ~tlvTimePoint() = default;

    // Date with month 1 to 12; time 00:00:00, microseconds 0.
    void SetDate(int year, int month, int day);
    void SetDateTime(int year, int month, int day, int hour, int minute, int second, int64_t microseconds);

    // "%04d-%02d-%02d %02d:%02d:%09.6f".
    std::string ToString() const;

    // Rebuilds the time stamp from the calendar fields. Fields that name no real date (a corrupt
    // file's 31 February) leave the stamp not-a-date-time, and day differences with it are NaN.
    void Sync();

    bool IsValid() const { return !m_timeStamp.is_special(); }
    const boost::posix_time::ptime& GetTimeStamp() const { return m_timeStamp; }

    std::tm m_tm{};
    int64_t m_microseconds = 0;
    boost::posix_time::ptime m_timeStamp;
};

// (a - b) in days, from the microsecond difference of the two time stamps; NaN when either is not
// a valid date.
double DaysBetween(const tlvTimePoint& a, const tlvTimePoint& b);

// 0-based month of a whole month name, any case: "jan" ... "dec", with both "jly" and "jul" for
// July; -1 for anything else.
int MonthFromName(const std::string& name);

} // namespace talven::utils
