#pragma once

#include <cstdint>
#include <string>

// A report date and time as the restart and streamline files give it. Its text form is the key by
// which the user interface names report steps, so the format must not change.
class tlvSimulationDateTime {
public:
    virtual ~tlvSimulationDateTime() = default;

    // "%04d-%02d-%02d %02d:%02d:%09.6f", e.g. "2001-03-01 00:00:00.000000".
    std::string ToString() const;
    // A date of the years 1 to 9999 with a time of day in range: what a sound header holds.
    bool IsCalendarDate() const;
    // Days since 0001-01-01 00:00, with the time of day as a fraction; for a calendar date only.
    double DayNumber() const;

    int32_t m_year = 1981;
    int32_t m_month = 6; // 1 to 12
    int32_t m_day = 5;
    int32_t m_hour = 0;
    int32_t m_minute = 0;
    int32_t m_microseconds = 0; // seconds within the minute times 1 000 000
};
