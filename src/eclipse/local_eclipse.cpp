// SPDX-License-Identifier: MIT
#include "eclipse/local_eclipse.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "eclipse/lunar_eclipse.hpp"
#include "eclipse/solar_shadow.hpp"
#include "numerics_guard.hpp"

namespace lunari {
namespace {

// Nodes two hours apart about greatest eclipse: the middle three span
// four hours each side, beyond the first and last contacts of any eclipse
// at any place (the longest penumbral phases last about 6.3 hours, a
// solar eclipse's partial phase at one place under 4).
constexpr double kStepDays = 2.0 / 24.0;
constexpr double kSearchLimit = 2.2;  // node units either side of greatest eclipse
constexpr double kOuterStep = 0.1;    // stepping out to bracket a contact
constexpr double kDerivativeStep = 1e-4;
constexpr double kInstantTolerance = 1e-9;  // node units: under a microsecond
constexpr int kMaxNewtonSteps = 12;
constexpr int kMaxBracketSteps = 60;
constexpr double kHorizonGrid = 0.1;        // twelve minutes
constexpr double kHorizonTolerance = 1e-8;  // node units: under a millisecond
constexpr double kStandardRefraction = 34.0 / 60.0 * kDegree;
constexpr double kMoonMeanRadiusKm = 1737.4;
constexpr double kMinute = 1.0 / 120.0;  // node units

double length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

double angle_between(const double a[3], const double b[3]) {
    const double cx = a[1] * b[2] - a[2] * b[1];
    const double cy = a[2] * b[0] - a[0] * b[2];
    const double cz = a[0] * b[1] - a[1] * b[0];
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz),
                      a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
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

Discs discs_at(const LocalSky& sky, double u) {
    const TopocentricPair p = topocentric_pair(sky, u);
    const double moon_km = length(p.moon);
    Discs d{};
    d.separation = angle_between(p.moon, p.sun);
    d.sun = std::asin(sun_radius_km() / length(p.sun));
    d.moon_outer = std::asin(kMoonRadiusPenumbra * kEarthRadiusKm / moon_km);
    d.moon_inner = std::asin(kMoonRadiusUmbra * kEarthRadiusKm / moon_km);
    return d;
}

double separation_squared(const LocalSky& sky, double u) {
    const double s = discs_at(sky, u).separation;
    return s * s;
}

// The least separation: Newton's method on the rate of its square, which
// is close to a parabola in time, from greatest eclipse.
double maximum_instant(const LocalSky& sky, double start) {
    double u = start;
    const double h = kDerivativeStep;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        const double before = separation_squared(sky, u - h);
        const double here = separation_squared(sky, u);
        const double after = separation_squared(sky, u + h);
        const double curvature = (after - 2.0 * here + before) / (h * h);
        if (!(curvature > 0.0)) break;
        double change = (after - before) / (2.0 * h) / curvature;
        if (change > 1.0) change = 1.0;
        if (change < -1.0) change = -1.0;
        u -= change;
        if (std::fabs(change) < kInstantTolerance) break;
    }
    return u;
}

// How far apart the centres are beyond the contact distance: positive
// outside the contact.
double outside_contact(const LocalSky& sky, double u, bool inner) {
    const Discs d = discs_at(sky, u);
    return inner ? d.separation - std::fabs(d.sun - d.moon_inner)
                 : d.separation - (d.sun + d.moon_outer);
}

// A root of f on the side `direction` of u_inside, where f < 0: stepping
// out to a change of sign, then Newton's steps kept within the bracket
// (bisection when a step would leave it). NaN when none within the limit.
template <class F>
double crossing(F f, double u_inside, double direction, double limit, double step) {
    double inside = u_inside;
    double outside = u_inside;
    double f_outside = 0.0;
    for (int n = 0;; ++n) {
        outside = inside + direction * step;
        if (n >= kMaxBracketSteps || std::fabs(outside) > limit) return std::nan("");
        f_outside = f(outside);
        if (f_outside >= 0.0) break;
        inside = outside;
    }
    double lo = inside, hi = outside;  // f(lo) < 0 <= f(hi)
    double u = 0.5 * (lo + hi);
    for (int n = 0; n < 4 * kMaxNewtonSteps; ++n) {
        const double here = f(u);
        if (here < 0.0) {
            lo = u;
        } else {
            hi = u;
        }
        const double rate =
            (f(u + kDerivativeStep) - f(u - kDerivativeStep)) / (2.0 * kDerivativeStep);
        double next = rate != 0.0 ? u - here / rate : 0.5 * (lo + hi);
        if (!((next > lo && next < hi) || (next > hi && next < lo))) next = 0.5 * (lo + hi);
        if (std::fabs(next - u) < kInstantTolerance || std::fabs(hi - lo) < kInstantTolerance) {
            return next;
        }
        u = next;
    }
    return u;
}

// Bisection of a change of sign of f between a and b, to the horizon
// tolerance.
template <class F>
double bisect(F f, double a, double b) {
    const bool rising = f(a) < 0.0;
    for (int n = 0; n < 80 && std::fabs(b - a) > kHorizonTolerance; ++n) {
        const double m = 0.5 * (a + b);
        if ((f(m) < 0.0) == rising) {
            a = m;
        } else {
            b = m;
        }
    }
    return 0.5 * (a + b);
}

// The risings and settings of `height` (the upper limb's altitude above
// -34', a function of u) within [first, last]: whether it is up at some
// instant, and the first rising and setting, TT (NaN for none).
struct HorizonEvents {
    bool up;
    double rise_tt;
    double set_tt;
};

template <class F>
HorizonEvents horizon_events(const LocalSky& sky, F height, double first, double last) {
    HorizonEvents e{false, std::nan(""), std::nan("")};
    const int intervals = static_cast<int>(std::ceil((last - first) / kHorizonGrid));
    if (intervals < 1) {
        e.up = height(first) > 0.0;
        return e;
    }
    const double step = (last - first) / intervals;
    double a = first;
    double ha = height(a);
    double rate_a = (height(a + kDerivativeStep) - ha) / kDerivativeStep;
    e.up = ha > 0.0;
    for (int n = 1; n <= intervals; ++n) {
        const double b = n == intervals ? last : first + n * step;
        const double hb = height(b);
        const double rate_b = (hb - height(b - kDerivativeStep)) / kDerivativeStep;
        if (hb > 0.0) e.up = true;
        if ((ha > 0.0) != (hb > 0.0)) {
            const double t = sky_tt(sky, bisect(height, a, b));
            double& slot = hb > 0.0 ? e.rise_tt : e.set_tt;
            if (std::isnan(slot)) slot = t;
        } else if (!(ha > 0.0) && rate_a > 0.0 && rate_b < 0.0) {
            // A culmination between grid points: up there, a rising and a
            // setting on either side of it.
            auto rate = [&](double u) {
                return height(u + kDerivativeStep) - height(u - kDerivativeStep);
            };
            const double top = bisect(rate, a, b);
            if (height(top) > 0.0) {
                e.up = true;
                if (std::isnan(e.rise_tt)) e.rise_tt = sky_tt(sky, bisect(height, a, top));
                if (std::isnan(e.set_tt)) e.set_tt = sky_tt(sky, bisect(height, top, b));
            }
        }
        a = b;
        ha = hb;
        rate_a = rate_b;
    }
    return e;
}

LocalContact sun_contact(const LocalSky& sky, double u) {
    const TopocentricPair p = topocentric_pair(sky, u);
    const Horizontal h = horizontal_of(sky, p.sun, p.sidereal);
    return {sky_tt(sky, u), h.altitude, h.azimuth};
}

LocalContact moon_contact(const LocalSky& sky, double tt) {
    if (std::isnan(tt)) return {tt, 0.0, 0.0};
    const TopocentricPair p = topocentric_pair(sky, sky_units(sky, tt));
    const Horizontal h = horizontal_of(sky, p.moon, p.sidereal);
    return {tt, h.altitude, h.azimuth};
}

LocalContact absent() { return {std::nan(""), 0.0, 0.0}; }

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

}  // namespace

