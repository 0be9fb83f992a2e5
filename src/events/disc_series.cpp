// SPDX-License-Identifier: MIT
#include "events/disc_series.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/apparent_place.hpp"
#include "ephemeris/frames/one_turn.hpp"
#include "events/disc_fast_terms.hpp"
#include "numerics/vector3.hpp"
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

// The first node and the count for instants first_tt..last_tt, nodes
// `spacing` apart, with room for the interpolation at both ends.
struct Grid {
    double first_tt;
    int count;
};
Grid grid(double first_tt, double last_tt, double spacing) {
    return Grid{first_tt - kHalfNodes * spacing,
                static_cast<int>(std::ceil((last_tt - first_tt) / spacing)) + 2 * kHalfNodes + 1};
}

// The Lagrange weights at tt of the nodes start..start + kDiscNodeCount - 1
// of a grid of `count` nodes: the products of x - j over j < k and over
// j > k, by the denominator.
struct Weights {
    std::size_t start;
    double w[kDiscNodeCount];
};
Weights weights_at(double first_tt, double spacing, std::size_t count, double tt) {
    const double s = (tt - first_tt) / spacing;
    const int last_start = static_cast<int>(count) - kDiscNodeCount;
    int start = static_cast<int>(std::floor(s)) - (kHalfNodes - 1);
    start = start < 0 ? 0 : start > last_start ? last_start : start;
    const double x = s - start;
    Weights out{static_cast<std::size_t>(start), {}};
    double before = 1.0;
    for (int k = 0; k < kDiscNodeCount; ++k) {
        out.w[k] = before * kDenominators.inverse[k];
        before *= x - k;
    }
    double after = 1.0;
    for (int k = kDiscNodeCount - 1; k >= 0; --k) {
        out.w[k] *= after;
        after *= x - k;
    }
    return out;
}

}  // namespace

DiscSeries disc_series(double first_tt, double last_tt) {
    DiscSeries series;
    const Grid moon = grid(first_tt, last_tt, kDiscNodeSpacingDays);
    series.first_tt = moon.first_tt;
    series.nodes.reserve(static_cast<std::size_t>(moon.count));
    for (int j = 0; j < moon.count; ++j) {
        const double tt = moon.first_tt + j * kDiscNodeSpacingDays;
        const PlaceOfDate place = moon_place_of_date(tt);
        const FastTermsSum fast = disc_fast_terms(tt);
        DiscMoonNode node{place.longitude - fast.longitude, place.latitude - fast.latitude,
                          place.distance_km - fast.distance_km};
        if (!series.nodes.empty()) {
            node.longitude = unwrapped(node.longitude, series.nodes.back().longitude);
        }
        series.nodes.push_back(node);
    }
    const Grid sun = grid(first_tt, last_tt, kDiscSunNodeSpacingDays);
    series.sun_first_tt = sun.first_tt;
    series.sun_nodes.reserve(static_cast<std::size_t>(sun.count));
    for (int j = 0; j < sun.count; ++j) {
        const SunPlaceAndNutation place =
            sun_place_and_nutation(sun.first_tt + j * kDiscSunNodeSpacingDays);
        DiscSunNode node{place.sun.longitude, place.sun.latitude, place.sun.distance_km,
                         place.nutation_longitude, place.obliquity};
        if (!series.sun_nodes.empty()) {
            node.longitude = unwrapped(node.longitude, series.sun_nodes.back().longitude);
        }
        series.sun_nodes.push_back(node);
    }
    return series;
}

