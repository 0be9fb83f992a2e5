// SPDX-License-Identifier: MIT
#include "observer/horizon_events.hpp"

#include <cmath>
#include <utility>

#include "astronomical_constants.hpp"
#include "numerics/root_finding.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

// The span searched beyond each end, days, rounded out to whole days of
// TT: more than the longest interval between an extremum and the next
// culmination.
constexpr double kMarginDays = 0.75;
// Where f at a culmination is farther from zero than this (radians), the
// culmination stands for the nearby extremum of f: f changes between the
// two by (d delta / dt)^2 / (2 omega^2 cos phi cos delta), about 2
// arcminutes at 78 degrees of latitude for the Moon, 0.02 radians within
// 0.3 degree of the poles.
constexpr double kExtremumMargin = 0.02;
// The extremum is looked for within this many days of its culmination.
constexpr double kExtremumReachDays = 0.2;
// The step of the derivative's central difference, days (8.6 s).
constexpr double kDerivativeStepDays = 1e-4;
// Convergence of the searches: days (under a millisecond) and radians.
constexpr double kRootToleranceDays = 1e-8;
constexpr double kExtremumToleranceDays = 1e-6;
// (A Julian day near the present resolves 40 microseconds, 2.5e-9 radians of
// hour angle: no tolerance below that can be met.)
constexpr double kHourAngleTolerance = 1e-8;
constexpr int kMaxSteps = 60;

struct Culmination {
    double tt;
    bool upper;
    HorizonState state;
};

// The culminations of one day [day, day + 1), found one after another from
// its start.
void culminations_of_day(const SkyTrack& track, double day, std::vector<Culmination>& found) {
    const double rate = track.hour_angle_rate();
    // The iterations need the hour angle alone; the whole state is made
    // only at the culmination found.
    double t = day;
    double hour_angle = SkyTrack::hour_angle(track.meridian(t));
    for (;;) {
        const bool upper = hour_angle < 0.0;
        const double target = upper ? 0.0 : kPi;
        // The crossing ahead: the hour angle's distance to the target.
        double r0 = std::remainder(hour_angle - target, kTwoPi);
        if (r0 > 0) r0 -= kTwoPi;
        double t0 = t;
        double t1 = t0 - r0 / rate;
        MeridianVector m1 = track.meridian(t1);
        double r1 = std::remainder(SkyTrack::hour_angle(m1) - target, kTwoPi);
        for (int step = 0; step < kMaxSteps && std::fabs(r1) > kHourAngleTolerance; ++step) {
            const double slope = (r1 - r0) / (t1 - t0);
            const double next = t1 - r1 / (slope > 0.5 * rate && slope < 2 * rate ? slope : rate);
            if (std::fabs(next - t1) < kRootToleranceDays) break;
            t0 = t1;
            r0 = r1;
            t1 = next;
            m1 = track.meridian(t1);
            r1 = std::remainder(SkyTrack::hour_angle(m1) - target, kTwoPi);
        }
        if (t1 >= day + 1.0) break;
        found.push_back(Culmination{t1, upper, track.horizon_state(m1)});
        // Past the crossing, to a hundredth of a turn on.
        t = t1 + 0.01 * kTwoPi / rate;
        hour_angle = SkyTrack::hour_angle(track.meridian(t));
    }
}

// The culminations of the whole days that cover [from, to], in time order.
// Each day's are found from the day's start, so that every window finds
// the same culminations to the bit, and through them the same events.
std::vector<Culmination> culminations(const SkyTrack& track, double from, double to) {
    std::vector<Culmination> found;
    const double first = std::floor(from);
    const double last = std::floor(to);
    found.reserve(static_cast<std::size_t>(2.1 * (last - first + 1.0)) + 2);
    const int days = static_cast<int>(last - first);
    for (int k = 0; k <= days; ++k) culminations_of_day(track, first + k, found);
    return found;
}

struct Point {
    double tt;
    HorizonState state;
};

// The first guess of the crossing between extrema p and q: the hour angle
// at which the declination of p meets the horizon, reached at the nominal
// rate from p.
double guess_crossing(const SkyTrack& track, const Point& p, const Point& q, bool rise,
                      const HorizonRule& limit) {
    const ObserverFrame& o = track.observer();
    const HorizonState& s = p.state;
    const double centre = limit.altitude - s.semidiameter;
    const double c = (std::sin(centre) - o.sin_latitude * s.sin_declination) /
                     (o.cos_latitude * s.cos_declination);
    if (!(c > -1.0 && c < 1.0)) return 0.5 * (p.tt + q.tt);
    const double h0 = std::acos(c);
    const double target = rise ? -h0 : h0;
    double ahead = std::remainder(target - s.hour_angle, kTwoPi);
    if (ahead < 0) ahead += kTwoPi;
    return p.tt + ahead / track.hour_angle_rate();
}

