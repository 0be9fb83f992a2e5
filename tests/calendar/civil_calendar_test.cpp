// SPDX-License-Identifier: MIT
// Dates of day numbers and instants moved by whole seconds, against the
// independent integer calendar of support/reference_calendar.hpp.
#include "calendar/civil_calendar.hpp"

#include <gtest/gtest.h>

#include "support/reference_calendar.hpp"

namespace {

using lunari::Calendar;
using lunari::CivilTime;

// Every day from 10,000 BC to AD 12,000 in both calendars, and the
// calendar in force switching on 15 October 1582.
TEST(CivilCalendar, DateOfEveryDayMatchesTheReference) {
    // Stops the run soon after five reports, since one wrong rule could otherwise fail on millions
    // of days. A day can add two failures, so the count may end at six.
    int failures = 0;
    for (long long day = reference::day_number(-10000, 1, 1, false);
         day <= reference::day_number(12000, 12, 31, true) && failures < 5; ++day) {
        int y = 0, m = 0, d = 0;
        lunari::date_of_day(day, Calendar::kProlepticGregorian, &y, &m, &d);
        // The day number alone could match for an overlong date, 30 February standing for 1 or 2
        // March, so the day is also held to the month's length.
        if (reference::day_number(y, m, d, true) != day ||
            d > reference::month_length(y, m, true)) {
            ADD_FAILURE() << "Gregorian day " << day << " gave " << y << "-" << m << "-" << d;
            ++failures;
        }
        lunari::date_of_day(day, Calendar::kJulianGregorian, &y, &m, &d);
        // The existence check matters at the reform: 4 October 1582 is followed by 15 October, so
        // the dates between must not come back.
        if (reference::civil_day_number(y, m, d) != day || !reference::exists(y, m, d)) {
            ADD_FAILURE() << "civil day " << day << " gave " << y << "-" << m << "-" << d;
            ++failures;
        }
    }
}

// The proleptic Gregorian date of an instant keeps calendar_of's clock.
TEST(CivilCalendar, GregorianCalendarOfKeepsTheClock) {
    // Civil days begin at fraction .5. 2299160.4 falls just before the reform's midnight at
    // 2299160.5 and 2299161.7 after it; -1000000.25 is 06:00, which needs rounding down rather
    // than towards zero.
    for (const double jd : {2299160.4, 2299161.7, 1721423.9, -1000000.25, 0.0, 2451545.0}) {
        const CivilTime civil = lunari::calendar_of(jd);
        const CivilTime gregorian = lunari::gregorian_calendar_of(jd);
        EXPECT_EQ(gregorian.hour * 3600 + gregorian.minute * 60 + gregorian.second,
                  civil.hour * 3600 + civil.minute * 60 + civil.second)
            << jd;
        // Only the date may differ between the two results, so it is turned back into a day number
        // and compared with that of the instant itself.
        EXPECT_EQ(reference::day_number(gregorian.year, gregorian.month, gregorian.day, true),
                  lunari::day_number_of(jd))
            << jd;
    }
}

struct Shift {
    // Both dates, this one and the wanted one, are written in the row's calendar.
    CivilTime when;
    long seconds;
    Calendar calendar;
    CivilTime want;
};

// Carries across days, months, years and the calendar reform, both ways.
TEST(CivilCalendar, ShiftedInstantCarriesIntoTheDate) {
    // 23:30:00 is second 84600; adding 20700 gives 105300, one day and 18900 seconds, hence 05:15
    // on the next day. Backwards, 605 - 12600 = -11995 borrows a day and leaves 74405, or
    // 20:40:05.
    const Shift kShifts[] = {
        {{2000, 1, 6, 18, 14, 57}, 3600, Calendar::kJulianGregorian, {2000, 1, 6, 19, 14, 57}},
        {{1999, 12, 31, 23, 30, 0},
         5 * 3600 + 45 * 60,
         Calendar::kJulianGregorian,
         {2000, 1, 1, 5, 15, 0}},
        {{2000, 1, 1, 0, 10, 5},
         -(3 * 3600 + 30 * 60),
         Calendar::kJulianGregorian,
         {1999, 12, 31, 20, 40, 5}},
        {{2000, 3, 1, 1, 0, 0}, -2 * 3600, Calendar::kJulianGregorian, {2000, 2, 29, 23, 0, 0}},
        {{1582, 10, 4, 23, 0, 0}, 3600, Calendar::kJulianGregorian, {1582, 10, 15, 0, 0, 0}},
        {{1582, 10, 15, 0, 30, 0}, -3600, Calendar::kJulianGregorian, {1582, 10, 4, 23, 30, 0}},
        {{1582, 10, 14, 23, 0, 0}, 3600, Calendar::kProlepticGregorian, {1582, 10, 15, 0, 0, 0}},
        {{1500, 3, 1, 0, 0, 1}, -2, Calendar::kJulianGregorian, {1500, 2, 29, 23, 59, 59}},
        {{-44, 1, 1, 12, 0, 0}, 14 * 3600, Calendar::kJulianGregorian, {-44, 1, 2, 2, 0, 0}},
    };
    for (const Shift& s : kShifts) {
        const bool gregorian = s.calendar == Calendar::kProlepticGregorian;
        // The shift takes the day number beside the date, so it must be counted in the same
        // calendar as the date; otherwise the result would start from another day.
        const long long day =
            gregorian ? reference::day_number(s.when.year, s.when.month, s.when.day, true)
                      : reference::civil_day_number(s.when.year, s.when.month, s.when.day);
        const CivilTime got = lunari::shifted_instant(s.when, day, s.seconds, s.calendar);
        EXPECT_EQ(got.year, s.want.year) << s.when.year << "/" << s.when.month << " " << s.seconds;
        EXPECT_EQ(got.month, s.want.month) << s.when.year << "/" << s.when.month;
        EXPECT_EQ(got.day, s.want.day) << s.when.year << "/" << s.when.month;
        EXPECT_EQ(got.hour * 3600 + got.minute * 60 + got.second,
                  s.want.hour * 3600 + s.want.minute * 60 + s.want.second)
            << s.when.year << "/" << s.when.month;
    }
}

}  // namespace
