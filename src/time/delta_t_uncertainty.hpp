// SPDX-License-Identifier: MIT
// delta_t_uncertainty_seconds: how well Delta T is known, where the model
// states it.
//
// Before 1600 Delta T comes from the timings of ancient and medieval
// eclipses and occultations; Morrison and Stephenson (2004, J. Hist.
// Astron. 35, 327), whose values the model follows there
// (delta_t_long_term.hpp), estimate its standard error as 0.8 t^2
// seconds, t in centuries from 1820, as the Five Millennium Canon of Solar
// Eclipses (Espenak & Meeus, NASA TP-2006-214141) quotes it: about 4 s at
// 1600, 54 s at 1000, 4.4 minutes at year 0, 11 minutes at -1000. From
// 1600 on, where telescopic timings and then the measured tables take
// over, the model states none (a second or two at most, hundredths since
// 1974) and this gives NaN.
#ifndef LUNARI_TIME_DELTA_T_UNCERTAINTY_HPP
#define LUNARI_TIME_DELTA_T_UNCERTAINTY_HPP

namespace lunari {

// The year before which an uncertainty is stated.
inline constexpr double kDeltaTUncertaintyEndYear = 1600.0;

// Seconds, at TT Julian day jd_tt; NaN from kDeltaTUncertaintyEndYear on.
// Pure.
double delta_t_uncertainty_seconds(double jd_tt);

// The standard error of Delta T for every year the model serves, in
// seconds, at TT Julian day jd_tt:
//   before 1600   0.8 t^2 (as above);
//   1600 to 1820  the same parabola continued through the telescopic
//                 timings, at least 0.1 s (about 2.5 s at 1645, 1.2 s at
//                 1700, 0.1 s from 1785);
//   1820 to 2026  0.1 s: the telescopic and then the measured tables
//                 (hundredths since 1974; a tenth covers the smoothing);
//   after 2026    0.1 s + 1 s for each year after 2026, the forecast's
//                 growth (the extrapolated rate of Delta T has drifted by
//                 about a second a year against the later measures).
// Pure.
double delta_t_sigma_seconds(double jd_tt);

}  // namespace lunari

#endif
