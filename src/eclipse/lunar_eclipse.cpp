// SPDX-License-Identifier: MIT
#include "eclipse/lunar_eclipse.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "numerics/polynomial.hpp"
#include "numerics/root_finding.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

// Least sigma over the full moon's own sigma: the Moon's path is inclined
// by less than 6 degrees to the ecliptic, so the least sigma is at least
// cos 6 degrees of sigma at opposition in longitude, and the full moon
// lies within minutes of that opposition.
constexpr double kLeastSigmaShare = 0.99;
// The places are taken at the full moon and this many days either side;
// the offset from the axis and the radii are interpolated between them by
// parabolas. The longest penumbral phase lasts 6.3 hours: its contacts lie
// just beyond the outer samples, where the parabolas are still good to a
// second or two: against a search on the places themselves, greatest
// eclipse within 0.05 s and the phases' durations within 1.7 s
// (tests/accuracy/lunar_eclipse_swe_test.cpp).
constexpr double kSampleStep = 0.125;
constexpr int kNewtonSteps = 6;

// The Moon's offset from the shadow axis on the plane of the sky
// (direction cosines: x east, y north), sigma, and the radii.
struct Shadow {
    double x, y;
    double sigma;     // radians
    double penumbra;  // Rp, radians
    double umbra;     // Ru, radians
    double moon;      // Sm, radians
    double parallax;  // Pm, radians
    ShadowPlaces places;
};

Shadow shadow_at(double tt, ShadowRule rule, ShadowPlacesAt places) {
    const ShadowPlaces p = places(tt);
    // The axis: the antisolar direction.
    const double axis_ra = p.sun_right_ascension + kPi;
    const double axis_dec = -p.sun_declination;
    const double dra = p.moon_right_ascension - axis_ra;
    const double cm = std::cos(p.moon_declination), sm = std::sin(p.moon_declination);
    const double ca = std::cos(axis_dec), sa = std::sin(axis_dec);
    Shadow s{};
    s.places = p;
    s.x = cm * std::sin(dra);
    s.y = sm * ca - cm * sa * std::cos(dra);
    const double z = sm * sa + cm * ca * std::cos(dra);
    s.sigma = std::atan2(std::sqrt(s.x * s.x + s.y * s.y), z);

    const ShadowRadii radii = shadow_radii(p.moon_distance_km, p.sun_distance_km, rule);
    s.parallax = radii.parallax;
    s.moon = radii.moon;
    s.penumbra = radii.penumbra;
    s.umbra = radii.umbra;
    return s;
}

// The shadow between the three samples.
// The offsets and radii are parabolas in days from the middle sample.
struct ShadowPath {
    Quartic x, y, penumbra, umbra, moon;
    double sigma(double u) const {
        const double xu = value(x, u), yu = value(y, u);
        return std::asin(std::sqrt(xu * xu + yu * yu));
    }
    double radius(double u, bool umbral, double moon_sign) const {
        return value(umbral ? umbra : penumbra, u) + moon_sign * value(moon, u);
    }
};

// The instant, `side` of greatest eclipse `g`, at which sigma equals the
// contact radius: Newton steps from the straight path's answer.
double contact(const ShadowPath& path, double g, double side, bool umbral, double moon_sign) {
    const double least = path.sigma(g);
    const double vx = slope(path.x, g), vy = slope(path.y, g);
    const double speed = std::sqrt(vx * vx + vy * vy);
    const double r = path.radius(g, umbral, moon_sign);
    const auto excess = [&](double u) {
        const double xu = value(path.x, u), yu = value(path.y, u);
        const double sine = std::sqrt(xu * xu + yu * yu);
        return ValueAndSlope{
            std::asin(sine) - path.radius(u, umbral, moon_sign),
            (xu * slope(path.x, u) + yu * slope(path.y, u)) / (sine * std::sqrt(1 - sine * sine)) -
                slope(umbral ? path.umbra : path.penumbra, u) - moon_sign * slope(path.moon, u)};
    };
    return newton_steps(excess, g + side * std::sqrt(r * r - least * least) / speed, kNewtonSteps);
}

}  // namespace

