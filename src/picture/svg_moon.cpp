// SPDX-License-Identifier: MIT
// svg_moon: one disc, and beside it the Moon's name, its illuminated
// fraction and the instant.
#include <cctype>

#include "numerics_guard.hpp"
#include "picture/svg_picture.hpp"
#include "picture/svg_style.hpp"

namespace lunari {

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
