// SPDX-License-Identifier: MIT
#include "events/elongation.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/frames/one_turn.hpp"
#include "ephemeris/moon/moon_longitude.hpp"
#include "ephemeris/sun/sun_longitude.hpp"
#include "numerics_guard.hpp"

namespace lunari {

LongitudeRate elongation(double tt, SeriesExtent extent) {
    // One precession for both bodies; the angle both share drops out of the
    // difference of their longitudes of date.
    const EclipticPrecession p = ecliptic_precession((tt - kJ2000) / kDaysPerJulianCentury);
    const DirectionRate moon = moon_direction(tt, extent);
    const DirectionRate sun = sun_direction(tt, extent);
    const Turn m = turn_of_date(p, moon.j2000);
    const Turn s = turn_of_date(p, sun.j2000);
    const double d = one_turn(std::atan2(m.s * s.c - m.c * s.s, m.c * s.c + m.s * s.s));
    return LongitudeRate{d, moon.rate - sun.rate};
}

}  // namespace lunari
