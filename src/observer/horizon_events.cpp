// SPDX-License-Identifier: MIT
#include "observer/horizon_events.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

// The span searched beyond each end, days: more than the longest interval
// between an extremum and the next culmination.
constexpr double kMarginDays = 0.75;
// Where f at a culmination is farther from zero than this (radians), the
// culmination stands for the nearby extremum of f: f changes between the
// two by (d delta / dt)^2 / (2 omega^2 cos phi cos delta), about 2 arcminutes
// at 78 degrees of latitude for the Moon, 0.02 radians within 0.3 degree
// of the poles.
constexpr double kExtremumMargin = 0.02;
// The extremum is looked for within this many days of its culmination.
constexpr double kExtremumReachDays = 0.2;
// The step of the derivative's central difference, days (8.6 s).
constexpr double kDerivativeStepDays = 1e-4;
// Convergence of the searches, days and radians.
constexpr double kRootToleranceDays = 1e-8;
constexpr double kExtremumToleranceDays = 1e-6;
constexpr double kHourAngleTolerance = 1e-10;
constexpr int kMaxSteps = 60;

// The hour angle's nominal rate, radians per day.
double hour_angle_rate(SkyBody body) {
    return body == SkyBody::kMoon ? kTwoPi * (1.0 - 1.0 / 27.321661) * 1.0027379 : kTwoPi;
}

struct Culmination {
    double tt;
    bool upper;
};

// The root of g in [a, b], g(a) and g(b) of opposite signs (fa, fb), by the
// Illinois variant of regula falsi.
template <class G>
double illinois(const G& g, double a, double fa, double b, double fb, double tolerance) {
    int side = 0;
    double last = a;
    for (int step = 0; step < kMaxSteps && b - a > tolerance; ++step) {
        const double c = (a * fb - b * fa) / (fb - fa);
        if (std::fabs(c - last) < tolerance) return c;
        last = c;
        const double fc = g(c);
        if (fc == 0.0) return c;
        if ((fc < 0) == (fb < 0)) {
            b = c;
            fb = fc;
            if (side == -1) fa /= 2;
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1) fb /= 2;
            side = 1;
        }
    }
    return (a * fb - b * fa) / (fb - fa);
}

// The culminations in [from, to], in time order.
std::vector<Culmination> culminations(const SkyTrack& track, double from, double to) {
    std::vector<Culmination> found;
    const double rate = hour_angle_rate(track.body());
    double t = from;
    while (t <= to) {
        const double h = track.at(t).hour_angle;
        const bool upper = h < 0.0;
        const double target = upper ? 0.0 : kPi;
        const auto residual = [&](double x) {
            return std::remainder(track.at(x).hour_angle - target, kTwoPi);
        };
        double t0 = t;
        double r0 = std::remainder(h - target, kTwoPi);
        if (r0 > 0) r0 -= kTwoPi;  // the crossing ahead
        double t1 = t0 - r0 / rate;
        double r1 = residual(t1);
        for (int step = 0; step < kMaxSteps && std::fabs(r1) > kHourAngleTolerance; ++step) {
            const double slope = t1 != t0 ? (r1 - r0) / (t1 - t0) : rate;
            const double next = t1 - r1 / (slope > 0.5 * rate ? slope : rate);
            t0 = t1;
            r0 = r1;
            t1 = next;
            r1 = residual(t1);
        }
        if (t1 > to) break;
        found.push_back(Culmination{t1, upper});
        // Past the crossing, a hundredth of a turn on.
        t = t1 + 0.01 * kTwoPi / rate;
    }
    return found;
}

}  // namespace

double body_radius_km(SkyBody body) {
    return body == SkyBody::kMoon ? 1737.4 : kSunNominalRadiusKm;
}

double upper_limb_height(SkyBody body, const SkyPlace& place) {
    return place.altitude + semidiameter(body_radius_km(body), place.topocentric.distance_km) -
           kHorizonAltitude;
}

HorizonEvents horizon_events(SkyBody body, double tt_from, double tt_to,
                             const ObserverFrame& observer) {
    const SkyTrack track(body, tt_from - 1.0, tt_to + 1.0, observer);
    return horizon_events(track, tt_from, tt_to);
}

HorizonEvents horizon_events(const SkyTrack& track, double tt_from, double tt_to) {
    const SkyBody body = track.body();
    const auto f = [&](double t) { return upper_limb_height(body, track.at(t)); };
    const auto slope = [&](double t) {
        return f(t + kDerivativeStepDays) - f(t - kDerivativeStepDays);
    };

    HorizonEvents out{{}, f(tt_from) > 0.0};
    const double lo = tt_from - kMarginDays;
    const double hi = tt_to + kMarginDays;
    const std::vector<Culmination> culm = culminations(track, lo, hi);

    // The breakpoints: the ends and the extrema of f, with f's value.
    struct Point {
        double tt;
        double f;
    };
    std::vector<Point> points;
    points.reserve(culm.size() + 2);
    points.push_back(Point{lo, f(lo)});
    for (const Culmination& c : culm) {
        const SkyPlace at = track.at(c.tt);
        if (c.upper && c.tt >= tt_from && c.tt < tt_to) {
            out.events.push_back(
                HorizonEvent{HorizonEvent::Kind::kTransit, c.tt, at.altitude, at.azimuth});
        }
        const double fc = upper_limb_height(body, at);
        if (std::fabs(fc) > kExtremumMargin) {
            points.push_back(Point{c.tt, fc});
            continue;
        }
        const double a = c.tt - kExtremumReachDays;
        const double b = c.tt + kExtremumReachDays;
        const double sa = slope(a);
        const double sb = slope(b);
        if ((sa < 0) == (sb < 0)) continue;  // no extremum near: f runs on monotonically
        const double e = illinois(slope, a, sa, b, sb, kExtremumToleranceDays);
        points.push_back(Point{e, f(e)});
    }
    points.push_back(Point{hi, f(hi)});

    std::vector<HorizonEvent> crossings;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const Point& p = points[k];
        const Point& q = points[k + 1];
        if ((p.f > 0) == (q.f > 0) || q.tt <= p.tt) continue;
        const double t = illinois(f, p.tt, p.f, q.tt, q.f, kRootToleranceDays);
        if (t < tt_from || t >= tt_to) continue;
        const SkyPlace at = track.at(t);
        crossings.push_back(
            HorizonEvent{q.f > 0 ? HorizonEvent::Kind::kRise : HorizonEvent::Kind::kSet, t,
                         at.altitude, at.azimuth});
    }
    // Merge the transits and the crossings, both in time order.
    std::vector<HorizonEvent> merged;
    merged.reserve(out.events.size() + crossings.size());
    std::size_t i = 0, j = 0;
    while (i < out.events.size() || j < crossings.size()) {
        if (j == crossings.size() ||
            (i < out.events.size() && out.events[i].tt <= crossings[j].tt)) {
            merged.push_back(out.events[i++]);
        } else {
            merged.push_back(crossings[j++]);
        }
    }
    out.events = std::move(merged);
    return out;
}

}  // namespace lunari
