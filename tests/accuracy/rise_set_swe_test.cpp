// SPDX-License-Identifier: MIT
// Moonrise, transit and moonset against the Swiss Ephemeris, in the same
// convention: swe_rise_trans_true_hor for the upper limb at -34' geometric
// (SE_BIT_NO_REFRACTION, topocentric), transits by SE_CALC_MTRANSIT, with
// the Swiss Ephemeris given lunari's Delta T at each event (so that both
// turn the Earth alike and the figures measure the places and the search).
// The altitudes and azimuths come from swe_calc_ut (SEFLG_TOPOCTR) and
// swe_azalt, without refraction.
//
// Places of every band of latitude up to 78 degrees north and south: one
// month of each year of 1980-2024 (a different month each year) at three
// of them, a season at the rest; the Sun at three places, a season each. Each of
// lunari's events is matched to the Swiss Ephemeris' event of that kind
// next after it minus two hours; each of the truth's events, walked
// through the span, to one of lunari's within an hour: the unmatched ones
// are missing or extra events.
//
// Goals (printed with the measured figures):
//   events within 1 s           99.9 %
//   every event                 within 2 s
//   where the Moon skims the horizon, 0.5" and 1" of its altitude in
//   place of 1 s and 2 s: the tolerance of an event is the larger of the
//   time and the angle divided by the altitude's rate at the event;
//   azimuth at rise and set     0.01 degree (reported apart where the
//                               tolerance in time is widened: there the
//                               azimuth moves fast for the altitude)
//   altitude at transit         0.005 degree
//   azimuth and altitude at random instants 0.003 degree
//   below 60 degrees of latitude every event found; above, at most 0.5 %
//   missing or extra.
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "accuracy/swe_fallback.hpp"
#include "observer/horizon_events.hpp"
#include "time/delta_t.hpp"

namespace {

constexpr double kDegree = 3.141592653589793 / 180.0;
constexpr double kJd1980 = 2444239.5;  // 1980-01-01 0h
constexpr double kJd2025 = 2460676.5;  // 2025-01-01 0h
constexpr double kSecond = 1.0 / 86400.0;

struct PlaceCase {
    const char* name;
    double latitude, longitude, height;
    double from, to;  // TT Julian days
};

// The whole span at three places; three months (one season) at the others.
std::vector<PlaceCase> places() {
    std::vector<PlaceCase> p = {
        {"Berlin 52.5N", 52.52, 13.40, 0, kJd1980, kJd2025},
        {"Tromso 69.6N", 69.65, 18.96, 0, kJd1980, kJd2025},
        {"Quito 0.2S", -0.18, -78.47, 2850, kJd1980, kJd2025},
    };
    const struct {
        const char* name;
        double lat, lon, h;
    } others[] = {
        {"78N", 78.22, 15.65, 0},   {"-78S", -77.85, 166.67, 0}, {"65N", 65.0, -147.7, 0},
        {"-65S", -65.0, -64.0, 0},  {"61N", 61.0, 10.0, 0},      {"-45S", -45.87, 170.5, 0},
        {"35N", 35.68, 139.69, 40}, {"-34S", -33.87, 151.21, 0}, {"20N", 19.43, -99.13, 2240},
        {"-20S", -20.0, 57.5, 0},   {"5N", 5.0, -52.0, 0},       {"40N", 40.71, -74.0, 0},
    };
    int k = 0;
    for (const auto& o : others) {
        // A different season and year for each.
        const double from = kJd1980 + 365.25 * (3 * k + 1) + 91.3 * (k % 4);
        p.push_back({o.name, o.lat, o.lon, o.h, from, from + 91.3});
        ++k;
    }
    return p;
}

double our_ut(double tt) { return tt - lunari::delta_t_seconds(tt) / 86400.0; }

// The Swiss Ephemeris' next event of `kind` after jd_ut, with Delta T set
// to lunari's at `tt`. 0 when it finds none.
double swe_event(int body, double jd_ut, int kind, double tt, const double geopos[3]) {
    swe_set_delta_t_userdef(lunari::delta_t_seconds(tt) / 86400.0);
    double tret = 0.0;
    char error[256];
    int flags = kind;
    if (kind != SE_CALC_MTRANSIT) flags |= SE_BIT_NO_REFRACTION;
    const int r =
        swe_rise_trans_true_hor(jd_ut, body, nullptr, SEFLG_SWIEPH, flags,
                                const_cast<double*>(geopos), 0.0, 0.0, -34.0 / 60.0, &tret, error);
    if (r == ERR) swe_fallback::count_fallback();  // -2: circumpolar, no event
    return r == 0 ? tret : 0.0;
}

// The Swiss Ephemeris' topocentric altitude and azimuth (north through
// east), degrees, without refraction.
void swe_horizontal(int body, double jd_ut, const double geopos[3], double* altitude,
                    double* azimuth) {
    double x[6], az[3];
    char error[256];
    const int r =
        swe_calc_ut(jd_ut, body, SEFLG_SWIEPH | SEFLG_TOPOCTR | SEFLG_EQUATORIAL, x, error);
    if (r < 0 || (r & SEFLG_SWIEPH) == 0) swe_fallback::count_fallback();
    swe_azalt(jd_ut, SE_EQU2HOR, const_cast<double*>(geopos), 0.0, 10.0, x, az);
    *azimuth = std::fmod(az[0] + 180.0, 360.0);
    *altitude = az[1];
}

struct Tally {
    long events = 0, within_1s = 0, beyond_goal = 0, missing = 0, extra = 0;
    long high_events = 0, high_missing = 0, high_extra = 0;  // above 60 degrees
    double worst_s = 0, worst_scaled = 0;                    // worst error, and error / tolerance
    double worst_azimuth = 0, worst_transit_altitude = 0, worst_instant = 0;
    double worst_skimming_azimuth = 0;  // where the tolerance in time is widened
    std::vector<double> errors_s;

