// SPDX-License-Identifier: MIT
// interpolate_series: a smooth curve through the values of a sampled series.
//
// Piecewise cubic Hermite interpolation: on each interval the cubic that
// takes the two end values with given rates. The rate at an inner epoch is
// the slope between its two neighbours (the three-point estimate for unequal
// spacing reduces to it for equal spacing); at the first epoch it is the
// slope of the first interval, at the last epoch `last_rate`. The curve
// passes through every value, is continuous and has a continuous first
// derivative; it stays within the range of the neighbouring values up to a
// small overshoot where the data bend sharply.
#ifndef LUNARI_TIME_SAMPLED_SERIES_HPP
#define LUNARI_TIME_SAMPLED_SERIES_HPP

#include "time/delta_t_table.hpp"

namespace lunari {

// Pure. Preconditions: series.count >= 2, epochs increasing,
// series.years[0] <= year <= series.years[series.count - 1].
double interpolate_series(const SampledSeries& series, double year, double last_rate);

}  // namespace lunari

#endif
