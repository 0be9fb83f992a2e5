// SPDX-License-Identifier: MIT
// Eclipses seen from a place: the type, the contacts, the magnitude, the
// obscuration, the visibility and the risings and settings within an
// eclipse: in the track, beside it, on the far side of the Earth, an
// eclipse in progress at sunrise, a Moon that sets during the eclipse.
// The instants are held to a second of those measured against the Swiss
// Ephemeris (tests/accuracy/local_eclipse_swe_test.cpp), so that a change
// shows; Dallas' totality from 13:40 CDT is the one published for it.
#include "eclipse/local_eclipse.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "astronomical_constants.hpp"
#include "eclipse/syzygy_eclipse.hpp"
#include "time/delta_t.hpp"

namespace {

using lunari::kSecondsPerDay;

constexpr double kLunationEpoch = 2415020.76;  // about the new moon of k = 0
constexpr double kSynodicMonth = 29.530588853;

// The eclipse of the syzygy nearest TT Julian day jd: a new moon when
// `solar`, else a full moon.
lunari::SyzygyEclipse eclipse_near(double jd, bool solar) {
    double k = std::nearbyint((jd - kLunationEpoch) / kSynodicMonth - (solar ? 0.0 : 0.5));
    if (!solar) k += 0.5;
    return lunari::syzygy_eclipse(k, lunari::ShadowRule::kDanjon, std::nan(""));
}

lunari::ObserverFrame site(double latitude_deg, double longitude_deg, double height_m) {
    return lunari::observer_frame(lunari::Place{latitude_deg, longitude_deg, height_m});
}

// Seconds of UT into the day of TT Julian day tt.
double ut_seconds(double tt, double delta_t_s) {
    const double ut = tt - delta_t_s / kSecondsPerDay + 0.5;
    return (ut - std::floor(ut)) * kSecondsPerDay;
}

double hms(int h, int m, double s) { return h * 3600.0 + m * 60.0 + s; }

struct SolarCase {
    const char* what;
    double jd;
    double latitude, longitude, height;
    bool eclipsed;
    lunari::EclipseType type;
    bool visible;
    double c1, c2, c3, c4;          // UT seconds of the day; < 0 when absent or not checked
    double magnitude, obscuration;  // < 0: not checked
    // With the Sun down at maximum and the eclipse seen: the magnitude at
    // the visible maximum (sunrise or sunset); < 0 where there is none.
    double visible_magnitude = -1;
};

TEST(LocalSolarEclipse, PublishedPlacesAndTheFarSide) {
    using T = lunari::EclipseType;
    const SolarCase cases[] = {
        // 2024 April 8 at Dallas: totality 18:40:43 to 18:44:35 UT.
        {"Dallas 2024", 2460409.26, 32.7767, -96.7970, 131, true, T::kTotal, true, hms(17, 23, 19),
         hms(18, 40, 43), hms(18, 44, 35), hms(20, 2, 42), 1.0153, 1.0},
        // New York, beside the track: partial, 0.90 of the diameter.
        {"New York 2024", 2460409.26, 40.7128, -74.0060, 10, true, T::kPartial, true,
         hms(18, 10, 37), -1, -1, hms(20, 36, 24), 0.9109, 0.8995},
        // Sydney, on the night side: through a transparent Earth the discs
        // still meet; never visible.
        {"Sydney 2024", 2460409.26, -33.87, 151.21, 0, true, T::kPartial, false, -1, -1, -1, -1, -1,
         -1},
        // 2023 October 14 at Albuquerque: annular from 16:34:33 UT.
        {"Albuquerque 2023", 2460232.2, 35.0844, -106.6504, 1619, true, T::kAnnular, true,
         hms(15, 13, 15), hms(16, 34, 33), hms(16, 39, 23), hms(18, 9, 27), 0.9708, 0.8973},
        // 2025 September 21 at Sydney: the maximum with the Sun 11.7 degrees
        // down; only the minutes after sunrise are seen, 0.08 of the diameter.
        {"Sydney 2025", 2460940.3, -33.87, 151.21, 0, true, T::kPartial, true, hms(17, 58, 28), -1,
         -1, hms(19, 50, 51), 0.6437, 0.5451, 0.0824},
        // 2022 October 25 seen from New York: no eclipse at all.
        {"New York 2022", 2459877.96, 40.7128, -74.0060, 10, false, T::kPartial, false, -1, -1, -1,
         -1, -1, -1},
    };
    for (const SolarCase& c : cases) {
        SCOPED_TRACE(c.what);
        const lunari::SyzygyEclipse e = eclipse_near(c.jd, true);
        ASSERT_TRUE(e.found && e.body == lunari::EclipseBody::kSolar);
        const double dt = lunari::delta_t_seconds(e.greatest_tt);
        const lunari::LocalSolarEclipse l = lunari::local_solar_eclipse(
            e.solar, e.solar_samples, site(c.latitude, c.longitude, c.height));
        ASSERT_EQ(l.eclipsed, c.eclipsed);
        EXPECT_EQ(l.visible, c.visible);
        if (!c.eclipsed) {
            EXPECT_TRUE(std::isnan(l.c1.tt));
            continue;
        }
        EXPECT_EQ(l.type, c.type);
        const bool central = c.type != T::kPartial;
        EXPECT_EQ(std::isnan(l.c2.tt), !central);
        EXPECT_EQ(std::isnan(l.c3.tt), !central);
        const lunari::LocalContact* contacts[4] = {&l.c1, &l.c2, &l.c3, &l.c4};
        const double expected[4] = {c.c1, c.c2, c.c3, c.c4};
        for (int i = 0; i < 4; ++i) {
            if (expected[i] < 0) continue;
            EXPECT_NEAR(ut_seconds(contacts[i]->tt, dt), expected[i], 1.0) << "c" << i + 1;
        }
        EXPECT_LT(l.c1.tt, l.maximum.tt);
        EXPECT_LT(l.maximum.tt, l.c4.tt);
        if (central) {
            EXPECT_LT(l.c2.tt, l.maximum.tt);
            EXPECT_LT(l.maximum.tt, l.c3.tt);
        }
        if (c.magnitude >= 0) {
            EXPECT_NEAR(l.magnitude, c.magnitude, 1e-4);
            EXPECT_NEAR(l.obscuration, c.obscuration, 1e-4);
        }
        EXPECT_EQ(l.magnitude > 1, c.type == T::kTotal);
        EXPECT_EQ(std::isnan(l.visible_maximum.tt), c.visible_magnitude < 0);
        if (c.visible_magnitude >= 0) {
            EXPECT_NEAR(l.visible_magnitude, c.visible_magnitude, 1e-4);
            EXPECT_LT(l.visible_magnitude, l.magnitude);
            EXPECT_LT(l.visible_obscuration, l.obscuration);
            EXPECT_EQ(l.visible_maximum.tt, l.sunrise_tt);
        }
    }
}

// 2021 June 10 at Washington: the eclipse is in progress at sunrise
// (09:42 UT), the Sun below the horizon at c1 and up at c4.
TEST(LocalSolarEclipse, InProgressAtSunrise) {
    const lunari::SyzygyEclipse e = eclipse_near(2459376.0, true);
    ASSERT_TRUE(e.found && e.body == lunari::EclipseBody::kSolar);
    const double dt = lunari::delta_t_seconds(e.greatest_tt);
    const lunari::LocalSolarEclipse l =
        lunari::local_solar_eclipse(e.solar, e.solar_samples, site(38.9072, -77.0369, 20));
    ASSERT_TRUE(l.eclipsed);
    EXPECT_TRUE(l.visible);
    EXPECT_LT(l.c1.altitude, 0.0);
    EXPECT_GT(l.c4.altitude, 0.0);
    ASSERT_FALSE(std::isnan(l.sunrise_tt));
    EXPECT_TRUE(std::isnan(l.sunset_tt));
    EXPECT_GT(l.sunrise_tt, l.c1.tt);
    EXPECT_LT(l.sunrise_tt, l.c4.tt);
    EXPECT_NEAR(ut_seconds(l.sunrise_tt, dt), hms(9, 42, 23), 30.0);
    // The maximum comes before sunrise: the place sees the most at sunrise.
    EXPECT_LT(l.maximum.altitude, 0.0);
    EXPECT_EQ(l.visible_maximum.tt, l.sunrise_tt);
    EXPECT_GT(l.visible_magnitude, 0.0);
    EXPECT_LT(l.visible_magnitude, l.magnitude);
}

// 2022 November 8 from New York: the Moon sets during the eclipse, after
// totality's end (u3) and before u4; from London, at midday, it is never up.
TEST(LocalLunarEclipse, MoonsetDuringTheEclipse) {
    const lunari::SyzygyEclipse e = eclipse_near(2459891.9, false);
    ASSERT_TRUE(e.found && e.body == lunari::EclipseBody::kLunar);
    const lunari::LocalLunarEclipse ny =
        lunari::local_lunar_eclipse(e.lunar, e.lunar_samples, site(40.7128, -74.0060, 10));
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(std::isnan(ny.contacts[i].tt)) << i;
    EXPECT_EQ(ny.contacts[3].tt, e.lunar.greatest_tt);
    EXPECT_TRUE(ny.visible);
    ASSERT_FALSE(std::isnan(ny.moonset_tt));
    EXPECT_TRUE(std::isnan(ny.moonrise_tt));
    EXPECT_GT(ny.moonset_tt, ny.contacts[3].tt);
    EXPECT_LT(ny.moonset_tt, ny.contacts[5].tt);
    EXPECT_GT(ny.contacts[1].altitude, 0.0);
    EXPECT_LT(ny.contacts[5].altitude, 0.0);

    // Where the Moon is down throughout: London, midday.
    const lunari::LocalLunarEclipse london =
        lunari::local_lunar_eclipse(e.lunar, e.lunar_samples, site(51.5074, -0.1278, 20));
    EXPECT_FALSE(london.visible);
    for (int i = 0; i < 7; ++i) EXPECT_LT(london.contacts[i].altitude, 0.0) << i;
}

// A penumbral eclipse is judged from P1 to P4, an umbral one from U1 to
// U4: 2024 March 25 has no umbral contacts.
TEST(LocalLunarEclipse, PenumbralContactsOnly) {
    const lunari::SyzygyEclipse e = eclipse_near(2460394.8, false);
    ASSERT_TRUE(e.found && e.body == lunari::EclipseBody::kLunar);
    const double dt = lunari::delta_t_seconds(e.greatest_tt);
    const lunari::LocalLunarEclipse l =
        lunari::local_lunar_eclipse(e.lunar, e.lunar_samples, site(32.7767, -96.7970, 131));
    EXPECT_FALSE(std::isnan(l.contacts[0].tt));
    EXPECT_TRUE(std::isnan(l.contacts[1].tt));
    EXPECT_TRUE(std::isnan(l.contacts[2].tt));
    EXPECT_TRUE(std::isnan(l.contacts[4].tt));
    EXPECT_TRUE(std::isnan(l.contacts[5].tt));
    EXPECT_FALSE(std::isnan(l.contacts[6].tt));
    EXPECT_NEAR(ut_seconds(l.contacts[0].tt, dt), hms(4, 53, 17), 2.0);
    EXPECT_TRUE(l.visible);
}

}  // namespace
