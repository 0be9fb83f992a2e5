// SPDX-License-Identifier: MIT
#include "eclipse/local_eclipse.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "eclipse/lunar_eclipse.hpp"
#include "eclipse/solar_shadow.hpp"
#include "numerics_guard.hpp"
#include "observer/horizon_events.hpp"
#include "observer/sky_track.hpp"

namespace lunari {
namespace {

// Contacts lie within this many days of greatest eclipse (a solar
// eclipse's partial phase at one place lasts under 4 hours, the global
// one under 6.6; the longest penumbral phase 6.3 hours); the horizon
// search wants a day more on either side.
constexpr double kContactSpanDays = 0.2;
constexpr double kHorizonMarginDays = 1.0;
constexpr double kOuterStepDays = 10.0 / 1440.0;  // stepping out to bracket a contact
constexpr double kInnerStepDays = 1.0 / 1440.0;   // the central phase lasts minutes
constexpr double kDerivativeStepDays = 1e-5;
constexpr double kInstantToleranceDays = 1e-10;  // 9 microseconds
constexpr int kMaxNewtonSteps = 12;
constexpr int kMaxBracketSteps = 60;

double unit_dot_cross(const EquatorialPlace& a, const EquatorialPlace& b) {
    const double ca = std::cos(a.declination), cb = std::cos(b.declination);
    const double ax = ca * std::cos(a.right_ascension), ay = ca * std::sin(a.right_ascension),
                 az = std::sin(a.declination);
    const double bx = cb * std::cos(b.right_ascension), by = cb * std::sin(b.right_ascension),
                 bz = std::sin(b.declination);
    const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), ax * bx + ay * by + az * bz);
}

double sun_radius_km() {
    return kAstronomicalUnitKm * std::sin(kSunSemidiameterAtUnitArcsec * kArcsecond);
}

// The discs at one instant, radians.
struct Discs {
    double separation;
    double sun;
    double moon_outer;  // k of the penumbra
    double moon_inner;  // k of the umbra
};

struct Sky {
    const SkyTrack& moon;
    const SkyTrack& sun;
};

Discs discs_at(const Sky& sky, double tt) {
    const EquatorialPlace m = sky.moon.at(tt).topocentric;
    const EquatorialPlace s = sky.sun.at(tt).topocentric;
    Discs d{};
    d.separation = unit_dot_cross(m, s);
    d.sun = std::asin(sun_radius_km() / s.distance_km);
    d.moon_outer = std::asin(kMoonRadiusPenumbra * kEarthRadiusKm / m.distance_km);
    d.moon_inner = std::asin(kMoonRadiusUmbra * kEarthRadiusKm / m.distance_km);
    return d;
}

double separation_squared(const Sky& sky, double tt) {
    const double s = discs_at(sky, tt).separation;
    return s * s;
}

// The least separation: Newton's method on the rate of its square, close
// to a parabola in time, from greatest eclipse, each step at most an hour.
double maximum_instant(const Sky& sky, double start) {
    double t = start;
    const double h = kDerivativeStepDays;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        const double before = separation_squared(sky, t - h);
        const double here = separation_squared(sky, t);
        const double after = separation_squared(sky, t + h);
        const double curvature = (after - 2.0 * here + before) / (h * h);
        if (!(curvature > 0.0)) break;
        const double change =
            std::fmax(-1.0 / 24.0, std::fmin(1.0 / 24.0, (after - before) / (2.0 * h) / curvature));
        t -= change;
        if (std::fabs(change) < kInstantToleranceDays) break;
    }
    return t;
}

// How far the centres are beyond the contact distance: positive outside.
double outside_contact(const Sky& sky, double tt, bool inner) {
    const Discs d = discs_at(sky, tt);
    return inner ? d.separation - std::fabs(d.sun - d.moon_inner)
                 : d.separation - (d.sun + d.moon_outer);
}

// The contact on the side `direction` of `inside` (where the discs are
// within it): stepping out to a change of sign, then Newton's steps kept
// within the bracket (bisection where a step would leave it). NaN when
// none within the span.
double contact(const Sky& sky, bool inner, double inside, double direction, double step) {
    double outside = inside;
    for (int n = 0;; ++n) {
        outside = inside + direction * step;
        if (n >= kMaxBracketSteps) return std::nan("");
        if (outside_contact(sky, outside, inner) >= 0.0) break;
        inside = outside;
    }
    double lo = inside, hi = outside;  // within at lo, outside at hi
    double t = 0.5 * (lo + hi);
    for (int n = 0; n < 4 * kMaxNewtonSteps; ++n) {
        const double here = outside_contact(sky, t, inner);
        if (here < 0.0) {
            lo = t;
        } else {
            hi = t;
        }
        const double rate = (outside_contact(sky, t + kDerivativeStepDays, inner) -
                             outside_contact(sky, t - kDerivativeStepDays, inner)) /
                            (2.0 * kDerivativeStepDays);
        double next = rate != 0.0 ? t - here / rate : 0.5 * (lo + hi);
        if (!(next > std::fmin(lo, hi) && next < std::fmax(lo, hi))) next = 0.5 * (lo + hi);
        if (std::fabs(next - t) < kInstantToleranceDays) return next;
        t = next;
    }
    return t;
}

