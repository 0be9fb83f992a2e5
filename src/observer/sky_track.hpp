// SPDX-License-Identifier: MIT
// sky_track: the Moon's or the Sun's sky place over a span of days, from
// the full theories evaluated at nodes and interpolated between them: what
// the search for rises, transits and sets evaluates thousands of times.
//
// The nodes, track_step_days apart (a day for the Moon, four for the Sun), hold the body's
// geocentric apparent place as a vector in km on the true equator and equinox of date, the equation
// of the equinoxes and Delta T. Between nodes each is the polynomial of degree seven through the
// eight nearest nodes (Lagrange); the topocentric place, the hour angle and the horizon are then
// computed exactly from the interpolated geocentric vector, so that the diurnal parallax, which
// turns once a day, never passes through the interpolation. Measured against direct evaluation of
// the theories (tests/observer_test.cpp): the Moon's direction within 0.07 arcsecond and its
// distance within 0.11 km over -1000..3000 (its altitude within 0.04 arcsecond, 0.003 s of a
// moonrise at mid-latitudes), the Sun's closer.
//
// The nodes lie at whole multiples of the step (Julian days of TT), so that
// every track gives an instant the same place to the bit, whatever span it
// was made for.
//
// Limits: those of the theories; the nodes reach kTrackMarginNodes steps
// beyond the span, which must lie inside the years -1000 to 3000.
#ifndef LUNARI_OBSERVER_SKY_TRACK_HPP
#define LUNARI_OBSERVER_SKY_TRACK_HPP

#include <vector>

#include "astronomical_constants.hpp"
#include "ephemeris/sun/sun_position.hpp"
#include "observer/sky_place.hpp"

namespace lunari {

enum class SkyBody { kMoon, kSun };

inline constexpr int kTrackMarginNodes = 4;

// The step between nodes, days.
constexpr double track_step_days(SkyBody body) { return body == SkyBody::kMoon ? 1.0 : 4.0; }

// A geocentric apparent place as a vector, km, true equator and equinox
// of date.
struct GeocentricVector {
    double x, y, z;
};

// -34 arcminutes, radians: the geometric altitude of the upper limb at
// rise and set, the standard refraction at the horizon.
inline constexpr double kHorizonAltitude = -34.0 / 60.0 * kDegree;

// The body's radius, km: the Moon's mean radius (IAU WGCCRE 2015) or the
// Sun's nominal one.
double body_radius_km(SkyBody body);

// What a rise or a set crosses: a point of the body's disc, its centre
// raised by asin(radius_km / distance) (the upper limb when radius_km is
// the body's radius, the centre when it is 0), at a geometric altitude.
struct HorizonRule {
    double altitude;   // radians
    double radius_km;  // 0: the centre
};

// The almanacs' rise and set: the upper limb at kHorizonAltitude, with the
// body's radius.
inline HorizonRule rise_set_rule(SkyBody body) {
    return HorizonRule{kHorizonAltitude, body_radius_km(body)};
}

// Where a body stands for the horizon search, from the interpolated
// place: the height of its upper limb above kHorizonAltitude, its hour
// angle and declination, and the limb's rate from the diurnal motion alone.
struct HorizonState {
    double limb_height;      // radians: positive while the body is up by the limit (the
                             // rise/set rule unless another is named)
    double hour_angle;       // topocentric, radians in (-pi, pi]
    double sin_declination;  // topocentric
    double cos_declination;
    double semidiameter;  // radians, of the limit's radius
    double diurnal_rate;  // d limb_height / dt from the turning of the sky alone, radians a day
};

// The body's topocentric place as a vector on the meridian's frame, km:
// x towards hour angle 0 on the equator, y towards 6h west, z towards the
// north pole. Every horizon quantity follows from it.
struct MeridianVector {
    double x, y, z;
};

// The limb's height and its diurnal rate alone, as HorizonState has them.
struct LimbHeight {
    double height;        // radians, as HorizonState::limb_height
    double diurnal_rate;  // radians a day, as HorizonState::diurnal_rate
};

class SkyTrack {
   public:
    // Nodes covering [tt_from, tt_to] (TT Julian days) with room for the
    // interpolation at both ends; the Sun's from the table `series` names
    // (sun_position.hpp). Precondition: tt_from <= tt_to.
    SkyTrack(SkyBody body, double tt_from, double tt_to, const ObserverFrame& observer,
             SunSeries series = SunSeries::kPhase);

    // The interpolated sky place at tt; tt outside the span is served by
    // the nearest nodes' polynomial (accurate within a step of it).
    SkyPlace at(double tt) const;
    // The same, only what the search needs (about a third of the cost).
    HorizonState horizon_state(double tt) const;
    // Its parts, to the same bits, for searches that need only some of
    // them: the vector they all come from, then the whole state, the
    // topocentric hour angle alone (radians in (-pi, pi]), or the limb
    // alone.
    MeridianVector meridian(double tt) const;
    HorizonState horizon_state(const MeridianVector& m) const;
    static double hour_angle(const MeridianVector& m);
    LimbHeight limb_height(const MeridianVector& m) const;
    // The same for another limit than the body's rise and set.
    HorizonState horizon_state(const MeridianVector& m, const HorizonRule& limit) const;
    LimbHeight limb_height(const MeridianVector& m, const HorizonRule& limit) const;
    // The interpolated geocentric place.
    GeocentricVector geocentric(double tt) const;
    // The same instant in UT1, from the interpolated Delta T.
    double ut_of(double tt) const;
    // The hour angle's nominal rate, radians a day.
    double hour_angle_rate() const;

    SkyBody body() const { return body_; }
    const ObserverFrame& observer() const { return observer_; }

   private:
    struct Node {
        double x, y, z;  // km, true equator and equinox of date
        double equation_of_equinoxes;
        double delta_t_days;
    };
    Node interpolated(double tt) const;

    SkyBody body_;
    ObserverFrame observer_;
    double step_;
    double first_tt_;
    std::vector<Node> nodes_;
};

}  // namespace lunari

#endif
