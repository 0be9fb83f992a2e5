// SPDX-License-Identifier: MIT
#include <cstddef>

#include "output/formats.hpp"
#include "output/text_line.hpp"

namespace lunari {

namespace {

// The eclipse object: the keys of its kind, in a fixed order; the figures
// as "%.4f" (gamma, magnitudes), "%.2f" (the place) and "%.0f" (the
// durations) print them.
// The eclipse seen from the place, when there is one: the line so far
// written out first.
template <std::size_t N>
void put_local(Output& out, TextLine<N>& line, const Eclipse& e, const FormatContext& context) {
    // Without a local eclipse the line stays as it is, still unwritten, and the caller goes on
    // appending to it.
    if (!e.local) return;
    // put_json_local writes straight to the output, so the text gathered so far must go first or
    // the keys would come out in the wrong order.
    put(out, line.c_str());
    // Emptied after writing, or the caller's next write would repeat the same text.
    line.length = 0;
    put_json_local(out, *e.local, e.body == EclipseBody::kSolar, context);
}

template <std::size_t N>
void put_json_eclipse(Output& out, TextLine<N>& line, const ListingPhase& listed,
                      const FormatContext& context) {
    const Eclipse& e = listed.eclipse;
    // A copy of the phase with the instant swapped for that of greatest eclipse, so that
    // format_iso_instant prints both in the same way. The offset is replaced too, because a zone's
    // clock can change between the two instants.
    MonthPhase greatest = listed.phase;
    greatest.when = listed.greatest_when;
    greatest.utc_offset = listed.greatest_utc_offset;
    greatest.jd = listed.greatest_jd;
    char instant[96];
    format_iso_instant(greatest, context, instant, sizeof instant);
    const bool solar = e.body == EclipseBody::kSolar;
    // Both texts stop inside the open quotes of the type's value; the closing quote is the first
    // character of the next piece, in either branch below.
    line.put(solar ? ",\"eclipse\":{\"kind\":\"solar\",\"type\":\""
                   : ",\"eclipse\":{\"kind\":\"lunar\",\"type\":\"");
    line.put(eclipse_type_name(e.type));
    if (solar) {
        line.put("\",\"central\":");
        // A JSON boolean, so without quotes. Only solar eclipses have this key.
        line.put(e.central ? "true" : "false");
        line.put(",\"gamma\":");
    } else {
        line.put("\",\"gamma\":");
    }
    line.put_fixed(e.gamma, 4);
    line.put(",\"magnitude\":");
    line.put_fixed(e.magnitude, 4);
    if (!solar) {
        line.put(",\"penumbral_magnitude\":");
        line.put_fixed(e.penumbral_magnitude, 4);
    }
    line.put(",\"greatest\":\"");
    line.put(instant);
    line.put("\",\"greatest_jd\":");
    line.put_shortest(listed.greatest_jd);
    line.put(",\"saros\":");
    line.put(e.saros, 0, ' ');
    if (solar) {
        line.put(",\"latitude\":");
        line.put_fixed(e.latitude_deg, 2);
        line.put(",\"longitude\":");
        line.put_fixed(e.longitude_deg, 2);
        // The key is left out, not set to zero, when the eclipse is not central.
        if (e.central) {
            line.put(",\"central_duration_s\":");
            line.put_fixed(e.central_duration_s, 0);
        }
        // The local object is nested in the eclipse object, so it comes before the closing brace.
        // The brace goes to the right place whether put_local has emptied the line or left it
        // alone.
        put_local(out, line, e, context);
        line.put('}');
        return;
    }
    line.put(",\"penumbral_duration_s\":");
    line.put_fixed(e.penumbral_duration_s, 0);
    line.put(",\"partial_duration_s\":");
    line.put_fixed(e.partial_duration_s, 0);
    line.put(",\"total_duration_s\":");
    line.put_fixed(e.total_duration_s, 0);
    line.put(",\"shadow_rule\":\"");
    line.put(shadow_rule_name(e.shadow_rule));
    line.put('"');
    put_local(out, line, e, context);
    line.put('}');
}

}  // namespace

// {"phase":"new moon","time":"2000-01-06T18:14:57Z","jd":2451550.26...,
//  "scale":"UTC","model":"precise","lunation":953,"k":1237[,"zone":"CET",
//  "utc_offset":3600][,"eclipse":{...}][,"distance_km":...[,"closeness":...],
//  "supermoon":false,"micromoon":false]}
void write_json(Output& out, const ListingPhase* phases, int count, const FormatContext& context) {
    for (int i = 0; i < count; ++i) {
        const MonthPhase& phase = phases[i].phase;
        const char* scale = json_scale_name(phase, context);
        char instant[96];
        format_iso_instant(phase, context, instant, sizeof instant);
        // A new line for each phase. It may be written out in parts: the zone and the local
        // eclipse go directly to the output, and each time the line is written first and started
        // again from empty.
        TextLine<1024> line;
        line.put("{\"phase\":\"");
        line.put(phase_name(phase.kind));
        line.put("\",\"time\":\"");
        line.put(instant);
        line.put("\",\"jd\":");
        line.put_shortest(phase.jd);
        line.put(",\"scale\":\"");
        line.put(scale);
        line.put("\",\"model\":\"");
        line.put(context.precise ? "precise" : "classic");
        line.put("\",\"lunation\":");
        line.put(phase.lunation, 0, ' ');
        line.put(",\"k\":");
        line.put_shortest(phase.k);
        // The same order as in put_local: write the line, empty it, then let put_json_zone write
        // its keys. They start with a comma, as the object already has members.
        if (context.zoned) {
            put(out, line.c_str());
            line.length = 0;
            put_json_zone(out, phase.zone_abbreviation, phase.utc_offset);
        }
        if (phases[i].eclipsed) {
            put_json_eclipse(out, line, phases[i], context);
        }
        // Without a distance the supermoon and micromoon keys are missing altogether, so a reader
        // can tell "not computed" from false.
        if (phases[i].has_distance) {
            line.put(",\"distance_km\":");
            line.put_shortest(phases[i].distance_km);
            // Only a NaN differs from itself, so this leaves the key out when there is no
            // closeness; JSON has no way to write a NaN.
            if (phases[i].closeness == phases[i].closeness) {  // the closeness rule's
                line.put(",\"closeness\":");
                line.put_shortest(phases[i].closeness);
            }
            line.put(phases[i].supermoon ? ",\"supermoon\":true" : ",\"supermoon\":false");
            line.put(phases[i].micromoon ? ",\"micromoon\":true" : ",\"micromoon\":false");
        }
        if (phases[i].full_moon_name != nullptr) {
            line.put(",\"full_moon_name\":\"");
            line.put(phases[i].full_moon_name);
            line.put('"');
        }
        // A null sense means that neither key applies. Otherwise the kind picks the key: blue_moon
        // for a full moon, black_moon for any other phase.
        if (const char* sense = blue_moon_sense(phases[i])) {
            line.put(phases[i].phase.kind == PhaseKind::kFullMoon ? ",\"blue_moon\":\""
                                                                  : ",\"black_moon\":\"");
            line.put(sense);
            line.put('"');
        }
        // One object to a line with no array around them, so the output can be read line by line.
        line.put("}\n");
        put(out, line.c_str());
    }
}

}  // namespace lunari
