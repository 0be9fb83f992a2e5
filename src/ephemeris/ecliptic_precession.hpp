// SPDX-License-Identifier: MIT
// ecliptic_precession: longitudes on the mean ecliptic and equinox of date
// from longitudes on the ecliptic of J2000, and the ELP/MPP02 frame of date
// to the ecliptic of J2000.
//
// ecliptic_longitude_of_date: a point given on the ecliptic and dynamical
// equinox of J2000 carried to the mean ecliptic and equinox of
// date by the IAU 2006 precession of the ecliptic (Capitaine, Wallace &
// Chapront 2003, A&A 412, 567, the angles pi_A, Pi_A and p_A), with the
// rotation of Meeus, Astronomical Algorithms (2nd ed.), eq. 21.5-21.7.
// The polynomials are meant for a few thousand years either side of J2000.
//
// elp_point_to_j2000: ELP/MPP02 gives the Moon's longitude on the mean
// ecliptic of date measured from the departure point of J2000 (its mean
// longitude W1 advances at the sidereal rate). The ELP/MPP02 documentation
// (Chapront & Francou 2003) carries it to the inertial mean ecliptic and
// equinox of J2000 by the rotation built from Laskar's (1986) P and Q, the
// polynomials of the ecliptic pole of date. The point is taken on the
// ecliptic of date: the Moon's latitude (up to 5.3 degrees) changes the
// result only through the angle between Laskar's and the IAU 2006 ecliptic
// of date, below a milliarcsecond a century.
#ifndef LUNARI_EPHEMERIS_ECLIPTIC_PRECESSION_HPP
#define LUNARI_EPHEMERIS_ECLIPTIC_PRECESSION_HPP

namespace lunari {

struct EclipticPoint {
    double longitude;  // radians
    double latitude;   // radians
};

// Longitude (radians) on the mean ecliptic and equinox of date of the point
// (lon_j2000, lat_j2000) on the ecliptic of J2000; t in Julian centuries
// (TT) from J2000. Pure. Precondition: |t| <= 50, |lat_j2000| < pi/2.
double ecliptic_longitude_of_date(double lon_j2000, double lat_j2000, double t);

// The point of the ecliptic of J2000 where the point of ELP/MPP02 longitude
// `v` on the ecliptic of date lies; t in Julian centuries (TDB) from J2000.
// Pure. Precondition: |t| <= 50.
EclipticPoint elp_point_to_j2000(double v, double t);

}  // namespace lunari

#endif
