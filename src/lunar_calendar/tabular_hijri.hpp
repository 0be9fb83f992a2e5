// SPDX-License-Identifier: MIT
// The tabular (arithmetic) Islamic calendar: twelve months of 30 and 29
// days in turn, Dhu al-Hijjah 30 days in the leap years 2, 5, 7, 10, 13,
// 16, 18, 21, 24, 26 and 29 of each 30-year cycle, from the civil epoch
// 1 Muharram AH 1 = Friday 16 July 622 (Julian). The form most tables
// call "civil" or "Kuwaiti"; Calendrical Calculations, ch. 7, gives it.
//
// Days are day numbers (floor(JD + 0.5)): the civil day whose daylight the
// Islamic day holds (it begins at the sunset before). Served for AH 1 to
// 9999.
#ifndef LUNARI_LUNAR_CALENDAR_TABULAR_HIJRI_HPP
#define LUNARI_LUNAR_CALENDAR_TABULAR_HIJRI_HPP

namespace lunari {

inline constexpr int kHijriCivilFirstYear = 1;
inline constexpr int kHijriCivilLastYear = 9999;
// The day number of 1 Muharram AH 1: Friday 16 July 622 (Julian).
inline constexpr long long kHijriCivilEpochDay = 1948440;

// Whether AH `year` is a leap year (355 days). Pure.
bool tabular_hijri_leap_year(long long year);

// Days in month 1..12 of AH `year`. Pure.
int tabular_hijri_month_days(long long year, int month);

// The day number of day `day` of month 1..12 of AH `year`. Pure.
long long tabular_hijri_day(long long year, int month, int day);

// The date of a day number. Pure. Precondition: day >= kHijriCivilEpochDay.
struct TabularHijriDate {
    long long year;
    int month;
    int day;
};
TabularHijriDate tabular_hijri_date_of_day(long long day);

}  // namespace lunari

#endif
