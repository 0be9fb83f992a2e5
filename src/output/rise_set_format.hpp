// SPDX-License-Identifier: MIT
// The Moon's days at a place, written out: --rise-set in its four forms.
//
// classic  a line naming the place and the days' clock, a line of column
//          names, then one row a day: the date as the listing writes it
//          (M/DD/YYYY), the rise's time and azimuth, the transit's time and
//          altitude, the set's time and azimuth; times to the nearest
//          minute (an event in the last half minute of its day stays
//          23:59 in its own row), angles to a tenth of a degree; "—" where
//          the day has none; a second event of a kind on a row of its own
//          under the first; "always up" or "always down" after a day that
//          has neither rise nor set;
// json     JSON Lines, one object an event in time order: event, time,
//          jd, scale[, zone, utc_offset], azimuth_deg (rise, set) or
//          altitude_deg (transit), illuminated_fraction; a day without a
//          rise or a set, {"event":"always up"|"always down","date":...};
// iso      one line an event: its ISO 8601 instant and its name;
// ics      an iCalendar file, one VEVENT an event, its UID from the day,
//          the kind, its ordinal in the day and the place; GEO the place.
#ifndef LUNARI_OUTPUT_RISE_SET_FORMAT_HPP
#define LUNARI_OUTPUT_RISE_SET_FORMAT_HPP

#include <vector>

#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"
#include "output/formats.hpp"
#include "output/output.hpp"

namespace lunari {

struct RiseSetEvent {
    MoonEvent event;
    MonthPhase shown;  // its instant as shown: in the zone and the calendar
};

struct RiseSetDay {
    CivilTime date;                    // in the form's calendar
    std::vector<RiseSetEvent> events;  // in time order
    MoonSky::Always always;            // without a rise and a set: up or down throughout
};

struct RiseSetReport {
    Place place;
    const char* zone_name;  // --zone's value, or nullptr
    std::vector<RiseSetDay> days;
};

// The UTC clock of an instant for an iCalendar file: YYYYMMDDTHHMMSSZ,
// seconds truncated. Precondition: size >= 20.
void format_utc_stamp(double jd_utc, char* text, std::size_t size);

// What the iCalendar files of a place's events share: the calendar's
// X-WR-CALNAME "TITLE at PLACE" (the place's commas escaped, RFC 5545
// TEXT); the place as a UID's part, six decimals of each coordinate and
// the height in whole metres, so that two places' calendars never share a
// UID; and context.dtstamp as DTSTAMP's text.
void put_ics_place_name(Output& out, const char* title, const Place& place);
void format_uid_place(const Place& place, char* text, std::size_t size);
void format_ics_dtstamp(const FormatContext& context, char* text, std::size_t size);

// "Moonrise", "Moon transit", "Moonset".
const char* moon_event_title(MoonEvent::Kind kind);

// The place as the classic forms name it: "52.5200 N, 13.4000 E, 34 m".
void format_place(const Place& place, char* text, std::size_t size);

// The same in iCalendar TEXT, its commas escaped (RFC 5545, 3.3.11):
// "52.5200 N\, 13.4000 E\, 34 m". Precondition: size >= 128.
void format_ics_place(const Place& place, char* text, std::size_t size);

// The event's time rounded to the nearest minute, within its day: the
// clock of `shown` plus 30 s, truncated, and 23:59 where that would pass
// midnight. *hour and *minute. Pure.
void rounded_minute(const CivilTime& shown, int* hour, int* minute);

void write_rise_set_classic(Output& out, const RiseSetReport& report, const FormatContext& context);
void write_rise_set_json(Output& out, const RiseSetReport& report, const FormatContext& context);
void write_rise_set_iso(Output& out, const RiseSetReport& report, const FormatContext& context);
void write_rise_set_ics(Output& out, const RiseSetReport& report, const FormatContext& context);

}  // namespace lunari

#endif
