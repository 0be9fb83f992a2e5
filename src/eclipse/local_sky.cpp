// SPDX-License-Identifier: MIT
#include "eclipse/local_sky.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/apparent_place.hpp"
#include "numerics_guard.hpp"

namespace lunari {
namespace {

constexpr double kWgs84RadiusKm = 6378.137;
constexpr double kWgs84Flattening = 1.0 / 298.257223563;
constexpr int kNodes = 5;

void rectangular(const ApparentPlace& p, double* km) {
    const double c = std::cos(p.declination);
    km[0] = p.distance_km * c * std::cos(p.right_ascension);
    km[1] = p.distance_km * c * std::sin(p.right_ascension);
    km[2] = p.distance_km * std::sin(p.declination);
}

}  // namespace

LocalSky local_sky(double middle_tt, double step_days, double delta_t_s, const SkySite& site) {
    LocalSky sky{};
    sky.middle_tt = middle_tt;
    sky.step_days = step_days;
    double moon[3][kNodes] = {};
    double sun[3][kNodes] = {};
    double theta[kNodes] = {};
    const double delta_t_days = delta_t_s / kSecondsPerDay;
    for (int node = 0; node < kNodes; ++node) {
        const double tt = middle_tt + (node - 2) * step_days;
        const ApparentPlaces places = moon_and_sun_apparent_places(tt);
        double m[3], s[3];
        rectangular(places.moon, m);
        rectangular(places.sun, s);
        for (int axis = 0; axis < 3; ++axis) {
            moon[axis][node] = m[axis];
            sun[axis][node] = s[axis];
        }
        theta[node] = greenwich_apparent_sidereal_time(tt - delta_t_days, tt);
        // Continuous: sidereal time grows by about 0.5 radian in two hours.
        if (node > 0) {
            while (theta[node] < theta[node - 1]) theta[node] += kTwoPi;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        sky.moon[axis] = quartic_through(moon[axis]);
        sky.sun[axis] = quartic_through(sun[axis]);
    }
    sky.sidereal = quartic_through(theta);

    // The place on the ellipsoid (the prime vertical's radius of curvature N).
    const double sp = std::sin(site.latitude), cp = std::cos(site.latitude);
    const double sl = std::sin(site.longitude), cl = std::cos(site.longitude);
    const double e2 = kWgs84Flattening * (2.0 - kWgs84Flattening);
    const double n = kWgs84RadiusKm / std::sqrt(1.0 - e2 * sp * sp);
    const double h = site.height_m / 1000.0;
    sky.site[0] = (n + h) * cp * cl;
    sky.site[1] = (n + h) * cp * sl;
    sky.site[2] = (n * (1.0 - e2) + h) * sp;
    sky.up[0] = cp * cl;
    sky.up[1] = cp * sl;
    sky.up[2] = sp;
    sky.north[0] = -sp * cl;
    sky.north[1] = -sp * sl;
    sky.north[2] = cp;
    sky.east[0] = -sl;
    sky.east[1] = cl;
    sky.east[2] = 0.0;
    return sky;
}

TopocentricPair topocentric_pair(const LocalSky& sky, double u) {
    TopocentricPair p{};
    p.sidereal = value(sky.sidereal, u);
    const double c = std::cos(p.sidereal), s = std::sin(p.sidereal);
    const double site[3] = {c * sky.site[0] - s * sky.site[1], s * sky.site[0] + c * sky.site[1],
                            sky.site[2]};
    for (int axis = 0; axis < 3; ++axis) {
        p.moon[axis] = value(sky.moon[axis], u) - site[axis];
        p.sun[axis] = value(sky.sun[axis], u) - site[axis];
    }
    return p;
}

Horizontal horizontal_of(const LocalSky& sky, const double vector[3], double sidereal) {
    // To the Earth-fixed frame: a rotation by minus the sidereal time.
    const double c = std::cos(sidereal), s = std::sin(sidereal);
    const double fixed[3] = {c * vector[0] + s * vector[1], -s * vector[0] + c * vector[1],
                             vector[2]};
    const double up = fixed[0] * sky.up[0] + fixed[1] * sky.up[1] + fixed[2] * sky.up[2];
    const double north =
        fixed[0] * sky.north[0] + fixed[1] * sky.north[1] + fixed[2] * sky.north[2];
    const double east = fixed[0] * sky.east[0] + fixed[1] * sky.east[1];
    Horizontal h{};
    h.altitude = std::atan2(up, std::hypot(north, east));
    h.azimuth = std::atan2(east, north);
    if (h.azimuth < 0.0) h.azimuth += kTwoPi;
    return h;
}

}  // namespace lunari
