/*
 * Checks how dates are printed, subtracted and parsed. The time point tests build values from
 * calendar parts and compare their text or their distance in days, with impossible dates expected
 * to end as NaN and not as a shifted date.
 */
#include "util/tlvSimulationDateTime.h"
#include "util/tlvTimePoint.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace talven::utils;

namespace {

TEST(SimulationDateTime, TextFormNamesTheStep)
{
    tlvSimulationDateTime date;
    EXPECT_EQ(date.ToString(), "1981-06-05 00:00:00.000000");
    date.m_year = 1995;
    date.m_month = 7;
    date.m_day = 15;
    date.m_hour = 6;
    date.m_minute = 30;
    // This field holds the seconds as well: 15500000 microseconds print as 15.500000.
    date.m_microseconds = 15500000;
    EXPECT_EQ(date.ToString(), "1995-07-15 06:30:15.500000");
}

TEST(TimePoint, DatesPrintAndSubtractInDays)
{
    EXPECT_EQ(tlvTimePoint(2000, 2, 29).ToString(), "2000-02-29 00:00:00.000000");
    const tlvTimePoint march(2001, 3, 1);
    const tlvTimePoint february(2001, 2, 1);
    // The first argument minus the second, so swapping them changes the sign; February 2001 has 28
    // days.
    EXPECT_DOUBLE_EQ(DaysBetween(march, february), 28.0);
    EXPECT_DOUBLE_EQ(DaysBetween(february, march), -28.0);

    tlvTimePoint noon(2001, 3, 1);
    noon.SetDateTime(2001, 3, 1, 12, 0, 30, 250000);
    EXPECT_EQ(noon.ToString(), "2001-03-01 12:00:30.250000");
    // Noon is half a day, and 30 s plus 250000 microseconds are 30.25 of the day's 86400 seconds.
    EXPECT_DOUBLE_EQ(DaysBetween(noon, march), 0.5 + 30.25 / 86400.0);
}

TEST(TimePoint, ImpossibleDateGivesNaNDays)
{
    const tlvTimePoint bad(2001, 2, 31);
    EXPECT_FALSE(bad.IsValid());
    EXPECT_TRUE(std::isnan(DaysBetween(bad, tlvTimePoint(2001, 2, 1))));
    EXPECT_TRUE(std::isnan(DaysBetween(tlvTimePoint(2001, 13, 1), tlvTimePoint(2001, 2, 1))));
}

TEST(TimePoint, NowIsValidWithMicroseconds)
{
    const tlvTimePoint now;
    EXPECT_TRUE(now.IsValid());
    EXPECT_GE(now.m_microseconds, 0);
    EXPECT_LT(now.m_microseconds, 1000000);
    // tm_year counts from 1900, so this asks for a year after 2000.
    EXPECT_GT(now.m_tm.tm_year, 100);
}

TEST(TimePoint, MonthFromWholeNamesOnly)
{
    // Months count from 0 and case is ignored. "n,f" occurs inside a joined list such as
    // "jan,feb", so a plain substring search would accept it by mistake.
    const std::pair<const char*, int> cases[] = {{"jan", 0}, {"JLY", 6}, {"Jul", 6}, {"AUG", 7}, {"dec", 11},
                                                 {"xyz", -1}, {"n,f", -1}, {"", -1}, {"ja", -1}, {"june", -1}};
    for (const auto& [name, month] : cases)
        EXPECT_EQ(MonthFromName(name), month) << name;
}

} // namespace
