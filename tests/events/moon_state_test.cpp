// SPDX-License-Identifier: MIT
// The Moon at an instant, checked for consistency over the whole range of
// years and hour by hour over two lunations: the principal phases either
// side enclose the instant and follow each other, the age counts from the
// last new moon, the quantities lie in their ranges and agree with each
// other, and the name follows the 12-hour rule. (Accuracy against an
// independent ephemeris: tests/accuracy/moon_state_swe_test.cpp.)
#include "events/moon_state.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "events/precise_phase.hpp"
#include "time/delta_t.hpp"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kJdMinus1000 = 1355807.5;  // -1000-01-01 (Julian calendar)
constexpr double kJd3001 = 2817152.5;       // 3001-01-01
// The longitudes of the phase search and of the apparent places come from
// the same theories by different routes; they may disagree on the quarter
// within this much of a phase's instant.
constexpr double kQuarterEdgeDays = 60.0 / 86400.0;

void check_state(double tt) {
    const lunari::MoonState s = lunari::moon_state_at(tt, lunari::delta_t_seconds(tt));
    ASSERT_LE(s.previous.tt, tt) << tt;
    ASSERT_GT(s.next.tt, tt) << tt;
    ASSERT_EQ(s.next.k, s.previous.k + 0.25) << tt;
    ASSERT_EQ(s.next.kind, (s.previous.kind + 1) % 4) << tt;
    ASSERT_GT(s.next.tt - s.previous.tt, 5.5) << tt;
    ASSERT_LT(s.next.tt - s.previous.tt, 9.0) << tt;
    ASSERT_EQ(s.previous.tt, lunari::precise_phase_instant(s.previous.k)) << tt;

    ASSERT_EQ(s.new_moon.kind, 0) << tt;
    ASSERT_LE(s.new_moon.tt, tt) << tt;
    ASSERT_GT(lunari::precise_phase_instant(s.new_moon.k + 1), tt) << tt;
    ASSERT_EQ(s.age_days, tt - s.new_moon.tt) << tt;
    ASSERT_LE(s.new_moon.k, s.previous.k) << tt;
    ASSERT_GT(s.new_moon.k + 1, s.previous.k) << tt;

    ASSERT_GE(s.elongation_deg, 0.0) << tt;
    ASSERT_LE(s.elongation_deg, 180.0) << tt;
    ASSERT_GE(s.longitude_difference_deg, 0.0) << tt;
    ASSERT_LT(s.longitude_difference_deg, 360.0) << tt;
    ASSERT_GE(s.bright_limb_deg, 0.0) << tt;
    ASSERT_LT(s.bright_limb_deg, 360.0) << tt;
    ASSERT_EQ(s.waxing, s.longitude_difference_deg < 180.0) << tt;
    // The arc is at least the difference of longitudes folded to 0..180,
    // less the Moon's latitude (at most 5.3 degrees).
    const double folded = s.longitude_difference_deg <= 180.0 ? s.longitude_difference_deg
                                                              : 360.0 - s.longitude_difference_deg;
    ASSERT_NEAR(s.elongation_deg, folded, 5.4) << tt;
    // The phase angle is the supplement of the elongation, less the Sun's
    // parallax of the Moon's distance (at most 0.16 degree).
    ASSERT_NEAR(s.phase_angle_deg, 180.0 - s.elongation_deg, 0.16) << tt;
    ASSERT_NEAR(s.illuminated_fraction, (1.0 + std::cos(s.phase_angle_deg * kPi / 180.0)) / 2.0,
                1e-15);
    ASSERT_GT(s.distance_km, 355000.0) << tt;
    ASSERT_LT(s.distance_km, 407500.0) << tt;
    ASSERT_GT(s.diameter_arcmin, 29.3) << tt;
    ASSERT_LT(s.diameter_arcmin, 33.7) << tt;

    // The quarter the longitude difference lies in is the previous phase's.
    const int quarter = static_cast<int>(s.longitude_difference_deg / 90.0) % 4;
    if (tt - s.previous.tt > kQuarterEdgeDays && s.next.tt - tt > kQuarterEdgeDays) {
        ASSERT_EQ(quarter, s.previous.kind) << tt;
    }
    ASSERT_EQ(s.name, lunari::moon_phase_name(tt, s.previous, s.next)) << tt;
    ASSERT_EQ(s.ut, tt - lunari::delta_t_seconds(tt) / 86400.0) << tt;
}

TEST(MoonState, ConsistentOverTheWholeRange) {
    // A step that is no simple fraction of a lunation, so that the
    // instants fall at every phase.
    for (double tt = kJdMinus1000; tt < kJd3001; tt += 37.3719) check_state(tt);
}

TEST(MoonState, HourByHourOverTwoLunations) {
    const double start = 2460736.5;  // 2025-03-01
    lunari::MoonState last{};
    for (int hour = 0; hour < 24 * 60; ++hour) {
        const double tt = start + hour / 24.0;
        check_state(tt);
        const lunari::MoonState s = lunari::moon_state_at(tt, 0.0);
        if (hour > 0) {
            // The phases move on one at a time; the age grows by the hour
            // or starts again at a new moon.
            ASSERT_TRUE(s.previous.k == last.previous.k || s.previous.k == last.previous.k + 0.25);
            if (s.new_moon.k == last.new_moon.k) {
                ASSERT_NEAR(s.age_days - last.age_days, 1.0 / 24.0, 1e-9);
            } else {
                ASSERT_EQ(s.new_moon.k, last.new_moon.k + 1);
                ASSERT_LT(s.age_days, 1.0 / 24.0);
            }
        }
        last = s;
    }
}

// The first and last instants of the range.
TEST(MoonState, EdgesOfTheRange) {
    check_state(kJdMinus1000);
    check_state(kJd3001 - 1e-6);
}

}  // namespace
