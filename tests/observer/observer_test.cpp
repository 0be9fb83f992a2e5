// SPDX-License-Identifier: MIT
// The observer: the place on the ellipsoid, the horizon, the parallax and
// the refraction against Meeus's worked examples (Astronomical Algorithms,
// 2nd ed.); the interpolated track against direct evaluation of the
// theories; the search for rises, transits and sets by its own rules at
// the latitudes where searches fail. The comparison with the Swiss
// Ephemeris is accuracy/rise_set_swe_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ephemeris/apparent_place.hpp"
#include "observer/horizon_events.hpp"
#include "time/delta_t.hpp"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegree = kPi / 180.0;
constexpr double kArcsecond = kDegree / 3600.0;

double ut_of(double tt) { return tt - lunari::delta_t_seconds(tt) / 86400.0; }

// Meeus example 11.a: Palomar, 33 21' 22" N, 1706 m: rho sin phi' =
// 0.546861 and rho cos phi' = 0.836339 Earth radii (his IAU 1976
// ellipsoid, a = 6378.14 km, differs from WGS 84 by 3 m in a).
TEST(ObserverFrame, PalomarAsMeeus) {
    const lunari::ObserverFrame o =
        lunari::observer_frame(lunari::Place{33.0 + 21.0 / 60 + 22.0 / 3600, -116.8625, 1706.0});
    EXPECT_NEAR(o.equator_distance_km / 6378.14, 0.546861, 2e-6);
    EXPECT_NEAR(o.axis_distance_km / 6378.14, 0.836339, 2e-6);
    EXPECT_NEAR(o.longitude, -116.8625 * kDegree, 1e-15);
    // The poles' distance from the centre is the semi-minor axis.
    const lunari::ObserverFrame pole = lunari::observer_frame(lunari::Place{89.9999999, 0, 0});
    EXPECT_NEAR(pole.equator_distance_km, 6356.752314, 1e-5);
    EXPECT_NEAR(pole.axis_distance_km, 0.0, 1e-4);
}

// Meeus example 13.b: Venus from the US Naval Observatory, 1987 April 10,
// 19:21:00 UT: H = 64.352133 degrees, delta = -6 43' 11.61", phi = 38 55'
// 17": altitude 15.1249 degrees, azimuth 68.0337 degrees west of south
// (248.0337 from north through east). A body at 10^18 km has no parallax.
TEST(SkyPlace, HorizontalAsMeeus) {
    const lunari::ObserverFrame o = lunari::observer_frame(
        lunari::Place{38.0 + 55.0 / 60 + 17.0 / 3600, -(77.0 + 3.0 / 60 + 56.0 / 3600), 0});
    const double ra = 1.0;  // any: the hour angle is what counts
    const double lst = ra + 64.352133 * kDegree;
    const lunari::SkyPlace s = lunari::sky_place(
        lunari::EquatorialPlace{ra, -(6.0 + 43.0 / 60 + 11.61 / 3600) * kDegree, 1e18}, lst, o);
    EXPECT_NEAR(s.altitude / kDegree, 15.1249, 1e-4);
    EXPECT_NEAR(s.azimuth / kDegree, 248.0337, 1e-4);
    EXPECT_NEAR(s.hour_angle / kDegree, 64.352133, 1e-9);
    // West of the meridian the zenith lies east of north on the sky.
    EXPECT_GT(s.parallactic_angle, 0.0);
    // Meeus eq. 14.1 as he writes it.
    const double q = std::atan2(std::sin(s.hour_angle),
                                std::tan(o.latitude) * std::cos(s.topocentric.declination) -
                                    std::sin(s.topocentric.declination) * std::cos(s.hour_angle));
    EXPECT_NEAR(s.parallactic_angle, q, 1e-12);
}

