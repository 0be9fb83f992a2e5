// SPDX-License-Identifier: MIT
#include "lunar_calendar/hebrew_calendar.hpp"

#include "lunari/posix_time.hpp"

namespace lunari {

namespace {

// Months from Tishrei AM 1 to Tishrei of `year`.
long long months_before(long long year) { return floor_div(235 * year - 234, 19); }

// Days from the epoch's day to the day of the molad of Tishrei, moved off
// Sunday, Wednesday and Friday and off a molad at or after noon (the first
// two postponements).
long long elapsed_days(long long year) {
    const long long months = months_before(year);
    // The parts from noon of the day before the epoch: the molad of
    // Tishrei AM 1 at 5 h 204 parts after 18:00 is 12084 parts after noon,
    // so a molad at or after noon falls in the next day's count.
    const long long parts = 12084 + 13753 * months;
    const long long days = 29 * months + floor_div(parts, kHebrewPartsPerDay);
    // Sunday, Wednesday and Friday (days 0, 3, 5 of the week counted from
    // the epoch's Monday as 1) move to the next day.
    return ((3 * (days + 1)) % 7 + 7) % 7 < 3 ? days + 1 : days;
}

// The last two postponements: a year would have 356 days (move it on two
// days), the year before 382 (move it on one).
int correction(long long year) {
    const long long before = elapsed_days(year - 1);
    const long long now = elapsed_days(year);
    const long long after = elapsed_days(year + 1);
    if (after - now == 356) return 2;
    if (now - before == 382) return 1;
    return 0;
}

// The months of a common and of a leap year, from Tishrei.
constexpr HebrewMonth kCommonOrder[12] = {{7, false},  {8, false},  {9, false}, {10, false},
                                          {11, false}, {12, false}, {1, false}, {2, false},
                                          {3, false},  {4, false},  {5, false}, {6, false}};
constexpr HebrewMonth kLeapOrder[13] = {
    {7, false}, {8, false}, {9, false}, {10, false}, {11, false}, {12, true}, {12, false},
    {1, false}, {2, false}, {3, false}, {4, false},  {5, false},  {6, false}};

}  // namespace

bool hebrew_leap_year(long long year) { return ((7 * year + 1) % 19 + 19) % 19 < 7; }

int hebrew_months_in_year(long long year) { return hebrew_leap_year(year) ? 13 : 12; }

long long hebrew_new_year(long long year) {
    return kHebrewEpochDay + elapsed_days(year) + correction(year);
}

int hebrew_year_days(long long year) {
    return static_cast<int>(hebrew_new_year(year + 1) - hebrew_new_year(year));
}

HebrewMonth hebrew_month_at(long long year, int index) {
    return hebrew_leap_year(year) ? kLeapOrder[index] : kCommonOrder[index];
}

int hebrew_month_days(long long year, int index) {
    const HebrewMonth m = hebrew_month_at(year, index);
    const int length = hebrew_year_days(year);
    switch (m.month) {
        case 8: return length % 10 == 5 ? 30 : 29;  // Heshvan: long in a complete year
        case 9: return length % 10 == 3 ? 29 : 30;  // Kislev: short in a deficient year
        case 12: return m.leap ? 30 : 29;           // Adar I 30, Adar and Adar II 29
        case 2:
        case 4:
        case 6:
        case 10: return 29;  // Iyyar, Tammuz, Elul, Tevet
        default: return 30;
    }
}

int hebrew_month_index(long long year, int month, bool leap) {
    const int count = hebrew_months_in_year(year);
    for (int i = 0; i < count; ++i) {
        const HebrewMonth m = hebrew_month_at(year, i);
        if (m.month == month && m.leap == leap) return i;
    }
    return -1;
}

long long hebrew_molad_parts(long long year, int index) {
    // 5 h 204 parts after 18:00 of the epoch's Hebrew day.
    constexpr long long kFirstMolad = 5 * kHebrewPartsPerHour + 204;
    return kFirstMolad + (months_before(year) + index) * kHebrewMonthParts;
}

HebrewDate hebrew_date_of_day(long long day) {
    // A first guess from the mean year, then the year that holds the day.
    long long year = floor_div((day - kHebrewEpochDay) * 98496, 35975351) + 1;
    while (hebrew_new_year(year) > day) --year;
    while (hebrew_new_year(year + 1) <= day) ++year;
    long long first = hebrew_new_year(year);
    int index = 0;
    for (;;) {
        const int days = hebrew_month_days(year, index);
        if (day < first + days) break;
        first += days;
        ++index;
    }
    return HebrewDate{year, index, static_cast<int>(day - first) + 1};
}

}  // namespace lunari
