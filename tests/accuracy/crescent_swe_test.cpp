// SPDX-License-Identifier: MIT
// The first crescent's figures against the Swiss Ephemeris.
//
// At each evening's best time as lunari finds it, the Swiss Ephemeris'
// apparent places of the Moon and the Sun (SEFLG_SWIEPH, true equator of
// date), topocentric (SEFLG_TOPOCTR) and geocentric, turned to the place's
// horizon by swe_azalt (the true, airless altitude), with lunari's Delta T
// given to it (swe_set_delta_t_userdef) so that both turn the Earth alike;
// the conjunction is the truth's new moon (swe_truth::true_phase). From
// these the reference's ARCL, ARCV, DAZ, W, q and V, by the same
// definitions (crescent_criteria).
//
// Places from 34 S to 52 N, every new moon of 2020-2030 and its evenings.
// Goals (printed with the measured figures):
//   altitudes and azimuths of both bodies   0.003 degree
//   ARCL, ARCV, DAZ (geocentric and topocentric)  0.003 degree
//   W                                        0.001 arc minute
//   the age                                  1 s
//   Yallop's q                               0.001
//   Odeh's V                                 0.01
//   every evening whose q lies farther than 0.002 from a zone's edge (V
//   farther than 0.02) in the zone the reference gives.
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "crescent/crescent_criteria.hpp"
#include "lunari/crescent.hpp"
#include "swe_fallback.hpp"
#include "swe_truth.hpp"

namespace {

constexpr double kDegree = 3.141592653589793 / 180.0;
constexpr double kKmPerAu = 149597870.7;
constexpr double kMoonRadiusKm = 1737.4;

struct PlaceCase {
    const char* name;
    double latitude, longitude, height;
};

constexpr PlaceCase kPlaces[] = {
    {"Mecca", 21.4225, 39.8262, 277},    {"Jakarta", -6.2, 106.85, 8},
    {"London", 51.48, 0.0, 45},          {"Cape Town", -33.92, 18.42, 10},
    {"Los Angeles", 34.05, -118.25, 90},
};

struct Body {
    double altitude, azimuth;  // degrees; azimuth from north through east
    double ra, dec, distance_km;
};

bool body_at(double tt, double ut, int planet, bool topocentric, const PlaceCase& p, Body* b) {
    double x[6];
    char error[256];
    const int want = SEFLG_SWIEPH | SEFLG_EQUATORIAL | (topocentric ? SEFLG_TOPOCTR : 0);
    const int flags = swe_calc(tt, planet, want, x, error);
    if (flags < 0 || (flags & SEFLG_SWIEPH) == 0) swe_fallback::count_fallback();
    double geopos[3] = {p.longitude, p.latitude, p.height};
    double xin[3] = {x[0], x[1], x[2]};
    double xaz[3];
    swe_azalt(ut, SE_EQU2HOR, geopos, 0, 10, xin, xaz);
    b->altitude = xaz[1];
    b->azimuth = std::fmod(xaz[0] + 180.0, 360.0);
    b->ra = x[0];
    b->dec = x[1];
    b->distance_km = x[2] * kKmPerAu;
    return true;
}

double arc(const Body& a, const Body& b) {
    const double ax = std::cos(a.dec * kDegree) * std::cos(a.ra * kDegree);
    const double ay = std::cos(a.dec * kDegree) * std::sin(a.ra * kDegree);
    const double az = std::sin(a.dec * kDegree);
    const double bx = std::cos(b.dec * kDegree) * std::cos(b.ra * kDegree);
    const double by = std::cos(b.dec * kDegree) * std::sin(b.ra * kDegree);
    const double bz = std::sin(b.dec * kDegree);
    const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), ax * bx + ay * by + az * bz) /
           kDegree;
}

double signed_gap(double a, double b) {
    double d = std::remainder(a - b, 360.0);
    if (d <= -180.0) d += 360.0;
    return d;
}

struct Worst {
    double place = 0, arc = 0, width = 0, age = 0, q = 0, v = 0;
    int evenings = 0, zones = 0, zones_wrong = 0;
};

bool far_from(double value, const double* edges, int n, double margin) {
    for (int i = 0; i < n; ++i) {
        if (std::fabs(value - edges[i]) <= margin) return false;
    }
    return true;
}

