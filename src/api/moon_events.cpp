// SPDX-License-Identifier: MIT
// moon_events: moonrise, transit and moonset at a place, for the API.
//
// horizon_events (observer/horizon_events.hpp) on the Moon's track over
// the window with the search's margins; each event's instant made from its
// TT as Instant::from_tt makes it, its illuminated fraction from the
// interpolated geocentric places of the Moon and the Sun (the Sun's track
// has nodes four days apart: its place within a milliarcsecond).
#include <cmath>

#include "api/observer_api.hpp"
#include "api/phase_search.hpp"
#include "astronomical_constants.hpp"
#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"
#include "numerics_guard.hpp"
#include "observer/horizon_events.hpp"

namespace lunari {

const char* moon_event_name(MoonEvent::Kind kind) { return horizon_event_name(kind); }

Status observer_window_status(const Instant& from, const Instant& to, const Place& place) {
    if (!valid_place(place) || to < from) return Status::kInvalidArgument;
    if (!window_served(from.tt(), to.tt(), kPreciseFirstJd + kObserverMarginDays,
                       kPreciseEndJd - kObserverMarginDays)) {
        return Status::kOutOfRange;
    }
    return Status::kOk;
}

MoonEvents observer_moon_events(double tt_from, double tt_to, const ObserverFrame& observer) {
    const SkyTrack moon(SkyBody::kMoon, tt_from - kHorizonSearchMarginDays,
                        tt_to + kHorizonSearchMarginDays, observer);
    const HorizonEvents found = horizon_events(moon, tt_from, tt_to);
    MoonEvents out;
    out.up_at_start = found.up_at_start;
    out.events.reserve(found.events.size());
    if (found.events.empty()) return out;
    const SkyTrack sun_track(SkyBody::kSun, found.events.front().tt, found.events.back().tt,
                             observer);
    for (const HorizonEvent& e : found.events) {
        const GeocentricVector m = moon.geocentric(e.tt);
        const GeocentricVector s = sun_track.geocentric(e.tt);
        const double mv[3] = {m.x, m.y, m.z};
        const double sv[3] = {s.x, s.y, s.z};
        MoonEvent event;
        event.kind = e.kind;
        event.time = Instant::from_tt(e.tt).value;
        event.azimuth_deg = e.azimuth * kDegreesPerRadian;
        event.altitude_deg = e.altitude * kDegreesPerRadian;
        event.illuminated_fraction = illuminated_fraction(mv, sv);
        out.events.push_back(event);
    }
    return out;
}

Result<MoonEvents> moon_events(const Instant& from, const Instant& to, const Place& place) {
    const Status status = observer_window_status(from, to, place);
    if (status != Status::kOk) return {status, {}};
    return {Status::kOk, observer_moon_events(from.tt(), to.tt(), observer_frame(place))};
}

}  // namespace lunari
