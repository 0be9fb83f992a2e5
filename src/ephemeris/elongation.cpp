// SPDX-License-Identifier: MIT
#include "ephemeris/elongation.hpp"

#include <cmath>

#include "ephemeris/moon_longitude.hpp"
#include "ephemeris/sun_longitude.hpp"
#include "numerics_guard.hpp"

namespace lunari {

LongitudeRate elongation(double tt, SeriesExtent extent) {
    constexpr double kTurn = 6.283185307179586;
    const LongitudeRate moon = moon_longitude(tt, extent);
    const LongitudeRate sun = sun_longitude(tt, extent);
    double d = std::fmod(moon.longitude - sun.longitude, kTurn);
    if (d < 0.0) d += kTurn;
    return LongitudeRate{d, moon.rate - sun.rate};
}

}  // namespace lunari
