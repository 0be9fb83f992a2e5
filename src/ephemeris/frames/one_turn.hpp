// SPDX-License-Identifier: MIT
// one_turn: an angle reduced to one turn, [0, 2 pi); nearest_turn: an
// angle of at most a turn either way brought within half a turn of 0;
// increasing_turns: samples of a growing angle (a sidereal time) made
// continuous across the turn.
#ifndef LUNARI_EPHEMERIS_FRAMES_ONE_TURN_HPP
#define LUNARI_EPHEMERIS_FRAMES_ONE_TURN_HPP

#include <cmath>

#include "astronomical_constants.hpp"
#include "numerics_guard.hpp"

namespace lunari {

// a reduced to [0, 2 pi): a tiny negative remainder plus 2 pi can round to
// 2 pi, which is taken as 0. Pure. Precondition: a finite.
inline double one_turn(double a) {
    const double r = std::fmod(a, kTwoPi);
    if (r >= 0.0) return r;
    const double up = r + kTwoPi;
    return up < kTwoPi ? up : 0.0;
}

// a in [-2 pi, 2 pi] brought to [-pi, pi] by one turn at most: the
// difference of two angles of one turn, as the nearest turn sees it. Pure.
inline double nearest_turn(double a) {
    if (a > kPi) return a - kTwoPi;
    if (a < -kPi) return a + kTwoPi;
    return a;
}

// angles[0..n) made non-decreasing by whole turns added to each sample
// after the first: the samples of an angle that grows by less than a turn
// between them (sidereal time sampled hours apart), continuous for
// interpolation. In place.
inline void increasing_turns(double* angles, int n) {
    for (int i = 1; i < n; ++i) {
        while (angles[i] < angles[i - 1]) angles[i] += kTwoPi;
    }
}

}  // namespace lunari

#endif
