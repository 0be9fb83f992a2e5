// SPDX-License-Identifier: MIT
// lunar_eclipse_at: the shadow geometry on the apparent places of the
// lunar and solar theories.
#include "eclipse/lunar_eclipse.hpp"
#include "ephemeris/apparent_place.hpp"

namespace lunari {

namespace {

ShadowPlaces theory_places(double tt) {
    const ApparentPlaces both = moon_and_sun_apparent_places(tt);
    const ApparentPlace& moon = both.moon;
    const ApparentPlace& sun = both.sun;
    return ShadowPlaces{moon.right_ascension, moon.declination, moon.distance_km,
                        sun.right_ascension,  sun.declination,  sun.distance_km};
}

}  // namespace

bool lunar_eclipse_at(double full_moon_tt, ShadowRule rule, LunarEclipse* out) {
    return lunar_eclipse_with(full_moon_tt, rule, theory_places, out);
}

}  // namespace lunari
