// SPDX-License-Identifier: MIT
// ecliptic_precession: directions on the ecliptic of J2000 carried to the
// mean ecliptic and equinox of date, and the ELP/MPP02 frame of date carried
// to the ecliptic of J2000.
//
// ecliptic_precession, turn_of_date, longitude_of_date: the IAU 2006
// precession of the ecliptic (Capitaine, Wallace & Chapront 2003, A&A 412,
// 567, the angles pi_A, Pi_A and p_A), with the rotation of Meeus,
// Astronomical Algorithms (2nd ed.), eq. 21.5-21.7, written for a direction
// in rectangular coordinates. The angles depend on the epoch alone, so one
// EclipticPrecession serves every body at that epoch; turn_of_date leaves
// out the angle p_A + Pi_A that every body shares, so that the difference
// of two longitudes of date takes one arc tangent. The polynomials are
// meant for a few thousand years either side of J2000.
//
// elp_direction_to_j2000: ELP/MPP02 gives the Moon's longitude on the mean
// ecliptic of date measured from the departure point of J2000 (its mean
// longitude W1 advances at the sidereal rate). The ELP/MPP02 documentation
// (Chapront & Francou 2003) carries it to the inertial mean ecliptic and
// equinox of J2000 by the rotation built from Laskar's (1986) P and Q, the
// polynomials of the ecliptic pole of date. The point is taken on the
// ecliptic of date: the Moon's latitude (up to 5.3 degrees) changes the
// result only through the angle between Laskar's and the IAU 2006 ecliptic
// of date, below a milliarcsecond a century. elp_to_j2000 is the same
// rotation for a direction off the ecliptic (the apparent place).
//
// ecliptic_of_date: the whole rotation of ecliptic_precession's angles, for
// a direction off the ecliptic: longitude and latitude on the mean ecliptic
// and equinox of date.
#ifndef LUNARI_EPHEMERIS_FRAMES_ECLIPTIC_PRECESSION_HPP
#define LUNARI_EPHEMERIS_FRAMES_ECLIPTIC_PRECESSION_HPP

namespace lunari {

// A direction by rectangular ecliptic coordinates, of any positive length:
// x towards the equinox, z towards the ecliptic's north pole.
struct Direction {
    double x, y, z;
};

// A body's direction on the ecliptic of J2000 and the rate of its
// longitude (radians per day).
struct DirectionRate {
    Direction j2000;
    double rate;
};

// An angle as (cos, sin) times a positive factor.
struct Turn {
    double c, s;
};

// The precession angles at one epoch, with the sines and cosines the
// rotation takes.
struct EclipticPrecession {
    double shared;              // p_A + Pi_A, radians
    double cos_node, sin_node;  // Pi_A, the longitude of the node of date on the ecliptic of J2000
    double cos_tilt, sin_tilt;  // pi_A, the angle between the two ecliptics
};

// t in Julian centuries (TT) from J2000. Pure. Precondition: |t| <= 50.
EclipticPrecession ecliptic_precession(double t);

// The longitude on the mean ecliptic and equinox of date of the direction d,
// given on the ecliptic and dynamical equinox of J2000, less p.shared.
// Pure. Precondition: d not along the pole of the ecliptic of date.
Turn turn_of_date(const EclipticPrecession& p, const Direction& d);

// The longitude (radians, any turn) on the mean ecliptic and equinox of date
// of the direction d on the ecliptic of J2000. Pure. Precondition: as turn_of_date.
double longitude_of_date(const EclipticPrecession& p, const Direction& d);

// The direction on the ecliptic of J2000 of the point of ELP/MPP02
// longitude `v` on the ecliptic of date (a unit vector); t in Julian
// centuries (TDB) from J2000. Pure. Precondition: |t| <= 50.
Direction elp_direction_to_j2000(double v, double t);

// The direction d (ELP/MPP02's ecliptic of date, x towards the departure
// point of J2000) on the ecliptic of J2000, same length; t as
// elp_direction_to_j2000. Pure. Precondition: |t| <= 50.
Direction elp_to_j2000(const Direction& d, double t);

// Longitude (radians, any turn) and latitude (radians).
struct EclipticPlace {
    double longitude;
    double latitude;
};

// The longitude and latitude on the mean ecliptic and equinox of date of the
// direction d on the ecliptic of J2000. Pure. Precondition: d not zero.
EclipticPlace ecliptic_of_date(const EclipticPrecession& p, const Direction& d);

}  // namespace lunari

#endif
