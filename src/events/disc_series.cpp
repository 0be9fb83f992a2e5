// SPDX-License-Identifier: MIT
#include "events/disc_series.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/apparent_place.hpp"
#include "ephemeris/frames/one_turn.hpp"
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

namespace {

// The coordinates at tt, the fast terms added back.
DiscNode interpolated(const DiscSeries& series, double tt) {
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
    return v;
}

struct Vector {
    double x, y, z;
};

// The unit vector of ecliptic longitude and latitude, turned to the
// equator by the obliquity eps.
Vector equatorial(double longitude, double latitude, double cos_eps, double sin_eps) {
    const double c = std::cos(latitude), z = std::sin(latitude);
    const double x = c * std::cos(longitude), y = c * std::sin(longitude);
    return Vector{x, y * cos_eps - z * sin_eps, y * sin_eps + z * cos_eps};
}

// disc_geometry's quantities from the unit vectors m (the Moon) and s (the
// Sun) on the equator, without the spherical coordinates: psi from the
// cross and dot products; i from them and the distances (tan i =
// R sin psi / (D - R cos psi)), cos i by the same two; the bright limb's
// position angle from the north pole n, atan2(n . (m x s), s_z - (s . m)
// m_z), which is eq. 48.5 times cos(declination of the Moon) above and below.
DiscGeometry geometry_of(const Vector& m, const Vector& s, double moon_km, double sun_km) {
    const Vector cross{m.y * s.z - m.z * s.y, m.z * s.x - m.x * s.z, m.x * s.y - m.y * s.x};
    const double sine = std::sqrt(cross.x * cross.x + cross.y * cross.y + cross.z * cross.z);
    const double cosine = m.x * s.x + m.y * s.y + m.z * s.z;
    const double a = sun_km * sine, b = moon_km - sun_km * cosine;
    const double cos_i = b / std::sqrt(a * a + b * b);
    const double chi = std::atan2(cross.z, s.z - cosine * m.z);
    return DiscGeometry{std::atan2(sine, cosine), std::atan2(a, b), (1.0 + cos_i) / 2.0,
                        one_turn(chi)};
}

DiscGeometry disc_of(const DiscNode& v, double cos_eps, double sin_eps) {
    return geometry_of(equatorial(v.moon_longitude, v.moon_latitude, cos_eps, sin_eps),
                       equatorial(v.sun_longitude, v.sun_latitude, cos_eps, sin_eps),
                       v.moon_distance_km, v.sun_distance_km);
}

}  // namespace

DiscPlaces disc_places_at(const DiscSeries& series, double tt) {
    const DiscNode v = interpolated(series, tt);
    const double cos_eps = std::cos(v.obliquity), sin_eps = std::sin(v.obliquity);
    const ApparentPlace moon =
        place_on_equator(v.moon_longitude, v.moon_latitude, v.moon_distance_km, cos_eps, sin_eps);
    const ApparentPlace sun =
        place_on_equator(v.sun_longitude, v.sun_latitude, v.sun_distance_km, cos_eps, sin_eps);
    return DiscPlaces{disc_of(v, cos_eps, sin_eps), moon, sun};
}

DiscGeometry disc_at(const DiscSeries& series, double tt) {
    const DiscNode v = interpolated(series, tt);
    return disc_of(v, std::cos(v.obliquity), std::sin(v.obliquity));
}

}  // namespace lunari
