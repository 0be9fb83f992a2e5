// SPDX-License-Identifier: MIT
// What the API's moon_events and moon_sky share: the window's judgement
// and the events of a span with their illuminated fractions.
#ifndef LUNARI_API_OBSERVER_API_HPP
#define LUNARI_API_OBSERVER_API_HPP

#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"
#include "observer/observer_frame.hpp"

namespace lunari {

// Days kept inside the years of the theories at both ends of a window:
// the search's margin and the track's nodes.
inline constexpr double kObserverMarginDays = 3.0;

// kInvalidArgument for a place outside valid_place or to < from;
// kOutOfRange for a window leaving the theories' years less the margin.
Status observer_window_status(const Instant& from, const Instant& to, const Place& place);

// The events of [tt_from, tt_to) as the API gives them. Precondition: the
// window judged sound.
MoonEvents observer_moon_events(double tt_from, double tt_to, const ObserverFrame& observer);

}  // namespace lunari

#endif
