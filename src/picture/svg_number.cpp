// SPDX-License-Identifier: MIT
// svg_number, svg_fixed, svg_integer and svg_year: numbers as the markup
// writes them, with integer arithmetic after one rounding (a calendar
// writes some ten thousand numbers; the C library's formatting cost as much
// as the astronomy). Values are rounded half away from zero at the last
// decimal kept.
#include <cmath>

#include "numerics_guard.hpp"
#include "picture/svg_picture.hpp"

namespace lunari {

namespace {

constexpr long long kPowersOfTen[7] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// |value| rounded to `decimals` decimals, as an integer count of units of
// the last decimal; `negative` when the rounded value is below zero.
long long scaled(double value, int decimals, bool* negative) {
    const long long units = std::llround(value * static_cast<double>(kPowersOfTen[decimals]));
    *negative = units < 0;
    return units < 0 ? -units : units;
}

// The decimal digits of `value`, at least `width` of them (zeros in
// front), written backwards to end at `end`; their start returned.
char* digits_before(char* end, unsigned long long value, int width) {
    char* p = end;
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (end - p < width) *--p = '0';
    return p;
}

// [from, end) copied to `at`, a few characters (cheaper than memcpy's
// call); the end returned.
char* copied(char* at, const char* from, const char* end) {
    while (from < end) *at++ = *from++;
    return at;
}

// `units` units of the last of `decimals` decimals written at `at`, the
// trailing zeros of the decimals dropped when `trim`; the end returned.
char* write_units(char* at, unsigned long long units, bool negative, int decimals, bool trim) {
    char text[32];
    char* const end = text + sizeof text;
    char* p = end;
    int kept = decimals;
    if (trim) {
        while (kept > 0 && units % 10 == 0) {
            units /= 10;
            --kept;
        }
    }
    if (kept > 0) {
        for (int i = 0; i < kept; ++i) {
            *--p = static_cast<char>('0' + units % 10);
            units /= 10;
        }
        *--p = '.';
    }
    p = digits_before(p, units, 1);
    if (negative) *--p = '-';
    return copied(at, p, end);
}

char* number_at(char* at, double value, int decimals, bool trim) {
    bool negative = false;
    const long long units = scaled(value, decimals, &negative);
    return write_units(at, static_cast<unsigned long long>(units), negative, decimals, trim);
}

char* integer_at(char* at, long long value, int width) {
    char text[24];
    char* const end = text + sizeof text;
    char* p = digits_before(end,
                            value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                      : static_cast<unsigned long long>(value),
                            width);
    if (value < 0) *--p = '-';
    return copied(at, p, end);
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
    if (year >= 0 && year <= 9999) {
        svg_integer(out, year, 4);
    } else {
        out.push_back(year < 0 ? '-' : '+');
        svg_integer(out, year < 0 ? -year : year, 6);
    }
}

void SvgWriter::number(double value, int decimals) {
    char* const at = room_for_number();
    size_ += static_cast<std::size_t>(number_at(at, value, decimals, true) - at);
}

void SvgWriter::fixed(double value, int decimals) {
    char* const at = room_for_number();
    size_ += static_cast<std::size_t>(number_at(at, value, decimals, false) - at);
}

void SvgWriter::integer(long long value, int width) {
    char* const at = room_for_number();
    size_ += static_cast<std::size_t>(integer_at(at, value, width) - at);
}

}  // namespace lunari
