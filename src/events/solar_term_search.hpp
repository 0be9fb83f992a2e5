// SPDX-License-Identifier: MIT
// solar_term_search: the instants at which the Sun's apparent geocentric
// ecliptic longitude of date reaches each multiple of 15 degrees: the
// equinoxes and solstices (0, 90, 180, 270) and the 24 solar terms.
//
// The longitude: sun_apparent_place with the whole VSOP87B series of L
// (SunSeries::kFull: vsop87_earth_full_tables), light time and annual
// aberration, the IAU 2006 precession to the ecliptic of date and the IAU
// 2000B nutation in longitude (apparent_place.hpp), at TT taken as TDB.
//
// Method: from the window's start, each crossing is first placed by the
// Sun's mean motion, then found by Newton's method on the longitude's
// remainder to the target, with the rate of the leading terms
// (sun_longitude, within 1e-3 of the true rate): each step divides the
// error by about a thousand, to under 1e-9 day (0.1 ms) in three or four
// steps. The next crossing starts 15 degrees on at the mean motion.
//
// Limits: those of VSOP87 and of the precession (years -1000 to 3000).
#ifndef LUNARI_EVENTS_SOLAR_TERM_SEARCH_HPP
#define LUNARI_EVENTS_SOLAR_TERM_SEARCH_HPP

#include <vector>

namespace lunari {

// The number of solar terms in a year, 15 degrees apart.
inline constexpr int kSolarTermCount = 24;

struct SolarTermCrossing {
    double tt;  // Julian day, TT
    int index;  // 0 .. 23: the longitude 15 * index degrees (0: the March equinox)
};

// The Sun's apparent geocentric longitude of date, radians in [0, 2 pi),
// from the whole series. Pure. Precondition: tt within the years -1000 to 3000.
double sun_apparent_longitude(double tt);

// Every crossing with tt_from <= tt < tt_to, in time order; with `step`
// > 1, only those whose index is a multiple of it (6: the equinoxes and
// solstices). Pure. Precondition: tt_from <= tt_to, both inside the years
// -1000 to 3000.
std::vector<SolarTermCrossing> solar_term_crossings(double tt_from, double tt_to, int step = 1);

}  // namespace lunari

#endif