namespace {

// The coordinates at an instant: the longitudes apparent (the nutation and
// the Moon's fast terms added back), unreduced.
struct Coordinates {
    double moon_longitude, moon_latitude, moon_distance_km;
    double sun_longitude, sun_latitude, sun_distance_km;
    double obliquity;
};

Coordinates interpolated(const DiscSeries& series, double tt) {
    Coordinates v{0, 0, 0, 0, 0, 0, 0};
    const Weights m = weights_at(series.first_tt, kDiscNodeSpacingDays, series.nodes.size(), tt);
    for (std::size_t k = 0; k < static_cast<std::size_t>(kDiscNodeCount); ++k) {
        const DiscMoonNode& n = series.nodes[m.start + k];
        const double w = m.w[k];
        v.moon_longitude += w * n.longitude;
        v.moon_latitude += w * n.latitude;
        v.moon_distance_km += w * n.distance_km;
    }
    const Weights s =
        weights_at(series.sun_first_tt, kDiscSunNodeSpacingDays, series.sun_nodes.size(), tt);
    double nutation = 0.0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kDiscNodeCount); ++k) {
        const DiscSunNode& n = series.sun_nodes[s.start + k];
        const double w = s.w[k];
        v.sun_longitude += w * n.longitude;
        v.sun_latitude += w * n.latitude;
        v.sun_distance_km += w * n.distance_km;
        nutation += w * n.nutation_longitude;
        v.obliquity += w * n.obliquity;
    }
    const FastTermsSum fast = disc_fast_terms(tt);
    v.moon_longitude += fast.longitude + nutation;
    v.moon_latitude += fast.latitude;
    v.moon_distance_km += fast.distance_km;
    v.sun_longitude += nutation;
    return v;
}

// The unit vector of ecliptic longitude and latitude, turned to the
// equator by the obliquity eps.
Vector3 equatorial(double longitude, double latitude, double cos_eps, double sin_eps) {
    const Vector3 e = unit_vector(longitude, latitude);
    return Vector3{e.x, e.y * cos_eps - e.z * sin_eps, e.y * sin_eps + e.z * cos_eps};
}

// disc_geometry's quantities from the unit vectors m (the Moon) and s (the
// Sun) on the equator, without the spherical coordinates: psi from the
// cross and dot products; i from them and the distances (tan i =
// R sin psi / (D - R cos psi)), cos i by the same two; the bright limb's
// position angle from the north pole n, atan2(n . (m x s), s_z - (s . m)
// m_z), which is eq. 48.5 times cos(declination of the Moon) above and below.
DiscGeometry geometry_of(const Vector3& m, const Vector3& s, double moon_km, double sun_km) {
    const Vector3 across = cross(m, s);
    const double sine = norm(across);
    const double cosine = dot(m, s);
    const double a = sun_km * sine, b = moon_km - sun_km * cosine;
    const double cos_i = b / std::sqrt(a * a + b * b);
    const double chi = std::atan2(across.z, s.z - cosine * m.z);
    return DiscGeometry{std::atan2(sine, cosine), std::atan2(a, b), (1.0 + cos_i) / 2.0,
                        one_turn(chi)};
}

DiscGeometry disc_of(const Coordinates& v, double cos_eps, double sin_eps) {
    return geometry_of(equatorial(v.moon_longitude, v.moon_latitude, cos_eps, sin_eps),
                       equatorial(v.sun_longitude, v.sun_latitude, cos_eps, sin_eps),
                       v.moon_distance_km, v.sun_distance_km);
}

}  // namespace

DiscPlaces disc_places_at(const DiscSeries& series, double tt) {
    const Coordinates v = interpolated(series, tt);
    const double cos_eps = std::cos(v.obliquity), sin_eps = std::sin(v.obliquity);
    const ApparentPlace moon =
        place_on_equator(v.moon_longitude, v.moon_latitude, v.moon_distance_km, cos_eps, sin_eps);
    const ApparentPlace sun =
        place_on_equator(v.sun_longitude, v.sun_latitude, v.sun_distance_km, cos_eps, sin_eps);
    return DiscPlaces{disc_of(v, cos_eps, sin_eps), moon, sun};
}

DiscGeometry disc_at(const DiscSeries& series, double tt) {
    const Coordinates v = interpolated(series, tt);
    return disc_of(v, std::cos(v.obliquity), std::sin(v.obliquity));
}

}  // namespace lunari
