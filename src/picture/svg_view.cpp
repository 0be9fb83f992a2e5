// SPDX-License-Identifier: MIT
// svg_view: the words that say how a picture's discs are oriented.
#include "numerics_guard.hpp"
#include "picture/svg_picture.hpp"

namespace lunari {

std::string svg_view(bool at_place, double latitude_deg, double longitude_deg) {
    if (!at_place) return "as seen from the Earth's centre, north up and east left";
    std::string view = "as seen from ";
    svg_number(view, latitude_deg < 0 ? -latitude_deg : latitude_deg, 4);
    view.append(latitude_deg < 0 ? " S, " : " N, ");
    svg_number(view, longitude_deg < 0 ? -longitude_deg : longitude_deg, 4);
    view.append(longitude_deg < 0 ? " W" : " E");
    view.append(", the zenith up");
    return view;
}

}  // namespace lunari
