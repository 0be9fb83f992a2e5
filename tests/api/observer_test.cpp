// SPDX-License-Identifier: MIT
// The observer's API as a program sees it: moon_events and moon_sky, and
// their C forms, through <lunari/lunari.hpp> and <lunari/lunari.h> only.
#include "lunari/observer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lunari/crescent.hpp"
#include "lunari/lunari.h"
#include "lunari/lunari.hpp"

namespace {

using lunari::Instant;
using lunari::MoonEvent;
using lunari::Place;
using lunari::Status;

// Takes a Julian day in UTC and reads the value without looking at the status, so it is meant for
// days the library accepts.
Instant utc(double jd) { return Instant::from_utc(jd).value; }

constexpr double kJd2025 = 2460676.5;  // 2025-01-01T00:00Z
// Latitude and longitude in degrees, then height in metres.
const Place kBerlin{52.52, 13.40, 34.0};

TEST(ObserverApi, RefusesBadPlacesAndWindows) {
    const Instant from = utc(kJd2025), to = utc(kJd2025 + 1);
    // Each place has one bad coordinate and two good ones, so each limit is tested alone. The
    // poles themselves are refused, not just latitudes past them. NaN needs its own cases because
    // every ordered comparison with it is false, so a test for "too small or too large" would let
    // it through.
    const Place bad[] = {{90.0, 0, 0}, {-90.0, 0, 0}, {0, 180.5, 0},    {0, -181, 0}, {0, 0, -501},
                         {0, 0, 9001}, {NAN, 0, 0},   {0, INFINITY, 0}, {0, 0, NAN}};
    for (const Place& p : bad) {
        EXPECT_EQ(lunari::moon_events(from, to, p).status, Status::kInvalidArgument);
        // The instant and the window are good here, so the place alone can cause the refusal.
        EXPECT_EQ(lunari::moon_sky(from, p, from, to).status, Status::kInvalidArgument);
    }
    EXPECT_EQ(lunari::moon_events(to, from, kBerlin).status, Status::kInvalidArgument);
    // This window is in order and ends half a day before kPreciseEndJd, yet it is out of range:
    // the last day before that bound is not open to moon_events.
    EXPECT_EQ(lunari::moon_events(utc(lunari::kPreciseEndJd - 1), utc(lunari::kPreciseEndJd - 0.5),
                                  kBerlin)
                  .status,
              Status::kOutOfRange);
    // An empty window is not an error; it gives kOk and no events. Only an end before the start is
    // refused.
    EXPECT_EQ(lunari::moon_events(from, from, kBerlin).status, Status::kOk);
    EXPECT_TRUE(lunari::moon_events(from, from, kBerlin).value.events.empty());
}

// Berlin, 2025-01-01 (UTC): the Moon, a day after new, rises at 08:58:13,
// culminates at 12:37:48 and sets at 16:26:23, the seconds truncated (the
// Swiss Ephemeris in the same convention, with its own Delta T: 08:58:13.5,
// 12:37:49.0, 16:26:24.1).
TEST(ObserverApi, ADayInBerlin) {
    const auto found = lunari::moon_events(utc(kJd2025), utc(kJd2025 + 1), kBerlin);
    ASSERT_TRUE(found);
    // Fatal, since the loop and the checks after it index three events.
    ASSERT_EQ(found.value.events.size(), 3u);
    const MoonEvent::Kind kinds[] = {MoonEvent::Kind::kRise, MoonEvent::Kind::kTransit,
                                     MoonEvent::Kind::kSet};
    for (int i = 0; i < 3; ++i) {
        const MoonEvent& e = found.value.events[static_cast<std::size_t>(i)];
        EXPECT_EQ(e.kind, kinds[i]);
        // A day after new the disc is a thin crescent: lit a little, but under a twentieth.
        EXPECT_GT(e.illuminated_fraction, 0.0);
        EXPECT_LT(e.illuminated_fraction, 0.05);
    }
    EXPECT_EQ(found.value.events[0].time.iso8601(), "2025-01-01T08:58:13Z");
    EXPECT_EQ(found.value.events[1].time.iso8601(), "2025-01-01T12:37:48Z");
    EXPECT_EQ(found.value.events[2].time.iso8601(), "2025-01-01T16:26:23Z");
    EXPECT_NEAR(found.value.events[0].azimuth_deg, 133.59, 0.01);
    // The celestial equator culminates at 90 - 52.52 = 37.48 degrees in Berlin, so at 12.387 the
    // Moon stands some 25 degrees below it, far south as a new Moon near midwinter must be.
    EXPECT_NEAR(found.value.events[1].altitude_deg, 12.387, 0.001);
    // Agrees with the order above: the first event is a rise, so the Moon was down when the window
    // opened.
    EXPECT_FALSE(found.value.up_at_start);
    EXPECT_STREQ(lunari::moon_event_name(MoonEvent::Kind::kTransit), "transit");
}

// moon_sky agrees with the events: up a minute after a rise and down a
// minute before it; its day's events are moon_events' over that day; the
// zenith-relative bright limb is the bright limb less the parallactic
// angle.
TEST(ObserverApi, SkyAgreesWithEvents) {
    const auto found = lunari::moon_events(utc(kJd2025), utc(kJd2025 + 30), kBerlin);
    ASSERT_TRUE(found);
    int checked = 0;
    for (const MoonEvent& e : found.value.events) {
        // A transit does not take the Moon across the horizon, so there is no change of state to
        // look for.
        if (e.kind == MoonEvent::Kind::kTransit) continue;
        const bool rise = e.kind == MoonEvent::Kind::kRise;
        // Days are the unit, so 60 / 86400 is one minute. The two instants also serve as the
        // window, two minutes wide with the event in its middle.
        const Instant before = utc(e.time.utc() - 60.0 / 86400);
        const Instant after = utc(e.time.utc() + 60.0 / 86400);
        // Both calls get the same window and differ only in the instant asked about, which is one
        // end of it or the other.
        const auto b = lunari::moon_sky(before, kBerlin, before, after);
        const auto a = lunari::moon_sky(after, kBerlin, before, after);
        ASSERT_TRUE(b && a);
        // A rise means down before and up after; for a set both turn round, so comparing with rise
        // covers the two cases.
        EXPECT_EQ(b.value.above_horizon, !rise);
        EXPECT_EQ(a.value.above_horizon, rise);
        ASSERT_EQ((rise ? a.value.rise : a.value.set).size(), 1u);
        // The same instant exactly, though one search ran over thirty days and the other over two
        // minutes: the window must not shift an event.
        EXPECT_EQ((rise ? a.value.rise : a.value.set)[0].time, e.time);
        // The Moon crosses the horizon inside this window, so it is neither up nor down
        // throughout.
        EXPECT_EQ(a.value.always, lunari::MoonSky::Always::kNeither);
        // Angles may differ by whole turns and still agree. With the limb at 10 degrees and a
        // parallactic angle of 30 the difference is -20; a zenith angle given as 340 is 360 away,
        // which the remainder folds to 0.
        const double turn =
            std::remainder(a.value.bright_limb_zenith_deg -
                               (a.value.bright_limb_deg - a.value.parallactic_angle_deg),
                           360.0);
        EXPECT_NEAR(turn, 0.0, 1e-9);
        // The sky turns 15 degrees an hour, or 0.25 in the minute since the event, so 0.3 is
        // enough room for the altitude to have moved.
        EXPECT_NEAR(a.value.altitude_deg, e.altitude_deg, 0.3);
        ++checked;
    }
    // Rises come about 24 h 50 min apart, so thirty days hold some 29 of them and as many sets.
    // The floor of 50 keeps the loop from passing on an empty or short list.
    EXPECT_GT(checked, 50);
}

// At 78 N the Moon stays up, and stays down, for days on end: moon_sky
// says so, with no rise and no set.
TEST(ObserverApi, AlwaysUpAndDownNearThePole) {
    // At this latitude a body stays up or down all day once its declination passes about 90 -
    // 78.22 = 11.78 degrees north or south, which the Moon does on both sides each month.
    const Place svalbard{78.22, 15.65, 0};
    int up = 0, down = 0;
    for (double day = kJd2025; day < kJd2025 + 30; day += 1) {
        // The state is asked at the middle of the day and the events over the whole of it, so a
        // day that is up or down throughout must show that same state at noon.
        const auto s = lunari::moon_sky(utc(day + 0.5), svalbard, utc(day), utc(day + 1));
        ASSERT_TRUE(s);
        if (s.value.always == lunari::MoonSky::Always::kUp) {
            ++up;
            EXPECT_TRUE(s.value.above_horizon);
        }
        if (s.value.always == lunari::MoonSky::Always::kDown) {
            ++down;
            EXPECT_FALSE(s.value.above_horizon);
        }
        if (s.value.always != lunari::MoonSky::Always::kNeither) {
            EXPECT_TRUE(s.value.rise.empty() && s.value.set.empty());
        }
        // Transits are farther apart than 24 hours, so a day can hold one or none, but not two.
        EXPECT_LE(s.value.transit.size(), 1u);
    }
    // Both kinds of day must really occur, or the checks inside the loop would have tested
    // nothing.
    EXPECT_GT(up, 3);
    EXPECT_GT(down, 3);
}

// The C interface gives the C++ one's events, asks for room as
// lunari_phases does, and refuses null places.
TEST(ObserverApi, CInterface) {
    const lunari_place berlin{52.52, 13.40, 34.0};
    const Instant from = utc(kJd2025), to = utc(kJd2025 + 10);
    size_t count = 0;
    // Neither 0 nor 1, so the comparison with up_at_start below fails if the C call leaves it
    // unwritten.
    int up = -1;
    // The first call has no buffer. It returns LUNARI_ESPACE but still sets the count, which sizes
    // the vector for the second call.
    EXPECT_EQ(lunari_moon_events(from.ut(), to.ut(), &berlin, nullptr, 0, &count, &up),
              LUNARI_ESPACE);
    std::vector<lunari_moon_event> events(count);
    ASSERT_EQ(
        lunari_moon_events(from.ut(), to.ut(), &berlin, events.data(), events.size(), &count, &up),
        LUNARI_OK);
    const auto cpp = lunari::moon_events(from, to, Place{52.52, 13.40, 34.0});
    ASSERT_EQ(cpp.value.events.size(), count);
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(events[i].kind, static_cast<int>(cpp.value.events[i].kind));
        // Exact equality: the C call starts from UT numbers and the C++ one from instants, and the
        // two must still reach the same doubles.
        EXPECT_EQ(events[i].jd_tt, cpp.value.events[i].time.tt());
        EXPECT_EQ(events[i].azimuth_deg, cpp.value.events[i].azimuth_deg);
    }
    EXPECT_EQ(up, cpp.value.up_at_start ? 1 : 0);
    EXPECT_EQ(lunari_moon_events(from.ut(), to.ut(), nullptr, nullptr, 0, &count, nullptr),
              LUNARI_EINVAL);
    lunari_moon_sky sky;
    // Half a day in is about noon in UTC, between the rise at 08:58 and the set at 16:26, so the
    // Moon is up and the day has one event of each kind.
    ASSERT_EQ(lunari_moon_sky_at(from.ut() + 0.5, &berlin, from.ut(), from.ut() + 1, &sky),
              LUNARI_OK);
    EXPECT_EQ(sky.rise_count, 1u);
    EXPECT_EQ(sky.transit_count, 1u);
    EXPECT_EQ(sky.set_count, 1u);
    EXPECT_EQ(sky.above_horizon, 1);
    EXPECT_EQ(sky.always, LUNARI_ALWAYS_NEITHER);
    {
        // The instants are rebuilt from the UT numbers the C call was given, so that rounding on
        // the way to UT and back cannot part the figures compared below.
        const lunari::Instant at = lunari::Instant::from_ut(from.ut() + 0.5).value;
        const lunari::Place p{berlin.latitude_deg, berlin.longitude_deg, berlin.height_m};
        const auto same = lunari::moon_sky(at, p, lunari::Instant::from_ut(from.ut()).value,
                                           lunari::Instant::from_ut(from.ut() + 1).value);
        ASSERT_TRUE(same);
        EXPECT_EQ(sky.libration_longitude_deg, same.value.libration_longitude_deg);
        EXPECT_EQ(sky.libration_latitude_deg, same.value.libration_latitude_deg);
        EXPECT_EQ(sky.axis_position_angle_deg, same.value.axis_position_angle_deg);
    }
    // A null result pointer is refused, though every other argument is good.
    EXPECT_EQ(lunari_moon_sky_at(from.ut(), &berlin, from.ut(), from.ut() + 1, nullptr),
              LUNARI_EINVAL);
    const lunari_place pole{90.0, 0, 0};
    EXPECT_EQ(lunari_moon_sky_at(from.ut(), &pole, from.ut(), from.ut() + 1, &sky), LUNARI_EINVAL);
}

}  // namespace

