// SPDX-License-Identifier: MIT
// moon_at: the Moon's state at an instant, for the API.
//
// moon_state_at (events/moon_state.hpp) at t.tt(), its struct copied into
// Moon; the principal phases either side become Phase values made from
// their TT instants as phases() makes them, so that they are bit for bit
// the ones the listing and the command print.
#include "api/phase_search.hpp"
#include "events/moon_state.hpp"
#include "lunari/lunari.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

Phase phase_of(const PrincipalPhase& phase) { return make_phase(phase.k, phase.tt); }

}  // namespace

Result<Moon> moon_at(const Instant& t) {
    if (!instant_served(t.tt(), kPreciseFirstJd, kPreciseEndJd)) return {Status::kOutOfRange, {}};
    const MoonState s = moon_state_at(t.tt(), t.delta_t());
    // The phases either side are served too, or the Moon is not.
    if (!instant_served(s.previous.tt, kPreciseFirstJd, kPreciseEndJd) ||
        !instant_served(s.next.tt, kPreciseFirstJd, kPreciseEndJd)) {
        return {Status::kOutOfRange, {}};
    }
    return {Status::kOk, Moon{t, s.name, s.illuminated_fraction, s.phase_angle_deg,
                              s.elongation_deg, s.longitude_difference_deg, s.age_days,
                              s.distance_km, s.diameter_arcmin, s.bright_limb_deg, s.waxing,
                              phase_of(s.previous), phase_of(s.next), s.libration.longitude_deg,
                              s.libration.latitude_deg, s.libration.axis_position_angle_deg}};
}

}  // namespace lunari
