// SPDX-License-Identifier: MIT
#include "events/solar_term_search.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/apparent_place.hpp"
#include "ephemeris/sun/sun_longitude.hpp"
#include "numerics_guard.hpp"

namespace lunari {
namespace {

// The Sun's mean motion, radians a day (360 degrees a tropical year).
constexpr double kMeanMotion = kTwoPi / 365.2421897;
constexpr double kTermAngle = kTwoPi / kSolarTermCount;
// Convergence, days (under 0.1 ms).
constexpr double kToleranceDays = 1e-9;
constexpr int kMaxSteps = 12;

// The instant near `guess` at which the longitude reaches `target`.
double crossing_near(double guess, double target) {
    double t = guess;
    for (int step = 0; step < kMaxSteps; ++step) {
        const double miss = std::remainder(target - sun_apparent_longitude(t), kTwoPi);
        const double rate = sun_longitude(t, SeriesExtent::kLeading).rate;
        const double dt = miss / rate;
        t += dt;
        if (std::fabs(dt) < kToleranceDays) break;
    }
    return t;
}

}  // namespace

double sun_apparent_longitude(double tt) {
    return sun_apparent_place(tt, SunSeries::kFull).longitude;
}

std::vector<SolarTermCrossing> solar_term_crossings(double tt_from, double tt_to, int step) {
    std::vector<SolarTermCrossing> out;
    if (step < 1) step = 1;
    out.reserve(static_cast<std::size_t>((tt_to - tt_from) / 15.0 / step) + 2);
    // The first term at or after tt_from: the one after the longitude there,
    // and the one before it too when the Sun lies within a step of it.
    const double start = sun_apparent_longitude(tt_from);
    int index = static_cast<int>(std::floor(start / kTermAngle));
    double guess = tt_from - std::remainder(start - index * kTermAngle, kTwoPi) / kMeanMotion;
    for (;;) {
        if (index % step == 0) {
            const double t = crossing_near(guess, index * kTermAngle);
            if (t >= tt_to) break;
            if (t >= tt_from) out.push_back(SolarTermCrossing{t, index});
            guess = t;
        } else if (guess >= tt_to + 1.0) {
            break;
        }
        guess += kTermAngle / kMeanMotion;
        index = (index + 1) % kSolarTermCount;
    }
    return out;
}

}  // namespace lunari
