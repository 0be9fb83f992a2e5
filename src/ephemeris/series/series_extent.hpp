// SPDX-License-Identifier: MIT
// series_extent: how much of a truncated series a longitude routine sums.
#ifndef LUNARI_EPHEMERIS_SERIES_SERIES_EXTENT_HPP
#define LUNARI_EPHEMERIS_SERIES_SERIES_EXTENT_HPP

namespace lunari {

// kFull: every term the generated tables keep (the accuracy of the precise
// phase). kLeading: the largest terms only, for a first guess within tens
// of seconds of phase time and a tenth of the cost.
enum class SeriesExtent { kFull, kLeading };

// A longitude and its rate.
struct LongitudeRate {
    double longitude;  // radians, not reduced to one turn
    double rate;       // radians per day
};

}  // namespace lunari

#endif
