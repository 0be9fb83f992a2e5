// SPDX-License-Identifier: MIT
// supermoon: the Moon's distance at new and full moons, and which of them
// are supermoons and micromoons.
//
// The distance is the geometric distance of the centres at the true
// syzygy (moon_geometric_distance at the precise instant), the quantity
// whose extrema are the apsides of orbit_events.hpp. Two rules:
//   closeness  for the two consecutive apsides that bracket the syzygy
//              (one a perigee, the other an apogee), closeness =
//              (D_apogee - D) / (D_apogee - D_perigee): a supermoon at
//              closeness >= 0.90, a micromoon at closeness <= 0.10;
//   distance   a supermoon nearer than a given distance (360,000 km is a
//              common popular rule); no micromoons.
#ifndef LUNARI_ORBIT_SUPERMOON_HPP
#define LUNARI_ORBIT_SUPERMOON_HPP

#include "lunari/vocabulary.hpp"

namespace lunari {

inline constexpr double kSupermoonCloseness = 0.90;
inline constexpr double kMicromoonCloseness = 0.10;

struct SupermoonMark {
    double distance_km;
    double closeness;  // the closeness rule's; NaN under the distance rule
    bool supermoon;
    bool micromoon;
};

// The marks of n syzygies at TT instants tt[0..n), in time order, under
// `rule` (kilometres: the distance rule's limit), written to out[0..n).
// The apsides are searched once, from 20 days before the first to 20 days
// after the last. Pure. Precondition: rule is not kNone; the instants
// within years -1000..3000.
void mark_supermoons(const double* tt, int n, SupermoonRule rule, double kilometres,
                     SupermoonMark* out);

}  // namespace lunari

#endif
