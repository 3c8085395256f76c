#include "util/tlvSimulationDateTime.h"

#include <cstdio>

std::string tlvSimulationDateTime::ToString() const
{
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%09.6f", m_year, m_month, m_day, m_hour, m_minute,
                  m_microseconds * 1e-6);
    return text;
}

namespace {

bool IsLeapYear(int32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t DaysInMonth(int32_t year, int32_t month)
{
    static const int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

} // namespace

bool tlvSimulationDateTime::IsCalendarDate() const
{
    return m_year >= 1 && m_year <= 9999 && m_month >= 1 && m_month <= 12 && m_day >= 1 &&
           m_day <= DaysInMonth(m_year, m_month) && m_hour >= 0 && m_hour <= 23 && m_minute >= 0 && m_minute <= 59 &&
           m_microseconds >= 0 && m_microseconds < 60000000;
}

double tlvSimulationDateTime::DayNumber() const
{
    const int64_t y = m_year - 1;
    int64_t days = 365 * y + y / 4 - y / 100 + y / 400;
    for (int32_t month = 1; month < m_month; ++month)
        days += DaysInMonth(m_year, month);
    days += m_day - 1;
    return double(days) + (m_hour * 60.0 + m_minute + m_microseconds * 1e-6 / 60.0) / 1440.0;
}
