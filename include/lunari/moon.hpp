// SPDX-License-Identifier: MIT
// The Moon at an instant, from the Earth's centre: its name, illuminated
// fraction, angles, age, distance and the principal phases either side.
#ifndef LUNARI_MOON_HPP
#define LUNARI_MOON_HPP

#include "lunari/export.h"
#include "lunari/instant.hpp"
#include "lunari/phases.hpp"
#include "lunari/vocabulary.hpp"

namespace lunari {

// How the Moon looks from the Earth's centre at an instant: from the
// geocentric apparent places of the Moon (ELP/MPP02) and the Sun (VSOP87),
// on the true equator, ecliptic and equinox of date. Against the Swiss
// Ephemeris at the same TT, 1900-2100: the fraction within 0.0002, the
// angles within 0.005 degrees, the bright limb within 0.1 degrees, the
// distance within 2 km, the age within 2 s (5 s from -1000 to 3000).
struct Moon {
    Instant at;
    MoonName name;
    double illuminated_fraction;      // (1 + cos phase angle) / 2, [0, 1]
    double phase_angle_deg;           // Sun-Moon-Earth, [0, 180]
    double elongation_deg;            // the arc Moon-Sun, [0, 180]
    double longitude_difference_deg;  // the Moon's longitude minus the Sun's, [0, 360)
    double age_days;                  // since the last true new moon, days of TT
    double distance_km;               // the Earth's centre to the Moon's
    double diameter_arcmin;           // apparent, from the mean radius 1737.4 km
    double bright_limb_deg;           // position angle of the bright limb's midpoint, from
                                      // north through east, [0, 360)
    bool waxing;                      // the longitude difference below 180 degrees
    Phase previous;                   // the last principal phase at or before `at` (TT)
    Phase next;                       // the first after it
};

// The Moon at `t`, from the precise theories: kOutOfRange unless
// kPreciseFirstJd <= t.tt() < kPreciseEndJd, and the principal phases
// either side within those years too (in the first and last days of them
// they are not). Cost: about 10 microseconds.
LUNARI_API Result<Moon> moon_at(const Instant& t);

}  // namespace lunari

#endif
