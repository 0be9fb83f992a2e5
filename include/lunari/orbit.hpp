// SPDX-License-Identifier: MIT
// The Moon's orbit seen from the Earth's centre: perigees and apogees, the
// crossings of the ecliptic (the nodes), and each month's greatest
// northern and southern declination.
//
//   apsides               the extrema of the geometric geocentric distance
//                         of the centres (no light time), from ELP/MPP02;
//   nodes                 the instants at which the geocentric apparent
//                         ecliptic latitude of date crosses 0;
//   declination_extremes  the extrema of the geocentric apparent
//                         declination on the true equator of date.
//
// Windows are judged by TT, as Instants compare: every event with from <=
// time < to, in time order. kOutOfRange unless from and to lie within
// kPreciseFirstJd..kPreciseEndJd (TT: the years -1000 to 3000; the search
// looks a few days beyond the window, where the theories still hold);
// kInvalidArgument when to < from.
//
// Against the Swiss Ephemeris (tests/accuracy/orbit_swe_test.cpp, figures
// in docs/orbit.md): the apsides' instants within seconds and their
// distances within 0.1 km, the nodes within seconds, the extremes of
// declination within a thousandth of a degree and a minute.
// Cost: a few hundred evaluations of the Moon a month (see bench/).
#ifndef LUNARI_ORBIT_HPP
#define LUNARI_ORBIT_HPP

#include <vector>

#include "lunari/instant.hpp"

namespace lunari {

struct Apsis {
    enum class Kind { kPerigee, kApogee };
    Kind kind;
    Instant time;
    double distance_km;  // the Earth's centre to the Moon's, geometric
};

struct NodeCrossing {
    enum class Kind { kAscending, kDescending };  // south to north, north to south
    Kind kind;
    Instant time;
};

struct DeclinationExtreme {
    enum class Kind { kNorthern, kSouthern };
    Kind kind;
    Instant time;
    double declination_deg;  // apparent, true equator and equinox of date
};

// "perigee", "apogee"; "ascending_node", "descending_node";
// "northern_extreme", "southern_extreme": the names JSON gives them.
LUNARI_API const char* apsis_name(Apsis::Kind kind);
LUNARI_API const char* node_name(NodeCrossing::Kind kind);
LUNARI_API const char* declination_extreme_name(DeclinationExtreme::Kind kind);

LUNARI_API Result<std::vector<Apsis>> apsides(const Instant& from, const Instant& to);
LUNARI_API Result<std::vector<NodeCrossing>> nodes(const Instant& from, const Instant& to);
LUNARI_API Result<std::vector<DeclinationExtreme>> declination_extremes(const Instant& from,
                                                                        const Instant& to);

}  // namespace lunari

#endif
