// SPDX-License-Identifier: MIT
// floor_div: integer division rounded towards minus infinity, as the
// command counts days and seconds before 1970 (the library keeps its own,
// behind its API).
#ifndef LUNARI_CLI_FLOOR_DIV_HPP
#define LUNARI_CLI_FLOOR_DIV_HPP

namespace lunari::cli {

// floor(a / b). Pure. Precondition: b != 0, and not a == LLONG_MIN with b == -1.
constexpr long long floor_div(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace lunari::cli

#endif
