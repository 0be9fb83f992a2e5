// SPDX-License-Identifier: MIT
#include "orbit/supermoon.hpp"

#include <cmath>
#include <vector>

#include "ephemeris/moon/moon_position.hpp"
#include "numerics_guard.hpp"
#include "orbit/orbit_events.hpp"

namespace lunari {

namespace {

// The apsides cover the syzygies with this many days to spare: the
// apsides come at most 16 days apart.
constexpr double kApsisMarginDays = 20.0;

}  // namespace

void mark_supermoons(const double* tt, int n, SupermoonRule rule, double kilometres,
                     SupermoonMark* out) {
    if (n <= 0) return;
    std::vector<OrbitTurn> apsides;
    if (rule == SupermoonRule::kCloseness) {
        apsides = apsides_between(tt[0] - kApsisMarginDays, tt[n - 1] + kApsisMarginDays);
    }
    std::size_t next = 0;  // the first apsis after the syzygy
    for (int i = 0; i < n; ++i) {
        SupermoonMark& m = out[i];
        m.distance_km = moon_geometric_distance(tt[i]);
        m.closeness = std::nan("");
        m.supermoon = false;
        m.micromoon = false;
        if (rule == SupermoonRule::kDistance) {
            m.supermoon = m.distance_km < kilometres;
            continue;
        }
        while (next < apsides.size() && apsides[next].tt <= tt[i]) ++next;
        if (next == 0 || next == apsides.size()) continue;  // not reached: the margins
        const OrbitTurn& before = apsides[next - 1];
        const OrbitTurn& after = apsides[next];
        const double apogee = before.upper ? before.value : after.value;
        const double perigee = before.upper ? after.value : before.value;
        m.closeness = (apogee - m.distance_km) / (apogee - perigee);
        m.supermoon = m.closeness >= kSupermoonCloseness;
        m.micromoon = m.closeness <= kMicromoonCloseness;
    }
}

}  // namespace lunari
