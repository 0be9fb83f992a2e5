// SPDX-License-Identifier: MIT
// sidereal_time: Greenwich mean and apparent sidereal time.
//
// Mean: the IAU 2006 expression (Capitaine, Wallace & Chapront 2003, A&A
// 412, 567; IERS Conventions 2010, eq. 5.32): the Earth rotation angle of
// UT1 (eq. 5.15) plus a polynomial in TT for the precession of the equinox.
//
// Apparent: the mean time plus the equation of the equinoxes, the nutation
// in longitude times the cosine of the mean obliquity (nutation.hpp) and
// the two largest complementary terms, 2.64096 mas sin(Omega) and 0.06352
// mas sin(2 Omega) (IERS Conventions 2010, Table 5.2e; the ones left out are
// below 0.012 mas each).
//
// Limits: the polynomial is meant for a few thousand years about J2000; the
// result is as good as the UT1 given (15 arcseconds per second of time).
#ifndef LUNARI_EPHEMERIS_FRAMES_SIDEREAL_TIME_HPP
#define LUNARI_EPHEMERIS_FRAMES_SIDEREAL_TIME_HPP

namespace lunari {

// ut: UT1 Julian day; tt: TT Julian day of the same instant. Radians in
// [0, 2 pi). Pure. Precondition: within 5000 years of J2000.
double greenwich_mean_sidereal_time(double ut, double tt);

// As greenwich_mean_sidereal_time, plus the equation of the equinoxes.
double greenwich_apparent_sidereal_time(double ut, double tt);

// The same, bit for bit, from the nutation in longitude of the instant
// (nutation(t).longitude for tt, radians) when the caller has it already.
double greenwich_apparent_sidereal_time(double ut, double tt, double nutation_longitude);

// The equation of the equinoxes, radians; t: Julian centuries (TT) from
// J2000. Pure. Precondition: |t| <= 50.
double equation_of_the_equinoxes(double t);

// The same from the nutation in longitude at t (radians).
double equation_of_the_equinoxes(double t, double nutation_longitude);

}  // namespace lunari

#endif
