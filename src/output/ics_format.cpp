// SPDX-License-Identifier: MIT
#include <cstdio>
#include <cstring>

#include "output/formats.hpp"

namespace lunari {

namespace {

constexpr std::size_t kMaxLineOctets = 75;  // RFC 5545, 3.1, without the CRLF

const char* const kUidKinds[4] = {"new-moon", "first-quarter", "full-moon", "third-quarter"};

void format_utc(const CivilTime& w, char* text, std::size_t size) {
    (void)std::snprintf(text, size, "%04d%02d%02dT%02d%02d%02dZ", w.year, w.month, w.day, w.hour,
                        w.minute, w.second);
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

CivilTime utc_of_unix_seconds(long long seconds) {
    const long long days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const CivilTime midnight{1970, 1, 1, 0, 0, 0};
    return shifted_civil_time(midnight, 2440588 + days, static_cast<long>(seconds - days * 86400),
                              Calendar::kProlepticGregorian);
}

}  // namespace

void put_ics_line(Output& out, const char* line) {
    const std::size_t length = std::strlen(line);
    std::size_t at = 0;
    // The first line holds 75 octets, each continuation a blank and 74.
    std::size_t room = kMaxLineOctets;
    while (length - at > room) {
        std::size_t cut = at + room;
        // Never split a UTF-8 sequence: back up over continuation bytes.
        while (cut > at + 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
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
void put_ics_description(Output& out, const ListingPhase& listed) {
    const Eclipse& e = listed.eclipse;
    const CivilTime w = utc_time_of(listed.greatest_jd, listed.greatest_when);
    char greatest[48];
    (void)std::snprintf(greatest, sizeof greatest, "%04d-%02d-%02dT%02d:%02d:%02dZ", w.year,
                        w.month, w.day, w.hour, w.minute, w.second);
    char magnitude[96];
    if (e.body == EclipseBody::kSolar) {
        (void)std::snprintf(magnitude, sizeof magnitude, "Magnitude %.4f", e.magnitude);
    } else {
        (void)std::snprintf(magnitude, sizeof magnitude,
                            "Umbral magnitude %.4f\\, penumbral magnitude %.4f", e.magnitude,
                            e.penumbral_magnitude);
    }
    const double gamma = e.gamma;
    char line[256];
    (void)std::snprintf(line, sizeof line,
                        "DESCRIPTION:%s\\, gamma %.4f\\, greatest eclipse %s\\, saros %d",
                        magnitude, gamma, greatest, e.saros);
    put_ics_line(out, line);
}

}  // namespace

void write_ics(Output& out, const ListingPhase* phases, int count, const FormatContext& context) {
    char line[160];
    put_ics_line(out, "BEGIN:VCALENDAR");
    put_ics_line(out, "VERSION:2.0");
    (void)std::snprintf(line, sizeof line, "PRODID:-//lunari developers//lunari %s//EN",
                        context.version);
    put_ics_line(out, line);
    put_ics_line(out, "CALSCALE:GREGORIAN");
    put_ics_line(out, "METHOD:PUBLISH");
    put_ics_line(out, "X-WR-CALNAME:Moon phases");
    char stamp[32];
    format_utc(utc_of_unix_seconds(context.dtstamp), stamp, sizeof stamp);
    for (int i = 0; i < count; ++i) {
        const MonthPhase& phase = phases[i].phase;
        char start[32];
        format_utc(utc_time_of(phase.jd, phase.when), start, sizeof start);
        put_ics_line(out, "BEGIN:VEVENT");
        (void)std::snprintf(line, sizeof line, "UID:lunation-%d-%s@lunari", phase.lunation,
                            kUidKinds[static_cast<int>(phase.kind) & 3]);
        put_ics_line(out, line);
        (void)std::snprintf(line, sizeof line, "DTSTAMP:%s", stamp);
        put_ics_line(out, line);
        (void)std::snprintf(line, sizeof line, "DTSTART:%s", start);
        put_ics_line(out, line);
        put_ics_line(out, "DURATION:PT0S");
        const char* eclipse = eclipse_phrase(phases[i]);
        (void)std::snprintf(line, sizeof line, "SUMMARY:%s%s%s", phase_title(phase.kind),
                            *eclipse != '\0' ? ": " : "", eclipse);
        put_ics_line(out, line);
        if (*eclipse != '\0') put_ics_description(out, phases[i]);
        put_ics_line(out, "TRANSP:TRANSPARENT");
        put_ics_line(out, "END:VEVENT");
    }
    put_ics_line(out, "END:VCALENDAR");
}

}  // namespace lunari
