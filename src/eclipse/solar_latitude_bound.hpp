// SPDX-License-Identifier: MIT
// solar_eclipse_excluded: whether a new moon lies too far from the Moon's
// node for any solar eclipse, from the Moon's mean arguments alone.
//
// At a new moon the Moon's ecliptic latitude is, to within 0.14 degree
// over the years -1000 to 3000 (measured against the Swiss Ephemeris by
// tests/accuracy/solar_eclipse_swe_test.cpp),
//   beta ~ 4.955 sin F + 0.558 sin l cos F  (degrees),
// the leading terms of the latitude series (5.128 sin F, 0.281 sin(l + F),
// 0.278 sin(l - F) and 0.173 sin(2D - F) with D = 0), F the Moon's mean
// argument of latitude and l its mean anomaly (the mean arguments of
// Chapront-Touze & Chapront, as given by Meeus, Astronomical Algorithms,
// 2nd ed., chapter 47). No solar eclipse happens with |beta| above 1.58
// degrees (the Moon's and the Sun's semi-diameters and the Moon's
// horizontal parallax at their largest, minus the Sun's parallax), so a
// new moon whose estimate exceeds kSolarLatitudeBoundDeg is none: three
// new moons in four are set aside before any place is computed.
#ifndef LUNARI_ECLIPSE_SOLAR_LATITUDE_BOUND_HPP
#define LUNARI_ECLIPSE_SOLAR_LATITUDE_BOUND_HPP

namespace lunari {

// 1.58 degrees, plus the estimate's largest error, plus a margin.
inline constexpr double kSolarLatitudeBoundDeg = 1.85;

// The estimate above, degrees. tt: TT Julian day of a true new moon. Pure.
// Precondition: tt within years -1000..3000.
double new_moon_latitude_estimate_deg(double tt);

// True when no solar eclipse can happen at the true new moon at tt. Pure.
// Precondition: as new_moon_latitude_estimate_deg.
bool solar_eclipse_excluded(double tt);

}  // namespace lunari

#endif
