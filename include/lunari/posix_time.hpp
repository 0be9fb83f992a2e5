// SPDX-License-Identifier: MIT
// posix_time: the arithmetic of the POSIX clock that the library, the
// command and the bindings share: the Unix epoch as a day number and a
// Julian day, division rounded towards minus infinity, a count of POSIX
// seconds split into its day and its second of the day, and back, and the
// Julian day of a POSIX second. (An Instant from such a second, with its
// leap seconds: Instant::from_utc_seconds.)
//
// POSIX counts days of exactly 86400 s from 1970-01-01 00:00:00 UTC (IEEE
// Std 1003.1, "Seconds Since the Epoch"); a day number is the Julian day
// number of a civil day, noon to noon counted from its midnight (1970-01-01
// is day 2440588). Limits: |seconds| below 2^63 / 1.01; the Julian day of a
// second is good to 40 microseconds in the present era (a double's step).
// lunari.h mirrors the constants for C (LUNARI_UNIX_EPOCH_DAY,
// LUNARI_UNIX_EPOCH_JD).
#ifndef LUNARI_POSIX_TIME_HPP
#define LUNARI_POSIX_TIME_HPP

namespace lunari {

// The day number of 1970-01-01 and the Julian day of its midnight.
inline constexpr long long kUnixEpochDay = 2440588;
inline constexpr double kUnixEpochJd = 2440587.5;
inline constexpr long long kPosixDaySeconds = 86400;

// floor(a / b). Pure. Precondition: b != 0, and not a == LLONG_MIN with b == -1.
constexpr long long floor_div(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// A POSIX second's day number and its second of that day, [0, 86400).
struct PosixDay {
    long long day;
    long long second;
};

// Pure.
constexpr PosixDay posix_day(long long posix_seconds) {
    const long long days = floor_div(posix_seconds, kPosixDaySeconds);
    return {days + kUnixEpochDay, posix_seconds - days * kPosixDaySeconds};
}

// The POSIX second `second_of_day` seconds after the midnight that begins
// day number `day`. Pure.
constexpr long long posix_seconds_of(long long day, long long second_of_day = 0) {
    return (day - kUnixEpochDay) * kPosixDaySeconds + second_of_day;
}

// The Julian day of a POSIX second: the whole days added exactly, then the
// second of the day. Pure.
inline double julian_day_of_posix_seconds(long long posix_seconds) {
    const PosixDay d = posix_day(posix_seconds);
    return kUnixEpochJd + static_cast<double>(d.day - kUnixEpochDay) +
           static_cast<double>(d.second) / static_cast<double>(kPosixDaySeconds);
}

}  // namespace lunari

#endif
