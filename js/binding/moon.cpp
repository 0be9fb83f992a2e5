// SPDX-License-Identifier: MIT
// lunari_js_moon: the Moon at an instant (a Date's milliseconds) through
// lunari::moon_at, one row: the instant's jd_tt, jd_ut, jd_utc, the name,
// illuminated fraction, phase angle, elongation, longitude difference,
// age, distance, diameter, bright limb, waxing, then the previous and the
// next phase (records.hpp). Returns the status.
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
    out.insert(out.end(), {m.at.tt(), m.at.ut(), m.at.utc(), static_cast<double>(m.name),
                           m.illuminated_fraction, m.phase_angle_deg, m.elongation_deg,
                           m.longitude_difference_deg, m.age_days, m.distance_km, m.diameter_arcmin,
                           m.bright_limb_deg, m.waxing ? 1.0 : 0.0});
    lunari_js::append_phase_core(out, m.previous);
    lunari_js::append_phase_core(out, m.next);
    return 0;
}
