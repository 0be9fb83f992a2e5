// SPDX-License-Identifier: MIT
#include "observer/sky_track.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/apparent_place.hpp"
#include "ephemeris/frames/one_turn.hpp"
#include "ephemeris/frames/sidereal_time.hpp"
#include "numerics_guard.hpp"
#include "time/delta_t.hpp"

namespace lunari {

namespace {

constexpr int kPoints = 8;
// Lagrange denominators of the nodes at -3 .. 4: the product of (j - k)
// over k != j.
constexpr double kDenominators[kPoints] = {-5040.0, 720.0, -240.0, 144.0,
                                           -144.0,  240.0, -720.0, 5040.0};

}  // namespace

SkyTrack::SkyTrack(SkyBody body, double tt_from, double tt_to, const ObserverFrame& observer)
    : body_(body), observer_(observer), first_tt_(tt_from - kTrackMarginNodes * kTrackStepDays) {
    const int count =
        static_cast<int>(std::ceil((tt_to - tt_from) / kTrackStepDays)) + 2 * kTrackMarginNodes + 1;
    nodes_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double tt = first_tt_ + i * kTrackStepDays;
        const ApparentPlace p =
            body == SkyBody::kMoon ? moon_apparent_place(tt) : sun_apparent_place(tt);
        const double c = p.distance_km * std::cos(p.declination);
        nodes_.push_back(Node{c * std::cos(p.right_ascension), c * std::sin(p.right_ascension),
                              p.distance_km * std::sin(p.declination),
                              equation_of_the_equinoxes((tt - kJ2000) / kDaysPerJulianCentury),
                              delta_t_seconds(tt) / kSecondsPerDay});
    }
}

SkyTrack::Node SkyTrack::interpolated(double tt) const {
    const int last = static_cast<int>(nodes_.size()) - 1;
    const double x = (tt - first_tt_) / kTrackStepDays;
    int i = static_cast<int>(std::floor(x));
    if (i < 3) i = 3;
    if (i > last - 4) i = last - 4;
    const double u = x - i;
    // The Lagrange weights of the nodes i-3 .. i+4 at u.
    double d[kPoints];
    for (int k = 0; k < kPoints; ++k) d[k] = u - (k - 3);
    double left[kPoints], right[kPoints];
    left[0] = 1.0;
    right[kPoints - 1] = 1.0;
    for (int k = 1; k < kPoints; ++k) left[k] = left[k - 1] * d[k - 1];
    for (int k = kPoints - 2; k >= 0; --k) right[k] = right[k + 1] * d[k + 1];
    Node n{0, 0, 0, 0, 0};
    const Node* first = &nodes_[static_cast<std::size_t>(i) - 3];
    for (int k = 0; k < kPoints; ++k) {
        const double w = left[k] * right[k] / kDenominators[k];
        const Node& m = first[k];
        n.x += w * m.x;
        n.y += w * m.y;
        n.z += w * m.z;
        n.equation_of_equinoxes += w * m.equation_of_equinoxes;
        n.delta_t_days += w * m.delta_t_days;
    }
    return n;
}

double SkyTrack::ut_of(double tt) const { return tt - interpolated(tt).delta_t_days; }

SkyPlace SkyTrack::at(double tt) const {
    const Node n = interpolated(tt);
    const double ut = tt - n.delta_t_days;
    const double lst = one_turn(greenwich_mean_sidereal_time(ut, tt) + n.equation_of_equinoxes +
                                observer_.longitude);
    const double xy = std::sqrt(n.x * n.x + n.y * n.y);
    return sky_place(EquatorialPlace{one_turn(std::atan2(n.y, n.x)), std::atan2(n.z, xy),
                                     std::sqrt(xy * xy + n.z * n.z)},
                     lst, observer_);
}

}  // namespace lunari
