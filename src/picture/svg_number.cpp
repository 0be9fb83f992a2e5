// SPDX-License-Identifier: MIT
// svg_number, svg_fixed, svg_integer and svg_year: numbers as the markup
// writes them, with integer arithmetic after one rounding (a calendar
// writes some ten thousand numbers; the C library's formatting cost as much
// as the astronomy). Values are rounded half away from zero at the last
// decimal kept.

#include "numerics_guard.hpp"
#include "picture/svg_picture.hpp"

namespace lunari {

namespace {

constexpr long long kPowersOfTen[7] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// x rounded to the nearest integer, halves away from zero (std::llround's
// rounding) for |x| < 2^53: the truncation and the remainder x - i are
// exact.
long long rounded(double x) {
    const long long i = static_cast<long long>(x);
    const double rest = x - static_cast<double>(i);
    return rest >= 0.5 ? i + 1 : rest <= -0.5 ? i - 1 : i;
}

// How many decimal digits `value` has (1 for 0).
template <typename Unsigned>
int digit_count(Unsigned value) {
    int n = 1;
    while (value >= 10) {
        value /= 10;
        ++n;
    }
    return n;
}

// The `count` last decimal digits of `value` written to end at `end`
// (written backwards, straight into the text: a copy would be a call).
template <typename Unsigned>
Unsigned digits_before(char* end, Unsigned value, int count) {
    for (int i = 0; i < count; ++i) {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return value;
}

// `units` units of the last of `decimals` decimals written at `at`, the
// trailing zeros of the decimals dropped when `trim`; the end returned.
template <typename Unsigned>
char* write_units(char* at, Unsigned units, bool negative, int decimals, bool trim) {
    int kept = decimals;
    if (trim) {
        while (kept > 0 && units % 10 == 0) {
            units /= 10;
            --kept;
        }
    }
    const int digits = digit_count(units);
    const int whole = digits > kept ? digits - kept : 1;
    if (negative) *at++ = '-';
    char* const end = at + whole + (kept > 0 ? kept + 1 : 0);
    if (kept > 0) {
        units = digits_before(end, units, kept);
        end[-kept - 1] = '.';
    }
    digits_before(at + whole, units, whole);
    return end;
}

// value rounded to `decimals` decimals, half away from zero, written at `at`
// (32-bit arithmetic when the units fit, as a calendar's do); the end
// returned.
char* number_at(char* at, double value, int decimals, bool trim) {
    const long long units = rounded(value * static_cast<double>(kPowersOfTen[decimals]));
    const bool negative = units < 0;
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(units)
                                                  : static_cast<unsigned long long>(units);
    if (magnitude <= 0xffffffffULL) {
        return write_units(at, static_cast<unsigned>(magnitude), negative, decimals, trim);
    }
    return write_units(at, magnitude, negative, decimals, trim);
}

template <typename Unsigned>
char* padded_at(char* at, Unsigned value, int width) {
    const int digits = digit_count(value);
    const int n = digits > width ? digits : width;
    digits_before(at + n, value, n);
    return at + n;
}

char* integer_at(char* at, long long value, int width) {
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    if (value < 0) *at++ = '-';
    return magnitude <= 0xffffffffULL ? padded_at(at, static_cast<unsigned>(magnitude), width)
                                      : padded_at(at, magnitude, width);
}

}  // namespace

void svg_number(std::string& out, double value, int decimals) {
    char text[32];
    out.append(text, static_cast<std::size_t>(number_at(text, value, decimals, true) - text));
}

void svg_fixed(std::string& out, double value, int decimals) {
    char text[32];
    out.append(text, static_cast<std::size_t>(number_at(text, value, decimals, false) - text));
}

void svg_integer(std::string& out, long long value, int width) {
    char text[32];
    out.append(text, static_cast<std::size_t>(integer_at(text, value, width) - text));
}

void svg_year(std::string& out, long long year) {
    SvgWriter writer(out);
    writer.year(year);
}

void SvgWriter::number(double value, int decimals) {
    char* const at = room_for_number();
    size_ += static_cast<std::size_t>(number_at(at, value, decimals, true) - at);
}

void SvgWriter::fixed(double value, int decimals) {
    char* const at = room_for_number();
    size_ += static_cast<std::size_t>(number_at(at, value, decimals, false) - at);
}

void SvgWriter::year(long long year) {
    if (year >= 0 && year <= 9999) {
        integer(year, 4);
    } else {
        character(year < 0 ? '-' : '+');
        integer(year < 0 ? -year : year, 6);
    }
}

void SvgWriter::integer(long long value, int width) {
    char* const at = room_for_number();
    size_ += static_cast<std::size_t>(integer_at(at, value, width) - at);
}

}  // namespace lunari
