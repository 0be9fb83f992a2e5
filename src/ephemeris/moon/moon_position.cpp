// SPDX-License-Identifier: MIT
#include "ephemeris/moon/moon_position.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/frames/ecliptic_precession.hpp"
#include "ephemeris/moon/elp_mpp02_tables.hpp"
#include "ephemeris/moon/moon_longitude.hpp"
#include "ephemeris/series/series_extent.hpp"
#include "ephemeris/series/sine_series.hpp"
#include "numerics_guard.hpp"

namespace lunari {
namespace {

constexpr double kLightKilometresPerDay = 299792.458 * 86400.0;
constexpr int kLeadingLatitudeTerms = 32;
constexpr int kLeadingRangeTerms = 16;

// One ELP/MPP02 series laid out as elp_mpp02_tables.hpp describes: the t^0
// terms from `large` on take the shorter sine and a quadratic argument, the
// Poisson blocks the shorter sine.
double series(const int* begin, int large, const double* a, const double* const c[5], double t) {
    const double* const small[5] = {c[0] + large, c[1] + large, c[2] + large, c[3] + large,
                                    c[4] + large};
    const double periodic = sum_sines_quartic(a, c, large, t) +
                            sum_small_sines_quadratic(a + large, small, begin[1] - large, t);
    double poisson = 0.0;
    for (int n = 3; n >= 1; --n) {
        const int b = begin[n];
        const double* const cb[5] = {c[0] + b, c[1] + b, c[2] + b, c[3] + b, c[4] + b};
        poisson = (poisson + sum_small_sines_quartic(a + b, cb, begin[n + 1] - b, t)) * t;
    }
    return periodic + poisson;
}

}  // namespace

namespace {

// The instant the light left the Moon, Julian centuries of TT from J2000:
// tt less the light time of the 16 largest distance terms.
double retarded_centuries(double tt) {
    using namespace elp;
    const double t_now = (tt - kJ2000) / kDaysPerJulianCentury;
    const double* const d[5] = {kDistanceC0, kDistanceC1, kDistanceC2, kDistanceC3, kDistanceC4};
    const double light_time =
        sum_sines_quartic(kDistanceAmplitude, d, kDistanceCount, t_now) / kLightKilometresPerDay;
    return (tt - light_time - kJ2000) / kDaysPerJulianCentury;
}

// The Moon's direction at t (centuries, the light's departure) on the
// ecliptic and dynamical equinox of J2000.
Direction direction_at(double t) {
    using namespace elp;
    const double w1 = kW1[0] + t * (kW1[1] + t * (kW1[2] + t * (kW1[3] + t * kW1[4])));
    const double v = w1 + moon_longitude_series(t, SeriesExtent::kFull) * kArcsecond;
    const double* const cu[5] = {kLatitudeC0, kLatitudeC1, kLatitudeC2, kLatitudeC3, kLatitudeC4};
    const double u =
        series(kLatitudeBegin, kLatitudeLargeCount, kLatitudeAmplitude, cu, t) * kArcsecond;
    const double cos_u = std::cos(u);
    const Direction elp =
        elp_to_j2000(Direction{cos_u * std::cos(v), cos_u * std::sin(v), std::sin(u)}, t);
    // Turned east by the offset of the ICRS origin (cos within 4e-14 of 1).
    constexpr double kOffset = kIcrsOriginLongitude * kArcsecond;
    constexpr double kCosOffset = 1.0 - 0.5 * kOffset * kOffset;
    return Direction{kCosOffset * elp.x - kOffset * elp.y, kOffset * elp.x + kCosOffset * elp.y,
                     elp.z};
}

}  // namespace

MoonPosition moon_position(double tt) {
    using namespace elp;
    const double t = retarded_centuries(tt);
    const double* const cr[5] = {kRangeC0, kRangeC1, kRangeC2, kRangeC3, kRangeC4};
    return MoonPosition{direction_at(t),
                        series(kRangeBegin, kRangeLargeCount, kRangeAmplitude, cr, t)};
}

Direction moon_position_direction(double tt) { return direction_at(retarded_centuries(tt)); }

double moon_geometric_distance(double tt) {
    using namespace elp;
    const double t = (tt - kJ2000) / kDaysPerJulianCentury;
    const double* const cr[5] = {kRangeC0, kRangeC1, kRangeC2, kRangeC3, kRangeC4};
    return series(kRangeBegin, kRangeLargeCount, kRangeAmplitude, cr, t);
}

double moon_latitude_leading(double tt) {
    using namespace elp;
    const double t = (tt - kJ2000) / kDaysPerJulianCentury;
    const double* const cu[5] = {kLatitudeC0, kLatitudeC1, kLatitudeC2, kLatitudeC3, kLatitudeC4};
    return sum_sines_quartic(kLatitudeAmplitude, cu, kLeadingLatitudeTerms, t) * kArcsecond;
}

double moon_distance_leading(double tt) {
    using namespace elp;
    const double t = (tt - kJ2000) / kDaysPerJulianCentury;
    const double* const cr[5] = {kRangeC0, kRangeC1, kRangeC2, kRangeC3, kRangeC4};
    return sum_sines_quartic(kRangeAmplitude, cr, kLeadingRangeTerms, t);
}

}  // namespace lunari