LocalSolarEclipse local_solar_eclipse(double greatest_tt, double delta_t_s, const SkySite& site) {
    const LocalSky sky = local_sky(greatest_tt, kStepDays, delta_t_s, site);
    LocalSolarEclipse e{};
    e.sunrise_tt = std::nan("");
    e.sunset_tt = std::nan("");
    e.c1 = e.c2 = e.c3 = e.c4 = e.maximum = absent();
    const double um = maximum_instant(sky, 0.0);
    const Discs at_max = discs_at(sky, um);
    if (!(at_max.separation < at_max.sun + at_max.moon_outer)) return e;
    e.eclipsed = true;
    e.magnitude = (at_max.sun + at_max.moon_outer - at_max.separation) / (2.0 * at_max.sun);
    e.obscuration = obscuration_of(at_max.sun, at_max.moon_outer, at_max.separation);
    e.maximum = sun_contact(sky, um);
    auto outer = [&sky](double u) { return outside_contact(sky, u, false); };
    auto inner = [&sky](double u) { return outside_contact(sky, u, true); };
    e.c1 = sun_contact(sky, crossing(outer, um, -1.0, kSearchLimit, kOuterStep));
    e.c4 = sun_contact(sky, crossing(outer, um, 1.0, kSearchLimit, kOuterStep));
    if (at_max.separation < std::fabs(at_max.sun - at_max.moon_inner)) {
        e.type =
            at_max.moon_inner > at_max.sun ? SolarEclipseType::kTotal : SolarEclipseType::kAnnular;
        // The central phase lasts minutes: step out by a minute at a time.
        e.c2 = sun_contact(sky, crossing(inner, um, -1.0, kSearchLimit, kMinute));
        e.c3 = sun_contact(sky, crossing(inner, um, 1.0, kSearchLimit, kMinute));
    } else {
        e.type = SolarEclipseType::kPartial;
    }
    const double first = sky_units(sky, e.c1.tt), last = sky_units(sky, e.c4.tt);
    auto upper_limb = [&sky](double u) {
        const TopocentricPair p = topocentric_pair(sky, u);
        const double radius = std::asin(sun_radius_km() / length(p.sun));
        return horizontal_of(sky, p.sun, p.sidereal).altitude + radius + kStandardRefraction;
    };
    const HorizonEvents h = horizon_events(sky, upper_limb, first, last);
    e.visible = h.up;
    e.sunrise_tt = h.rise_tt;
    e.sunset_tt = h.set_tt;
    return e;
}

