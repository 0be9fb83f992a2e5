// SPDX-License-Identifier: MIT
#include "ephemeris/ecliptic_precession.hpp"

#include <cmath>

#include "numerics_guard.hpp"

namespace lunari {
namespace {

constexpr double kArcsecond = 4.84813681109535993589914102357947975e-6;  // radians

}  // namespace

double ecliptic_longitude_of_date(double lon_j2000, double lat_j2000, double t) {
    // Capitaine, Wallace & Chapront (2003), the IAU 2006 precession (arcseconds).
    const double pi_a =
        t *
        (46.998973 + t * (-0.0334926 + t * (-0.00012559 + t * (0.000000113 + t * -0.0000000022))));
    const double big_pi_a =
        629546.7936 +
        t * (-867.95758 + t * (0.157992 + t * (-0.0005371 + t * (-0.00004797 + t * 0.000000072))));
    const double p_a =
        t *
        (5028.796195 + t * (1.1054348 + t * (0.00007964 + t * (-0.000023857 + t * -0.0000000383))));
    const double eta = pi_a * kArcsecond;
    const double node = big_pi_a * kArcsecond;
    const double precession = p_a * kArcsecond;
    // Meeus eq. 21.5-21.6.
    const double cos_lat = std::cos(lat_j2000);
    const double a =
        std::cos(eta) * cos_lat * std::sin(node - lon_j2000) - std::sin(eta) * std::sin(lat_j2000);
    const double b = cos_lat * std::cos(node - lon_j2000);
    // The result stays within a turn of lon_j2000 plus the precession.
    return lon_j2000 +
           std::remainder(precession + node - std::atan2(a, b) - lon_j2000, 6.283185307179586);
}

EclipticPoint elp_point_to_j2000(double v, double t) {
    // Laskar (1986), as given with ELP/MPP02.
    const double p =
        t * (0.10180391e-4 +
             t * (0.47020439e-6 + t * (-0.5417367e-9 + t * (-0.2507948e-11 + t * 0.463486e-14))));
    const double q =
        t * (-0.113469002e-3 +
             t * (0.12372674e-6 + t * (0.1265417e-8 + t * (-0.1371808e-11 + t * -0.320334e-14))));
    const double x = std::cos(v);
    const double y = std::sin(v);
    const double x2000 = (1.0 - 2.0 * p * p) * x + 2.0 * p * q * y;
    const double y2000 = 2.0 * p * q * x + (1.0 - 2.0 * q * q) * y;
    const double z2000 = -2.0 * std::sqrt(1.0 - p * p - q * q) * (p * x - q * y);
    // The longitude stays within a turn of v.
    return EclipticPoint{v + std::remainder(std::atan2(y2000, x2000) - v, 6.283185307179586),
                         std::asin(z2000)};
}

}  // namespace lunari
