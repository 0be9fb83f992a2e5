// SPDX-License-Identifier: MIT
#include "events/precise_phase.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/classic/phase_instant.hpp"
#include "ephemeris/frames/one_turn.hpp"
#include "events/elongation.hpp"
#include "numerics_guard.hpp"

namespace lunari {
namespace {

// One Newton step towards the instant at which the elongation is `target`.
double newton_step(double tt, double target, SeriesExtent extent) {
    const LongitudeRate e = elongation(tt, extent);
    // The elongation and the target lie in [0, 2 pi): their difference is
    // already its own remainder modulo 2 pi (as fmod would give it, bit for
    // bit), within (-2 pi, 2 pi).
    const double offset = nearest_turn(e.longitude - target);
    return tt - offset / e.rate;
}

}  // namespace

double precise_phase_instant(double k) { return precise_phase_instant_from(k, phase_instant(k)); }

double precise_phase_instant_from(double k, double series_tt) {
    const double target = kHalfPi * phase_kind_of(k);
    double tt = series_tt;
    for (int step = 0; step < kPreciseLeadingSteps; ++step) {
        tt = newton_step(tt, target, SeriesExtent::kLeading);
    }
    for (int step = 0; step < kPreciseFullSteps; ++step) {
        tt = newton_step(tt, target, SeriesExtent::kFull);
    }
    return tt;
}

}  // namespace lunari
