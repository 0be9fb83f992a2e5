// SPDX-License-Identifier: MIT
// An independent calendar for checking: whole-number day counts of dates
// in the proleptic Julian and Gregorian calendars, in integer arithmetic.
#ifndef LUNARI_TESTS_SUPPORT_REFERENCE_CALENDAR_HPP
#define LUNARI_TESTS_SUPPORT_REFERENCE_CALENDAR_HPP

namespace reference {

constexpr long long kGregorianFirstDay = 2299161;  // 15 October 1582

constexpr long long floor_div(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

constexpr bool julian_leap(long long y) { return floor_div(y, 4) * 4 == y; }

constexpr bool gregorian_leap(long long y) {
    return julian_leap(y) && (floor_div(y, 100) * 100 != y || floor_div(y, 400) * 400 == y);
}

constexpr int month_length(long long y, int m, bool gregorian) {
    constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2 && (gregorian ? gregorian_leap(y) : julian_leap(y))) return 29;
    return kLengths[m - 1];
}

// Day number (the Julian day at noon) of a date, counted in a year that
// begins on 1 March.
constexpr long long day_number(long long y, int m, int d, bool gregorian) {
    const long long y_march = m <= 2 ? y - 1 : y;
    const long long month_from_march = (m + 9) % 12;
    const long long day_of_year = (153 * month_from_march + 2) / 5 + d - 1;
    long long days = 365 * y_march + floor_div(y_march, 4) + day_of_year;
    if (gregorian) return days - floor_div(y_march, 100) + floor_div(y_march, 400) + 1721120;
    return days + 1721118;
}

static_assert(day_number(-4712, 1, 1, false) == 0);
static_assert(day_number(1582, 10, 4, false) == 2299160);
static_assert(day_number(1582, 10, 15, true) == 2299161);
static_assert(day_number(2000, 1, 1, true) == 2451545);

// Whether the Gregorian calendar is in force on a date: from 15 October
// 1582 on.
constexpr bool in_gregorian(long long y, int m, int d) {
    return y > 1582 || (y == 1582 && (m > 10 || (m == 10 && d >= 15)));
}

// Whether a date exists in the calendar in force: the Julian calendar
// before 15 October 1582, the Gregorian from then on (5 to 14 October 1582
// do not exist).
constexpr bool exists(long long y, int m, int d) {
    if (m < 1 || m > 12 || d < 1) return false;
    if (y == 1582 && m == 10 && d > 4 && d < 15) return false;
    return d <= month_length(y, m, in_gregorian(y, m, d));
}

// Day number of a date of the calendar in force.
constexpr long long civil_day_number(long long y, int m, int d) {
    return day_number(y, m, d, in_gregorian(y, m, d));
}

// Days from 1970-01-01 to a proleptic Gregorian date (negative before it).
constexpr long long gregorian_days_since_1970(long long y, int m, int d) {
    return day_number(y, m, d, true) - day_number(1970, 1, 1, true);
}
static_assert(gregorian_days_since_1970(2000, 3, 1) == 11017);

}  // namespace reference

#endif
