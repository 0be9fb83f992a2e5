// SPDX-License-Identifier: MIT
#include "output/moon_picture.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "numerics_guard.hpp"

namespace lunari {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

// A value names UTF-8 when its codeset (after the '.') is UTF-8 or utf8,
// in any case, with or without the hyphen.
bool names_utf8(const char* value) {
    const char* dot = nullptr;
    for (const char* p = value; *p != '\0' && *p != '@'; ++p) {
        if (*p == '.') dot = p;
    }
    if (dot == nullptr) return false;
    const char* p = dot + 1;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(p[0]) != 'u' || lower(p[1]) != 't' || lower(p[2]) != 'f') return false;
    p += 3;
    if (*p == '-') ++p;
    return p[0] == '8' && (p[1] == '\0' || p[1] == '@');
}

}  // namespace

MoonPicture moon_picture(double phase_angle_deg, double bright_limb_deg,
                         const PictureShadow* shadow) {
    const double i = phase_angle_deg * kRadiansPerDegree;
    const double chi = bright_limb_deg * kRadiansPerDegree;
    const double sin_i = std::sin(i), cos_i = std::cos(i);
    const double sin_chi = std::sin(chi), cos_chi = std::cos(chi);
    // The umbra's centre, east and north of the Moon's, and its radius
    // squared; none outside an eclipse.
    double umbra_east = 0.0, umbra_north = 0.0, umbra_squared = -1.0;
    if (shadow != nullptr) {
        const double angle = shadow->position_angle_deg * kRadiansPerDegree;
        umbra_east = shadow->distance * std::sin(angle);
        umbra_north = shadow->distance * std::cos(angle);
        umbra_squared = shadow->radius * shadow->radius;
    }
    constexpr double kHalfColumns = kPictureColumns / 2.0;
    constexpr double kHalfRows = kPictureRows / 2.0;
    MoonPicture picture{};
    for (int row = 0; row < kPictureRows; ++row) {
        for (int column = 0; column < kPictureColumns; ++column) {
            int disc = 0, lit = 0;
            for (int sr = 0; sr < kPictureSamples; ++sr) {
                for (int sc = 0; sc < kPictureSamples; ++sc) {
                    // In units of the Moon's radius: east to the left, north up.
                    const double east =
                        1.0 - (column + (sc + 0.5) / kPictureSamples) / kHalfColumns;
                    const double north = 1.0 - (row + (sr + 0.5) / kPictureSamples) / kHalfRows;
                    const double rest = 1.0 - east * east - north * north;
                    if (rest < 0.0) continue;
                    ++disc;
                    const double de = east - umbra_east, dn = north - umbra_north;
                    if (de * de + dn * dn < umbra_squared) continue;  // in the umbra
                    const double along = east * sin_chi + north * cos_chi;
                    if (along * sin_i + std::sqrt(rest) * cos_i > 0.0) ++lit;
                }
            }
            picture.cells[row][column] =
                PictureCell{static_cast<unsigned char>(disc), static_cast<unsigned char>(lit)};
        }
    }
    return picture;
}

bool locale_is_utf8(const char* lc_all, const char* lc_ctype, const char* lang) {
    const char* const values[3] = {lc_all, lc_ctype, lang};
    const char* const* set = std::find_if(std::begin(values), std::end(values),
                                          [](const char* v) { return v != nullptr && *v != '\0'; });
    return set != std::end(values) && names_utf8(*set);
}

void write_moon_picture(Output& out, const MoonPicture& picture, PictureCharacters characters) {
    // By quarters of the cell's disc points that are lit.
    const char* const kAscii[4] = {".", ":", "*", "#"};
    const char* const kUnicode[4] = {"\u2591", "\u2592", "\u2593", "\u2588"};
    const char* const* shades = characters == PictureCharacters::kAscii ? kAscii : kUnicode;
    for (const auto& cells : picture.cells) {
        int end = kPictureColumns;
        while (end > 0 && !on_disc(cells[end - 1])) --end;
        for (int column = 0; column < end; ++column) {
            const PictureCell& cell = cells[column];
            if (!on_disc(cell)) {
                put(out, " ");
                continue;
            }
            // Below half lit: the two darker shades; from half on: the two
            // lighter, so that the shade agrees with drawn_lit.
            const int quarter = 4 * cell.lit / cell.disc;
            put(out, shades[quarter > 3 ? 3 : quarter]);
        }
        put(out, "\n");
    }
}

}  // namespace lunari