// A body on the meridian south of the zenith: parallactic angle 0, azimuth
// 180; north of the zenith (between zenith and pole): 180 and 0.
TEST(SkyPlace, MeridianAndParallacticAngle) {
    const lunari::ObserverFrame o = lunari::observer_frame(lunari::Place{45.0, 0, 0});
    const lunari::SkyPlace south =
        lunari::sky_place(lunari::EquatorialPlace{2.0, 10.0 * kDegree, 1e12}, 2.0, o);
    EXPECT_NEAR(south.parallactic_angle, 0.0, 1e-12);
    EXPECT_NEAR(south.azimuth / kDegree, 180.0, 1e-9);
    EXPECT_NEAR(south.altitude / kDegree, 55.0, 1e-6);
    const lunari::SkyPlace north =
        lunari::sky_place(lunari::EquatorialPlace{2.0, 70.0 * kDegree, 1e12}, 2.0, o);
    EXPECT_NEAR(std::fabs(north.parallactic_angle), kPi, 1e-12);
    EXPECT_NEAR(std::remainder(north.azimuth, 2 * kPi), 0.0, 1e-9);
    EXPECT_NEAR(north.altitude / kDegree, 65.0, 1e-6);
    // East of the meridian: negative.
    const lunari::SkyPlace east =
        lunari::sky_place(lunari::EquatorialPlace{2.0, 10.0 * kDegree, 1e12}, 1.5, o);
    EXPECT_LT(east.parallactic_angle, 0.0);
    EXPECT_LT(east.azimuth, kPi);
}

// The Moon's parallax lowers it by about 57' at 90 degrees from the zenith
// and not at all in the zenith: the topocentric vector is the geocentric one
// minus the observer's.
TEST(SkyPlace, MoonParallax) {
    const lunari::ObserverFrame o = lunari::observer_frame(lunari::Place{0.0, 0.0, 0});
    const double d = 384400.0;
    const double parallax = std::atan(6378.137 / d);
    const lunari::SkyPlace zenith = lunari::sky_place(lunari::EquatorialPlace{1.0, 0.0, d}, 1.0, o);
    EXPECT_NEAR(zenith.altitude / kDegree, 90.0, 1e-9);
    EXPECT_NEAR(zenith.topocentric.distance_km, d - 6378.137, 1e-6);
    const lunari::SkyPlace horizon =
        lunari::sky_place(lunari::EquatorialPlace{1.0 - kPi / 2, 0.0, d}, 1.0, o);
    EXPECT_NEAR(horizon.altitude, -parallax, 1e-12);
    EXPECT_NEAR(horizon.topocentric.distance_km, std::sqrt(d * d + 6378.137 * 6378.137), 1e-6);
}

// Saemundsson's refraction: 29' at the horizon, none at the zenith, about
// 1' at 45 degrees; tapered to nothing below -1 degree, continuously.
TEST(SkyPlace, StandardRefraction) {
    const auto r = [](double deg) {
        return (lunari::apparent_altitude(deg * kDegree) - deg * kDegree) / kDegree * 60.0;
    };
    EXPECT_NEAR(r(0.0), 28.98, 0.05);
    EXPECT_NEAR(r(90.0), 0.0, 1e-4);
    EXPECT_NEAR(r(45.0), 1.0, 0.05);
    EXPECT_NEAR(r(-1.0), r(-1.0 - 1e-9), 1e-6);
    EXPECT_EQ(r(-5.0), 0.0);
    EXPECT_EQ(r(-30.0), 0.0);
    EXPECT_GT(r(-3.0), 0.0);
}

// The Moon and the Sun of one call are those of two.
TEST(SkyPlace, BothBodiesAsEach) {
    const lunari::ObserverFrame o = lunari::observer_frame(lunari::Place{-33.87, 151.21, 58});
    const double tt = 2460700.3;
    const lunari::SkyPlaces both = lunari::moon_and_sun_sky_places(tt, ut_of(tt), o);
    const lunari::SkyPlace moon = lunari::moon_sky_place(tt, ut_of(tt), o);
    const lunari::SkyPlace sun = lunari::sun_sky_place(tt, ut_of(tt), o);
    EXPECT_EQ(both.moon.altitude, moon.altitude);
    EXPECT_EQ(both.moon.azimuth, moon.azimuth);
    EXPECT_EQ(both.sun.altitude, sun.altitude);
    EXPECT_EQ(both.sun.parallactic_angle, sun.parallactic_angle);
}

