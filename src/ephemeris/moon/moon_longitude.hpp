// SPDX-License-Identifier: MIT
// moon_longitude: the Moon's geocentric apparent ecliptic longitude on the
// mean ecliptic and equinox of date, without nutation, and its rate.
//
// Source: ELP/MPP02 with the parameters fitted to DE405/DE406 (Chapront &
// Francou 2003), truncated as stated in elp_mpp02_tables.cpp: V = W1 + the
// longitude series, on the mean ecliptic of date from the departure point of
// J2000; carried to the ecliptic of J2000 by the theory's own rotation
// (Laskar's P, Q), then to the equinox of date by the IAU 2006 precession
// (ecliptic_precession.hpp).
//
// Frame: the DE405 fit refers ELP/MPP02 to the ICRS; the origin of its
// longitudes is the ICRS origin, which lies kIcrsOriginLongitude east of
// the dynamical mean equinox of J2000 along the ecliptic (Chapront,
// Chapront-Touze & Francou 2002, A&A 387, 700). That offset is added so
// that the longitude counts from the dynamical equinox, as VSOP87 does.
//
// Apparent: the longitude at the time the light left, t - r/c (the Moon's
// light time, about 1.3 s, 0.7 arcsecond), from the series' largest
// distance terms. The series are geocentric, so the light time alone makes
// the place apparent: it carries the Moon's motion relative to the Earth,
// and the Earth's own orbital motion, which displaces the Sun by 20.5
// arcseconds (applied in sun_longitude), moves the Earth and the Moon
// together and does not displace the Moon. Nutation moves the Moon and the
// Sun alike and cancels in their difference: it is left out.
//
// The rate comes from the derivative of W1 and the 64 largest terms: within
// 3e-4 of the true rate from -1000 to 3000 (2.3e-4 measured, against a
// numerical derivative), good for Newton steps, not for positions.
//
// Limits: the truncated series keeps the Moon within about 0.01 arcsecond
// of the full theory in 1900-2100 and about an arcsecond at -1000 and 3000;
// the theory itself is fitted over a few millennia about the present.
#ifndef LUNARI_EPHEMERIS_MOON_MOON_LONGITUDE_HPP
#define LUNARI_EPHEMERIS_MOON_MOON_LONGITUDE_HPP

#include "ephemeris/frames/ecliptic_precession.hpp"
#include "ephemeris/series/series_extent.hpp"

namespace lunari {

// Longitude of the ICRS origin on the ecliptic from the dynamical mean
// equinox of J2000, arcseconds (Chapront, Chapront-Touze & Francou 2002).
inline constexpr double kIcrsOriginLongitude = 0.05542;

// The sum of the ELP/MPP02 longitude series (arcseconds, V - W1) at t Julian
// centuries (TDB) from J2000. Pure. Precondition: |t| <= 50.
double moon_longitude_series(double t, SeriesExtent extent);

// tt: Julian day (TT, taken as TDB). Pure. Precondition: tt within
// 5000 years of J2000.
LongitudeRate moon_longitude(double tt, SeriesExtent extent);

// The same apparent place as a direction on the ecliptic and dynamical
// equinox of J2000 (before the precession to date). Pure. Precondition: as
// moon_longitude.
DirectionRate moon_direction(double tt, SeriesExtent extent);

}  // namespace lunari

#endif
