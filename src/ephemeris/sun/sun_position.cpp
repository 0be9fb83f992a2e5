// SPDX-License-Identifier: MIT
#include "ephemeris/sun/sun_position.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/series/sine_series.hpp"
#include "ephemeris/sun/vsop87_earth_full_tables.hpp"
#include "ephemeris/sun/vsop87_earth_place_tables.hpp"
#include "ephemeris/sun/vsop87_earth_tables.hpp"
#include "numerics_guard.hpp"

namespace lunari {
namespace {

constexpr double kAberrationArcsec = -20.4898;       // times 1/R (au)
constexpr double kAstronomicalUnitKm = 149597870.7;  // IAU 2012 Resolution B2

// A VSOP87 coordinate: sum over n of tau^n times the nth block.
// The zero-frequency terms of each power come summed in `constant`.
double coordinate(const double* constant, const int* begin, const double* a, const double* s,
                  const double* f, double tau) {
    double sum = 0.0;
    for (int n = 5; n >= 0; --n) {
        const int b = begin[n];
        sum =
            sum * tau + constant[n] + sum_sines_linear(a + b, s + b, f + b, begin[n + 1] - b, tau);
    }
    return sum;
}

}  // namespace

SunPosition sun_position(double tt, SunSeries series) {
    using namespace vsop87;
    const double tau = (tt - kJ2000) / kDaysPerJulianMillennium;
    const double l =
        series == SunSeries::kFull
            ? coordinate(kFullLongitudeConstant, kFullLongitudeBegin, kFullLongitudeAmplitude,
                         kFullLongitudePhase, kFullLongitudeFrequency, tau)
            : coordinate(kLongitudeConstant, kLongitudeBegin, kLongitudeAmplitude, kLongitudePhase,
                         kLongitudeFrequency, tau);
    const double b =
        coordinate(kPlaceLatitudeConstant, kPlaceLatitudeBegin, kPlaceLatitudeAmplitude,
                   kPlaceLatitudePhase, kPlaceLatitudeFrequency, tau);
    const double r = coordinate(kPlaceRadiusConstant, kPlaceRadiusBegin, kPlaceRadiusAmplitude,
                                kPlaceRadiusPhase, kPlaceRadiusFrequency, tau);
    const double longitude = l + kPi + kAberrationArcsec / r * kArcsecond;
    const double cos_b = std::cos(b);
    return SunPosition{
        Direction{cos_b * std::cos(longitude), cos_b * std::sin(longitude), -std::sin(b)},
        r * kAstronomicalUnitKm};
}

}  // namespace lunari
