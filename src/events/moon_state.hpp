// SPDX-License-Identifier: MIT
// moon_state_at: how the Moon looks from the Earth's centre at an instant.
//
// From the geocentric apparent places of the Moon (ELP/MPP02) and the Sun
// (VSOP87B) of apparent_place.hpp, both on the true equator, ecliptic and
// equinox of date:
//   elongation          the arc between the two, 0 to 180 degrees;
//   longitude difference the Moon's apparent ecliptic longitude minus the
//                       Sun's, 0 to 360 degrees (0, 90, 180 and 270 at the
//                       principal phases);
//   phase angle         the angle Sun-Moon-Earth, from the elongation psi
//                       and the distances R (Sun) and D (Moon):
//                       tan i = R sin psi / (D - R cos psi)
//                       (Meeus, Astronomical Algorithms, 2nd ed., eq. 48.3);
//   illuminated fraction (1 + cos i) / 2 (eq. 48.1);
//   bright limb         the position angle of the midpoint of the bright
//                       limb, from north through east, from the apparent
//                       right ascensions and declinations (eq. 48.5);
//   diameter            2 asin(r / D) with r = 1737.4 km, the Moon's mean
//                       radius (IAU Working Group on Cartographic
//                       Coordinates and Rotational Elements, 2015);
//   age                 the time since the previous true new moon;
//   previous, next      the principal phases either side, from
//                       precise_phase_instant;
//   name                one of eight, by the rule of moon_phase_name;
//   libration           the librations and the axis' position angle of
//                       orbit/libration.hpp, of the Moon's apparent place.
// The instant is taken as TT = TDB. Within the accuracy of the theories
// (see bench and tests/accuracy): the fraction to about 1e-5, the angles
// to about a thousandth of a degree, the distance to metres near the
// present.
#ifndef LUNARI_EVENTS_MOON_STATE_HPP
#define LUNARI_EVENTS_MOON_STATE_HPP

#include "lunari/vocabulary.hpp"  // MoonName
#include "orbit/libration.hpp"

namespace lunari {

// A principal name holds within this many days of its phase's instant.
inline constexpr double kPrincipalNameHalfWidthDays = 0.5;

// The Moon's mean radius, km.
inline constexpr double kMoonMeanRadiusKm = 1737.4;

// A principal phase: its kind (PhaseKind: 0 new moon .. 3 third quarter),
// its lunation number (as precise_phase_instant counts) and its TT instant.
struct PrincipalPhase {
    int kind;
    double k;
    double tt;  // Julian day, TT
};

struct MoonState {
    double tt;                        // the instant, Julian day (TT)
    double ut;                        // the same instant in UT: tt - delta_t_s / 86400
    double elongation_deg;            // [0, 180]
    double longitude_difference_deg;  // [0, 360)
    double phase_angle_deg;           // [0, 180]
    double illuminated_fraction;      // [0, 1]
    double age_days;                  // since the previous true new moon, TT days
    double distance_km;               // Earth's centre to the Moon's
    double diameter_arcmin;           // the apparent angular diameter, geocentric
    double bright_limb_deg;           // position angle, [0, 360)
    bool waxing;                      // the longitude difference below 180 degrees
    PrincipalPhase previous;          // the last principal phase at or before tt
    PrincipalPhase next;              // the first after tt
    PrincipalPhase new_moon;          // the last true new moon at or before tt
    MoonName name;
    Libration libration;  // geocentric, of the apparent place (libration.hpp)
};

// The name of the lunar phase between two consecutive principal phases:
// the principal name when tt lies within kPrincipalNameHalfWidthDays of
// either, else the name of the interval between them (waxing crescent after
// a new moon, waxing gibbous after a first quarter, waning gibbous after a
// full moon, waning crescent after a third quarter). Pure. Precondition:
// previous.tt <= tt < next.tt, next the phase after previous.
MoonName moon_phase_name(double tt, const PrincipalPhase& previous, const PrincipalPhase& next);

// tt: Julian day (TT); delta_t_s: TT - UT at that instant, seconds. Pure.
// Precondition: tt within the years kPreciseFirstYear..kPreciseLastYear.
MoonState moon_state_at(double tt, double delta_t_s);

}  // namespace lunari

#endif
