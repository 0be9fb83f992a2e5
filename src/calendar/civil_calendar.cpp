// SPDX-License-Identifier: MIT
#include "calendar/civil_calendar.hpp"

#include <cmath>

#include "lunari/posix_time.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

// Day number of 1 March of year 0 in each calendar.
constexpr long long kGregorianMarchZero = 1721120;  // 1 March of year 0 (Gregorian)
constexpr long long kJulianMarchZero = 1721118;     // 1 March of year 0 (Julian)

// Years of 400 (Gregorian) or 4 (Julian) years start on 1 March; within
// them the months from March have lengths that (153 m + 2) / 5 counts.
void gregorian_date(long long day, int* year, int* month, int* day_of_month) {
    const long long z = day - kGregorianMarchZero;
    const long long era = floor_div(z, 146097);
    const long long doe = z - era * 146097;                                       // [0, 146096]
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const long long mp = (5 * doy + 2) / 153;                                     // [0, 11]
    *day_of_month = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    *month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    *year = static_cast<int>(era * 400 + yoe + (*month <= 2 ? 1 : 0));
}

void julian_date(long long day, int* year, int* month, int* day_of_month) {
    const long long z = day - kJulianMarchZero;
    const long long era = floor_div(z, 1461);
    const long long doe = z - era * 1461;            // [0, 1460]
    const long long yoe = (doe - doe / 1460) / 365;  // [0, 3]
    const long long doy = doe - 365 * yoe;           // [0, 365]
    const long long mp = (5 * doy + 2) / 153;
    *day_of_month = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    *month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    *year = static_cast<int>(era * 4 + yoe + (*month <= 2 ? 1 : 0));
}

}  // namespace

long long gregorian_day_number(long long year, int month, int day_of_month) {
    // The year counted from March, so that a leap day ends it.
    const long long y = month <= 2 ? year - 1 : year;
    const long long era = floor_div(y, 400);
    const long long yoe = y - era * 400;                          // [0, 399]
    const long long mp = month > 2 ? month - 3 : month + 9;       // [0, 11]
    const long long doy = (153 * mp + 2) / 5 + day_of_month - 1;  // [0, 365]
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;  // [0, 146096]
    return kGregorianMarchZero + era * 146097 + doe;
}

long long julian_day_number(long long year, int month, int day_of_month) {
    const long long y = month <= 2 ? year - 1 : year;
    const long long era = floor_div(y, 4);
    const long long yoe = y - era * 4;                            // [0, 3]
    const long long mp = month > 2 ? month - 3 : month + 9;       // [0, 11]
    const long long doy = (153 * mp + 2) / 5 + day_of_month - 1;  // [0, 365]
    return kJulianMarchZero + era * 1461 + yoe * 365 + doy;
}

long long day_of_date(long long year, int month, int day_of_month, Calendar calendar) {
    const long long gregorian = gregorian_day_number(year, month, day_of_month);
    if (calendar == Calendar::kProlepticGregorian ||
        gregorian >= static_cast<long long>(kGregorianFirstDay)) {
        return gregorian;
    }
    return julian_day_number(year, month, day_of_month);
}

long long day_number_of(double jd) { return static_cast<long long>(std::floor(jd + 0.5)); }

void date_of_day(long long day, Calendar calendar, int* year, int* month, int* day_of_month) {
    if (calendar == Calendar::kProlepticGregorian ||
        day >= static_cast<long long>(kGregorianFirstDay)) {
        gregorian_date(day, year, month, day_of_month);
    } else {
        julian_date(day, year, month, day_of_month);
    }
}

CivilTime gregorian_calendar_of(double jd) {
    // The clock time is calendar_of's, so that both calendars print the
    // same time of day for the same instant; only the date differs.
    CivilTime when = calendar_of(jd);
    const long long day = day_number_of(jd);
    if (day >= static_cast<long long>(kGregorianFirstDay)) return when;
    gregorian_date(day, &when.year, &when.month, &when.day);
    return when;
}

CivilTime shifted_instant(const CivilTime& when, long long day, long seconds, Calendar calendar) {
    constexpr auto kDay = static_cast<long long>(kSecondsPerDay);
    const long long clock = when.hour * 3600LL + when.minute * 60LL + when.second + seconds;
    const long long carry = floor_div(clock, kDay);
    const long long rest = clock - carry * kDay;
    CivilTime moved{};
    date_of_day(day + carry, calendar, &moved.year, &moved.month, &moved.day);
    moved.hour = static_cast<int>(rest / 3600);
    moved.minute = static_cast<int>(rest / 60 % 60);
    moved.second = static_cast<int>(rest % 60);
    return moved;
}

}  // namespace lunari
