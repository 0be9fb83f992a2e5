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

double delta_t_sigma_seconds(double jd_tt) {
    constexpr double kMeasuredFloor = 0.1;
    constexpr double kForecastYear = 2026.0;
    constexpr double kForecastGrowth = 1.0;  // seconds a year
    const double year = 2000.0 + (jd_tt - kJ2000) / kDaysPerJulianYear;
    const double t = (year - 1820.0) / 100.0;
    if (year < kDeltaTUncertaintyEndYear) return 0.8 * t * t;
    if (year < 1820.0) return std::fmax(0.8 * t * t, kMeasuredFloor);
    if (year < kForecastYear) return kMeasuredFloor;
    return kMeasuredFloor + kForecastGrowth * (year - kForecastYear);
}

}  // namespace lunari
