// SPDX-License-Identifier: MIT
// The orbit's events (lunari/orbit.hpp) against the Swiss Ephemeris.
//
// The truth: swe_calc with the compressed JPL ephemeris files (DE431). The
// apsides are the extrema of its geometric geocentric distance
// (SEFLG_TRUEPOS: no light time), the nodes the zeros of its apparent
// geocentric ecliptic latitude of date (default flags), the extremes of
// declination the extrema of its apparent declination (SEFLG_EQUATORIAL).
// Each true instant is solved by Newton's method from lunari's, on the
// truth's own function (a numerical first and second derivative), to
// about a millisecond; the instants are compared in TT.
//
// Spans: twenty years at each quarter millennium from 1000 to 3000, and
// 2000-2030. Goals (the largest error allowed, and the 99th percentile's):
//   apsides: the instant 10 s (99 %) and 30 s (all); the distance 0.5 km;
//   nodes: 5 s (99 %) and 10 s (all);
//   declination: the value 0.0005 degree, the instant 5 minutes.
// Besides, the events must alternate in kind, 10 to 18 days apart: none
// missed, none found twice.
//
// Supermoons: the listing's new and full moons with --supermoons' two
// rules. The reference's mark comes from its own syzygy (swe_truth.hpp),
// its distance there and its two apsides around it; every syzygy whose
// reference closeness lies farther than 0.001 from 0.90 and 0.10 (or whose
// reference distance lies farther than 1 km from 360,000 km) must be
// marked as the reference marks it.
//
//   lunari_orbit_swe_test [EPHEMERIS_DIR]
//
// Prints the figures; exits 1 when a goal of a judged span is missed, 77
// when the ephemeris files could serve no span (swe_fallback.hpp).
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "accuracy/swe_fallback.hpp"
#include "accuracy/swe_truth.hpp"
#include "lunari/listing.hpp"
#include "lunari/orbit.hpp"

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kKmPerAu = 149597870.7;
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerYear = 365.25;

double truth(double tt, std::int32_t flags, int index) {
    double out[6];
    char error[256];
    if ((swe_calc(tt, SE_MOON, SEFLG_SWIEPH | flags, out, error) & SEFLG_SWIEPH) == 0) {
        swe_fallback::count_fallback();
    }
    return out[index];
}

double true_distance_km(double tt) { return truth(tt, SEFLG_TRUEPOS, 2) * kKmPerAu; }
double true_latitude_deg(double tt) { return truth(tt, 0, 1); }
double true_declination_deg(double tt) { return truth(tt, SEFLG_EQUATORIAL, 1); }

// Newton's method on f (a zero) from `guess`, h the difference step.
template <class F>
double newton_zero(F f, double guess, double h) {
    double t = guess;
    for (int step = 0; step < 20; ++step) {
        const double rate = (f(t + h) - f(t - h)) / (2.0 * h);
        const double dt = f(t) / rate;
        t -= dt;
        if (std::fabs(dt) < 1e-9) break;
    }
    return t;
}

// The turning point of f near `guess`: the zero of its derivative.
template <class F>
double turning_point(F f, double guess) {
    const double h = 1e-3;
    return newton_zero([&f, h](double t) { return (f(t + h) - f(t - h)) / (2.0 * h); }, guess,
                       1e-2);
}

struct Errors {
    std::vector<double> instant_s;
    std::vector<double> value;
    bool alternate = true;

