// SPDX-License-Identifier: MIT
// lunari_js_eclipses: the eclipses whose greatest falls in [from, to)
// (Dates' milliseconds) through lunari::eclipses, one row each
// (records.hpp). Returns the status.
#include <emscripten/emscripten.h>

#include "records.hpp"

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_eclipses(double from_ms, double to_ms,
                                                       int shadow_rule) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    const lunari::Result<lunari_js::Window> window = lunari_js::window_of_ms(from_ms, to_ms);
    if (!window) return static_cast<int>(window.status);
    const lunari::Result<std::vector<lunari::Eclipse>> found = lunari::eclipses(
        window.value.from, window.value.to, static_cast<lunari::ShadowRule>(shadow_rule));
    if (!found) return static_cast<int>(found.status);
    out.reserve(found.value.size() * lunari_js::kEclipseFields);
    for (const lunari::Eclipse& e : found.value) lunari_js::append_eclipse(out, e);
    return 0;
}
