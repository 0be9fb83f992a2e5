// SPDX-License-Identifier: MIT
// The records the JavaScript module reads: liblunari's values written as
// rows of doubles into one result buffer in the WebAssembly memory, which
// the module turns into objects (js/package/index.js reads the same
// layouts, field by field in this order). Instants cross as milliseconds
// since 1970-01-01T00:00:00Z, as a JavaScript Date holds them.
#ifndef LUNARI_JS_RECORDS_HPP
#define LUNARI_JS_RECORDS_HPP

#include <string>
#include <vector>

#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"
#include "lunari/svg.hpp"

namespace lunari_js {

// Doubles in each record.
inline constexpr int kEclipseFields = 18;
inline constexpr int kPhaseFields = 7 + 1 + kEclipseFields;
inline constexpr int kMoonFields = 13 + 2 * 7;
inline constexpr int kEventFields = 8;
inline constexpr int kSkyFields = 13;
inline constexpr int kLocalEclipseFields = kEclipseFields + 8 + 11 * 7 + 4 * 5 + 7;

// The instant of a Date's milliseconds (UTC, as POSIX time counts it):
// lunari::Instant::from_utc of its Julian day. kOutOfRange for a non-finite value or outside the
// Instant's years.
lunari::Result<lunari::Instant> instant_of_ms(double ms);

// The window [from, to) of two Dates' milliseconds, each as
// instant_of_ms reads it.
struct Window {
    lunari::Instant from;
    lunari::Instant to;
};
lunari::Result<Window> window_of_ms(double from_ms, double to_ms);

// A place of latitude, longitude (degrees) and height (m).
lunari::Place place_of(double latitude, double longitude, double height);

// The milliseconds of an instant's UTC, to the nearest millisecond.
double ms_of(const lunari::Instant& t);

// The result buffer of the last call: cleared, then appended to.
std::vector<double>& result();

// The text result of the last call that makes one (an SVG document).
void set_text_result(std::string text);
const std::string& text_result();

// kind, time (ms), jd_tt, jd_ut, jd_utc, lunation, k.
void append_phase_core(std::vector<double>& out, const lunari::Phase& p);

// body, type, central, gamma, magnitude, penumbral magnitude, greatest
// (ms), its jd_tt, jd_ut, jd_utc, saros, latitude, longitude, central,
// penumbral, partial and total durations (s), shadow rule.
void append_eclipse(std::vector<double>& out, const lunari::Eclipse& e);

// kind, time (ms), jd_tt, jd_ut, jd_utc, azimuth, altitude, illuminated
// fraction.
void append_event(std::vector<double>& out, const lunari::MoonEvent& e);

}  // namespace lunari_js

#endif
