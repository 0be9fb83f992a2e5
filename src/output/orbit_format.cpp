// SPDX-License-Identifier: MIT
#include "output/orbit_format.hpp"

#include "numerics_guard.hpp"
#include "output/classic_time.hpp"
#include "output/text_line.hpp"

namespace lunari {

namespace {

const char kDegreeSign[] = "\xC2\xB0";  // U+00B0 DEGREE SIGN

// The figure after the name and `separator`: "360965.2 km", "+28.423°"
// (with the degree sign, or " deg" where the text must stay ASCII);
// nothing for a node.
template <std::size_t N>
void put_figure(TextLine<N>& line, OrbitFigure kind, double figure, const char* separator,
                bool ascii) {
    if (kind != OrbitFigure::kNone) line.put(separator);
    switch (kind) {
        case OrbitFigure::kNone: return;
        case OrbitFigure::kDistance:
            line.put_fixed(figure, 1);
            line.put(" km");
            return;
        case OrbitFigure::kDeclination:
            line.put(figure < 0.0 ? '-' : '+');
            line.put_fixed(figure < 0.0 ? -figure : figure, 3);
            line.put(ascii ? " deg" : kDegreeSign);
            return;
    }
}

}  // namespace

// " %2d/%02d/%d %2d:%02d:%02d UT  Name  figure", as write_classic.
void write_orbit_classic(Output& out, const OrbitReport& report, const FormatContext& context) {
    const bool terrestrial = context.scale == Scale::kTerrestrial;
    for (const OrbitLine& e : report.lines) {
        const CivilTime& w = e.shown.when;
        TextLine<160> line;
        put_classic_time(line, w);
        line.put(' ');
        line.put(context.zoned ? e.shown.zone_abbreviation : terrestrial ? "TT" : "UT");
        line.put("  ");
        line.put(e.title);
        put_figure(line, report.kind, e.figure, "  ", false);
        line.put('\n');
        put(out, line.c_str());
    }
}

void write_orbit_iso(Output& out, const OrbitReport& report, const FormatContext& context) {
    for (const OrbitLine& e : report.lines) {
        TextLine<192> line;
        line.length = static_cast<std::size_t>(format_iso_instant(e.shown, context, line.text, 96));
        line.put(' ');
        line.put(e.title);
        put_figure(line, report.kind, e.figure, "  ", false);
        line.put('\n');
        put(out, line.c_str());
    }
}

// {"event":"perigee","time":"...","jd":...,"scale":"UTC"[,"zone":"CET",
//  "utc_offset":3600],"distance_km":...}
void write_orbit_json(Output& out, const OrbitReport& report, const FormatContext& context) {
    for (const OrbitLine& e : report.lines) {
        char instant[96];
        format_iso_instant(e.shown, context, instant, sizeof instant);
        TextLine<320> line;
        line.put("{\"event\":\"");
        line.put(e.event);
        line.put("\",\"time\":\"");
        line.put(instant);
        line.put("\",\"jd\":");
        line.put_shortest(e.shown.jd);
        line.put(",\"scale\":\"");
        line.put(json_scale_name(e.shown, context));
        line.put('"');
        if (context.zoned) {
            put(out, line.c_str());
            line.length = 0;
            put_json_zone(out, e.shown.zone_abbreviation, e.shown.utc_offset);
        }
        if (report.kind == OrbitFigure::kDistance) {
            line.put(",\"distance_km\":");
            line.put_shortest(e.figure);
        } else if (report.kind == OrbitFigure::kDeclination) {
            line.put(",\"declination_deg\":");
            line.put_shortest(e.figure);
        }
        line.put("}\n");
        put(out, line.c_str());
    }
}

void write_orbit_ics(Output& out, const OrbitReport& report, const FormatContext& context) {
    put_ics_head(out, context);
    {
        TextLine<96> name;
        name.put("X-WR-CALNAME:");
        name.put(report.calendar_name);
        put_ics_line(out, name.c_str());
    }
    for (const OrbitLine& e : report.lines) {
        put_ics_line(out, "BEGIN:VEVENT");
        // The kind and the UTC date: two events of a kind are days apart.
        const CivilTime d = gregorian_time_of(e.shown.jd);
        TextLine<96> uid;
        uid.put("UID:moon-");
        uid.put(e.event);
        uid.put('-');
        uid.put(d.year, 4, '0');
        uid.put(d.month, 2, '0');
        uid.put(d.day, 2, '0');
        uid.put("@lunari");
        put_ics_line(out, uid.c_str());
        put_ics_stamp(out, context.dtstamp);
        put_ics_start(out, e.shown);
        put_ics_line(out, "DURATION:PT0S");
        TextLine<160> summary;
        summary.put("SUMMARY:");
        summary.put(e.title);
        put_figure(summary, report.kind, e.figure, "\\, ", true);
        put_ics_line(out, summary.c_str());
        put_ics_line(out, "TRANSP:TRANSPARENT");
        put_ics_line(out, "END:VEVENT");
    }
    put_ics_line(out, "END:VCALENDAR");
}

}  // namespace lunari
