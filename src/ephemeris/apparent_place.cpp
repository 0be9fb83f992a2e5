// SPDX-License-Identifier: MIT
#include "ephemeris/apparent_place.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/frames/ecliptic_precession.hpp"
#include "ephemeris/frames/nutation.hpp"
#include "ephemeris/frames/one_turn.hpp"
#include "ephemeris/moon/moon_position.hpp"
#include "ephemeris/sun/sun_position.hpp"
#include "numerics_guard.hpp"

namespace lunari {
namespace {

// The precession and nutation of one instant.
struct Frame {
    EclipticPrecession precession;
    double nutation_longitude;
    double obliquity;         // true
    double cos_eps, sin_eps;  // of the true obliquity
};

Frame frame_of(double tt) {
    const double t = (tt - kJ2000) / kDaysPerJulianCentury;
    const Nutation n = nutation(t);
    const double obliquity = mean_obliquity(t) + n.obliquity;
    return Frame{ecliptic_precession(t), n.longitude, obliquity, std::cos(obliquity),
                 std::sin(obliquity)};
}

// The place on the true ecliptic and equator of date of the direction d on
// the ecliptic of J2000.
ApparentPlace apparent(const Direction& d, double distance_km, const Frame& f) {
    const EclipticPlace mean = ecliptic_of_date(f.precession, d);
    return place_on_equator(mean.longitude + f.nutation_longitude, mean.latitude, distance_km,
                            f.cos_eps, f.sin_eps);
}

}  // namespace

ApparentPlace moon_apparent_place(double tt) {
    const MoonPosition moon = moon_position(tt);
    return apparent(moon.j2000, moon.distance_km, frame_of(tt));
}

ApparentPlace moon_apparent_direction(double tt) {
    return apparent(moon_position_direction(tt), 0.0, frame_of(tt));
}

ApparentPlace sun_apparent_place(double tt, SunSeries series) {
    const SunPosition sun = sun_position(tt, series);
    return apparent(sun.j2000, sun.distance_km, frame_of(tt));
}

PlaceAndNutation moon_apparent_place_and_nutation(double tt) {
    const Frame f = frame_of(tt);
    const MoonPosition moon = moon_position(tt);
    return PlaceAndNutation{apparent(moon.j2000, moon.distance_km, f), f.nutation_longitude};
}

PlaceAndNutation sun_apparent_place_and_nutation(double tt, SunSeries series) {
    const Frame f = frame_of(tt);
    const SunPosition sun = sun_position(tt, series);
    return PlaceAndNutation{apparent(sun.j2000, sun.distance_km, f), f.nutation_longitude};
}

ApparentPlaces moon_and_sun_apparent_places(double tt) {
    const Frame f = frame_of(tt);
    const MoonPosition moon = moon_position(tt);
    const SunPosition sun = sun_position(tt);
    return ApparentPlaces{apparent(moon.j2000, moon.distance_km, f),
                          apparent(sun.j2000, sun.distance_km, f), f.nutation_longitude,
                          f.obliquity};
}

PlaceOfDate moon_place_of_date(double tt) {
    const double t = (tt - kJ2000) / kDaysPerJulianCentury;
    const MoonPosition moon = moon_position(tt);
    const EclipticPlace mean = ecliptic_of_date(ecliptic_precession(t), moon.j2000);
    return PlaceOfDate{mean.longitude, mean.latitude, moon.distance_km};
}

SunPlaceAndNutation sun_place_and_nutation(double tt) {
    const Frame f = frame_of(tt);
    const SunPosition sun = sun_position(tt);
    const EclipticPlace mean = ecliptic_of_date(f.precession, sun.j2000);
    return SunPlaceAndNutation{PlaceOfDate{mean.longitude, mean.latitude, sun.distance_km},
                               f.nutation_longitude, f.obliquity};
}

ApparentPlace place_on_equator(double longitude, double latitude, double distance_km,
                               double cos_eps, double sin_eps) {
    const double cos_lat = std::cos(latitude);
    const double sin_lat = std::sin(latitude);
    const double x = cos_lat * std::cos(longitude);
    const double y0 = cos_lat * std::sin(longitude);
    const double y = y0 * cos_eps - sin_lat * sin_eps;
    const double z = y0 * sin_eps + sin_lat * cos_eps;
    return ApparentPlace{one_turn(longitude), latitude, distance_km, one_turn(std::atan2(y, x)),
                         std::atan2(z, std::sqrt(x * x + y * y))};
}

double true_obliquity(double tt) {
    const double t = (tt - kJ2000) / kDaysPerJulianCentury;
    return mean_obliquity(t) + nutation(t).obliquity;
}

}  // namespace lunari
