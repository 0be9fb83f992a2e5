// SPDX-License-Identifier: MIT
// astronomical_constants: the epoch, the time units and the angle units
// that the ephemeris, the phase search, Delta T and the listing share, each
// defined once. Every value is the double nearest to the exact one.
#ifndef LUNARI_ASTRONOMICAL_CONSTANTS_HPP
#define LUNARI_ASTRONOMICAL_CONSTANTS_HPP

#include "lunari/vocabulary.hpp"  // kSecondsPerDay

namespace lunari {

// The Julian day of the epoch J2000.0 (2000 January 1, 12h TT).
inline constexpr double kJ2000 = 2451545.0;

inline constexpr double kDaysPerJulianYear = 365.25;
// The mean synodic month of the true phases, days (Meeus, Astronomical
// Algorithms, 2nd ed., eq. 49.1). The classical series keeps its own
// (kClassicSynodicMonthDays).
inline constexpr double kMeanSynodicMonthDays = 29.530588861;
inline constexpr double kDaysPerJulianCentury = 36525.0;
inline constexpr double kDaysPerJulianMillennium = 365250.0;

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kDegree = 0.017453292519943295;                         // radians
inline constexpr double kArcsecond = 4.84813681109535993589914102357947975e-6;  // radians
inline constexpr double kDegreesPerRadian = 57.29577951308232;

static_assert(kHalfPi == kPi / 2 && kTwoPi == 2 * kPi, "the angles agree");
static_assert(kDegree == kPi / 180, "a degree is pi / 180");
static_assert(kDegreesPerRadian == 180 / kPi, "and a radian 180 / pi degrees");

}  // namespace lunari

#endif
