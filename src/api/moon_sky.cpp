// SPDX-License-Identifier: MIT
// moon_sky: the Moon in a place's sky at an instant, for the API.
//
// The Moon's and the Sun's topocentric places at t from the full theories
// (observer/sky_place.hpp, no interpolation); the bright limb from the two
// topocentric places (Meeus eq. 48.5), turned to the zenith by the
// parallactic angle; the refraction of apparent_altitude; above_horizon
// by the rise/set rule (upper_limb_height > 0); the day's events from
// moon_events' search, sorted by kind; the topocentric librations and
// axis from the topocentric place carried to the true ecliptic of date
// (Meeus eqs. 13.1 and 13.2), in the formulas of orbit/libration.hpp.
#include <cmath>

#include "api/observer_api.hpp"
#include "astronomical_constants.hpp"
#include "ephemeris/frames/nutation.hpp"
#include "lunari/lunari.hpp"
#include "lunari/observer.hpp"
#include "numerics_guard.hpp"
#include "observer/horizon_events.hpp"
#include "observer/sky_place.hpp"
#include "orbit/libration.hpp"

namespace lunari {

namespace {

double degrees_in_turn(double radians) {
    const double d = std::fmod(radians * kDegreesPerRadian, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}

// The librations of the Moon's place seen from the observer.
Libration topocentric_libration(double tt, const EquatorialPlace& place) {
    const double t = (tt - kJ2000) / kDaysPerJulianCentury;
    const Nutation n = nutation(t);
    const double eps = mean_obliquity(t) + n.obliquity;
    const double dpsi = n.longitude;
    const double sa = std::sin(place.right_ascension), ca = std::cos(place.right_ascension);
    const double sd = std::sin(place.declination), cd = std::cos(place.declination);
    const double se = std::sin(eps), ce = std::cos(eps);
    const double longitude = std::atan2(sa * ce * cd + sd * se, ca * cd);
    const double latitude = std::asin(sd * ce - cd * se * sa);
    return moon_libration(tt, longitude, latitude, place.right_ascension, dpsi, eps);
}

}  // namespace

Result<MoonSky> moon_sky(const Instant& t, const Place& place, const Instant& day_from,
                         const Instant& day_to) {
    Status status = observer_window_status(day_from, day_to, place);
    if (status == Status::kOk) status = observer_window_status(t, t, place);
    if (status != Status::kOk) return {status, {}};
    const ObserverFrame o = observer_frame(place);
    const SkyPlaces both = moon_and_sun_sky_places(t.tt(), t.ut(), o);
    const SkyPlace& moon = both.moon;
    MoonSky sky;
    sky.at = t;
    sky.place = place;
    sky.altitude_deg = moon.altitude * kDegreesPerRadian;
    sky.apparent_altitude_deg = apparent_altitude(moon.altitude) * kDegreesPerRadian;
    sky.azimuth_deg = moon.azimuth * kDegreesPerRadian;
    sky.topocentric_distance_km = moon.topocentric.distance_km;
    sky.right_ascension_deg = moon.topocentric.right_ascension * kDegreesPerRadian;
    sky.declination_deg = moon.topocentric.declination * kDegreesPerRadian;
    sky.hour_angle_deg = moon.hour_angle * kDegreesPerRadian;
    sky.parallactic_angle_deg = moon.parallactic_angle * kDegreesPerRadian;
    const double chi = bright_limb_angle(moon.topocentric, both.sun.topocentric);
    sky.bright_limb_deg = chi * kDegreesPerRadian;
    sky.bright_limb_zenith_deg = degrees_in_turn(chi - moon.parallactic_angle);
    sky.semidiameter_deg =
        semidiameter(body_radius_km(SkyBody::kMoon), moon.topocentric.distance_km) *
        kDegreesPerRadian;
    sky.above_horizon = upper_limb_height(SkyBody::kMoon, moon) > 0.0;
    const Libration libration = topocentric_libration(t.tt(), moon.topocentric);
    sky.libration_longitude_deg = libration.longitude_deg;
    sky.libration_latitude_deg = libration.latitude_deg;
    sky.axis_position_angle_deg = libration.axis_position_angle_deg;

    const MoonEvents day = observer_moon_events(day_from.tt(), day_to.tt(), o);
    bool crossed = false;
    for (const MoonEvent& e : day.events) {
        switch (e.kind) {
            case MoonEvent::Kind::kRise:
                sky.rise.push_back(e);
                crossed = true;
                break;
            case MoonEvent::Kind::kTransit: sky.transit.push_back(e); break;
            case MoonEvent::Kind::kSet:
                sky.set.push_back(e);
                crossed = true;
                break;
        }
    }
    if (!crossed) sky.always = day.up_at_start ? MoonSky::Always::kUp : MoonSky::Always::kDown;
    return {Status::kOk, sky};
}

}  // namespace lunari
