// SPDX-License-Identifier: MIT
// Eclipses without an ephemeris: the saros numbers of every eclipse in the
// catalog of 2001-2100, the shadow rules' names, and the shadow's geometry
// on a Moon of steady motion.
#include "eclipse/eclipse.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "eclipse/lunar_eclipse.hpp"
#include "eclipse/saros.hpp"
#include "eclipse/syzygy_eclipse.hpp"
#include "support/eclipse_catalog.hpp"

namespace {

const std::string kData = LUNARI_TEST_DATA "/eclipses/";
constexpr double kNewMoonOf2000 = 2451550.26;  // JD (TT) of the new moon of 2000 January 6
constexpr double kSynodicMonth = 29.530588853;
constexpr double kLunationOf2000 = 1237;

TEST(Saros, EverySolarEclipseOfTheCatalog) {
    const auto eclipses = support::catalog_solar_eclipses(kData + "solar_2001_2100.csv");
    ASSERT_EQ(eclipses.size(), 224u);
    for (const auto& e : eclipses) {
        const double k = e.lunation + kLunationOf2000;
        EXPECT_TRUE(lunari::may_eclipse(k)) << e.year << "-" << e.month << "-" << e.day;
        EXPECT_EQ(lunari::saros_series(k), e.saros) << e.year << "-" << e.month << "-" << e.day;
    }
}

TEST(Saros, EveryLunarEclipseOfTheCatalog) {
    const auto eclipses = support::catalog_lunar_eclipses(kData + "lunar_2001_2100.csv");
    ASSERT_EQ(eclipses.size(), 230u);
    for (const auto& e : eclipses) {
        // The lunation whose full moon it is: half a month after its new moon.
        const double lunation = std::nearbyint((e.ut_jd - kNewMoonOf2000) / kSynodicMonth - 0.5);
        const double k = lunation + kLunationOf2000 + 0.5;
        EXPECT_TRUE(lunari::may_eclipse(k)) << e.year << "-" << e.month << "-" << e.day;
        EXPECT_EQ(lunari::saros_series(k), e.saros) << e.year << "-" << e.month << "-" << e.day;
    }
}

TEST(ShadowRule, Names) {
    // (The command reads the names through its option table: the
    // --shadow-rule rows of the end-to-end cases.)
    struct Case {
        const char* name;
        lunari::ShadowRule rule;
    };
    const Case cases[] = {{"danjon", lunari::ShadowRule::kDanjon},
                          {"chauvenet", lunari::ShadowRule::kChauvenet}};
    for (const Case& c : cases) EXPECT_STREQ(lunari::shadow_rule_name(c.rule), c.name);
}

// The shadow geometry on a Moon that moves at a steady rate along a small
// circle of declination `latitude` through the antisolar point, at fixed
// distances: there sigma is known exactly, cos sigma = cos b cos(w t), so
// are greatest eclipse, gamma, the magnitudes and every contact.
constexpr double kFullMoon = 2460000.5;
constexpr double kRate = 0.2299;  // radians a day, about the Moon's motion against the Sun
constexpr double kMoonKm = 384400.0;
constexpr double kSunKm = 149597870.7;
double g_latitude = 0;

lunari::ShadowPlaces steady_places(double tt) {
    return lunari::ShadowPlaces{
        3.141592653589793 + kRate * (tt - kFullMoon), g_latitude, kMoonKm, 0, 0, kSunKm};
}

struct Radii {
    double penumbra, umbra, moon, parallax;
};

Radii radii_of(lunari::ShadowRule rule) {
    const double pm = std::asin(6378.137 / kMoonKm), ps = std::asin(6378.137 / kSunKm);
    const double ss = std::asin(std::sin(959.63 / 206264.80624709636));  // 1 au
    const double sm = std::asin(0.2724880 * 6378.137 / kMoonKm);
    if (rule == lunari::ShadowRule::kDanjon) {
        return Radii{1.01 * pm + ss + ps, 1.01 * pm - ss + ps, sm, pm};
    }
    return Radii{1.02 * (0.998340 * pm + ss + ps), 1.02 * (0.998340 * pm - ss + ps), sm, pm};
}

TEST(LunarEclipse, SteadyMotionThroughTheShadow) {
    struct Case {
        double latitude_deg;
        lunari::ShadowRule rule;
        lunari::EclipseType type;
    };
    const Case cases[] = {
        {0.10, lunari::ShadowRule::kDanjon, lunari::EclipseType::kTotal},
        {-0.30, lunari::ShadowRule::kChauvenet, lunari::EclipseType::kTotal},
        {0.75, lunari::ShadowRule::kDanjon, lunari::EclipseType::kPartial},
        {-1.20, lunari::ShadowRule::kDanjon, lunari::EclipseType::kPenumbral},
        {1.20, lunari::ShadowRule::kChauvenet, lunari::EclipseType::kPenumbral},
    };
    for (const Case& c : cases) {
        g_latitude = c.latitude_deg * 0.017453292519943295;
        const double b = std::fabs(g_latitude);
        const Radii r = radii_of(c.rule);
        lunari::LunarEclipse e{};
        // Started half an hour off the full moon, as the true syzygy may be.
        ASSERT_TRUE(lunari::lunar_eclipse_with(kFullMoon + 0.02, c.rule, steady_places, &e))
            << c.latitude_deg;
        EXPECT_EQ(e.type, c.type) << c.latitude_deg;
        EXPECT_NEAR((e.greatest_tt - kFullMoon) * 86400, 0, 0.5) << c.latitude_deg;
        EXPECT_NEAR(e.gamma, std::copysign(std::sin(b) / std::sin(r.parallax), g_latitude), 1e-6);
        EXPECT_NEAR(e.umbral_magnitude, (r.umbra + r.moon - b) / (2 * r.moon), 1e-6);
        EXPECT_NEAR(e.penumbral_magnitude, (r.penumbra + r.moon - b) / (2 * r.moon), 1e-6);
        // Contact radius R: cos R = cos b cos(w t).
        auto duration = [b](double radius) {
            return radius <= b ? 0.0
                               : 2 * std::acos(std::cos(radius) / std::cos(b)) / kRate * 86400;
        };
        EXPECT_NEAR(e.penumbral_duration_s, duration(r.penumbra + r.moon), 3) << c.latitude_deg;
        EXPECT_NEAR(e.partial_duration_s, duration(r.umbra + r.moon), 3) << c.latitude_deg;
        EXPECT_NEAR(e.total_duration_s, duration(r.umbra - r.moon), 3) << c.latitude_deg;
    }
}

TEST(LunarEclipse, ClearOfThePenumbra) {
    for (double latitude_deg : {1.6, -1.7, 3.0}) {
        g_latitude = latitude_deg * 0.017453292519943295;
        lunari::LunarEclipse e{};
        EXPECT_FALSE(lunari::lunar_eclipse_with(kFullMoon, lunari::ShadowRule::kChauvenet,
                                                steady_places, &e))
            << latitude_deg;
    }
}

}  // namespace