ShadowRadii shadow_radii(double moon_distance_km, double sun_distance_km, ShadowRule rule) {
    ShadowRadii r{};
    r.parallax = std::asin(kEarthEquatorialRadiusKm / moon_distance_km);
    const double sun_parallax = std::asin(kEarthEquatorialRadiusKm / sun_distance_km);
    const double sun_radius = std::asin(std::sin(kSunSemidiameterAtUnitArcsec * kArcsecond) *
                                        kAstronomicalUnitKm / sun_distance_km);
    r.moon = std::asin(kCanonMoonRadius * kEarthEquatorialRadiusKm / moon_distance_km);
    if (rule == ShadowRule::kDanjon) {
        r.penumbra = 1.01 * r.parallax + sun_radius + sun_parallax;
        r.umbra = 1.01 * r.parallax - sun_radius + sun_parallax;
    } else {
        r.penumbra = 1.02 * (0.998340 * r.parallax + sun_radius + sun_parallax);
        r.umbra = 1.02 * (0.998340 * r.parallax - sun_radius + sun_parallax);
    }
    return r;
}

bool clear_of_penumbra(double sigma, const ShadowRadii& radii) {
    return kLeastSigmaShare * sigma >= radii.penumbra + radii.moon;
}

bool lunar_eclipse_with(double full_moon_tt, ShadowRule rule, ShadowPlacesAt places,
                        LunarEclipse* out, LunarShadowSamples* samples) {
    const Shadow middle = shadow_at(full_moon_tt, rule, places);
    if (clear_of_penumbra(middle.sigma, ShadowRadii{middle.penumbra, middle.umbra, middle.moon,
                                                    middle.parallax})) {
        return false;
    }
    const double h = kSampleStep;
    const Shadow before = shadow_at(full_moon_tt - h, rule, places);
    const Shadow after = shadow_at(full_moon_tt + h, rule, places);
    const ShadowPath path{parabola_through(before.x, middle.x, after.x, h),
                          parabola_through(before.y, middle.y, after.y, h),
                          parabola_through(before.penumbra, middle.penumbra, after.penumbra, h),
                          parabola_through(before.umbra, middle.umbra, after.umbra, h),
                          parabola_through(before.moon, middle.moon, after.moon, h)};

    // Least sigma: Newton steps on x x' + y y' = 0.
    const auto approach = [&](double u) {
        const double xg = value(path.x, u), yg = value(path.y, u);
        const double vx = slope(path.x, u), vy = slope(path.y, u);
        return ValueAndSlope{xg * vx + yg * vy,
                             vx * vx + vy * vy + 2 * (xg * path.x.c[2] + yg * path.y.c[2])};
    };
    const double g = newton_steps(approach, 0.0, kNewtonSteps);
    const double sigma = path.sigma(g);
    const double moon = value(path.moon, g);
    const double penumbral = (value(path.penumbra, g) + moon - sigma) / (2 * moon);
    if (penumbral <= 0) return false;
    const double umbral = (value(path.umbra, g) + moon - sigma) / (2 * moon);

    LunarEclipse e{};
    e.type = umbral >= 1  ? EclipseType::kTotal
             : umbral > 0 ? EclipseType::kPartial
                          : EclipseType::kPenumbral;
    // Gamma: the Moon's distance from the axis, d sin(sigma), over Earth's
    // radius, d sin(Pm).
    const double parallax =
        value(parabola_through(before.parallax, middle.parallax, after.parallax, h), g);
    e.gamma = std::copysign(std::sin(sigma) / std::sin(parallax), value(path.y, g));
    e.umbral_magnitude = umbral;
    e.penumbral_magnitude = penumbral;
    e.greatest_tt = full_moon_tt + g;

    struct Phase {
        bool umbral;
        double moon_sign;
        double* duration;
        int first_contact;  // its index in contact_tt; the last one is 5 - it
    };
    const Phase phases[3] = {{false, 1, &e.penumbral_duration_s, 0},
                             {true, 1, &e.partial_duration_s, 1},
                             {true, -1, &e.total_duration_s, 2}};
    for (const Phase& phase : phases) {
        e.contact_tt[phase.first_contact] = std::nan("");
        e.contact_tt[5 - phase.first_contact] = std::nan("");
        if (path.radius(g, phase.umbral, phase.moon_sign) <= sigma) continue;
        const double first = contact(path, g, -1, phase.umbral, phase.moon_sign);
        const double last = contact(path, g, 1, phase.umbral, phase.moon_sign);
        *phase.duration = (last - first) * kSecondsPerDay;
        e.contact_tt[phase.first_contact] = full_moon_tt + first;
        e.contact_tt[5 - phase.first_contact] = full_moon_tt + last;
    }
    *out = e;
    if (samples != nullptr)
        *samples = {full_moon_tt, h, {before.places, middle.places, after.places}};
    return true;
}

}  // namespace lunari
