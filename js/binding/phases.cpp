// SPDX-License-Identifier: MIT
// lunari_js_phases: the phases of [from, to) (Dates' milliseconds, judged
// in UTC) through lunari::phases, each row a phase's record (layout.hpp),
// a flag and its eclipse's record (zeros when it has none). Returns the
// status.
#include <emscripten/emscripten.h>

#include "records.hpp"

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_phases(double from_ms, double to_ms, int precise,
                                                     int eclipses, int shadow_rule) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    const lunari::Result<lunari_js::Window> window = lunari_js::window_of_ms(from_ms, to_ms);
    if (!window) return static_cast<int>(window.status);
    lunari::PhaseOptions options;
    options.model = precise ? lunari::Model::kPrecise : lunari::Model::kClassic;
    options.scale = lunari::Scale::kUtc;
    options.eclipses = eclipses != 0;
    options.shadow_rule = static_cast<lunari::ShadowRule>(shadow_rule);
    const lunari::Result<std::vector<lunari::Phase>> found =
        lunari::phases(window.value.from, window.value.to, options);
    if (!found) return static_cast<int>(found.status);
    out.reserve(found.value.size() * lunari_js::kPhaseFields);
    for (const lunari::Phase& p : found.value) {
        lunari_js::append_phase_core(out, p);
        out.push_back(p.eclipse ? 1.0 : 0.0);
        if (p.eclipse) {
            lunari_js::append_eclipse(out, *p.eclipse);
        } else {
            out.insert(out.end(), lunari_js::kEclipseFields, 0.0);
        }
    }
    return 0;
}
