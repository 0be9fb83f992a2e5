// SPDX-License-Identifier: MIT
// moon_picture: the Moon's disc as the sky shows it, in character cells.
//
// kPictureRows by kPictureColumns cells, twice as many columns as rows, so
// that the disc looks round in a terminal whose cells are about twice as
// tall as they are wide. North is up and east is left, as the sky is seen
// facing the Moon from the northern hemisphere's point of view.
//
// The lit part is the sunlit hemisphere seen from the Earth's centre: with
// the phase angle i and the position angle chi of the bright limb's
// midpoint, a point of the visible hemisphere with unit vector
// (a along chi, p across it, z towards the observer) is lit when
// a sin i + z cos i > 0, so that the terminator is the half-ellipse of
// semi-axis cos i across the disc (orthographic projection). Each cell is
// sampled at kPictureSamples by kPictureSamples points: a cell is part of
// the disc when at least half its points are, and lit when at least half
// of its points on the disc are. During a lunar eclipse the points within
// the umbra (a circle about the shadow's axis) are dark, as the night side.
#ifndef LUNARI_OUTPUT_MOON_PICTURE_HPP
#define LUNARI_OUTPUT_MOON_PICTURE_HPP

#include "output/output.hpp"

namespace lunari {

inline constexpr int kPictureRows = 20;
inline constexpr int kPictureColumns = 40;
inline constexpr int kPictureSamples = 4;  // per cell, in each direction

struct PictureCell {
    unsigned char disc;  // sample points on the disc, 0..kPictureSamples^2
    unsigned char lit;   // of those, the sunlit ones
};

struct MoonPicture {
    PictureCell cells[kPictureRows][kPictureColumns];
};

enum class PictureCharacters {
    kAscii,    // ' ' sky, '.' dark, ':' mostly dark, '*' mostly lit, '#' lit
    kUnicode,  // shade blocks U+2591..U+2593 and the full block U+2588
};

// Whether a cell counts as part of the disc, and as lit.
constexpr bool on_disc(const PictureCell& cell) {
    return 2 * cell.disc >= kPictureSamples * kPictureSamples;
}
constexpr bool drawn_lit(const PictureCell& cell) {
    return on_disc(cell) && 2 * cell.lit >= cell.disc;
}

// The umbra on the picture: the shadow axis' position angle (degrees,
// from north through east, in the picture's frame: from the zenith when
// the picture is turned zenith up), its distance from the Moon's centre
// and the umbra's radius, in Moon radii.
struct PictureShadow {
    double position_angle_deg;
    double distance;
    double radius;
};

// Pure. phase_angle_deg in [0, 180], bright_limb_deg any angle (degrees,
// position angle from north through east); shadow nullptr outside an
// eclipse.
MoonPicture moon_picture(double phase_angle_deg, double bright_limb_deg,
                         const PictureShadow* shadow = nullptr);

// Whether the locale that LC_ALL, LC_CTYPE and LANG name (the first one
// set and not empty, as POSIX orders them) encodes text in UTF-8. Each
// value may be nullptr. Pure.
bool locale_is_utf8(const char* lc_all, const char* lc_ctype, const char* lang);

// The picture's rows, each ended by a newline, trailing sky left out.
void write_moon_picture(Output& out, const MoonPicture& picture, PictureCharacters characters);

}  // namespace lunari

#endif
