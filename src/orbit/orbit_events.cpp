// SPDX-License-Identifier: MIT
#include "orbit/orbit_events.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/apparent_place.hpp"
#include "ephemeris/frames/nutation.hpp"
#include "ephemeris/moon/moon_longitude.hpp"
#include "ephemeris/moon/moon_position.hpp"
#include "numerics_guard.hpp"
#include "orbit/orbit_search.hpp"

namespace lunari {

std::vector<OrbitTurn> apsides_between(double first, double end) {
    std::vector<OrbitTurn> found;
    each_turning_point(moon_distance_leading, moon_geometric_distance, first, end,
                       kOrbitScanStepDays, false, [&found](double t, bool maximum) {
                           found.push_back(OrbitTurn{t, maximum, moon_geometric_distance(t)});
                       });
    return found;
}

std::vector<OrbitTurn> nodes_between(double first, double end) {
    std::vector<OrbitTurn> found;
    const auto latitude = [](double t) { return moon_apparent_direction(t).latitude; };
    each_zero(moon_latitude_leading, latitude, first, end, kOrbitScanStepDays,
              [&found](double t, bool rising) {
                  found.push_back(OrbitTurn{t, rising, 0.0});
              });
    return found;
}

std::vector<OrbitTurn> declination_extremes_between(double first, double end) {
    std::vector<OrbitTurn> found;
    const auto declination = [](double t) { return moon_apparent_direction(t).declination; };
    // For the scan: the declination of the leading terms' longitude (mean
    // equinox of date) and latitude, on the window's first mean obliquity
    // (which drifts by 47 arcseconds a century): within a few arcminutes
    // of the apparent declination, its extremes within an hour.
    const double obliquity = mean_obliquity((first - kJ2000) / kDaysPerJulianCentury);
    const double cos_eps = std::cos(obliquity), sin_eps = std::sin(obliquity);
    const auto rough = [cos_eps, sin_eps](double t) {
        const double lambda = moon_longitude(t, SeriesExtent::kLeading).longitude;
        const double beta = moon_latitude_leading(t);
        return std::asin(std::sin(beta) * cos_eps + std::cos(beta) * sin_eps * std::sin(lambda));
    };
    each_turning_point(rough, declination, first, end, kOrbitDeclinationScanStepDays, true,
                       [&found, &declination](double t, bool maximum) {
                           found.push_back(OrbitTurn{t, maximum, declination(t)});
                       });
    return found;
}

}  // namespace lunari
