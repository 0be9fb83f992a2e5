// SPDX-License-Identifier: MIT
#include "events/disc_geometry.hpp"

#include <cmath>

#include "ephemeris/frames/one_turn.hpp"
#include "numerics/vector3.hpp"
#include "numerics_guard.hpp"

namespace lunari {

DiscGeometry disc_geometry(const ApparentPlace& moon, const ApparentPlace& sun) {
    const double psi = angle_between(unit_vector(moon.longitude, moon.latitude),
                                     unit_vector(sun.longitude, sun.latitude));
    // Eq. 48.3; the numerator is never negative, so i is in [0, pi].
    const double i = std::atan2(sun.distance_km * std::sin(psi),
                                moon.distance_km - sun.distance_km * std::cos(psi));
    // Eq. 48.5: the Sun at (alpha0, delta0), the Moon at (alpha, delta).
    const double d_alpha = sun.right_ascension - moon.right_ascension;
    const double chi =
        std::atan2(std::cos(sun.declination) * std::sin(d_alpha),
                   std::sin(sun.declination) * std::cos(moon.declination) -
                       std::cos(sun.declination) * std::sin(moon.declination) * std::cos(d_alpha));
    return DiscGeometry{psi, i, (1.0 + std::cos(i)) / 2.0, one_turn(chi)};
}

}  // namespace lunari
