// SPDX-License-Identifier: MIT
// solar_eclipse_from_samples: the circumstances of a solar eclipse from the
// places of the Moon and the Sun at five instants around the new moon.
//
// Method: the Besselian elements (Explanatory Supplement to the
// Astronomical Almanac, 1961 and 1992, chapter on eclipses; Meeus, Elements
// of Solar Eclipses 1951-2200, 1989). The shadow axis is the line through
// the Moon's centre towards the Sun's; the fundamental plane passes through
// Earth's centre at right angles to it, with x towards the east and y
// towards the north. The geocentric places at the five instants are joined
// by the interpolating polynomial of degree four, and every quantity below
// is computed from it:
//   gamma       the axis' distance from Earth's centre, sqrt(x^2 + y^2), in
//               Earth's equatorial radius, at its minimum (greatest
//               eclipse), with the sign of y (+ north);
//   central     the axis meets the ellipsoid at greatest eclipse;
//   place       where the axis meets the ellipsoid, on the sunward side,
//               found in the frame stretched along Earth's axis by
//               1/(1 - f), in which the ellipsoid is a sphere; geodetic
//               latitude. When the axis misses, the canon's convention: the
//               point of the limb of the sphere of equatorial radius in the
//               direction of the axis, latitude on that sphere;
//   magnitude   (L1 - D) / (L1 + L2), L1 and L2 the radii of the penumbra
//               and the umbra in the observer's plane parallel to the
//               fundamental plane, D the observer's distance from the axis,
//               for a non-central eclipse at the point of the ellipsoid's
//               limb nearest the axis (found in the stretched frame); for a
//               central one, at the point on the axis, the ratio of the
//               Moon's apparent diameter to the Sun's, (L1 - L2) / (L1 + L2);
//   type        partial when the umbra and the antumbra miss the ellipsoid;
//               otherwise from the sign of L2 along the whole central line,
//               from the sunrise end to the sunset end: total where L2 < 0
//               everywhere, annular where L2 > 0 everywhere, hybrid where it
//               changes sign; a non-central umbral eclipse from L2 at
//               greatest eclipse;
//   duration    of the central phase at the place of greatest eclipse, the
//               place carried along by Earth's rotation: from the instant
//               its distance from the axis falls below |L2| to the instant
//               it rises above.
//
// Constants (astronomical_constants.hpp, with their sources): the canon's
// k for the penumbra and the umbra (Espenak & Meeus, Five Millennium Canon
// of Solar Eclipses, NASA TP-2006-214141, and the Besselian elements
// published with it), the Sun's radius of 696,000 km, and the WGS 84
// ellipsoid (a = 6378.137 km, f = 1/298.257223563).
//
// Limits: the interpolation over the nodes adds less than 1e-6 Earth
// radii; the result holds for an eclipse whose greatest phase lies within
// an hour of the middle node (the central line then lies between the
// nodes).
#ifndef LUNARI_ECLIPSE_SOLAR_SHADOW_HPP
#define LUNARI_ECLIPSE_SOLAR_SHADOW_HPP

#include "astronomical_constants.hpp"
#include "eclipse/solar_eclipse.hpp"

namespace lunari {

// The nodes: middle_tt + (i - 2) * step_days, i = 0..4.
inline constexpr int kShadowNodes = 5;

struct SolarShadowSamples {
    double middle_tt;               // TT Julian day of the middle node
    double step_days;               // spacing of the nodes, days
    double moon[kShadowNodes][3];   // geocentric apparent place, true equator and equinox
    double sun[kShadowNodes][3];    // of date, rectangular, km
    double sidereal[kShadowNodes];  // Greenwich apparent sidereal time, radians, at the
                                    // UT of each node
};

// Whether the Moon's penumbra touches the Earth within the nodes; if so
// fills *out. Pure. Preconditions: step_days > 0 and at most a few hours;
// the samples from the same ephemeris at the stated instants.
bool solar_eclipse_from_samples(const SolarShadowSamples& samples, SolarEclipse* out);

}  // namespace lunari

#endif
