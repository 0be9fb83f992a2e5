// SPDX-License-Identifier: MIT
// Sunrise, noon, sunset and the twilights of sun_events against the Swiss
// Ephemeris in the same convention: swe_rise_trans_true_hor with
// SE_BIT_NO_REFRACTION, the upper limb at -34' (the Swiss Ephemeris' Sun
// is 1,392,000 km across, lunari's almanac radius 696,000 km), the centre
// (SE_BIT_DISC_CENTER) at -6, -12 and -18 degrees, noon by
// SE_CALC_MTRANSIT; the Swiss Ephemeris given lunari's Delta T at each
// event, so that both turn the Earth alike. Altitudes and azimuths from
// swe_calc_ut (SEFLG_TOPOCTR) and swe_azalt, without refraction.
//
// The year 2025 at Berlin, Tromso and Quito, and a year at 78.2 N. Each of
// lunari's events is matched to the reference's event of its kind next
// after it minus two hours; each of the reference's events, walked through
// the year, to one of lunari's within an hour: the unmatched ones are
// missing or extra events.
//
// Goals (printed with the measured figures):
//   events within 0.5 s        99.9 %
//   every event                within 1 s
//   where the Sun grazes its limit, 0.5" and 1" of its altitude in place
//   of 0.5 s and 1 s: an event's tolerance is the larger of the time and
//   the angle over the altitude's rate at the event;
//   azimuth at sunrise and sunset  0.01 degree (where the tolerance in time
//                              is not widened)
//   altitude at noon           0.005 degree
//   no event missing or extra.
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "accuracy/swe_fallback.hpp"
#include "lunari/sun.hpp"
#include "time/delta_t.hpp"

