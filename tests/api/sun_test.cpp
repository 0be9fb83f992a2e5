// SPDX-License-Identifier: MIT
// The Sun's API as a program sees it: seasons, solar_terms and sun_events
// through <lunari/sun.hpp> only. Accuracy is the Swiss Ephemeris tests'
// business (tests/accuracy/); here the shape: the errors, the order and
// names of the events, the polar days and nights, and windows that split.
#include "lunari/sun.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lunari/lunari.h"
#include "lunari/observer.hpp"

namespace {

using lunari::HorizonLimit;
using lunari::Instant;
using lunari::Place;
using lunari::Status;
using lunari::SunEvent;

// Builds an instant from a UTC calendar date and reads the value unchecked, so callers must pass
// real dates; a month 13 is not one.
Instant utc(int y, int m, int d, int h = 0, int min = 0) {
    return Instant::from_utc(y, m, d, h, min, 0.0).value;
}

const Place kBerlin{52.52, 13.40, 34.0};
// North of the polar circle: 90 - 69.65 = 20.35 degrees is less than the Sun's greatest
// declination of 23.44, so this place has both a polar day and a polar night.
const Place kTromso{69.65, 18.96, 0.0};

TEST(SunApi, RefusesBadPlacesAndWindows) {
    const Instant from = utc(2025, 1, 1), to = utc(2025, 1, 2);
    // One bad coordinate in each place: a pole, a longitude past 180, a height too low and a NaN.
    const Place bad[] = {{90.0, 0, 0}, {0, 180.5, 0}, {0, 0, -501}, {NAN, 0, 0}};
    for (const Place& p : bad) {
        EXPECT_EQ(lunari::sun_events(from, to, p).status, Status::kInvalidArgument);
    }
    // A reversed window is refused alike by all three searches, whether or not they take a place.
    EXPECT_EQ(lunari::sun_events(to, from, kBerlin).status, Status::kInvalidArgument);
    EXPECT_EQ(lunari::seasons(to, from).status, Status::kInvalidArgument);
    EXPECT_EQ(lunari::solar_terms(to, from).status, Status::kInvalidArgument);
    // One day outside each end of the precise range. The windows built from them are in order, so
    // the status must be kOutOfRange and not kInvalidArgument.
    const Instant late = Instant::from_tt(lunari::kPreciseEndJd + 1).value;
    const Instant early = Instant::from_tt(lunari::kPreciseFirstJd - 1).value;
    EXPECT_EQ(lunari::seasons(from, late).status, Status::kOutOfRange);
    EXPECT_EQ(lunari::solar_terms(early, from).status, Status::kOutOfRange);
    EXPECT_EQ(lunari::sun_events(from, late, kBerlin).status, Status::kOutOfRange);
    EXPECT_TRUE(lunari::solar_terms(from, from).value.empty());
}

// The almanac's instants of 2025 (UTC, to the minute) bracket the seasons
// found; the accuracy test holds them to a second of the reference.
TEST(SunApi, SeasonsOf2025) {
    const auto found = lunari::seasons(utc(2025, 1, 1), utc(2026, 1, 1));
    ASSERT_EQ(found.status, Status::kOk);
    // In calendar order, which is also the order the search must give. Each minute is the start of
    // the minute in which the season falls.
    const struct {
        lunari::SeasonKind kind;
        const char* name;
        Instant minute;
    } expected[] = {
        {lunari::SeasonKind::kMarchEquinox, "march_equinox", utc(2025, 3, 20, 9, 1)},
        {lunari::SeasonKind::kJuneSolstice, "june_solstice", utc(2025, 6, 21, 2, 42)},
        {lunari::SeasonKind::kSeptemberEquinox, "september_equinox", utc(2025, 9, 22, 18, 19)},
        {lunari::SeasonKind::kDecemberSolstice, "december_solstice", utc(2025, 12, 21, 15, 3)},
    };
    // Fatal, because the loop indexes four seasons.
    ASSERT_EQ(found.value.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        const lunari::Season& s = found.value[k];
        EXPECT_EQ(s.kind, expected[k].kind);
        EXPECT_STREQ(lunari::season_name(s.kind), expected[k].name);
        // Instants are in days, so 1440 turns the difference into minutes. The result must lie in
        // [0, 1): an equinox at 09:01:25 gives about 0.42, while one at 09:00:59 would be negative
        // and fail.
        const double minutes = (s.time.utc() - expected[k].minute.utc()) * 1440.0;
        EXPECT_GE(minutes, 0.0) << expected[k].name;
        EXPECT_LT(minutes, 1.0) << expected[k].name;
    }
}

TEST(SunApi, SolarTermsFollowOneAnotherWithTheirNames) {
    const auto terms = lunari::solar_terms(utc(2025, 1, 1), utc(2026, 1, 1));
    ASSERT_EQ(terms.status, Status::kOk);
    // One term for each 15 degrees of the Sun's longitude: 360 / 15 = 24 in a year.
    ASSERT_EQ(terms.value.size(), 24u);
    // 2025 opens with Xiaohan (285 degrees, 5 January) and Dahan.
    EXPECT_EQ(terms.value[0].index, 19);
    EXPECT_STREQ(lunari::solar_term_pinyin(19), "Xiaohan");
    EXPECT_EQ(terms.value[0].time.iso8601().substr(0, 10), "2025-01-05");
    for (std::size_t k = 0; k < terms.value.size(); ++k) {
        const lunari::SolarTerm& t = terms.value[k];
        // The index counts steps of 15 degrees from the March equinox at 0, so index 19 is 285
        // degrees. These are small whole numbers, which a double holds exactly, so equality is
        // fair.
        EXPECT_EQ(t.longitude_deg, 15.0 * t.index);
        // The principal terms are those at multiples of 30 degrees, which are the even indexes.
        EXPECT_EQ(t.principal, t.index % 2 == 0);
        if (k > 0) {
            // The year starts at 19 and passes from 23 to 0 at the March equinox, hence the
            // remainder by 24.
            EXPECT_EQ(t.index, (terms.value[k - 1].index + 1) % 24);
            const double days = t.time.tt() - terms.value[k - 1].time.tt();
            // The mean step is 365.24 / 24, about 15.2 days. The Earth's speed varies along its
            // orbit, so the steps are shorter in January and longer in July; these bounds leave
            // room for both.
            EXPECT_GT(days, 14.0);
            EXPECT_LT(days, 16.5);
        }
    }
    const struct {
        int index;
        const char* pinyin;
        const char* name;
    } names[] = {{0, "Chunfen", "Spring Equinox"},
                 {6, "Xiazhi", "Summer Solstice"},
                 {21, "Lichun", "Start of Spring"},
                 {22, "Yushui", "Rain Water"},
                 {23, "Jingzhe", "Awakening of Insects"}};
    // The samples take in both ends of the numbering, 0 and 23, where a table shifted by one would
    // show.
    for (const auto& n : names) {
        EXPECT_STREQ(lunari::solar_term_pinyin(n.index), n.pinyin);
        EXPECT_STREQ(lunari::solar_term_name(n.index), n.name);
    }
    // An index outside 0 to 23 gives an empty string and not null, so callers may print the result
    // without a test.
    EXPECT_STREQ(lunari::solar_term_name(24), "");
    EXPECT_STREQ(lunari::solar_term_pinyin(-1), "");
}

// Turns the events into their names in the order found, so that a whole day can be compared with a
// written list in one check, and a failure prints both lists.
std::vector<std::string> names_of(const lunari::SunEvents& e) {
    std::vector<std::string> out;
    for (const SunEvent& s : e.events) out.push_back(lunari::sun_event_name(s));
    return out;
}

// One day's events in their order, or none where the day is polar.
TEST(SunApi, DaysInTheirOrderAndThePolarOnes) {
    const struct {
        const char* what;
        Place place;
        Instant from;
        std::vector<std::string> events;
        bool above[4];  // at the day's start, by HorizonLimit
    } days[] = {
        {"Berlin in January",
         kBerlin,
         utc(2025, 1, 15),
         {"astronomical_dawn", "nautical_dawn", "civil_dawn", "sunrise", "noon", "sunset",
          "civil_dusk", "nautical_dusk", "astronomical_dusk"},
         {false, false, false, false}},
        // A white night: no astronomical dusk, the Sun above -18 degrees.
        {"Berlin at midsummer",
         kBerlin,
         utc(2025, 6, 21),
         {"nautical_dawn", "civil_dawn", "sunrise", "noon", "sunset", "civil_dusk",
          "nautical_dusk"},
         {false, false, false, true}},
        {"Tromso at midsummer: polar day",
         kTromso,
         utc(2025, 6, 21),
         {"noon"},
         {true, true, true, true}},
        {"Tromso at midwinter: polar night",
         kTromso,
         utc(2025, 12, 21),
         {"astronomical_dawn", "nautical_dawn", "civil_dawn", "noon", "civil_dusk", "nautical_dusk",
          "astronomical_dusk"},
         {false, false, false, false}},
    };
    // The altitude decides which events a day has. At midwinter noon in Tromso the Sun stands near
    // -3.1 degrees: above the civil limit of -6, so there is a civil dawn and dusk, but below the
    // horizon, so there is no sunrise.
    for (const auto& d : days) {
        // Exactly one day of TT after the start, which makes the window one day long.
        const Instant to = Instant::from_tt(d.from.tt() + 1.0).value;
        const auto found = lunari::sun_events(d.from, to, d.place);
        ASSERT_EQ(found.status, Status::kOk) << d.what;
        // Compares the names, their number and their order at once; a missing or an extra event
        // fails as well.
        EXPECT_EQ(names_of(found.value), d.events) << d.what;
        for (int k = 0; k < lunari::kHorizonLimitCount; ++k) {
            // These are the states before the first event, which the list alone cannot give: a
            // polar day and a polar night both lack a sunrise and a sunset.
            EXPECT_EQ(found.value.above_at_start[k], d.above[k]) << d.what << " limit " << k;
        }
    }
}

// The events of a year are those of its months, to the bit.
TEST(SunApi, AYearIsItsMonths) {
    // Tromso's year passes through ordinary days, polar day, polar night and nights without full
    // darkness, so months begin in many different states.
    const auto year = lunari::sun_events(utc(2025, 1, 1), utc(2026, 1, 1), kTromso);
    ASSERT_EQ(year.status, Status::kOk);
    std::vector<SunEvent> months;
    for (int m = 1; m <= 12; ++m) {
        // December ends at the next year's first day, since month 13 is not a date. Each month
        // ends on the instant the next begins, so an event there must be counted once.
        const auto one = lunari::sun_events(
            utc(2025, m, 1), m == 12 ? utc(2026, 1, 1) : utc(2025, m + 1, 1), kTromso);
        ASSERT_EQ(one.status, Status::kOk);
        months.insert(months.end(), one.value.events.begin(), one.value.events.end());
    }
    ASSERT_EQ(year.value.events.size(), months.size());
    for (std::size_t k = 0; k < months.size(); ++k) {
        // No tolerance: an event's instant may not depend on the window in which it was sought.
        EXPECT_EQ(year.value.events[k].time, months[k].time);
        EXPECT_EQ(year.value.events[k].kind, months[k].kind);
        EXPECT_EQ(year.value.events[k].limit, months[k].limit);
    }
    // Noon's altitude within 90 - 69.65 -+ 23.44 degrees (-3.09 at midwinter,
    // 43.79 at midsummer), sunrise's centre a semidiameter below -34'.
    for (const SunEvent& e : year.value.events) {
        if (e.kind == SunEvent::Kind::kTransit) {
            EXPECT_GT(e.altitude_deg, -3.1);
            EXPECT_LT(e.altitude_deg, 43.8);
        }
        // The kind is tested along with the limit because a noon is not a crossing of the horizon,
        // and its altitude has nothing to do with this figure.
        if (e.kind != SunEvent::Kind::kTransit && e.limit == HorizonLimit::kRiseSet) {
            // The centre is at -0.567 - 0.267 = -0.834 degrees when the upper limb touches the
            // horizon. The Sun's apparent radius changes by a few thousandths of a degree over the
            // year, which 0.01 covers.
            EXPECT_NEAR(e.altitude_deg, -34.0 / 60.0 - 0.267, 0.01);
        }
    }
}

// The C interface gives the C++ one's instants and figures, bit for bit,
// and its statuses.
// Each end of a dark interval is an astronomical dusk or dawn of
// sun_events or a moonset or moonrise of moon_events, the same bits; no
// dawn or moonrise falls inside one, and none is left out: each dusk or
// moonset with the other body down opens one.
TEST(SunApi, DarkHoursEndAtTheSunsAndTheMoonsOwnInstants) {
    // Besides Berlin and Tromso, a high place near the equator, where day and night are nearly
    // even, and one at 78 N, where the Sun and the Moon each stay up or down for days on end.
    const Place places[] = {kBerlin, kTromso, {-0.18, -78.47, 2850.0}, {78.22, 15.65, 0.0}};
    const Instant from = utc(2025, 1, 1), to = utc(2026, 1, 1);
    for (const Place& place : places) {
        // The three searches share one window and one place, so each edge of a dark interval can
        // be looked up among the events of the other two.
        const auto dark = lunari::dark_hours(from, to, place);
        const auto sun = lunari::sun_events(from, to, place);
        const auto moon = lunari::moon_events(from, to, place);
        ASSERT_EQ(dark.status, Status::kOk);
        ASSERT_EQ(sun.status, Status::kOk);
        ASSERT_EQ(moon.status, Status::kOk);
        // The edges of darkness in time order, as (instant, opens, body).
        struct Edge {
            // The instant is kept as a plain TT number, since the edges are sorted by it and
            // compared with it.
            double tt;
            bool opens;  // a dusk or a moonset
            lunari::DarkEdge body;
        };
        std::vector<Edge> edges;
        for (const SunEvent& e : sun.value.events) {
            // Darkness here begins and ends at the astronomical limit; sunset and the brighter
            // twilights do not bear on it.
            if (e.limit != HorizonLimit::kAstronomical) continue;
            // A set at this limit is a dusk, which can open a dark interval; a rise is a dawn,
            // which can close one.
            edges.push_back({e.time.tt(), e.kind == SunEvent::Kind::kSet, lunari::DarkEdge::kSun});
        }
        for (const lunari::MoonEvent& e : moon.value.events) {
            if (e.kind == lunari::MoonEvent::Kind::kTransit) continue;
            edges.push_back(
                {e.time.tt(), e.kind == lunari::MoonEvent::Kind::kSet, lunari::DarkEdge::kMoon});
        }
        // Equality of doubles is intended: an interval must carry the very instant of the event
        // that bounds it, and one computed anew and off by the last bit is not found.
        const auto find = [&edges](double tt, bool opens, lunari::DarkEdge body) {
            for (const Edge& e : edges) {
                if (e.tt == tt && e.opens == opens && e.body == body) return true;
            }
            return false;
        };
        const std::vector<lunari::DarkInterval>& list = dark.value.intervals;
        double total = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const lunari::DarkInterval& d = list[i];
            SCOPED_TRACE(std::to_string(place.latitude_deg) + " interval " + std::to_string(i));
            // Intervals of no length are not allowed, and an end before its start even less.
            ASSERT_LT(d.start.tt(), d.end.tt());
            if (i > 0) {
                // In time order without overlap; two intervals may touch.
                EXPECT_LE(list[i - 1].end.tt(), d.start.tt());
            }
            if (d.start_edge == lunari::DarkEdge::kWindow) {
                // It was already dark when the window opened, so the window's start stands in for
                // a dusk or a moonset.
                EXPECT_EQ(d.start.tt(), from.tt());
            } else {
                // A start must match an opening edge, a dusk or a moonset, of the very body the
                // interval names. An end, below, must match a closing one.
                EXPECT_TRUE(find(d.start.tt(), true, d.start_edge));
            }
            if (d.end_edge == lunari::DarkEdge::kWindow) {
                EXPECT_EQ(d.end.tt(), to.tt());
            } else {
                EXPECT_TRUE(find(d.end.tt(), false, d.end_edge));
            }
            for (const Edge& e : edges) {
                // Strict on both sides, so the edges that bound the interval are left out. A
                // closing edge strictly between them would mean light inside the dark.
                if (e.tt > d.start.tt() && e.tt < d.end.tt()) {
                    EXPECT_TRUE(e.opens) << "a dawn or moonrise inside the dark at " << e.tt;
                }
            }
            // 86400 turns days into seconds. The macro allows a few units in the last place, for
            // the order in which the product is computed.
            EXPECT_DOUBLE_EQ(d.duration_s, (d.end.tt() - d.start.tt()) * 86400.0);
            total += d.duration_s;
        }
        // Exact, which holds because both sums add the same durations in the same order; a
        // different order could change the last bits.
        EXPECT_EQ(dark.value.total_s, total);
        // Replayed from the starting states, every moment that turns dark
        // opens an interval.
        std::sort(edges.begin(), edges.end(),
                  [](const Edge& a, const Edge& b) { return a.tt < b.tt; });
        // From here the list is checked for completeness. The Sun counts as down when it is below
        // the astronomical limit, not merely below the horizon.
        bool sun_down = !sun.value.above_at_start[static_cast<int>(HorizonLimit::kAstronomical)];
        bool moon_down = !moon.value.up_at_start;
        // A window that opens in darkness has its first interval from the start, with no edge to
        // open it, so that one is counted here.
        std::size_t opened = sun_down && moon_down ? 1 : 0;
        for (const Edge& e : edges) {
            // An edge changes the state of its own body alone. After a dusk with the Moon up it is
            // not yet dark; the moonset that follows finds the Sun down and opens the interval.
            // The state from before the edge is needed so that only a change from light to dark
            // counts.
            const bool was_dark = sun_down && moon_down;
            (e.body == lunari::DarkEdge::kSun ? sun_down : moon_down) = e.opens;
            if (!was_dark && sun_down && moon_down) ++opened;
        }
        // The checks above would accept a list with an interval missing; this count would not.
        EXPECT_EQ(list.size(), opened) << place.latitude_deg;
    }
    EXPECT_EQ(lunari::dark_hours(utc(2025, 1, 2), utc(2025, 1, 1), kBerlin).status,
              Status::kInvalidArgument);
    EXPECT_EQ(lunari::dark_hours(from, to, Place{91.0, 0, 0}).status, Status::kInvalidArgument);
    // The bound itself is already outside: a window that ends exactly at kPreciseEndJd is refused.
    EXPECT_EQ(
        lunari::dark_hours(from, Instant::from_tt(lunari::kPreciseEndJd).value, kBerlin).status,
        Status::kOutOfRange);
}

