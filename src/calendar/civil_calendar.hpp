// SPDX-License-Identifier: MIT
// Calendar dates of whole day numbers, and instants moved by whole seconds.
//
// A day number is floor(JD + 0.5): the Julian day of the day's noon, so day
// 0 is 1 January 4713 BC (Julian) and day 2451545 is 1 January 2000.
// Integer arithmetic only, after the algorithms of days-from-civil /
// civil-from-days in a year that begins on 1 March.
#ifndef LUNARI_CALENDAR_CIVIL_CALENDAR_HPP
#define LUNARI_CALENDAR_CIVIL_CALENDAR_HPP

#include "calendar/calendar_of.hpp"

namespace lunari {

// Day number of the instant jd, as calendar_of counts it. Pure.
// Precondition: |jd| < kCalendarJulianDayLimit.
long long day_number_of(double jd);

// Day number of a proleptic Gregorian date, the inverse of date_of_day's
// Gregorian dates. Pure. Precondition: |year| < 2e9 / 366, month 1..12,
// day_of_month 1..31.
long long gregorian_day_number(long long year, int month, int day_of_month);

// Day number of a date of the Julian calendar, the inverse of date_of_day's
// Julian dates. Pure. Precondition as gregorian_day_number.
long long julian_day_number(long long year, int month, int day_of_month);

// Day number of a date in `calendar`, the inverse of date_of_day: a date
// whose Gregorian day number comes before kGregorianFirstDay is read in the
// Julian calendar unless the calendar is proleptic Gregorian (so the ten
// dates the reform skipped are read as Julian dates). Pure. Precondition as
// gregorian_day_number.
long long day_of_date(long long year, int month, int day_of_month, Calendar calendar);

// Year, month and day of a day number. Pure. Precondition: |day| < 1e9.
void date_of_day(long long day, Calendar calendar, int* year, int* month, int* day_of_month);

// Date and time of jd in the proleptic Gregorian calendar, with the clock
// time exactly as calendar_of gives it. Pure.
// Precondition: |jd| < kCalendarJulianDayLimit.
CivilTime gregorian_calendar_of(double jd);

// The instant `when` of day number `day`, moved by `seconds` (either sign):
// the clock time carries into the date, which is written in `calendar`.
// Pure. Precondition: |seconds| < 1e6, |day| < 1e9.
CivilTime shifted_instant(const CivilTime& when, long long day, long seconds, Calendar calendar);

}  // namespace lunari

#endif