bool judge_place(const PlaceCase& p, Worst& all) {
    const lunari::Place place{p.latitude, p.longitude, p.height};
    const auto from = lunari::Instant::from_utc(2020, 1, 1, 0, 0, 0).value;
    const auto to = lunari::Instant::from_utc(2031, 1, 1, 0, 0, 0).value;
    const auto evenings = lunari::crescent_evenings(from, to, place);
    if (!evenings) {
        std::printf("FAIL: %s: crescent_evenings status %d\n", p.name,
                    static_cast<int>(evenings.status));
        return false;
    }
    swe_set_topo(p.longitude, p.latitude, p.height);
    Worst w;
    for (const lunari::CrescentEvening& e : evenings.value) {
        if (e.state != lunari::CrescentState::kJudged) continue;
        const double tt = e.best_time.tt();
        const double ut = e.best_time.ut();
        swe_set_delta_t_userdef((tt - ut));
        Body moon_t, sun_t, moon_g, sun_g;
        body_at(tt, ut, SE_MOON, true, p, &moon_t);
        body_at(tt, ut, SE_SUN, true, p, &sun_t);
        body_at(tt, ut, SE_MOON, false, p, &moon_g);
        body_at(tt, ut, SE_SUN, false, p, &sun_g);
        const int truth_fallbacks = swe_truth::g_fallbacks;
        const double conjunction = swe_truth::true_phase(e.conjunction.tt(), 0.0);
        if (swe_truth::g_fallbacks != truth_fallbacks) swe_fallback::count_fallback();
        const double arcl_t = arc(moon_t, sun_t);
        const double arcl_g = arc(moon_g, sun_g);
        const double arcv_t = moon_t.altitude - sun_t.altitude;
        const double arcv_g = moon_g.altitude - sun_g.altitude;
        const double sd_arcmin = std::asin(kMoonRadiusKm / moon_t.distance_km) / kDegree * 60.0;
        const double width = sd_arcmin * (1.0 - std::cos(arcl_t * kDegree));
        const double q = lunari::yallop_q(arcv_g, width);
        const double v = lunari::odeh_v(arcv_t, width);
        const double places[] = {
            e.moon_altitude_deg - moon_t.altitude,
            e.sun_altitude_deg - sun_t.altitude,
            signed_gap(e.moon_azimuth_deg, moon_t.azimuth),
            signed_gap(e.sun_azimuth_deg, sun_t.azimuth),
        };
        for (double d : places) w.place = std::max(w.place, std::fabs(d));
        const double arcs[] = {
            e.arcl_topocentric_deg - arcl_t,
            e.arcl_geocentric_deg - arcl_g,
            e.arcv_topocentric_deg - arcv_t,
            e.arcv_geocentric_deg - arcv_g,
            signed_gap(e.daz_topocentric_deg, signed_gap(sun_t.azimuth, moon_t.azimuth)),
            signed_gap(e.daz_geocentric_deg, signed_gap(sun_g.azimuth, moon_g.azimuth)),
        };
        for (double d : arcs) w.arc = std::max(w.arc, std::fabs(d));
        w.width = std::max(w.width, std::fabs(e.width_arcmin - width));
        w.age = std::max(w.age, std::fabs(e.age_h - (tt - conjunction) * 24.0) * 3600.0);
        w.q = std::max(w.q, std::fabs(e.yallop_q - q));
        w.v = std::max(w.v, std::fabs(e.odeh_v - v));
        ++w.evenings;
        constexpr double kYallopEdges[] = {0.216, -0.014, -0.160, -0.232, -0.293};
        constexpr double kOdehEdges[] = {5.65, 2.00, -0.96};
        if (far_from(e.yallop_q, kYallopEdges, 5, 0.002)) {
            ++w.zones;
            if (e.yallop_zone != lunari::yallop_zone(q)) ++w.zones_wrong;
        }
        if (far_from(e.odeh_v, kOdehEdges, 3, 0.02)) {
            ++w.zones;
            if (e.odeh_zone != lunari::odeh_zone(v)) ++w.zones_wrong;
        }
    }
    std::printf(
        "%-12s %4d evenings: places %.5f deg, arcs %.5f deg, W %.6f', age %.3f s, q %.6f, "
        "V %.5f, zones %d of %d as the reference\n",
        p.name, w.evenings, w.place, w.arc, w.width, w.age, w.q, w.v, w.zones - w.zones_wrong,
        w.zones);
    all.place = std::max(all.place, w.place);
    all.arc = std::max(all.arc, w.arc);
    all.width = std::max(all.width, w.width);
    all.age = std::max(all.age, w.age);
    all.q = std::max(all.q, w.q);
    all.v = std::max(all.v, w.v);
    all.evenings += w.evenings;
    return w.evenings > 100 && w.place <= 0.003 && w.arc <= 0.003 && w.width <= 0.001 &&
           w.age <= 1.0 && w.q <= 0.001 && w.v <= 0.01 && w.zones_wrong == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) swe_set_ephe_path(argv[1]);
    swe_fallback::Verdict verdict;
    Worst all;
    for (const PlaceCase& p : kPlaces) {
        verdict.span(p.name, [&] { return judge_place(p, all); });
    }
    std::printf(
        "all %d evenings: places %.5f deg (goal 0.003), arcs %.5f deg (0.003), W %.6f' (0.001), "
        "age %.3f s (1), q %.6f (0.001), V %.5f (0.01)\n",
        all.evenings, all.place, all.arc, all.width, all.age, all.q, all.v);
    swe_close();
    return verdict.exit_status();
}
