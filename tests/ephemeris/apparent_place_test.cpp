// SPDX-License-Identifier: MIT
// The apparent places, nutation and sidereal time against the worked
// examples of Meeus, Astronomical Algorithms (2nd ed., 1998). His Moon
// (chapter 47) is a shortened series good to about 10 arcseconds, his
// nutation IAU 1980 and his sidereal time the IAU 1982 expression; the
// tolerances allow for those and still catch a wrong sign, frame or unit.
// The comparison with the full theories at a thousand instants is
// accuracy/apparent_place_swe_test.cpp.
#include "ephemeris/apparent_place.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "ephemeris/frames/nutation.hpp"
#include "ephemeris/moon/moon_position.hpp"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegree = kPi / 180.0;
constexpr double kArcsecond = kDegree / 3600.0;

double degrees(double d, double m = 0.0, double s = 0.0) { return d + m / 60.0 + s / 3600.0; }
double hours(double h, double m, double s) { return 15.0 * degrees(h, m, s); }

// Difference of two angles in arcseconds, reduced to (-648000, 648000].
double arcsec_between(double radians, double deg) {
    return std::remainder(radians - deg * kDegree, 2.0 * kPi) / kArcsecond;
}

struct PlaceCase {
    const char* what;
    double tt;
    double longitude, latitude, distance_km, right_ascension, declination;  // degrees, km
    double angle_tolerance;                                                 // arcseconds
    double distance_tolerance;                                              // km
};

// Example 47.a (1992 April 12, 0h TD) and example 25.b (1992 October 13,
// 0h TD; the longitude and equatorial place of its VSOP87 solution, p. 169).
const PlaceCase kMoonCases[] = {
    {"Moon 1992-04-12", 2448724.5, 133.167265, -3.229126, 368409.7, 134.688470, 13.768368, 12.0,
     10.0},
};
const PlaceCase kSunCases[] = {
    {"Sun 1992-10-13", 2448908.5, degrees(199, 54, 21.818), degrees(0, 0, 0.62),
     0.99760853 * 149597870.7, hours(13, 13, 30.749), -degrees(7, 47, 1.74), 0.6, 2000.0},
};

void expect_place(const lunari::ApparentPlace& p, const PlaceCase& c) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(arcsec_between(p.longitude, c.longitude), 0.0, c.angle_tolerance);
    EXPECT_NEAR(arcsec_between(p.latitude, c.latitude), 0.0, c.angle_tolerance);
    EXPECT_NEAR(p.distance_km, c.distance_km, c.distance_tolerance);
    EXPECT_NEAR(arcsec_between(p.right_ascension, c.right_ascension), 0.0, c.angle_tolerance);
    EXPECT_NEAR(arcsec_between(p.declination, c.declination), 0.0, c.angle_tolerance);
}

TEST(ApparentPlace, MeeusExamples) {
    for (const PlaceCase& c : kMoonCases) expect_place(lunari::moon_apparent_place(c.tt), c);
    for (const PlaceCase& c : kSunCases) expect_place(lunari::sun_apparent_place(c.tt), c);
}

// The ranges the structure promises, and the equatorial place as the
// ecliptic one turned by the true obliquity, over two millennia each side.
TEST(ApparentPlace, RangesAndFrames) {
    for (double tt = 1355807.5; tt < 2817152.5; tt += 7304.77) {
        SCOPED_TRACE(tt);
        for (const lunari::ApparentPlace& p :
             {lunari::moon_apparent_place(tt), lunari::sun_apparent_place(tt)}) {
            EXPECT_GE(p.longitude, 0.0);
            EXPECT_LT(p.longitude, 2.0 * kPi);
            EXPECT_GE(p.right_ascension, 0.0);
            EXPECT_LT(p.right_ascension, 2.0 * kPi);
            const double eps = lunari::true_obliquity(tt);
            const double sin_dec = std::sin(p.latitude) * std::cos(eps) +
                                   std::cos(p.latitude) * std::sin(eps) * std::sin(p.longitude);
            EXPECT_NEAR(std::asin(sin_dec), p.declination, 1e-12);
        }
        const lunari::ApparentPlace moon = lunari::moon_apparent_place(tt);
        EXPECT_GT(moon.distance_km, 356000.0);
        EXPECT_LT(moon.distance_km, 407000.0);
        EXPECT_LT(std::fabs(moon.latitude), 5.4 * kDegree);
        EXPECT_NEAR(lunari::moon_latitude_leading(tt), moon.latitude, 60.0 * kArcsecond);
        const lunari::ApparentPlace sun = lunari::sun_apparent_place(tt);
        EXPECT_GT(sun.distance_km, 1.46e8);
        EXPECT_LT(sun.distance_km, 1.53e8);
        EXPECT_LT(std::fabs(sun.latitude), 2.0 * kArcsecond);
    }
}

// The margins the eclipses' first tests rest on (a syzygy set aside on the
// leading terms must be one the places set aside too): the leading
// latitude and distance against the apparent place, and the Sun's
// latitude, at every third syzygy of -1000..3000.
TEST(ApparentPlace, LeadingTermsWithinTheirMargins) {
    double worst_latitude = 0.0;
    double worst_distance = 0.0;
    double worst_sun = 0.0;
    for (double tt = 1355807.5; tt < 2817152.5; tt += 3 * 29.530588853 / 2) {
        const lunari::ApparentPlaces both = lunari::moon_and_sun_apparent_places(tt);
        worst_latitude = std::fmax(
            worst_latitude, std::fabs(lunari::moon_latitude_leading(tt) - both.moon.latitude));
        worst_distance = std::fmax(
            worst_distance, std::fabs(lunari::moon_distance_leading(tt) - both.moon.distance_km));
        worst_sun = std::fmax(worst_sun, std::fabs(both.sun.latitude));
    }
    RecordProperty("leading_latitude_arcsec", std::to_string(worst_latitude / kArcsecond));
    RecordProperty("leading_distance_km", std::to_string(worst_distance));
    EXPECT_LT(worst_latitude, lunari::kLeadingLatitudeMargin);
    EXPECT_LT(worst_distance, lunari::kLeadingDistanceMargin);
    EXPECT_LT(worst_sun, lunari::kSunLatitudeBound);
    std::printf("leading latitude within %.2f\", distance within %.2f km, Sun within %.3f\"\n",
                worst_latitude / kArcsecond, worst_distance, worst_sun / kArcsecond);
}

