// SPDX-License-Identifier: MIT
// The Moon's calendars on the command line: --calendar=NAME [MM YYYY [N]]
// (the months that begin in the window), --on=DATE (the date in one
// calendar, or in each), --feasts [MM YYYY [N]] (the feasts of the window),
// in every format but svg. The dates are civil days: in the classic table
// Julian before 15 October 1582 and Gregorian from then on, in ISO, JSON
// and iCalendar proleptic Gregorian, with the day number beside them.
#ifndef LUNARI_CLI_CALENDAR_COMMAND_HPP
#define LUNARI_CLI_CALENDAR_COMMAND_HPP

#include <cstddef>

#include "cli/command_line.hpp"
#include "output/output.hpp"

namespace lunari {

// Whether the line asks for a calendar mode. Pure.
bool asks_for_calendars(const CommandLine& line);

// The options of a calendar mode together, its calendar's name and its
// --on date: false, with the message, on the first fault. Pure.
bool check_calendar_options(CommandLine& line);

// Writes the mode's output for a line judged whole (read_operands done),
// the banner first in the classic format; false, with the message, when
// the window lies outside what the calendar serves (nothing is written
// then). `stamp` is the iCalendar DTSTAMP, seconds since 1970.
bool write_calendars(Output& out, const CommandLine& line, long long stamp, const char* banner,
                     char* message, std::size_t size);

}  // namespace lunari

#endif
