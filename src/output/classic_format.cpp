// SPDX-License-Identifier: MIT
#include "output/formats.hpp"

namespace lunari {

const char* phase_title(Phase::Kind kind) {
    static const char* const kTitles[4] = {"New moon", "First quarter", "Full moon",
                                           "Third quarter"};
    return kTitles[static_cast<int>(kind) & 3];
}

const char* eclipse_phrase(const ListingEclipse& eclipse) {
    static const char* const kSolar[4] = {"partial solar eclipse", "annular solar eclipse",
                                          "total solar eclipse", "hybrid solar eclipse"};
    switch (eclipse.body) {
        case ListingEclipse::Body::kSolar: return kSolar[static_cast<int>(eclipse.type) & 3];
        case ListingEclipse::Body::kLunar:
            switch (eclipse.type) {
                case ListingEclipse::Type::kPenumbral: return "penumbral lunar eclipse";
                case ListingEclipse::Type::kTotal: return "total lunar eclipse";
                default: return "partial lunar eclipse";
            }
        case ListingEclipse::Body::kNone: break;
    }
    return "";
}

namespace {

// A line being written, with room checked at every step.
struct Line {
    char text[160];
    int length = 0;
    bool fits = true;

    void put(char c) {
        if (length + 1 < static_cast<int>(sizeof text)) {
            text[length++] = c;
        } else {
            fits = false;
        }
    }
    void put(const char* s) {
        while (*s != '\0') put(*s++);
    }
    // printf's %<width>d (pad ' ') or %0<width>d (pad '0').
    void put(int value, int width, char pad) {
        char digits[12];
        int n = 0;
        unsigned magnitude =
            value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        do {
            digits[n++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        const int used = n + (value < 0 ? 1 : 0);
        if (pad == ' ') {
            for (int i = used; i < width; ++i) put(' ');
        }
        if (value < 0) put('-');
        if (pad == '0') {
            for (int i = used; i < width; ++i) put('0');
        }
        while (n > 0) put(digits[--n]);
    }
};

}  // namespace

// " %2d/%02d/%d %2d:%02d:%02d UT  %s": the label is "UT", "TT" or the
// zone's abbreviation; an eclipse follows the name after two blanks.
// Written digit by digit, as printf would write it.
void write_classic(Output& out, const ListingPhase* phases, int count,
                   const FormatContext& context) {
    const bool terrestrial = context.scale == Scale::kTerrestrial && !context.unconverted;
    for (int i = 0; i < count; ++i) {
        const MonthPhase& phase = phases[i].phase;
        const CivilTime& w = phase.when;
        const char* label = context.zoned ? phase.zone_abbreviation : terrestrial ? "TT" : "UT";
        const char* eclipse = eclipse_phrase(phases[i].eclipse);
        Line line;
        line.put(' ');
        line.put(w.month, 2, ' ');
        line.put('/');
        line.put(w.day, 2, '0');
        line.put('/');
        line.put(w.year, 0, ' ');
        line.put(' ');
        line.put(w.hour, 2, ' ');
        line.put(':');
        line.put(w.minute, 2, '0');
        line.put(':');
        line.put(w.second, 2, '0');
        line.put(' ');
        line.put(label);
        line.put("  ");
        line.put(phase_title(phase.kind));
        if (*eclipse != '\0') {
            line.put("  ");
            line.put(eclipse);
        }
        line.put('\n');
        if (!line.fits) {
            out.ok = false;  // cannot happen for the values calendar_of gives
            return;
        }
        line.text[line.length] = '\0';
        put(out, line.text);
    }
}

}  // namespace lunari
