// SPDX-License-Identifier: MIT
#include "ephemeris/sun/sun_position.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/series/sine_series.hpp"
#include "ephemeris/sun/vsop87_earth_full_tables.hpp"
#include "ephemeris/sun/vsop87_earth_place_tables.hpp"
#include "ephemeris/sun/vsop87_earth_tables.hpp"
#include "numerics_guard.hpp"

namespace lunari {
namespace {

constexpr double kAberrationArcsec = -20.4898;  // times 1/R (au)

// A VSOP87 coordinate: sum over n of tau^n times the nth block.
// The zero-frequency terms of each power come summed in `constant`.
double coordinate(const double* constant, const int* begin, const double* a, const double* s,
                  const double* f, double tau) {
    double sum = 0.0;
    for (int n = 5; n >= 0; --n) {
        const int b = begin[n];
        sum =
            sum * tau + constant[n] + sum_sines_linear(a + b, s + b, f + b, begin[n + 1] - b, tau);
    }
    return sum;
}

}  // namespace

namespace {

struct Spherical {
    double l, b, r;  // radians, radians, au
};

Spherical earth(double tau, SunSeries series) {
    using namespace vsop87;
    const double l =
        series == SunSeries::kFull
            ? coordinate(kFullLongitudeConstant, kFullLongitudeBegin, kFullLongitudeAmplitude,
                         kFullLongitudePhase, kFullLongitudeFrequency, tau)
            : coordinate(kLongitudeConstant, kLongitudeBegin, kLongitudeAmplitude, kLongitudePhase,
                         kLongitudeFrequency, tau);
    const double b =
        coordinate(kPlaceLatitudeConstant, kPlaceLatitudeBegin, kPlaceLatitudeAmplitude,
                   kPlaceLatitudePhase, kPlaceLatitudeFrequency, tau);
    const double r = coordinate(kPlaceRadiusConstant, kPlaceRadiusBegin, kPlaceRadiusAmplitude,
                                kPlaceRadiusPhase, kPlaceRadiusFrequency, tau);
    return Spherical{l, b, r};
}

Direction rectangular(const Spherical& e) {
    const double cos_b = std::cos(e.b);
    return Direction{e.r * cos_b * std::cos(e.l), e.r * cos_b * std::sin(e.l), e.r * std::sin(e.b)};
}

// The speed of light, au a day (IAU 2012: c and the au exact).
constexpr double kLightAuPerDay = 299792.458 * 86400.0 / kAstronomicalUnitKm;
// Half the step of the velocity's central difference, days.
constexpr double kVelocityStepDays = 0.05;

// The whole series: the aberration from the Earth's heliocentric velocity
// itself (a central difference of the phase search's shorter table, which
// holds the velocity to 1e-5 of itself, 0.0002 arcsecond of aberration),
// so that the Earth's monthly motion about the Earth-Moon barycentre and
// the perturbations are in it; the Sun's own motion about the barycentre
// drops out, the light time and the aberration displacing the Sun by
// equal and opposite amounts to first order.
//
// The whole series' place is then turned from VSOP87's dynamical ecliptic
// and equinox of J2000 to FK5's (Meeus, Astronomical Algorithms, 2nd ed.,
// eq. 32.3): with L' = L - 1.397 T - 0.00031 T^2 degrees (T Julian
// centuries from J2000), dL = -0.09033" + 0.03916" (cos L' + sin L') tan B
// and dB = 0.03916" (cos L' - sin L'). The equinox of the reference's
// ICRS ephemeris lies within 0.02" of FK5's.
Spherical to_fk5(Spherical e, double tau) {
    const double t = tau * 10.0;
    const double l1 = e.l - (1.397 * t + 0.00031 * t * t) * kDegree;
    const double c = std::cos(l1), s = std::sin(l1);
    e.l += (-0.09033 + 0.03916 * (c + s) * std::tan(e.b)) * kArcsecond;
    e.b += 0.03916 * (c - s) * kArcsecond;
    return e;
}

SunPosition full_position(double tt) {
    const double tau = (tt - kJ2000) / kDaysPerJulianMillennium;
    const double step = kVelocityStepDays / kDaysPerJulianMillennium;
    const Spherical e = to_fk5(earth(tau, SunSeries::kFull), tau);
    const Direction p = rectangular(e);
    const Direction ahead = rectangular(earth(tau + step, SunSeries::kPhase));
    const Direction behind = rectangular(earth(tau - step, SunSeries::kPhase));
    const double k = 1.0 / (2.0 * kVelocityStepDays * kLightAuPerDay);
    // The Sun's geometric direction from the Earth, then displaced by v / c.
    const Direction u{-p.x / e.r, -p.y / e.r, -p.z / e.r};
    const Direction v{(ahead.x - behind.x) * k, (ahead.y - behind.y) * k, (ahead.z - behind.z) * k};
    const double along = u.x * v.x + u.y * v.y + u.z * v.z;
    Direction a{u.x + v.x - along * u.x, u.y + v.y - along * u.y, u.z + v.z - along * u.z};
    const double n = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    a = Direction{a.x / n, a.y / n, a.z / n};
    return SunPosition{a, e.r * kAstronomicalUnitKm};
}

}  // namespace

SunPosition sun_position(double tt, SunSeries series) {
    if (series == SunSeries::kFull) return full_position(tt);
    const double tau = (tt - kJ2000) / kDaysPerJulianMillennium;
    const Spherical e = earth(tau, SunSeries::kPhase);
    const double longitude = e.l + kPi + kAberrationArcsec / e.r * kArcsecond;
    const double cos_b = std::cos(e.b);
    return SunPosition{
        Direction{cos_b * std::cos(longitude), cos_b * std::sin(longitude), -std::sin(e.b)},
        e.r * kAstronomicalUnitKm};
}

}  // namespace lunari