    // Adds a judged place's figures.
    void add(const Tally& o) {
        events += o.events;
        within_1s += o.within_1s;
        beyond_goal += o.beyond_goal;
        missing += o.missing;
        extra += o.extra;
        high_events += o.high_events;
        high_missing += o.high_missing;
        high_extra += o.high_extra;
        worst_s = std::max(worst_s, o.worst_s);
        worst_scaled = std::max(worst_scaled, o.worst_scaled);
        worst_azimuth = std::max(worst_azimuth, o.worst_azimuth);
        worst_transit_altitude = std::max(worst_transit_altitude, o.worst_transit_altitude);
        worst_instant = std::max(worst_instant, o.worst_instant);
        worst_skimming_azimuth = std::max(worst_skimming_azimuth, o.worst_skimming_azimuth);
        errors_s.insert(errors_s.end(), o.errors_s.begin(), o.errors_s.end());
    }
};

double angle_difference(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

void measure(lunari::SkyBody body, const PlaceCase& pc, Tally& t) {
    const int se_body = body == lunari::SkyBody::kMoon ? SE_MOON : SE_SUN;
    const lunari::Place place{pc.latitude, pc.longitude, pc.height};
    const lunari::ObserverFrame o = lunari::observer_frame(place);
    const double geopos[3] = {pc.longitude, pc.latitude, pc.height};
    swe_set_topo(pc.longitude, pc.latitude, pc.height);
    const bool high = std::fabs(pc.latitude) > 60.0;
    long place_missing = 0, place_extra = 0, place_events = 0;
    double place_worst = 0;

    // A month at a time, as the command asks: over a span of years one
    // month of each year, a different month each year.
    std::vector<double> starts;
    if (pc.to - pc.from > 366.0) {
        for (int y = 0; pc.from + 365.25 * y < pc.to; ++y) {
            const double start = pc.from + 365.25 * y + 30.44 * (y % 12);
            if (start + 30.0 <= pc.to) starts.push_back(start);
        }
    } else {
        for (double from = pc.from; from < pc.to; from += 30.0) starts.push_back(from);
    }
    for (const double from : starts) {
        const double to = std::min(from + 30.0, pc.to);
        const lunari::SkyTrack track(body, from - lunari::kHorizonSearchMarginDays,
                                     to + lunari::kHorizonSearchMarginDays, o);
        const lunari::HorizonEvents found = lunari::horizon_events(track, from, to);
        std::vector<double> ours[3];
        for (const lunari::HorizonEvent& e : found.events) {
            const int k = static_cast<int>(e.kind);
            const int kind = k == 0 ? SE_CALC_RISE : k == 1 ? SE_CALC_MTRANSIT : SE_CALC_SET;
            const double ut = our_ut(e.tt);
            ours[k].push_back(ut);
            const double truth = swe_event(se_body, ut - 2.0 / 24.0, kind, e.tt, geopos);
            if (truth == 0.0 || std::fabs(truth - ut) > 1.0 / 24.0) {
                ++place_extra;
                continue;
            }
            ++place_events;
            const double error_s = std::fabs(ut - truth) * 86400.0;
            double tolerance_s = 1.0;
            if (k != 1) {
                // The altitude's rate at the event, arcseconds per second.
                const double dt = 10.0 * kSecond;
                const double rate =
                    std::fabs(lunari::upper_limb_height(body, track.at(e.tt + dt)) -
                              lunari::upper_limb_height(body, track.at(e.tt - dt))) /
                    (2.0 * 10.0) / kDegree * 3600.0;
                tolerance_s = std::max(1.0, 0.5 / rate);
            }
            t.errors_s.push_back(error_s);
            if (error_s <= tolerance_s) ++t.within_1s;
            if (error_s > 2.0 * tolerance_s) {
                ++t.beyond_goal;
                std::printf("  %s: %s at UT %.6f off by %.2f s (tolerance %.2f s)\n", pc.name,
                            k == 0   ? "rise"
                            : k == 1 ? "transit"
                                     : "set",
                            ut, error_s, tolerance_s);
            }
            t.worst_scaled = std::max(t.worst_scaled, error_s / tolerance_s);
            t.worst_s = std::max(t.worst_s, error_s);
            place_worst = std::max(place_worst, error_s);
            double alt, az;
            swe_horizontal(se_body, truth, geopos, &alt, &az);
            if (k == 1) {
                t.worst_transit_altitude =
                    std::max(t.worst_transit_altitude, std::fabs(e.altitude / kDegree - alt));
            } else if (tolerance_s > 1.0) {
                t.worst_skimming_azimuth =
                    std::max(t.worst_skimming_azimuth, angle_difference(e.azimuth / kDegree, az));
            } else {
                t.worst_azimuth =
                    std::max(t.worst_azimuth, angle_difference(e.azimuth / kDegree, az));
            }
            // The place at an instant between this event and the next.
            const double mid = e.tt + 0.2;
            const lunari::SkyPlace s = body == lunari::SkyBody::kMoon
                                           ? lunari::moon_sky_place(mid, our_ut(mid), o)
                                           : lunari::sun_sky_place(mid, our_ut(mid), o);
            swe_set_delta_t_userdef(lunari::delta_t_seconds(mid) / 86400.0);
            swe_horizontal(se_body, our_ut(mid), geopos, &alt, &az);
            t.worst_instant =
                std::max({t.worst_instant, std::fabs(s.altitude / kDegree - alt),
                          angle_difference(s.azimuth / kDegree, az) * std::cos(alt * kDegree)});
        }
        // The truth's rises and sets walked through the month: each must
        // be one of ours.
        for (int k : {0, 2}) {
            const int kind = k == 0 ? SE_CALC_RISE : SE_CALC_SET;
            double ut = our_ut(from);
            const double end = our_ut(to);
            for (;;) {
                const double truth =
                    swe_event(se_body, ut, kind, from + (ut - our_ut(from)), geopos);
                if (truth == 0.0 || truth >= end) break;
                const bool matched = std::any_of(ours[k].begin(), ours[k].end(), [&](double u) {
                    return std::fabs(u - truth) < 1.0 / 24.0;
                });
                if (!matched) {
                    ++place_missing;
                    std::printf("  %s: the truth's %s at UT %.6f not found\n", pc.name,
                                k == 0 ? "rise" : "set", truth);
                }
                ut = truth + 60.0 * kSecond;
            }
        }
    }
    t.events += place_events;
    t.missing += place_missing;
    t.extra += place_extra;
    if (high) {
        t.high_events += place_events;
        t.high_missing += place_missing;
        t.high_extra += place_extra;
    }
    std::printf("%-14s %8.1f days %6ld events, worst %.3f s, missing %ld, extra %ld\n", pc.name,
                pc.to - pc.from, place_events, place_worst, place_missing, place_extra);
}

}  // namespace

int main(int argc, char* argv[]) {
    swe_set_ephe_path(argc > 1 ? argv[1] : "/usr/share/libswe/ephe");
    // Each place is a span of the one Verdict: one during which the Swiss
    // Ephemeris fell back is skipped and named, so that it cannot hide the
    // others; the goals are judged over the places judged.
    swe_fallback::Verdict verdict;
    Tally t;
    const auto judge = [&](lunari::SkyBody body, const PlaceCase& pc) {
        Tally place;
        if (verdict.span(pc.name, [&] {
                measure(body, pc, place);
                return true;
            })) {
            t.add(place);
        }
    };
    std::printf("The Moon\n");
    for (const PlaceCase& pc : places()) judge(lunari::SkyBody::kMoon, pc);
    // The Sun, the same search: three places, a season each.
    std::printf("The Sun\n");
    const std::vector<PlaceCase> all = places();
    for (std::size_t k : {0u, 1u, 5u}) judge(lunari::SkyBody::kSun, all[k]);
    swe_set_delta_t_userdef(SE_DELTAT_AUTOMATIC);
    swe_close();
    if (!verdict.any_judged()) return verdict.exit_status();
    std::sort(t.errors_s.begin(), t.errors_s.end());
    const auto quantile = [&](double q) {
        return t.errors_s.empty() ? 0.0
                                  : t.errors_s[static_cast<std::size_t>(
                                        q * static_cast<double>(t.errors_s.size() - 1))];
    };
    const double share =
        t.events ? 100.0 * static_cast<double>(t.within_1s) / static_cast<double>(t.events) : 0.0;
    const double high_share = t.high_events
                                  ? 100.0 * static_cast<double>(t.high_missing + t.high_extra) /
                                        static_cast<double>(t.high_events)
                                  : 0.0;
    std::printf("events compared: %ld; median %.3f s, 99.9 %% %.3f s, worst %.3f s\n", t.events,
                quantile(0.5), quantile(0.999), t.worst_s);
    std::printf("%-44s %12s %12s\n", "what", "measured", "goal");
    std::printf("%-44s %11.3f%% %11s\n", "events within 1 s (or 0.5\")", share, ">= 99.9%");
    std::printf("%-44s %12.3f %12s\n", "worst error / tolerance of 1 s (or 0.5\")", t.worst_scaled,
                "<= 2");
    std::printf("%-44s %12.5f %12s\n", "azimuth at rise and set, degrees", t.worst_azimuth,
                "<= 0.01");
    std::printf("%-44s %12.5f %12s\n", "  where the Moon skims the horizon, degrees",
                t.worst_skimming_azimuth, "(reported)");
    std::printf("%-44s %12.5f %12s\n", "altitude at transit, degrees", t.worst_transit_altitude,
                "<= 0.005");
    std::printf("%-44s %12.5f %12s\n", "altitude and azimuth at instants, degrees", t.worst_instant,
                "<= 0.003");
    std::printf("%-44s %12ld %12s\n", "missing or extra below 60 degrees",
                t.missing + t.extra - t.high_missing - t.high_extra, "0");
    std::printf("%-44s %11.3f%% %11s\n", "missing or extra above 60 degrees", high_share,
                "<= 0.5%");
    const bool ok = share >= 99.9 && t.beyond_goal == 0 && t.worst_azimuth <= 0.01 &&
                    t.worst_transit_altitude <= 0.005 && t.worst_instant <= 0.003 &&
                    t.missing + t.extra - t.high_missing - t.high_extra == 0 && high_share <= 0.5;
    std::printf("%s\n", ok ? "every goal met" : "GOALS MISSED");
    verdict.span("the goals over the places judged", [&] { return ok; });
    return verdict.exit_status();
}
