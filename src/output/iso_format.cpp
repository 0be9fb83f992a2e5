// SPDX-License-Identifier: MIT
#include <cstdio>
#include <cstdlib>

#include "output/formats.hpp"

namespace lunari {

int format_iso_instant(const MonthPhase& phase, const FormatContext& context, char* text,
                       std::size_t size) {
    // RFC 3339 offsets are whole minutes: an offset with seconds (local mean
    // time) gives way to the same instant in UTC.
    const bool whole_minutes = phase.utc_offset % 60 == 0;
    const bool zoned = context.zoned && whole_minutes;
    const CivilTime w = context.zoned && !whole_minutes ? gregorian_time_of(phase.jd) : phase.when;
    char year[24];
    if (w.year >= 0 && w.year <= 9999) {
        (void)std::snprintf(year, sizeof year, "%04d", w.year);
    } else {
        (void)std::snprintf(year, sizeof year, "%c%06d", w.year < 0 ? '-' : '+', std::abs(w.year));
    }
    char designator[48] = "";
    if (zoned) {
        const long offset = std::labs(phase.utc_offset);
        const char sign = phase.utc_offset < 0 ? '-' : '+';
        (void)std::snprintf(designator, sizeof designator, "%c%02ld:%02ld", sign, offset / 3600,
                            offset / 60 % 60);
    } else if (context.scale != Scale::kTerrestrial) {
        designator[0] = 'Z';
        designator[1] = '\0';
    }
    return std::snprintf(text, size, "%s-%02d-%02dT%02d:%02d:%02d%s", year, w.month, w.day, w.hour,
                         w.minute, w.second, designator);
}

void write_iso(Output& out, const ListingPhase* phases, int count, const FormatContext& context) {
    for (int i = 0; i < count; ++i) {
        char instant[96];
        format_iso_instant(phases[i].phase, context, instant, sizeof instant);
        const char* eclipse = eclipse_phrase(phases[i]);
        char line[192];
        (void)std::snprintf(line, sizeof line, "%s %s%s%s\n", instant,
                            phase_title(phases[i].phase.kind), *eclipse != '\0' ? "  " : "",
                            eclipse);
        put(out, line);
    }
}

}  // namespace lunari
