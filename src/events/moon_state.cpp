// SPDX-License-Identifier: MIT
#include "events/moon_state.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/apparent_place.hpp"
#include "ephemeris/classic/phase_instant.hpp"
#include "ephemeris/frames/one_turn.hpp"
#include "events/disc_geometry.hpp"
#include "events/precise_phase.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

// Quarter steps that can be needed to correct the first guess: the guess
// is within a day or two of the truth.
constexpr int kMaxCorrectingSteps = 4;

PrincipalPhase phase_of(double k) {
    const double f = k - std::trunc(k);
    return PrincipalPhase{static_cast<int>((f + 1) * 4) % 4, k, precise_phase_instant(k)};
}

}  // namespace

MoonState moon_state_at(double tt, double delta_t_s) {
    const ApparentPlaces places = moon_and_sun_apparent_places(tt);
    const ApparentPlace& moon = places.moon;
    const ApparentPlace& sun = places.sun;
    MoonState s{};
    s.tt = tt;
    s.ut = tt - delta_t_s / kSecondsPerDay;

    const double difference = one_turn(moon.longitude - sun.longitude);
    const DiscGeometry disc = disc_geometry(moon, sun);
    s.elongation_deg = disc.elongation * kDegreesPerRadian;
    s.longitude_difference_deg = difference * kDegreesPerRadian;
    s.phase_angle_deg = disc.phase_angle * kDegreesPerRadian;
    s.illuminated_fraction = disc.illuminated_fraction;
    s.distance_km = moon.distance_km;
    s.diameter_arcmin =
        2.0 * std::asin(kMoonMeanRadiusKm / moon.distance_km) * kDegreesPerRadian * 60.0;
    s.bright_limb_deg = disc.bright_limb * kDegreesPerRadian;
    s.waxing = difference < kTwoPi / 2;
    s.libration = moon_libration(tt, moon.longitude, moon.latitude, moon.right_ascension,
                                 places.nutation_longitude, places.obliquity);

    // The last new moon: the longitude difference is the share of the
    // lunation gone by, near enough to name it among whole lunations.
    double new_moon_k =
        std::nearbyint((tt - kClassicMeanNewMoonTt) / kMeanSynodicMonthDays - difference / kTwoPi);
    PrincipalPhase new_moon = phase_of(new_moon_k);
    for (int step = 0; step < kMaxCorrectingSteps && new_moon.tt > tt; ++step) {
        new_moon_k -= 1;
        new_moon = phase_of(new_moon_k);
    }
    for (int step = 0; step < kMaxCorrectingSteps; ++step) {
        const PrincipalPhase later = phase_of(new_moon_k + 1);
        if (later.tt > tt) break;
        new_moon_k += 1;
        new_moon = later;
    }

    // The principal phases either side, the quarter first guessed from the
    // longitude difference.
    const double quarter = std::fmin(std::floor(difference / kHalfPi), 3.0);
    double k = new_moon_k + 0.25 * quarter;
    PrincipalPhase previous = quarter == 0.0 ? new_moon : phase_of(k);
    for (int step = 0; step < kMaxCorrectingSteps && previous.tt > tt; ++step) {
        k -= 0.25;
        previous = phase_of(k);
    }
    PrincipalPhase next = phase_of(k + 0.25);
    for (int step = 0; step < kMaxCorrectingSteps && next.tt <= tt; ++step) {
        k += 0.25;
        previous = next;
        next = phase_of(k + 0.25);
    }

    s.previous = previous;
    s.next = next;
    s.new_moon = new_moon;
    s.age_days = tt - new_moon.tt;
    s.name = moon_phase_name(tt, previous, next);
    return s;
}

}  // namespace lunari
