// SPDX-License-Identifier: MIT
// apsides, nodes, declination_extremes: the orbit's events of
// orbit/orbit_events.hpp as the API's records.
#include "lunari/orbit.hpp"

#include <vector>

#include "api/phase_search.hpp"
#include "astronomical_constants.hpp"
#include "numerics_guard.hpp"
#include "orbit/orbit_events.hpp"

namespace lunari {

namespace {

// The window judged, then each turn found in it made a record by `make`.
template <class Record, class Find, class Make>
Result<std::vector<Record>> orbit_records(const Instant& from, const Instant& to, Find find,
                                          Make make) {
    Result<std::vector<Record>> result;
    // This check looks at each end separately and passes a reversed window, so the order is tested
    // next. A window both reversed and out of range is reported as kOutOfRange.
    if (!window_served(from.tt(), to.tt(), kPreciseFirstJd, kPreciseEndJd)) {
        result.status = Status::kOutOfRange;
        return result;
    }
    if (to < from) {
        result.status = Status::kInvalidArgument;
        return result;
    }
    // Both ends go to the search as TT Julian days, and an empty result is still a success with no
    // records.
    const std::vector<OrbitTurn> turns = find(from.tt(), to.tt());
    result.value.reserve(turns.size());
    for (const OrbitTurn& turn : turns) {
        // The status of from_tt is not read here, so `find` must return only turns whose TT an
        // Instant can hold.
        result.value.push_back(make(turn, Instant::from_tt(turn.tt).value));
    }
    return result;
}

}  // namespace

// These words stand outside the tables of names(), so parse_name() does not read them back.
const char* apsis_name(Apsis::Kind kind) {
    return kind == Apsis::Kind::kPerigee ? "perigee" : "apogee";
}

const char* node_name(NodeCrossing::Kind kind) {
    return kind == NodeCrossing::Kind::kAscending ? "ascending_node" : "descending_node";
}

const char* declination_extreme_name(DeclinationExtreme::Kind kind) {
    return kind == DeclinationExtreme::Kind::kNorthern ? "northern_extreme" : "southern_extreme";
}

Result<std::vector<Apsis>> apsides(const Instant& from, const Instant& to) {
    // Record appears only in the return type and cannot be deduced, so it is named here; the
    // search and the maker are deduced.
    return orbit_records<Apsis>(
        from, to, apsides_between, [](const OrbitTurn& turn, const Instant& t) {
            // For distance the upper turn is the farthest point, hence the apogee, and the turn's
            // value is passed on as found.
            return Apsis{turn.upper ? Apsis::Kind::kApogee : Apsis::Kind::kPerigee, t, turn.value};
        });
}

Result<std::vector<NodeCrossing>> nodes(const Instant& from, const Instant& to) {
    return orbit_records<NodeCrossing>(
        from, to, nodes_between, [](const OrbitTurn& turn, const Instant& t) {
            // Here `upper` tells the direction of the crossing, and the turn's value is dropped.
            return NodeCrossing{
                turn.upper ? NodeCrossing::Kind::kAscending : NodeCrossing::Kind::kDescending, t};
        });
}

Result<std::vector<DeclinationExtreme>> declination_extremes(const Instant& from,
                                                             const Instant& to) {
    return orbit_records<DeclinationExtreme>(
        from, to, declination_extremes_between, [](const OrbitTurn& turn, const Instant& t) {
            // Unlike the apsis value, this one is an angle, and dividing by kDegree expresses it
            // in degrees.
            return DeclinationExtreme{turn.upper ? DeclinationExtreme::Kind::kNorthern
                                                 : DeclinationExtreme::Kind::kSouthern,
                                      t, turn.value / kDegree};
        });
}

}  // namespace lunari
