// SPDX-License-Identifier: MIT
#include <charconv>
#include <cstdio>

#include "output/formats.hpp"

namespace lunari {

// Holds the small pieces that JSON output is made of: numbers, quoted strings, the name of the
// time scale and the zone's keys.
void format_json_number(double value, char* text, std::size_t size) {
    // to_chars writes no NUL, so the last byte is kept back for it and size must be at least 1.
    // The text is the shortest that reads back as the same double.
    const std::to_chars_result r = std::to_chars(text, text + size - 1, value);
    *r.ptr = '\0';
}

void put_json_string(Output& out, const char* text) {
    put(out, "\"");
    for (const char* p = text; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        char piece[8];
        if (c < 0x20 || c == '"' || c == '\\' || c >= 0x7f) {
            (void)std::snprintf(piece, sizeof piece, "\\u%04x", c);
        } else {
            piece[0] = static_cast<char>(c);
            piece[1] = '\0';
        }
        put(out, piece);
    }
    put(out, "\"");
}

// Terrestrial Time is a choice for the whole listing, but UTC or UT is decided by each phase's own
// flag, so one listing can show both.
const char* json_scale_name(const MonthPhase& shown, const FormatContext& context) {
    if (context.scale == Scale::kTerrestrial) return "TT";
    return shown.utc ? "UTC" : "UT";
}

const char* event_scale_label(const MonthPhase& shown, const FormatContext& context) {
    return context.zoned ? shown.zone_abbreviation : json_scale_name(shown, context);
}

void put_json_zone(Output& out, const char* abbreviation, long utc_offset) {
    put(out, ",\"zone\":");
    put_json_string(out, abbreviation);
    // The key takes 14 characters and a 64-bit long at most 20, so 40 bytes hold both and the NUL.
    char offset[40];
    (void)std::snprintf(offset, sizeof offset, ",\"utc_offset\":%ld", utc_offset);
    put(out, offset);
}

}  // namespace lunari
