// SPDX-License-Identifier: MIT
// lunari --crescent [MM YYYY [N]]: for each new moon of the months, the
// evenings after it at the place of --place or LUNARI_PLACE until the
// crescent is seen by the naked eye by --criterion (odeh, the default, or
// yallop), three at the most, dated by their sunsets in --zone's civil
// days (UTC without it); the instants in UTC, the zone's clock, or TT with
// --tt. Always the precise theories (-p is accepted; years -1000 to 3000),
// in --format=classic, iso or json; every other mode and option without
// effect is refused.
#ifndef LUNARI_CLI_CRESCENT_COMMAND_HPP
#define LUNARI_CLI_CRESCENT_COMMAND_HPP

#include <cstddef>

#include "cli/command_line.hpp"
#include "lunari/crescent.hpp"
#include "output/output.hpp"

namespace lunari {

// kError and a message for --criterion without --crescent, a criterion
// that is neither odeh nor yallop, or, with --crescent, another mode or
// an option without effect on it. Pure.
void check_crescent_options(CommandLine& line);

// Writes the judged line's evenings at the place (operands read). False
// with a message, nothing written, when the window leaves the theories'
// years.
bool write_crescent(Output& out, const CommandLine& line, const Place& place, const ZoneRule* zone,
                    const char* banner, char* message, std::size_t size);

}  // namespace lunari

#endif
