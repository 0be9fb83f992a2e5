// SPDX-License-Identifier: MIT
#include "lunar_calendar/tabular_hijri.hpp"

#include "lunari/posix_time.hpp"

namespace lunari {

bool tabular_hijri_leap_year(long long year) { return ((14 + 11 * year) % 30 + 30) % 30 < 11; }

int tabular_hijri_month_days(long long year, int month) {
    if (month == 12 && tabular_hijri_leap_year(year)) return 30;
    return month % 2 == 1 ? 30 : 29;
}

long long tabular_hijri_day(long long year, int month, int day) {
    // The leap days before the year are floor((3 + 11 y) / 30); the months
    // before `month` hold 29 (m - 1) + floor(m / 2) days.
    return kHijriCivilEpochDay - 1 + 354 * (year - 1) + floor_div(3 + 11 * year, 30) +
           29LL * (month - 1) + month / 2 + day;
}

TabularHijriDate tabular_hijri_date_of_day(long long day) {
    // The 30-year cycle holds 10631 days.
    long long year = floor_div(30 * (day - kHijriCivilEpochDay) + 10646, 10631);
    while (tabular_hijri_day(year, 1, 1) > day) --year;
    while (tabular_hijri_day(year + 1, 1, 1) <= day) ++year;
    int month = 1;
    while (month < 12 && tabular_hijri_day(year, month + 1, 1) <= day) ++month;
    return TabularHijriDate{year, month,
                            static_cast<int>(day - tabular_hijri_day(year, month, 1)) + 1};
}

}  // namespace lunari