// The rises and sets across `limit` in [tt_from, tt_to), in time order,
// from the culminations that cover the span.
std::vector<HorizonEvent> crossings(const SkyTrack& track, const std::vector<Culmination>& culm,
                                    double tt_from, double tt_to, const HorizonRule& limit,
                                    bool body_limit) {
    const auto f = [&](double t) { return track.limb_height(track.meridian(t), limit).height; };
    const auto slope = [&](double t) {
        return f(t + kDerivativeStepDays) - f(t - kDerivativeStepDays);
    };
    // The breakpoints: the extrema of f. The first lies more than a fifth of
    // a day before tt_from and the last as far after tt_to (the days searched
    // reach kMarginDays beyond them), so every crossing in the window lies
    // between two of them; and as they depend on the days alone, so do the
    // crossings, to the bit.
    std::vector<Point> points;
    points.reserve(culm.size() + 2);
    for (const Culmination& c : culm) {
        const HorizonState state =
            body_limit ? c.state : track.horizon_state(track.meridian(c.tt), limit);
        if (std::fabs(state.limb_height) > kExtremumMargin) {
            points.push_back(Point{c.tt, state});
            continue;
        }
        const double a = c.tt - kExtremumReachDays;
        const double b = c.tt + kExtremumReachDays;
        const double sa = slope(a);
        const double sb = slope(b);
        if ((sa < 0) == (sb < 0)) continue;  // no extremum near: f runs on monotonically
        const auto g = [&](double t) { return ValueAndSlope{slope(t), 0.0}; };
        const double e = bracketed_root(g, a, sa, b, sb, c.tt, kExtremumToleranceDays, kMaxSteps);
        points.push_back(Point{e, track.horizon_state(track.meridian(e), limit)});
    }

    std::vector<HorizonEvent> found;
    found.reserve(culm.size() + 2);
    const auto g = [&](double t) {
        const LimbHeight s = track.limb_height(track.meridian(t), limit);
        return ValueAndSlope{s.height, s.diurnal_rate};
    };
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const Point& p = points[k];
        const Point& q = points[k + 1];
        const double fp = p.state.limb_height;
        const double fq = q.state.limb_height;
        if ((fp > 0) == (fq > 0) || q.tt <= p.tt) continue;
        const bool rise = fq > 0;
        // Crossings wholly outside the span need not be found.
        if (q.tt < tt_from || p.tt >= tt_to) continue;
        const double t =
            bracketed_root(g, p.tt, fp, q.tt, fq, guess_crossing(track, p, q, rise, limit),
                           kRootToleranceDays, kMaxSteps);
        if (t < tt_from || t >= tt_to) continue;
        const SkyPlace at = track.at(t);
        found.push_back(HorizonEvent{rise ? HorizonEvent::Kind::kRise : HorizonEvent::Kind::kSet, t,
                                     at.altitude, at.azimuth});
    }
    return found;
}

// The transits and the crossings, both in time order, merged.
std::vector<HorizonEvent> merged(const std::vector<HorizonEvent>& transits,
                                 const std::vector<HorizonEvent>& crossings) {
    std::vector<HorizonEvent> out;
    out.reserve(transits.size() + crossings.size());
    std::size_t i = 0, j = 0;
    while (i < transits.size() || j < crossings.size()) {
        if (j == crossings.size() || (i < transits.size() && transits[i].tt <= crossings[j].tt)) {
            out.push_back(transits[i++]);
        } else {
            out.push_back(crossings[j++]);
        }
    }
    return out;
}

std::vector<HorizonEvent> transits_of(const SkyTrack& track, const std::vector<Culmination>& culm,
                                      double tt_from, double tt_to) {
    std::vector<HorizonEvent> transits;
    transits.reserve(culm.size() / 2 + 1);
    for (const Culmination& c : culm) {
        if (c.upper && c.tt >= tt_from && c.tt < tt_to) {
            const SkyPlace at = track.at(c.tt);
            transits.push_back(
                HorizonEvent{HorizonEvent::Kind::kTransit, c.tt, at.altitude, at.azimuth});
        }
    }
    return transits;
}

}  // namespace

double upper_limb_height(SkyBody body, const SkyPlace& place) {
    return place.altitude + semidiameter(body_radius_km(body), place.topocentric.distance_km) -
           kHorizonAltitude;
}

HorizonEvents horizon_events(SkyBody body, double tt_from, double tt_to,
                             const ObserverFrame& observer) {
    const SkyTrack track(body, tt_from - kHorizonSearchMarginDays, tt_to + kHorizonSearchMarginDays,
                         observer);
    return horizon_events(track, tt_from, tt_to);
}

HorizonEvents horizon_events(const SkyTrack& track, double tt_from, double tt_to) {
    const HorizonRule limit = rise_set_rule(track.body());
    HorizonEvents out{{}, track.limb_height(track.meridian(tt_from)).height > 0.0};
    const std::vector<Culmination> culm =
        culminations(track, tt_from - kMarginDays, tt_to + kMarginDays);
    if (culm.empty()) return out;  // not reached: two culminations a day
    out.events = merged(transits_of(track, culm, tt_from, tt_to),
                        crossings(track, culm, tt_from, tt_to, limit, true));
    return out;
}

HorizonCrossings horizon_crossings(const SkyTrack& track, double tt_from, double tt_to,
                                   const std::vector<HorizonRule>& limits) {
    HorizonCrossings out;
    const std::vector<Culmination> culm =
        culminations(track, tt_from - kMarginDays, tt_to + kMarginDays);
    out.transits = transits_of(track, culm, tt_from, tt_to);
    out.limits.reserve(limits.size());
    for (const HorizonRule& limit : limits) {
        LimitCrossings c;
        c.limit = limit;
        c.above_at_start = track.limb_height(track.meridian(tt_from), limit).height > 0.0;
        if (!culm.empty()) c.events = crossings(track, culm, tt_from, tt_to, limit, false);
        out.limits.push_back(std::move(c));
    }
    return out;
}

}  // namespace lunari
