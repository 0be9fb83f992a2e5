// SPDX-License-Identifier: MIT
#include "events/disc_series.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/apparent_place.hpp"
#include "events/disc_fast_terms.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

constexpr int kHalfNodes = kDiscNodeCount / 2;

// a moved by whole turns to within pi of `near`.
double unwrapped(double a, double near) { return a + kTwoPi * std::nearbyint((near - a) / kTwoPi); }

// 1 / prod over j != k of (k - j): the Lagrange weights' denominators.
struct Denominators {
    double inverse[kDiscNodeCount];
    constexpr Denominators() : inverse{} {
        for (int k = 0; k < kDiscNodeCount; ++k) {
            double p = 1.0;
            for (int j = 0; j < kDiscNodeCount; ++j) {
                if (j != k) p *= k - j;
            }
            inverse[k] = 1.0 / p;
        }
    }
};
constexpr Denominators kDenominators;

}  // namespace

DiscSeries disc_series(double first_tt, double last_tt) {
    DiscSeries series;
    series.first_tt = first_tt - kHalfNodes * kDiscNodeSpacingDays;
    const int count = static_cast<int>(std::ceil((last_tt - first_tt) / kDiscNodeSpacingDays)) +
                      2 * kHalfNodes + 1;
    series.nodes.reserve(static_cast<std::size_t>(count));
    for (int j = 0; j < count; ++j) {
        const double tt = series.first_tt + j * kDiscNodeSpacingDays;
        const ApparentPlaces places = moon_and_sun_apparent_places(tt);
        const FastTermsSum fast = disc_fast_terms(tt);
        DiscNode node{places.moon.longitude - fast.longitude,
                      places.moon.latitude - fast.latitude,
                      places.moon.distance_km - fast.distance_km,
                      places.sun.longitude,
                      places.sun.latitude,
                      places.sun.distance_km,
                      places.obliquity};
        if (!series.nodes.empty()) {
            node.moon_longitude =
                unwrapped(node.moon_longitude, series.nodes.back().moon_longitude);
            node.sun_longitude = unwrapped(node.sun_longitude, series.nodes.back().sun_longitude);
        }
        series.nodes.push_back(node);
    }
    return series;
}

DiscPlaces disc_places_at(const DiscSeries& series, double tt) {
    const double s = (tt - series.first_tt) / kDiscNodeSpacingDays;
    const int last_start = static_cast<int>(series.nodes.size()) - kDiscNodeCount;
    int start = static_cast<int>(std::floor(s)) - (kHalfNodes - 1);
    start = start < 0 ? 0 : start > last_start ? last_start : start;
    const double x = s - start;
    // The Lagrange weights of the nodes start..start + kDiscNodeCount - 1 at
    // x: the products of x - j over j < k and over j > k, by the denominator.
    double weights[kDiscNodeCount];
    double before = 1.0;
    for (int k = 0; k < kDiscNodeCount; ++k) {
        weights[k] = before * kDenominators.inverse[k];
        before *= x - k;
    }
    double after = 1.0;
    for (int k = kDiscNodeCount - 1; k >= 0; --k) {
        weights[k] *= after;
        after *= x - k;
    }
    DiscNode v{0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < kDiscNodeCount; ++k) {
        const std::size_t index = static_cast<std::size_t>(start) + static_cast<std::size_t>(k);
        const DiscNode& n = series.nodes[index];
        const double w = weights[k];
        v.moon_longitude += w * n.moon_longitude;
        v.moon_latitude += w * n.moon_latitude;
        v.moon_distance_km += w * n.moon_distance_km;
        v.sun_longitude += w * n.sun_longitude;
        v.sun_latitude += w * n.sun_latitude;
        v.sun_distance_km += w * n.sun_distance_km;
        v.obliquity += w * n.obliquity;
    }
    const FastTermsSum fast = disc_fast_terms(tt);
    v.moon_longitude += fast.longitude;
    v.moon_latitude += fast.latitude;
    v.moon_distance_km += fast.distance_km;
    const double cos_eps = std::cos(v.obliquity), sin_eps = std::sin(v.obliquity);
    const ApparentPlace moon =
        place_on_equator(v.moon_longitude, v.moon_latitude, v.moon_distance_km, cos_eps, sin_eps);
    const ApparentPlace sun =
        place_on_equator(v.sun_longitude, v.sun_latitude, v.sun_distance_km, cos_eps, sin_eps);
    return DiscPlaces{disc_geometry(moon, sun), moon, sun};
}

DiscGeometry disc_at(const DiscSeries& series, double tt) {
    return disc_places_at(series, tt).disc;
}

}  // namespace lunari
