// SPDX-License-Identifier: MIT
#include "ephemeris/frames/sidereal_time.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/frames/nutation.hpp"
#include "ephemeris/frames/one_turn.hpp"
#include "numerics_guard.hpp"

namespace lunari {
namespace {

// The Earth rotation angle (IERS Conventions 2010, eq. 5.15), radians. The
// whole days of UT1 are one whole turn each and drop out first.
double earth_rotation_angle(double ut) {
    const double days = ut - kJ2000;
    const double whole = std::floor(days);
    const double turns = (days - whole) + (0.7790572732640 + 0.00273781191135448 * days);
    return kTwoPi * (turns - std::floor(turns));
}

}  // namespace

double equation_of_the_equinoxes(double t) {
    return equation_of_the_equinoxes(t, nutation(t).longitude);
}

double equation_of_the_equinoxes(double t, double nutation_longitude) {
    // The Moon's node, IERS Conventions (2010) eq. 5.43, arcseconds.
    const double node =
        (450160.398036 + t * (-6962890.5431 + t * (7.4722 + t * (0.007702 + t * -0.00005939)))) *
        kArcsecond;
    const double complementary = 0.00264096 * std::sin(node) + 0.00006352 * std::sin(2.0 * node);
    return nutation_longitude * std::cos(mean_obliquity(t)) + complementary * kArcsecond;
}

double greenwich_mean_sidereal_time(double ut, double tt) {
    const double t = (tt - kJ2000) / kDaysPerJulianCentury;
    const double precession =
        0.014506 +
        t * (4612.156534 +
             t * (1.3915817 + t * (-0.00000044 + t * (-0.000029956 + t * -0.0000000368))));
    return one_turn(earth_rotation_angle(ut) + precession * kArcsecond);
}

double greenwich_apparent_sidereal_time(double ut, double tt) {
    const double t = (tt - kJ2000) / kDaysPerJulianCentury;
    return one_turn(greenwich_mean_sidereal_time(ut, tt) + equation_of_the_equinoxes(t));
}

double greenwich_apparent_sidereal_time(double ut, double tt, double nutation_longitude) {
    const double t = (tt - kJ2000) / kDaysPerJulianCentury;
    return one_turn(greenwich_mean_sidereal_time(ut, tt) +
                    equation_of_the_equinoxes(t, nutation_longitude));
}

}  // namespace lunari
