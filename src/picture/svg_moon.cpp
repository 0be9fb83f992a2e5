// SPDX-License-Identifier: MIT
// svg_moon: one disc, and beside it the Moon's name, its illuminated
// fraction and the instant.
#include <cctype>
#include <cmath>
#include <string>

#include "astronomical_constants.hpp"
#include "numerics_guard.hpp"
#include "picture/svg_picture.hpp"
#include "picture/svg_style.hpp"

namespace lunari {

namespace {

// The angle turned from a to b about the origin, (-pi, pi], in the page's
// sense (y down: positive clockwise on the page).
double turned(double ax, double ay, double bx, double by) {
    return std::atan2(ax * by - ay * bx, ax * bx + ay * by);
}

void point(std::string& out, double x, double y) {
    svg_fixed(out, x, 2);
    out.push_back(',');
    svg_fixed(out, y, 2);
}

// An arc of radius r about (cx, cy) from a to b through m, as the end of
// an SVG path: A r,r 0 large sweep b.
void arc(std::string& out, double r, double cx, double cy, double ax, double ay, double mx,
         double my, double bx, double by) {
    const double total =
        turned(ax - cx, ay - cy, mx - cx, my - cy) + turned(mx - cx, my - cy, bx - cx, by - cy);
    out.push_back('A');
    point(out, r, r);
    out.append(std::fabs(total) > kPi ? " 0 1 " : " 0 0 ");
    out.append(total > 0 ? "1 " : "0 ");
    point(out, bx, by);
}

// What the umbra (centre (ux, uy), radius ur, in units of the disc's
// radius r) covers of the disc: the whole disc, or the lens between the
// limb's arc within the umbra and the umbra's arc within the disc.
void umbra(std::string& out, double r, double ux, double uy, double ur) {
    const char* const head = "<path class=\"umbra\" fill=\"#2b1a17\" fill-opacity=\".9\" d=\"M";
    const double d = std::hypot(ux, uy);
    if (d >= ur + 1.0) return;
    out.append(head);
    if (d <= ur - 1.0) {  // the whole disc, as two half circles
        point(out, 0, -r);
        out.append("A");
        point(out, r, r);
        out.append(" 0 0 1 ");
        point(out, 0, r);
        out.append("A");
        point(out, r, r);
        out.append(" 0 0 1 ");
        point(out, 0, -r);
        out.append("Z\"/>");
        return;
    }
    const double ex = ux / d, ey = uy / d;                 // towards the umbra's centre
    const double a = (1.0 - ur * ur + d * d) / (2.0 * d);  // the chord, from the disc's centre
    const double h = std::sqrt(std::fmax(0.0, 1.0 - a * a));
    const double p1x = r * (a * ex - h * ey), p1y = r * (a * ey + h * ex);
    const double p2x = r * (a * ex + h * ey), p2y = r * (a * ey - h * ex);
    point(out, p1x, p1y);
    arc(out, r, 0, 0, p1x, p1y, r * ex, r * ey, p2x, p2y);
    arc(out, r * ur, r * ux, r * uy, p2x, p2y, r * (ux - ur * ex), r * (uy - ur * ey), p1x, p1y);
    out.append("Z\"/>");
}

}  // namespace

std::string svg_moon(const SvgDay& day, const char* clock, const char* view) {
    std::string name = phase_name(day.name);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    std::string fraction;
    svg_fixed(fraction, day.fraction, 6);
    std::string percent;
    svg_fixed(percent, day.fraction * 100.0, 1);
    percent.append(" % illuminated");

    std::string out;
    out.append(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 360 160\" width=\"360\" "
        "height=\"160\" role=\"img\" aria-labelledby=\"title desc\">\n<title id=\"title\">"
        "The Moon at ");
    out.append(day.instant);
    out.append("</title>\n<desc id=\"desc\">");
    out.append(name);
    out.append(", ");
    out.append(percent);
    out.append(": the Moon at ");
    out.append(day.instant);
    out.append(" (");
    svg_escaped(out, clock);
    out.append("), ");
    svg_escaped(out, view);
    if (!day.shadowed.empty()) {
        out.append("; in the ");
        out.append(day.shadowed);
    }
    out.append(".</desc>\n");
    out.append(kSvgStyle);
    out.append(
        "\n<rect width=\"100%\" height=\"100%\" fill=\"#0f1522\"/>\n"
        "<g class=\"moon\" data-instant=\"");
    out.append(day.instant);
    out.append("\" data-illuminated-fraction=\"");
    out.append(fraction);
    out.append("\" data-phase=\"");
    out.append(phase_name(day.name));
    out.append("\" transform=\"translate(80 80)\"><title>");
    out.append(name);
    out.append(", ");
    out.append(percent);
    out.append("</title>");
    svg_disc(out, 64, day.phase_angle, day.limb_angle);
    if (day.umbra_r > 0) umbra(out, 64, day.umbra_x, day.umbra_y, day.umbra_r);
    out.append("</g>\n<text class=\"h\" x=\"164\" y=\"64\">");
    out.append(name);
    out.append("</text>\n<text class=\"k\" x=\"164\" y=\"86\" style=\"font-size:13px\">");
    out.append(percent);
    out.append("</text>\n<text class=\"k\" x=\"164\" y=\"106\" style=\"font-size:11px\">");
    out.append(day.instant);
    out.append("</text>\n</svg>\n");
    return out;
}

}  // namespace lunari