LocalLunarEclipse local_lunar_eclipse(const LunarEclipse& eclipse, double delta_t_s,
                                      const SkySite& site) {
    const LocalSky sky = local_sky(eclipse.greatest_tt, kStepDays, delta_t_s, site);
    LocalLunarEclipse e{};
    const double* c = eclipse.contact_tt;
    const double instants[7] = {c[0], c[1], c[2], eclipse.greatest_tt, c[3], c[4], c[5]};
    for (int i = 0; i < 7; ++i) e.contacts[i] = moon_contact(sky, instants[i]);
    auto upper_limb = [&sky](double u) {
        const TopocentricPair p = topocentric_pair(sky, u);
        const double radius = std::asin(kMoonMeanRadiusKm / length(p.moon));
        return horizontal_of(sky, p.moon, p.sidereal).altitude + radius + kStandardRefraction;
    };
    const bool umbral = !std::isnan(c[1]);
    const double from = sky_units(sky, umbral ? c[1] : c[0]);
    const double to = sky_units(sky, umbral ? c[4] : c[5]);
    e.visible = horizon_events(sky, upper_limb, from, to).up;
    const HorizonEvents whole =
        horizon_events(sky, upper_limb, sky_units(sky, c[0]), sky_units(sky, c[5]));
    e.moonrise_tt = whole.rise_tt;
    e.moonset_tt = whole.set_tt;
    return e;
}

}  // namespace lunari
