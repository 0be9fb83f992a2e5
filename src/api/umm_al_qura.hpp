// SPDX-License-Identifier: MIT
// The Hijri calendar by the Umm al-Qura rule, computed: at Mecca
// (21.4225° N, 39.8262° E), on the 29th day of a month, if the geocentric
// conjunction (the precise new moon) comes before sunset and the Moon sets
// after the Sun, the next day is the 1st of the next month; otherwise the
// month has 30 days. The sunset and moonset are sun_events' and
// moon_events' (the upper limb at -34', topocentric, at sea level); the
// moonset is the one nearest the sunset. The months are numbered from
// 1 Muharram 1423 (15 March 2002), the month the new moon of 14 March 2002
// began: each month carries the number of the last new moon before the end
// of its first day.
//
// The chain is reckoned from a few months before the window: two chains,
// begun two days before and two days after the first day the rule allows
// there, are stepped until they meet; a later start never gives an earlier
// next one, so every chain between them (the one from 1 Muharram 1423 too)
// meets them there, and the months from then on are that chain's.
//
// A month's margin is the smaller of |conjunction - sunset| and |moonset -
// sunset| on the evening that decided its first day (the 29th of the month
// before); it is uncertain below max(60 s, 3 sigma(Delta T) + 2 s).
// Served from 1 Muharram AH 1 (July 622) to October 3000.
#ifndef LUNARI_API_UMM_AL_QURA_HPP
#define LUNARI_API_UMM_AL_QURA_HPP

#include <vector>

#include "lunari/calendars.hpp"

namespace lunari {

// The first and last day number served.
long long umm_al_qura_first_day();
long long umm_al_qura_last_day();

// The months whose first day lies in first_day .. last_day, in order, without
// their names (the range served and the window's length checked by the
// caller). new_moon is the conjunction the month carries.
Status umm_al_qura_months(long long first_day, long long last_day, std::vector<LunarMonth>* months);

}  // namespace lunari

#endif
