// SPDX-License-Identifier: MIT
#include "eclipse/solar_eclipse.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "eclipse/solar_latitude_bound.hpp"
#include "eclipse/solar_shadow.hpp"
#include "ephemeris/apparent_place.hpp"
#include "ephemeris/moon/moon_position.hpp"
#include "numerics_guard.hpp"

namespace lunari {
namespace {

// The nodes 1.5 h apart: the middle one at the new moon, the outer ones
// three hours away, beyond either end of any central line.
constexpr double kNodeStepDays = 1.5 / 24.0;
constexpr int kMiddleNode = 2;
// No solar eclipse when the axis passes farther than this from Earth's
// centre at the new moon (Earth radii): gamma stays below 1.58, and from
// the conjunction in longitude to greatest eclipse the axis' distance
// shrinks by the cosine of the relative orbit's inclination, at most 6
// degrees, so by less than 0.6 %.
constexpr double kConjunctionAxisBound = 1.60;

void rectangular(const ApparentPlace& p, double* km) {
    const double c = std::cos(p.declination);
    km[0] = p.distance_km * c * std::cos(p.right_ascension);
    km[1] = p.distance_km * c * std::sin(p.right_ascension);
    km[2] = p.distance_km * std::sin(p.declination);
}

void sample(SolarShadowSamples* s, int node, double delta_t_days) {
    const double tt = s->middle_tt + (node - kMiddleNode) * s->step_days;
    // One precession and nutation for both places and the sidereal time.
    const ApparentPlaces places = moon_and_sun_apparent_places(tt);
    rectangular(places.moon, s->moon[node]);
    rectangular(places.sun, s->sun[node]);
    s->sidereal[node] =
        greenwich_apparent_sidereal_time(tt - delta_t_days, tt, places.nutation_longitude);
}

// The axis' distance from Earth's centre at the middle node, Earth radii.
double middle_axis_distance(const SolarShadowSamples& s) {
    const double* m = s.moon[kMiddleNode];
    const double* sun = s.sun[kMiddleNode];
    const double axis[3] = {sun[0] - m[0], sun[1] - m[1], sun[2] - m[2]};
    const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    const double along = (m[0] * axis[0] + m[1] * axis[1] + m[2] * axis[2]) / length;
    const double moon_squared = m[0] * m[0] + m[1] * m[1] + m[2] * m[2];
    return std::sqrt(std::fmax(moon_squared - along * along, 0.0)) / kEarthEquatorialRadiusKm;
}

// Whether the leading terms of the latitude and distance series alone put
// the axis farther than kConjunctionAxisBound from Earth's centre at the
// new moon. The axis through the Moon towards the Sun passes d sin(theta +
// alpha) from the centre, d the Moon's distance, theta its elongation
// from the Sun and alpha the Moon's parallax seen from the Sun; theta is
// at least the difference of the two latitudes, so at least |beta| -
// kLeadingLatitudeMargin - kSunLatitudeBound. With the nearest distance
// the leading terms allow, that bound past kConjunctionAxisBound means the
// distance on the places is past it too: the answer is the same.
bool surely_clear(double new_moon_tt) {
    const double least_theta =
        std::fabs(moon_latitude_leading(new_moon_tt)) - kLeadingLatitudeMargin - kSunLatitudeBound;
    if (!(least_theta > 0.0)) return false;
    const double nearest_km = moon_distance_leading(new_moon_tt) - kLeadingDistanceMargin;
    return nearest_km * std::sin(least_theta) / kEarthEquatorialRadiusKm > kConjunctionAxisBound;
}

}  // namespace

bool solar_eclipse_at(double new_moon_tt, double delta_t_s, SolarEclipse* out) {
    return solar_eclipse_sampled(new_moon_tt, delta_t_s, out, nullptr);
}

bool solar_eclipse_sampled(double new_moon_tt, double delta_t_s, SolarEclipse* out,
                           SolarShadowSamples* samples) {
    if (solar_eclipse_excluded(new_moon_tt) || surely_clear(new_moon_tt)) return false;
    SolarShadowSamples s{};
    s.middle_tt = new_moon_tt;
    s.step_days = kNodeStepDays;
    const double delta_t_days = delta_t_s / kSecondsPerDay;
    sample(&s, kMiddleNode, delta_t_days);
    if (middle_axis_distance(s) > kConjunctionAxisBound) return false;
    for (int node = 0; node < kShadowNodes; ++node) {
        if (node != kMiddleNode) sample(&s, node, delta_t_days);
    }
    if (!solar_eclipse_from_samples(s, out)) return false;
    if (samples != nullptr) *samples = s;
    return true;
}

}  // namespace lunari
