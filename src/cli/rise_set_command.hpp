// SPDX-License-Identifier: MIT
// The observer's options: --place[=LAT,LON[,HEIGHT]] (or LUNARI_PLACE) and
// lunari --rise-set [MM YYYY [N]]: moonrise, transit and moonset for each
// day of the month window, in the civil days of --zone (UTC without it) or
// the days of TT with --tt, in --format=classic, json, iso or ics.
//
// LUNARI_PLACE is read by --place given without a value and by --rise-set
// given without --place, by nothing else. A place without effect (no
// --rise-set, --now or --at), and the options --rise-set does not use
// (--classic, --picture, --eclipses, --eclipses-only, --shadow-rule,
// --format=svg, --now, --at), are refused.
#ifndef LUNARI_CLI_RISE_SET_COMMAND_HPP
#define LUNARI_CLI_RISE_SET_COMMAND_HPP

#include <cstddef>
#include <vector>

#include "cli/command_line.hpp"
#include "cli/driver.hpp"
#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"
#include "output/formats.hpp"
#include "output/output.hpp"

namespace lunari {

// The line's place: --place's value, else LUNARI_PLACE where the line
// reads it. True with *place when the line has one; false with *has_place
// false when it needs none; false with a message when the text is bad or
// missing. Pure.
bool read_line_place(const CommandLine& line, const char* lunari_place, Place* place,
                     bool* has_place, char* message, std::size_t size);

// The options together, for a line with a place or --rise-set: kError and
// a message for a place without effect or an option --rise-set does not
// use. Pure.
void check_place_options(CommandLine& line);

// Writes the days of the judged --rise-set line (operands read). Returns
// false with a message, nothing written, when the window leaves the
// theories' years.
bool write_rise_set(Output& out, const CommandLine& line, const Place& place, const ZoneRule* zone,
                    long long dtstamp, const char* banner, char* message, std::size_t size);

// The instant at which day number `day` begins: 00:00 in the zone (its
// first instant, read as utc_of_clock reads a clock), in UTC, or in TT.
Instant day_start_instant(long long day, const ZoneRule* zone, bool terrestrial);

// The day number of the first day of month `month_index` (year * 12 +
// month - 1) in `calendar`. Pure.
long long first_day_of_month(long month_index, Calendar calendar);

// The days of a line's month window in `calendar`: the number of the
// first, and the instants at which each day begins and the last ends (one
// more than the days; none for an empty window).
struct WindowDays {
    long long first_day;
    std::vector<Instant> starts;
};
WindowDays window_days(const CommandLine& line, const ZoneRule* zone, Calendar calendar);

// How an event mode dates its instants: from the precise theories, in TT
// with --tt (else UTC), in the zone (nullptr: none), in `calendar`. Pure.
ListingOptions event_listing_options(const CommandLine& line, const ZoneRule* zone,
                                     Calendar calendar);

// The context of an event mode's forms, DTSTAMP `dtstamp`. Pure.
FormatContext event_format_context(const CommandLine& line, const ZoneRule* zone,
                                   long long dtstamp);

// An event's instant dated as the listing dates a phase under `options`
// (its kind, k and lunation mean nothing). Pure but for the zone's rule.
MonthPhase shown_event(const Instant& t, const ListingOptions& options);

}  // namespace lunari

#endif
