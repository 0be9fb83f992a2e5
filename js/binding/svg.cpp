// SPDX-License-Identifier: MIT
// lunari_js_calendar_svg, lunari_js_moon_svg: the SVG pictures for the
// JavaScript module, the document left as UTF-8 in the result buffer's
// bytes (records.hpp's text_result). With a zone (zoned != 0) the offsets
// come from the module's own function (lunariZone, over Intl), asked for
// each instant the picture dates; zone_label names the clock. With a place
// (placed != 0: latitude, longitude in degrees, height in m) the discs are
// drawn zenith up, as the place sees them.
#include "lunari/svg.hpp"

#include <emscripten/emscripten.h>

#include <string>

#include "records.hpp"

namespace {

int text_status(const lunari::Result<std::string>& made) {
    if (!made) return static_cast<int>(made.status);
    lunari_js::set_text_result(made.value);
    return 0;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_calendar_svg(int month, int year, int count,
                                                           int eclipses, int shadow_rule, int zoned,
                                                           const char* zone_label, int placed,
                                                           double latitude, double longitude,
                                                           double height) {
    const lunari::Place place = lunari_js::place_of(latitude, longitude, height);
    lunari::CalendarSvgOptions options;
    if (placed) options.place = &place;
    options.eclipses = eclipses != 0;
    options.shadow_rule = static_cast<decltype(options.shadow_rule)>(shadow_rule);
    if (zoned) {
        options.zone = &lunari_js::module_zone();
        options.zone_label = zone_label;
    }
    return text_status(lunari::calendar_svg(month, year, count, options));
}

extern "C" EMSCRIPTEN_KEEPALIVE int lunari_js_moon_svg(double at_ms, int zoned,
                                                       const char* zone_label, int placed,
                                                       double latitude, double longitude,
                                                       double height) {
    const lunari::Result<lunari::Instant> at = lunari_js::instant_of_ms(at_ms);
    if (!at) return static_cast<int>(at.status);
    const lunari::Place place = lunari_js::place_of(latitude, longitude, height);
    lunari::MoonSvgOptions options;
    if (placed) options.place = &place;
    if (zoned) {
        options.zone = &lunari_js::module_zone();
        options.zone_label = zone_label;
    }
    return text_status(lunari::moon_svg(at.value, options));
}
