// SPDX-License-Identifier: MIT
#include "observer/sky_track.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "ephemeris/apparent_place.hpp"
#include "ephemeris/frames/one_turn.hpp"
#include "ephemeris/frames/sidereal_time.hpp"
#include "events/moon_state.hpp"
#include "numerics_guard.hpp"
#include "time/delta_t.hpp"

namespace lunari {

namespace {

constexpr int kPoints = 2 * kTrackMarginNodes;
constexpr int kBefore = kTrackMarginNodes - 1;  // nodes before the interval

// The Lagrange denominator of node j of the nodes at -kBefore ..
// kPoints - 1 - kBefore: the product of (j - k) over k != j.
constexpr double denominator(int j) {
    double p = 1.0;
    for (int k = 0; k < kPoints; ++k) {
        if (k != j) p *= static_cast<double>(j - k);
    }
    return p;
}

struct Denominators {
    double d[kPoints];
};
constexpr Denominators denominators() {
    Denominators r{};
    for (int j = 0; j < kPoints; ++j) r.d[j] = denominator(j);
    return r;
}
constexpr Denominators kDenominators = denominators();

}  // namespace

SkyTrack::SkyTrack(SkyBody body, double tt_from, double tt_to, const ObserverFrame& observer,
                   SunSeries series)
    : body_(body),
      observer_(observer),
      step_(track_step_days(body)),
      first_tt_((std::floor(tt_from / step_) - kTrackMarginNodes) * step_) {
    const int count =
        static_cast<int>(std::ceil((tt_to - first_tt_) / step_)) + kTrackMarginNodes + 1;
    nodes_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double tt = first_tt_ + i * step_;
        const PlaceAndNutation pn = body == SkyBody::kMoon
                                        ? moon_apparent_place_and_nutation(tt)
                                        : sun_apparent_place_and_nutation(tt, series);
        const ApparentPlace& p = pn.place;
        const double c = p.distance_km * std::cos(p.declination);
        nodes_.push_back(Node{
            c * std::cos(p.right_ascension), c * std::sin(p.right_ascension),
            p.distance_km * std::sin(p.declination),
            equation_of_the_equinoxes((tt - kJ2000) / kDaysPerJulianCentury, pn.nutation_longitude),
            delta_t_seconds(tt) / kSecondsPerDay});
    }
}

SkyTrack::Node SkyTrack::interpolated(double tt) const {
    const int last = static_cast<int>(nodes_.size()) - 1;
    const double x = (tt - first_tt_) / step_;
    int i = static_cast<int>(std::floor(x));
    if (i < kBefore) i = kBefore;
    if (i > last - (kPoints - kBefore)) i = last - (kPoints - kBefore);
    const double u = x - i;
    // The Lagrange weights of the nodes i-3 .. i+4 at u.
    double d[kPoints];
    for (int k = 0; k < kPoints; ++k) d[k] = u - (k - kBefore);
    double left[kPoints], right[kPoints];
    left[0] = 1.0;
    right[kPoints - 1] = 1.0;
    for (int k = 1; k < kPoints; ++k) left[k] = left[k - 1] * d[k - 1];
    for (int k = kPoints - 2; k >= 0; --k) right[k] = right[k + 1] * d[k + 1];
    Node n{0, 0, 0, 0, 0};
    const Node* first = &nodes_[static_cast<std::size_t>(i - kBefore)];
    for (int k = 0; k < kPoints; ++k) {
        const double w = left[k] * right[k] / kDenominators.d[k];
        const Node& m = first[k];
        n.x += w * m.x;
        n.y += w * m.y;
        n.z += w * m.z;
        n.equation_of_equinoxes += w * m.equation_of_equinoxes;
        n.delta_t_days += w * m.delta_t_days;
    }
    return n;
}

GeocentricVector SkyTrack::geocentric(double tt) const {
    const Node n = interpolated(tt);
    return GeocentricVector{n.x, n.y, n.z};
}

double SkyTrack::ut_of(double tt) const { return tt - interpolated(tt).delta_t_days; }

double body_radius_km(SkyBody body) {
    return body == SkyBody::kMoon ? kMoonMeanRadiusKm : kSunNominalRadiusKm;
}

double SkyTrack::hour_angle_rate() const {
    // The sidereal rate less the body's mean motion in right ascension.
    return body_ == SkyBody::kMoon ? kTwoPi * (1.00273781191135448 - 1.0 / 27.321582) : kTwoPi;
}

MeridianVector SkyTrack::meridian(double tt) const {
    const Node n = interpolated(tt);
    const double ut = tt - n.delta_t_days;
    const double lst =
        greenwich_mean_sidereal_time(ut, tt) + n.equation_of_equinoxes + observer_.longitude;
    const double cl = std::cos(lst);
    const double sl = std::sin(lst);
    // Less the observer, who stands at hour angle 0.
    return MeridianVector{n.x * cl + n.y * sl - observer_.axis_distance_km, n.x * sl - n.y * cl,
                          n.z - observer_.equator_distance_km};
}

double SkyTrack::hour_angle(const MeridianVector& m) { return std::atan2(m.y, m.x); }

namespace {

// What the limb's height and the whole state share: the distance, the
// declination's cosine and the altitude's sine and cosine.
struct LimbParts {
    double xy, d, up, level;
};

LimbParts limb_parts(const MeridianVector& m, const ObserverFrame& o) {
    const double xy = std::sqrt(m.x * m.x + m.y * m.y);
    const double d = std::sqrt(xy * xy + m.z * m.z);
    const double up = (m.z / d) * o.sin_latitude + (m.x / d) * o.cos_latitude;
    return LimbParts{xy, d, up, std::sqrt(std::fmax(0.0, 1.0 - up * up))};
}

}  // namespace

LimbHeight SkyTrack::limb_height(const MeridianVector& m) const {
    return limb_height(m, rise_set_rule(body_));
}

LimbHeight SkyTrack::limb_height(const MeridianVector& m, const HorizonRule& limit) const {
    const LimbParts p = limb_parts(m, observer_);
    const double altitude = std::atan2(p.up, p.level);
    const double lift = limit.radius_km > 0.0 ? semidiameter(limit.radius_km, p.d) : 0.0;
    // d(sin alt)/dH = -cos phi cos delta sin H.
    return LimbHeight{
        altitude + lift - limit.altitude,
        p.level > 0.0 ? -observer_.cos_latitude * (m.y / p.d) * hour_angle_rate() / p.level : 0.0};
}

HorizonState SkyTrack::horizon_state(const MeridianVector& m) const {
    return horizon_state(m, rise_set_rule(body_));
}

HorizonState SkyTrack::horizon_state(const MeridianVector& m, const HorizonRule& limit) const {
    const LimbParts p = limb_parts(m, observer_);
    HorizonState h{};
    h.hour_angle = hour_angle(m);
    h.sin_declination = m.z / p.d;
    h.cos_declination = p.xy / p.d;
    const LimbHeight limb = limb_height(m, limit);
    h.semidiameter = limit.radius_km > 0.0 ? semidiameter(limit.radius_km, p.d) : 0.0;
    h.limb_height = limb.height;
    h.diurnal_rate = limb.diurnal_rate;
    return h;
}

HorizonState SkyTrack::horizon_state(double tt) const { return horizon_state(meridian(tt)); }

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
