// The command: lunari MM YYYY [N].
//
// run_lunari is the whole program given an argument vector and an output
// stream: it prints the banner, judges the command line, and prints either
// the usage text, the version line or the phase listing. It returns the
// process exit status instead of ending the process, so it can be run in
// the same process more than once (tests, fuzzing).
#ifndef LUNARI_LISTING_LUNARI_HPP
#define LUNARI_LISTING_LUNARI_HPP

#include <cstdio>

namespace lunari {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitWriteError = 1;  // standard output could not be written
inline constexpr int kExitUsage = 2;       // the command line was rejected

// argv[0] is the command name; argv[1..argc-1] the arguments, each a
// NUL-terminated string. Writes only to `out`, which it flushes at the end.
int run_lunari(int argc, const char* const argv[], std::FILE* out);

}  // namespace lunari

#endif
