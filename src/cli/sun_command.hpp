// SPDX-License-Identifier: MIT
// The year's Sun: lunari --seasons [MM YYYY [N]] (the equinoxes and
// solstices) and lunari --solar-terms [MM YYYY [N]] (the 24 solar terms) in
// the months of the window, in UTC (the zone's clock with --zone, TT with
// --tt), in --format=classic, json, iso or ics. Always the precise
// theories (-p is accepted and changes nothing; years -1000 to 3000);
// every option without effect on them is refused.
#ifndef LUNARI_CLI_SUN_COMMAND_HPP
#define LUNARI_CLI_SUN_COMMAND_HPP

#include <cstddef>

#include "cli/command_line.hpp"
#include "lunari/lunari.hpp"
#include "output/output.hpp"

namespace lunari {

// The line's Sun mode ("--sun", "--dark", "--seasons", "--solar-terms"),
// or nullptr.
// --sun: sunrise, noon, sunset and the twilights for each day of the
// months at the place of --place or LUNARI_PLACE, in the zone's civil days
// (UTC without it) or TT's, as --rise-set gives the Moon's.
const char* sun_mode_name(const CommandLine& line);

// kError and a message for an option that has no effect on the line's
// Sun mode, or for two modes together. Pure.
void check_sun_options(CommandLine& line);

// Writes the judged --sun line's days at the place (operands read). False
// with a message, nothing written, when the window leaves the theories'
// years.
bool write_sun_days(Output& out, const CommandLine& line, const Place& place, const ZoneRule* zone,
                    long long dtstamp, const char* banner, char* message, std::size_t size);

// --dark: each night's dark hours at the place (the Sun below -18
// degrees, the Moon below the horizon), the night of a day from its noon to
// the next day's. Writes them as write_sun_days writes its days.
bool write_dark_nights(Output& out, const CommandLine& line, const Place& place,
                       const ZoneRule* zone, long long dtstamp, const char* banner, char* message,
                       std::size_t size);

// Writes the judged line's seasons or terms (operands read). False with a
// message, nothing written, when the window leaves the theories' years.
bool write_solar_terms(Output& out, const CommandLine& line, const ZoneRule* zone,
                       long long dtstamp, const char* banner, char* message, std::size_t size);

}  // namespace lunari

#endif
