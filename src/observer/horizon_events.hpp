// SPDX-License-Identifier: MIT
// horizon_events: the rises, transits and sets of the Moon or the Sun at a
// place, every one in a span of time.
//
// Definitions (the almanacs'), for the body's rise and set; any other
// limit (a point of the disc at an altitude: the Sun's centre at -6, -12,
// -18 degrees for the twilights) is searched the same way:
//   rise, set  the upper limb at a geometric altitude of kHorizonAltitude
//              (-34', the standard refraction at the horizon), the body's
//              topocentric centre then at kHorizonAltitude minus its
//              semidiameter, asin(radius / topocentric distance), with the
//              Moon's mean radius 1737.4 km or the Sun's nominal radius;
//   transit    the upper culmination: topocentric hour angle 0, whatever
//              the altitude (below the horizon too).
//
// Method: the body's track (sky_track.hpp: the full theories at nodes a day
// apart, interpolated). The culminations, upper and lower, are the instants
// of hour angle 0 and 180 degrees, found one after another by the secant
// method (the hour angle grows monotonically, by about 350 degrees a day
// for the Moon). The height of the upper limb above -34', f, is monotonic
// between consecutive extrema, which lie within minutes of the
// culminations: where f at a culmination is farther from 0 than f can
// change between it and the extremum (kExtremumMargin, a bound that holds
// to within a degree of the poles), the culmination stands for the
// extremum; nearer, the extremum itself is found (the root of f', by the
// Illinois method). Between consecutive extrema of opposite signs lies
// exactly one rise or set: first guessed from the hour angle at which the
// declination of the extremum meets the horizon, then found by Newton's
// and the secant method inside the bracket (the Illinois method where a
// step would leave it), to a millisecond. So a grazing pair of a rise and
// a set minutes apart is found, and two rises or sets in one civil day
// are two events. The span gets margins of most of a day at both ends, so
// that an event near an end is found as in the middle.
//
// Limits: those of the theories and of Delta T (an error in Delta T moves
// every event by as much); the latitude within a degree of the poles.
#ifndef LUNARI_OBSERVER_HORIZON_EVENTS_HPP
#define LUNARI_OBSERVER_HORIZON_EVENTS_HPP

#include <vector>

#include "lunari/vocabulary.hpp"
#include "observer/sky_track.hpp"

namespace lunari {

struct HorizonEvent {
    using Kind = HorizonEventKind;
    Kind kind;
    double tt;        // Julian day, TT
    double altitude;  // geometric altitude of the centre, radians
    double azimuth;   // from north through east, radians in [0, 2 pi)
};

struct HorizonEvents {
    std::vector<HorizonEvent> events;  // tt_from <= tt < tt_to, in time order
    bool up_at_start;                  // the upper limb above kHorizonAltitude at tt_from
};

// The height of the upper limb above kHorizonAltitude, radians: positive
// while the body is up by the rise/set rule. Pure.
double upper_limb_height(SkyBody body, const SkyPlace& place);

// Every rise, transit and set in [tt_from, tt_to) (TT Julian days). Pure.
// Precondition: tt_from <= tt_to, both two days inside the years -1000 to
// 3000.
HorizonEvents horizon_events(SkyBody body, double tt_from, double tt_to,
                             const ObserverFrame& observer);

// The span of a track for horizon_events(track, tt_from, tt_to): the track
// must be made for [tt_from - kHorizonSearchMarginDays, tt_to +
// kHorizonSearchMarginDays].
inline constexpr double kHorizonSearchMarginDays = 2.0;

// The same search on a track made by the caller.
HorizonEvents horizon_events(const SkyTrack& track, double tt_from, double tt_to);

// The crossings of one limit (sky_track.hpp: a point of the disc at an
// altitude), rises and sets alone, in time order.
struct LimitCrossings {
    HorizonRule limit;
    std::vector<HorizonEvent> events;  // kRise and kSet, tt_from <= tt < tt_to
    bool above_at_start;               // the limit's point above its altitude at tt_from
};

// The upper transits and the crossings of several limits at once (the
// Sun's horizon and its twilights), the culminations found once for all.
struct HorizonCrossings {
    std::vector<HorizonEvent> transits;  // tt_from <= tt < tt_to, in time order
    std::vector<LimitCrossings> limits;  // in the order of `limits`
};

// Every transit, and every crossing of each limit, in [tt_from, tt_to),
// on a track made as for horizon_events. Pure. Each limit's crossings are
// those horizon_events finds for it: for the body's rise_set_rule, the
// same bits.
HorizonCrossings horizon_crossings(const SkyTrack& track, double tt_from, double tt_to,
                                   const std::vector<HorizonRule>& limits);

}  // namespace lunari

#endif
