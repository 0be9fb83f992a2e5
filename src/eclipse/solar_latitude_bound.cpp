// SPDX-License-Identifier: MIT
#include "eclipse/solar_latitude_bound.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "numerics_guard.hpp"

namespace lunari {

double new_moon_latitude_estimate_deg(double tt) {
    const double t = (tt - kJ2000) / kDaysPerJulianCentury;
    const double f = (93.2720950 + (483202.0175233 - 0.0036539 * t) * t) * kDegree;
    const double l = (134.9633964 + (477198.8675055 + 0.0087414 * t) * t) * kDegree;
    return 4.955 * std::sin(f) + 0.558 * std::sin(l) * std::cos(f);
}

bool solar_eclipse_excluded(double tt) {
    return std::fabs(new_moon_latitude_estimate_deg(tt)) > kSolarLatitudeBoundDeg;
}

}  // namespace lunari