// The combined call gives the bits of the two single ones.
TEST(ApparentPlace, BothAtOnceAsEachAlone) {
    for (double tt = 1355807.5; tt < 2817152.5; tt += 73047.7) {
        const lunari::ApparentPlaces both = lunari::moon_and_sun_apparent_places(tt);
        const lunari::ApparentPlace moon = lunari::moon_apparent_place(tt);
        const lunari::ApparentPlace sun = lunari::sun_apparent_place(tt);
        for (const auto& pair : {std::make_pair(both.moon, moon), std::make_pair(both.sun, sun)}) {
            EXPECT_EQ(pair.first.longitude, pair.second.longitude);
            EXPECT_EQ(pair.first.latitude, pair.second.latitude);
            EXPECT_EQ(pair.first.distance_km, pair.second.distance_km);
            EXPECT_EQ(pair.first.right_ascension, pair.second.right_ascension);
            EXPECT_EQ(pair.first.declination, pair.second.declination);
        }
    }
}

// The sidereal time stays in [0, 2 pi) at every turn of the Earth, also
// where the reduction of a value just below a whole turn could round up.
TEST(SiderealTime, OneTurn) {
    for (double ut = 1355807.5; ut < 2817152.5; ut += 1461.37) {
        for (const double gast : {lunari::greenwich_apparent_sidereal_time(ut, ut),
                                  lunari::greenwich_mean_sidereal_time(ut, ut)}) {
            EXPECT_GE(gast, 0.0);
            EXPECT_LT(gast, 2.0 * kPi);
        }
    }
}

// Example 22.a (1987 April 10, 0h TD): IAU 1980 nutation and the Laskar
// obliquity; IAU 2000B and IAU 2006 agree with them within these tolerances.
TEST(Nutation, MeeusExample) {
    const double t = (2446895.5 - 2451545.0) / 36525.0;
    const lunari::Nutation n = lunari::nutation(t);
    EXPECT_NEAR(n.longitude / kArcsecond, -3.788, 0.01);
    EXPECT_NEAR(n.obliquity / kArcsecond, 9.443, 0.01);
    EXPECT_NEAR(lunari::true_obliquity(2446895.5) / kDegree, degrees(23, 26, 36.850), 0.05 / 3600);
}

// Example 12.a and 12.b: 1987 April 10, 0h and 19h21m UT (TT 55 s later).
TEST(SiderealTime, MeeusExamples) {
    struct Case {
        double ut;
        double mean_hours, apparent_hours;  // hours, minutes, seconds as decimal hours
    };
    const Case cases[] = {
        {2446895.5, hours(13, 10, 46.3668) / 15.0, hours(13, 10, 46.1351) / 15.0},
        {2446896.30625, hours(8, 34, 57.0896) / 15.0, -1.0},
    };
    for (const Case& c : cases) {
        const double tt = c.ut + 55.0 / 86400.0;
        EXPECT_NEAR(
            arcsec_between(lunari::greenwich_mean_sidereal_time(c.ut, tt), c.mean_hours * 15.0),
            0.0, 0.01 * 15.0);
        if (c.apparent_hours > 0.0) {
            EXPECT_NEAR(arcsec_between(lunari::greenwich_apparent_sidereal_time(c.ut, tt),
                                       c.apparent_hours * 15.0),
                        0.0, 0.01 * 15.0);
        }
    }
}

}  // namespace

namespace {

// The full precession rotation on the directions whose places follow from
// the angles alone (Capitaine et al. 2003, pi_A and Pi_A): the node of the
// ecliptic of date, the point 90 degrees past it, where the ecliptic of
// date has risen by pi_A, and the pole of J2000, tilted by pi_A towards
// that point (pi_A is negative before J2000: the other way).
TEST(EclipticOfDate, NodeAndPole) {
    for (const double t : {-30.0, -3.0, 0.5, 10.0}) {
        SCOPED_TRACE(t);
        const lunari::EclipticPrecession p = lunari::ecliptic_precession(t);
        const double tilt = std::atan2(p.sin_tilt, p.cos_tilt);
        struct Case {
            lunari::Direction d;
            double longitude, latitude;  // radians, of date
        };
        const Case cases[] = {
            {{p.cos_node, p.sin_node, 0.0}, p.shared, 0.0},
            {{-p.sin_node, p.cos_node, 0.0}, p.shared + kPi / 2.0, -tilt},
            {{0.0, 0.0, 1.0},
             p.shared + std::copysign(kPi / 2.0, tilt),
             kPi / 2.0 - std::fabs(tilt)},
        };
        for (const Case& c : cases) {
            const lunari::EclipticPlace e = lunari::ecliptic_of_date(p, c.d);
            EXPECT_NEAR(std::remainder(e.longitude - c.longitude, 2.0 * kPi), 0.0, 1e-12);
            EXPECT_NEAR(e.latitude, c.latitude, 1e-12);
        }
    }
}

}  // namespace
