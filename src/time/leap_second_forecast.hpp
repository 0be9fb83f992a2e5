// SPDX-License-Identifier: MIT
// foretell_leap_seconds: the leap seconds UTC would take after the
// published table, from a model of Delta T.
//
// UTC is kept within 0.9 s of UT1 by steps of one second at the end of a
// month, in the IERS's order of preference (ITU-R TF.460-6): the end of
// June or December first, then of March or September, then of any month.
// With UT1 - UTC = (TAI - UTC) + 32.184 s - Delta T, a step is taken at the
// end of a month whenever, without it, UT1 - UTC would leave +-0.9 s before
// the next month end of the same preference or a better one, and the step
// itself keeps it within +-0.9 s: a second inserted (TAI - UTC one more)
// where Delta T grows, one removed where it falls. Month ends are checked
// at their last instant, before the step, where |UT1 - UTC| is greatest
// between two of them (Delta T is monotonic over a month).
//
// The result is UTC as a forecast, not as announced: the IERS decides each
// leap second about six months ahead, from the Earth's measured rotation,
// and the model's Delta T grows uncertain by about a second a year after
// its last measured month.
#ifndef LUNARI_TIME_LEAP_SECOND_FORECAST_HPP
#define LUNARI_TIME_LEAP_SECOND_FORECAST_HPP

#include <vector>

#include "time/leap_second_table.hpp"

namespace lunari {

// The steps after the POSIX second `after` (the published table's
// expiry), TAI - UTC being `tai_minus_utc` there, up to the instant
// end_jd_tt (a Julian day of TT), as entries of the leap-second table:
// from the month's first second utc_seconds on, TAI - UTC is
// tai_minus_utc. delta_t gives Delta T in seconds at a Julian day of TT.
// Pure when delta_t is. Precondition: the years between lie within those
// of delta_t.
std::vector<LeapSecondEntry> foretell_leap_seconds(double (*delta_t)(double jd_tt), long long after,
                                                   int tai_minus_utc, double end_jd_tt);

}  // namespace lunari

#endif
