// SPDX-License-Identifier: MIT
// The Chinese calendar by the rules of compilation of GB/T 33661-2017, on
// the precise new moons (phases) and principal solar terms (solar_terms):
//   - a month begins on the day, in China's time, that holds a new moon;
//     China's time is UTC+8 from 1929 and Beijing's mean solar time,
//     116°25′ E (UT + 7 h 45 min 40 s), before: the time the Imperial
//     Observatory and then the Republic's almanacs reckoned by until the
//     standard time zones of 1928 (P. K. Seidelmann, ed., Explanatory
//     Supplement to the Astronomical Almanac, 1992, ch. 12, on the Chinese
//     calendar);
//   - the month that holds the December solstice (270°) is month 11;
//   - when 13 months begin from one month 11 up to the next (the first
//     counted, the second not), the first of them that holds no principal
//     term is the leap month, numbered as the month before it.
// Served from 1645, when the calendar took the true solar terms, to
// 3000-11-21 (the first day a month 11 of 3000 may begin; the precise theories end with Julian year
// 3001.0).
#ifndef LUNARI_API_CHINESE_CALENDAR_HPP
#define LUNARI_API_CHINESE_CALENDAR_HPP

#include <vector>

#include "lunari/calendars.hpp"

namespace lunari {

// The least margin a calendar's month is certain with, seconds, for an
// instant that decides it: max(60 s, 3 sigma(Delta T) + the engine's
// stated error of 2 s).
double calendar_margin_limit_s(const Instant& t);

// The first and last day number served.
long long chinese_first_day();
long long chinese_last_day();

// The months whose first day lies in first_day .. last_day, in order
// (the range served and the window's length checked by the caller).
Status chinese_months(long long first_day, long long last_day, std::vector<LunarMonth>* months);

}  // namespace lunari

#endif
