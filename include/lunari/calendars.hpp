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
//   chinese, hijri  not computed by this version: Status::kNotAvailable
// The feasts serve the years 326 to 9999, each within its calendar's range.
// docs/calendars.md gives each calendar's rule and sources.
#ifndef LUNARI_CALENDARS_HPP
#define LUNARI_CALENDARS_HPP

#include <vector>

#include "lunari/export.h"
#include "lunari/lunari.hpp"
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
};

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
};

// A feast on its day.
struct FeastDay {
    Feast feast = Feast::kWesternEaster;
    const char* calendar = "";  // "gregorian", "julian", "hebrew", "hijri-civil"
    long long day = 0;          // day number
};

// The months of `calendar` whose first day lies in first_day ... last_day,
// in order. kOutOfRange when a day of the window lies outside the
// calendar's range, kInvalidArgument when last_day < first_day or the
// window is longer than 120 years, kNotAvailable for chinese and hijri.
LUNARI_API Result<std::vector<LunarMonth>> calendar_months(LunarCalendar calendar,
                                                           long long first_day, long long last_day);

// The date of day number `day` in `calendar`. kOutOfRange outside the
// calendar's range, kNotAvailable for chinese and hijri.
LUNARI_API Result<LunarDate> calendar_date(LunarCalendar calendar, long long day);

// The feasts on first_day ... last_day, in date order (feasts of one day
// in the order of Feast). The Islamic feasts follow `hijri_rule` (only
// kHijriCivil is computed by this version). The window lies in the years
// 326 to 9999; each feast is given where its calendar serves. Errors as
// calendar_months.
LUNARI_API Result<std::vector<FeastDay>> feasts(
    long long first_day, long long last_day, LunarCalendar hijri_rule = LunarCalendar::kHijriCivil);

}  // namespace lunari

#endif
