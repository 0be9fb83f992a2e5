// SPDX-License-Identifier: MIT
// sky_track: the Moon's or the Sun's sky place over a span of days, from
// the full theories evaluated at nodes and interpolated between them: what
// the search for rises, transits and sets evaluates thousands of times.
//
// The nodes, kTrackStepDays apart, hold the body's geocentric apparent
// place as a vector in km on the true equator and equinox of date, the
// equation of the equinoxes and Delta T. Between nodes each is the
// polynomial of degree seven through the eight nearest nodes (Lagrange);
// the topocentric place, the hour angle and the horizon are then computed
// exactly from the interpolated geocentric vector, so that the diurnal
// parallax, which turns once a day, never passes through the
// interpolation. Measured against direct evaluation of the theories
// (tests/observer_test.cpp): the Moon's direction within 0.07 arcsecond and
// its distance within 0.11 km over -1000..3000 (its altitude within 0.04
// arcsecond, 0.003 s of a moonrise at mid-latitudes), the Sun's closer.
//
// Limits: those of the theories; the nodes reach kMarginNodes steps beyond
// the span, which must lie inside the years -1000 to 3000.
#ifndef LUNARI_OBSERVER_SKY_TRACK_HPP
#define LUNARI_OBSERVER_SKY_TRACK_HPP

#include <vector>

#include "observer/sky_place.hpp"

namespace lunari {

enum class SkyBody { kMoon, kSun };

inline constexpr double kTrackStepDays = 1.0;
inline constexpr int kTrackMarginNodes = 4;

// Where a body stands for the horizon search: the height of its upper
// limb above kHorizonAltitude (horizon_events.hpp) and its hour angle.
struct HorizonState {
    double limb_height;  // radians
    double hour_angle;   // radians, (-pi, pi]
};

class SkyTrack {
   public:
    // Nodes covering [tt_from, tt_to] (TT Julian days) with room for the
    // interpolation at both ends. Precondition: tt_from <= tt_to.
    SkyTrack(SkyBody body, double tt_from, double tt_to, const ObserverFrame& observer);

    // The interpolated sky place at tt; tt outside the span is served by
    // the nearest nodes' polynomial (accurate within a step of it).
    SkyPlace at(double tt) const;
    // The same instant in UT1, from the interpolated Delta T.
    double ut_of(double tt) const;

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
    double first_tt_;
    std::vector<Node> nodes_;
};

}  // namespace lunari

#endif