LocalContact seen(const SkyTrack& track, double tt) {
    if (std::isnan(tt)) return {tt, 0.0, 0.0};
    const SkyPlace p = track.at(tt);
    return {tt, p.altitude, p.azimuth};
}

// The area of the lens of two discs of radii r (the Sun) and m (the
// Moon), centres d apart, over the first disc's.
double obscuration_of(double r, double m, double d) {
    if (d >= r + m) return 0.0;
    if (d <= std::fabs(r - m)) return m >= r ? 1.0 : (m * m) / (r * r);
    const double a = std::acos((d * d + r * r - m * m) / (2.0 * d * r));
    const double b = std::acos((d * d + m * m - r * r) / (2.0 * d * m));
    const double lens =
        r * r * (a - 0.5 * std::sin(2.0 * a)) + m * m * (b - 0.5 * std::sin(2.0 * b));
    return lens / (kPi * r * r);
}

// Whether the body is up at some instant of [from, to), and its first
// rising and setting there, from the events of a span that begins at or
// before `from`.
struct Seen {
    bool up;
    double rise_tt;
    double set_tt;
};

Seen seen_between(const HorizonEvents& h, double from, double to) {
    Seen s{h.up_at_start, std::nan(""), std::nan("")};
    for (const HorizonEvent& e : h.events) {
        if (e.kind == HorizonEvent::Kind::kTransit) continue;
        const bool rise = e.kind == HorizonEvent::Kind::kRise;
        if (e.tt < from) {
            s.up = rise;  // the state at `from` is that after the last event before it
            continue;
        }
        if (e.tt >= to) break;
        s.up = true;  // a rising, or the setting of a body up until then
        double& slot = rise ? s.rise_tt : s.set_tt;
        if (std::isnan(slot)) slot = e.tt;
    }
    return s;
}

}  // namespace

LocalSolarEclipse local_solar_eclipse(double greatest_tt, const ObserverFrame& observer) {
    const SkyTrack moon(SkyBody::kMoon, greatest_tt - kContactSpanDays,
                        greatest_tt + kContactSpanDays, observer);
    const double horizon = kContactSpanDays + kHorizonMarginDays;
    const SkyTrack sun(SkyBody::kSun, greatest_tt - horizon, greatest_tt + horizon, observer);
    const Sky sky{moon, sun};
    LocalSolarEclipse e{};
    e.sunrise_tt = std::nan("");
    e.sunset_tt = std::nan("");
    const LocalContact absent{std::nan(""), 0.0, 0.0};
    e.c1 = e.c2 = e.c3 = e.c4 = e.maximum = absent;
    const double t = maximum_instant(sky, greatest_tt);
    const Discs at = discs_at(sky, t);
    if (!(at.separation < at.sun + at.moon_outer)) return e;
    e.eclipsed = true;
    e.magnitude = (at.sun + at.moon_outer - at.separation) / (2.0 * at.sun);
    e.obscuration = obscuration_of(at.sun, at.moon_outer, at.separation);
    e.diameter_ratio = at.moon_outer / at.sun;
    e.maximum = seen(sun, t);
    e.c1 = seen(sun, contact(sky, false, t, -1.0, kOuterStepDays));
    e.c4 = seen(sun, contact(sky, false, t, 1.0, kOuterStepDays));
    if (at.separation < std::fabs(at.sun - at.moon_inner)) {
        e.type = at.moon_inner > at.sun ? SolarEclipseType::kTotal : SolarEclipseType::kAnnular;
        e.c2 = seen(sun, contact(sky, true, t, -1.0, kInnerStepDays));
        e.c3 = seen(sun, contact(sky, true, t, 1.0, kInnerStepDays));
    } else {
        e.type = SolarEclipseType::kPartial;
    }
    const Seen s = seen_between(horizon_events(sun, e.c1.tt, e.c4.tt), e.c1.tt, e.c4.tt);
    e.visible = s.up;
    e.sunrise_tt = s.rise_tt;
    e.sunset_tt = s.set_tt;
    return e;
}

LocalLunarEclipse local_lunar_eclipse(const LunarEclipse& eclipse, const ObserverFrame& observer) {
    const double* c = eclipse.contact_tt;  // P1, U1, U2, U3, U4, P4
    const SkyTrack moon(SkyBody::kMoon, c[0] - kHorizonMarginDays, c[5] + kHorizonMarginDays,
                        observer);
    LocalLunarEclipse e{};
    const double instants[7] = {c[0], c[1], c[2], eclipse.greatest_tt, c[3], c[4], c[5]};
    for (int i = 0; i < 7; ++i) e.contacts[i] = seen(moon, instants[i]);
    const HorizonEvents h = horizon_events(moon, c[0], c[5]);
    const Seen whole = seen_between(h, c[0], c[5]);
    e.moonrise_tt = whole.rise_tt;
    e.moonset_tt = whole.set_tt;
    const bool umbral = !std::isnan(c[1]);
    e.visible = umbral ? seen_between(h, c[1], c[4]).up : whole.up;
    return e;
}

}  // namespace lunari