namespace {

// lunari_crescent_evenings gives the C++ evenings field for field, and
// refuses what crescent_evenings refuses.
TEST(ObserverApi, CrescentInC) {
    const Place mecca{21.4225, 39.8262, 277};
    const lunari_place c_mecca{21.4225, 39.8262, 277};
    const Instant from = utc(kJd2025), to = utc(kJd2025 + 90);
    // The evenings are found anew under each criterion, since the C number and the C++ enumerator
    // must select the same rule.
    for (int criterion : {LUNARI_CRESCENT_ODEH, LUNARI_CRESCENT_YALLOP}) {
        const auto cpp = lunari::crescent_evenings(from, to, mecca,
                                                   criterion == LUNARI_CRESCENT_ODEH
                                                       ? lunari::CrescentCriterion::kOdeh
                                                       : lunari::CrescentCriterion::kYallop);
        ASSERT_TRUE(cpp);
        // Ninety days hold about three new moons, so sixteen places are ample; LUNARI_OK below
        // confirms that the list fitted.
        std::vector<lunari_crescent_evening> c(16);
        size_t count = 0;
        ASSERT_EQ(lunari_crescent_evenings(from.ut(), to.ut(), &c_mecca, criterion, c.data(),
                                           c.size(), &count),
                  LUNARI_OK);
        ASSERT_EQ(count, cpp.value.size());
        for (size_t i = 0; i < count; ++i) {
            const lunari::CrescentEvening& e = cpp.value[i];
            EXPECT_EQ(c[i].state, static_cast<int>(e.state));
            EXPECT_EQ(c[i].day, e.day);
            EXPECT_EQ(c[i].sunset_jd_utc, e.sunset.utc());
            EXPECT_EQ(c[i].best_time_jd_tt, e.best_time.tt());
            EXPECT_EQ(c[i].odeh_v, e.odeh_v);
            EXPECT_EQ(c[i].yallop_q, e.yallop_q);
            EXPECT_EQ(c[i].yallop_zone, e.yallop_zone);
            EXPECT_EQ(c[i].visible_naked_eye, e.visible_naked_eye ? 1 : 0);
        }
        size_t needed = 0;
        // With room for one evening the call reports LUNARI_ESPACE, and needed receives the full
        // count rather than the number that fitted.
        EXPECT_EQ(
            lunari_crescent_evenings(from.ut(), to.ut(), &c_mecca, criterion, c.data(), 1, &needed),
            LUNARI_ESPACE);
        EXPECT_EQ(needed, count);
    }
    size_t count = 0;
    lunari_crescent_evening one{};
    EXPECT_EQ(lunari_crescent_evenings(from.ut(), to.ut(), nullptr, 0, &one, 1, &count),
              LUNARI_EINVAL);
    // The place and window are good, so the refusal here comes from 2 not being a criterion.
    EXPECT_EQ(lunari_crescent_evenings(from.ut(), to.ut(), &c_mecca, 2, &one, 1, &count),
              LUNARI_EINVAL);
    EXPECT_EQ(lunari_crescent_evenings(to.ut(), from.ut(), &c_mecca, 0, &one, 1, &count),
              LUNARI_EINVAL);
}

}  // namespace
