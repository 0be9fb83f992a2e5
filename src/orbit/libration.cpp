// SPDX-License-Identifier: MIT
#include "orbit/libration.hpp"

#include <cmath>

#include "astronomical_constants.hpp"

namespace lunari {

namespace {

// The inclination of the Moon's mean equator to the ecliptic (IAU).
constexpr double kInclination = 1.54242 * kDegree;

// (-180, 180] degrees.
double half_turn_deg(double degrees) {
    // fmod keeps the sign and leaves a value inside (-360, 360), so one correction is enough: 350
    // becomes -10, -190 becomes 170, and -180 becomes 180, the end that belongs to the range.
    double d = std::fmod(degrees, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

}  // namespace

// The series and the results are in degrees while the angles passed in are radians, so check the
// unit at each step. The optical part comes first because the physical corrections use its angle a
// and latitude b_optical.
Libration moon_libration(double tt, double longitude, double latitude, double right_ascension,
                         double nutation_longitude, double obliquity) {
    const double t = (tt - kJ2000) / kDaysPerJulianCentury;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    // The Moon's mean elongation, the Sun's and the Moon's mean anomalies,
    // the Moon's argument of latitude and its mean ascending node (degrees).
    const double d =
        297.8501921 + 445267.1114034 * t - 0.0018819 * t2 + t3 / 545868.0 - t4 / 113065000.0;
    const double m = 357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000.0;
    const double mp =
        134.9633964 + 477198.8675055 * t + 0.0087414 * t2 + t3 / 69699.0 - t4 / 14712000.0;
    // Not reduced to one turn: a century after J2000 f is about 483295 degrees. The return
    // statement wraps the longitude that inherits these turns.
    const double f =
        93.2720950 + 483202.0175233 * t - 0.0036539 * t2 - t3 / 3526000.0 + t4 / 863310000.0;
    const double node =
        125.0445479 - 1934.1362891 * t + 0.0020754 * t2 + t3 / 467441.0 - t4 / 60616000.0;
    // Equals 1 at J2000 and falls by about 0.0025 a century; it scales the leading solar term of
    // tau, the one in sin(M).
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    const double k1 = (119.75 + 131.849 * t) * kDegree;
    const double k2 = (72.56 + 20.186 * t) * kDegree;

    const double D = d * kDegree, M = m * kDegree, Mp = mp * kDegree, F = f * kDegree;
    const double Om = node * kDegree;

    // Optical.
    const double w = longitude - nutation_longitude - Om;
    const double cos_i = std::cos(kInclination), sin_i = std::sin(kInclination);
    const double cos_beta = std::cos(latitude), sin_beta = std::sin(latitude);
    // atan2 keeps the quadrant that a plain quotient would lose: with latitude 0 and w a half
    // turn, a comes out as 180 degrees, not 0.
    const double a =
        std::atan2(std::sin(w) * cos_beta * cos_i - sin_beta * sin_i, std::cos(w) * cos_beta);
    const double l_optical = a * kDegreesPerRadian - f;
    // With latitude 0 and w at 90 degrees this gives -1.54242 degrees, the full tilt of the
    // equator.
    const double b_optical =
        std::asin(-std::sin(w) * cos_beta * sin_i - sin_beta * cos_i) * kDegreesPerRadian;

    // Physical (degrees).
    const double rho = -0.02752 * std::cos(Mp) - 0.02245 * std::sin(F) +
                       0.00684 * std::cos(Mp - 2 * F) - 0.00293 * std::cos(2 * F) -
                       0.00085 * std::cos(2 * F - 2 * D) - 0.00054 * std::cos(Mp - 2 * D) -
                       0.00020 * std::sin(Mp + F) - 0.00020 * std::cos(Mp + 2 * F) -
                       0.00020 * std::cos(Mp - F) + 0.00014 * std::cos(Mp + 2 * F - 2 * D);
    const double sigma =
        -0.02816 * std::sin(Mp) + 0.02244 * std::cos(F) - 0.00682 * std::sin(Mp - 2 * F) -
        0.00279 * std::sin(2 * F) - 0.00083 * std::sin(2 * F - 2 * D) +
        0.00069 * std::sin(Mp - 2 * D) + 0.00040 * std::cos(Mp + F) - 0.00025 * std::sin(2 * Mp) -
        0.00023 * std::sin(Mp + 2 * F) + 0.00020 * std::cos(Mp - F) + 0.00019 * std::sin(Mp - F) +
        0.00013 * std::sin(Mp + 2 * F - 2 * D) - 0.00010 * std::cos(Mp - 3 * F);
    const double tau =
        0.02520 * e * std::sin(M) + 0.00473 * std::sin(2 * Mp - 2 * F) - 0.00467 * std::sin(Mp) +
        0.00396 * std::sin(k1) + 0.00276 * std::sin(2 * Mp - 2 * D) + 0.00196 * std::sin(Om) -
        0.00183 * std::cos(Mp - F) + 0.00115 * std::sin(Mp - 2 * D) - 0.00096 * std::sin(Mp - D) +
        0.00046 * std::sin(2 * F - 2 * D) - 0.00039 * std::sin(Mp - F) -
        0.00032 * std::sin(Mp - M - D) + 0.00027 * std::sin(2 * Mp - M - 2 * D) +
        0.00023 * std::sin(k2) - 0.00014 * std::sin(2 * D) + 0.00014 * std::cos(2 * Mp - 2 * F) -
        0.00012 * std::sin(Mp - 2 * F) - 0.00012 * std::sin(2 * Mp) +
        0.00011 * std::sin(2 * Mp - 2 * M - 2 * D);
    // rho, sigma and tau are already degrees, so the sum needs no conversion; b_optical does, for
    // tan.
    const double l_physical =
        -tau + (rho * std::cos(a) + sigma * std::sin(a)) * std::tan(b_optical * kDegree);
    const double b_physical = sigma * std::cos(a) - rho * std::sin(a);
    const double b_total = b_optical + b_physical;

    // The axis.
    const double v = Om + nutation_longitude + sigma * kDegree / sin_i;
    // sigma is divided by sin_i in v because it is a small displacement across a small circle:
    // 0.02816 degree of sigma moves the node by about 1.05 degrees.
    const double i_rho = kInclination + rho * kDegree;
    const double x = std::sin(i_rho) * std::sin(v);
    // With v = 0, an inclination of 1.54 and an obliquity of 23.44 degrees, y is sin(1.54 - 23.44)
    // = -0.373 and x is 0. omega is then a half turn, which needs atan2 rather than a quotient.
    const double y =
        std::sin(i_rho) * std::cos(v) * std::cos(obliquity) - std::cos(i_rho) * std::sin(obliquity);
    const double omega = std::atan2(x, y);
    // The square root is the sine of the angle between the Moon's axis and the Earth's. The
    // divisor takes the total latitude, so the physical part must be added before this step.
    const double sin_p =
        std::sqrt(x * x + y * y) * std::cos(right_ascension - omega) / std::cos(b_total * kDegree);

    return Libration{half_turn_deg(l_optical + l_physical), b_total,
                     std::asin(sin_p) * kDegreesPerRadian};
}

}  // namespace lunari
