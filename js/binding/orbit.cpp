// SPDX-License-Identifier: MIT
// lunari_js_orbit: the orbit's events of [from, to) (Dates' milliseconds,
// judged in TT) through lunari::apsides (which 0), nodes (1) or
// declination_extremes (2), one row each: the kind (0 perigee, 1 apogee,
// 2 ascending node, 3 descending node, 4 northern extreme, 5 southern
// extreme), the instant's milliseconds, its Julian day of TT, and the
// distance (km) or the declination (degrees), 0 for a node. Returns the
// status.
#include "lunari/orbit.hpp"

#include <emscripten/emscripten.h>

#include "records.hpp"

namespace {

void append(std::vector<double>& out, int kind, const lunari::Instant& t, double figure) {
    out.push_back(kind);
    out.push_back(lunari_js::ms_of(t));
    out.push_back(t.tt());
    out.push_back(figure);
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
