// SPDX-License-Identifier: MIT
// The Sun's functions for the JavaScript module; a place crosses as
// latitude, longitude (degrees) and height (m), instants as Dates'
// milliseconds, each record as layout.hpp describes it.
//   lunari_js_sun_events: every sunrise, noon, sunset and twilight in
//     [from, to), a sunEvent row each;
//   lunari_js_dark_hours: the dark intervals of [from, to), a dark row each;
//   lunari_js_seasons, lunari_js_solar_terms: the equinoxes and solstices,
//     or the 24 terms, in [from, to), a season or solarTerm row each;
//   lunari_js_sun: the Sun at `at` in the place's sky, a sunSky row.
// Return the status. lunari_js_solar_term_name: the term's English name,
// or with pinyin != 0 its pinyin (a static C string).
#include <emscripten/emscripten.h>

#include <vector>

#include "records.hpp"

namespace {

using lunari_js::ms_of;

#define LUNARI_JS_VALUE(name, value) value,

void append(std::vector<double>& out, const lunari::SunEvent& r) {
    out.insert(out.end(), {LUNARI_JS_SUN_EVENT(LUNARI_JS_VALUE)});
}

void append(std::vector<double>& out, const lunari::SolarTerm& r) {
    out.insert(out.end(), {LUNARI_JS_SOLAR_TERM(LUNARI_JS_VALUE)});
}

void append(std::vector<double>& out, const lunari::Season& r) {
    out.insert(out.end(), {LUNARI_JS_SEASON(LUNARI_JS_VALUE)});
}

void append(std::vector<double>& out, const lunari::DarkInterval& r) {
    out.insert(out.end(), {LUNARI_JS_DARK(LUNARI_JS_VALUE)});
}

void append(std::vector<double>& out, const lunari::SunSky& r) {
    out.insert(out.end(), {LUNARI_JS_SUN_SKY(LUNARI_JS_VALUE)});
}

#undef LUNARI_JS_VALUE

// The rows of a list found over the window [from_ms, to_ms).
template <typename Find, typename Rows>
int rows_of(double from_ms, double to_ms, Find find, Rows rows) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    const lunari::Result<lunari_js::Window> window = lunari_js::window_of_ms(from_ms, to_ms);
    if (!window) return static_cast<int>(window.status);
    const auto found = find(window.value.from, window.value.to);
    if (!found) return static_cast<int>(found.status);
    for (const auto& r : rows(found.value)) append(out, r);
    return 0;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_sun_events(double from_ms, double to_ms,
                                                         double latitude, double longitude,
                                                         double height) {
    const lunari::Place place = lunari_js::place_of(latitude, longitude, height);
    return rows_of(
        from_ms, to_ms,
        [&](const lunari::Instant& from, const lunari::Instant& to) {
            return lunari::sun_events(from, to, place);
        },
        [](const lunari::SunEvents& s) -> const std::vector<lunari::SunEvent>& {
            return s.events;
        });
}

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_dark_hours(double from_ms, double to_ms,
                                                         double latitude, double longitude,
                                                         double height) {
    const lunari::Place place = lunari_js::place_of(latitude, longitude, height);
    return rows_of(
        from_ms, to_ms,
        [&](const lunari::Instant& from, const lunari::Instant& to) {
            return lunari::dark_hours(from, to, place);
        },
        [](const lunari::DarkHours& d) -> const std::vector<lunari::DarkInterval>& {
            return d.intervals;
        });
}

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_seasons(double from_ms, double to_ms) {
    return rows_of(from_ms, to_ms, lunari::seasons,
                   [](const std::vector<lunari::Season>& s) -> const std::vector<lunari::Season>& {
                       return s;
                   });
}

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_solar_terms(double from_ms, double to_ms) {
    return rows_of(
        from_ms, to_ms, lunari::solar_terms,
        [](const std::vector<lunari::SolarTerm>& s) -> const std::vector<lunari::SolarTerm>& {
            return s;
        });
}

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_sun(double at_ms, double latitude, double longitude,
                                                  double height) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    const lunari::Result<lunari::Instant> at = lunari_js::instant_of_ms(at_ms);
    if (!at) return static_cast<int>(at.status);
    const lunari::Result<lunari::SunSky> found =
        lunari::sun(at.value, lunari_js::place_of(latitude, longitude, height));
    if (!found) return static_cast<int>(found.status);
    append(out, found.value);
    return 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* lunari_js_solar_term_name(int index, int pinyin) {
    return pinyin != 0 ? lunari::solar_term_pinyin(index) : lunari::solar_term_name(index);
}
