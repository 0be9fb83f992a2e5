// SPDX-License-Identifier: MIT
// lunari --apsides, --nodes, --declination [MM YYYY [N]]: the Moon's
// perigees and apogees, its crossings of the ecliptic, or its greatest
// northern and southern declinations, in the months of the window (dated
// in --zone's civil time, UTC without it, or TT with --tt), from the
// precise theories (years -1000 to 3000; -p is accepted), in
// --format=classic, iso, json or ics.
//
// One of the three at a time. The options that do nothing for them
// (--classic, --now, --at, --picture, --eclipses, --eclipses-only,
// --shadow-rule, --rise-set, --place, --visible, --format=svg) are refused.
#ifndef LUNARI_CLI_ORBIT_COMMAND_HPP
#define LUNARI_CLI_ORBIT_COMMAND_HPP

#include <cstddef>

#include "cli/command_line.hpp"
#include "lunari/lunari.hpp"
#include "output/output.hpp"

namespace lunari {

// The options together, for a line with an orbit mode: kError and a
// message for a second mode or an option without effect. Pure.
void check_orbit_options(CommandLine& line);

// Writes the events of the judged line (operands read).
void write_orbit(Output& out, const CommandLine& line, const ZoneRule* zone, long long dtstamp,
                 const char* banner);

}  // namespace lunari

#endif