// The sky's state changes at the events of its limits: a second before
// and after each sunset and dusk, and each dawn and sunrise, at places
// with every kind of night; and the centre's altitude at an event is the
// one the event gives.
TEST(SunApi, TheSkyAtAnInstantTurnsAtTheEvents) {
    using lunari::SkyState;
    // The last place is in the southern hemisphere, with its seasons reversed.
    const Place places[] = {kBerlin, kTromso, {-0.18, -78.47, 2850.0}, {-33.87, 151.21, 0.0}};
    const Instant from = utc(2025, 1, 1), to = utc(2025, 12, 31);
    for (const Place& place : places) {
        const auto events = lunari::sun_events(from, to, place);
        ASSERT_EQ(events.status, Status::kOk);
        for (const SunEvent& e : events.value.events) {
            const auto at = lunari::sun(e.time, place);
            ASSERT_EQ(at.status, Status::kOk);
            // The altitude is computed here from the instant alone, and must come back to the one
            // found by the event search within 1e-5 degrees.
            EXPECT_NEAR(at.value.altitude_deg, e.altitude_deg, 1e-5) << lunari::sun_event_name(e);
            // At noon the Sun crosses no limit, so the state is the same on both sides.
            if (e.kind == SunEvent::Kind::kTransit) continue;
            // Day above the sunrise limit, the twilights above theirs.
            const int k = static_cast<int>(e.limit);
            // The states run from day down to night, one more than the limits: limit k divides
            // state k above from state k + 1 below. At the astronomical limit, 3, those are
            // astronomical twilight and night.
            const auto up = static_cast<SkyState>(k);
            const auto down = static_cast<SkyState>(k + 1);
            // Long enough to be clear of the limit on either side, and too short to reach the next
            // one.
            const double second = 1.0 / 86400.0;
            const Instant before = Instant::from_tt(e.time.tt() - second).value;
            const Instant after = Instant::from_tt(e.time.tt() + second).value;
            const bool rise = e.kind == SunEvent::Kind::kRise;
            // Before a rise the Sun is still in the lower state, before a set still in the upper
            // one; after the event the two change places.
            EXPECT_EQ(lunari::sun(before, place).value.sky, rise ? down : up)
                << lunari::sun_event_name(e) << " " << e.time.tt();
            EXPECT_EQ(lunari::sun(after, place).value.sky, rise ? up : down)
                << lunari::sun_event_name(e) << " " << e.time.tt();
        }
    }
    EXPECT_STREQ(lunari::sky_state_name(SkyState::kAstronomicalTwilight), "astronomical_twilight");
    EXPECT_EQ(lunari::sun(from, Place{95.0, 0, 0}).status, Status::kInvalidArgument);
    // A single instant at the end bound is out of range too, as for the windows.
    EXPECT_EQ(lunari::sun(Instant::from_tt(lunari::kPreciseEndJd).value, kBerlin).status,
              Status::kOutOfRange);
    lunari_sun_sky c{};
    const lunari_place berlin{kBerlin.latitude_deg, kBerlin.longitude_deg, kBerlin.height_m};
    ASSERT_EQ(lunari_sun(from.ut(), &berlin, &c), LUNARI_OK);
    const auto cpp = lunari::sun(from, kBerlin);
    EXPECT_EQ(c.altitude_deg, cpp.value.altitude_deg);
    EXPECT_EQ(c.azimuth_deg, cpp.value.azimuth_deg);
    EXPECT_EQ(c.sky, static_cast<int>(cpp.value.sky));
    // The instant is midnight UTC on the first of January, when Berlin's Sun is far below every
    // limit.
    EXPECT_STREQ(lunari_sky_name(c.sky), "night");
    EXPECT_EQ(lunari_sun(from.ut(), nullptr, &c), LUNARI_EINVAL);
}

