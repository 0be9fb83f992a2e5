// SPDX-License-Identifier: MIT
#include <cstdio>
#include <cstring>

#include "output/formats.hpp"
#include "output/text_line.hpp"

namespace lunari {

namespace {

// Writes a list of moon phases as an iCalendar calendar, with one zero-length event for each
// phase. write_ics runs the whole job: the calendar head, then for each phase its UID, stamp,
// start and summary, and a description when there is an eclipse. Every line goes unfolded through
// put_ics_line, which alone does the folding and adds the CRLF. Times are printed by put_utc, from
// a UTC Julian day for phases and eclipses and from Unix seconds for the stamp.
constexpr std::size_t kMaxLineOctets = 75;  // RFC 5545, 3.1, without the CRLF

// Indexed by the integer value of the phase kind, so the order must stay that of the enum. The
// words are part of each UID: change one, and a calendar program takes an event it already holds
// for a new one.
const char* const kUidKinds[4] = {"new-moon", "first-quarter", "full-moon", "third-quarter"};

// "%04d%02d%02dT%02d%02d%02dZ", or with `-` and `:` between the fields.
template <std::size_t N>
void put_utc(TextLine<N>& line, const CivilTime& w, bool separated) {
    line.put(w.year, 4, '0');
    if (separated) line.put('-');
    line.put(w.month, 2, '0');
    if (separated) line.put('-');
    line.put(w.day, 2, '0');
    line.put('T');
    line.put(w.hour, 2, '0');
    if (separated) line.put(':');
    line.put(w.minute, 2, '0');
    if (separated) line.put(':');
    line.put(w.second, 2, '0');
    line.put('Z');
}

// The UTC date and time of a listed instant: those of its UTC Julian day,
// except inside a leap second, which the listed clock reads as second 60
// and the Julian day places in the second before (a zone moves the clock
// by whole minutes since 1972, so the seconds digit is the UTC one).
CivilTime utc_time_of(double jd_utc, const CivilTime& listed) {
    CivilTime w = gregorian_time_of(jd_utc);
    if (listed.second == 60) w.second = 60;
    return w;
}

// Counts whole days, then the seconds left over, forward from midnight on 1 January 1970: 90061 is
// one day and 3661 seconds, which gives 01:01:01 on 2 January 1970.
CivilTime utc_of_unix_seconds(long long seconds) {
    const PosixDay d = posix_day(seconds);
    const CivilTime midnight{1970, 1, 1, 0, 0, 0};
    return shifted_civil_time(midnight, d.day, static_cast<long>(d.second),
                              Calendar::kProlepticGregorian);
}

}  // namespace

// Takes one line without its line end. An ASCII line of 200 octets leaves as pieces of 75, 74 and
// 51; one of exactly 75 is not folded, and an empty one gives just the CRLF.
void put_ics_line(Output& out, const char* line) {
    const std::size_t length = std::strlen(line);
    std::size_t at = 0;
    // The first line holds 75 octets, each continuation a blank and 74.
    std::size_t room = kMaxLineOctets;
    while (length - at > room) {
        // A three-byte character at offsets 73 to 75 moves the first cut from 75 back to 73. The
        // bound at + 1 below leaves at least one octet in a piece, so the loop ends even on a long
        // run of continuation bytes.
        std::size_t cut = at + room;
        // Never split a UTF-8 sequence: back up over continuation bytes.
        while (cut > at + 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        // Room for 75 octets, the CR, LF and blank, and the NUL.
        char piece[kMaxLineOctets + 4];
        const std::size_t n = cut - at;
        std::memcpy(piece, line + at, n);
        std::memcpy(piece + n, "\r\n ", 4);  // and the NUL
        put(out, piece);
        at = cut;
        room = kMaxLineOctets - 1;
    }
    put(out, line + at);
    put(out, "\r\n");
}

namespace {

// The eclipse's magnitude, gamma, greatest instant (UTC) and saros; the
// commas escaped as RFC 5545, 3.3.11 asks.
void put_ics_description(Output& out, const ListingPhase& listed, const FormatContext& context) {
    const Eclipse& e = listed.eclipse;
    TextLine<1400> line;
    if (e.body == EclipseBody::kSolar) {
        line.put("DESCRIPTION:Magnitude ");
        line.put_fixed(e.magnitude, 4);
    } else {
        line.put("DESCRIPTION:Umbral magnitude ");
        line.put_fixed(e.magnitude, 4);
        line.put("\\, penumbral magnitude ");
        line.put_fixed(e.penumbral_magnitude, 4);
    }
    line.put("\\, gamma ");
    line.put_fixed(e.gamma, 4);
    line.put("\\, greatest eclipse ");
    // The description is free text, so the time can take the form with separators; DTSTAMP and
    // DTSTART need the one without.
    put_utc(line, utc_time_of(listed.greatest_jd, listed.greatest_when), true);
    line.put("\\, saros ");
    line.put(e.saros, 0, ' ');
    // The words for the place begin with their own escaped comma, so none is added here. They need
    // the place as well as the local eclipse, since they name it.
    if (e.local && context.place != nullptr) {
        char local[1024];
        format_ics_local(*e.local, e.body == EclipseBody::kSolar, *context.place, local,
                         sizeof local);
        line.put(local);
    }
    put_ics_line(out, line.c_str());
}

}  // namespace

void put_ics_head(Output& out, const FormatContext& context) {
    char line[160];
    put_ics_line(out, "BEGIN:VCALENDAR");
    put_ics_line(out, "VERSION:2.0");
    (void)std::snprintf(line, sizeof line, "PRODID:-//lunari developers//lunari %s//EN",
                        context.version);
    put_ics_line(out, line);
    put_ics_line(out, "CALSCALE:GREGORIAN");
    put_ics_line(out, "METHOD:PUBLISH");
}

// Prints 90061 as DTSTAMP:19700102T010101Z.
void put_ics_stamp(Output& out, long long seconds) {
    TextLine<32> stamp;
    stamp.put("DTSTAMP:");
    put_utc(stamp, utc_of_unix_seconds(seconds), false);
    put_ics_line(out, stamp.c_str());
}

// The date and time come from the Julian day; the listed clock, which may be a zone's, only tells
// whether this is a second 60.
void put_ics_start(Output& out, const MonthPhase& listed) {
    TextLine<32> start;
    start.put("DTSTART:");
    put_utc(start, utc_time_of(listed.jd, listed.when), false);
    put_ics_line(out, start.c_str());
}

void write_ics(Output& out, const ListingPhase* phases, int count, const FormatContext& context) {
    put_ics_head(out, context);
    put_ics_line(out, "X-WR-CALNAME:Moon phases");
    // Formatted once, before the loop, so that all events carry the same stamp.
    TextLine<32> stamp;
    stamp.put("DTSTAMP:");
    put_utc(stamp, utc_of_unix_seconds(context.dtstamp), false);
    for (int i = 0; i < count; ++i) {
        const MonthPhase& phase = phases[i].phase;
        put_ics_line(out, "BEGIN:VEVENT");
        TextLine<160> uid;
        uid.put("UID:lunation-");
        uid.put(phase.lunation, 0, ' ');
        uid.put('-');
        // The mask keeps the index within the four words. Lunation 953 with kind value 2 gives
        // UID:lunation-953-full-moon@lunari, the same on each run, so a repeated import can update
        // the event.
        uid.put(kUidKinds[static_cast<int>(phase.kind) & 3]);
        uid.put("@lunari");
        put_ics_line(out, uid.c_str());
        put_ics_line(out, stamp.c_str());
        TextLine<32> start;
        start.put("DTSTART:");
        put_utc(start, utc_time_of(phase.jd, phase.when), false);
        put_ics_line(out, start.c_str());
        put_ics_line(out, "DURATION:PT0S");
        // An empty phrase means no eclipse to tell of: it leaves out both the words in the summary
        // and the DESCRIPTION line further down.
        const char* eclipse = eclipse_phrase(phases[i]);
        TextLine<160> summary;
        summary.put("SUMMARY:");
        summary.put(phase_title(phase.kind));
        if (*eclipse != '\0') {
            summary.put(": ");
            summary.put(eclipse);
        }
        // If both flags were set, supermoon would win.
        if (phases[i].supermoon || phases[i].micromoon) {
            summary.put(phases[i].supermoon ? "\\, supermoon" : "\\, micromoon");
        }
        {
            char words[96];
            if (format_moon_name(phases[i], "\\, ", words, sizeof words) > 0) {
                summary.put("\\, ");
                summary.put(words);
            }
        }
        put_ics_line(out, summary.c_str());
        if (*eclipse != '\0') put_ics_description(out, phases[i], context);
        put_ics_line(out, "TRANSP:TRANSPARENT");
        put_ics_line(out, "END:VEVENT");
    }
    put_ics_line(out, "END:VCALENDAR");
}

}  // namespace lunari
