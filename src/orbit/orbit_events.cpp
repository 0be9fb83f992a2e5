// SPDX-License-Identifier: MIT
#include "orbit/orbit_events.hpp"

#include "ephemeris/apparent_place.hpp"
#include "ephemeris/moon/moon_position.hpp"
#include "numerics_guard.hpp"
#include "orbit/orbit_search.hpp"

namespace lunari {

std::vector<OrbitTurn> apsides_between(double first, double end) {
    std::vector<OrbitTurn> found;
    each_turning_point(moon_geometric_distance, first, end, kOrbitScanStepDays,
                       [&found](double t, bool maximum) {
                           found.push_back(OrbitTurn{t, maximum, moon_geometric_distance(t)});
                       });
    return found;
}

std::vector<OrbitTurn> nodes_between(double first, double end) {
    std::vector<OrbitTurn> found;
    const auto latitude = [](double t) { return moon_apparent_place(t).latitude; };
    each_zero(latitude, first, end, kOrbitScanStepDays, [&found](double t, bool rising) {
        found.push_back(OrbitTurn{t, rising, 0.0});
    });
    return found;
}

std::vector<OrbitTurn> declination_extremes_between(double first, double end) {
    std::vector<OrbitTurn> found;
    const auto declination = [](double t) { return moon_apparent_place(t).declination; };
    each_turning_point(declination, first, end, kOrbitScanStepDays,
                       [&found, &declination](double t, bool maximum) {
                           found.push_back(OrbitTurn{t, maximum, declination(t)});
                       });
    return found;
}

}  // namespace lunari
