// SPDX-License-Identifier: MIT
// The Moon at an instant: lunari --now, lunari --at=INSTANT.
//
// Both take no operands and combine with --zone (the times shown in that
// zone, and a clock reading of --at read in it), --tt (times in TT; a
// clock reading of --at read as TT), --format=classic|json and, in the
// classic format, --picture[=ascii]. The instant must lie in the years
// kPreciseListingFirstYear..kPreciseListingLastYear, where the precise
// theories hold.
// The instant is UTC (POSIX seconds, the system clock, 'Z' and offsets, and
// a clock reading without --tt): TT from the leap seconds from 1972, from
// Delta T before, where it is taken as UT; the times shown are UTC (or the
// zone's civil time, reckoned from UTC), or TT with --tt.
#ifndef LUNARI_CLI_MOON_COMMAND_HPP
#define LUNARI_CLI_MOON_COMMAND_HPP

#include <cstddef>

#include "cli/command_line.hpp"
#include "cli/driver.hpp"
#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"
#include "output/output.hpp"

namespace lunari {

// Whether the command line asks for the Moon at an instant (--now, --at or
// --picture). Pure.
bool asks_for_the_moon(const CommandLine& line);

// The value of --picture: none (the locale decides) or "ascii". Pure.
bool read_picture_request(const char* value, PictureRequest* picture);

// Judges a command line that asks for the Moon, with its operands: kError
// and a message when the options do not go together, when operands are
// given, or when --at is malformed or out of range. Pure.
CommandLine check_moon_command(CommandLine line, int operand_count, const char* const operands[]);

// Writes the banner (classic) and the Moon at the instant of the judged
// command line; `zone` is the opened zone's rule, or nullptr. Returns
// false with a message (nothing written) when the instant cannot be shown.
// With a place (not nullptr) the block adds the Moon in the place's sky and
// the events of the instant's day (in the zone, UTC or TT, as shown), and
// the picture is drawn zenith up.
bool write_the_moon(Output& out, const CommandLine& line, const ZoneRule* zone, const Place* place,
                    const Environment& environment, const char* banner, char* message,
                    std::size_t message_size);

}  // namespace lunari

#endif
