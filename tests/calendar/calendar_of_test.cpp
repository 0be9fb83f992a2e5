// SPDX-License-Identifier: MIT
#include "calendar/calendar_of.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/data_file.hpp"
#include "support/reference_calendar.hpp"

namespace {

using lunari::calendar_of;
using lunari::CivilTime;

std::string show(const CivilTime& c) {
    std::ostringstream s;
    s << c.month << '/' << c.day << '/' << c.year << ' ' << c.hour << ':' << c.minute << ':'
      << c.second;
    return s.str();
}

TEST(CalendarOf, ReferenceTable) {
    const std::vector<std::string> lines = support::data_lines(LUNARI_TEST_DATA "/calendar_of.txt");
    ASSERT_FALSE(lines.empty()) << "cannot read calendar_of.txt";
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        double jd;
        CivilTime want{};
        fields >> jd >> want.month >> want.day >> want.year >> want.hour >> want.minute >>
            want.second;
        ASSERT_TRUE(fields) << "malformed line: " << line;
        EXPECT_EQ(show(calendar_of(jd)), show(want)) << "jd " << line;
    }
}

// Every day from before the year -7000 to after 9999 is the day the
// independent integer calendar names: the date exists, and its day number
// is the day converted. This covers both calendars, the switch, every
// February and every century rule.
void expect_days_match(long long first, long long last, long long stride) {
    int failures = 0;
    for (long long z = first; z <= last && failures < 10; z += stride) {
        for (double fraction : {0.0, 0.999}) {
            const CivilTime c = calendar_of(static_cast<double>(z) - 0.5 + fraction);
            const bool ok = reference::exists(c.year, c.month, c.day) &&
                            reference::civil_day_number(c.year, c.month, c.day) == z;
            if (!ok) {
                ADD_FAILURE() << "day " << z << " + " << fraction << " gives " << show(c);
                ++failures;
            }
        }
    }
}

TEST(CalendarOf, EveryDayMatchesTheCalendarInForce) { expect_days_match(-1000000, 5400000, 1); }

TEST(CalendarOf, SampledDaysBackToAMillionYears) { expect_days_match(-366000000, -1000000, 997); }

// The clock time of an instant is its fraction of the day, truncated to
// the second, in every era.
TEST(CalendarOf, ClockTimeTruncatesToTheSecond) {
    struct Case {
        double seconds_into_day;
        int hour, minute, second;
    };
    const Case cases[] = {
        {0.0, 0, 0, 0},     {0.9, 0, 0, 0},        {59.5, 0, 0, 59},
        {3600.25, 1, 0, 0}, {45296.7, 12, 34, 56}, {86399.5, 23, 59, 59},
    };
    for (long long z : {-365000000LL, -1000LL, 0LL, 2451545LL, 5373484LL}) {
        for (const Case& t : cases) {
            const CivilTime c =
                calendar_of(static_cast<double>(z) - 0.5 + t.seconds_into_day / 86400.0);
            EXPECT_EQ(reference::civil_day_number(c.year, c.month, c.day), z);
            EXPECT_EQ(c.hour, t.hour) << "day " << z << " s " << t.seconds_into_day;
            EXPECT_EQ(c.minute, t.minute) << "day " << z << " s " << t.seconds_into_day;
            // Far from day 0 a double carries the instant to about 0.06 s.
            EXPECT_NEAR(c.second, t.second, z < -1000000 ? 1 : 0) << "day " << z;
        }
    }
}

}  // namespace
