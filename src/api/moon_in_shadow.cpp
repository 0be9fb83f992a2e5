// SPDX-License-Identifier: MIT
// moon_in_shadow: the Moon in the Earth's shadow at an instant.
//
// The geometry of eclipse/lunar_eclipse.hpp at the one instant: sigma,
// the angle between the Moon's apparent place and the antisolar point (the
// shadow's axis), from the places of the precise theories; the shadow's
// radii at the Moon's distance under the rule; the magnitudes (R + Sm -
// sigma) / (2 Sm). The axis' position angle from the Moon's centre is the
// bright limb's formula (observer/sky_place.hpp) with the antisolar point
// for the source. The eclipse is the lunar one of eclipses() whose
// greatest lies within a quarter day of the instant (a penumbral phase
// lasts at most about six hours).
#include <cmath>
#include <optional>

#include "api/phase_search.hpp"
#include "astronomical_constants.hpp"
#include "eclipse/lunar_eclipse.hpp"
#include "ephemeris/apparent_place.hpp"
#include "lunari/lunari.hpp"
#include "numerics/vector3.hpp"
#include "numerics_guard.hpp"
#include "observer/sky_place.hpp"

namespace lunari {

namespace {

constexpr double kEclipseReachDays = 0.25;

}  // namespace

Result<std::optional<MoonInShadow>> moon_in_shadow(const Instant& t, ShadowRule rule) {
    if (rule != ShadowRule::kDanjon && rule != ShadowRule::kChauvenet) {
        return {Status::kInvalidArgument, std::nullopt};
    }
    const double tt = t.tt();
    if (!instant_served(tt - kEclipseReachDays, kPreciseFirstJd, kPreciseEndJd) ||
        !instant_served(tt + kEclipseReachDays, kPreciseFirstJd, kPreciseEndJd)) {
        return {Status::kOutOfRange, std::nullopt};
    }
    const ApparentPlaces places = moon_and_sun_apparent_places(tt);
    const EquatorialPlace moon{places.moon.right_ascension, places.moon.declination,
                               places.moon.distance_km};
    const EquatorialPlace axis{std::fmod(places.sun.right_ascension + kPi, kTwoPi),
                               -places.sun.declination, places.sun.distance_km};
    const double sigma = angle_between(unit_vector(moon.right_ascension, moon.declination),
                                       unit_vector(axis.right_ascension, axis.declination));
    const ShadowRadii radii = shadow_radii(moon.distance_km, places.sun.distance_km, rule);
    if (!(sigma < radii.penumbra + radii.moon)) return {Status::kOk, std::nullopt};

    const Result<std::vector<Eclipse>> found =
        eclipses(Instant::from_tt(tt - kEclipseReachDays).value,
                 Instant::from_tt(tt + kEclipseReachDays).value, rule);
    if (!found) return {found.status, std::nullopt};
    const Eclipse* nearest = nullptr;
    for (const Eclipse& e : found.value) {
        if (e.body != EclipseBody::kLunar) continue;
        if (nearest == nullptr ||
            std::fabs(e.greatest.tt() - tt) < std::fabs(nearest->greatest.tt() - tt)) {
            nearest = &e;
        }
    }
    // The instant's geometry and the eclipse's agree but at the very edge
    // of the penumbra, where the eclipse's interpolated path may pass it by.
    if (nearest == nullptr) return {Status::kOk, std::nullopt};

    MoonInShadow s;
    s.umbral_magnitude = (radii.umbra + radii.moon - sigma) / (2.0 * radii.moon);
    s.penumbral_magnitude = (radii.penumbra + radii.moon - sigma) / (2.0 * radii.moon);
    s.now = s.umbral_magnitude >= 1.0  ? EclipseType::kTotal
            : s.umbral_magnitude > 0.0 ? EclipseType::kPartial
                                       : EclipseType::kPenumbral;
    s.axis_distance = sigma / radii.moon;
    s.axis_position_angle_deg = bright_limb_angle(moon, axis) * kDegreesPerRadian;
    s.umbra_radius = radii.umbra / radii.moon;
    s.penumbra_radius = radii.penumbra / radii.moon;
    s.eclipse = *nearest;
    return {Status::kOk, s};
}

}  // namespace lunari
