// SPDX-License-Identifier: MIT
// The apparent places of the Moon and the Sun, the true obliquity and
// Greenwich apparent sidereal time against the Swiss Ephemeris.
//
// The truth: swe_calc with the compressed JPL ephemeris files (DE431),
// apparent geocentric places on the true ecliptic and equinox of date
// (default flags) and on the true equator (SEFLG_EQUATORIAL); SE_ECL_NUT for
// the true obliquity and the nutation; swe_sidtime for the sidereal time.
// Compared at the same TT, so that the two Delta T models stay out of it
// (the sidereal time at the UT1 the truth derives from that TT).
//
// Two choices of the truth's: its light-time distance is measured in the
// barycentric frame, up to 40 km from the geocentric one (the Earth moves
// 38 km while the Moon's light travels), so the distances are compared with
// its geometric distance (SEFLG_TRUEPOS) at the time the light left; and its
// sidereal time follows the IAU 2006 expression only in 1850-2050 (outside
// it switches to a long-term model of its own, 1.9 arcseconds apart at
// 2050), so the sidereal time is compared at the instants in 1850-2050.
//
// Instants: kModernCount uniform in 1900-2100 and kLongCount in -1000..3000,
// from a fixed linear congruential sequence. Each row of kGoals holds the
// largest error allowed in each span; angles in arcseconds (longitude and
// right ascension as arcs on the sky, times cos of latitude or
// declination), distances in kilometres.
//
//   lunari_apparent_place_swe_test [EPHEMERIS_DIR]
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
#include "ephemeris/apparent_place.hpp"
#include "ephemeris/frames/nutation.hpp"
#include "ephemeris/moon/moon_position.hpp"

