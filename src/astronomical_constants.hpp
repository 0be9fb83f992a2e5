// SPDX-License-Identifier: MIT
// astronomical_constants: the epoch, the time units, the angle units and
// the sizes of the Earth, the Moon and the Sun that the ephemeris, the phase
// search, Delta T, the eclipses, the observer and the listing share, each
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

// The Earth's ellipsoid, WGS 84 (NIMA TR8350.2, 3rd ed., 2000): the
// equatorial radius a (the same as GRS 80's and the IERS Conventions 2010's)
// and the flattening f = 1 / 298.257223563.
inline constexpr double kEarthEquatorialRadiusKm = 6378.137;
inline constexpr double kEarthFlattening = 1.0 / 298.257223563;
// The astronomical unit, km (IAU 2012 Resolution B2).
inline constexpr double kAstronomicalUnitKm = 149597870.7;
// The canon's k: the Moon's radius in Earth equatorial radii that the
// eclipse canons take, 0.2724880 (Espenak & Meeus, Five Millennium Canon
// of Solar Eclipses, NASA TP-2006-214141, for the penumbra, the partial
// phases and the magnitude; the Explanatory Supplement, 1961, for the
// Moon's disc in lunar eclipses), and the canon's smaller k of the umbra,
// 0.2722810, the radius of the Moon's limb valleys, for totality.
inline constexpr double kCanonMoonRadius = 0.2724880;
inline constexpr double kCanonMoonRadiusUmbra = 0.2722810;
// The Sun's semidiameter at 1 au, arcseconds (Auwers 1891, as the canons
// take it), and the Sun's radius the solar canon takes, km.
inline constexpr double kSunSemidiameterAtUnitArcsec = 959.63;
inline constexpr double kSunRadiusKm = 696000.0;

static_assert(kHalfPi == kPi / 2 && kTwoPi == 2 * kPi, "the angles agree");
static_assert(kDegree == kPi / 180, "a degree is pi / 180");
static_assert(kDegreesPerRadian == 180 / kPi, "and a radian 180 / pi degrees");

}  // namespace lunari

#endif
