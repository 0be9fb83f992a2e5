// SPDX-License-Identifier: MIT
// The year's Sun written out: --seasons and --solar-terms in their four
// forms.
//
// classic  the banner, then one line an event: " M/DD/YYYY HH:MM:SS UTC"
//          (the zone's abbreviation, or TT) as the listing writes a phase,
//          then the season's name ("March equinox"), or the term's
//          longitude, pinyin and English name, and "principal" for a
//          zhongqi;
// json     JSON Lines, one object an event: event (march_equinox,
//          june_solstice, september_equinox, december_solstice, or
//          solar_term), time, jd, scale[, zone, utc_offset],
//          longitude_deg; a term adds name, pinyin and principal;
// iso      one line an event: its ISO 8601 instant and its name;
// ics      an iCalendar file, one VEVENT an event, its UID from the event
//          and its year.
#ifndef LUNARI_OUTPUT_SUN_FORMAT_HPP
#define LUNARI_OUTPUT_SUN_FORMAT_HPP

#include <vector>

#include "lunari/place.hpp"
#include "lunari/sun.hpp"
#include "output/formats.hpp"
#include "output/output.hpp"

namespace lunari {

struct SolarTermRow {
    SolarTerm term;
    MonthPhase shown;  // its instant as shown: in the zone and the calendar
};

struct SolarTermReport {
    bool seasons;  // the equinoxes and solstices alone, named as such
    std::vector<SolarTermRow> rows;
};

// "March equinox", "June solstice", "September equinox", "December solstice".
const char* season_title(SeasonKind kind);

void write_solar_terms_classic(Output& out, const SolarTermReport& report,
                               const FormatContext& context);
void write_solar_terms_json(Output& out, const SolarTermReport& report,
                            const FormatContext& context);
void write_solar_terms_iso(Output& out, const SolarTermReport& report,
                           const FormatContext& context);
void write_solar_terms_ics(Output& out, const SolarTermReport& report,
                           const FormatContext& context);

// --sun: the Sun's days at a place.
//
// classic  a line naming the place and the days' clock, a line of column
//          names, then one row a day: the date, astronomical, nautical and
//          civil dawn, sunrise, noon and its altitude, sunset, civil,
//          nautical and astronomical dusk, to the nearest minute as
//          --rise-set rounds them; "—" where the day has none, a second
//          event of a kind on a row of its own, and after the row "polar
//          day", "polar night" or "white night" (no astronomical dusk);
// json     JSON Lines, one object an event: event (astronomical_dawn ...
//          astronomical_dusk, noon), time, jd, scale[, zone, utc_offset],
//          azimuth_deg (sunrise, sunset) or altitude_deg (noon); for each
//          limit a day does not cross, {"event":"always up"|"always down",
//          "date":..., "limit":"sunrise"|"civil"|"nautical"|"astronomical"};
// iso      one line an event: its ISO 8601 instant and its name;
// ics      an iCalendar file, one VEVENT a sunrise or sunset, its UID from
//          the day, the kind, its ordinal in the day and the place.
struct SunDayEvent {
    SunEvent event;
    MonthPhase shown;
};

struct SunDay {
    CivilTime date;                   // in the form's calendar
    std::vector<SunDayEvent> events;  // in time order
    // By HorizonLimit: no crossing of the limit this day, and then whether
    // the Sun stood above it throughout.
    bool uncrossed[kHorizonLimitCount];
    bool above[kHorizonLimitCount];
};

struct SunDayReport {
    Place place;
    const char* zone_name;  // --zone's value, or nullptr
    std::vector<SunDay> days;
};

// "polar day", "polar night", "white night" (the Sun above -18 degrees
// all day), or "".
const char* sun_day_note(const SunDay& day);

void write_sun_days_classic(Output& out, const SunDayReport& report, const FormatContext& context);
void write_sun_days_json(Output& out, const SunDayReport& report, const FormatContext& context);
void write_sun_days_iso(Output& out, const SunDayReport& report, const FormatContext& context);
void write_sun_days_ics(Output& out, const SunDayReport& report, const FormatContext& context);

// --dark: each night's dark hours at a place. The night of a date runs
// from its noon (12:00 on the days' clock) to the next day's.
//
// classic  a line naming the place and the nights' clock, a line of column
//          names, then one row a night: its date, the total (H:MM, "—"
//          without darkness), and each interval "HH:MM-HH:MM", its ends to
//          the nearest minute as --rise-set rounds them;
// json     JSON Lines, one object an interval: {"event":"dark", "night",
//          "start", "start_jd", "end", "end_jd", "scale", "duration_s"};
// iso      one line an interval: START/END (ISO 8601) and "Dark";
// ics      an iCalendar file, one VEVENT an interval (DTSTART, DTEND), its
//          UID from the night, its ordinal in the night and the place.
struct DarkShown {
    DarkInterval interval;
    MonthPhase start, end;  // as shown: in the zone and the calendar
};

struct DarkNight {
    CivilTime date;  // of the evening, in the form's calendar
    std::vector<DarkShown> intervals;
    double total_s;
};

struct DarkReport {
    Place place;
    const char* zone_name;  // --zone's value, or nullptr
    std::vector<DarkNight> nights;
};

void write_dark_classic(Output& out, const DarkReport& report, const FormatContext& context);
void write_dark_json(Output& out, const DarkReport& report, const FormatContext& context);
void write_dark_iso(Output& out, const DarkReport& report, const FormatContext& context);
void write_dark_ics(Output& out, const DarkReport& report, const FormatContext& context);

}  // namespace lunari

#endif
