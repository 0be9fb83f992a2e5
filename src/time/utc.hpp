// SPDX-License-Identifier: MIT
// utc_of_tt: the civil time scale of an instant of TT.
//
// From 1972-01-01 00:00:00 UTC on, UTC = TT - 32.184 s - (TAI - UTC), with
// TAI - UTC from the leap-second table (leap_second_table.hpp): as the
// IERS announced it up to the table's expiry, and after that as foretold
// from the Delta T model (leap_second_forecast.hpp), so that UTC stays
// within 0.9 s of the model's UT1 (a leap second announced after the table
// was generated may fall elsewhere). Before 1972 there is no UTC in this sense
// (it was steered to UT in fractional steps), and UT = TT - Delta T is
// taken instead.
//
// A UTC Julian day counts days of 86400 s as POSIX time does: an inserted
// leap second has no number of its own, and the Julian day of an instant
// inside one lies in the second before it (that of 23:59:59). utc_of_tt
// says so (leap_second_end), so that the clock is printed as 23:59:60.
#ifndef LUNARI_TIME_UTC_HPP
#define LUNARI_TIME_UTC_HPP

#include "lunari/posix_time.hpp"

namespace lunari {

inline constexpr double kTtMinusTaiSeconds = 32.184;

struct CivilInstant {
    double jd;  // Julian day in UTC (utc true), else in UT
    bool utc;   // from 1972 on
    // Inside an inserted leap second: the POSIX second that follows it
    // (00:00:00 of the next day); else 0. jd then lies in the second
    // before it, clear of its end by at least 100 microseconds, so that
    // the date and time of jd are those of 23:59:59 of that day.
    long long leap_second_end;
};

// TAI - UTC in seconds in force at the instant `tai_seconds` of TAI, counted
// in seconds from 1970-01-01 00:00:00 TAI; 0 before 1972. Pure.
int tai_minus_utc_at_tai(double tai_seconds);

// The instant jd_tt (Julian day of TT) in UTC from 1972, in UT before.
// Pure. Precondition: jd_tt within the years of delta_t_seconds.
CivilInstant utc_of_tt(double jd_tt);

// The other way: the Julian day of TT of the UTC Julian day jd_utc, from
// 1972 on: jd_utc + (32.184 s + (TAI - UTC)) / 86400 with the TAI - UTC in
// force at that UTC instant. The second that an inserted leap second
// repeats (23:59:59, see above) is read as its first occurrence, before
// the leap second. Before 1972, utc is false and tt is not computed: the
// day is UT there, and TT follows from Delta T. Pure.
struct TerrestrialInstant {
    double tt;  // Julian day of TT (utc true)
    bool utc;   // from 1972 on
};
TerrestrialInstant tt_of_utc(double jd_utc);

}  // namespace lunari

#endif
