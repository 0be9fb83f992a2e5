// SPDX-License-Identifier: MIT
// The POSIX clock's arithmetic: floor division on both sides of zero, a
// second split into its day and second of the day across the epoch and
// far before it, and back, and the Julian day of a second with the whole
// days added exactly.
#include "lunari/posix_time.hpp"

#include <gtest/gtest.h>

#include "lunari/lunari.h"

namespace {

TEST(PosixTime, FloorDivisionRoundsDown) {
    struct Case {
        long long a, b, q;
    };
    const Case cases[] = {
        {7, 2, 3}, {-7, 2, -4},     {7, -2, -4},       {-7, -2, 3},         {-8, 2, -4},
        {0, 5, 0}, {-1, 86400, -1}, {86399, 86400, 0}, {-86400, 86400, -1}, {-86401, 86400, -2}};
    for (const Case& c : cases) EXPECT_EQ(lunari::floor_div(c.a, c.b), c.q) << c.a << " / " << c.b;
}

TEST(PosixTime, DayAndSecondOfDayAndBack) {
    struct Case {
        long long seconds, day, second;
    };
    const Case cases[] = {
        {0, 2440588, 0},                     // 1970-01-01 00:00:00
        {-1, 2440587, 86399},                // 1969-12-31 23:59:59
        {86400, 2440589, 0},                 //
        {1735689600, 2460677, 0},            // 2025-01-01 00:00:00
        {-62135596800LL, 1721426, 0},        // 0001-01-01 00:00:00
        {-210866803200LL - 1, 0 - 1, 86399}  // the second before day number 0 begins
    };
    for (const Case& c : cases) {
        const lunari::PosixDay d = lunari::posix_day(c.seconds);
        EXPECT_EQ(d.day, c.day) << c.seconds;
        EXPECT_EQ(d.second, c.second) << c.seconds;
        EXPECT_EQ(lunari::posix_seconds_of(d.day, d.second), c.seconds) << c.seconds;
    }
    EXPECT_EQ(LUNARI_UNIX_EPOCH_DAY, lunari::kUnixEpochDay);
    EXPECT_EQ(LUNARI_UNIX_EPOCH_JD, lunari::kUnixEpochJd);
}

TEST(PosixTime, JulianDayAddsTheWholeDaysExactly) {
    // Midnights are exact Julian days ending in .5; a second of the day
    // adds its fraction to them.
    EXPECT_EQ(lunari::julian_day_of_posix_seconds(0), 2440587.5);
    EXPECT_EQ(lunari::julian_day_of_posix_seconds(-86400), 2440586.5);
    EXPECT_EQ(lunari::julian_day_of_posix_seconds(1735689600), 2460676.5);
    EXPECT_EQ(lunari::julian_day_of_posix_seconds(1735689600 + 43200), 2460677.0);
    EXPECT_NEAR(lunari::julian_day_of_posix_seconds(-1), 2440587.5 - 1.0 / 86400.0, 1e-9);
}

}  // namespace
