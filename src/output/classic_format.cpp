// SPDX-License-Identifier: MIT
#include <cstdio>

#include "output/formats.hpp"

namespace lunari {

// " %2d/%02d/%d %2d:%02d:%02d UT  %s": the label is "UT", "TT" or the
// zone's abbreviation.
void write_classic(Output& out, const ListedPhase* phases, int count,
                   const FormatContext& context) {
    for (int i = 0; i < count; ++i) {
        const ListedPhase& phase = phases[i];
        const CalendarInstant& w = phase.when;
        const char* label = context.zoned                              ? phase.zone_abbreviation
                            : context.scale == TimeScale::kTerrestrial ? "TT"
                                                                       : "UT";
        char line[128];
        const int length =
            std::snprintf(line, sizeof line, " %2d/%02d/%d %2d:%02d:%02d %s  %s\n", w.month, w.day,
                          w.year, w.hour, w.minute, w.second, label, kPhaseNames[phase.kind]);
        if (length < 0 || static_cast<unsigned>(length) >= sizeof line) {
            out.ok = false;  // cannot happen for the values calendar_of gives
            return;
        }
        put(out, line);
    }
}

}  // namespace lunari