// The interpolated track against the theories evaluated directly, at
// instants spread over -1000..3000 and over three days at each: the
// direction within 0.1", the distance within 0.2 km, the altitude within
// 0.05" (0.004 s of a moonrise at mid-latitudes).
TEST(SkyTrack, InterpolationAgainstDirectEvaluation) {
    const lunari::ObserverFrame o = lunari::observer_frame(lunari::Place{69.65, 18.96, 0});
    double worst_angle = 0, worst_distance = 0, worst_altitude = 0;
    for (const lunari::SkyBody body : {lunari::SkyBody::kMoon, lunari::SkyBody::kSun}) {
        for (double start = 1356000.5; start < 2816000.0; start += 36524.25 + 17.37) {
            const lunari::SkyTrack track(body, start, start + 3.0, o);
            for (double tt = start; tt <= start + 3.0; tt += 0.0371) {
                const lunari::SkyPlace a = track.at(tt);
                const double ut = ut_of(tt);
                const lunari::SkyPlace b = body == lunari::SkyBody::kMoon
                                               ? lunari::moon_sky_place(tt, ut, o)
                                               : lunari::sun_sky_place(tt, ut, o);
                const double dra =
                    std::remainder(a.topocentric.right_ascension - b.topocentric.right_ascension,
                                   2 * kPi) *
                    std::cos(b.topocentric.declination);
                const double ddec = a.topocentric.declination - b.topocentric.declination;
                worst_angle = std::max(worst_angle, std::hypot(dra, ddec) / kArcsecond);
                if (body == lunari::SkyBody::kMoon) {
                    worst_distance = std::max(worst_distance, std::fabs(a.topocentric.distance_km -
                                                                        b.topocentric.distance_km));
                }
                worst_altitude =
                    std::max(worst_altitude, std::fabs(a.altitude - b.altitude) / kArcsecond);
            }
        }
    }
    RecordProperty("worst_angle_arcsec", std::to_string(worst_angle));
    std::printf("interpolation: worst direction %.4f\", distance %.4f km, altitude %.4f\"\n",
                worst_angle, worst_distance, worst_altitude);
    EXPECT_LT(worst_angle, 0.1);
    EXPECT_LT(worst_distance, 0.2);
    EXPECT_LT(worst_altitude, 0.05);
}

struct SearchCase {
    const char* name;
    double latitude, longitude;
    lunari::SkyBody body;
};

// A year of events at each place, and the rules they must keep: each rise
// and set lies where the upper limb stands at -34' and moves across it in
// its own direction; rises and sets alternate, the first one agreeing with
// up_at_start; each transit is at hour angle 0, one per culmination.
TEST(HorizonEvents, RulesOverAYear) {
    const SearchCase cases[] = {
        {"78N Moon", 78.22, 15.65, lunari::SkyBody::kMoon},
        {"-78S Moon", -77.85, 166.67, lunari::SkyBody::kMoon},
        {"69.6N Moon", 69.65, 18.96, lunari::SkyBody::kMoon},
        {"equator Moon", 0.0, -78.0, lunari::SkyBody::kMoon},
        {"52.5N Moon", 52.52, 13.40, lunari::SkyBody::kMoon},
        {"69.6N Sun", 69.65, 18.96, lunari::SkyBody::kSun},
        {"-45S Sun", -45.87, 170.5, lunari::SkyBody::kSun},
    };
    const double from = 2460310.5;  // 2024-01-01
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const lunari::ObserverFrame o =
            lunari::observer_frame(lunari::Place{c.latitude, c.longitude, 0});
        const lunari::SkyTrack track(c.body, from - lunari::kHorizonSearchMarginDays,
                                     from + 366.0 + lunari::kHorizonSearchMarginDays, o);
        const lunari::HorizonEvents found = lunari::horizon_events(track, from, from + 366.0);
        bool up = found.up_at_start;
        double last = from;
        int transits = 0;
        for (const lunari::HorizonEvent& e : found.events) {
            EXPECT_GE(e.tt, last);
            last = e.tt;
            const lunari::SkyPlace s = track.at(e.tt);
            if (e.kind == lunari::HorizonEvent::Kind::kTransit) {
                ++transits;
                EXPECT_NEAR(s.hour_angle, 0.0, 1e-7);  // a millisecond
                EXPECT_EQ(e.altitude, s.altitude);
                continue;
            }
            const bool rise = e.kind == lunari::HorizonEvent::Kind::kRise;
            EXPECT_NE(rise, up) << "at " << e.tt;
            up = rise;
            EXPECT_NEAR(lunari::upper_limb_height(c.body, s), 0.0, 1e-7);  // 0.02"
            const double before = lunari::upper_limb_height(c.body, track.at(e.tt - 1e-4));
            const double after = lunari::upper_limb_height(c.body, track.at(e.tt + 1e-4));
            EXPECT_EQ(rise, after > before);
        }
        // One upper culmination per lunar or solar day.
        const double day = c.body == lunari::SkyBody::kMoon ? 1.0350501 : 1.0;
        EXPECT_NEAR(transits, 366.0 / day, 1.0);
    }
}

