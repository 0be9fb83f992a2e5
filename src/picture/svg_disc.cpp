// SPDX-License-Identifier: MIT
// svg_disc: the Moon's disc with its lit part.
//
// The sunlit hemisphere seen in orthographic projection from far away: the
// limb is the circle of radius r, and the terminator, a great circle
// inclined to the line of sight by the phase angle i, projects to an
// ellipse of semi-axes r (across the direction of the bright limb) and
// r |cos i| (along it). The lit part is the bright half disc with the
// terminator's half ellipse added (i < 90 degrees, gibbous) or taken away
// (i > 90 degrees, crescent); its area is pi r^2 (1 + cos i) / 2, the
// illuminated fraction of the disc's. Both curves are SVG elliptical arcs,
// so the outline is exact, not a chain of segments or circles.
//
// The cusps are written to two decimals, which puts them a little inside
// the limb: an arc of radius r between them would then have its centre off
// the chord's midpoint (by some 0.3 of a 14-unit disc, a lit share 0.02
// short). So the radii are written a hair under half the written chord:
// SVG scales such an ellipse up until it just spans the chord, centred on
// its midpoint, each arc an exact half.
#include <cmath>

#include "astronomical_constants.hpp"
#include "numerics_guard.hpp"
#include "picture/svg_picture.hpp"

namespace lunari {

namespace {

constexpr int kDecimals = 2;
constexpr double kScale = 100.0;  // 10^kDecimals

double written(double x) { return std::round(x * kScale) / kScale; }

void point(SvgWriter& out, double x, double y) {
    out.number(x, kDecimals);
    out.character(',');
    out.number(y, kDecimals);
}

}  // namespace

void svg_disc(SvgWriter& out, double r, double phase_angle, double limb_angle) {
    out.literal("<circle class=\"disc\" r=\"");
    out.number(r, kDecimals);
    out.literal("\"/>");
    const double cos_i = std::cos(phase_angle);
    // Page coordinates, y down: b towards the bright limb, p across it.
    const double bx = -std::sin(limb_angle), by = -std::cos(limb_angle);
    const double px = -by, py = bx;
    // Half the written chord between the cusps, and the radius written
    // for it: the hundredth at or below it.
    const double half = std::hypot(written(r * px), written(r * py));
    const double radius = std::floor(half * kScale) / kScale;
    out.literal("<path class=\"lit\" d=\"M");
    point(out, r * px, r * py);
    // The bright half of the limb, turning from p to b.
    out.character('A');
    out.number(radius, kDecimals);
    out.character(',');
    out.number(radius, kDecimals);
    out.literal(" 0 0 0 ");
    point(out, -r * px, -r * py);
    // The terminator back to the start: on the dark side (the same turn)
    // when gibbous, on the bright side when a crescent.
    out.character('A');
    out.number(radius * std::fabs(cos_i), kDecimals);
    out.character(',');
    out.number(radius, kDecimals);
    out.character(' ');
    out.number(std::atan2(by, bx) * kDegreesPerRadian, kDecimals);
    if (cos_i >= 0.0) {
        out.literal(" 0 0 ");
    } else {
        out.literal(" 0 1 ");
    }
    point(out, r * px, r * py);
    out.literal("Z\"/>");
}

void svg_disc(std::string& out, double r, double phase_angle, double limb_angle) {
    SvgWriter writer(out);
    svg_disc(writer, r, phase_angle, limb_angle);
}

}  // namespace lunari
