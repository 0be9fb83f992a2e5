// SPDX-License-Identifier: MIT
// lunari_js_orbit: the orbit's events of [from, to) (Dates' milliseconds,
// judged in TT) through lunari::apsides (which 0), nodes (1) or
// declination_extremes (2), one row each: the kind (0 perigee, 1 apogee,
// 2 ascending node, 3 descending node, 4 northern extreme, 5 southern
// extreme), the instant's milliseconds, its Julian day of TT, and the
// distance (km) or the declination (degrees), 0 for a node. Returns the
// status.
//
// lunari_js_marked_phases: the month listing of `count` months from
// month/year (the precise phases, UTC, the proleptic Gregorian calendar,
// as the command's JSON) with --supermoons' rule (0 none, 1 closeness, 2
// nearer than km) and --moon-names (southern: the March equinox's), one
// LUNARI_JS_MARKED row a line; lunari_js_marked_name(i) the full moon
// name of line i (a static string) or 0.
#include "lunari/orbit.hpp"

#include <emscripten/emscripten.h>

#include <vector>

#include "records.hpp"

namespace {

void append(std::vector<double>& out, int kind, const lunari::Instant& t, double figure) {
    out.push_back(kind);
    out.push_back(lunari_js::ms_of(t));
    out.push_back(t.tt());
    out.push_back(figure);
}

// The full moon names of the last listing, a line each.
std::vector<const char*>& marked_names() {
    static std::vector<const char*> names;
    return names;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_orbit(int which, double from_ms, double to_ms) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    const lunari::Result<lunari_js::Window> window = lunari_js::window_of_ms(from_ms, to_ms);
    if (!window) return static_cast<int>(window.status);
    const lunari::Instant& from = window.value.from;
    const lunari::Instant& to = window.value.to;
    if (which == 0) {
        const auto found = lunari::apsides(from, to);
        if (!found) return static_cast<int>(found.status);
        for (const lunari::Apsis& a : found.value) {
            append(out, a.kind == lunari::Apsis::Kind::kPerigee ? 0 : 1, a.time, a.distance_km);
        }
    } else if (which == 1) {
        const auto found = lunari::nodes(from, to);
        if (!found) return static_cast<int>(found.status);
        for (const lunari::NodeCrossing& n : found.value) {
            append(out, n.kind == lunari::NodeCrossing::Kind::kAscending ? 2 : 3, n.time, 0.0);
        }
    } else {
        const auto found = lunari::declination_extremes(from, to);
        if (!found) return static_cast<int>(found.status);
        for (const lunari::DeclinationExtreme& d : found.value) {
            append(out, d.kind == lunari::DeclinationExtreme::Kind::kNorthern ? 4 : 5, d.time,
                   d.declination_deg);
        }
    }
    return 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_marked_phases(int month, int year, int count,
                                                            int rule, double km, int names,
                                                            int southern) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    marked_names().clear();
    if (count < 0 || count > lunari::kListingMaxMonths || rule < 0 || rule > 2) {
        return static_cast<int>(lunari::Status::kInvalidArgument);
    }
    lunari::ListingRequest request;
    request.supermoons = rule == 1   ? lunari::SupermoonRule::kCloseness
                         : rule == 2 ? lunari::SupermoonRule::kDistance
                                     : lunari::SupermoonRule::kNone;
    request.supermoon_km = km;
    request.moon_names = names != 0;
    request.southern = southern != 0;
    std::vector<lunari::ListingPhase> lines(
        static_cast<std::size_t>(lunari::month_listing_capacity(count)));
    const lunari::Result<int> n = lunari::month_listing(month, year, count, request, lines.data(),
                                                        static_cast<int>(lines.size()));
    if (!n) return static_cast<int>(n.status);
    for (int i = 0; i < n.value; ++i) {
        lunari_js::append_marked(out, lines[static_cast<std::size_t>(i)]);
        marked_names().push_back(lines[static_cast<std::size_t>(i)].full_moon_name);
    }
    return 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* lunari_js_marked_name(int i) {
    const std::vector<const char*>& names = marked_names();
    return i >= 0 && static_cast<std::size_t>(i) < names.size() ? names[static_cast<std::size_t>(i)]
                                                                : nullptr;
}