// A grazing pair: at 78 degrees north the Moon rises and sets again within
// a few hours, and both are found; a search on a coarse grid loses them. A
// year at 78 N must hold a day with two events of one kind and spans with
// none (the Moon up or down for days).
TEST(HorizonEvents, GrazingPairsAndPolarDays) {
    const lunari::ObserverFrame o = lunari::observer_frame(lunari::Place{78.22, 15.65, 0});
    const double from = 2460310.5;
    const lunari::HorizonEvents found =
        lunari::horizon_events(lunari::SkyBody::kMoon, from, from + 366.0, o);
    double shortest_up = 1e9, longest_gap = 0, last_crossing = from;
    double rise = 0;
    for (const lunari::HorizonEvent& e : found.events) {
        if (e.kind == lunari::HorizonEvent::Kind::kTransit) continue;
        longest_gap = std::max(longest_gap, e.tt - last_crossing);
        last_crossing = e.tt;
        if (e.kind == lunari::HorizonEvent::Kind::kRise) rise = e.tt;
        if (e.kind == lunari::HorizonEvent::Kind::kSet && rise > 0) {
            shortest_up = std::min(shortest_up, e.tt - rise);
        }
    }
    EXPECT_LT(shortest_up, 3.0 / 24.0);  // a rise and a set within three hours
    EXPECT_GT(longest_gap, 5.0);         // days on end up or down
    // Civil days (UT) with two rises.
    int two_rises = 0;
    for (std::size_t i = 0; i + 1 < found.events.size(); ++i) {
        for (std::size_t j = i + 1; j < found.events.size(); ++j) {
            const auto& a = found.events[i];
            const auto& b = found.events[j];
            if (a.kind == lunari::HorizonEvent::Kind::kRise &&
                b.kind == lunari::HorizonEvent::Kind::kRise &&
                std::floor(ut_of(a.tt) + 0.5) == std::floor(ut_of(b.tt) + 0.5)) {
                ++two_rises;
            }
        }
    }
    EXPECT_GT(two_rises, 0);
}

// The span's ends: the events of two adjoining spans are those of the
// whole, each once and to the bit.
TEST(HorizonEvents, AdjoiningSpans) {
    const lunari::ObserverFrame o = lunari::observer_frame(lunari::Place{61.0, 10.0, 0});
    const double from = 2460400.5;
    const auto whole = lunari::horizon_events(lunari::SkyBody::kMoon, from, from + 60.0, o);
    auto first = lunari::horizon_events(lunari::SkyBody::kMoon, from, from + 23.37, o);
    const auto second =
        lunari::horizon_events(lunari::SkyBody::kMoon, from + 23.37, from + 60.0, o);
    first.events.insert(first.events.end(), second.events.begin(), second.events.end());
    ASSERT_EQ(first.events.size(), whole.events.size());
    for (std::size_t i = 0; i < whole.events.size(); ++i) {
        EXPECT_EQ(first.events[i].kind, whole.events[i].kind);
        EXPECT_EQ(first.events[i].tt, whole.events[i].tt);
    }
}

}  // namespace