    void add_spacing(double previous_tt, bool previous_upper, double tt, bool upper) {
        const double gap = tt - previous_tt;
        if (upper == previous_upper || gap < 10.0 || gap > 18.0) {
            std::printf("FAIL: events at JD %.5f and %.5f (TT): kinds %d %d, %.2f days apart\n",
                        previous_tt, tt, previous_upper, upper, gap);
            alternate = false;
        }
    }
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

// One row of the table, and whether it meets its goals (a negative goal
// is not judged).
bool report(const char* what, const char* unit, const std::vector<double>& e, double goal_99,
            double goal_max) {
    const double p50 = percentile(e, 0.5);
    const double p99 = percentile(e, 0.99);
    const double max = percentile(e, 1.0);
    char allowed_99[32] = "-";
    if (goal_99 >= 0) (void)std::snprintf(allowed_99, sizeof allowed_99, "%.4g", goal_99);
    std::printf("| %s | %s | %zu | %.4g | %.4g | %.4g | %s / %.4g |\n", what, unit, e.size(), p50,
                p99, max, allowed_99, goal_max);
    bool ok = max <= goal_max;
    if (goal_99 >= 0 && p99 > goal_99) ok = false;
    if (!ok) std::printf("FAIL: %s\n", what);
    return ok;
}

struct Window {
    lunari::Instant from, to;
    int first_year, years;
};

Window window_of(double first_year, double years) {
    const double from = kJ2000 + (first_year - 2000.0) * kDaysPerYear;
    return Window{lunari::Instant::from_tt(from).value,
                  lunari::Instant::from_tt(from + years * kDaysPerYear).value,
                  static_cast<int>(first_year), static_cast<int>(years)};
}

// The reference's distance and closeness at the syzygy near tt (lunari's
// instant): its own syzygy, its distance there and its apsides either
// side.
struct ReferenceMark {
    double distance_km;
    double closeness;
};

// The reference's apsis reached from `start` stepping a day at a time in
// `direction` (+1 or -1) until the distance turns: its distance.
double apsis_from(double start, double direction) {
    double b = start + direction;
    double fb = true_distance_km(b);
    const bool rising = fb > true_distance_km(start);
    for (int step = 0; step < 20 && (true_distance_km(b + direction) > fb) == rising; ++step) {
        b += direction;
        fb = true_distance_km(b);
    }
    return true_distance_km(turning_point(true_distance_km, b));
}

ReferenceMark reference_mark(double tt, bool full) {
    const double t = swe_truth::true_phase(tt, full ? 180.0 : 0.0);
    const double d = true_distance_km(t);
    const double before = apsis_from(t, -1.0), after = apsis_from(t, 1.0);
    const double apogee = std::fmax(before, after), perigee = std::fmin(before, after);
    return ReferenceMark{d, (apogee - d) / (apogee - perigee)};
}

bool supermoons_agree(const Window& w) {
    bool ok = true;
    int judged = 0, near_threshold = 0;
    for (const lunari::SupermoonRule rule :
         {lunari::SupermoonRule::kCloseness, lunari::SupermoonRule::kDistance}) {
        lunari::ListingRequest request;
        request.options.scale = lunari::Scale::kTerrestrial;
        request.supermoons = rule;
        request.supermoon_km = 360000.0;
        const int count = w.years * 12;
        std::vector<lunari::ListingPhase> lines(
            static_cast<std::size_t>(lunari::month_listing_capacity(count)));
        const auto n = lunari::month_listing(1, w.first_year, count, request, lines.data(),
                                             static_cast<int>(lines.size()));
        if (!n) {
            std::printf("FAIL: the listing from %d refused\n", w.first_year);
            return false;
        }
        for (int i = 0; i < n.value; ++i) {
            const lunari::ListingPhase& line = lines[static_cast<std::size_t>(i)];
            if (!line.has_distance) continue;
            const bool full = line.phase.kind == lunari::PhaseKind::kFullMoon;
            const ReferenceMark ref = reference_mark(line.phase.jd, full);
            bool super = false, micro = false, clear = true;
            if (rule == lunari::SupermoonRule::kCloseness) {
                super = ref.closeness >= 0.90;
                micro = ref.closeness <= 0.10;
                clear = std::fabs(ref.closeness - 0.90) > 0.001 &&
                        std::fabs(ref.closeness - 0.10) > 0.001;
            } else {
                super = ref.distance_km < 360000.0;
                clear = std::fabs(ref.distance_km - 360000.0) > 1.0;
            }
            if (!clear) {
                ++near_threshold;
                continue;
            }
            ++judged;
            if (line.supermoon != super || line.micromoon != micro) {
                std::printf(
                    "FAIL: syzygy at JD %.5f (TT): marked %d %d, the reference %d %d "
                    "(closeness %.5f, %.3f km)\n",
                    line.phase.jd, line.supermoon, line.micromoon, super, micro, ref.closeness,
                    ref.distance_km);
                ok = false;
            }
        }
    }
    std::printf("supermoons: %d marks judged, %d near a threshold not judged: %s\n", judged,
                near_threshold, ok ? "all agree" : "DISAGREE");
    return ok;
}

bool measure(const Window& w) {
    Errors apsides, nodes, declination;
    {
        const auto found = lunari::apsides(w.from, w.to).value;
        for (std::size_t i = 0; i < found.size(); ++i) {
            const lunari::Apsis& a = found[i];
            const double t = turning_point(true_distance_km, a.time.tt());
            apsides.instant_s.push_back(std::fabs(a.time.tt() - t) * kSecondsPerDay);
            apsides.value.push_back(std::fabs(a.distance_km - true_distance_km(t)));
            if (i > 0) {
                apsides.add_spacing(found[i - 1].time.tt(),
                                    found[i - 1].kind == lunari::Apsis::Kind::kApogee, a.time.tt(),
                                    a.kind == lunari::Apsis::Kind::kApogee);
            }
        }
    }
    {
        const auto found = lunari::nodes(w.from, w.to).value;
        for (std::size_t i = 0; i < found.size(); ++i) {
            const lunari::NodeCrossing& n = found[i];
            const double t = newton_zero(true_latitude_deg, n.time.tt(), 1e-4);
            nodes.instant_s.push_back(std::fabs(n.time.tt() - t) * kSecondsPerDay);
            const bool rising = true_latitude_deg(t + 0.01) > true_latitude_deg(t - 0.01);
            if (rising != (n.kind == lunari::NodeCrossing::Kind::kAscending)) {
                std::printf("FAIL: node at JD %.5f of the wrong kind\n", n.time.tt());
                nodes.alternate = false;
            }
            if (i > 0) {
                nodes.add_spacing(found[i - 1].time.tt(),
                                  found[i - 1].kind == lunari::NodeCrossing::Kind::kAscending,
                                  n.time.tt(), n.kind == lunari::NodeCrossing::Kind::kAscending);
            }
        }
    }
    {
        const auto found = lunari::declination_extremes(w.from, w.to).value;
        for (std::size_t i = 0; i < found.size(); ++i) {
            const lunari::DeclinationExtreme& d = found[i];
            const double t = turning_point(true_declination_deg, d.time.tt());
            declination.instant_s.push_back(std::fabs(d.time.tt() - t) * kSecondsPerDay);
            declination.value.push_back(std::fabs(d.declination_deg - true_declination_deg(t)));
            if (i > 0) {
                declination.add_spacing(
                    found[i - 1].time.tt(),
                    found[i - 1].kind == lunari::DeclinationExtreme::Kind::kNorthern, d.time.tt(),
                    d.kind == lunari::DeclinationExtreme::Kind::kNorthern);
            }
        }
    }
    std::printf(
        "| quantity | unit | n | median | 99 %% | max | allowed (99 %% / max) |\n"
        "|---|---|---|---|---|---|---|\n");
    bool ok = apsides.alternate && nodes.alternate && declination.alternate;
    ok = supermoons_agree(w) && ok;
    ok = report("apsis instant", "s", apsides.instant_s, 10.0, 30.0) && ok;
    ok = report("apsis distance", "km", apsides.value, -1.0, 0.5) && ok;
    ok = report("node instant", "s", nodes.instant_s, 5.0, 10.0) && ok;
    ok = report("declination extreme instant", "s", declination.instant_s, -1.0, 300.0) && ok;
    ok = report("declination extreme value", "deg", declination.value, -1.0, 0.0005) && ok;
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    swe_set_ephe_path(argc > 1 ? argv[1] : "/usr/share/libswe/ephe");
    swe_fallback::Verdict verdict;
    static const struct {
        const char* name;
        double first_year, years;
    } kSpans[] = {
        {"2000-2030", 2000.0, 30.0}, {"1000-1020", 1000.0, 20.0}, {"1250-1270", 1250.0, 20.0},
        {"1500-1520", 1500.0, 20.0}, {"1750-1770", 1750.0, 20.0}, {"2250-2270", 2250.0, 20.0},
        {"2500-2520", 2500.0, 20.0}, {"2750-2770", 2750.0, 20.0}, {"2980-3000", 2980.0, 20.0},
    };
    for (const auto& span : kSpans) {
        std::printf("\n%s\n", span.name);
        verdict.span(span.name,
                     [&span] { return measure(window_of(span.first_year, span.years)); });
    }
    swe_close();
    return verdict.exit_status();
}
