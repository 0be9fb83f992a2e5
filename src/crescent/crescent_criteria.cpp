// SPDX-License-Identifier: MIT
#include "crescent/crescent_criteria.hpp"

#include <algorithm>
#include <iterator>

#include "numerics_guard.hpp"

namespace lunari {

namespace {

// The cubic both criteria share but for its constant term, by Horner's
// rule: -0.1018 W^3 + 0.7319 W^2 - 6.3226 W.
double width_cubic(double w) { return ((-0.1018 * w + 0.7319) * w - 6.3226) * w; }

constexpr double kYallopConstant = 11.8371;
constexpr double kOdehConstant = 7.1651;

struct ZoneEdge {
    double above;  // the zone holds values above (Yallop) or at and above (Odeh) this
    char zone;
};

constexpr ZoneEdge kYallopEdges[] = {
    {0.216, 'A'}, {-0.014, 'B'}, {-0.160, 'C'}, {-0.232, 'D'}, {-0.293, 'E'},
};
constexpr ZoneEdge kOdehEdges[] = {{5.65, 'A'}, {2.00, 'B'}, {-0.96, 'C'}};

}  // namespace

double yallop_q(double arcv_geocentric_deg, double width_arcmin) {
    return (arcv_geocentric_deg - (kYallopConstant + width_cubic(width_arcmin))) / 10.0;
}

double odeh_v(double arcv_topocentric_deg, double width_arcmin) {
    return arcv_topocentric_deg - (width_cubic(width_arcmin) + kOdehConstant);
}

char yallop_zone(double q) {
    const ZoneEdge* const edge = std::find_if(std::begin(kYallopEdges), std::end(kYallopEdges),
                                              [q](const ZoneEdge& e) { return q > e.above; });
    return edge != std::end(kYallopEdges) ? edge->zone : 'F';
}

char odeh_zone(double v) {
    const ZoneEdge* const edge = std::find_if(std::begin(kOdehEdges), std::end(kOdehEdges),
                                              [v](const ZoneEdge& e) { return v >= e.above; });
    return edge != std::end(kOdehEdges) ? edge->zone : 'D';
}

bool yallop_naked_eye(char zone) { return zone == 'A' || zone == 'B'; }
bool odeh_naked_eye(char zone) { return zone == 'A'; }

}  // namespace lunari
