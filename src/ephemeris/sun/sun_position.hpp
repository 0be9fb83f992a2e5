// SPDX-License-Identifier: MIT
// sun_position: the Sun's geocentric apparent direction on the ecliptic and
// dynamical equinox of J2000, and its distance.
//
// Source: VSOP87B (Bretagnon & Francou 1988, A&A 202, 309), the Earth's
// heliocentric L (vsop87_earth_tables, as the phase search), B and R (the
// longer vsop87_earth_place_tables); the geocentric Sun is at L + 180
// degrees, latitude -B.
//
// Apparent: light time and annual aberration together as -20.4898
// arcseconds / R in longitude (Meeus, Astronomical Algorithms, 2nd ed., eq.
// 25.10): the Sun hardly moves during the light time, and the displacement
// is the aberration of the Earth's heliocentric motion. Left out: the
// Sun's own motion about the barycentre and the Earth's about the
// Earth-Moon barycentre in the aberration (each about 0.01 arcsecond).
//
// Distance: R at tt (the Sun moves a few kilometres during the light time).
//
// Two tables of L, one evaluation: SunSeries::kPhase, the truncated
// series of the phase search (vsop87_earth_tables: within about 0.005
// arcsecond of the full theory near J2000, 0.1 arcsecond at worst over
// 1900-2100), which every Moon feature uses so that its printed figures
// stay as they are; SunSeries::kFull, the whole series
// (vsop87_earth_full_tables), for the Sun's own events, its place turned
// from VSOP87's frame to FK5's (Meeus eq. 32.3: -0.09033" in longitude),
// which brings the solar terms from 1.8 s to 0.4 s of the reference on
// average; its j2000 direction is then FK5's ecliptic and equinox.
//
// Limits: the truncation keeps B within about 0.01 arcsecond and R within
// about 10 km of the full theory near J2000; VSOP87 is meant for a few
// thousand years about J2000.
#ifndef LUNARI_EPHEMERIS_SUN_SUN_POSITION_HPP
#define LUNARI_EPHEMERIS_SUN_SUN_POSITION_HPP

#include "ephemeris/frames/ecliptic_precession.hpp"

namespace lunari {

struct SunPosition {
    Direction j2000;     // unit vector, ecliptic and dynamical equinox of J2000
    double distance_km;  // centre to centre
};

// Which table of the Earth's longitude the Sun's place sums.
enum class SunSeries { kPhase, kFull };

// tt: Julian day (TT, taken as TDB). Pure. Precondition: tt within 5000
// years of J2000.
SunPosition sun_position(double tt, SunSeries series = SunSeries::kPhase);

}  // namespace lunari

#endif
