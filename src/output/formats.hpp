// SPDX-License-Identifier: MIT
// The output formats: one writer each, all over the same listed phases.
//
//   classic  the banner, then " M/DD/YYYY HH:MM:SS UT  Name" lines
//   iso      "YYYY-MM-DDTHH:MM:SSZ Name" lines (ISO 8601, RFC 3339)
//   json     one JSON object a line (JSON Lines, RFC 8259)
//   ics      an iCalendar file (RFC 5545), CRLF lines folded at 75 octets
#ifndef LUNARI_OUTPUT_FORMATS_HPP
#define LUNARI_OUTPUT_FORMATS_HPP

#include <cstddef>

#include "lunari/listing.hpp"
#include "lunari/lunari.hpp"
#include "output/output.hpp"

namespace lunari {

enum class Format { kClassic, kIso, kJson, kIcs, kSvg };

// What every writer needs to know beyond the phases themselves.
struct FormatContext {
    Scale scale;          // TT prints "TT" and no zone designator
    bool unconverted;     // the classic series as it comes, printed under the label UT
    bool zoned;           // the phases are in a zone's civil time
    bool precise;         // from the precise theory (for the JSON "model")
    long long dtstamp;    // iCalendar DTSTAMP, seconds since 1970-01-01 UTC
    const char* version;  // for the iCalendar PRODID
    const ListingOptions* listing = nullptr;  // how the listing dates its instants, for the
                                              // eclipses seen from a place
    const Place* place = nullptr;             // that place; nullptr without --place
};

// A new or full moon's distance and mark as the listing lines give them
// after the name (and the eclipse): "357102.3 km", "357102.3 km  supermoon",
// "406112.0 km  micromoon"; "" for a line without a distance. Writes
// text[0..size) and returns the length. Precondition: size >= 48.
int format_supermoon(const ListingPhase& line, char* text, std::size_t size);

// A line's moon name and blue or black moon as the listing lines give
// them after everything else: "Harvest Moon", "Cold Moon  blue moon
// (monthly)", "black moon (seasonal)", "blue moon (monthly, seasonal)";
// "" when it has none. `separator` stands between the pieces ("  " in the
// lines, "\\, " in an iCalendar SUMMARY). Writes text[0..size), returns
// the length. Precondition: size >= 80.
int format_moon_name(const ListingPhase& line, const char* separator, char* text, std::size_t size);

// JSON's words for the sense of a blue or black moon: "monthly",
// "seasonal", "monthly and seasonal"; nullptr when it is neither.
const char* blue_moon_sense(const ListingPhase& line);

// The eclipse of a phase as the listing lines name it: "total solar
// eclipse", "penumbral lunar eclipse"; "" when it has none.
const char* eclipse_phrase(const ListingPhase& line);

// The format named `name` ("classic", "iso", "json", "ics", "svg"); false if
// none.
bool format_named(const char* name, Format* format);

// ISO 8601 text of a listed phase's instant: the proleptic Gregorian date,
// expanded (sign and six digits) outside the years 0000-9999; "Z" in UT,
// the offset with a zone, nothing in TT. As RFC 3339 allows only whole
// minutes, an offset with seconds (local mean time) is not written: the
// instant is written in UTC, with "Z". Returns the length written.
// Precondition: size >= 96.
int format_iso_instant(const MonthPhase& phase, const FormatContext& context, char* text,
                       std::size_t size);

// An ISO 8601 calendar date, YYYY-MM-DD, a year outside 0000-9999 expanded
// to a sign and six digits as format_iso_instant writes it. Returns the
// length written. Precondition: size >= 16.
int format_iso_date(const CivilTime& date, char* text, std::size_t size);

// Writes one content line of an iCalendar file: CRLF ended, folded so that
// no line exceeds 75 octets (a fold never splits a UTF-8 sequence).
void put_ics_line(Output& out, const char* line);

// The eclipse seen from context.place: JSON's ,"local":{...}; the classic
// listing's indented lines; the DESCRIPTION's words (UTC), written to
// text[0..size), their length returned.
void put_json_local(Output& out, const LocalEclipse& local, bool solar,
                    const FormatContext& context);
void put_classic_local(Output& out, const LocalEclipse& local, bool solar, const Place& place,
                       const FormatContext& context);
int format_ics_local(const LocalEclipse& local, bool solar, const Place& place, char* text,
                     std::size_t size);

// The first lines of an iCalendar file: BEGIN, VERSION, PRODID (with
// context.version), CALSCALE and METHOD.
void put_ics_head(Output& out, const FormatContext& context);

// The content lines DTSTAMP of `seconds` since 1970-01-01 UTC and DTSTART
// of a listed instant in UTC, as the listing's file writes them.
void put_ics_stamp(Output& out, long long seconds);
void put_ics_start(Output& out, const MonthPhase& listed);

void write_classic(Output& out, const ListingPhase* phases, int count,
                   const FormatContext& context);
void write_iso(Output& out, const ListingPhase* phases, int count, const FormatContext& context);
void write_json(Output& out, const ListingPhase* phases, int count, const FormatContext& context);
void write_ics(Output& out, const ListingPhase* phases, int count, const FormatContext& context);

// The shortest text that reads back as the same double. Precondition:
// size >= 32.
void format_json_number(double value, char* text, std::size_t size);

// A JSON string of `text`: a zone abbreviation is letters, digits, '+' and
// '-'; anything else is escaped so the line stays valid JSON whatever the
// tz file holds.
void put_json_string(Output& out, const char* text);

// The zoned instant's fields: ,"zone":"CET","utc_offset":3600.
void put_json_zone(Output& out, const char* abbreviation, long utc_offset);

// The JSON "scale" of an instant as shown: "TT", "UTC", or "UT" (UTC
// before 1972).
const char* json_scale_name(const MonthPhase& shown, const FormatContext& context);

// The label after a clock in the forms of a place's or the Sun's events:
// the zone's abbreviation, "TT", or the JSON's scale name.
const char* event_scale_label(const MonthPhase& shown, const FormatContext& context);

}  // namespace lunari

#endif
