// SPDX-License-Identifier: MIT
// Dates of day numbers and instants moved by whole seconds, against the
// independent integer calendar of support/reference_calendar.hpp.
#include "calendar/civil_calendar.hpp"

#include <gtest/gtest.h>

#include "support/reference_calendar.hpp"

namespace {

using lunari::CalendarInstant;
using lunari::CalendarKind;

// Every day from 10,000 BC to AD 12,000 in both calendars, and the
// calendar in force switching on 15 October 1582.
TEST(CivilCalendar, DateOfEveryDayMatchesTheReference) {
    // Shared by both calendars' checks below; the loop condition reads it once a day, so a broken
    // conversion ends the walk early instead of flooding the log.
    int failures = 0;
    for (long long day = reference::day_number(-10000, 1, 1, false);
         day <= reference::day_number(12000, 12, 31, true) && failures < 5; ++day) {
        int y = 0, m = 0, d = 0;
        lunari::date_of_day(day, CalendarKind::kProlepticGregorian, &y, &m, &d);
        // Converting back proves the day number, and the month length proves the form of the date:
        // a result such as 31 April could otherwise pass as another name for 1 May.
        if (reference::day_number(y, m, d, true) != day ||
            d > reference::month_length(y, m, true)) {
            ADD_FAILURE() << "Gregorian day " << day << " gave " << y << "-" << m << "-" << d;
            ++failures;
        }
        lunari::date_of_day(day, CalendarKind::kJulianGregorian, &y, &m, &d);
        // The same variables are reused, now for the calendar in force. A date from 5 to 14
        // October 1582 must fail here, because that calendar leaves those days out.
        if (reference::civil_day_number(y, m, d) != day || !reference::exists(y, m, d)) {
            ADD_FAILURE() << "civil day " << day << " gave " << y << "-" << m << "-" << d;
            ++failures;
        }
    }
}

// The proleptic Gregorian date of an instant keeps calendar_of's clock.
TEST(CivilCalendar, GregorianCalendarOfKeepsTheClock) {
    // The values lie on both sides of the reform at 2299160.5, near the start of AD 1, at zero and
    // below it. Whole numbers such as 2451545.0 are noon, not midnight.
    for (const double jd : {2299160.4, 2299161.7, 1721423.9, -1000000.25, 0.0, 2451545.0}) {
        const CalendarInstant civil = lunari::calendar_of(jd);
        const CalendarInstant gregorian = lunari::gregorian_calendar_of(jd);
        // Hours, minutes and seconds are folded into one count, so a single comparison covers the
        // clock.
        EXPECT_EQ(gregorian.hour * 3600 + gregorian.minute * 60 + gregorian.second,
                  civil.hour * 3600 + civil.minute * 60 + civil.second)
            << jd;
        EXPECT_EQ(reference::day_number(gregorian.year, gregorian.month, gregorian.day, true),
                  lunari::day_number_of(jd))
            << jd;
    }
}

struct Shift {
    // The braces in the table fill this type as month, day, year, hour, minute, second, so {1, 6,
    // 2000, ...} is 6 January.
    CalendarInstant when;
    long seconds;
    CalendarKind calendar;
    CalendarInstant want;
};

// Carries across days, months, years and the calendar reform, both ways.
TEST(CivilCalendar, ShiftedInstantCarriesIntoTheDate) {
    // 01:00 less two hours is -3600 seconds, which borrows a day and gives 23:00 on 29 February
    // 2000. The year 1500 has a 29 February only in the Julian reckoning, and 14 October 1582 only
    // in the proleptic Gregorian one, so those rows depend on their calendar.
    const Shift kShifts[] = {
        {{1, 6, 2000, 18, 14, 57}, 3600, CalendarKind::kJulianGregorian, {1, 6, 2000, 19, 14, 57}},
        {{12, 31, 1999, 23, 30, 0},
         5 * 3600 + 45 * 60,
         CalendarKind::kJulianGregorian,
         {1, 1, 2000, 5, 15, 0}},
        {{1, 1, 2000, 0, 10, 5},
         -(3 * 3600 + 30 * 60),
         CalendarKind::kJulianGregorian,
         {12, 31, 1999, 20, 40, 5}},
        {{3, 1, 2000, 1, 0, 0}, -2 * 3600, CalendarKind::kJulianGregorian, {2, 29, 2000, 23, 0, 0}},
        {{10, 4, 1582, 23, 0, 0}, 3600, CalendarKind::kJulianGregorian, {10, 15, 1582, 0, 0, 0}},
        {{10, 15, 1582, 0, 30, 0}, -3600, CalendarKind::kJulianGregorian, {10, 4, 1582, 23, 30, 0}},
        {{10, 14, 1582, 23, 0, 0},
         3600,
         CalendarKind::kProlepticGregorian,
         {10, 15, 1582, 0, 0, 0}},
        {{3, 1, 1500, 0, 0, 1}, -2, CalendarKind::kJulianGregorian, {2, 29, 1500, 23, 59, 59}},
        {{1, 1, -44, 12, 0, 0}, 14 * 3600, CalendarKind::kJulianGregorian, {1, 2, -44, 2, 0, 0}},
    };
    for (const Shift& s : kShifts) {
        const bool gregorian = s.calendar == CalendarKind::kProlepticGregorian;
        // The day number has to name the same day as the date in s.when. For 4 October 1582 the
        // two reference functions give different numbers, so the row's calendar picks the
        // function.
        const long long day =
            gregorian ? reference::day_number(s.when.year, s.when.month, s.when.day, true)
                      : reference::civil_day_number(s.when.year, s.when.month, s.when.day);
        const CalendarInstant got = lunari::shifted_instant(s.when, day, s.seconds, s.calendar);
        EXPECT_EQ(got.year, s.want.year) << s.when.year << "/" << s.when.month << " " << s.seconds;
        EXPECT_EQ(got.month, s.want.month) << s.when.year << "/" << s.when.month;
        EXPECT_EQ(got.day, s.want.day) << s.when.year << "/" << s.when.month;
        // Compared as seconds of the day: 12:00 plus 14 hours is 93600, which must come out as
        // 7200 with the day moved on by one.
        EXPECT_EQ(got.hour * 3600 + got.minute * 60 + got.second,
                  s.want.hour * 3600 + s.want.minute * 60 + s.want.second)
            << s.when.year << "/" << s.when.month;
    }
}

}  // namespace
