// SPDX-License-Identifier: MIT
// delta_t_table: the measured values of Delta T, as sampled series.
//
// Defined in delta_t_table.cpp, which tools/generate_delta_t_table.py writes
// from the US Naval Observatory and IERS tables (its header names the source
// file, its version and checksum).
#ifndef LUNARI_TIME_DELTA_T_TABLE_HPP
#define LUNARI_TIME_DELTA_T_TABLE_HPP

#include <cstddef>

namespace lunari {

// Values at increasing epochs. Epochs are Julian years of TT,
// 2000.0 + (JD - 2451545) / 365.25; values are seconds.
struct SampledSeries {
    const double* years;
    const double* seconds;
    std::size_t count;  // at least 2
};

// Every half year, 1657.0 to 1984.5.
extern const SampledSeries kHistoricDeltaT;
// On the first day of every month, February 1973 to the last measured month.
extern const SampledSeries kMonthlyDeltaT;
// The mean rate of the monthly values over their last twelve months, s/year.
extern const double kMonthlyTrendSecondsPerYear;

}  // namespace lunari

#endif
