// SPDX-License-Identifier: MIT
// moon_position: the Moon's geocentric place in space, as seen from the
// Earth's centre (light time included), on the ecliptic and dynamical
// equinox of J2000; and a quick latitude for eclipse candidates.
//
// Source: ELP/MPP02 with the parameters fitted to DE405/DE406 (Chapront &
// Francou 2003), truncated as stated in elp_mpp02_tables.cpp: the longitude
// V = W1 + the longitude series, the latitude U and the distance r, on the
// mean ecliptic of date from the departure point of J2000; carried to the
// ecliptic of J2000 by the theory's own rotation (Laskar's P, Q), and
// turned east by the offset of the ICRS origin from the dynamical equinox
// (kIcrsOriginLongitude, as moon_longitude does).
//
// Light time: the place at t - r/c, r from the 16 largest distance terms
// (the error of r, under 100 km, moves the instant by 0.3 ms: 0.2 mas).
// No aberration is added: for a body seen from the Earth's centre, the
// Earth's displacement during the light time and the annual aberration
// cancel to first order in v/c, and what remains, the light time of the
// geocentric motion, is what t - r/c gives.
//
// Limits: the truncation keeps the latitude within about 0.01 arcsecond and
// the distance within about 0.05 km of the full theory in 1900-2100 (see
// the accuracy tests for the measured figures against DE431); the theory is
// fitted over a few millennia about the present.
#ifndef LUNARI_EPHEMERIS_MOON_MOON_POSITION_HPP
#define LUNARI_EPHEMERIS_MOON_MOON_POSITION_HPP

#include "astronomical_constants.hpp"
#include "ephemeris/frames/ecliptic_precession.hpp"

namespace lunari {

struct MoonPosition {
    Direction j2000;     // unit vector, ecliptic and dynamical equinox of J2000
    double distance_km;  // centre to centre, at the time the light left
};

// tt: Julian day (TT, taken as TDB). Pure. Precondition: tt within 5000
// years of J2000.
MoonPosition moon_position(double tt);

// moon_position(tt).j2000, the same bits, without the distance series (a
// third of the work): for what needs only the direction. Pure.
// Precondition: as moon_position.
Direction moon_position_direction(double tt);

// The Moon's geometric distance at tt, centre to centre (km): the whole
// distance series at tt itself, without light time; the quantity whose
// extrema are the perigees and apogees. Pure. Precondition: as
// moon_position.
double moon_geometric_distance(double tt);

// The Moon's latitude on the mean ecliptic of date (radians) from the 32
// largest terms of the series, without light time: the terms left out are
// 2.4 arcseconds and less and sum to at most 49 arcseconds, the Poisson
// terms to at most 12.3 arcseconds within 31 centuries of J2000; measured
// within 27 arcseconds of the full place over -1000..3000. For a first test
// whether a syzygy can eclipse. Pure. Precondition: as moon_position.
double moon_latitude_leading(double tt);

// What moon_latitude_leading may miss of the apparent place's latitude
// over -1000..3000, radians: the 61.3 arcseconds of the terms left out,
// and the light time (0.07 arcsecond) and the two models of the ecliptic
// of date, with room to spare.
inline constexpr double kLeadingLatitudeMargin = 90.0 * kArcsecond;

// The Moon's distance (km) from the 16 largest terms of the whole distance
// series, without light time: the terms left out sum to at most 281 km,
// the Poisson terms to at most 73 km within 31 centuries of J2000. For the
// same first test. Pure. Precondition: as moon_position.
double moon_distance_leading(double tt);

// What moon_distance_leading may miss of the apparent place's distance
// over -1000..3000, km (354 km, and the light time's 0.2 km).
inline constexpr double kLeadingDistanceMargin = 400.0;

}  // namespace lunari

#endif
