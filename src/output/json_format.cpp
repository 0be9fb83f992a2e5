// SPDX-License-Identifier: MIT
#include <charconv>
#include <cstdio>

#include "output/formats.hpp"

namespace lunari {

namespace {

// The eclipse object: the keys of its kind, in a fixed order.
void put_json_eclipse(Output& out, const ListingPhase& listed, const FormatContext& context) {
    const Eclipse& e = listed.eclipse;
    MonthPhase greatest = listed.phase;
    greatest.when = listed.greatest_when;
    greatest.utc_offset = listed.greatest_utc_offset;
    greatest.jd = listed.greatest_jd;
    char instant[96], jd[32], text[512];
    format_iso_instant(greatest, context, instant, sizeof instant);
    format_json_number(listed.greatest_jd, jd, sizeof jd);
    if (e.body == EclipseBody::kSolar) {
        (void)std::snprintf(text, sizeof text,
                            ",\"eclipse\":{\"kind\":\"solar\",\"type\":\"%s\",\"central\":%s,"
                            "\"gamma\":%.4f,\"magnitude\":%.4f,\"greatest\":\"%s\","
                            "\"greatest_jd\":%s,\"saros\":%d,\"latitude\":%.2f,"
                            "\"longitude\":%.2f",
                            eclipse_type_name(e.type), e.central ? "true" : "false", e.gamma,
                            e.magnitude, instant, jd, e.saros, e.latitude_deg, e.longitude_deg);
        put(out, text);
        if (e.central) {
            (void)std::snprintf(text, sizeof text, ",\"central_duration_s\":%.0f",
                                e.central_duration_s);
            put(out, text);
        }
        put(out, "}");
        return;
    }
    (void)std::snprintf(text, sizeof text,
                        ",\"eclipse\":{\"kind\":\"lunar\",\"type\":\"%s\",\"gamma\":%.4f,"
                        "\"magnitude\":%.4f,\"penumbral_magnitude\":%.4f,\"greatest\":\"%s\","
                        "\"greatest_jd\":%s,\"saros\":%d,\"penumbral_duration_s\":%.0f,"
                        "\"partial_duration_s\":%.0f,\"total_duration_s\":%.0f,"
                        "\"shadow_rule\":\"%s\"}",
                        eclipse_type_name(e.type), e.gamma, e.magnitude, e.penumbral_magnitude,
                        instant, jd, e.saros, e.penumbral_duration_s, e.partial_duration_s,
                        e.total_duration_s, shadow_rule_name(e.shadow_rule));
    put(out, text);
}

}  // namespace

// {"phase":"new moon","time":"2000-01-06T18:14:57Z","jd":2451550.26...,
//  "scale":"UTC","model":"precise","lunation":953,"k":1237[,"zone":"CET",
//  "utc_offset":3600][,"eclipse":{...}]}
void write_json(Output& out, const ListingPhase* phases, int count, const FormatContext& context) {
    for (int i = 0; i < count; ++i) {
        const MonthPhase& phase = phases[i].phase;
        const char* scale = context.scale == Scale::kTerrestrial ? "TT" : phase.utc ? "UTC" : "UT";
        char instant[96], jd[32], k[32], head[320];
        format_iso_instant(phase, context, instant, sizeof instant);
        format_json_number(phase.jd, jd, sizeof jd);
        format_json_number(phase.k, k, sizeof k);
        (void)std::snprintf(
            head, sizeof head,
            "{\"phase\":\"%s\",\"time\":\"%s\",\"jd\":%s,\"scale\":\"%s\",\"model\":\"%s\","
            "\"lunation\":%d,\"k\":%s",
            kJsonPhaseNames[static_cast<int>(phase.kind) & 3], instant, jd, scale,
            context.precise ? "precise" : "classic", phase.lunation, k);
        put(out, head);
        if (context.zoned) {
            put(out, ",\"zone\":");
            put_json_string(out, phase.zone_abbreviation);
            char tail[96];
            (void)std::snprintf(tail, sizeof tail, ",\"utc_offset\":%ld", phase.utc_offset);
            put(out, tail);
        }
        if (phases[i].eclipsed) {
            put_json_eclipse(out, phases[i], context);
        }
        put(out, "}\n");
    }
}

}  // namespace lunari
