// SPDX-License-Identifier: MIT
// The Moon's calendars: the months of a lunar calendar, the date in one,
// and the feasts they set. Days are day numbers, floor(JD + 0.5): the civil
// day (midnight to midnight) whose daylight the calendar's day holds (the
// Hebrew and Islamic days begin at the evening before). date_of_day_number
// and day_number_of_date (listing.hpp) write and read them as civil dates.
//
// Served (the calendars' arithmetic ranges):
//   hebrew       AM 1 to 9999 (7 October 3761 BC to 6239)
//   hijri-civil  AH 1 to 9999 (16 July 622, Julian, onwards)
//   chinese      1645 to 3000-11-21 (GB/T 33661-2017's rules on the precise
//                new moons and solar terms; China's standard time UTC+8 from
//                1929, Beijing's mean solar time, 116°25′ E, before); the
//                year is the Gregorian year in which the Chinese year began
//   hijri        1 Muharram AH 1 (15 July 622, Julian) to October 3000: the
//                Umm al-Qura rule at Mecca on the precise new moons, sunsets
//                and moonsets, numbered from 1 Muharram 1423 = 15 March 2002
// The feasts serve the years 326 to 9999, each within its calendar's range;
// the astronomical Easter (the reform proposed in 1997 for a common date:
// the Sunday after the first full moon after the March equinox, from the
// precise full moons and equinoxes, dated in Jerusalem's mean time,
// 35°13′47″ E) within the precise theories' years, to 3000.
// docs/calendars.md gives each calendar's rule and sources.
#ifndef LUNARI_CALENDARS_HPP
#define LUNARI_CALENDARS_HPP

#include <vector>

#include "lunari/export.h"
#include "lunari/instant.hpp"
#include "lunari/vocabulary.hpp"

namespace lunari {

// A month of a lunar calendar.
struct LunarMonth {
    LunarCalendar calendar = LunarCalendar::kHebrew;
    int year = 0;               // AM, AH
    int month = 0;              // Hebrew: Nisan = 1 ... Adar = 12; Hijri: Muharram = 1
    bool leap = false;          // Hebrew: Adar I
    const char* name = "";      // "Tevet", "Adar I", "Ramadan" (UTF-8, a static string)
    long long first_day = 0;    // the day number of its first day
    int days = 0;               // 29 or 30
    bool has_molad = false;     // Hebrew: the month's molad below
    long long molad_parts = 0;  // parts (1/1080 hour) from 18:00 Jerusalem mean time of
                                // the evening before 1 Tishrei AM 1
    bool has_new_moon = false;  // Chinese, hijri: the new moon that began it
    Instant new_moon;
    int cycle_year = 0;      // Chinese: 1 .. 60 in the sexagenary cycle (1 is Jiazi)
    double margin_s = 0;     // Chinese: seconds between the instant that decides the
                             // month (its new moon, or a principal term that falls on
                             // its first or last day) and the midnight it must not cross;
                             // hijri: how far the conjunction or the moonset must move
                             // against the sunset at Mecca, on the evening that began the
                             // month, to turn that evening's verdict
    bool uncertain = false;  // margin_s < max(60 s, 3 sigma(Delta T) + 2 s)
};

// The names of a year of the sexagenary cycle, 1 .. 60: its stem and
// branch in pinyin ("Yi", "Si") and in characters, and the branch's
// animal ("Snake"). Static strings; "" outside 1 .. 60.
struct CycleYearName {
    const char* stem = "";
    const char* branch = "";
    const char* stem_character = "";
    const char* branch_character = "";
    const char* animal = "";
};
LUNARI_API CycleYearName cycle_year_name(int cycle_year);

// The molad as the tradition writes it: day of the week (1 Sunday ... 7
// Sabbath), hours from 18:00 of the evening before (0 to 23), parts (0 to
// 1079).
struct Molad {
    int weekday = 1;
    int hours = 0;
    int parts = 0;
};
LUNARI_API Molad molad_of(long long molad_parts);

// The molad as Jerusalem mean time (35°13′47″ E, UT + 8455.3 s) and as a
// Julian day of UT. Pure.
LUNARI_API CivilTime molad_mean_time(long long molad_parts, Calendar calendar);
LUNARI_API double molad_jd_ut(long long molad_parts);

// A date of a lunar calendar.
struct LunarDate {
    LunarCalendar calendar = LunarCalendar::kHebrew;
    int year = 0;
    int month = 0;
    bool leap = false;
    const char* name = "";
    int day = 0;
    int cycle_year = 0;  // Chinese: 1 .. 60
};

// A feast on its day.
struct FeastDay {
    Feast feast = Feast::kWesternEaster;
    const char* calendar = "";  // "gregorian", "julian", "hebrew", "hijri", "hijri-civil",
                                // "chinese", "astronomical"
    long long day = 0;          // day number
    // The astronomical Easter: whether it falls on another day than the
    // Western (from 1583) or the Orthodox Easter of its year.
    bool differs_from_western = false;
    bool differs_from_orthodox = false;
};

// The first and last day number `calendar` serves.
struct DayRange {
    long long first = 0;
    long long last = 0;
};
LUNARI_API Result<DayRange> calendar_days(LunarCalendar calendar);

// The months of `calendar` whose first day lies in first_day ... last_day,
// in order. kOutOfRange when a day of the window lies outside the
// calendar's range, kInvalidArgument when last_day < first_day or the
// window is longer than 120 years.
LUNARI_API Result<std::vector<LunarMonth>> calendar_months(LunarCalendar calendar,
                                                           long long first_day, long long last_day);

// The date of day number `day` in `calendar`. kOutOfRange outside the
// calendar's range.
LUNARI_API Result<LunarDate> calendar_date(LunarCalendar calendar, long long day);

// The feasts on first_day ... last_day, in date order (feasts of one day
// in the order of Feast). The Islamic feasts follow `hijri_rule`, kHijri
// (the Umm al-Qura rule, where it serves) or kHijriCivil; another is
// kInvalidArgument. The window lies in the years
// 326 to 9999; each feast is given where its calendar serves. Errors as
// calendar_months.
LUNARI_API Result<std::vector<FeastDay>> feasts(long long first_day, long long last_day,
                                                LunarCalendar hijri_rule = LunarCalendar::kHijri);

}  // namespace lunari

#endif
