// SPDX-License-Identifier: MIT
#include "eclipse/local_eclipse.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "eclipse/lunar_eclipse.hpp"
#include "eclipse/solar_shadow.hpp"
#include "ephemeris/frames/one_turn.hpp"
#include "ephemeris/frames/sidereal_time.hpp"
#include "numerics/polynomial.hpp"
#include "numerics/root_finding.hpp"
#include "numerics/vector3.hpp"
#include "numerics_guard.hpp"
#include "observer/horizon_events.hpp"
#include "observer/sky_track.hpp"
#include "time/delta_t.hpp"

namespace lunari {
namespace {

// The horizon search wants a day's track beyond either end of its span.
constexpr double kHorizonMarginDays = 1.0;
constexpr double kHorizonMargin = 0.5 * kDegree;
constexpr double kOuterStepDays = 10.0 / 1440.0;  // stepping out to bracket a contact
constexpr double kInnerStepDays = 1.0 / 1440.0;   // the central phase lasts minutes
constexpr double kDerivativeStepDays = 1e-5;
constexpr double kSecantStepDays = 30.0 / 86400.0;
constexpr double kSecantReachDays = 0.25;        // no contact lies farther from maximum
constexpr double kInstantToleranceDays = 1e-10;  // 9 microseconds
constexpr int kMaxNewtonSteps = 12;
constexpr int kMaxBracketSteps = 60;

double separation_of(const EquatorialPlace& a, const EquatorialPlace& b) {
    return angle_between(unit_vector(a.right_ascension, a.declination),
                         unit_vector(b.right_ascension, b.declination));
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

// The geocentric places over the eclipse, as polynomials in node units,
// and the sidereal time; the sky of the place from them.
struct Sky {
    double middle_tt;
    double step_days;
    Quartic moon[3];  // km, true equator and equinox of date
    Quartic sun[3];
    Quartic sidereal;  // Greenwich apparent sidereal time, radians, made continuous
    const ObserverFrame& observer;

    SkyPlace place(const Quartic (&body)[3], double tt) const {
        const double u = (tt - middle_tt) / step_days;
        const double x = value(body[0], u), y = value(body[1], u), z = value(body[2], u);
        const double xy = std::sqrt(x * x + y * y);
        const EquatorialPlace geocentric{std::atan2(y, x), std::atan2(z, xy),
                                         std::sqrt(xy * xy + z * z)};
        return sky_place(geocentric, value(sidereal, u) + observer.longitude, observer);
    }
};

Sky solar_sky(const SolarShadowSamples& s, const ObserverFrame& observer) {
    Sky sky{s.middle_tt, s.step_days, {}, {}, {}, observer};
    for (int axis = 0; axis < 3; ++axis) {
        double moon[kShadowNodes] = {}, sun[kShadowNodes] = {};
        for (int i = 0; i < kShadowNodes; ++i) {
            moon[i] = s.moon[i][axis];
            sun[i] = s.sun[i][axis];
        }
        sky.moon[axis] = quartic_through(moon);
        sky.sun[axis] = quartic_through(sun);
    }
    double theta[kShadowNodes] = {};
    for (int i = 0; i < kShadowNodes; ++i) theta[i] = s.sidereal[i];
    increasing_turns(theta, kShadowNodes);
    sky.sidereal = quartic_through(theta);
    return sky;
}

Sky lunar_sky(const LunarShadowSamples& s, const ObserverFrame& observer) {
    Sky sky{s.middle_tt, s.step_days, {}, {}, {}, observer};
    double moon[3][3] = {}, theta[3] = {};
    // The equation of the equinoxes changes by microarcseconds over the
    // hours of an eclipse: the middle one serves throughout.
    const double equinoxes =
        equation_of_the_equinoxes((s.middle_tt - kJ2000) / kDaysPerJulianCentury);
    const double delta_t_days = delta_t_seconds(s.middle_tt) / kSecondsPerDay;
    for (int i = 0; i < 3; ++i) {
        const ShadowPlaces& p = s.places[i];
        const double c = p.moon_distance_km * std::cos(p.moon_declination);
        moon[0][i] = c * std::cos(p.moon_right_ascension);
        moon[1][i] = c * std::sin(p.moon_right_ascension);
        moon[2][i] = p.moon_distance_km * std::sin(p.moon_declination);
        const double tt = s.middle_tt + (i - 1) * s.step_days;
        theta[i] = greenwich_mean_sidereal_time(tt - delta_t_days, tt) + equinoxes;
    }
    increasing_turns(theta, 3);
    for (int axis = 0; axis < 3; ++axis) sky.moon[axis] = parabola_through(moon[axis]);
    sky.sidereal = parabola_through(theta);
    return sky;
}

Discs discs_at(const Sky& sky, double tt) {
    const EquatorialPlace m = sky.place(sky.moon, tt).topocentric;
    const EquatorialPlace s = sky.place(sky.sun, tt).topocentric;
    Discs d{};
    d.separation = separation_of(m, s);
    d.sun = std::asin(sun_radius_km() / s.distance_km);
    d.moon_outer = std::asin(kCanonMoonRadius * kEarthEquatorialRadiusKm / m.distance_km);
    d.moon_inner = std::asin(kCanonMoonRadiusUmbra * kEarthEquatorialRadiusKm / m.distance_km);
    return d;
}

double separation_squared(const Sky& sky, double tt) {
    const double s = discs_at(sky, tt).separation;
    return s * s;
}

// The least separation: Newton's method on the rate of its square, close
// to a parabola in time, from greatest eclipse, each step at most an hour.
// Its instant, and the curvature of the square there (radians^2 a day^2).
struct Maximum {
    double tt;
    double curvature;
};

Maximum maximum_instant(const Sky& sky, double start) {
    const auto squared = [&](double tt) { return separation_squared(sky, tt); };
    const Extremum e = newton_minimum(squared, start, kDerivativeStepDays, 1.0 / 24.0,
                                      kInstantToleranceDays, kMaxNewtonSteps);
    return {e.x, e.curvature};
}

// How far the centres are beyond the contact distance: positive outside.
double outside_contact(const Sky& sky, double tt, bool inner) {
    const Discs d = discs_at(sky, tt);
    return inner ? d.separation - std::fabs(d.sun - d.moon_inner)
                 : d.separation - (d.sun + d.moon_outer);
}

// The contact on the side `direction` of `inside` (where the discs are
// within it) by stepping out to a change of sign, then Newton's steps
// kept within the bracket (bisection where a step would leave it). NaN
// when none within the span.
double bracketed_contact(const Sky& sky, bool inner, double inside, double direction, double step) {
    const auto outside = [&](double tt) { return outside_contact(sky, tt, inner); };
    const auto beyond = [&](double tt) { return outside(tt) >= 0.0; };
    const Bracket b = step_out(beyond, inside, direction, step, kMaxBracketSteps);
    if (!b.found) return std::nan("");
    return newton_in_bracket(outside, b.inside, b.outside, kDerivativeStepDays,
                             kInstantToleranceDays, 4 * kMaxNewtonSteps);
}

// The contact on the side `direction` of the maximum: the secant method
// from where the square of the separation, taken as the parabola of its
// curvature, reaches the contact distance's square; where the secant
// steps stray (a grazing contact, whose distance the separation barely
// passes), the bracketed search.
double contact(const Sky& sky, bool inner, const Maximum& m, double direction, double step) {
    const Discs at = discs_at(sky, m.tt);
    const double r = inner ? std::fabs(at.sun - at.moon_inner) : at.sun + at.moon_outer;
    const double reach = r * r - at.separation * at.separation;
    const double a = m.tt + direction * std::sqrt(std::fmax(reach, 0.0) / (0.5 * m.curvature));
    const auto outside = [&](double tt) { return outside_contact(sky, tt, inner); };
    const auto on_its_side = [&](double tt) {
        return direction * (tt - m.tt) > 0.0 && std::fabs(tt - m.tt) < kSecantReachDays;
    };
    const double found = secant_root(outside, a, a + direction * kSecantStepDays,
                                     kInstantToleranceDays, kMaxNewtonSteps, on_its_side);
    return std::isnan(found) ? bracketed_contact(sky, inner, m.tt, direction, step) : found;
}

LocalContact seen(const Sky& sky, const Quartic (&body)[3], double tt) {
    if (std::isnan(tt)) return {tt, 0.0, 0.0};
    const SkyPlace p = sky.place(body, tt);
    return {tt, p.altitude, p.azimuth};
}

// The share of the Sun's diameter the Moon covers.
double magnitude_of(const Discs& d) {
    return (d.sun + d.moon_outer - d.separation) / (2.0 * d.sun);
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

// Whether the body is up at some instant of [from, to], and its first
// rising and setting there. The altitude falls away from the upper
// culmination (hour angle 0) towards the lower one (180 degrees) on either
// side, so where the span holds neither culmination, or only the upper one
// with the body up at both ends, or only the lower one with it down at both
// ends, the body stays on the side of its ends throughout (kHorizonMargin
// keeps the bodies' own motion in declination out of it, under a quarter of
// a degree in the hours of an eclipse). Else the observer's search, on a
// track of its own.
Seen horizon_between(const Sky& sky, const Quartic (&body)[3], SkyBody kind, double from,
                     double to) {
    const SkyPlace first = sky.place(body, from), last = sky.place(body, to);
    const double a = upper_limb_height(kind, first), b = upper_limb_height(kind, last);
    const bool upper = first.hour_angle < 0.0 && last.hour_angle >= 0.0;
    const bool lower = first.hour_angle > 0.0 && last.hour_angle < 0.0;
    const bool both_up = a > kHorizonMargin && b > kHorizonMargin;
    const bool both_down = a < -kHorizonMargin && b < -kHorizonMargin;
    if ((both_up && !lower) || (both_down && !upper)) return {both_up, std::nan(""), std::nan("")};
    const SkyTrack track(kind, from - kHorizonMarginDays, to + kHorizonMarginDays, sky.observer);
    return seen_between(horizon_events(track, from, to), from, to);
}

// The visible maximum of an eclipse whose maximum t has the Sun down: of
// a sunrise after t and a sunset before t, the one of the greater
// magnitude.
void see_the_visible_maximum(const Sky& sky, double t, LocalSolarEclipse* e) {
    const double candidates[2] = {e->sunrise_tt > t ? e->sunrise_tt : std::nan(""),
                                  e->sunset_tt < t ? e->sunset_tt : std::nan("")};
    for (const double when : candidates) {
        if (std::isnan(when)) continue;
        const Discs d = discs_at(sky, when);
        const double magnitude = magnitude_of(d);
        if (!std::isnan(e->visible_maximum.tt) && magnitude <= e->visible_magnitude) continue;
        e->visible_maximum = seen(sky, sky.sun, when);
        e->visible_magnitude = magnitude;
        e->visible_obscuration = obscuration_of(d.sun, d.moon_outer, d.separation);
    }
}

}  // namespace

LocalSolarEclipse local_solar_eclipse(const SolarEclipse& eclipse,
                                      const SolarShadowSamples& samples,
                                      const ObserverFrame& observer) {
    const Sky sky = solar_sky(samples, observer);
    LocalSolarEclipse e{};
    e.sunrise_tt = std::nan("");
    e.sunset_tt = std::nan("");
    const LocalContact absent{std::nan(""), 0.0, 0.0};
    e.c1 = e.c2 = e.c3 = e.c4 = e.maximum = absent;
    const Maximum m = maximum_instant(sky, eclipse.greatest_tt);
    const double t = m.tt;
    const Discs at = discs_at(sky, t);
    if (!(at.separation < at.sun + at.moon_outer)) return e;
    e.eclipsed = true;
    e.magnitude = magnitude_of(at);
    e.obscuration = obscuration_of(at.sun, at.moon_outer, at.separation);
    e.diameter_ratio = at.moon_outer / at.sun;
    e.maximum = seen(sky, sky.sun, t);
    e.c1 = seen(sky, sky.sun, contact(sky, false, m, -1.0, kOuterStepDays));
    e.c4 = seen(sky, sky.sun, contact(sky, false, m, 1.0, kOuterStepDays));
    if (at.separation < std::fabs(at.sun - at.moon_inner)) {
        e.type = at.moon_inner > at.sun ? EclipseType::kTotal : EclipseType::kAnnular;
        e.c2 = seen(sky, sky.sun, contact(sky, true, m, -1.0, kInnerStepDays));
        e.c3 = seen(sky, sky.sun, contact(sky, true, m, 1.0, kInnerStepDays));
    } else {
        e.type = EclipseType::kPartial;
    }
    const Seen s = horizon_between(sky, sky.sun, SkyBody::kSun, e.c1.tt, e.c4.tt);
    e.visible = s.up;
    e.sunrise_tt = s.rise_tt;
    e.sunset_tt = s.set_tt;
    e.visible_maximum = absent;
    if (e.visible && upper_limb_height(SkyBody::kSun, sky.place(sky.sun, t)) < 0.0) {
        see_the_visible_maximum(sky, t, &e);
    }
    return e;
}

LocalLunarEclipse local_lunar_eclipse(const LunarEclipse& eclipse,
                                      const LunarShadowSamples& samples,
                                      const ObserverFrame& observer) {
    const Sky sky = lunar_sky(samples, observer);
    const double* c = eclipse.contact_tt;  // P1, U1, U2, U3, U4, P4
    LocalLunarEclipse e{};
    const double instants[7] = {c[0], c[1], c[2], eclipse.greatest_tt, c[3], c[4], c[5]};
    for (int i = 0; i < 7; ++i) e.contacts[i] = seen(sky, sky.moon, instants[i]);
    const Seen whole = horizon_between(sky, sky.moon, SkyBody::kMoon, c[0], c[5]);
    e.moonrise_tt = whole.rise_tt;
    e.moonset_tt = whole.set_tt;
    const bool umbral = !std::isnan(c[1]);
    e.visible = umbral ? horizon_between(sky, sky.moon, SkyBody::kMoon, c[1], c[4]).up : whole.up;
    return e;
}

}  // namespace lunari
