// SPDX-License-Identifier: MIT
// lunari_js_moon_events, lunari_js_moon_sky: the observer's functions for
// the JavaScript module. A place crosses as latitude, longitude (degrees)
// and height (m); instants as Dates' milliseconds.
//   lunari_js_moon_events: every rise, transit and set in [from, to), a row
//     each (records.hpp's event row).
//   lunari_js_moon_sky: the Moon at `at` in the place's sky, with the events
//     of the day [day_from, day_to): the sky's record (layout.hpp), then
//     the day's events, rises, transits and sets in time order.
// Return the status.
#include <emscripten/emscripten.h>

#include <algorithm>

#include "records.hpp"

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_moon_events(double from_ms, double to_ms,
                                                          double latitude, double longitude,
                                                          double height) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    const lunari::Result<lunari_js::Window> window = lunari_js::window_of_ms(from_ms, to_ms);
    if (!window) return static_cast<int>(window.status);
    const lunari::Result<lunari::MoonEvents> found = lunari::moon_events(
        window.value.from, window.value.to, lunari_js::place_of(latitude, longitude, height));
    if (!found) return static_cast<int>(found.status);
    out.reserve(found.value.events.size() * lunari_js::kEventFields);
    for (const lunari::MoonEvent& e : found.value.events) lunari_js::append_event(out, e);
    return 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_moon_sky(double at_ms, double latitude,
                                                       double longitude, double height,
                                                       double day_from_ms, double day_to_ms) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    const lunari::Result<lunari::Instant> at = lunari_js::instant_of_ms(at_ms);
    if (!at) return static_cast<int>(at.status);
    const lunari::Result<lunari_js::Window> day = lunari_js::window_of_ms(day_from_ms, day_to_ms);
    if (!day) return static_cast<int>(day.status);
    const lunari::Result<lunari::MoonSky> found = lunari::moon_sky(
        at.value, lunari_js::place_of(latitude, longitude, height), day.value.from, day.value.to);
    if (!found) return static_cast<int>(found.status);
    const lunari::MoonSky& s = found.value;
    lunari_js::append_sky(out, s);
    std::vector<lunari::MoonEvent> events;
    for (const auto* kind : {&s.rise, &s.transit, &s.set}) {
        events.insert(events.end(), kind->begin(), kind->end());
    }
    std::sort(
        events.begin(), events.end(),
        [](const lunari::MoonEvent& a, const lunari::MoonEvent& b) { return a.time < b.time; });
    for (const lunari::MoonEvent& e : events) lunari_js::append_event(out, e);
    return 0;
}
