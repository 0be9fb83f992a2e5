// SPDX-License-Identifier: MIT
// The arithmetic Hebrew calendar: the molad of each month, the four
// postponements of 1 Tishrei, the 19-year cycle with its seven leap years.
//
// The rules are the fixed calendar's as Maimonides sets them out (Laws of
// the Sanctification of the Moon, ch. 6-8), in the form Reingold and
// Dershowitz give them (Calendrical Calculations, ch. 8): the mean month
// 29 d 12 h 793 parts (1080 parts an hour), the molad of Tishrei of AM 1
// (BaHaRaD: day 2, 5 h 204 parts, the hours counted from 18:00 of the
// evening before), the leap years 3, 6, 8, 11, 14, 17 and 19 of the cycle,
// and 1 Tishrei moved off Sunday, Wednesday and Friday, off a molad at or
// after noon, and by the two rules of GaTaRaD and BeTUTaKPaT (here in the
// equivalent form of the year lengths 356 and 382 they would otherwise
// give).
//
// Days are day numbers (floor(JD + 0.5)): the civil day whose daylight the
// Hebrew day holds (the Hebrew day begins at the evening before).
// Months are numbered from Nisan = 1 (Tishrei is 7, Adar 12); in a leap
// year Adar I is the leap month, numbered 12 and marked leap, and Adar II
// is month 12 unmarked. Served for AM 1 to 9999.
#ifndef LUNARI_LUNAR_CALENDAR_HEBREW_CALENDAR_HPP
#define LUNARI_LUNAR_CALENDAR_HEBREW_CALENDAR_HPP

namespace lunari {

inline constexpr int kHebrewFirstYear = 1;
inline constexpr int kHebrewLastYear = 9999;
// The day number of 1 Tishrei AM 1: Monday 7 October 3761 BC (Julian).
inline constexpr long long kHebrewEpochDay = 347998;
// Parts of an hour and of a day, and the mean month in parts.
inline constexpr long long kHebrewPartsPerHour = 1080;
inline constexpr long long kHebrewPartsPerDay = 24 * kHebrewPartsPerHour;
inline constexpr long long kHebrewMonthParts =
    29 * kHebrewPartsPerDay + 12 * kHebrewPartsPerHour + 793;

// A month of a Hebrew year, in the year's order from Tishrei.
struct HebrewMonth {
    int month;  // Nisan = 1 ... Adar = 12
    bool leap;  // Adar I
};

// Whether AM `year` has 13 months. Pure.
bool hebrew_leap_year(long long year);

// Months in AM `year` (12 or 13). Pure.
int hebrew_months_in_year(long long year);

// The day number of 1 Tishrei of AM `year`. Pure. Precondition: 1 <= year <= 10000.
long long hebrew_new_year(long long year);

// Days in AM `year`: 353-355 or 383-385. Pure. Precondition as hebrew_new_year.
int hebrew_year_days(long long year);

// The month at `index` (0 for Tishrei) of AM `year`, and its length. Pure.
// Precondition: 0 <= index < hebrew_months_in_year(year).
HebrewMonth hebrew_month_at(long long year, int index);
int hebrew_month_days(long long year, int index);

// The index (0 for Tishrei) of `month` in AM `year`; -1 when the year has
// no such month (a leap Adar in a common year). Pure.
int hebrew_month_index(long long year, int month, bool leap);

// The molad of the month at `index` of AM `year`, in parts since the
// beginning (18:00, Jerusalem mean time) of the Hebrew day of the epoch,
// Monday 7 October 3761 BC (Julian); the molad of Tishrei AM 1 is at
// 5 h 204 parts. Pure.
long long hebrew_molad_parts(long long year, int index);

// The Hebrew date of a day number. Pure. Precondition: the day lies in
// AM 1 ... 9999.
struct HebrewDate {
    long long year;
    int index;  // the month's index from Tishrei
    int day;
};
HebrewDate hebrew_date_of_day(long long day);

}  // namespace lunari

#endif
