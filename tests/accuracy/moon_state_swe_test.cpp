// SPDX-License-Identifier: MIT
// The Moon at an instant (moon_state_at) against the Swiss Ephemeris.
//
// The truth: swe_pheno for the phase angle, the illuminated fraction and
// the elongation; swe_calc (the compressed JPL ephemeris files, apparent
// geocentric places on the true ecliptic and equator of date) for the
// difference of the longitudes and for the right ascensions and
// declinations the bright limb's position angle is computed from (Meeus,
// Astronomical Algorithms, 2nd ed., eq. 48.5); the distance, as in
// apparent_place_swe_test, is the truth's geometric distance at the time
// the light left (its light-time distance is barycentric); the age is the
// time since the truth's own new moon, the instant at which its longitude
// difference is 0, solved by Newton's method to about ten microseconds.
// Compared at the same TT, so that the two Delta T models stay out of it.
//
// The bright limb's position angle is undefined at the exact syzygies and
// changes fast near them: it is compared where the elongation lies between
// kLimbElongationMargin and 180 degrees less that margin.
//
// Instants: kModernCount uniform in 1900-2100 and kLongCount in
// -1000..3000, from a fixed linear congruential sequence. Each quantity
// has the largest error allowed in each span (kGoals).
//
//   lunari_moon_state_swe_test [EPHEMERIS_DIR]
//
// Prints the figures (RMS, 99th percentile and largest error per quantity
// and span); exits 1 when a goal of a judged span is missed, 77 when the
// ephemeris files could serve no span (swe_fallback.hpp: a span where a
// position fell back is skipped, and named).
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "accuracy/swe_sampling.hpp"
#include "events/moon_state.hpp"
#include "time/delta_t.hpp"

namespace {

using swe_sampling::Goal;
using swe_sampling::kNotCompared;
using swe_sampling::Span;
using swe_sampling::truth;

constexpr double kPi = 3.141592653589793;
constexpr double kDegree = kPi / 180.0;
constexpr double kKmPerAu = 149597870.7;
constexpr double kSecondsPerDay = 86400.0;
constexpr int kModernCount = 10000;
constexpr int kLongCount = 1000;
constexpr double kLimbElongationMargin = 1.0;  // degrees

constexpr double kJd1900 = 2415020.5;       // 1900-01-01
constexpr double kJd2101 = 2488069.5;       // 2101-01-01
constexpr double kJdMinus1000 = 1355807.5;  // -1000-01-01 (Julian calendar)
constexpr double kJd3001 = 2817152.5;       // 3001-01-01

enum Quantity {
    kFraction,
    kPhaseAngle,
    kElongation,
    kLongitudeDifference,
    kDistance,
    kAge,
    kBrightLimb,
    kQuantities
};

// The age rests on the true new moon, whose instant carries the theories'
// own error in the longitude difference: up to about 2 arcseconds, 4
// seconds of time, in the earliest and latest centuries (see
// precise_phase.hpp); there the allowance is that of the phase instants.
constexpr Goal kGoals[kQuantities] = {
    {"illuminated fraction", "", 0.0002, 0.0002},
    {"phase angle", "deg", 0.005, 0.005},
    {"elongation", "deg", 0.005, 0.005},
    {"longitude difference", "deg", 0.005, 0.005},
    {"distance", "km", 2.0, 2.0},
    {"age", "s", 2.0, 5.0},
    {"bright limb", "deg", 0.1, 0.1},
};

double true_longitude_difference(double tt) {
    double moon[6], sun[6];
    truth(tt, SE_MOON, 0, moon);
    truth(tt, SE_SUN, 0, sun);
    return moon[0] - sun[0];
}

// The truth's new moon near `guess`.
double true_new_moon(double guess) {
    double t = guess;
    for (int step = 0; step < 20; ++step) {
        const double f = std::remainder(true_longitude_difference(t), 360.0);
        const double rate = (std::remainder(true_longitude_difference(t + 1e-5), 360.0) -
                             std::remainder(true_longitude_difference(t - 1e-5), 360.0)) /
                            2e-5;
        const double dt = f / rate;
        t -= dt;
        if (std::fabs(dt) < 1e-10) break;
    }
    return t;
}

void errors(double tt, double* e) {
    const lunari::MoonState s = lunari::moon_state_at(tt, lunari::delta_t_seconds(tt));
    double attr[20];
    char error[256];
    if (swe_pheno(tt, SE_MOON, SEFLG_SWIEPH, attr, error) < 0) swe_fallback::count_fallback();
    e[kPhaseAngle] = s.phase_angle_deg - attr[0];
    e[kFraction] = s.illuminated_fraction - attr[1];
    e[kElongation] = s.elongation_deg - attr[2];
    e[kLongitudeDifference] =
        std::remainder(s.longitude_difference_deg - true_longitude_difference(tt), 360.0);

    double moon[6], sun[6];
    truth(tt, SE_MOON, 0, moon);
    const double light_time = moon[2] * kKmPerAu / (299792.458 * kSecondsPerDay);
    double geometric[6];
    truth(tt - light_time, SE_MOON, SEFLG_TRUEPOS, geometric);
    e[kDistance] = s.distance_km - geometric[2] * kKmPerAu;

    e[kAge] = (s.age_days - (tt - true_new_moon(s.new_moon.tt))) * kSecondsPerDay;

    if (attr[2] < kLimbElongationMargin || attr[2] > 180.0 - kLimbElongationMargin) {
        e[kBrightLimb] = kNotCompared;
        return;
    }
    truth(tt, SE_MOON, SEFLG_EQUATORIAL, moon);
    truth(tt, SE_SUN, SEFLG_EQUATORIAL, sun);
    const double a = moon[0] * kDegree, d = moon[1] * kDegree;
    const double a0 = sun[0] * kDegree, d0 = sun[1] * kDegree;
    const double chi =
        std::atan2(std::cos(d0) * std::sin(a0 - a),
                   std::sin(d0) * std::cos(d) - std::cos(d0) * std::sin(d) * std::cos(a0 - a)) /
        kDegree;
    e[kBrightLimb] = std::remainder(s.bright_limb_deg - chi, 360.0);
}

bool measure_span(const Span& span, bool modern, std::uint64_t seed) {
    return swe_sampling::measure(span, modern, seed, kGoals, kQuantities, errors,
                                 "| %s | %s | %zu | %.3g | %.3g | %.3g | %.4g |\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    swe_set_ephe_path(argc > 1 ? argv[1] : "/usr/share/libswe/ephe");
    swe_fallback::Verdict verdict;
    verdict.span("1900-2100", [] {
        return measure_span(Span{"1900-2100", kJd1900, kJd2101, kModernCount}, true, 20251401u);
    });
    verdict.span("-1000..3000", [] {
        return measure_span(Span{"-1000..3000", kJdMinus1000, kJd3001, kLongCount}, false,
                            10003000u);
    });
    swe_close();
    return verdict.exit_status();
}
