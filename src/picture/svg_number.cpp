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

// value's decimal digits, at least `width` of them (zeros in front),
// written from the end of a buffer and appended at once.
void digits(std::string& out, long long value, int width) {
    char text[24];
    char* end = text + sizeof text;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (end - p < width) *--p = '0';
    out.append(p, static_cast<std::size_t>(end - p));
}

void write_units(std::string& out, long long units, bool negative, int decimals, bool trim) {
    long long whole = units / kPowersOfTen[decimals];
    long long fraction = units % kPowersOfTen[decimals];
    int kept = decimals;
    if (trim) {
        while (kept > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --kept;
        }
    }
    if (negative && units != 0) out.push_back('-');
    digits(out, whole, 1);
    if (kept > 0) {
        out.push_back('.');
        digits(out, fraction, kept);
    }
}

}  // namespace

void svg_number(std::string& out, double value, int decimals) {
    bool negative = false;
    const long long units = scaled(value, decimals, &negative);
    write_units(out, units, negative, decimals, true);
}

void svg_fixed(std::string& out, double value, int decimals) {
    bool negative = false;
    const long long units = scaled(value, decimals, &negative);
    write_units(out, units, negative, decimals, false);
}

void svg_integer(std::string& out, long long value, int width) {
    if (value < 0) out.push_back('-');
    digits(out, value < 0 ? -value : value, width);
}

void svg_year(std::string& out, long long year) {
    if (year >= 0 && year <= 9999) {
        digits(out, year, 4);
    } else {
        out.push_back(year < 0 ? '-' : '+');
        digits(out, year < 0 ? -year : year, 6);
    }
}

}  // namespace lunari
