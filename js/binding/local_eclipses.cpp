// SPDX-License-Identifier: MIT
// lunari_js_local_eclipses: the eclipses whose greatest falls in [from,
// to) with each as the place sees it (lunari::eclipses with a place), a
// row each: the eclipse's record, then the place's own figures, its
// contacts, its risings and its visible maximum (layout.hpp, in its
// order). Returns the
// status.
#include <emscripten/emscripten.h>

#include "records.hpp"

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
        lunari_js::append_local(out, l);
#define LUNARI_JS_APPEND_CONTACT(name) lunari_js::append_contact(out, l.name);
#define LUNARI_JS_APPEND_INSTANT(name) lunari_js::append_instant(out, l.name);
        LUNARI_JS_CONTACTS(LUNARI_JS_APPEND_CONTACT)
        LUNARI_JS_RISINGS(LUNARI_JS_APPEND_INSTANT)
#undef LUNARI_JS_APPEND_INSTANT
#undef LUNARI_JS_APPEND_CONTACT
        lunari_js::append_visible_maximum(out, l.visible_maximum);
    }
    return 0;
}