TEST(SunApi, TheCInterfaceGivesTheSameNumbers) {
    const Instant from = utc(2025, 1, 1), to = utc(2026, 1, 1);
    // The flag selects between all the terms and the four seasons; both lists must come back
    // through the same pair of calls.
    for (const bool seasons_only : {false, true}) {
        size_t count = 0;
        // With no buffer the call reports LUNARI_ESPACE and sets the count that sizes the vector
        // for the second call.
        ASSERT_EQ(lunari_solar_terms(from.ut(), to.ut(), seasons_only ? 1 : 0, nullptr, 0, &count),
                  LUNARI_ESPACE);
        std::vector<lunari_solar_term> c(count);
        ASSERT_EQ(lunari_solar_terms(from.ut(), to.ut(), seasons_only ? 1 : 0, c.data(), c.size(),
                                     &count),
                  LUNARI_OK);
        const auto terms = lunari::solar_terms(from, to);
        std::vector<lunari::SolarTerm> expected;
        for (const lunari::SolarTerm& t : terms.value) {
            // The equinoxes and solstices are 90 degrees apart, which is six terms of 15: the
            // indexes 0, 6, 12 and 18.
            if (!seasons_only || t.index % 6 == 0) expected.push_back(t);
        }
        ASSERT_EQ(c.size(), expected.size());
        for (std::size_t k = 0; k < c.size(); ++k) {
            EXPECT_EQ(c[k].index, expected[k].index);
            // Both time scales are compared, so a mistake in filling either field of the record
            // would show.
            EXPECT_EQ(c[k].jd_tt, expected[k].time.tt());
            EXPECT_EQ(c[k].jd_utc, expected[k].time.utc());
            EXPECT_EQ(c[k].principal, expected[k].principal ? 1 : 0);
        }
    }
    EXPECT_STREQ(lunari_solar_term_pinyin(21), "Lichun");
    EXPECT_STREQ(lunari_solar_term_name(25), "");

    const lunari_place tromso{69.65, 18.96, 0.0};
    size_t count = 0;
    // Neither 0 nor 1, so a limit left unwritten by the call would fail the check further down.
    int above[LUNARI_LIMIT_COUNT] = {-1, -1, -1, -1};
    ASSERT_EQ(lunari_sun_events(from.ut(), to.ut(), &tromso, nullptr, 0, &count, above),
              LUNARI_ESPACE);
    std::vector<lunari_sun_event> c(count);
    ASSERT_EQ(lunari_sun_events(from.ut(), to.ut(), &tromso, c.data(), c.size(), &count, above),
              LUNARI_OK);
    // The C++ place has the same three numbers as the C one, so the lists must agree bit for bit.
    const auto events = lunari::sun_events(from, to, kTromso);
    ASSERT_EQ(c.size(), events.value.events.size());
    for (std::size_t k = 0; k < c.size(); ++k) {
        const SunEvent& e = events.value.events[k];
        EXPECT_EQ(c[k].jd_tt, e.time.tt());
        EXPECT_EQ(c[k].azimuth_deg, e.azimuth_deg);
        EXPECT_EQ(c[k].altitude_deg, e.altitude_deg);
        // The C function makes the name from two integers and the C++ one from the event, so equal
        // names also show that kind and limit were carried over correctly.
        EXPECT_STREQ(lunari_sun_event_name(c[k].kind, c[k].limit), lunari::sun_event_name(e));
    }
    for (int k = 0; k < LUNARI_LIMIT_COUNT; ++k) {
        EXPECT_EQ(above[k], events.value.above_at_start[k] ? 1 : 0);
    }
    // A null place is an argument error and goes before the matter of space: the buffer is null
    // too, yet the answer is not LUNARI_ESPACE.
    EXPECT_EQ(lunari_sun_events(from.ut(), to.ut(), nullptr, nullptr, 0, &count, nullptr),
              LUNARI_EINVAL);
    const lunari_place pole{90.0, 0.0, 0.0};
    EXPECT_EQ(lunari_sun_events(from.ut(), to.ut(), &pole, nullptr, 0, &count, nullptr),
              LUNARI_EINVAL);
    EXPECT_EQ(lunari_solar_terms(to.ut(), from.ut(), 0, nullptr, 0, &count), LUNARI_EINVAL);
    // In order, but it ends far past the precise range, so the error is a different one from that
    // of the reversed window above.
    EXPECT_EQ(lunari_solar_terms(from.ut(), 1e9, 0, nullptr, 0, &count), LUNARI_ERANGE);
    EXPECT_STREQ(lunari_sun_event_name(LUNARI_SET, LUNARI_LIMIT_NAUTICAL), "nautical_dusk");
    // A transit is named noon although a limit is passed with it.
    EXPECT_STREQ(lunari_sun_event_name(LUNARI_TRANSIT, LUNARI_LIMIT_SUNRISE), "noon");
    // An unknown kind gives an empty string, as an index out of range does for the terms.
    EXPECT_STREQ(lunari_sun_event_name(7, 0), "");

    // No sum of durations can be negative, so -1 shows whether the total was written.
    double total = -1;
    ASSERT_EQ(lunari_dark_hours(from.ut(), to.ut(), &tromso, nullptr, 0, &count, &total),
              LUNARI_ESPACE);
    std::vector<lunari_dark_interval> dark(count);
    ASSERT_EQ(
        lunari_dark_hours(from.ut(), to.ut(), &tromso, dark.data(), dark.size(), &count, &total),
        LUNARI_OK);
    const auto expected = lunari::dark_hours(from, to, kTromso);
    ASSERT_EQ(dark.size(), expected.value.intervals.size());
    EXPECT_EQ(total, expected.value.total_s);
    // Starts are compared in TT and ends in UTC, so each scale is checked at one end of the
    // interval.
    for (std::size_t k = 0; k < dark.size(); ++k) {
        const lunari::DarkInterval& d = expected.value.intervals[k];
        EXPECT_EQ(dark[k].start_jd_tt, d.start.tt());
        EXPECT_EQ(dark[k].end_jd_utc, d.end.utc());
        EXPECT_EQ(dark[k].start_edge, static_cast<int>(d.start_edge));
        EXPECT_EQ(dark[k].end_edge, static_cast<int>(d.end_edge));
        EXPECT_EQ(dark[k].duration_s, d.duration_s);
    }
    // The pole is refused here as in sun_events, before the missing buffer is reported.
    EXPECT_EQ(lunari_dark_hours(from.ut(), to.ut(), &pole, nullptr, 0, &count, nullptr),
              LUNARI_EINVAL);
}

}  // namespace
