// SPDX-License-Identifier: MIT
// leap_second_table: TAI - UTC from 1972 on, as the IERS announced it, and
// as lunari foretells it after that.
//
// kLeapSeconds is defined in leap_second_table.cpp, which
// tools/generate_leap_second_table.py writes from the tz database's
// leap-seconds.list (its header names the file, its checksum and the date
// until which it is valid). kForetoldLeapSeconds, in
// foretold_leap_second_table.cpp, continues it from that date to the end
// of the years served (Julian year 3101 of TT): the steps
// foretell_leap_seconds takes from the Delta T model
// (leap_second_forecast.hpp), written by
// tools/generate_foretold_leap_seconds.cpp.
#ifndef LUNARI_TIME_LEAP_SECOND_TABLE_HPP
#define LUNARI_TIME_LEAP_SECOND_TABLE_HPP

#include <cstddef>

namespace lunari {

// From the UTC instant `utc_seconds` (POSIX seconds: since 1970-01-01
// 00:00:00 UTC, leap seconds not counted) on, TAI - UTC is `tai_minus_utc`.
struct LeapSecondEntry {
    long long utc_seconds;
    int tai_minus_utc;
};

// Entries in increasing time, the first at 1972-01-01 (10 s).
struct LeapSecondTable {
    const LeapSecondEntry* entries;
    std::size_t count;  // at least 1
};

extern const LeapSecondTable kLeapSeconds;
// The POSIX second after which the source file no longer vouches for its
// last entry (a leap second announced later is not in the table).
extern const long long kLeapSecondTableExpires;
// Entries after kLeapSecondTableExpires, in increasing time (at least 1).
extern const LeapSecondTable kForetoldLeapSeconds;

}  // namespace lunari

#endif
