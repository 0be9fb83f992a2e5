// SPDX-License-Identifier: MIT
#include "ephemeris/sun/sun_longitude.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/frames/ecliptic_precession.hpp"
#include "ephemeris/series/sine_series.hpp"
#include "ephemeris/sun/vsop87_earth_tables.hpp"
#include "numerics_guard.hpp"

namespace lunari {
namespace {

constexpr double kAberrationArcsec = -20.4898;  // times 1/R (au)

// Terms of the leading longitude series, per power of tau (multiples of 8).
constexpr int kLeadingTerms[6] = {16, 8, 8, 8, 0, 0};
constexpr int kLeadingLatitudeTerms[6] = {8, 8, 0, 0, 0, 0};
constexpr int kRadiusTerms = 8;  // of the tau^0 series, for the aberration (1e-5)
constexpr int kRateTerms = 8;    // of the tau^0 series, for the rate

int block_count(const int* begin, int n, int limit) {
    const int all = begin[n + 1] - begin[n];
    return limit < all ? limit : all;
}

// A VSOP87 coordinate: sum over n of tau^n times the constant and the
// periodic terms of the nth block. A block with a limit of 0 is left out,
// its constant with it. The tau^0 terms from index `large` on (amplitudes
// below 5e-6 rad) are summed with the shorter sine; the blocks n >= 1 hold
// the secular terms and take the long one.
double coordinate(const double* constant, const int* begin, const double* a, const double* s,
                  const double* f, const int* limits, int large, double tau) {
    double sum = 0.0;
    for (int n = 5; n >= 1; --n) {
        const int b = begin[n];
        const double block =
            limits[n] > 0 ? constant[n] + sum_sines_linear(a + b, s + b, f + b,
                                                           block_count(begin, n, limits[n]), tau)
                          : 0.0;
        sum = (sum + block) * tau;
    }
    const int count = block_count(begin, 0, limits[0]);
    const int head = large < count ? large : count;
    return sum + (constant[0] + sum_sines_linear(a, s, f, head, tau) +
                  sum_small_sines_linear(a + head, s + head, f + head, count - head, tau));
}

}  // namespace

DirectionRate sun_direction(double tt, SeriesExtent extent) {
    using namespace vsop87;
    const double tau = (tt - kJ2000) / kDaysPerJulianMillennium;
    constexpr int kAll[6] = {1 << 30, 1 << 30, 1 << 30, 1 << 30, 1 << 30, 1 << 30};
    const int* limits = extent == SeriesExtent::kFull ? kAll : kLeadingTerms;
    const double l =
        coordinate(kLongitudeConstant, kLongitudeBegin, kLongitudeAmplitude, kLongitudePhase,
                   kLongitudeFrequency, limits, kLongitudeLargeCount, tau);
    const double b = coordinate(
        kLatitudeConstant, kLatitudeBegin, kLatitudeAmplitude, kLatitudePhase, kLatitudeFrequency,
        extent == SeriesExtent::kFull ? kAll : kLeadingLatitudeTerms, 0, tau);
    constexpr int kRadiusLimits[6] = {kRadiusTerms, 0, 0, 0, 0, 0};
    const double r = coordinate(kRadiusConstant, kRadiusBegin, kRadiusAmplitude, kRadiusPhase,
                                kRadiusFrequency, kRadiusLimits, kRadiusTerms, tau);

    // d/dtau of L0 + tau L1 from their largest terms: L0's rate, L1's
    // constant (the Earth's mean motion) and largest terms, and tau times
    // L1's rate (at tau = 3 the last is 1e-4 rad a day).
    // The cosines as sines a quarter turn on, all eight at once; summed in
    // table order.
    auto periodic_rate = [tau](int first) {
        double argument[kRateTerms];
        for (int i = 0; i < kRateTerms; ++i) {
            argument[i] =
                kLongitudePhase[first + i] + kLongitudeFrequency[first + i] * tau + 0.5 * kPi;
        }
        double cosine[kRateTerms];
        series_sines(argument, cosine, kRateTerms);
        double sum = 0.0;
        for (int i = 0; i < kRateTerms; ++i) {
            sum += kLongitudeAmplitude[first + i] * kLongitudeFrequency[first + i] * cosine[i];
        }
        return sum;
    };
    const int b1 = kLongitudeBegin[1];
    double rate = periodic_rate(kLongitudeBegin[0]);
    rate += kLongitudeConstant[1];
    rate += sum_sines_linear(kLongitudeAmplitude + b1, kLongitudePhase + b1,
                             kLongitudeFrequency + b1, block_count(kLongitudeBegin, 1, 8), tau);
    rate += tau * periodic_rate(b1);

    const double geocentric = l + kPi + kAberrationArcsec / r * kArcsecond;
    const double cos_b = std::cos(b);
    return DirectionRate{
        Direction{cos_b * std::cos(geocentric), cos_b * std::sin(geocentric), -std::sin(b)},
        rate / kDaysPerJulianMillennium};
}

LongitudeRate sun_longitude(double tt, SeriesExtent extent) {
    const DirectionRate sun = sun_direction(tt, extent);
    const EclipticPrecession p = ecliptic_precession((tt - kJ2000) / kDaysPerJulianCentury);
    return LongitudeRate{longitude_of_date(p, sun.j2000), sun.rate};
}

}  // namespace lunari
