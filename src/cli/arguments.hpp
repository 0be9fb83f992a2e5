// SPDX-License-Identifier: MIT
// Reading the command line's numbers.
#ifndef LUNARI_CLI_ARGUMENTS_HPP
#define LUNARI_CLI_ARGUMENTS_HPP

namespace lunari {

// A decimal integer read in the manner of atoi: leading white space
// skipped, an optional sign, decimal digits up to the first other
// character; text without leading digits reads as 0. Unlike atoi, a value
// beyond the range of int saturates at INT_MIN or INT_MAX instead of being
// undefined, so range checks reject it. Pure; text is a NUL-terminated string.
int read_decimal(const char* text);

}  // namespace lunari

#endif
