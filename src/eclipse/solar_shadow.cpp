// SPDX-License-Identifier: MIT
#include "eclipse/solar_shadow.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/frames/one_turn.hpp"
#include "numerics/polynomial.hpp"
#include "numerics/root_finding.hpp"
#include "numerics/vector3.hpp"
#include "numerics_guard.hpp"

namespace lunari {
namespace {

constexpr double kSunRadius = kSunRadiusKm / kEarthEquatorialRadiusKm;
// The polar radius, in equatorial radii, and 1 - e^2.
constexpr double kPolarRatio = 1.0 - kEarthFlattening;
constexpr double kOneMinusE2 = kPolarRatio * kPolarRatio;

// Searches: the step in node units for numerical derivatives, the
// tolerance on an instant (node units, about 1e-5 s at a 1.5 h step), and
// how far beyond the middle node the central line is followed.
constexpr double kDerivativeStep = 1e-4;
constexpr double kInstantTolerance = 2e-9;
constexpr int kMaxNewtonSteps = 12;
constexpr int kBisections = 40;
constexpr double kPathSearchLimit = 2.6;
constexpr double kPathSearchStep = 0.1;
constexpr int kPathSearchSteps = 64;  // more than 2 kPathSearchLimit / kPathSearchStep
constexpr int kPathSamples = 48;

// The stretched frame, in which the ellipsoid is the unit sphere, and back.
Vector3 stretched(const Vector3& a) { return {a.x, a.y, a.z / kPolarRatio}; }
Vector3 unstretched(const Vector3& a) { return {a.x, a.y, a.z * kPolarRatio}; }

// The places as polynomials in u = (tt - middle_tt) / step_days; lengths
// in Earth's equatorial radius.
struct Motion {
    Quartic moon[3];
    Quartic sun[3];
    Quartic sidereal;
};

Motion motion_from(const SolarShadowSamples& s) {
    Motion m{};
    for (int axis = 0; axis < 3; ++axis) {
        double moon[kShadowNodes] = {};
        double sun[kShadowNodes] = {};
        for (int i = 0; i < kShadowNodes; ++i) {
            moon[i] = s.moon[i][axis] / kEarthEquatorialRadiusKm;
            sun[i] = s.sun[i][axis] / kEarthEquatorialRadiusKm;
        }
        m.moon[axis] = quartic_through(moon);
        m.sun[axis] = quartic_through(sun);
    }
    // Sidereal time made continuous: it grows by about 0.4 radian an hour.
    double theta[kShadowNodes] = {};
    for (int i = 0; i < kShadowNodes; ++i) theta[i] = s.sidereal[i];
    increasing_turns(theta, kShadowNodes);
    m.sidereal = quartic_through(theta);
    return m;
}

// The fundamental plane at one instant.
struct Frame {
    Vector3 i, j, k;  // unit vectors: east, north, along the axis towards the Sun
    Vector3 moon;     // the Moon's centre, geocentric
    double x, y;      // the axis in the fundamental plane
    double l1, l2;    // radii of the penumbra and the umbra there
    double tan_f1, tan_f2;
    double sidereal;  // Greenwich apparent sidereal time, radians
};

Frame frame_at(const Motion& m, double u) {
    Frame f{};
    f.moon = {value(m.moon[0], u), value(m.moon[1], u), value(m.moon[2], u)};
    const Vector3 sun{value(m.sun[0], u), value(m.sun[1], u), value(m.sun[2], u)};
    const Vector3 axis = sun - f.moon;
    const double length = norm(axis);
    f.k = (1.0 / length) * axis;
    const double equatorial = std::sqrt(f.k.x * f.k.x + f.k.y * f.k.y);
    f.i = {-f.k.y / equatorial, f.k.x / equatorial, 0.0};
    f.j = {-f.k.z * f.k.x / equatorial, -f.k.z * f.k.y / equatorial, equatorial};
    f.x = dot(f.moon, f.i);
    f.y = dot(f.moon, f.j);
    const double z = dot(f.moon, f.k);
    const double sin_f1 = (kSunRadius + kCanonMoonRadius) / length;
    const double sin_f2 = (kSunRadius - kCanonMoonRadiusUmbra) / length;
    const double cos_f1 = std::sqrt(1.0 - sin_f1 * sin_f1);
    const double cos_f2 = std::sqrt(1.0 - sin_f2 * sin_f2);
    f.tan_f1 = sin_f1 / cos_f1;
    f.tan_f2 = sin_f2 / cos_f2;
    f.l1 = z * f.tan_f1 + kCanonMoonRadius / cos_f1;
    f.l2 = z * f.tan_f2 - kCanonMoonRadiusUmbra / cos_f2;
    f.sidereal = value(m.sidereal, u);
    return f;
}

double axis_distance_squared(const Motion& m, double u) {
    const Frame f = frame_at(m, u);
    return f.x * f.x + f.y * f.y;
}

// The instant (node units) at which the axis passes closest to Earth's
// centre: Newton's method on the rate of x^2 + y^2, from the middle node.
double greatest_instant(const Motion& m) {
    const auto distance_squared = [&](double u) { return axis_distance_squared(m, u); };
    return newton_minimum(distance_squared, 0.0, kDerivativeStep, HUGE_VAL, kInstantTolerance,
                          kMaxNewtonSteps)
        .x;
}

// Where the axis meets the ellipsoid (sunward side) or, when it misses,
// the point of the limb nearest it. Geocentric, true equator of date.
struct SurfacePoint {
    Vector3 position;
    bool on_axis;
};

SurfacePoint surface_point(const Frame& f) {
    const Vector3 moon = stretched(f.moon);
    const Vector3 k_raw = stretched(f.k);
    const Vector3 k = (1.0 / norm(k_raw)) * k_raw;
    const Vector3 foot = moon - dot(moon, k) * k;
    const double miss_squared = dot(foot, foot);
    if (miss_squared < 1.0) {
        return {unstretched(foot + std::sqrt(1.0 - miss_squared) * k), true};
    }
    return {unstretched((1.0 / std::sqrt(miss_squared)) * foot), false};
}

// The observer's distance from the axis and the umbral and penumbral
// radii in the observer's plane.
struct Shadow {
    double distance;
    double l1;
    double l2;
};

Shadow shadow_at(const Frame& f, const Vector3& observer) {
    const double xi = dot(observer, f.i);
    const double eta = dot(observer, f.j);
    const double zeta = dot(observer, f.k);
    const double dx = f.x - xi;
    const double dy = f.y - eta;
    return {std::sqrt(dx * dx + dy * dy), f.l1 - zeta * f.tan_f1, f.l2 - zeta * f.tan_f2};
}

// Whether the axis meets the ellipsoid at instant u.
bool axis_on_earth(const Motion& m, double u) { return surface_point(frame_at(m, u)).on_axis; }

// The end of the central line on one side of u_inside (direction +1 or
// -1), by stepping out and bisecting.
double central_line_end(const Motion& m, double u_inside, double direction) {
    const auto off = [&](double u) {
        return std::fabs(u) > kPathSearchLimit || !axis_on_earth(m, u);
    };
    const Bracket b = step_out(off, u_inside, direction, kPathSearchStep, kPathSearchSteps);
    if (!b.found || std::fabs(b.outside) > kPathSearchLimit) return b.inside;
    const auto on = [&](double u) { return axis_on_earth(m, u); };
    return bisect(on, b.inside, b.outside, kBisections);
}

// The type of a central eclipse from the sign of L2 along the central line.
EclipseType central_type(const Motion& m, double u_greatest) {
    const double first = central_line_end(m, u_greatest, -1.0);
    const double last = central_line_end(m, u_greatest, 1.0);
    bool umbral = false;
    bool antumbral = false;
    for (int n = 0; n <= kPathSamples + 1; ++n) {
        double u = first + (last - first) * n / kPathSamples;
        if (n == kPathSamples + 1) u = u_greatest;
        const Frame f = frame_at(m, u);
        const Shadow s = shadow_at(f, surface_point(f).position);
        if (s.l2 < 0.0) {
            umbral = true;
        } else {
            antumbral = true;
        }
    }
    if (umbral && antumbral) return EclipseType::kHybrid;
    return umbral ? EclipseType::kTotal : EclipseType::kAnnular;
}

// How far inside the central phase an Earth-fixed observer is at u: |L2|
// minus the distance from the axis (positive inside).
double inside_central_phase(const Motion& m, const Vector3& earth_fixed, double u) {
    const Frame f = frame_at(m, u);
    const Shadow s = shadow_at(f, rotated_z(earth_fixed, f.sidereal));
    return std::fabs(s.l2) - s.distance;
}

// The contact on one side of u_greatest, by Newton's method from the
// straight-line estimate.
double central_contact(const Motion& m, const Vector3& earth_fixed, double estimate) {
    const auto inside = [&](double u) { return inside_central_phase(m, earth_fixed, u); };
    return newton_root(inside, estimate, kDerivativeStep, kInstantTolerance, kMaxNewtonSteps);
}

double central_duration_days(const Motion& m, const Frame& f, const Vector3& observer,
                             double u_greatest, double step_days) {
    const Vector3 earth_fixed = rotated_z(observer, -f.sidereal);
    const double h = kDerivativeStep;
    // The observer's speed across the shadow, node units, straight line.
    const double ahead = -inside_central_phase(m, earth_fixed, u_greatest + h) +
                         inside_central_phase(m, earth_fixed, u_greatest);
    const double speed = std::fabs(ahead) / h;
    if (!(speed > 0.0)) return 0.0;
    const double half = std::fabs(shadow_at(f, observer).l2) / speed;
    const double begin = central_contact(m, earth_fixed, u_greatest - half);
    const double end = central_contact(m, earth_fixed, u_greatest + half);
    return (end - begin) * step_days;
}

double degrees(double radians) { return radians * kDegreesPerRadian; }

}  // namespace

bool solar_eclipse_from_samples(const SolarShadowSamples& samples, SolarEclipse* out) {
    const Motion m = motion_from(samples);
    const double u = greatest_instant(m);
    const Frame f = frame_at(m, u);
    const SurfacePoint point = surface_point(f);
    const Shadow s = shadow_at(f, point.position);
    if (!(s.distance < s.l1)) return false;

    SolarEclipse e{};
    e.central = point.on_axis;
    e.gamma = std::copysign(std::hypot(f.x, f.y), f.y);
    e.magnitude =
        point.on_axis ? (s.l1 - s.l2) / (s.l1 + s.l2) : (s.l1 - s.distance) / (s.l1 + s.l2);
    e.greatest_tt = samples.middle_tt + u * samples.step_days;
    const Vector3 p = point.position;
    if (point.on_axis) {
        e.latitude_deg = degrees(std::atan2(p.z, kOneMinusE2 * std::hypot(p.x, p.y)));
        e.longitude_deg = degrees(std::remainder(std::atan2(p.y, p.x) - f.sidereal, kTwoPi));
    } else {
        // The canon places a non-central eclipse on the limb of the
        // sphere of Earth's equatorial radius: the point of the fundamental
        // plane's unit circle in the direction of the axis.
        const double miss = std::hypot(f.x, f.y);
        const Vector3 q = (f.x / miss) * f.i + (f.y / miss) * f.j;
        e.latitude_deg = degrees(std::atan2(q.z, std::hypot(q.x, q.y)));
        e.longitude_deg = degrees(std::remainder(std::atan2(q.y, q.x) - f.sidereal, kTwoPi));
    }
    if (point.on_axis) {
        e.type = central_type(m, u);
        e.central_duration_s =
            central_duration_days(m, f, p, u, samples.step_days) * kSecondsPerDay;
    } else if (s.distance < std::fabs(s.l2)) {
        e.type = s.l2 < 0.0 ? EclipseType::kTotal : EclipseType::kAnnular;
    } else {
        e.type = EclipseType::kPartial;
    }
    *out = e;
    return true;
}

}  // namespace lunari
