// SPDX-License-Identifier: MIT
#include "events/disc_fast_terms.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "astronomical_constants.hpp"
#include "ephemeris/moon/elp_mpp02_tables.hpp"
#include "ephemeris/series/sine_series.hpp"
#include "events/disc_series.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

constexpr double kAngleBound = 0.01;       // arcseconds
constexpr double kDistanceBound = 1.0;     // km
constexpr double kLargeAmplitude = 100.0;  // arcseconds: the longer sine from here on
constexpr double kPoissonCenturies = 30.0;

// Terms in the layout of sine_series: amplitude and argument coefficients,
// padded to a multiple of 8 with terms of amplitude 0.
struct Terms {
    std::vector<double> a;
    std::array<std::vector<double>, 5> c;

    double sum(double t, bool large) const {
        if (a.empty()) return 0.0;
        const double* const cs[5] = {c[0].data(), c[1].data(), c[2].data(), c[3].data(),
                                     c[4].data()};
        const int count = static_cast<int>(a.size());
        return large ? sum_sines_quartic(a.data(), cs, count, t)
                     : sum_small_sines_quartic(a.data(), cs, count, t);
    }
};

// The terms chosen[0..count) of a table.
Terms terms_of(const double* amplitude, const double* const coefficients[5], const int* chosen,
               int count) {
    const std::size_t size = (static_cast<std::size_t>(count) + 7) / 8 * 8;
    Terms out;
    out.a = std::vector<double>(size, 0.0);
    for (std::vector<double>& v : out.c) v = std::vector<double>(size, 0.0);
    for (int j = 0; j < count; ++j) {
        const std::size_t at = static_cast<std::size_t>(j);
        out.a[at] = amplitude[chosen[j]];
        for (std::size_t k = 0; k < 5; ++k) out.c[k][at] = coefficients[k][chosen[j]];
    }
    return out;
}

// One coordinate's fast terms: the t^0 terms in two parts (the longer and
// the shorter sine), and the Poisson blocks of t^1..t^3.
struct Coordinate {
    Terms large, small;
    std::array<Terms, 4> poisson;  // [0] unused

    double sum(double t) const {
        double p = 0.0;
        for (int n = 3; n >= 1; --n)
            p = (p + poisson[static_cast<std::size_t>(n)].sum(t, false)) * t;
        return large.sum(t, true) + small.sum(t, false) + p;
    }
};

// At the centre of the middle interval, where both are largest: the
// Lagrange remainder's factor |prod (x - j)| / n!, and 1 plus the Lebesgue
// function (the sum of the weights' magnitudes), which bounds the error for
// any term of amplitude 1 however fast.
struct Bounds {
    double remainder, most;
};
Bounds bounds() {
    const double x = (kDiscNodeCount - 1) / 2.0;
    Bounds b{1.0, 1.0};
    for (int j = 0; j < kDiscNodeCount; ++j) {
        b.remainder *= std::fabs(x - j) / (j + 1);
        double w = 1.0;
        for (int k = 0; k < kDiscNodeCount; ++k) {
            if (k != j) w *= (x - k) / (j - k);
        }
        b.most += std::fabs(w);
    }
    return b;
}

Coordinate fast_terms_of(const int* begin, const double* amplitude,
                         const double* const coefficients[5], double bound, bool split) {
    Coordinate out;
    const Bounds b = bounds();
    double scale = 1.0;
    for (int n = 0; n < 4; ++n) {
        // The chosen terms of the block: the large ones from the front of
        // `chosen`, the others from its back.
        std::vector<int> chosen(static_cast<std::size_t>(begin[n + 1] - begin[n]));
        int large = 0, small = static_cast<int>(chosen.size());
        for (int i = begin[n]; i < begin[n + 1]; ++i) {
            const double size = std::fabs(amplitude[i]) * scale;
            if (!(size * b.most > bound)) continue;  // too small at any rate
            const double step =
                std::fabs(coefficients[1][i]) / kDaysPerJulianCentury * kDiscNodeSpacingDays;
            double power = b.remainder;
            for (int k = 0; k < kDiscNodeCount; ++k) power *= step;
            if (!(size * std::fmin(power, b.most) > bound)) continue;
            if (n == 0 && split && std::fabs(amplitude[i]) >= kLargeAmplitude) {
                chosen[static_cast<std::size_t>(large++)] = i;
            } else {
                chosen[static_cast<std::size_t>(--small)] = i;
            }
        }
        const int* const data = chosen.data();
        const int small_count = static_cast<int>(chosen.size()) - small;
        if (n == 0) {
            out.large = terms_of(amplitude, coefficients, data, large);
            out.small = terms_of(amplitude, coefficients, data + small, small_count);
        } else {
            out.poisson[static_cast<std::size_t>(n)] =
                terms_of(amplitude, coefficients, data + small, small_count);
        }
        scale *= kPoissonCenturies;
    }
    return out;
}

struct FastTerms {
    Coordinate longitude, latitude, distance;
};

FastTerms all_fast_terms() {
    using namespace elp;
    const double* const v[5] = {kLongitudeC0, kLongitudeC1, kLongitudeC2, kLongitudeC3,
                                kLongitudeC4};
    const double* const u[5] = {kLatitudeC0, kLatitudeC1, kLatitudeC2, kLatitudeC3, kLatitudeC4};
    const double* const r[5] = {kRangeC0, kRangeC1, kRangeC2, kRangeC3, kRangeC4};
    return FastTerms{fast_terms_of(kLongitudeBegin, kLongitudeAmplitude, v, kAngleBound, true),
                     fast_terms_of(kLatitudeBegin, kLatitudeAmplitude, u, kAngleBound, true),
                     fast_terms_of(kRangeBegin, kRangeAmplitude, r, kDistanceBound, false)};
}

}  // namespace

FastTermsSum disc_fast_terms(double tt) {
    static const FastTerms terms = all_fast_terms();
    const double t = (tt - kJ2000) / kDaysPerJulianCentury;
    return FastTermsSum{terms.longitude.sum(t) * kArcsecond, terms.latitude.sum(t) * kArcsecond,
                        terms.distance.sum(t)};
}

}  // namespace lunari
