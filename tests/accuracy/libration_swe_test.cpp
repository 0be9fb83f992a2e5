// SPDX-License-Identifier: MIT
// The librations and the axis' position angle of the Moon at an instant
// (lunari::moon_at, geocentric; lunari::moon_sky, topocentric) against
// the same formulas (Meeus, Astronomical Algorithms, chapter 53, as
// orbit/libration.hpp writes them; the formulas themselves are held to
// the chapter's worked example by tests/orbit/libration_test.cpp) computed
// on the Swiss Ephemeris' apparent Moon: its apparent ecliptic longitude
// and latitude and right ascension of date (default flags, DE431 files),
// its nutation in longitude and true obliquity (SE_ECL_NUT), and with
// SEFLG_TOPOCTR for a place.
//
// Goal: every value within 0.001 degree, over 1900-2100 (an instant every
// 9.1 days and some hours) and a year at each of 1000, 1500, 2500, 3000,
// geocentric; topocentric at three places over 2000-2030.
//
//   lunari_libration_swe_test [EPHEMERIS_DIR]
//
// Prints the largest errors; exits 1 when a goal of a judged span is
// missed, 77 when the ephemeris files could serve no span
// (swe_fallback.hpp).
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "accuracy/swe_fallback.hpp"
#include "lunari/moon.hpp"
#include "lunari/observer.hpp"
#include "orbit/libration.hpp"

namespace {

constexpr double kDegree = 3.141592653589793 / 180.0;
constexpr double kGoalDeg = 0.001;

struct Truth {
    double lambda, beta, alpha;  // degrees
};

Truth reference(double tt, std::int32_t extra) {
    double ecl[6], equ[6];
    char error[256];
    if ((swe_calc(tt, SE_MOON, SEFLG_SWIEPH | extra, ecl, error) & SEFLG_SWIEPH) == 0 ||
        (swe_calc(tt, SE_MOON, SEFLG_SWIEPH | SEFLG_EQUATORIAL | extra, equ, error) &
         SEFLG_SWIEPH) == 0) {
        swe_fallback::count_fallback();
    }
    return Truth{ecl[0], ecl[1], equ[0]};
}

lunari::Libration reference_libration(double tt, std::int32_t extra) {
    const Truth m = reference(tt, extra);
    double nut[6];
    char error[256];
    swe_calc(tt, SE_ECL_NUT, 0, nut, error);
    return lunari::moon_libration(tt, m.lambda * kDegree, m.beta * kDegree, m.alpha * kDegree,
                                  nut[2] * kDegree, nut[0] * kDegree);
}

struct Worst {
    double l = 0, b = 0, p = 0;
    void take(double l_deg, double b_deg, double p_deg, const lunari::Libration& truth) {
        l = std::max(l, std::fabs(l_deg - truth.longitude_deg));
        b = std::max(b, std::fabs(b_deg - truth.latitude_deg));
        p = std::max(p, std::fabs(p_deg - truth.axis_position_angle_deg));
    }
    bool report(const char* what) const {
        std::printf("  %-12s worst: longitude %.6f, latitude %.6f, axis %.6f degrees\n", what, l, b,
                    p);
        return l <= kGoalDeg && b <= kGoalDeg && p <= kGoalDeg;
    }
};

bool geocentric(double from_tt, double to_tt, double step_days) {
    Worst worst;
    for (double tt = from_tt; tt < to_tt; tt += step_days) {
        const lunari::Result<lunari::Instant> at = lunari::Instant::from_tt(tt);
        const lunari::Result<lunari::Moon> moon = lunari::moon_at(at.value);
        if (!moon) {
            std::printf("FAIL: moon_at refused %.5f\n", tt);
            return false;
        }
        const lunari::Moon& m = moon.value;
        worst.take(m.libration_longitude_deg, m.libration_latitude_deg, m.axis_position_angle_deg,
                   reference_libration(tt, 0));
    }
    return worst.report("geocentric");
}

bool topocentric(double from_tt, double to_tt, double step_days) {
    const lunari::Place places[] = {
        {52.52, 13.40, 34.0}, {-33.87, 151.21, 58.0}, {19.82, -155.47, 4200.0}};
    Worst worst;
    for (const lunari::Place& place : places) {
        swe_set_topo(place.longitude_deg, place.latitude_deg, place.height_m);
        for (double tt = from_tt; tt < to_tt; tt += step_days) {
            const lunari::Instant at = lunari::Instant::from_tt(tt).value;
            const lunari::Instant day_end = lunari::Instant::from_tt(tt + 1.0).value;
            const lunari::Result<lunari::MoonSky> sky = lunari::moon_sky(at, place, at, day_end);
            if (!sky) {
                std::printf("FAIL: moon_sky refused %.5f\n", tt);
                return false;
            }
            const lunari::MoonSky& s = sky.value;
            worst.take(s.libration_longitude_deg, s.libration_latitude_deg,
                       s.axis_position_angle_deg, reference_libration(tt, SEFLG_TOPOCTR));
        }
    }
    return worst.report("topocentric");
}

}  // namespace

int main(int argc, char* argv[]) {
    char path[] = "/usr/share/libswe/ephe";
    swe_set_ephe_path(argc > 1 ? argv[1] : path);
    swe_fallback::Verdict verdict;
    struct Span {
        const char* name;
        double from, to, step;
    };
    const Span spans[] = {
        {"1900-2100", 2415020.5, 2488069.5, 9.137}, {"1000", 2086307.5, 2086672.5, 1.37},
        {"1500", 2268923.5, 2269288.5, 1.37},       {"2500", 2634166.5, 2634531.5, 1.37},
        {"3000", 2816787.5, 2817152.5, 1.37},
    };
    for (const Span& span : spans) {
        std::printf("%s\n", span.name);
        verdict.span(span.name, [&span] { return geocentric(span.from, span.to, span.step); });
    }
    std::printf("2000-2030, three places\n");
    verdict.span("topocentric 2000-2030", [] { return topocentric(2451544.5, 2462502.5, 13.71); });
    swe_close();
    return verdict.exit_status();
}
