// SPDX-License-Identifier: MIT
// delta_t_seconds: Delta T = TT - UT, in seconds, at an instant of TT.
//
// lunari's --precise mode prints phase instants in Universal Time,
// UT = TT - Delta T. The model joins, smoothly and without jumps:
//   before 1657     the polynomials of Espenak and Meeus (NASA, 2006), which
//                   follow Morrison and Stephenson (2004) and the parabola
//                   -20 + 32 u^2 before -500 (delta_t_long_term.hpp);
//   1657 to 1974    the half-yearly values of the US Naval Observatory;
//   1974 to 2023    the monthly values of the USNO and the IERS, to their
//                   last month (delta_t_table.cpp, generated);
//   after that      the last measured value and its rate over a year, with
//                   the long-term curvature of 32 s per century squared.
// Neighbouring pieces are cross-faded over ten years (one year between the
// two measured tables), so the result is continuous with a continuous rate.
//
// Uncertainty: a few hundredths of a second where monthly values exist,
// about a second in the 18th and 19th centuries, minutes before 1600 and up
// to a quarter of an hour or more in the earliest years; after the last
// measured month it grows by roughly a second per year of extrapolation.
#ifndef LUNARI_TIME_DELTA_T_HPP
#define LUNARI_TIME_DELTA_T_HPP

#include "astronomical_constants.hpp"
#include "numerics_guard.hpp"

namespace lunari {

// The years (Julian years of TT) over which the model is stated.
inline constexpr int kDeltaTFirstYear = -1999;
inline constexpr int kDeltaTLastYear = 3100;

// Delta T = TT - UT in seconds at the instant given as a Julian day in TT
// (days beginning at noon).
// Pure. Precondition: jd_tt within the years kDeltaTFirstYear..kDeltaTLastYear.
double delta_t_seconds(double jd_tt);

// The Julian day of UT (UT1) at an instant of TT: jd_tt - Delta T. Every
// conversion of TT to UT goes through it. Pure. Precondition as
// delta_t_seconds.
inline double ut_of_tt(double jd_tt) { return jd_tt - delta_t_seconds(jd_tt) / kSecondsPerDay; }

}  // namespace lunari

#endif
