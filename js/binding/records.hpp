// SPDX-License-Identifier: MIT
// The records the JavaScript module reads: liblunari's values written as
// rows of doubles into one result buffer in the WebAssembly memory, which
// the module turns into objects. Their fields are described once, in
// layout.hpp: the append functions write them, and lunari_js_layout gives
// the module their names in order. Instants cross as milliseconds since
// 1970-01-01T00:00:00Z, as a JavaScript Date holds them.
#ifndef LUNARI_JS_RECORDS_HPP
#define LUNARI_JS_RECORDS_HPP

#include <optional>
#include <string>
#include <vector>

#include "layout.hpp"
#include "lunari/crescent.hpp"
#include "lunari/listing.hpp"
#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"
#include "lunari/svg.hpp"

namespace lunari_js {

// Doubles in each record.
#define LUNARI_JS_ONE(name, value) +1
inline constexpr int kPhaseCoreFields = 0 LUNARI_JS_PHASE(LUNARI_JS_ONE);
inline constexpr int kEclipseFields = 0 LUNARI_JS_ECLIPSE(LUNARI_JS_ONE);
inline constexpr int kPhaseFields = kPhaseCoreFields + 1 + kEclipseFields;
inline constexpr int kEventFields = 0 LUNARI_JS_EVENT(LUNARI_JS_ONE);
inline constexpr int kSkyFields = 0 LUNARI_JS_SKY(LUNARI_JS_ONE);
inline constexpr int kInstantFields = 0 LUNARI_JS_INSTANT(LUNARI_JS_ONE);
inline constexpr int kContactFields = 0 LUNARI_JS_CONTACT(LUNARI_JS_ONE);
inline constexpr int kSyzygyFields = 0 LUNARI_JS_SYZYGY(LUNARI_JS_ONE);
#define LUNARI_JS_PAIR_ONE(name, member) +1
inline constexpr int kCrescentFields =
    (0 LUNARI_JS_CRESCENT(LUNARI_JS_ONE)) +
    kInstantFields * (0 LUNARI_JS_CRESCENT_INSTANTS(LUNARI_JS_PAIR_ONE));
#undef LUNARI_JS_PAIR_ONE
#define LUNARI_JS_MEMBER_ONE(name) +1
inline constexpr int kVisibleMaximumFields = 0 LUNARI_JS_VISIBLE_MAXIMUM(LUNARI_JS_ONE);
inline constexpr int kLocalEclipseFields =
    kEclipseFields + (0 LUNARI_JS_LOCAL(LUNARI_JS_ONE)) +
    kContactFields * (0 LUNARI_JS_CONTACTS(LUNARI_JS_MEMBER_ONE)) +
    kInstantFields * (0 LUNARI_JS_RISINGS(LUNARI_JS_MEMBER_ONE)) + kVisibleMaximumFields;
#undef LUNARI_JS_MEMBER_ONE
#undef LUNARI_JS_ONE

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
// The same of a Julian day in UTC (UT before 1972).
double ms_of_jd(double jd_utc);

// The result buffer of the last call: cleared, then appended to.
std::vector<double>& result();

// The text result of the last call that makes one (an SVG document).
void set_text_result(std::string text);
const std::string& text_result();

// The zone the module gives for the call (Module.lunariZone, over Intl):
// the offset and abbreviation at each instant asked for.
const lunari::ZoneRule& module_zone();

// Each appends its record's fields, as layout.hpp lists them.
void append_phase_core(std::vector<double>& out, const lunari::Phase& r);
void append_eclipse(std::vector<double>& out, const lunari::Eclipse& r);
void append_event(std::vector<double>& out, const lunari::MoonEvent& r);
void append_moon(std::vector<double>& out, const lunari::Moon& r);
void append_sky(std::vector<double>& out, const lunari::MoonSky& r);
void append_marked(std::vector<double>& out, const lunari::ListingPhase& r);
void append_local(std::vector<double>& out, const lunari::LocalEclipse& r);
// The evening's own figures only (its instants: append_instant).
void append_crescent(std::vector<double>& out, const lunari::CrescentEvening& r);
void append_syzygy(std::vector<double>& out, const lunari::ListingPhase& r);
// Zeros when absent.
void append_instant(std::vector<double>& out, const std::optional<lunari::Instant>& r);
void append_contact(std::vector<double>& out, const std::optional<lunari::EclipseContact>& r);
void append_visible_maximum(std::vector<double>& out,
                            const std::optional<lunari::LocalEclipse::VisibleMaximum>& r);

// The names of every record's fields, in order: "record:name,name,...;"
// for phase, eclipse, event, moon, sky, local, instant, contact and
// visible (a visible maximum), crescent (an evening's own figures),
// syzygy (a new or full moon with its distance), then
// "crescentInstants:" with the evening's instants in row order, and
// "contacts:" and "risings:" with the members of a local eclipse in row
// order.
const char* layout_names();

}  // namespace lunari_js

#endif
