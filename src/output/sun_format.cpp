// SPDX-License-Identifier: MIT
#include "output/sun_format.hpp"

#include <cmath>
#include <cstdio>

#include "output/classic_time.hpp"
#include "output/rise_set_format.hpp"
#include "output/text_line.hpp"

namespace lunari {

namespace {

// Terms are 15 degrees apart, so every sixth one opens a quarter: index 12 is 180 degrees and
// gives 2, the September equinox. The cast relies on SeasonKind counting from 0 in the order of
// the year. Division truncates, so index 7 would also give 1; call it just for reports whose rows
// are equinoxes and solstices.
SeasonKind season_of(const SolarTerm& term) { return static_cast<SeasonKind>(term.index / 6); }

// "Lichun (Start of Spring)".
void put_term_name(TextLine<256>& line, const SolarTerm& term) {
    line.put(solar_term_pinyin(term.index));
    line.put(" (");
    line.put(solar_term_name(term.index));
    line.put(')');
}

}  // namespace

// The titles people read, for the classic, ISO and iCalendar forms; the JSON records and the UIDs
// take season_name instead.
const char* season_title(SeasonKind kind) {
    switch (kind) {
        case SeasonKind::kMarchEquinox: return "March equinox";
        case SeasonKind::kJuneSolstice: return "June solstice";
        case SeasonKind::kSeptemberEquinox: return "September equinox";
        case SeasonKind::kDecemberSolstice: return "December solstice";
    }
    // Reached just for a value outside the enumeration; the empty text keeps the result usable as
    // a string.
    return "";
}

// One line a term: date, clock, scale label, then either the season's title or the longitude, the
// term's two names and the mark of a principal term. report.seasons switches the whole report, not
// single rows.
void write_solar_terms_classic(Output& out, const SolarTermReport& report,
                               const FormatContext& context) {
    for (const SolarTermRow& row : report.rows) {
        const CivilTime& w = row.shown.when;
        TextLine<256> line;
        put_classic_time(line, w);
        line.put(' ');
        line.put(event_scale_label(row.shown, context));
        line.put("  ");
        if (report.seasons) {
            line.put(season_title(season_of(row.term)));
        } else {
            // The nominal longitude, worked out from the index rather than read from
            // longitude_deg, so it is a whole number: index 21 gives 315, and index 0 is padded to
            // three places to keep the names aligned.
            line.put(static_cast<long long>(row.term.index) * 15, 3, ' ');
            line.put("  ");
            put_term_name(line, row.term);
            if (row.term.principal) line.put("  principal");
        }
        line.put('\n');
        put(out, line.c_str());
    }
}

// One JSON object a term, built in a line buffer. The name, pinyin and principal fields are left
// out of a season report, where the event field already names the row.
void write_solar_terms_json(Output& out, const SolarTermReport& report,
                            const FormatContext& context) {
    for (const SolarTermRow& row : report.rows) {
        char instant[96];
        format_iso_instant(row.shown, context, instant, sizeof instant);
        TextLine<512> line;
        line.put("{\"event\":\"");
        line.put(report.seasons ? season_name(season_of(row.term)) : "solar_term");
        line.put("\",\"time\":\"");
        line.put(instant);
        line.put("\",\"jd\":");
        line.put_shortest(row.shown.jd);
        line.put(",\"scale\":\"");
        line.put(json_scale_name(row.shown, context));
        line.put('"');
        // put_json_zone writes straight to the output, past the buffer. What is buffered must go
        // out first, or the zone would land ahead of its own object, and the length must go back
        // to 0, or the object's start would be written twice.
        if (context.zoned) {
            put(out, line.c_str());
            line.length = 0;
            put_json_zone(out, row.shown.zone_abbreviation, row.shown.utc_offset);
        }
        line.put(",\"longitude_deg\":");
        line.put_shortest(row.term.longitude_deg);
        if (!report.seasons) {
            line.put(",\"name\":\"");
            line.put(solar_term_name(row.term.index));
            line.put("\",\"pinyin\":\"");
            line.put(solar_term_pinyin(row.term.index));
            line.put("\",\"principal\":");
            line.put(row.term.principal ? "true" : "false");
        }
        line.put("}\n");
        put(out, line.c_str());
    }
}

void write_solar_terms_iso(Output& out, const SolarTermReport& report,
                           const FormatContext& context) {
    for (const SolarTermRow& row : report.rows) {
        TextLine<256> line;
        // The instant is written directly into the line's own buffer and the returned count
        // becomes its length, so the puts that follow append after it. Calling put before this
        // would lose its text.
        line.length = static_cast<std::size_t>(
            format_iso_instant(row.shown, context, line.text, sizeof line.text));
        line.put(' ');
        if (report.seasons) {
            line.put(season_title(season_of(row.term)));
        } else {
            put_term_name(line, row.term);
        }
        line.put('\n');
        put(out, line.c_str());
    }
}

// One VEVENT a term. Each property is formatted into the one text buffer and written before the
// next overwrites it.
void write_solar_terms_ics(Output& out, const SolarTermReport& report,
                           const FormatContext& context) {
    char text[256];
    put_ics_head(out, context);
    put_ics_line(out, report.seasons ? "X-WR-CALNAME:Equinoxes and solstices"
                                     : "X-WR-CALNAME:The 24 solar terms");
    char stamp[32];
    // Formatted once ahead of the loop, so that all events of the file carry the same DTSTAMP.
    format_ics_dtstamp(context, stamp, sizeof stamp);
    for (const SolarTermRow& row : report.rows) {
        char start[32];
        // The start comes from the term's own time in UTC, not from row.shown, so the chosen zone
        // or scale doesn't move the event in a calendar program.
        format_utc_stamp(row.term.time.utc(), start, sizeof start);
        put_ics_line(out, "BEGIN:VEVENT");
        // The event and its year: the same from run to run.
        (void)std::snprintf(text, sizeof text, "UID:sun-%s-%d-%04d@lunari",
                            report.seasons ? season_name(season_of(row.term)) : "term",
                            row.term.index * 15, row.shown.when.year);
        put_ics_line(out, text);
        (void)std::snprintf(text, sizeof text, "DTSTAMP:%s", stamp);
        put_ics_line(out, text);
        (void)std::snprintf(text, sizeof text, "DTSTART:%s", start);
        put_ics_line(out, text);
        // A term is an instant, hence a zero duration.
        put_ics_line(out, "DURATION:PT0S");
        // A comma in iCalendar TEXT has to be escaped, so the term's summary reaches the file as
        // "Lichun (Start of Spring)\, 315 degrees". The season titles hold no comma and go in as
        // they are.
        if (report.seasons) {
            (void)std::snprintf(text, sizeof text, "SUMMARY:%s", season_title(season_of(row.term)));
        } else {
            (void)std::snprintf(text, sizeof text, "SUMMARY:%s (%s)\\, %d degrees",
                                solar_term_pinyin(row.term.index), solar_term_name(row.term.index),
                                row.term.index * 15);
        }
        put_ics_line(out, text);
        // Transparent events don't count as busy time in a calendar.
        put_ics_line(out, "TRANSP:TRANSPARENT");
        put_ics_line(out, "END:VEVENT");
    }
    put_ics_line(out, "END:VCALENDAR");
}

namespace {

// Three bytes in UTF-8 but one column on the screen, so the cells that use it are padded with
// counted spaces rather than by byte length.
const char kNone[] = "\xE2\x80\x94";  // U+2014 EM DASH
// Four dawn limits, noon and four dusk limits. The noon altitude has a heading but no column of
// its own here: it is printed along with column 4.
constexpr int kColumns = 9;           // astronomical dawn .. astronomical dusk

// The columns mirror each other about noon at 4. With k running from 0 for the horizon to 3 for
// the astronomical limit, sunrise falls in 3 and astronomical dawn in 0, sunset in 5 and
// astronomical dusk in 8. The result indexes a row of kColumns cells, so k must stay within 0 to
// 3: a k of 4 would give -1 for a dawn.
int column_of(const SunEvent& e) {
    const int k = static_cast<int>(e.limit);
    switch (e.kind) {
        case SunEvent::Kind::kRise: return 3 - k;
        case SunEvent::Kind::kTransit: return 4;
        case SunEvent::Kind::kSet: return 5 + k;
    }
    return 4;
}

// "  HH:MM", or the dash in its place.
template <std::size_t N>
void put_time_cell(TextLine<N>& line, const SunDayEvent* e) {
    line.put("  ");
    if (e == nullptr) {
        // Four spaces and the dash fill the same five places as HH:MM, so both kinds of cell are
        // seven wide.
        line.put("    ");
        line.put(kNone);
        return;
    }
    int hour = 0, minute = 0;
    // Rounding stays within the day: an event at 23:59:40 is shown as 23:59 in its own row, not as
    // 0:00.
    rounded_minute(e->shown.when, &hour, &minute);
    line.put(hour, 2, ' ');
    line.put(':');
    line.put(minute, 2, '0');
}

// The date as ISO 8601 writes it (format_iso_date).
template <std::size_t N>
void put_date(TextLine<N>& line, const CivilTime& date) {
    char text[16];
    line.put(text, static_cast<std::size_t>(format_iso_date(date, text, sizeof text)));
}

// Both tables are indexed by the limit, so their order must follow HorizonLimit. A transit is
// answered before they are read, since its title doesn't depend on the limit.
const char* sun_event_title(const SunEvent& e) {
    static const char* const kDawn[kHorizonLimitCount] = {"Sunrise", "Civil dawn", "Nautical dawn",
                                                          "Astronomical dawn"};
    static const char* const kDusk[kHorizonLimitCount] = {"Sunset", "Civil dusk", "Nautical dusk",
                                                          "Astronomical dusk"};
    const int k = static_cast<int>(e.limit);
    if (e.kind == SunEvent::Kind::kTransit) return "Noon";
    return e.kind == SunEvent::Kind::kRise ? kDawn[k] : kDusk[k];
}

}  // namespace

// uncrossed says that the Sun didn't pass a limit that day, above on which side it stayed. The
// result is empty on an ordinary day.
const char* sun_day_note(const SunDay& day) {
    constexpr int kRiseSet = static_cast<int>(HorizonLimit::kRiseSet);
    constexpr int kAstronomical = static_cast<int>(HorizonLimit::kAstronomical);
    // This test must come first: on a polar day the Sun stays above the astronomical limit as
    // well, and the next test would call it a white night.
    if (day.uncrossed[kRiseSet]) return day.above[kRiseSet] ? "polar day" : "polar night";
    // Here the Sun does cross the horizon but doesn't get down to the astronomical limit, so the
    // night has no full darkness.
    if (day.uncrossed[kAstronomical] && day.above[kAstronomical]) return "white night";
    return "";
}

// Each day's events are first laid out in a grid of rows by nine columns, then printed row by row.
// Nearly every day needs one row.
void write_sun_days_classic(Output& out, const SunDayReport& report, const FormatContext& context) {
    char place[96];
    format_place(report.place, place, sizeof place);
    char head[320];
    // Terrestrial Time is tested first, so it decides the heading even where a zone name is given.
    if (context.scale == Scale::kTerrestrial) {
        (void)std::snprintf(head, sizeof head, " The Sun at %s; days of TT\n", place);
    } else if (report.zone_name != nullptr) {
        (void)std::snprintf(head, sizeof head, " The Sun at %s; days of zone %s\n", place,
                            report.zone_name);
    } else {
        (void)std::snprintf(head, sizeof head,
                            " The Sun at %s; days of UTC (--zone=local gives local days)\n", place);
    }
    put(out, head);
    // The date takes 11 places and each heading after it 7, matching the cells below. A change to
    // one width has to be made in the headings, the cells and the blank fillers alike.
    put(out, "       Date Astro.  Naut.  Civil   Rise   Noon   Alt.    Set  Civil  Naut. Astro.\n");
    for (const SunDay& day : report.days) {
        // The events by column; a second of a kind goes to a row of its own.
        std::vector<std::vector<const SunDayEvent*>> rows(
            1, std::vector<const SunDayEvent*>(kColumns, nullptr));
        // Each event goes into the topmost row whose cell in its column is free. With two sunsets
        // in a day, the second finds column 5 of row 0 taken and opens row 1; a second noon would
        // then share that row. The cells point into day.events, which stays unchanged while the
        // grid is in use.
        for (const SunDayEvent& e : day.events) {
            const auto c = static_cast<std::size_t>(column_of(e.event));
            std::size_t r = 0;
            while (r < rows.size() && rows[r][c] != nullptr) ++r;
            if (r == rows.size()) rows.emplace_back(kColumns, nullptr);
            rows[r][c] = &e;
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            TextLine<256> line;
            if (r == 0) {
                line.put(' ');
                line.put(day.date.month, 2, ' ');
                line.put('/');
                line.put(day.date.day, 2, '0');
                line.put('/');
                line.put(day.date.year, 4, '0');
            } else {
                line.put("           ");
            }
            for (std::size_t c = 0; c < static_cast<std::size_t>(kColumns); ++c) {
                const SunDayEvent* e = rows[r][c];
                // A dash means that the day has no such event, which would be untrue in a further
                // row, so empty cells there are blank. The noon filler is 14 wide because it
                // covers the altitude too. Blanks at the line's end are trimmed before it is
                // written.
                if (r > 0 && e == nullptr) {
                    line.put(c == 4 ? "              " : "       ");
                    continue;
                }
                put_time_cell(line, e);
                if (c == 4) {
                    if (e == nullptr) {
                        line.put("       ");
                    } else {
                        // The altitude is formatted apart so that its length is known and it can
                        // be set flush right in seven places: "61.5" gets three spaces before it.
                        TextLine<16> a;
                        a.put_fixed(e->event.altitude_deg, 1);
                        for (std::size_t i = a.length; i < 7; ++i) line.put(' ');
                        line.put(a.c_str());
                    }
                }
            }
            // The note describes the whole day, so it stands on the first row alone.
            const char* note = r == 0 ? sun_day_note(day) : "";
            if (*note != '\0') {
                line.put("  ");
                line.put(note);
            }
            while (line.length > 0 && line.text[line.length - 1] == ' ') --line.length;
            line.put('\n');
            put(out, line.c_str());
        }
    }
}

// For each day, the limits that the Sun didn't cross come first, one object each, then the events.
// A day can have both: a polar day may still have its noon.
void write_sun_days_json(Output& out, const SunDayReport& report, const FormatContext& context) {
    for (const SunDay& day : report.days) {
        for (int k = 0; k < kHorizonLimitCount; ++k) {
            if (!day.uncrossed[k]) continue;
            TextLine<160> line;
            line.put("{\"event\":\"");
            // Up and down are relative to the limit named in the same object. A white night gives
            // "always up" for the astronomical limit although the Sun sets.
            line.put(day.above[k] ? "always up" : "always down");
            line.put("\",\"date\":\"");
            put_date(line, day.date);
            line.put("\",\"limit\":\"");
            line.put(horizon_limit_name(static_cast<HorizonLimit>(k)));
            line.put("\"}\n");
            put(out, line.c_str());
        }
        for (const SunDayEvent& e : day.events) {
            char instant[96];
            format_iso_instant(e.shown, context, instant, sizeof instant);
            TextLine<512> line;
            line.put("{\"event\":\"");
            line.put(sun_event_name(e.event));
            line.put("\",\"time\":\"");
            line.put(instant);
            line.put("\",\"jd\":");
            line.put_shortest(e.shown.jd);
            line.put(",\"scale\":\"");
            line.put(json_scale_name(e.shown, context));
            line.put('"');
            // As in write_solar_terms_json, the buffer is emptied before the zone goes to the
            // output directly, which keeps the fields in order.
            if (context.zoned) {
                put(out, line.c_str());
                line.length = 0;
                put_json_zone(out, e.shown.zone_abbreviation, e.shown.utc_offset);
            }
            // Noon carries an altitude, sunrise and sunset an azimuth, and the twilight events
            // neither.
            if (e.event.kind == SunEvent::Kind::kTransit) {
                line.put(",\"altitude_deg\":");
                line.put_shortest(e.event.altitude_deg);
            } else if (e.event.limit == HorizonLimit::kRiseSet) {
                line.put(",\"azimuth_deg\":");
                line.put_shortest(e.event.azimuth_deg);
            }
            line.put("}\n");
            put(out, line.c_str());
        }
    }
}

// One line an event, twilights and noon included. A day without events leaves no line.
void write_sun_days_iso(Output& out, const SunDayReport& report, const FormatContext& context) {
    for (const SunDay& day : report.days) {
        for (const SunDayEvent& e : day.events) {
            TextLine<192> line;
            line.length = static_cast<std::size_t>(
                format_iso_instant(e.shown, context, line.text, sizeof line.text));
            line.put(' ');
            line.put(sun_event_title(e.event));
            line.put('\n');
            put(out, line.c_str());
        }
    }
}

// Of the day's events just sunrise and sunset become calendar entries.
void write_sun_days_ics(Output& out, const SunDayReport& report, const FormatContext& context) {
    char line[256];
    put_ics_head(out, context);
    put_ics_place_name(out, "Sunrise and sunset", report.place);
    char where[96];
    format_uid_place(report.place, where, sizeof where);
    char stamp[32];
    format_ics_dtstamp(context, stamp, sizeof stamp);
    for (const SunDay& day : report.days) {
        // Rises and sets are numbered apart, from 1 in each day, so a day's second sunrise gets a
        // UID of its own. Skipped events don't advance the count, which is part of the UID and so
        // must not depend on them.
        int ordinal[2] = {0, 0};
        for (const SunDayEvent& e : day.events) {
            if (e.event.kind == SunEvent::Kind::kTransit ||
                e.event.limit != HorizonLimit::kRiseSet) {
                continue;
            }
            const bool rise = e.event.kind == SunEvent::Kind::kRise;
            char start[32];
            // The start is in UTC while the UID has the report's day, so the two dates can differ:
            // a sunrise at 05:00 in a zone nine hours ahead of UTC starts at 20:00 on the day
            // before.
            format_utc_stamp(e.event.time.utc(), start, sizeof start);
            put_ics_line(out, "BEGIN:VEVENT");
            (void)std::snprintf(line, sizeof line, "UID:sun-%s-%04d%02d%02d-%d-%s@lunari",
                                sun_event_name(e.event), day.date.year, day.date.month,
                                day.date.day, ++ordinal[rise ? 0 : 1], where);
            put_ics_line(out, line);
            (void)std::snprintf(line, sizeof line, "DTSTAMP:%s", stamp);
            put_ics_line(out, line);
            (void)std::snprintf(line, sizeof line, "DTSTART:%s", start);
            put_ics_line(out, line);
            put_ics_line(out, "DURATION:PT0S");
            (void)std::snprintf(line, sizeof line, "SUMMARY:%s\\, azimuth %.1f degrees",
                                sun_event_title(e.event), e.event.azimuth_deg);
            put_ics_line(out, line);
            (void)std::snprintf(line, sizeof line, "GEO:%.6f;%.6f", report.place.latitude_deg,
                                report.place.longitude_deg);
            // GEO takes the latitude first. Its semicolon separates two numbers and is not
            // escaped, unlike one in a TEXT value.
            put_ics_line(out, line);
            put_ics_line(out, "TRANSP:TRANSPARENT");
            put_ics_line(out, "END:VEVENT");
        }
    }
    put_ics_line(out, "END:VCALENDAR");
}

// The nights' dark hours.

namespace {

// The place and the nights' clock: " Dark hours at ...; nights of zone ...".
void put_dark_head(Output& out, const DarkReport& report, const FormatContext& context) {
    char place[96];
    format_place(report.place, place, sizeof place);
    char head[320];
    // The same order of choice as in write_sun_days_classic: TT, then a named zone, then UTC.
    if (context.scale == Scale::kTerrestrial) {
        (void)std::snprintf(head, sizeof head, " Dark hours at %s; nights of TT\n", place);
    } else if (report.zone_name != nullptr) {
        (void)std::snprintf(head, sizeof head, " Dark hours at %s; nights of zone %s\n", place,
                            report.zone_name);
    } else {
        (void)std::snprintf(head, sizeof head,
                            " Dark hours at %s; nights of UTC (--zone=local gives local nights)\n",
                            place);
    }
    put(out, head);
    put(out, " (the Sun's centre below -18 degrees, the Moon's upper limb below -34')\n");
    put(out, "      Night  Total  Dark\n");
}

// "HH:MM", the hour padded to two places or not.
template <std::size_t N>
void put_clock(TextLine<N>& line, const MonthPhase& shown, int width) {
    // Each end is rounded by itself, so the clocks can differ from the total by a minute: 21:40:20
    // to 23:10:40 prints as 21:40-23:11, 91 minutes apart, while its 5420 s round to 1:30.
    int hour = 0, minute = 0;
    rounded_minute(shown.when, &hour, &minute);
    line.put(hour, width, ' ');
    line.put(':');
    line.put(minute, 2, '0');
}

}  // namespace

// One line a night: the date, the total, then all its intervals side by side, hence the longer
// buffer.
void write_dark_classic(Output& out, const DarkReport& report, const FormatContext& context) {
    put_dark_head(out, report, context);
    for (const DarkNight& night : report.nights) {
        TextLine<1024> line;
        line.put(' ');
        line.put(night.date.month, 2, ' ');
        line.put('/');
        line.put(night.date.day, 2, '0');
        line.put('/');
        line.put(night.date.year, 4, '0');
        line.put("  ");
        // A night without dark hours keeps its row and shows a dash, set to the width of the
        // total.
        if (night.intervals.empty()) {
            line.put("    ");
            line.put(kNone);
        } else {
            // Rounded to whole minutes before the split into hours and minutes: 7199 s becomes 120
            // minutes and prints as 2:00. Splitting first could give 1:60.
            const long long minutes = std::llround(night.total_s / 60.0);
            line.put(minutes / 60, 2, ' ');
            line.put(':');
            line.put(minutes % 60, 2, '0');
        }
        for (const DarkShown& d : night.intervals) {
            line.put("  ");
            // The start is padded so that first intervals line up; the end follows its hyphen
            // unpadded, as in "21:40-3:05".
            put_clock(line, d.start, 2);
            line.put('-');
            put_clock(line, d.end, 0);
        }
        while (line.length > 0 && line.text[line.length - 1] == ' ') --line.length;
        line.put('\n');
        put(out, line.c_str());
    }
}

// One object an interval, not a night: a night with two has two objects with the same night field,
// and a night with none has no object.
void write_dark_json(Output& out, const DarkReport& report, const FormatContext& context) {
    for (const DarkNight& night : report.nights) {
        for (const DarkShown& d : night.intervals) {
            char start[96], end[96];
            format_iso_instant(d.start, context, start, sizeof start);
            format_iso_instant(d.end, context, end, sizeof end);
            TextLine<512> line;
            line.put("{\"event\":\"dark\",\"night\":\"");
            put_date(line, night.date);
            line.put("\",\"start\":\"");
            line.put(start);
            line.put("\",\"start_jd\":");
            line.put_shortest(d.start.jd);
            line.put(",\"end\":\"");
            line.put(end);
            line.put("\",\"end_jd\":");
            line.put_shortest(d.end.jd);
            line.put(",\"scale\":\"");
            // One scale field serves both instants and is taken from the start.
            line.put(json_scale_name(d.start, context));
            line.put("\",\"duration_s\":");
            // The duration is given in seconds as computed, without the rounding to minutes of the
            // classic form.
            line.put_shortest(d.interval.duration_s);
            line.put("}\n");
            put(out, line.c_str());
        }
    }
}

void write_dark_iso(Output& out, const DarkReport& report, const FormatContext& context) {
    for (const DarkNight& night : report.nights) {
        for (const DarkShown& d : night.intervals) {
            char start[96], end[96];
            format_iso_instant(d.start, context, start, sizeof start);
            format_iso_instant(d.end, context, end, sizeof end);
            TextLine<256> line;
            // Start and end joined by a slash make an ISO 8601 time interval.
            line.put(start);
            line.put('/');
            line.put(end);
            line.put(" Dark\n");
            put(out, line.c_str());
        }
    }
}

// One VEVENT an interval. Unlike the Sun's events these have a length, so they carry a DTEND in
// place of a zero duration.
void write_dark_ics(Output& out, const DarkReport& report, const FormatContext& context) {
    char line[256];
    put_ics_head(out, context);
    put_ics_place_name(out, "Dark hours", report.place);
    char where[96];
    format_uid_place(report.place, where, sizeof where);
    char stamp[32];
    format_ics_dtstamp(context, stamp, sizeof stamp);
    for (const DarkNight& night : report.nights) {
        // Counting starts again each night; the night's date in the UID keeps equal ordinals of
        // different nights apart.
        int ordinal = 0;
        for (const DarkShown& d : night.intervals) {
            char start[32], end[32];
            format_utc_stamp(d.interval.start.utc(), start, sizeof start);
            format_utc_stamp(d.interval.end.utc(), end, sizeof end);
            put_ics_line(out, "BEGIN:VEVENT");
            (void)std::snprintf(line, sizeof line, "UID:dark-%04d%02d%02d-%d-%s@lunari",
                                night.date.year, night.date.month, night.date.day, ++ordinal,
                                where);
            put_ics_line(out, line);
            (void)std::snprintf(line, sizeof line, "DTSTAMP:%s", stamp);
            put_ics_line(out, line);
            (void)std::snprintf(line, sizeof line, "DTSTART:%s", start);
            put_ics_line(out, line);
            (void)std::snprintf(line, sizeof line, "DTEND:%s", end);
            put_ics_line(out, line);
            // Rounded before the split, as in the classic form. Halves go up: 5430 s is 90.5
            // minutes, becomes 91 and reads "1 h 31 min".
            const long long minutes = std::llround(d.interval.duration_s / 60.0);
            (void)std::snprintf(line, sizeof line, "SUMMARY:Dark\\, %lld h %02lld min",
                                minutes / 60, minutes % 60);
            put_ics_line(out, line);
            (void)std::snprintf(line, sizeof line, "GEO:%.6f;%.6f", report.place.latitude_deg,
                                report.place.longitude_deg);
            put_ics_line(out, line);
            // This matters more here than for an instant: an opaque event would block the owner's
            // calendar for the whole dark interval.
            put_ics_line(out, "TRANSP:TRANSPARENT");
            put_ics_line(out, "END:VEVENT");
        }
    }
    put_ics_line(out, "END:VCALENDAR");
}

}  // namespace lunari
