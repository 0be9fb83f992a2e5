// SPDX-License-Identifier: MIT
#include "events/disc_geometry.hpp"

#include <cmath>

#include "ephemeris/frames/one_turn.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

struct Vector {
    double x, y, z;
};

Vector direction(double longitude, double latitude) {
    const double c = std::cos(latitude);
    return Vector{c * std::cos(longitude), c * std::sin(longitude), std::sin(latitude)};
}

// The arc between two unit vectors, well conditioned near 0 and 180 degrees.
double arc_between(const Vector& a, const Vector& b) {
    const Vector cross{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    const double sine = std::sqrt(cross.x * cross.x + cross.y * cross.y + cross.z * cross.z);
    const double cosine = a.x * b.x + a.y * b.y + a.z * b.z;
    return std::atan2(sine, cosine);
}

}  // namespace

DiscGeometry disc_geometry(const ApparentPlace& moon, const ApparentPlace& sun) {
    const double psi = arc_between(direction(moon.longitude, moon.latitude),
                                   direction(sun.longitude, sun.latitude));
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
