// SPDX-License-Identifier: MIT
// libration: the Moon's libration in longitude and latitude and the
// position angle of its axis of rotation, as Meeus, Astronomical
// Algorithms (2nd ed., 1998), chapter 53 defines them.
//
// From the Moon's apparent place (ecliptic longitude and latitude and right
// ascension, true equinox of date), the nutation in longitude and the true
// obliquity of the instant:
//   optical    the Moon's mean equator inclined I = 1.54242 degrees to the
//              ecliptic, its node the Moon's mean ascending node:
//              W = lambda - dpsi - Omega,
//              tan A = (sin W cos beta cos I - sin beta sin I) / (cos W cos beta),
//              l' = A - F, sin b' = -sin W cos beta sin I - sin beta cos I
//              (eqs. 53.1);
//   physical   the series rho, sigma, tau of the chapter (degrees) and
//              l'' = -tau + (rho cos A + sigma sin A) tan b',
//              b'' = sigma cos A - rho sin A;
//   axis       V = Omega + dpsi + sigma / sin I,
//              X = sin(I + rho) sin V,
//              Y = sin(I + rho) cos V cos eps - cos(I + rho) sin eps,
//              omega = atan2(X, Y),
//              sin P = sqrt(X^2 + Y^2) cos(alpha - omega) / cos b.
// The totals are l = l' + l'' and b = b' + b''. The Moon's mean elements
// D, M, M', F and Omega are the chapter 47 polynomials in Julian centuries
// of TT from J2000. Fed a topocentric place (lambda, beta and alpha seen
// from the observer), the same formulas give the topocentric librations
// and axis, the rigorous way the chapter names.
//
// Limits: the chapter's theory is good to about 0.001 degree over a few
// centuries about the present; its polynomials are used over the precise
// theory's years -1000..3000 without further claim.
#ifndef LUNARI_ORBIT_LIBRATION_HPP
#define LUNARI_ORBIT_LIBRATION_HPP

namespace lunari {

struct Libration {
    double longitude_deg;            // total l, (-180, 180]: east positive
    double latitude_deg;             // total b, [-90, 90]
    double axis_position_angle_deg;  // P, the position angle of the north pole of the
                                     // Moon's axis, from north through east, [-90, 90]
};

// tt: Julian day (TT). longitude, latitude, right_ascension: the Moon's
// apparent place on the true ecliptic and equator of date, radians;
// nutation_longitude: delta psi, radians; obliquity: the true obliquity,
// radians. Pure.
Libration moon_libration(double tt, double longitude, double latitude, double right_ascension,
                         double nutation_longitude, double obliquity);

}  // namespace lunari

#endif
