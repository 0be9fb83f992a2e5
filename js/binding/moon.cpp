// SPDX-License-Identifier: MIT
// lunari_js_moon: the Moon at an instant (a Date's milliseconds) through
// lunari::moon_at, one row: the Moon's record, then the previous and the
// next phase's (layout.hpp). Returns the status.
#include <emscripten/emscripten.h>

#include "records.hpp"

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_moon(double at_ms) {
    std::vector<double>& out = lunari_js::result();
    out.clear();
    const lunari::Result<lunari::Instant> at = lunari_js::instant_of_ms(at_ms);
    if (!at) return static_cast<int>(at.status);
    const lunari::Result<lunari::Moon> found = lunari::moon_at(at.value);
    if (!found) return static_cast<int>(found.status);
    const lunari::Moon& m = found.value;
    lunari_js::append_moon(out, m);
    lunari_js::append_phase_core(out, m.previous);
    lunari_js::append_phase_core(out, m.next);
    return 0;
}
