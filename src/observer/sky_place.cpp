// SPDX-License-Identifier: MIT
#include "observer/sky_place.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/apparent_place.hpp"
#include "ephemeris/frames/one_turn.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

EquatorialPlace equatorial(const ApparentPlace& p) {
    return EquatorialPlace{p.right_ascension, p.declination, p.distance_km};
}

// (-pi, pi]
double half_turn(double a) {
    const double r = one_turn(a);
    return r > kPi ? r - kTwoPi : r;
}

}  // namespace

double local_apparent_sidereal_time(double ut, double tt, const ObserverFrame& observer) {
    return one_turn(greenwich_apparent_sidereal_time(ut, tt) + observer.longitude);
}

SkyPlace sky_place(const EquatorialPlace& geocentric, double lst, const ObserverFrame& observer) {
    // The body and the observer on the true equator of date, km.
    const double cd = std::cos(geocentric.declination);
    const double x = geocentric.distance_km * cd * std::cos(geocentric.right_ascension) -
                     observer.axis_distance_km * std::cos(lst);
    const double y = geocentric.distance_km * cd * std::sin(geocentric.right_ascension) -
                     observer.axis_distance_km * std::sin(lst);
    const double z =
        geocentric.distance_km * std::sin(geocentric.declination) - observer.equator_distance_km;
    const double xy = std::sqrt(x * x + y * y);
    SkyPlace s{};
    s.topocentric.right_ascension = one_turn(std::atan2(y, x));
    s.topocentric.declination = std::atan2(z, xy);
    s.topocentric.distance_km = std::sqrt(xy * xy + z * z);
    s.hour_angle = half_turn(lst - s.topocentric.right_ascension);

    const double sh = std::sin(s.hour_angle);
    const double ch = std::cos(s.hour_angle);
    const double sdec = std::sin(s.topocentric.declination);
    const double cdec = std::cos(s.topocentric.declination);
    const double sp = observer.sin_latitude;
    const double cp = observer.cos_latitude;
    // The unit vector in the horizon frame: east, north, up.
    const double east = -cdec * sh;
    const double north = sdec * cp - cdec * ch * sp;
    const double up = sdec * sp + cdec * ch * cp;
    s.altitude = std::atan2(up, std::sqrt(east * east + north * north));
    s.azimuth = one_turn(std::atan2(east, north));
    s.parallactic_angle = std::atan2(cp * sh, sp * cdec - cp * sdec * ch);
    return s;
}

SkyPlace moon_sky_place(double tt, double ut, const ObserverFrame& observer) {
    return sky_place(equatorial(moon_apparent_place(tt)),
                     local_apparent_sidereal_time(ut, tt, observer), observer);
}

SkyPlace sun_sky_place(double tt, double ut, const ObserverFrame& observer, SunSeries series) {
    return sky_place(equatorial(sun_apparent_place(tt, series)),
                     local_apparent_sidereal_time(ut, tt, observer), observer);
}

SkyPlaces moon_and_sun_sky_places(double tt, double ut, const ObserverFrame& observer) {
    const ApparentPlaces places = moon_and_sun_apparent_places(tt);
    const double lst = local_apparent_sidereal_time(ut, tt, observer);
    return SkyPlaces{sky_place(equatorial(places.moon), lst, observer),
                     sky_place(equatorial(places.sun), lst, observer)};
}

double semidiameter(double radius_km, double distance_km) {
    return std::asin(radius_km / distance_km);
}

double bright_limb_angle(const EquatorialPlace& body, const EquatorialPlace& source) {
    const double d_alpha = source.right_ascension - body.right_ascension;
    return one_turn(std::atan2(
        std::cos(source.declination) * std::sin(d_alpha),
        std::sin(source.declination) * std::cos(body.declination) -
            std::cos(source.declination) * std::sin(body.declination) * std::cos(d_alpha)));
}

double illuminated_fraction(const double moon[3], const double sun[3]) {
    const double cross_x = moon[1] * sun[2] - moon[2] * sun[1];
    const double cross_y = moon[2] * sun[0] - moon[0] * sun[2];
    const double cross_z = moon[0] * sun[1] - moon[1] * sun[0];
    const double d = std::sqrt(moon[0] * moon[0] + moon[1] * moon[1] + moon[2] * moon[2]);
    const double r = std::sqrt(sun[0] * sun[0] + sun[1] * sun[1] + sun[2] * sun[2]);
    // The elongation, well conditioned near 0 and 180 degrees.
    const double psi =
        std::atan2(std::sqrt(cross_x * cross_x + cross_y * cross_y + cross_z * cross_z),
                   moon[0] * sun[0] + moon[1] * sun[1] + moon[2] * sun[2]);
    const double i = std::atan2(r * std::sin(psi), d - r * std::cos(psi));
    return (1.0 + std::cos(i)) / 2.0;
}

double apparent_altitude(double altitude) {
    constexpr double kObservedLimitDeg = -1.0;
    constexpr double kZeroDeg = -5.0;
    const double h = altitude * kDegreesPerRadian;
    const auto refraction_arcmin = [](double deg) {
        return 1.02 / std::tan((deg + 10.3 / (deg + 5.11)) * kDegree) + 0.0019279;
    };
    double r = 0.0;
    if (h >= kObservedLimitDeg) {
        r = refraction_arcmin(h);
    } else if (h > kZeroDeg) {
        r = refraction_arcmin(kObservedLimitDeg) * (h - kZeroDeg) / (kObservedLimitDeg - kZeroDeg);
    }
    return altitude + r / 60.0 * kDegree;
}

double bright_limb_from_zenith(const SkyPlace& moon, const SkyPlace& sun) {
    return bright_limb_angle(moon.topocentric, sun.topocentric) - moon.parallactic_angle;
}

double bright_limb_from_zenith(const ApparentPlace& moon, const ApparentPlace& sun, double tt,
                               double ut, const ObserverFrame& observer) {
    const double lst = local_apparent_sidereal_time(ut, tt, observer);
    return bright_limb_from_zenith(
        sky_place(EquatorialPlace{moon.right_ascension, moon.declination, moon.distance_km}, lst,
                  observer),
        sky_place(EquatorialPlace{sun.right_ascension, sun.declination, sun.distance_km}, lst,
                  observer));
}

}  // namespace lunari
