// SPDX-License-Identifier: MIT
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "output/formats.hpp"
#include "output/text_line.hpp"

namespace lunari {

// Prints dates and instants in ISO 8601 form, and the plain listing that puts one phase on each
// line. Both formatters work in a buffer of the caller's and return the length of the full text,
// so a result of size or more means that the text was cut. write_iso starts its line with
// format_iso_instant and then appends the title and whatever eclipse, distance and name the phase
// has. Years outside 0 to 9999 take a sign and six digits, so -44 prints as -000044.
int format_iso_date(const CivilTime& date, char* text, std::size_t size) {
    if (date.year >= 0 && date.year <= 9999) {
        return std::snprintf(text, size, "%04d-%02d-%02d", date.year, date.month, date.day);
    }
    return std::snprintf(text, size, "%c%06d-%02d-%02d", date.year < 0 ? '-' : '+',
                         date.year < 0 ? -date.year : date.year, date.month, date.day);
}

int format_iso_instant(const MonthPhase& phase, const FormatContext& context, char* text,
                       std::size_t size) {
    // RFC 3339 offsets are whole minutes: an offset with seconds (local mean
    // time) gives way to the same instant in UTC.
    const bool whole_minutes = phase.utc_offset % 60 == 0;
    // An offset of 561 s leaves 21 over a whole minute, so the clock is read again from the Julian
    // day and the text ends in Z; one of 3600 s keeps the listed clock and ends in +01:00.
    const bool zoned = context.zoned && whole_minutes;
    const CivilTime w = context.zoned && !whole_minutes ? gregorian_time_of(phase.jd) : phase.when;
    TextLine<96> line;
    // "%04d" within 0-9999, else "%c%06d" with the sign.
    if (w.year >= 0 && w.year <= 9999) {
        line.put(w.year, 4, '0');
    } else {
        line.put(w.year < 0 ? '-' : '+');
        line.put(std::llabs(w.year), 6, '0');
    }
    // "-%02d-%02dT%02d:%02d:%02d"
    const int fields[5] = {w.month, w.day, w.hour, w.minute, w.second};
    const char separators[5] = {'-', '-', 'T', ':', ':'};
    for (int i = 0; i < 5; ++i) {
        line.put(separators[i]);
        line.put(fields[i], 2, '0');
    }
    if (zoned) {
        // "%c%02ld:%02ld"
        const long offset = std::labs(phase.utc_offset);
        // The sign is written apart and the digits come from the absolute value: -16200 s gives
        // -04:30, from 16200 / 3600 = 4 and 270 % 60 = 30.
        line.put(phase.utc_offset < 0 ? '-' : '+');
        line.put(offset / 3600, 2, '0');
        line.put(':');
        line.put(offset / 60 % 60, 2, '0');
    } else if (context.scale != Scale::kTerrestrial) {
        // Terrestrial Time gets no suffix, because Z would claim the time to be UTC.
        line.put('Z');
    }
    // The text is cut to leave a byte for the NUL, so size must be at least 1.
    const std::size_t length = line.length < size ? line.length : size - 1;
    std::memcpy(text, line.text, length);
    text[length] = '\0';
    return static_cast<int>(line.length);
}

void write_iso(Output& out, const ListingPhase* phases, int count, const FormatContext& context) {
    for (int i = 0; i < count; ++i) {
        TextLine<192> line;
        // The instant is printed straight into the line's own buffer, past put, so the length must
        // be set by hand for the next put to append after it.
        line.length = static_cast<std::size_t>(
            format_iso_instant(phases[i].phase, context, line.text, sizeof line.text));
        const char* eclipse = eclipse_phrase(phases[i]);
        line.put(' ');
        line.put(phase_title(phases[i].phase.kind));
        if (*eclipse != '\0') {
            line.put("  ");
            line.put(eclipse);
        }
        if (phases[i].has_distance) {
            char words[48];
            line.put("  ");
            line.put(words,
                     static_cast<std::size_t>(format_supermoon(phases[i], words, sizeof words)));
        }
        {
            char words[96];
            const int n = format_moon_name(phases[i], "  ", words, sizeof words);
            // Zero means that the moon has no name to show, and then the two blanks before it are
            // left out too.
            if (n > 0) {
                line.put("  ");
                line.put(words, static_cast<std::size_t>(n));
            }
        }
        line.put('\n');
        put(out, line.c_str());
    }
}

}  // namespace lunari
