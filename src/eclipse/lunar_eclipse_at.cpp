// SPDX-License-Identifier: MIT
// lunar_eclipse_at: the shadow geometry on the apparent places of the
// lunar and solar theories, after a first test on the leading terms.
//
// The first test: the Moon's angular distance sigma from the shadow axis
// is at least the difference of the ecliptic latitudes of the Moon and the
// antisolar point, so at least |beta| - kLeadingLatitudeMargin -
// kSunLatitudeBound (apparent_place.hpp) with beta from
// the leading latitude terms; the shadow is at its largest with the Moon
// at its nearest, kLeadingDistanceMargin inside the leading distance, and
// the Sun at 0.98 au, nearer than its perihelion in -1000..3000. When that
// least sigma passes the test lunar_eclipse_with makes on the places, so
// would sigma itself: the answer is the same.
#include <cmath>

#include "astronomical_constants.hpp"
#include "eclipse/lunar_eclipse.hpp"
#include "ephemeris/apparent_place.hpp"
#include "ephemeris/moon/moon_position.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

constexpr double kLeastSunDistanceKm = 0.98 * kAstronomicalUnitKm;

bool surely_clear(double full_moon_tt, ShadowRule rule) {
    const double least_sigma =
        std::fabs(moon_latitude_leading(full_moon_tt)) - kLeadingLatitudeMargin - kSunLatitudeBound;
    if (!(least_sigma > 0.0)) return false;
    const double nearest_moon_km = moon_distance_leading(full_moon_tt) - kLeadingDistanceMargin;
    return clear_of_penumbra(least_sigma, shadow_radii(nearest_moon_km, kLeastSunDistanceKm, rule));
}

ShadowPlaces theory_places(double tt) {
    const ApparentPlaces both = moon_and_sun_apparent_places(tt);
    const ApparentPlace& moon = both.moon;
    const ApparentPlace& sun = both.sun;
    return ShadowPlaces{moon.right_ascension, moon.declination, moon.distance_km,
                        sun.right_ascension,  sun.declination,  sun.distance_km};
}

}  // namespace

bool lunar_eclipse_at(double full_moon_tt, ShadowRule rule, LunarEclipse* out,
                      LunarShadowSamples* samples) {
    if (surely_clear(full_moon_tt, rule)) return false;
    return lunar_eclipse_with(full_moon_tt, rule, theory_places, out, samples);
}

}  // namespace lunari
