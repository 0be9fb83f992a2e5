// SPDX-License-Identifier: MIT
#include <cstring>

#include "output/classic_time.hpp"
#include "output/formats.hpp"
#include "output/text_line.hpp"

namespace lunari {

// Builds the text of the classic listing, one line per phase, from phrases that can also be used
// on their own. For each phase the writer puts the clock, label and title into a line buffer, then
// adds the eclipse phrase, the distance and the moon name, each behind two blanks and only when
// there is something to say. The finished line goes to the output in one piece, followed by the
// lines for an eclipse seen from a place. The helpers keep no state; those that fill a caller's
// buffer return the length without the terminator.
const char* eclipse_phrase(const ListingPhase& line) {
    static const char* const kSolar[4] = {"partial solar eclipse", "annular solar eclipse",
                                          "total solar eclipse", "hybrid solar eclipse"};
    if (!line.eclipsed) return "";
    const Eclipse& eclipse = line.eclipse;
    // The table is indexed by the enumerator's value, so its order has to follow EclipseType; the
    // mask keeps the index within the four entries.
    if (eclipse.body == EclipseBody::kSolar) return kSolar[static_cast<int>(eclipse.type) & 3];
    switch (eclipse.type) {
        case EclipseType::kPenumbral: return "penumbral lunar eclipse";
        case EclipseType::kTotal: return "total lunar eclipse";
        default: return "partial lunar eclipse";
    }
}

int format_supermoon(const ListingPhase& line, char* text, std::size_t size) {
    TextLine<48> words;
    if (line.has_distance) {
        words.put_fixed(line.distance_km, 1);
        words.put(" km");
        if (line.supermoon) words.put("  supermoon");
        if (line.micromoon) words.put("  micromoon");
    }
    // One byte is kept for the terminator, hence size - 1 and the need for a size above zero. For
    // 357102.3 and a supermoon the text is 8 + 3 + 11 = 22 characters, and 22 is returned.
    const std::size_t length = words.length < size ? words.length : size - 1;
    std::memcpy(text, words.text, length);
    text[length] = '\0';
    return static_cast<int>(length);
}

const char* blue_moon_sense(const ListingPhase& line) {
    // The case of both senses has to come first, or the next test would answer "monthly" alone.
    // Neither gives nullptr, unlike eclipse_phrase with its empty string.
    if (line.monthly_second && line.seasonal_third) return "monthly and seasonal";
    if (line.monthly_second) return "monthly";
    if (line.seasonal_third) return "seasonal";
    return nullptr;
}

int format_moon_name(const ListingPhase& line, const char* separator, char* text,
                     std::size_t size) {
    TextLine<96> words;
    if (line.full_moon_name != nullptr) words.put(line.full_moon_name);
    if (line.monthly_second || line.seasonal_third) {
        // The separator goes in only after a name, so a blue or black moon without one starts the
        // text.
        if (words.length > 0) words.put(separator);
        words.put(line.phase.kind == PhaseKind::kFullMoon ? "blue moon (" : "black moon (");
        if (line.monthly_second) words.put("monthly");
        if (line.monthly_second && line.seasonal_third) words.put(", ");
        if (line.seasonal_third) words.put("seasonal");
        words.put(')');
    }
    const std::size_t length = words.length < size ? words.length : size - 1;
    std::memcpy(text, words.text, length);
    text[length] = '\0';
    return static_cast<int>(length);
}

// " %2d/%02d/%d %2d:%02d:%02d UT  %s": the label is "UT", "TT" or the
// zone's abbreviation; an eclipse follows the name after two blanks.
// Written digit by digit, as printf would write it.
void write_classic(Output& out, const ListingPhase* phases, int count,
                   const FormatContext& context) {
    // An unconverted series keeps the label UT even when the scale is terrestrial; a zone's
    // abbreviation goes before both.
    const bool terrestrial = context.scale == Scale::kTerrestrial && !context.unconverted;
    for (int i = 0; i < count; ++i) {
        const MonthPhase& phase = phases[i].phase;
        const CivilTime& w = phase.when;
        const char* label = context.zoned ? phase.zone_abbreviation : terrestrial ? "TT" : "UT";
        const char* eclipse = eclipse_phrase(phases[i]);
        TextLine<160> line;
        put_classic_time(line, w);
        line.put(' ');
        line.put(label);
        line.put("  ");
        line.put(phase_title(phase.kind));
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
            if (n > 0) {
                line.put("  ");
                line.put(words, static_cast<std::size_t>(n));
            }
        }
        line.put('\n');
        if (!line.fits) {
            out.ok = false;  // cannot happen for the values calendar_of gives
            return;
        }
        put(out, line.c_str());
        const Eclipse& e = phases[i].eclipse;
        // These lines belong under their own phase, so they are written after its line has gone
        // out.
        if (e.local && context.place != nullptr) {
            put_classic_local(out, *e.local, e.body == EclipseBody::kSolar, *context.place,
                              context);
        }
    }
}

}  // namespace lunari