namespace {

constexpr double kSecond = 1.0 / 86400.0;
constexpr double kArcsecondDeg = 1.0 / 3600.0;

struct PlaceCase {
    const char* name;
    lunari::Place place;
    double from, to;  // TT Julian days
};

double our_ut(double tt) { return tt - lunari::delta_t_seconds(tt) / 86400.0; }

struct Rule {
    int flags;
    double altitude_deg;
};

Rule rule_of(const lunari::SunEvent& e) {
    int kind = e.kind == lunari::SunEvent::Kind::kRise  ? SE_CALC_RISE
               : e.kind == lunari::SunEvent::Kind::kSet ? SE_CALC_SET
                                                        : SE_CALC_MTRANSIT;
    switch (e.limit) {
        case lunari::HorizonLimit::kRiseSet:
            return {kind == SE_CALC_MTRANSIT ? kind : kind | SE_BIT_NO_REFRACTION, -34.0 / 60.0};
        case lunari::HorizonLimit::kCivil:
            return {kind | SE_BIT_NO_REFRACTION | SE_BIT_DISC_CENTER, -6.0};
        case lunari::HorizonLimit::kNautical:
            return {kind | SE_BIT_NO_REFRACTION | SE_BIT_DISC_CENTER, -12.0};
        case lunari::HorizonLimit::kAstronomical:
            return {kind | SE_BIT_NO_REFRACTION | SE_BIT_DISC_CENTER, -18.0};
    }
    return {kind, 0.0};
}

// The reference's next event of the rule after jd_ut (UT), 0 when none.
double swe_event(double jd_ut, const Rule& rule, const double geopos[3]) {
    swe_set_delta_t_userdef(lunari::delta_t_seconds(jd_ut) / 86400.0);
    double tret = 0.0;
    char error[256];
    const int r = swe_rise_trans_true_hor(jd_ut, SE_SUN, nullptr, SEFLG_SWIEPH, rule.flags,
                                          const_cast<double*>(geopos), 0.0, 0.0, rule.altitude_deg,
                                          &tret, error);
    if (r == ERR) swe_fallback::count_fallback();
    return r == 0 ? tret : 0.0;
}

void swe_horizontal(double jd_ut, const double geopos[3], double* altitude, double* azimuth) {
    swe_set_delta_t_userdef(lunari::delta_t_seconds(jd_ut) / 86400.0);
    double x[6], az[3];
    char error[256];
    const int r =
        swe_calc_ut(jd_ut, SE_SUN, SEFLG_SWIEPH | SEFLG_TOPOCTR | SEFLG_EQUATORIAL, x, error);
    if (r < 0 || (r & SEFLG_SWIEPH) == 0) swe_fallback::count_fallback();
    swe_azalt(jd_ut, SE_EQU2HOR, const_cast<double*>(geopos), 0.0, 10.0, x, az);
    *azimuth = std::fmod(az[0] + 180.0, 360.0);
    *altitude = az[1];
}

bool judge(const PlaceCase& c) {
    const double geopos[3] = {c.place.longitude_deg, c.place.latitude_deg, c.place.height_m};
    swe_set_topo(geopos[0], geopos[1], geopos[2]);
    const auto found = lunari::sun_events(lunari::Instant::from_tt(c.from).value,
                                          lunari::Instant::from_tt(c.to).value, c.place);
    if (!found) {
        std::printf("%s: sun_events failed\n", c.name);
        return false;
    }
    long events = 0, within = 0, beyond = 0, extra = 0, missing = 0;
    double worst_s = 0, worst_scaled = 0, worst_azimuth = 0, worst_noon = 0;
    for (const lunari::SunEvent& e : found.value.events) {
        ++events;
        const Rule rule = rule_of(e);
        const double ut = our_ut(e.time.tt());
        const double truth = swe_event(ut - 2.0 / 24.0, rule, geopos);
        if (truth == 0.0 || std::fabs(truth - ut) > 1.0 / 24.0) {
            ++extra;
            continue;
        }
        const double error_s = std::fabs(ut - truth) / kSecond;
        // The altitude's rate at the event, degrees a second.
        double a0, a1, z;
        swe_horizontal(truth - 30 * kSecond, geopos, &a0, &z);
        swe_horizontal(truth + 30 * kSecond, geopos, &a1, &z);
        const double rate = std::fabs(a1 - a0) / 60.0;
        const bool crossing = e.kind != lunari::SunEvent::Kind::kTransit;
        const double tolerance =
            crossing ? std::max(0.5, 0.5 * kArcsecondDeg / std::max(rate, 1e-12)) : 0.5;
        if (error_s <= tolerance) ++within;
        if (error_s > 2.0 * tolerance) ++beyond;
        worst_s = std::max(worst_s, error_s);
        worst_scaled = std::max(worst_scaled, error_s / tolerance);
        double altitude, azimuth;
        swe_horizontal(truth, geopos, &altitude, &azimuth);
        if (crossing && e.limit == lunari::HorizonLimit::kRiseSet && tolerance == 0.5) {
            const double d = std::fabs(std::remainder(azimuth - e.azimuth_deg, 360.0));
            worst_azimuth = std::max(worst_azimuth, d);
        }
        if (!crossing) worst_noon = std::max(worst_noon, std::fabs(altitude - e.altitude_deg));
    }
    // The reference's events, walked through the span, each matched to one
    // of lunari's of its kind within an hour.
    const lunari::SunEvent::Kind kinds[] = {lunari::SunEvent::Kind::kRise,
                                            lunari::SunEvent::Kind::kTransit,
                                            lunari::SunEvent::Kind::kSet};
    const lunari::HorizonLimit limits[] = {
        lunari::HorizonLimit::kRiseSet, lunari::HorizonLimit::kCivil,
        lunari::HorizonLimit::kNautical, lunari::HorizonLimit::kAstronomical};
    for (const auto kind : kinds) {
        for (const auto limit : limits) {
            if (kind == lunari::SunEvent::Kind::kTransit &&
                limit != lunari::HorizonLimit::kRiseSet) {
                continue;
            }
            lunari::SunEvent probe;
            probe.kind = kind;
            probe.limit = limit;
            const Rule rule = rule_of(probe);
            const double end = our_ut(c.to);
            for (double t = our_ut(c.from);;) {
                const double truth = swe_event(t, rule, geopos);
                if (truth == 0.0 || truth >= end) {
                    if (truth == 0.0) t += 1.0;  // none in reach: a polar day or night
                    if (truth >= end || t >= end) break;
                    continue;
                }
                const bool matched =
                    std::any_of(found.value.events.begin(), found.value.events.end(),
                                [&](const lunari::SunEvent& e) {
                                    return e.kind == kind && e.limit == limit &&
                                           std::fabs(our_ut(e.time.tt()) - truth) < 1.0 / 24.0;
                                });
                if (!matched) ++missing;
                t = truth + 60 * kSecond;
            }
        }
    }
    const double share = events > 0 ? static_cast<double>(within) / static_cast<double>(events) : 0;
    std::printf(
        "%s: %ld events; %.2f %% within 0.5 s (or 0.5\"), worst %.3f s (%.2f of its tolerance); "
        "azimuth within %.5f deg, noon altitude within %.5f deg; %ld missing, %ld extra\n",
        c.name, events, 100.0 * share, worst_s, worst_scaled, worst_azimuth, worst_noon, missing,
        extra);
    return share >= 0.999 && beyond == 0 && worst_azimuth <= 0.01 && worst_noon <= 0.005 &&
           missing == 0 && extra == 0;
}

}  // namespace

int main(int argc, char** argv) {
    swe_set_ephe_path(argc > 1 ? argv[1] : const_cast<char*>("/usr/share/libswe/ephe"));
    const double y2025 = 2460676.5, y2026 = 2461041.5;
    const PlaceCase cases[] = {
        {"Berlin 52.5N 2025", {52.52, 13.40, 34.0}, y2025, y2026},
        {"Tromso 69.6N 2025", {69.65, 18.96, 0.0}, y2025, y2026},
        {"Quito 0.2S 2025", {-0.18, -78.47, 2850.0}, y2025, y2026},
        {"Longyearbyen 78.2N 2025", {78.22, 15.65, 0.0}, y2025, y2026},
    };
    swe_fallback::Verdict verdict;
    for (const PlaceCase& c : cases) verdict.span(c.name, [&] { return judge(c); });
    swe_close();
    return verdict.exit_status();
}
