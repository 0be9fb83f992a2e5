// SPDX-License-Identifier: MIT
// orbit_events: the turning points of the Moon's orbit seen from the
// Earth's centre, as Julian days of TT.
//
//   apsides       the extrema of the geometric geocentric distance of the
//                 centres (moon_geometric_distance: the ELP/MPP02 distance
//                 series at the instant, no light time): a minimum is a
//                 perigee, a maximum an apogee;
//   nodes         the instants at which the Moon's geocentric apparent
//                 ecliptic latitude of date (moon_apparent_place) crosses
//                 0: ascending from south to north, descending the other
//                 way;
//   declination   the extrema of the geocentric apparent declination (true
//                 equator and equinox of date): the greatest northern and
//                 southern declination of each month.
//
// Found by orbit_search.hpp: a scan every kOrbitScanStepDays (3 days for
// the declination), well below the 12 days and more between two apsides,
// nodes or extremes of declination, of the leading terms of the distance
// and the latitude (moon_position.hpp: within 400 km and 90 arcseconds)
// and of the declination itself, refined on the full quantity to a few
// milliseconds. The figures' limits are
// those of the theories (apparent_place.hpp); tests/accuracy measures the
// instants and values against the Swiss Ephemeris.
#ifndef LUNARI_ORBIT_ORBIT_EVENTS_HPP
#define LUNARI_ORBIT_ORBIT_EVENTS_HPP

#include <vector>

namespace lunari {

inline constexpr double kOrbitScanStepDays = 2.0;
inline constexpr double kOrbitDeclinationScanStepDays = 3.0;

// A turning point or crossing: its TT instant, whether it is the upper
// kind (an apogee, an ascending node, a northern extreme), and its value
// (the distance in km, 0 for a node, the declination in radians).
struct OrbitTurn {
    double tt;
    bool upper;
    double value;
};

// Those whose instants fall in [first, end), TT Julian days, in time order.
// Pure. Precondition: first and end within years -1000..3000 (the scan
// looks 2 kOrbitScanStepDays and more beyond them).
std::vector<OrbitTurn> apsides_between(double first, double end);
std::vector<OrbitTurn> nodes_between(double first, double end);
std::vector<OrbitTurn> declination_extremes_between(double first, double end);

}  // namespace lunari

#endif
