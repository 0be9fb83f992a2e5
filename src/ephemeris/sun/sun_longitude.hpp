// SPDX-License-Identifier: MIT
// sun_longitude: the Sun's geocentric apparent ecliptic longitude on the
// mean ecliptic and equinox of date, without nutation, and its rate.
//
// Source: VSOP87B (Bretagnon & Francou 1988, A&A 202, 309), the Earth's
// heliocentric longitude L and radius vector R on the ecliptic and
// dynamical equinox of J2000, truncated as stated in
// vsop87_earth_tables.cpp. The geocentric Sun is at L + 180 degrees,
// latitude -B, on the ecliptic of J2000 (where B grows with the motion of
// the ecliptic, to 0.4 degree at -1000). Carried to the equinox of date by the IAU 2006
// precession (ecliptic_precession.hpp), so that the Sun and the Moon share
// one precession.
//
// Apparent: the displacement by light time and the Earth's motion,
// -20.4898 arcseconds / R (Meeus, Astronomical Algorithms, 2nd ed., eq.
// 25.10). Nutation is left out (it cancels in the elongation).
//
// The rate comes from the largest terms of L0 and L1, tau L1's own rate
// included: within 1e-3 of the true rate from -1000 to 3000 (7.8e-4
// measured, against a numerical derivative), good for Newton steps, not for
// positions.
//
// Limits: the truncated series keeps the Sun within about 0.005 arcsecond
// of the full theory near J2000; VSOP87 is meant for a few thousand years
// about J2000.
#ifndef LUNARI_EPHEMERIS_SUN_SUN_LONGITUDE_HPP
#define LUNARI_EPHEMERIS_SUN_SUN_LONGITUDE_HPP

#include "ephemeris/frames/ecliptic_precession.hpp"
#include "ephemeris/series/series_extent.hpp"

namespace lunari {

// tt: Julian day (TT, taken as TDB). Pure. Precondition: tt within
// 5000 years of J2000.
LongitudeRate sun_longitude(double tt, SeriesExtent extent);

// The same apparent place as a direction on the ecliptic and dynamical
// equinox of J2000 (before the precession to date). Pure. Precondition: as
// sun_longitude.
DirectionRate sun_direction(double tt, SeriesExtent extent);

}  // namespace lunari

#endif
