// SPDX-License-Identifier: MIT
// disc_geometry: how the Moon's disc is lit, as seen from the Earth's
// centre, from the geocentric apparent places of the Moon and the Sun.
//
//   elongation     psi, the arc between the two, [0, pi];
//   phase angle    i, Sun-Moon-Earth, tan i = R sin psi / (D - R cos psi)
//                  with R the Sun's and D the Moon's distance (Meeus,
//                  Astronomical Algorithms, 2nd ed., eq. 48.3);
//   fraction       (1 + cos i) / 2 (eq. 48.1);
//   bright limb    chi, the position angle of the bright limb's midpoint,
//                  from north through east, from the right ascensions and
//                  declinations (eq. 48.5), [0, 2 pi).
// As exact as the places given (see apparent_place.hpp).
#ifndef LUNARI_EVENTS_DISC_GEOMETRY_HPP
#define LUNARI_EVENTS_DISC_GEOMETRY_HPP

#include "ephemeris/apparent_place.hpp"

namespace lunari {

struct DiscGeometry {
    double elongation;            // radians, [0, pi]
    double phase_angle;           // radians, [0, pi]
    double illuminated_fraction;  // [0, 1]
    double bright_limb;           // radians, [0, 2 pi)
};

// Pure.
DiscGeometry disc_geometry(const ApparentPlace& moon, const ApparentPlace& sun);

}  // namespace lunari

#endif