namespace {

using swe_sampling::Goal;
using swe_sampling::kNotCompared;
using swe_sampling::Span;
using swe_sampling::truth;

constexpr double kPi = 3.141592653589793;
constexpr double kDegree = kPi / 180.0;
constexpr double kArcsecondsPerRadian = 180.0 * 3600.0 / kPi;
constexpr double kKmPerAu = 149597870.7;
constexpr int kModernCount = 2000;
constexpr int kLongCount = 500;

constexpr double kJd1900 = 2415020.5;       // 1900-01-01
constexpr double kJd2101 = 2488069.5;       // 2101-01-01
constexpr double kJdMinus1000 = 1355807.5;  // -1000-01-01 (Julian calendar)
constexpr double kJd3001 = 2817152.5;       // 3001-01-01

enum Quantity {
    kMoonLongitude,
    kMoonLatitude,
    kMoonDistance,
    kMoonRightAscension,
    kMoonDeclination,
    kSunLongitude,
    kSunLatitude,
    kSunDistance,
    kSunRightAscension,
    kSunDeclination,
    kDifferenceLongitude,
    kDifferenceLatitude,
    kTrueObliquity,
    kNutationLongitude,
    kSiderealTime,
    kLeadingLatitude,
    kQuantities
};

// Largest errors allowed (the measured figures are in the notes and printed
// by this test).
constexpr Goal kGoals[kQuantities] = {
    {"Moon longitude", "arcsec", 0.2, 2.0},
    {"Moon latitude", "arcsec", 0.1, 2.0},
    {"Moon distance", "km", 0.3, 3.0},
    {"Moon right ascension", "arcsec", 0.2, 2.0},
    {"Moon declination", "arcsec", 0.15, 2.0},
    {"Sun longitude", "arcsec", 0.2, 3.0},
    {"Sun latitude", "arcsec", 0.05, 2.0},
    {"Sun distance", "km", 50.0, 400.0},
    {"Sun right ascension", "arcsec", 0.2, 3.0},
    {"Sun declination", "arcsec", 0.2, 3.0},
    {"Moon minus Sun, longitude", "arcsec", 0.1, 2.0},
    {"Moon minus Sun, latitude", "arcsec", 0.1, 2.0},
    {"true obliquity", "arcsec", 0.002, 0.5},
    {"nutation in longitude", "arcsec", 0.002, 0.002},
    {"apparent sidereal time", "arcsec", 0.005, 0.005},
    {"Moon latitude, leading terms", "arcsec", 36.0, 36.0},
};

double arcsec_of_turn(double radians) {
    return std::remainder(radians, 2.0 * kPi) * kArcsecondsPerRadian;
}

// Errors of every quantity at tt.
void errors(double tt, double* e) {
    double x[6];
    const lunari::ApparentPlace moon = lunari::moon_apparent_place(tt);
    truth(tt, SE_MOON, 0, x);
    const double moon_truth[2] = {x[0], x[1]};
    e[kMoonLongitude] = arcsec_of_turn(moon.longitude - x[0] * kDegree) * std::cos(x[1] * kDegree);
    e[kMoonLatitude] = arcsec_of_turn(moon.latitude - x[1] * kDegree);
    const double light_time = x[2] * kKmPerAu / (299792.458 * 86400.0);
    double geometric[6];
    truth(tt - light_time, SE_MOON, SEFLG_TRUEPOS, geometric);
    e[kMoonDistance] = moon.distance_km - geometric[2] * kKmPerAu;
    e[kLeadingLatitude] = arcsec_of_turn(lunari::moon_latitude_leading(tt) - x[1] * kDegree);
    truth(tt, SE_MOON, SEFLG_EQUATORIAL, x);
    e[kMoonRightAscension] =
        arcsec_of_turn(moon.right_ascension - x[0] * kDegree) * std::cos(x[1] * kDegree);
    e[kMoonDeclination] = arcsec_of_turn(moon.declination - x[1] * kDegree);

    const lunari::ApparentPlace sun = lunari::sun_apparent_place(tt);
    truth(tt, SE_SUN, 0, x);
    e[kSunLongitude] = arcsec_of_turn(sun.longitude - x[0] * kDegree) * std::cos(x[1] * kDegree);
    e[kDifferenceLongitude] =
        arcsec_of_turn((moon.longitude - sun.longitude) - (moon_truth[0] - x[0]) * kDegree);
    e[kDifferenceLatitude] =
        arcsec_of_turn((moon.latitude - sun.latitude) - (moon_truth[1] - x[1]) * kDegree);
    e[kSunLatitude] = arcsec_of_turn(sun.latitude - x[1] * kDegree);
    e[kSunDistance] = sun.distance_km - x[2] * kKmPerAu;
    truth(tt, SE_SUN, SEFLG_EQUATORIAL, x);
    e[kSunRightAscension] =
        arcsec_of_turn(sun.right_ascension - x[0] * kDegree) * std::cos(x[1] * kDegree);
    e[kSunDeclination] = arcsec_of_turn(sun.declination - x[1] * kDegree);

    char error[256];
    swe_calc(tt, SE_ECL_NUT, 0, x, error);
    e[kTrueObliquity] = arcsec_of_turn(lunari::true_obliquity(tt) - x[0] * kDegree);
    e[kNutationLongitude] =
        arcsec_of_turn(lunari::nutation((tt - 2451545.0) / 36525.0).longitude - x[2] * kDegree);

    // The UT1 whose TT is tt, by the truth's own Delta T.
    double ut = tt - swe_deltat(tt);
    ut = tt - swe_deltat(ut);
    const double tt_of_ut = ut + swe_deltat(ut);
    constexpr double kJd1850 = 2396758.5;
    constexpr double kJd2050 = 2469807.5;
    if (tt < kJd1850 || tt > kJd2050) {
        e[kSiderealTime] = kNotCompared;
        return;
    }
    e[kSiderealTime] = arcsec_of_turn(lunari::greenwich_apparent_sidereal_time(ut, tt_of_ut) -
                                      swe_sidtime(ut) * 15.0 * kDegree);
}

bool measure_span(const Span& span, bool modern, std::uint64_t seed) {
    return swe_sampling::measure(span, modern, seed, kGoals, kQuantities, errors,
                                 "| %s | %s | %zu | %.4f | %.4f | %.4f | %.4g |\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    swe_set_ephe_path(argc > 1 ? argv[1] : "/usr/share/libswe/ephe");
    swe_fallback::Verdict verdict;
    verdict.span("1900-2100", [] {
        return measure_span(Span{"1900-2100", kJd1900, kJd2101, kModernCount}, true, 20260101u);
    });
    verdict.span("-1000..3000", [] {
        return measure_span(Span{"-1000..3000", kJdMinus1000, kJd3001, kLongCount}, false,
                            30001000u);
    });
    swe_close();
    return verdict.exit_status();
}
