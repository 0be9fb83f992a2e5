// SPDX-License-Identifier: MIT
// The librations and the axis' position angle: Meeus' worked example
// (Astronomical Algorithms, 2nd ed., example 53.a, 1992 April 12 0h TD),
// which pins every series of the chapter to its published figures, and the
// ranges and the continuity over the theory's years. (Against the Swiss
// Ephemeris' Moon: tests/accuracy/libration_swe_test.cpp.)
#include "orbit/libration.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "events/moon_state.hpp"
#include "time/delta_t.hpp"

namespace {

constexpr double kDegree = 3.141592653589793 / 180.0;

TEST(Libration, MeeusExample53a) {
    // The example's inputs: the apparent lambda, beta and alpha, delta psi
    // and the true obliquity; its results l = -1.206 - 0.025 = -1.23,
    // b = 4.194 + 0.006 = 4.20 and P = 15.08, printed to 0.01 (the chapter
    // gives l', l'', b', b'' to 0.001).
    const lunari::Libration l =
        lunari::moon_libration(2448724.5, 133.167260 * kDegree, -3.229127 * kDegree,
                               134.688470 * kDegree, 0.004610 * kDegree, 23.440636 * kDegree);
    EXPECT_NEAR(l.longitude_deg, -1.231, 0.0015);
    EXPECT_NEAR(l.latitude_deg, 4.200, 0.0015);
    EXPECT_NEAR(l.axis_position_angle_deg, 15.08, 0.005);
}

TEST(Libration, RangesAndContinuityOverTheYears) {
    // Hour by hour over a lunation in each of five millennia: the librations
    // stay within their known bounds (about 8.2 and 7 degrees, the axis
    // within the obliquity plus I, 26 degrees in -1000, of north) and move smoothly (no branch
    // jump).
    for (const double start : {1355807.5, 1721423.5, 2086308.5, 2451544.5, 2816787.5}) {
        lunari::Libration before{};
        for (int hour = 0; hour <= 30 * 24; ++hour) {
            const double tt = start + hour / 24.0;
            const lunari::Libration l =
                lunari::moon_state_at(tt, lunari::delta_t_seconds(tt)).libration;
            ASSERT_LT(std::fabs(l.longitude_deg), 9.0) << tt;
            ASSERT_LT(std::fabs(l.latitude_deg), 7.5) << tt;
            ASSERT_LT(std::fabs(l.axis_position_angle_deg), 26.0) << tt;
            if (hour > 0) {
                ASSERT_LT(std::fabs(l.longitude_deg - before.longitude_deg), 0.1) << tt;
                ASSERT_LT(std::fabs(l.latitude_deg - before.latitude_deg), 0.1) << tt;
                ASSERT_LT(std::fabs(l.axis_position_angle_deg - before.axis_position_angle_deg),
                          0.3)
                    << tt;
            }
            before = l;
        }
    }
}

}  // namespace
