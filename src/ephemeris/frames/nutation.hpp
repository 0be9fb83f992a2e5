// SPDX-License-Identifier: MIT
// nutation: the nutation in longitude and in obliquity, and the mean
// obliquity of the ecliptic.
//
// Nutation: IAU 2000B (McCarthy & Luzum 2003, Celest. Mech. Dyn. Astr. 85,
// 37): the 77 largest luni-solar terms of IAU 2000A (IERS Conventions 2010,
// Table 5.3a), with the fixed offsets that stand for the planetary terms
// (-0.135 mas in longitude, +0.388 mas in obliquity). The Delaunay arguments
// are the full polynomials of the IERS Conventions (2010), eq. 5.43, not the
// linear ones of the IAU 2000B paper, so that the series keeps its shape
// far from J2000. Within 1 mas of IAU 2000A over 1995-2050; the series is a
// fit to a few decades of VLBI, and a few millennia away its terms still
// follow the luni-solar arguments, with the secular changes of the
// amplitudes (the t terms) the main doubt.
//
// Mean obliquity: IAU 2006 (Capitaine, Wallace & Chapront 2003, A&A 412,
// 567; IERS Conventions 2010, eq. 5.40), meant for a few thousand years
// about J2000.
#ifndef LUNARI_EPHEMERIS_FRAMES_NUTATION_HPP
#define LUNARI_EPHEMERIS_FRAMES_NUTATION_HPP

namespace lunari {

struct Nutation {
    double longitude;  // delta psi, radians
    double obliquity;  // delta epsilon, radians
};

// t: Julian centuries (TT) from J2000. Pure. Precondition: |t| <= 50.
Nutation nutation(double t);

// The mean obliquity of the ecliptic of date, radians. t as nutation. Pure.
double mean_obliquity(double t);

}  // namespace lunari

#endif
