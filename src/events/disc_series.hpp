// SPDX-License-Identifier: MIT
// disc_series: the lit disc of the Moon (disc_geometry) at many instants of
// a span, from the apparent places computed at a few nodes only.
//
// The full apparent places (ELP/MPP02 and VSOP87, about 2.7 microseconds
// the pair) are computed at nodes kDiscNodeSpacingDays apart; between them
// each coordinate is interpolated by the Lagrange polynomial through the
// kDiscNodeCount nodes about the instant: the Moon's and the Sun's
// apparent ecliptic longitudes (unwrapped), latitudes and distances, and the
// true obliquity, from which the right ascensions and declinations follow
// as apparent_place makes them. Spherical coordinates are interpolated
// rather than rectangular ones: their spectrum holds only the lunar
// inequalities, not the sidereal motion beside them. The Moon's terms too
// fast for the polynomial (disc_fast_terms) are taken out of its
// coordinates at the nodes and added back at the instant.
//
// Nodes 3 days apart, 12 of them about each instant: 135 pairs of places
// for a year's 365 days. Without the fast terms, nodes 1.5 days apart were
// needed for the same (12 of them: 1.4e-7 in the fraction, 7e-4 degrees in
// the bright limb; 2 days and 18 nodes gave 8.7e-7). Error against
// disc_geometry of the full places, measured over -1000..3000
// (tests/events/disc_series_test.cpp, 32,500 instants): the illuminated
// fraction within 1.8e-7, the bright limb within 4e-4 degrees where the
// elongation exceeds one degree.
#ifndef LUNARI_EVENTS_DISC_SERIES_HPP
#define LUNARI_EVENTS_DISC_SERIES_HPP

#include <vector>

#include "events/disc_geometry.hpp"

namespace lunari {

inline constexpr double kDiscNodeSpacingDays = 3.0;
inline constexpr int kDiscNodeCount = 12;  // even: as many nodes each side of the instant

struct DiscNode {
    double moon_longitude;  // unwrapped: each within pi of the node before
    double moon_latitude;
    double moon_distance_km;
    double sun_longitude;  // unwrapped
    double sun_latitude;
    double sun_distance_km;
    double obliquity;  // true
};

struct DiscSeries {
    double first_tt;  // the first node
    std::vector<DiscNode> nodes;
};

// The nodes for instants first_tt..last_tt (TT Julian days), with room for
// the interpolation at both ends. Pure. Precondition: first_tt <= last_tt,
// both within the years -1000..3000. May throw std::bad_alloc.
DiscSeries disc_series(double first_tt, double last_tt);

// The disc at tt, first_tt <= tt <= last_tt of the series, and the two
// interpolated places it is drawn from. The disc is computed from the
// places' unit vectors (the same quantities as disc_geometry's, not its
// bits). Pure.
struct DiscPlaces {
    DiscGeometry disc;
    ApparentPlace moon;
    ApparentPlace sun;
};
DiscPlaces disc_places_at(const DiscSeries& series, double tt);

// disc_places_at(series, tt).disc, the same bits, without the places'
// spherical coordinates. Pure.
DiscGeometry disc_at(const DiscSeries& series, double tt);

}  // namespace lunari

#endif
