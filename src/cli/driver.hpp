// SPDX-License-Identifier: MIT
// The command: lunari [OPTION]... [MM YYYY [N]].
//
// run_lunari is the whole program given an argument vector, the
// environment values it uses and two output streams. Without options it
// prints the banner, judges the command line, and prints either the usage
// text or the phase listing, exactly as lunari always has. With options it
// prints the help, the version or the listing; a rejected command line
// prints nothing on `out` and a message and a hint on `err`. When `out`
// cannot be written, on any path, it says so on `err` and returns
// kExitWriteError. It returns the process exit status instead of ending
// the process, so it can be run in the same process more than once (tests,
// fuzzing).
#ifndef LUNARI_CLI_DRIVER_HPP
#define LUNARI_CLI_DRIVER_HPP

#include <cstdio>

namespace lunari {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitWriteError = 1;  // standard output could not be written
inline constexpr int kExitUsage = 2;       // the command line was rejected

// What run_lunari takes from its surroundings.
struct Environment {
    const char* tz;                  // TZ, or nullptr when unset (for --zone=local)
    const char* source_date_epoch;   // SOURCE_DATE_EPOCH, or nullptr (iCalendar DTSTAMP)
    long long now;                   // the current time, seconds since 1970 (DTSTAMP otherwise,
                                     // and the month listed when no month is given)
    const char* tzdir = nullptr;     // TZDIR, or nullptr: where the tz database lies
    const char* lc_all = nullptr;    // LC_ALL, LC_CTYPE and LANG, or nullptr: whether the
    const char* lc_ctype = nullptr;  // Moon's picture may use UTF-8
    const char* lang = nullptr;
    const char* lunari_place = nullptr;  // LUNARI_PLACE, or nullptr: --place without a value and
                                         // --rise-set without --place read it
};

// argv[0] is the command name; argv[1..argc-1] the arguments, each a
// NUL-terminated string. Writes only to `out` and `err`, and flushes `out`.
// With --zone it sets the process's TZ.
int run_lunari(int argc, const char* const argv[], std::FILE* out, std::FILE* err,
               const Environment& environment);

}  // namespace lunari

#endif
