// SPDX-License-Identifier: MIT
// lunari_js_crescent_evenings: the evenings after every new moon in
// [from, to) at a place (lunari::crescent_evenings), a row each: the
// evening's own figures, then its conjunction, sunset, moonset and best
// time (layout.hpp's crescent and crescentInstants, in their order), each
// instant zeros where the evening's state gives none. criterion: 0 Odeh,
// 1 Yallop; with a zone (zoned != 0) the evenings are dated by the module's
// zone (Module.lunariZone). Returns the status.
#include <emscripten/emscripten.h>

#include <optional>

#include "records.hpp"

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_crescent_evenings(double from_ms, double to_ms,
                                                                double latitude, double longitude,
                                                                double height, int criterion,
                                                                int zoned) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    const lunari::Result<lunari_js::Window> window = lunari_js::window_of_ms(from_ms, to_ms);
    if (!window) return static_cast<int>(window.status);
    const lunari::Result<std::vector<lunari::CrescentEvening>> found = lunari::crescent_evenings(
        window.value.from, window.value.to, lunari_js::place_of(latitude, longitude, height),
        criterion == 1 ? lunari::CrescentCriterion::kYallop : lunari::CrescentCriterion::kOdeh,
        zoned ? &lunari_js::module_zone() : nullptr);
    if (!found) return static_cast<int>(found.status);
    out.reserve(found.value.size() * lunari_js::kCrescentFields);
    using State = lunari::CrescentState;
    for (const lunari::CrescentEvening& e : found.value) {
        const bool judged = e.state == State::kJudged;
        const auto when = [](bool present, const lunari::Instant& t) {
            return present ? std::optional<lunari::Instant>(t) : std::nullopt;
        };
        lunari_js::append_crescent(out, e);
        lunari_js::append_instant(out, e.conjunction);
        lunari_js::append_instant(out, when(e.state != State::kNoSunset, e.sunset));
        lunari_js::append_instant(out, when(judged || e.state == State::kMoonSetsFirst, e.moonset));
        lunari_js::append_instant(out, when(judged, e.best_time));
    }
    return 0;
}
