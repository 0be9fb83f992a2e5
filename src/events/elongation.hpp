// SPDX-License-Identifier: MIT
// elongation: the Moon's geocentric apparent ecliptic longitude minus the
// Sun's, both on the ecliptic and equinox of date, and its rate.
//
// The quantity whose values 0, 90, 180 and 270 degrees define the new moon,
// first quarter, full moon and third quarter. From moon_longitude
// (ELP/MPP02) and sun_longitude (VSOP87B); nutation in longitude moves both
// alike and is left out. Within the limits of those two routines.
#ifndef LUNARI_EVENTS_ELONGATION_HPP
#define LUNARI_EVENTS_ELONGATION_HPP

#include "ephemeris/series/series_extent.hpp"

namespace lunari {

// longitude: the elongation in radians, reduced to [0, 2 pi); rate in
// radians per day, within 3e-4 of the true rate from -1000 to 3000 (2.6e-4
// measured, against a numerical derivative). tt: Julian day (TT). Pure. Precondition: tt within
// 5000 years of J2000.
LongitudeRate elongation(double tt, SeriesExtent extent);

}  // namespace lunari

#endif
