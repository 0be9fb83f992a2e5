// SPDX-License-Identifier: MIT
#include "time/delta_t_uncertainty.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "numerics_guard.hpp"

namespace lunari {

double delta_t_uncertainty_seconds(double jd_tt) {
    const double year = 2000.0 + (jd_tt - kJ2000) / kDaysPerJulianYear;
    if (!(year < kDeltaTUncertaintyEndYear)) return std::nan("");
    const double t = (year - 1820.0) / 100.0;
    return 0.8 * t * t;
}

}  // namespace lunari
