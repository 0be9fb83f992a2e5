// SPDX-License-Identifier: MIT
// The one reduction to a turn and its nearest-turn companion, at their
// edges, and the Moon's longitude difference that goes through it.
#include "ephemeris/frames/one_turn.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "events/moon_state.hpp"
#include "events/precise_phase.hpp"
#include "time/delta_t.hpp"

namespace {

using lunari::kPi;
using lunari::kTwoPi;

TEST(OneTurn, EveryAngleInZeroToATurn) {
    const double cases[] = {0.0,
                            1.0,
                            -1.0,
                            kTwoPi,
                            -kTwoPi,
                            7 * kTwoPi + 0.5,
                            -1e-20,
                            -1e-300,
                            std::nextafter(kTwoPi, 0.0),
                            -std::nextafter(kTwoPi, 0.0)};
    for (const double a : cases) {
        const double r = lunari::one_turn(a);
        EXPECT_GE(r, 0.0) << a;
        EXPECT_LT(r, kTwoPi) << a;
    }
    // A tiny negative angle rounds up to a whole turn, which is 0.
    EXPECT_EQ(lunari::one_turn(-1e-20), 0.0);
    EXPECT_EQ(lunari::one_turn(1.0), 1.0);
    EXPECT_EQ(lunari::one_turn(-1.0), kTwoPi - 1.0);
}

TEST(OneTurn, NearestTurnWithinHalfATurn) {
    const struct {
        double a, want;
    } cases[] = {{0.0, 0.0},
                 {kPi, kPi},
                 {-kPi, -kPi},
                 {1.5 * kPi, 1.5 * kPi - kTwoPi},
                 {-1.5 * kPi, -1.5 * kPi + kTwoPi},
                 {kTwoPi, 0.0},
                 {-kTwoPi, 0.0}};
    for (const auto& c : cases) EXPECT_EQ(lunari::nearest_turn(c.a), c.want) << c.a;
}

// At the true new moons the Sun's and the Moon's longitudes meet: the
// difference, either side of 0, stays in [0, 360).
TEST(OneTurn, LongitudeDifferenceAtTrueNewMoons) {
    for (double k = -36000; k <= 13000; k += 97) {
        const double tt = lunari::precise_phase_instant(k);
        for (const double at : {tt, std::nextafter(tt, 0.0), std::nextafter(tt, 1e9)}) {
            const lunari::MoonState s = lunari::moon_state_at(at, lunari::delta_t_seconds(at));
            EXPECT_GE(s.longitude_difference_deg, 0.0) << k;
            EXPECT_LT(s.longitude_difference_deg, 360.0) << k;
        }
    }
}

}  // namespace
