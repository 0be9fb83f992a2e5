// SPDX-License-Identifier: MIT
#include "output/rise_set_format.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "numerics_guard.hpp"
#include "output/text_line.hpp"

namespace lunari {

namespace {

const char kNone[] = "\xE2\x80\x94";  // U+2014 EM DASH

const char* json_always(MoonSky::Always always) {
    return always == MoonSky::Always::kUp ? "always up" : "always down";
}

// "HH:MM" as the row prints it, right-aligned in five columns.
template <std::size_t N>
void put_minute(TextLine<N>& line, const CivilTime& shown) {
    int hour = 0, minute = 0;
    rounded_minute(shown, &hour, &minute);
    line.put(hour, 2, ' ');
    line.put(':');
    line.put(minute, 2, '0');
}

// A cell: three blanks, the time ("%2d:%02d") and the angle ("%7.1f"),
// or the dash where the time would end and blanks.
template <std::size_t N>
void put_cell(TextLine<N>& line, const RiseSetEvent* e, bool azimuth) {
    line.put("   ");
    if (e == nullptr) {
        line.put("    ");
        line.put(kNone);
        line.put("       ");
        return;
    }
    put_minute(line, e->shown.when);
    const double angle = azimuth ? e->event.azimuth_deg : e->event.altitude_deg;
    TextLine<16> a;
    a.put_fixed(angle, 1);
    for (std::size_t i = a.length; i < 7; ++i) line.put(' ');
    line.put(a.c_str());
}

}  // namespace

void format_utc_stamp(double jd_utc, char* text, std::size_t size) {
    const CivilTime w = gregorian_time_of(jd_utc);
    (void)std::snprintf(text, size, "%04d%02d%02dT%02d%02d%02dZ", w.year, w.month, w.day, w.hour,
                        w.minute, w.second);
}

const char* moon_event_title(MoonEvent::Kind kind) {
    switch (kind) {
        case MoonEvent::Kind::kRise: return "Moonrise";
        case MoonEvent::Kind::kTransit: return "Moon transit";
        case MoonEvent::Kind::kSet: return "Moonset";
    }
    return "";
}

void format_place(const Place& place, char* text, std::size_t size) {
    (void)std::snprintf(text, size, "%.4f %c, %.4f %c, %.0f m", std::fabs(place.latitude_deg),
                        place.latitude_deg < 0 ? 'S' : 'N', std::fabs(place.longitude_deg),
                        place.longitude_deg < 0 ? 'W' : 'E', place.height_m);
}

void format_ics_place(const Place& place, char* text, std::size_t size) {
    char words[96];
    format_place(place, words, sizeof words);
    std::size_t n = 0;
    for (const char* p = words; *p != '\0' && n + 3 < size; ++p) {
        if (*p == ',') text[n++] = '\\';
        text[n++] = *p;
    }
    text[n] = '\0';
}

void rounded_minute(const CivilTime& shown, int* hour, int* minute) {
    int h = shown.hour;
    int m = shown.minute + (shown.second >= 30 ? 1 : 0);
    if (m == 60) {
        m = 0;
        ++h;
    }
    if (h == 24) {
        h = 23;
        m = 59;
    }
    *hour = h;
    *minute = m;
}

void write_rise_set_classic(Output& out, const RiseSetReport& report,
                            const FormatContext& context) {
    char place[96];
    format_place(report.place, place, sizeof place);
    char head[320];
    if (context.scale == Scale::kTerrestrial) {
        (void)std::snprintf(head, sizeof head, " Moonrise, transit and moonset at %s; days of TT\n",
                            place);
    } else if (report.zone_name != nullptr) {
        (void)std::snprintf(head, sizeof head,
                            " Moonrise, transit and moonset at %s; days of zone %s\n", place,
                            report.zone_name);
    } else {
        (void)std::snprintf(head, sizeof head,
                            " Moonrise, transit and moonset at %s; days of UTC (--zone=local "
                            "gives local days)\n",
                            place);
    }
    put(out, head);
    put(out, "       Date    Rise  Azim. Transit   Alt.     Set  Azim.\n");
    for (const RiseSetDay& day : report.days) {
        // The events by kind; a second of a kind goes to a row of its own.
        const RiseSetEvent* cells[2][3] = {{nullptr, nullptr, nullptr},
                                           {nullptr, nullptr, nullptr}};
        bool second_row = false;
        for (const RiseSetEvent& e : day.events) {
            const int k = static_cast<int>(e.event.kind);
            if (cells[0][k] == nullptr) {
                cells[0][k] = &e;
            } else if (cells[1][k] == nullptr) {
                cells[1][k] = &e;
                second_row = true;
            }
        }
        for (int row = 0; row < (second_row ? 2 : 1); ++row) {
            TextLine<192> line;
            if (row == 0) {
                line.put(' ');
                line.put(day.date.month, 2, ' ');
                line.put('/');
                line.put(day.date.day, 2, '0');
                line.put('/');
                line.put(day.date.year, 4, '0');
            } else {
                line.put("           ");
            }
            for (int k = 0; k < 3; ++k) {
                if (row == 1 && cells[1][k] == nullptr) {
                    line.put("               ");
                    continue;
                }
                put_cell(line, cells[row][k], k != 1);
            }
            if (row == 0 && day.always != MoonSky::Always::kNeither) {
                line.put("  ");
                line.put(json_always(day.always));
            }
            while (line.length > 0 && line.text[line.length - 1] == ' ') --line.length;
            line.put('\n');
            put(out, line.c_str());
        }
    }
}

// {"event":"rise","time":"...","jd":...,"scale":"UTC"[,"zone":"CET","utc_offset":3600],
//  "azimuth_deg":...,"illuminated_fraction":...}
void write_rise_set_json(Output& out, const RiseSetReport& report, const FormatContext& context) {
    for (const RiseSetDay& day : report.days) {
        if (day.always != MoonSky::Always::kNeither) {
            TextLine<128> line;
            line.put("{\"event\":\"");
            line.put(json_always(day.always));
            line.put("\",\"date\":\"");
            if (day.date.year >= 0 && day.date.year <= 9999) {
                line.put(day.date.year, 4, '0');
            } else {
                line.put(day.date.year < 0 ? '-' : '+');
                line.put(std::llabs(day.date.year), 6, '0');
            }
            line.put('-');
            line.put(day.date.month, 2, '0');
            line.put('-');
            line.put(day.date.day, 2, '0');
            line.put("\"}\n");
            put(out, line.c_str());
        }
        for (const RiseSetEvent& e : day.events) {
            const MonthPhase& shown = e.shown;
            const char* scale = json_scale_name(shown, context);
            char instant[96];
            format_iso_instant(shown, context, instant, sizeof instant);
            TextLine<512> line;
            line.put("{\"event\":\"");
            line.put(moon_event_name(e.event.kind));
            line.put("\",\"time\":\"");
            line.put(instant);
            line.put("\",\"jd\":");
            line.put_shortest(shown.jd);
            line.put(",\"scale\":\"");
            line.put(scale);
            line.put('"');
            if (context.zoned) {
                put(out, line.c_str());
                line.length = 0;
                put_json_zone(out, shown.zone_abbreviation, shown.utc_offset);
            }
            if (e.event.kind == MoonEvent::Kind::kTransit) {
                line.put(",\"altitude_deg\":");
                line.put_shortest(e.event.altitude_deg);
            } else {
                line.put(",\"azimuth_deg\":");
                line.put_shortest(e.event.azimuth_deg);
            }
            line.put(",\"illuminated_fraction\":");
            line.put_shortest(e.event.illuminated_fraction);
            line.put("}\n");
            put(out, line.c_str());
        }
    }
}

void write_rise_set_iso(Output& out, const RiseSetReport& report, const FormatContext& context) {
    for (const RiseSetDay& day : report.days) {
        for (const RiseSetEvent& e : day.events) {
            TextLine<192> line;
            line.length = static_cast<std::size_t>(
                format_iso_instant(e.shown, context, line.text, sizeof line.text));
            line.put(' ');
            line.put(moon_event_title(e.event.kind));
            line.put('\n');
            put(out, line.c_str());
        }
    }
}

void put_ics_place_name(Output& out, const char* title, const Place& place) {
    char escaped[128];
    format_ics_place(place, escaped, sizeof escaped);
    char line[256];
    (void)std::snprintf(line, sizeof line, "X-WR-CALNAME:%s at %s", title, escaped);
    put_ics_line(out, line);
}

void format_uid_place(const Place& place, char* text, std::size_t size) {
    (void)std::snprintf(text, size, "%.6f_%.6f_%.0f", place.latitude_deg, place.longitude_deg,
                        place.height_m);
}

void format_ics_dtstamp(const FormatContext& context, char* text, std::size_t size) {
    format_utc_stamp(julian_day_of_posix_seconds(context.dtstamp), text, size);
}

void write_rise_set_ics(Output& out, const RiseSetReport& report, const FormatContext& context) {
    char line[256];
    put_ics_head(out, context);
    put_ics_place_name(out, "Moonrise and moonset", report.place);
    char where[96];
    format_uid_place(report.place, where, sizeof where);
    char stamp[32];
    format_ics_dtstamp(context, stamp, sizeof stamp);
    for (const RiseSetDay& day : report.days) {
        int ordinal[3] = {0, 0, 0};
        for (const RiseSetEvent& e : day.events) {
            char start[32];
            format_utc_stamp(e.event.time.utc(), start, sizeof start);
            put_ics_line(out, "BEGIN:VEVENT");
            // The day, the kind and which of that kind in the day: the same
            // from run to run, and unchanged by a second's difference in the
            // instant.
            (void)std::snprintf(line, sizeof line, "UID:moon-%s-%04d%02d%02d-%d-%s@lunari",
                                moon_event_name(e.event.kind), day.date.year, day.date.month,
                                day.date.day, ++ordinal[static_cast<int>(e.event.kind)], where);
            put_ics_line(out, line);
            (void)std::snprintf(line, sizeof line, "DTSTAMP:%s", stamp);
            put_ics_line(out, line);
            (void)std::snprintf(line, sizeof line, "DTSTART:%s", start);
            put_ics_line(out, line);
            put_ics_line(out, "DURATION:PT0S");
            if (e.event.kind == MoonEvent::Kind::kTransit) {
                (void)std::snprintf(line, sizeof line, "SUMMARY:%s\\, altitude %.1f degrees",
                                    moon_event_title(e.event.kind), e.event.altitude_deg);
            } else {
                (void)std::snprintf(line, sizeof line, "SUMMARY:%s\\, azimuth %.1f degrees",
                                    moon_event_title(e.event.kind), e.event.azimuth_deg);
            }
            put_ics_line(out, line);
            (void)std::snprintf(line, sizeof line, "GEO:%.6f;%.6f", report.place.latitude_deg,
                                report.place.longitude_deg);
            put_ics_line(out, line);
            put_ics_line(out, "TRANSP:TRANSPARENT");
            put_ics_line(out, "END:VEVENT");
        }
    }
    put_ics_line(out, "END:VCALENDAR");
}

}  // namespace lunari
