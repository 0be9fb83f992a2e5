// SPDX-License-Identifier: MIT
// disc_series: the lit disc of the Moon (disc_geometry) at many instants of
// a span, from the apparent places computed at a few nodes only.
//
// The full places (ELP/MPP02 and VSOP87, about 2.7 microseconds the pair)
// are computed at nodes: the Moon's kDiscNodeSpacingDays apart, the Sun's
// and the nutation's kDiscSunNodeSpacingDays apart; between them each
// coordinate is interpolated by the Lagrange polynomial through the
// kDiscNodeCount nodes about the instant: the ecliptic longitudes
// (unwrapped, on the mean equinox of date), latitudes and distances of the
// Moon and the Sun, the nutation in longitude and the true obliquity, from
// which the apparent places follow as apparent_place makes them. Spherical
// coordinates are interpolated rather than rectangular ones: their
// spectrum holds only the inequalities, not the sidereal motion beside
// them. The Moon's terms too fast for the polynomial (disc_fast_terms) are
// taken out of its coordinates at the nodes and added back at the instant.
// The nutation, its terms of 13.7 and 9.1 days followed less closely on
// the Sun's nodes (within some 0.1 arcsecond), is the same for both bodies:
// it turns them together about the ecliptic's pole (or, the obliquity's,
// about the equinox), which leaves the elongation, the phase angle and the
// fraction as they are and moves the bright limb's position angle by about
// as much (0.1 arcsecond, 3e-5 degrees).
//
// The Moon's nodes 3 days apart, the Sun's 4.5 (6 days gave 3.2e-7 in the
// fraction and 3e-3 degrees in the bright limb), 12 of each about each instant:
// 135 and 95 for a year's 365 days. Without the fast terms, nodes
// 1.5 days apart were needed for the same (12 of them: 1.4e-7 in the
// fraction, 7e-4 degrees in the bright limb; 2 days and 18 nodes gave
// 8.7e-7). Error against disc_geometry of the full places, measured over
// -1000..3000 (tests/events/disc_series_test.cpp, 32,500 instants): the
// illuminated fraction within 1.9e-7, the bright limb within 4.3e-4 degrees
// where the elongation exceeds one degree.
#ifndef LUNARI_EVENTS_DISC_SERIES_HPP
#define LUNARI_EVENTS_DISC_SERIES_HPP

#include <vector>

#include "events/disc_geometry.hpp"

namespace lunari {

inline constexpr double kDiscNodeSpacingDays = 3.0;     // the Moon's nodes
inline constexpr double kDiscSunNodeSpacingDays = 4.5;  // the Sun's and the nutation's
inline constexpr int kDiscNodeCount = 12;  // even: as many nodes each side of the instant

// The Moon on the mean ecliptic and equinox of date (moon_place_of_date),
// less the fast terms.
struct DiscMoonNode {
    double longitude;  // unwrapped: each within pi of the node before
    double latitude;
    double distance_km;
};

// The Sun on the mean ecliptic and equinox of date, and the nutation.
struct DiscSunNode {
    double longitude;  // unwrapped
    double latitude;
    double distance_km;
    double nutation_longitude;
    double obliquity;  // true
};

struct DiscSeries {
    double first_tt;  // the Moon's first node
    std::vector<DiscMoonNode> nodes;
    double sun_first_tt;  // the Sun's first node
    std::vector<DiscSunNode> sun_nodes;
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
