// SPDX-License-Identifier: MIT
// The Moon at an instant, from the Earth's centre: its name, illuminated
// fraction, angles, age, distance and the principal phases either side.
#ifndef LUNARI_MOON_HPP
#define LUNARI_MOON_HPP

#include <optional>

#include "lunari/eclipses.hpp"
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
    // Meeus, Astronomical Algorithms, chapter 53, optical plus physical, of
    // the geocentric apparent place; within 0.001 degrees of the chapter's
    // formulas on the Swiss Ephemeris' apparent Moon.
    double libration_longitude_deg = 0;  // (-180, 180], east positive
    double libration_latitude_deg = 0;   // [-90, 90], north positive
    double axis_position_angle_deg = 0;  // of the north pole of the Moon's axis, from
                                         // north through east, [-90, 90]
};

// The Moon at `t`, from the precise theories: kOutOfRange unless
// kPreciseFirstJd <= t.tt() < kPreciseEndJd, and the principal phases
// either side within those years too (in the first and last days of them
// they are not). Cost: about 10 microseconds.
LUNARI_API Result<Moon> moon_at(const Instant& t);

// The Moon in the Earth's shadow at an instant, as the lunar eclipses
// judge it (Eclipse: the apparent places of the precise theories, seen
// from the Earth's centre, the shadow's radii under `rule`). The picture's
// quantities are in units of the Moon's angular radius.
struct MoonInShadow {
    EclipseType now = EclipseType::kPenumbral;  // kPenumbral, kPartial or kTotal at `t`
    double umbral_magnitude = 0;                // at `t`: (Ru + Sm - sigma) / (2 Sm); < 0 outside
    double penumbral_magnitude = 0;             // at `t`: (Rp + Sm - sigma) / (2 Sm)
    double axis_distance = 0;            // the shadow axis from the Moon's centre, Moon radii
    double axis_position_angle_deg = 0;  // where the axis lies from the Moon's centre, from
                                         // north through east, [0, 360)
    double umbra_radius = 0;             // the umbra's radius, Moon radii
    double penumbra_radius = 0;
    Eclipse eclipse;  // the eclipse the instant belongs to, as eclipses() gives it
};

// nullopt when the Moon at `t` is clear of the penumbra. kOutOfRange as
// moon_at; kInvalidArgument for a rule that is none of ShadowRule's.
LUNARI_API Result<std::optional<MoonInShadow>> moon_in_shadow(
    const Instant& t, ShadowRule rule = ShadowRule::kDanjon);

}  // namespace lunari

#endif
