// SPDX-License-Identifier: MIT
#include "cli/arguments.hpp"

#include <climits>

namespace lunari {

namespace {

// White space as the "C" locale's isspace sees it, without its
// locale dependence or its undefined behaviour on negative chars.
constexpr bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int read_decimal(const char* text) {
    const char* p = text;
    while (is_blank(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // Accumulate towards the signed limit so INT_MIN itself is reachable.
    long long value = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; is_digit(*p); ++p) {
        value = value * 10 + (*p - '0');
        if (value >= limit) {
            value = limit;
            // Skip the remaining digits: the value is saturated.
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace lunari
