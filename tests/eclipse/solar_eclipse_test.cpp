// SPDX-License-Identifier: MIT
// solar_eclipse_at on published eclipses, and the shadow geometry on
// made-up places whose answers follow from the definitions.
#include "eclipse/solar_eclipse.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "eclipse/solar_shadow.hpp"
#include "events/precise_phase.hpp"

namespace {

using lunari::EclipseType;
using lunari::SolarEclipse;

using lunari::kSecondsPerDay;
// The catalog's lunation numbers count from the new moon of 2000 January 6;
// precise_phase_instant's from January 1900.
constexpr double kCatalogLunationOffset = 1237.0;

// The catalog's values (data/eclipses/solar_2001_2100.csv), held to the
// catalog goals: gamma 0.0003, magnitude 0.002, greatest eclipse 3 s,
// place 0.2 degree, central duration 3 s.
struct Published {
    const char* name;
    double catalog_lunation;
    double delta_t_s;
    double greatest_tt;  // Julian day
    EclipseType type;
    bool central;
    double gamma, magnitude, latitude, longitude, duration_s;
};

// Julian days of the catalog's TD of greatest eclipse.
constexpr double kJd20170821 = 2457986.5 + (18 * 3600 + 26 * 60 + 40) / kSecondsPerDay;
constexpr double kJd20230420 = 2460054.5 + (4 * 3600 + 17 * 60 + 56) / kSecondsPerDay;
constexpr double kJd20240408 = 2460408.5 + (18 * 3600 + 18 * 60 + 29) / kSecondsPerDay;
constexpr double kJd20241002 = 2460585.5 + (18 * 3600 + 46 * 60 + 13) / kSecondsPerDay;
constexpr double kJd20131103 = 2456599.5 + (12 * 3600 + 47 * 60 + 36) / kSecondsPerDay;
constexpr double kJd20140429 = 2456776.5 + (6 * 3600 + 4 * 60 + 33) / kSecondsPerDay;
constexpr double kJd20430409 = 2467348.5 + (18 * 3600 + 57 * 60 + 49) / kSecondsPerDay;
constexpr double kJd20030531 = 2452790.5 + (4 * 3600 + 9 * 60 + 22) / kSecondsPerDay;

const Published kPublished[] = {
    {"total 2017-08-21", 218, 70, kJd20170821, EclipseType::kTotal, true, 0.4367, 1.0306, 37.0,
     -87.7, 160},
    // Total at greatest eclipse, annular at both ends of the path.
    {"hybrid 2023-04-20", 288, 73, kJd20230420, EclipseType::kHybrid, true, -0.3952, 1.0132, -9.6,
     125.8, 76},
    {"total 2024-04-08", 300, 74, kJd20240408, EclipseType::kTotal, true, 0.3431, 1.0566, 25.3,
     -104.1, 268},
    {"annular 2024-10-02", 306, 74, kJd20241002, EclipseType::kAnnular, true, -0.3509, 0.9326,
     -22.0, -114.5, 445},
    // Annular at the sunrise end, total from there on.
    {"hybrid 2013-11-03", 171, 68, kJd20131103, EclipseType::kHybrid, true, 0.3272, 1.0159, 3.5,
     -11.7, 100},
    // The axis misses the Earth, the antumbra grazes it: annular, not central.
    {"non-central annular 2014-04-29", 177, 69, kJd20140429, EclipseType::kAnnular, false, -1.0000,
     0.9868, -70.6, 131.3, 0},
    {"non-central total 2043-04-09", 535, 87, kJd20430409, EclipseType::kTotal, false, 1.0031,
     1.0095, 61.3, 152.0, 0},
    // Central with gamma above Earth's polar radius: the flattening counts.
    {"central annular 2003-05-31", 42, 64, kJd20030531, EclipseType::kAnnular, true, 0.9960, 0.9384,
     66.6, -24.5, 217},
};

class PublishedEclipse : public ::testing::TestWithParam<Published> {};

TEST_P(PublishedEclipse, MatchesTheCatalog) {
    const Published& p = GetParam();
    const double new_moon =
        lunari::precise_phase_instant(p.catalog_lunation + kCatalogLunationOffset);
    SolarEclipse e{};
    ASSERT_TRUE(lunari::solar_eclipse_at(new_moon, p.delta_t_s, &e));
    EXPECT_EQ(e.type, p.type);
    EXPECT_EQ(e.central, p.central);
    EXPECT_NEAR(e.gamma, p.gamma, 3e-4);
    EXPECT_NEAR(e.magnitude, p.magnitude, 2e-3);
    EXPECT_NEAR((e.greatest_tt - p.greatest_tt) * kSecondsPerDay, 0.0, 3.0);
    EXPECT_NEAR(e.latitude_deg, p.latitude, 0.2);
    EXPECT_NEAR(std::remainder(e.longitude_deg - p.longitude, 360.0), 0.0, 0.2);
    EXPECT_NEAR(e.central_duration_s, p.duration_s, 3.0);
}

INSTANTIATE_TEST_SUITE_P(Catalog, PublishedEclipse, ::testing::ValuesIn(kPublished),
                         [](const ::testing::TestParamInfo<Published>& param) {
                             std::string name = param.param.name;
                             for (char& c : name) {
                                 if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
                             }
                             return name;
                         });

// New moons of 2024 with no solar eclipse, near the node (2024-03-10, the
// Moon 5 degrees off it) and far from it (2024-06-06): *out is untouched.
TEST(SolarEclipseAt, NoEclipseLeavesTheResultAlone) {
    for (const double catalog_lunation : {299.0, 302.0}) {
        SolarEclipse e{};
        e.gamma = 42.0;
        const double new_moon =
            lunari::precise_phase_instant(catalog_lunation + kCatalogLunationOffset);
        EXPECT_FALSE(lunari::solar_eclipse_at(new_moon, 74.0, &e)) << catalog_lunation;
        EXPECT_EQ(e.gamma, 42.0);
    }
}

// Made-up places: the Sun fixed on the equator at right ascension 0, the
// Moon in front of it at `moon_km`, y0 Earth radii north of the line and
// moving east at 0.55 Earth radii an hour; sidereal time 1 radian at the
// middle node. Greatest eclipse is at the middle node with gamma = y0; a
// central eclipse at y0 = 0 is seen where the Sun is overhead, longitude
// -1 radian, latitude 0.
lunari::SolarShadowSamples made_up(double y0, double moon_km) {
    constexpr double kSunKm = 149597870.7;
    constexpr double kEastPerHour = 0.55 * lunari::kEarthEquatorialRadiusKm;
    constexpr double kSiderealPerDay = 2.0 * 3.14159265358979323846 * 1.00273781191135448;
    lunari::SolarShadowSamples s{};
    s.middle_tt = 2451545.0;
    s.step_days = 1.5 / 24.0;
    for (int i = 0; i < lunari::kShadowNodes; ++i) {
        const double hours = (i - 2) * 1.5;
        s.sun[i][0] = kSunKm;
        s.moon[i][0] = moon_km;
        s.moon[i][1] = kEastPerHour * hours;
        s.moon[i][2] = y0 * lunari::kEarthEquatorialRadiusKm * (kSunKm - moon_km) / kSunKm;
        s.sidereal[i] = std::remainder(1.0 + kSiderealPerDay * hours / 24.0, 6.283185307179586);
    }
    return s;
}

struct MadeUp {
    double y0;
    double moon_km;
    bool eclipse;
    EclipseType type;
    bool central;
};

class MadeUpEclipse : public ::testing::TestWithParam<MadeUp> {};

TEST_P(MadeUpEclipse, FollowsTheDefinitions) {
    const MadeUp& m = GetParam();
    SolarEclipse e{};
    ASSERT_EQ(lunari::solar_eclipse_from_samples(made_up(m.y0, m.moon_km), &e), m.eclipse);
    if (!m.eclipse) return;
    EXPECT_EQ(e.type, m.type);
    EXPECT_EQ(e.central, m.central);
    EXPECT_NEAR(e.gamma, m.y0, 1e-8);  // the Sun at a finite distance: 1e-9
    EXPECT_NEAR((e.greatest_tt - 2451545.0) * kSecondsPerDay, 0.0, 1e-3);
    EXPECT_EQ(e.latitude_deg > 0.0, m.y0 > 0.0);
    if (m.y0 == 0.0) {
        EXPECT_NEAR(e.latitude_deg, 0.0, 1e-9);
        EXPECT_NEAR(e.longitude_deg, -57.29577951308232, 1e-6);
    }
    EXPECT_EQ(e.central_duration_s > 0.0, m.central);
}

INSTANTIATE_TEST_SUITE_P(
    Shadow, MadeUpEclipse,
    ::testing::Values(MadeUp{0.0, 360000.0, true, EclipseType::kTotal, true},
                      MadeUp{0.0, 400000.0, true, EclipseType::kAnnular, true},
                      MadeUp{0.5, 360000.0, true, EclipseType::kTotal, true},
                      MadeUp{-0.5, 400000.0, true, EclipseType::kAnnular, true},
                      // North of the polar radius (0.9966) but within the
                      // equatorial one: the axis misses the ellipsoid.
                      MadeUp{0.998, 400000.0, true, EclipseType::kAnnular, false},
                      MadeUp{1.2, 380000.0, true, EclipseType::kPartial, false},
                      MadeUp{-1.4, 380000.0, true, EclipseType::kPartial, false},
                      MadeUp{1.7, 380000.0, false, EclipseType::kPartial, false}));

}  // namespace
