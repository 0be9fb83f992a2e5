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

}  // namespace lunari

#endif
