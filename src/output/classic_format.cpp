// SPDX-License-Identifier: MIT
#include "output/formats.hpp"
#include "output/text_line.hpp"

namespace lunari {

const char* eclipse_phrase(const ListingPhase& line) {
    static const char* const kSolar[4] = {"partial solar eclipse", "annular solar eclipse",
                                          "total solar eclipse", "hybrid solar eclipse"};
    if (!line.eclipsed) return "";
    const Eclipse& eclipse = line.eclipse;
    if (eclipse.body == EclipseBody::kSolar) return kSolar[static_cast<int>(eclipse.type) & 3];
    switch (eclipse.type) {
        case EclipseType::kPenumbral: return "penumbral lunar eclipse";
        case EclipseType::kTotal: return "total lunar eclipse";
        default: return "partial lunar eclipse";
    }
}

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
        const char* eclipse = eclipse_phrase(phases[i]);
        TextLine<160> line;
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
        put(out, line.c_str());
        const Eclipse& e = phases[i].eclipse;
        if (e.local && context.place != nullptr) {
            put_classic_local(out, *e.local, e.body == EclipseBody::kSolar, *context.place,
                              context);
        }
    }
}

}  // namespace lunari
