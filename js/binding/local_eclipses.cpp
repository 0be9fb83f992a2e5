// SPDX-License-Identifier: MIT
// lunari_js_local_eclipses: the eclipses whose greatest falls in [from,
// to) with each as the place sees it (lunari::eclipses with a place), a
// row each: the eclipse's (records.hpp), then the place's: eclipsed, type,
// magnitude, obscuration, diameter ratio, visible, whether the Delta T
// uncertainty is stated and its value (s); the contacts c1, c2, c3, c4, p1,
// u1, u2, u3, u4, p4 and the maximum, each present, time (ms), jd_tt,
// jd_ut, jd_utc, altitude, azimuth; sunrise, sunset, moonrise, moonset,
// each present, time (ms), jd_tt, jd_ut, jd_utc; the visible maximum,
// present, time (ms), jd_tt, jd_ut, jd_utc, magnitude, obscuration.
// Returns the status.
#include <emscripten/emscripten.h>

#include <optional>

#include "records.hpp"

namespace {

void append_instant(std::vector<double>& out, const std::optional<lunari::Instant>& t) {
    if (!t) {
        out.insert(out.end(), 5, 0.0);
        return;
    }
    out.insert(out.end(), {1.0, lunari_js::ms_of(*t), t->tt(), t->ut(), t->utc()});
}

void append_contact(std::vector<double>& out, const std::optional<lunari::EclipseContact>& c) {
    append_instant(out, c ? std::optional<lunari::Instant>(c->time) : std::nullopt);
    out.push_back(c ? c->altitude_deg : 0.0);
    out.push_back(c ? c->azimuth_deg : 0.0);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_local_eclipses(double from_ms, double to_ms,
                                                             int shadow_rule, double latitude,
                                                             double longitude, double height) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    const lunari::Result<lunari_js::Window> window = lunari_js::window_of_ms(from_ms, to_ms);
    if (!window) return static_cast<int>(window.status);
    const lunari::Result<std::vector<lunari::Eclipse>> found = lunari::eclipses(
        window.value.from, window.value.to, lunari_js::place_of(latitude, longitude, height),
        static_cast<lunari::ShadowRule>(shadow_rule));
    if (!found) return static_cast<int>(found.status);
    out.reserve(found.value.size() * lunari_js::kLocalEclipseFields);
    for (const lunari::Eclipse& e : found.value) {
        lunari_js::append_eclipse(out, e);
        const lunari::LocalEclipse l = e.local.value_or(lunari::LocalEclipse{});
        out.insert(out.end(),
                   {l.eclipsed ? 1.0 : 0.0, static_cast<double>(l.type), l.magnitude, l.obscuration,
                    l.diameter_ratio, l.visible ? 1.0 : 0.0, l.delta_t_uncertainty_s ? 1.0 : 0.0,
                    l.delta_t_uncertainty_s.value_or(0.0)});
        for (const auto* c :
             {&l.c1, &l.c2, &l.c3, &l.c4, &l.p1, &l.u1, &l.u2, &l.u3, &l.u4, &l.p4, &l.maximum}) {
            append_contact(out, *c);
        }
        for (const auto* t : {&l.sunrise, &l.sunset, &l.moonrise, &l.moonset}) {
            append_instant(out, *t);
        }
        const auto& seen = l.visible_maximum;
        append_instant(out, seen ? std::optional<lunari::Instant>(seen->time) : std::nullopt);
        out.push_back(seen ? seen->magnitude : 0.0);
        out.push_back(seen ? seen->obscuration : 0.0);
    }
    return 0;
}
