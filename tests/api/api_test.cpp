// SPDX-License-Identifier: MIT
// The public API as a program sees it: only <lunari/lunari.hpp> and
// <lunari/lunari.h>, linked against liblunari.a.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "lunari/listing.hpp"
#include "lunari/lunari.h"
#include "lunari/lunari.hpp"

namespace {

using lunari::Instant;
using lunari::Phase;
using lunari::Scale;
using lunari::Status;
using Kind = lunari::Phase::Kind;

// The listing of the command line without options: the classic series in
// its own TT, the Julian-Gregorian calendar.
const lunari::ListingOptions kClassicListing{lunari::Model::kClassic, Scale::kTerrestrial, nullptr,
                                             lunari::Calendar::kJulianGregorian};
// lunari --precise: UT1, the Julian-Gregorian calendar.
const lunari::ListingOptions kPreciseListing{lunari::Model::kPrecise, Scale::kUniversal, nullptr,
                                             lunari::Calendar::kJulianGregorian};

Instant tt(double jd) { return Instant::from_tt(jd).value; }
Instant ut(double jd) { return Instant::from_ut(jd).value; }

// 2000-01-01 00:00 and 2100-01-01 00:00 UT.
constexpr double kJd2000 = 2451544.5;
constexpr double kJd2100 = 2488069.5;

TEST(Instant, TtAndUtDifferByDeltaT) {
    const Instant j2000 = tt(2451545.0);
    EXPECT_NEAR(j2000.delta_t(), 63.83, 0.01);
    EXPECT_EQ(j2000.ut(), 2451545.0 - j2000.delta_t() / 86400.0);
    EXPECT_EQ(Instant(), j2000);
    // From UT: the fixed point gives back the same TT to the last bits.
    const Instant back = ut(j2000.ut());
    EXPECT_EQ(back.ut(), j2000.ut());
    EXPECT_NEAR(back.tt(), j2000.tt(), 1e-9);
    EXPECT_EQ(lunari::delta_t(j2000), j2000.delta_t());
}

TEST(Instant, RangeIsThatOfDeltaT) {
    struct Case {
        double jd;
        bool ok;
    };
    const Case cases[] = {
        {lunari::kFirstJd, true},
        {std::nextafter(lunari::kFirstJd, 0.0), false},
        {std::nextafter(lunari::kEndJd, 0.0), true},
        {lunari::kEndJd, false},
        {NAN, false},
        {INFINITY, false},
        {-INFINITY, false},
        {2451545.0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Instant::from_tt(c.jd).ok(), c.ok) << c.jd;
        EXPECT_EQ(Instant::from_tt(c.jd).status, c.ok ? Status::kOk : Status::kOutOfRange);
    }
}

TEST(Instant, SystemClockRoundTripsToTheMicrosecond) {
    using std::chrono::microseconds;
    using std::chrono::system_clock;
    // 2025-01-13T22:26:54.638181Z, the epoch itself, and a time before it.
    for (long long us : {1736807214638181LL, 0LL, -1234567890123456LL, 4102444800000000LL}) {
        const system_clock::time_point t{microseconds(us)};
        const auto made = Instant::from_system_clock(t);
        ASSERT_TRUE(made) << us;
        const long long back = std::chrono::duration_cast<microseconds>(
                                   made.value.to_system_clock().time_since_epoch())
                                   .count();
        // A Julian day of 2.4 million resolves about 40 microseconds.
        EXPECT_LE(std::llabs(back - us), 41) << us;
    }
    EXPECT_EQ(Instant::from_system_clock(system_clock::time_point{}).value.ut(), 2440587.5);
}

TEST(Instant, Iso8601) {
    struct Case {
        double jd;  // in `scale`
        lunari::Scale scale;
        int digits;
        const char* text;
    };
    // Julian days that are exact in binary, so that the expected digits
    // follow from them. "Z" is UTC's alone: UT1 and TT carry no designator.
    const Case cases[] = {
        {2451545.0, lunari::Scale::kUtc, 0, "2000-01-01T12:00:00Z"},
        {2451545.25, lunari::Scale::kUtc, 3, "2000-01-01T18:00:00.000Z"},
        {2451544.5 + 1.0 / 1024, lunari::Scale::kUtc, 3, "2000-01-01T00:01:24.375Z"},
        {2451544.5 + 1.0 / 1024, lunari::Scale::kUtc, 1, "2000-01-01T00:01:24.3Z"},
        {2451544.5 + 1.0 / 1024, lunari::Scale::kUtc, 9, "2000-01-01T00:01:24.375000Z"},
        {2299160.5, lunari::Scale::kUtc, 0, "1582-10-15T00:00:00Z"},
        {2299159.5, lunari::Scale::kUtc, 0, "1582-10-14T00:00:00Z"},  // proleptic
        {1355807.5, lunari::Scale::kUtc, 0, "-001001-12-22T00:00:00Z"},
        {2451545.0, lunari::Scale::kUniversal, 0, "2000-01-01T12:00:00"},
        {2451544.5 + 1.0 / 1024, lunari::Scale::kUniversal, 3, "2000-01-01T00:01:24.375"},
        {2451545.0, lunari::Scale::kTerrestrial, 0, "2000-01-01T12:00:00"},
    };
    for (const Case& c : cases) {
        const Instant t = c.scale == lunari::Scale::kUtc         ? Instant::from_utc(c.jd).value
                          : c.scale == lunari::Scale::kUniversal ? ut(c.jd)
                                                                 : tt(c.jd);
        EXPECT_EQ(t.iso8601(c.scale, c.digits), c.text) << c.jd;
    }
    EXPECT_EQ(Instant::from_utc(2451545.0).value.iso8601(), "2000-01-01T12:00:00Z");
}

// UTC = TT - 32.184 s - (TAI - UTC) from 1972, UT before: the offsets
// either side of leap seconds, and the days given back bit for bit.
TEST(Instant, UtcFromTheLeapSeconds) {
    struct Case {
        const char* when;
        double jd_utc;
        double tt_minus_utc;  // seconds; NaN: UT (before 1972)
    };
    const double ut = std::nan("");
    const Case cases[] = {
        {"1971-12-31T23:59:59", 2441317.5 - 1.0 / 86400, ut},
        {"1972-01-01T00:00:00", 2441317.5, 42.184},
        {"1972-06-30T23:59:59", 2441499.5 - 1.0 / 86400, 42.184},
        {"1972-07-01T00:00:00", 2441499.5, 43.184},
        {"1999-01-01T00:00:00", 2451179.5, 64.184},
        {"2000-01-01T12:00:00", 2451545.0, 64.184},
        {"2016-12-31T23:59:59", 2457754.5 - 1.0 / 86400, 68.184},
        {"2017-01-01T00:00:00", 2457754.5, 69.184},
        {"2025-01-13T22:26:54", 2460689.5 + 80814.0 / 86400, 69.184},
    };
    for (const Case& c : cases) {
        const auto t = Instant::from_utc(c.jd_utc);
        ASSERT_TRUE(t) << c.when;
        EXPECT_EQ(t.value.utc(), c.jd_utc) << c.when;
        EXPECT_EQ(t.value.jd(lunari::Scale::kUtc), c.jd_utc) << c.when;
        if (std::isnan(c.tt_minus_utc)) {
            EXPECT_EQ(t.value.ut(), c.jd_utc) << c.when;
        } else {
            EXPECT_NEAR((t.value.tt() - c.jd_utc) * 86400.0, c.tt_minus_utc, 1e-4) << c.when;
        }
        // From TT the same UTC day comes back, bit for bit.
        EXPECT_EQ(tt(t.value.tt()).utc(), c.jd_utc) << c.when;
        double c_utc = 0.0;
        ASSERT_EQ(lunari_utc_of_tt(t.value.tt(), &c_utc), LUNARI_OK);
        EXPECT_EQ(c_utc, c.jd_utc) << c.when;
    }
    double out = 0.0;
    EXPECT_EQ(lunari_utc_of_tt(2451545.0, nullptr), LUNARI_EINVAL);
    EXPECT_EQ(lunari_utc_of_tt(std::nan(""), &out), LUNARI_ERANGE);
    EXPECT_EQ(lunari_utc_of_tt(1e9, &out), LUNARI_ERANGE);
    // The system clock counts UTC: 2017-01-01T00:00:00Z is POSIX 1483228800.
    const auto clock = Instant::from_system_clock(
        std::chrono::system_clock::time_point{std::chrono::seconds(1483228800)});
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock.value.utc(), 2457754.5);
    EXPECT_EQ(clock.value.to_system_clock().time_since_epoch(),
              std::chrono::system_clock::duration(std::chrono::seconds(1483228800)));
}

// The century 2000-2099 once, for the tests that follow.
const std::vector<Phase>& century() {
    static const std::vector<Phase> list = lunari::phases(ut(kJd2000), ut(kJd2100)).value;
    return list;
}

TEST(Phases, CenturyInOrderOfKindAndTime) {
    const std::vector<Phase>& list = century();
    ASSERT_EQ(list.size(), 4947u);
    EXPECT_EQ(list.front().kind, Kind::kNewMoon);  // 2000-01-06
    EXPECT_EQ(list.front().lunation, 953);
    EXPECT_GE(list.front().time.ut(), kJd2000);
    EXPECT_LT(list.back().time.ut(), kJd2100);
    for (std::size_t i = 1; i < list.size(); ++i) {
        const Phase& a = list[i - 1];
        const Phase& b = list[i];
        ASSERT_EQ(b.k, a.k + 0.25);
        ASSERT_EQ(static_cast<int>(b.kind), (static_cast<int>(a.kind) + 1) % 4);
        ASSERT_EQ(b.lunation, a.lunation + (b.kind == Kind::kNewMoon ? 1 : 0));
        const double days = b.time.tt() - a.time.tt();
        ASSERT_GT(days, 5.5) << a.time.iso8601();
        ASSERT_LT(days, 8.5) << a.time.iso8601();
    }
}

TEST(Phases, WindowIsHalfOpenInItsScale) {
    const Phase& p = century()[100];
    for (lunari::Scale scale : {lunari::Scale::kUniversal, lunari::Scale::kTerrestrial}) {
        lunari::PhaseOptions options;
        options.scale = scale;
        const Instant at = scale == lunari::Scale::kUniversal ? ut(p.time.ut()) : tt(p.time.tt());
        const auto from_it = lunari::phases(at, tt(p.time.tt() + 1.0), options);
        ASSERT_EQ(from_it.value.size(), 1u);
        EXPECT_EQ(from_it.value[0].k, p.k);
        EXPECT_TRUE(lunari::phases(tt(p.time.tt() - 1.0), at, options).value.empty());
    }
}

TEST(Phases, Statuses) {
    lunari::PhaseOptions eclipses;
    eclipses.eclipses = true;
    lunari::PhaseOptions classic;
    classic.model = lunari::Model::kClassic;
    struct Case {
        double from_tt;
        double to_tt;
        lunari::PhaseOptions options;
        Status status;
    };
    const Case cases[] = {
        {2451545.0, 2451545.0, {}, Status::kOk},  // empty
        {2451545.0, 2451500.0, {}, Status::kInvalidArgument},
        {lunari::kPreciseFirstJd - 1, 2451545.0, {}, Status::kOutOfRange},
        {2451545.0, lunari::kPreciseEndJd + 1, {}, Status::kOutOfRange},
        {lunari::kPreciseFirstJd - 1, lunari::kPreciseFirstJd + 40, classic, Status::kOk},
        {2451545.0, 2451600.0, eclipses, Status::kOk},
        {lunari::kPreciseFirstJd - 1, lunari::kPreciseFirstJd + 40, eclipses, Status::kOutOfRange},
    };
    for (const Case& c : cases) {
        const auto got = lunari::phases(tt(c.from_tt), tt(c.to_tt), c.options);
        EXPECT_EQ(got.status, c.status) << c.from_tt << " " << c.to_tt;
        if (!got) {
            EXPECT_TRUE(got.value.empty());
        }
    }
    EXPECT_STREQ(lunari::status_message(Status::kOutOfRange), lunari_strerror(LUNARI_ERANGE));
}

TEST(Phases, ClassicModelAgreesWithPreciseToMinutes) {
    lunari::PhaseOptions classic;
    classic.model = lunari::Model::kClassic;
    const auto list = lunari::phases(ut(kJd2000), ut(kJd2100), classic).value;
    ASSERT_EQ(list.size(), century().size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        ASSERT_EQ(list[i].k, century()[i].k);
        ASSERT_NEAR(list[i].time.tt(), century()[i].time.tt(), 10.0 / 1440.0);
    }
}

// next_phase and previous_phase against the century's list: from an
// instant just before, at, and just after every 37th phase, for every kind.
TEST(Neighbours, AgreeWithTheList) {
    const std::vector<Phase>& list = century();
    const std::optional<Kind> kinds[] = {std::nullopt, Kind::kNewMoon, Kind::kFirstQuarter,
                                         Kind::kFullMoon, Kind::kThirdQuarter};
    for (std::size_t i = 8; i + 8 < list.size(); i += 37) {
        for (double shift : {-1e-6, 0.0, 1e-6, -3.0, 3.0}) {
            const Instant at = ut(list[i].time.ut() + shift);
            for (const std::optional<Kind>& kind : kinds) {
                std::size_t next = 0;
                std::size_t previous = 0;
                for (std::size_t j = 0; j < list.size(); ++j) {
                    const bool match = !kind || list[j].kind == *kind;
                    if (match && list[j].time.ut() > at.ut() && next == 0) next = j;
                    if (match && list[j].time.ut() < at.ut()) previous = j;
                }
                const auto n = lunari::next_phase(at, kind);
                const auto p = lunari::previous_phase(at, kind);
                ASSERT_TRUE(n && p);
                ASSERT_EQ(n.value.k, list[next].k) << i << " " << shift;
                ASSERT_EQ(p.value.k, list[previous].k) << i << " " << shift;
                ASSERT_EQ(n.value.time, list[next].time);
            }
        }
    }
}

TEST(Neighbours, OutOfRange) {
    EXPECT_EQ(lunari::next_phase(tt(lunari::kPreciseEndJd - 1.0)).status, Status::kOutOfRange);
    EXPECT_EQ(lunari::previous_phase(tt(lunari::kPreciseFirstJd + 1.0)).status,
              Status::kOutOfRange);
    EXPECT_EQ(lunari::next_phase(tt(lunari::kPreciseFirstJd - 10.0)).status, Status::kOutOfRange);
    EXPECT_TRUE(lunari::next_phase(tt(lunari::kPreciseFirstJd - 10.0), std::nullopt,
                                   lunari::Model::kClassic));
}

TEST(MonthListing, FiveMonthsOfTheCommand) {
    // lunari 1 2000 (the classic listing) and lunari --precise 1 2025.
    const auto classic = lunari::month_phases(1, 2000, 1, kClassicListing);
    ASSERT_TRUE(classic);
    ASSERT_EQ(classic.value.size(), 4u);
    const lunari::CivilTime first = classic.value[0].when;
    EXPECT_EQ((std::vector<int>{first.month, first.day, first.year, first.hour, first.minute,
                                first.second}),
              (std::vector<int>{1, 6, 2000, 18, 14, 57}));
    const auto p = lunari::month_phases(1, 2025, 1, kPreciseListing);
    ASSERT_EQ(p.value.size(), 4u);
    EXPECT_EQ(p.value[1].kind, Kind::kFullMoon);
    EXPECT_EQ(p.value[1].when.hour * 3600 + p.value[1].when.minute * 60 + p.value[1].when.second,
              22 * 3600 + 26 * 60 + 54);
    EXPECT_STREQ(p.value[1].zone_abbreviation, "");
}

// A fixed offset as the caller's zone.
lunari::UtcOffset fixed_zone(long long /*ut_seconds*/, const void* context) {
    lunari::UtcOffset offset{*static_cast<const long*>(context), "FIX"};
    return offset;
}

TEST(MonthListing, CallersZoneMovesTheDates) {
    const long east = 14 * 3600;
    const lunari::ZoneRule zone{fixed_zone, &east};
    lunari::ListingOptions options;
    options.model = lunari::Model::kPrecise;
    options.zone = &zone;
    // The first quarter of 2025-01-06 23:56:17 UT falls on 7 January 13:56:17 at +14.
    const auto got = lunari::month_phases(1, 2025, 1, options);
    ASSERT_TRUE(got);
    EXPECT_EQ(got.value[0].when.day, 7);
    EXPECT_EQ(got.value[0].when.hour, 13);
    EXPECT_EQ(got.value[0].utc_offset, east);
    EXPECT_STREQ(got.value[0].zone_abbreviation, "FIX");
}

TEST(MonthListing, Statuses) {
    const lunari::ListingOptions& precise = kPreciseListing;
    const lunari::ListingOptions& classic = kClassicListing;
    const lunari::ZoneRule no_function{nullptr, nullptr};
    lunari::ListingOptions bad_zone;
    bad_zone.zone = &no_function;
    const long east = 3600;
    const lunari::ZoneRule zone{fixed_zone, &east};
    lunari::ListingOptions zone_in_ut1 = kPreciseListing;
    zone_in_ut1.zone = &zone;
    struct Case {
        int month, year, count;
        lunari::ListingOptions options;
        Status status;
    };
    const Case cases[] = {
        {0, 2000, 1, classic, Status::kInvalidArgument},
        {13, 2000, 1, classic, Status::kInvalidArgument},
        {1, 2000, -1, classic, Status::kInvalidArgument},
        {1, 2000, 1201, classic, Status::kInvalidArgument},
        {1, 2000, 1200, classic, Status::kOk},
        {1, -999999, 9, classic, Status::kOk},
        {1, -1000000, 1, classic, Status::kOutOfRange},
        {12, 9999, 2, classic, Status::kOutOfRange},
        {12, 3000, 1, precise, Status::kOk},
        {12, 3000, 2, precise, Status::kOutOfRange},
        {1, -1001, 1, precise, Status::kOutOfRange},
        {1, 2000, 1, bad_zone, Status::kInvalidArgument},
        {1, 2000, 1, zone_in_ut1, Status::kInvalidArgument},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lunari::month_phases(c.month, c.year, c.count, c.options).status, c.status)
            << c.month << "/" << c.year << " " << c.count;
    }
}

// The lines of month_listing are month_phases' phases, bit for bit, in
// both of its paths (nine months and fewer, and more).
TEST(LineListing, SamePhasesAsMonthPhasesBitForBit) {
    const long east = 5 * 3600 + 45 * 60;
    const lunari::ZoneRule zone{fixed_zone, &east};
    std::vector<lunari::ListingOptions> all(6, kClassicListing);
    all[1] = kPreciseListing;
    all[2].scale = Scale::kUniversal;
    all[3].scale = Scale::kUtc;
    all[4] = lunari::ListingOptions{};  // precise, UTC, proleptic Gregorian
    all[5].model = lunari::Model::kPrecise;
    all[5].scale = Scale::kUtc;
    all[5].zone = &zone;
    for (const lunari::ListingOptions& options : all) {
        for (const int count : {0, 1, 9, 10, 25}) {
            const auto expected = lunari::month_phases(11, 1971, count, options);
            ASSERT_TRUE(expected) << count;
            std::vector<lunari::ListingPhase> lines(
                static_cast<std::size_t>(lunari::month_listing_capacity(count)));
            const auto got = lunari::month_listing(11, 1971, count, lunari::ListingRequest{options},
                                                   lines.data(), static_cast<int>(lines.size()));
            ASSERT_TRUE(got) << count;
            ASSERT_EQ(static_cast<std::size_t>(got.value), expected.value.size()) << count;
            for (std::size_t i = 0; i < expected.value.size(); ++i) {
                const lunari::MonthPhase& a = expected.value[i];
                const lunari::MonthPhase& b = lines[i].phase;
                EXPECT_EQ(std::memcmp(&a.when, &b.when, sizeof a.when), 0) << i;
                EXPECT_EQ(a.kind, b.kind);
                EXPECT_EQ(a.k, b.k);
                EXPECT_EQ(a.lunation, b.lunation);
                EXPECT_EQ(a.jd, b.jd) << i;
                EXPECT_EQ(a.scale, b.scale);
                EXPECT_EQ(a.utc, b.utc);
                EXPECT_EQ(a.utc_offset, b.utc_offset);
                EXPECT_STREQ(a.zone_abbreviation, b.zone_abbreviation);
                EXPECT_FALSE(lines[i].eclipsed);
            }
        }
    }
}

TEST(LineListing, EclipseMarks) {
    // March 2025: the total lunar eclipse of the 14th (saros 123, greatest
    // 06:58:43 UTC) and the partial solar eclipse of the 29th.
    lunari::ListingRequest request;  // precise, UTC, proleptic Gregorian
    request.eclipses = lunari::EclipseMarks::kMark;
    lunari::ListingPhase lines[lunari::kMaxShortListing];
    const auto marked = lunari::month_listing(3, 2025, 1, request, lines, lunari::kMaxShortListing);
    ASSERT_TRUE(marked);
    int eclipses = 0;
    for (int i = 0; i < marked.value; ++i) {
        const lunari::ListingPhase& line = lines[i];
        if (!line.eclipsed) continue;
        ++eclipses;
        if (line.phase.kind == Kind::kFullMoon) {
            EXPECT_EQ(line.eclipse.body, lunari::EclipseBody::kLunar);
            EXPECT_EQ(line.eclipse.type, lunari::EclipseType::kTotal);
            EXPECT_EQ(line.eclipse.saros, 123);
            EXPECT_GT(line.eclipse.magnitude, 1.0);
            EXPECT_GT(line.eclipse.total_duration_s, 3000.0);
            EXPECT_EQ(line.greatest_when.day, 14);
            EXPECT_EQ(line.greatest_when.hour * 60 + line.greatest_when.minute, 6 * 60 + 58);
            EXPECT_NEAR(line.greatest_jd, line.phase.jd, 0.01);
        } else {
            EXPECT_EQ(line.phase.kind, Kind::kNewMoon);
            EXPECT_EQ(line.eclipse.body, lunari::EclipseBody::kSolar);
            EXPECT_EQ(line.eclipse.type, lunari::EclipseType::kPartial);
            EXPECT_FALSE(line.eclipse.central);
            EXPECT_EQ(line.greatest_when.day, 29);
        }
    }
    EXPECT_EQ(eclipses, 2);
    request.eclipses = lunari::EclipseMarks::kOnly;
    request.shadow_rule = lunari::ShadowRule::kChauvenet;
    const auto only = lunari::month_listing(3, 2025, 1, request, lines, lunari::kMaxShortListing);
    ASSERT_TRUE(only);
    ASSERT_EQ(only.value, 2);
    EXPECT_EQ(lines[0].eclipse.type, lunari::EclipseType::kTotal);
    EXPECT_EQ(lines[1].eclipse.body, lunari::EclipseBody::kSolar);
}

TEST(LineListing, Statuses) {
    lunari::ListingPhase lines[lunari::kMaxShortListing];
    const lunari::ListingRequest plain{kClassicListing};
    // Too small an array, or none.
    EXPECT_EQ(lunari::month_listing(1, 2000, 9, plain, lines, lunari::month_listing_capacity(9) - 1)
                  .status,
              Status::kInvalidArgument);
    EXPECT_EQ(lunari::month_listing(1, 2000, 1, plain, nullptr, 100).status,
              Status::kInvalidArgument);
    // As the command: a window may run on past 9999 in TT, which
    // month_phases refuses.
    const auto past = lunari::month_listing(12, 9999, 2, plain, lines, lunari::kMaxShortListing);
    EXPECT_EQ(past.status, Status::kOk);
    EXPECT_GT(past.value, 4);
    EXPECT_EQ(lines[past.value - 1].phase.when.year, 10000);
    EXPECT_EQ(lunari::month_phases(12, 9999, 2, kClassicListing).status, Status::kOutOfRange);
    EXPECT_EQ(lunari::month_listing(1, 10000, 1, plain, lines, lunari::kMaxShortListing).status,
              Status::kOutOfRange);
    // Eclipses in the precise model's years only.
    lunari::ListingRequest eclipses{kClassicListing};
    eclipses.eclipses = lunari::EclipseMarks::kMark;
    EXPECT_EQ(lunari::month_listing(12, 3000, 1, eclipses, lines, lunari::kMaxShortListing).status,
              Status::kOk);
    EXPECT_EQ(lunari::month_listing(12, 3000, 2, eclipses, lines, lunari::kMaxShortListing).status,
              Status::kOutOfRange);
    EXPECT_EQ(lunari::month_listing(1, -1001, 1, eclipses, lines, lunari::kMaxShortListing).status,
              Status::kOutOfRange);
}

// The years of each model and scale.
TEST(MonthListing, YearsOfEachModelAndScale) {
    struct Case {
        lunari::Model model;
        Scale scale;
        int first, last;
    };
    const lunari::Model classic = lunari::Model::kClassic, precise = lunari::Model::kPrecise;
    const Case cases[] = {
        {classic, Scale::kTerrestrial, -999999, INT_MAX},
        {classic, Scale::kUniversal, -1999, 3100},
        {classic, Scale::kUtc, -1999, 3100},
        {precise, Scale::kTerrestrial, -1000, 3000},
        {precise, Scale::kUniversal, -1000, 3000},
        {precise, Scale::kUtc, -1000, 3000},
    };
    for (const Case& c : cases) {
        const lunari::YearRange got = lunari::listing_years(c.model, c.scale);
        EXPECT_EQ(got.first, c.first);
        EXPECT_EQ(got.last, c.last);
    }
}

// A phase dated by listed_phase as month_phases dates it: its kind, k and
// lunation too.
TEST(LineListing, ListedPhaseDatesAsTheListing) {
    const long west = -(3 * 3600 + 30 * 60);
    const lunari::ZoneRule zone{fixed_zone, &west};
    lunari::ListingOptions options;
    options.model = lunari::Model::kPrecise;
    options.zone = &zone;
    const auto listed = lunari::month_phases(6, 2024, 2, options);
    ASSERT_TRUE(listed);
    const auto from = lunari::Instant::from_utc(2460454.5).value;  // 2024-05-29
    const auto to = lunari::Instant::from_utc(2460525.5).value;    // 2024-08-08
    const auto found = lunari::phases(from, to);
    ASSERT_TRUE(found);
    int compared = 0;
    for (const lunari::Phase& p : found.value) {
        for (const lunari::MonthPhase& m : listed.value) {
            if (m.k != p.k) continue;
            const auto dated = lunari::listed_phase(p, options);
            ASSERT_TRUE(dated);
            EXPECT_EQ(dated.value.kind, m.kind);
            EXPECT_EQ(dated.value.k, m.k);
            EXPECT_EQ(dated.value.lunation, m.lunation);
            EXPECT_EQ(std::memcmp(&dated.value.when, &m.when, sizeof m.when), 0) << m.k;
            EXPECT_EQ(dated.value.jd, m.jd) << m.k;
            EXPECT_EQ(dated.value.utc, m.utc);
            EXPECT_EQ(dated.value.utc_offset, west);
            EXPECT_STREQ(dated.value.zone_abbreviation, "FIX");
            ++compared;
        }
    }
    EXPECT_EQ(static_cast<std::size_t>(compared), listed.value.size());
    const lunari::ZoneRule no_function{nullptr, nullptr};
    options.zone = &no_function;
    EXPECT_EQ(lunari::listed_phase(found.value[0], options).status, Status::kInvalidArgument);
}

// An instant inside an inserted leap second reads 23:59:60 in UTC and in a
// zone's civil time (its UTC Julian day lies in the second before, as
// POSIX days count): the half second after 2016-12-31T23:59:59.5 UTC,
// whose TT is 2017-01-01T00:01:08.684 (TAI - UTC 36 s, then 37 s).
TEST(LineListing, LeapSecondReadsSixty) {
    // TT seconds since 1970 of 2016-12-31T23:59:59Z, and instants half a
    // second into it, into the leap second (and near its end) and into the
    // next day (400 microseconds more, clear of a Julian day's rounding).
    const double tt_of_2359_59 = 1483228799.0 + 36.0 + 32.184;
    const struct {
        double after;  // seconds of TT after 23:59:59.000
        const char* utc;
        const char* utc_to_ms;
        int second;  // in the listing's clock
    } cases[] = {
        {0.5004, "2016-12-31T23:59:59Z", "2016-12-31T23:59:59.500Z", 59},
        {1.5004, "2016-12-31T23:59:60Z", "2016-12-31T23:59:60.500Z", 60},
        {1.9995, "2016-12-31T23:59:60Z", "2016-12-31T23:59:60.999Z", 60},
        {2.5004, "2017-01-01T00:00:00Z", "2017-01-01T00:00:00.500Z", 0},
    };
    const long east = 3600;
    const lunari::ZoneRule zone{fixed_zone, &east};
    for (const auto& c : cases) {
        const Instant t = tt(2440587.5 + (tt_of_2359_59 + c.after) / 86400.0);
        EXPECT_EQ(t.iso8601(), c.utc) << c.after;
        EXPECT_EQ(t.iso8601(lunari::Scale::kUtc, 3), c.utc_to_ms) << c.after;
        lunari::ListingOptions options;
        options.model = lunari::Model::kPrecise;
        options.scale = lunari::Scale::kUtc;
        options.calendar = lunari::Calendar::kProlepticGregorian;
        const lunari::Phase at_t{Kind::kNewMoon, t, 0, 0.0, std::nullopt};
        const auto in_utc = lunari::listed_phase(at_t, options);
        ASSERT_TRUE(in_utc);
        EXPECT_EQ(in_utc.value.when.second, c.second) << c.after;
        EXPECT_EQ(in_utc.value.when.minute, c.second == 0 ? 0 : 59) << c.after;
        options.zone = &zone;
        const auto zoned = lunari::listed_phase(at_t, options);
        ASSERT_TRUE(zoned);
        EXPECT_EQ(zoned.value.when.second, c.second) << c.after;
        EXPECT_EQ(zoned.value.when.hour, c.second == 0 ? 1 : 0) << c.after;
        // TT has no second 60.
        EXPECT_EQ(t.iso8601(lunari::Scale::kTerrestrial).find(":60"), std::string::npos);
    }
}

// The day number of a Gregorian date, against the dates of day numbers.
TEST(Calendar, DayNumberOfDateIsTheInverse) {
    EXPECT_EQ(lunari::day_number_of_date(1970, 1, 1), 2440588);
    EXPECT_EQ(lunari::day_number_of_date(2000, 1, 1), 2451545);
    EXPECT_EQ(lunari::day_number_of_date(2000, 2, 30), lunari::day_number_of_date(2000, 3, 1));
    for (long long day = 990000; day < 3000000; day += 37) {
        const lunari::CivilTime date =
            lunari::date_of_day_number(day, lunari::Calendar::kProlepticGregorian);
        ASSERT_EQ(lunari::day_number_of_date(date.year, date.month, date.day), day);
    }
    // Julian dates before the reform: 4 October 1582 was followed by 15
    // October; the skipped dates count as Julian ones.
    const lunari::Calendar both = lunari::Calendar::kJulianGregorian;
    EXPECT_EQ(lunari::day_number_of_date(1582, 10, 4, both), 2299160);
    EXPECT_EQ(lunari::day_number_of_date(1582, 10, 15, both), 2299161);
    EXPECT_EQ(lunari::day_number_of_date(1582, 10, 10, both), 2299166);
    EXPECT_EQ(lunari::day_number_of_date(-4712, 1, 1, both), 0);
    EXPECT_EQ(lunari::day_number_of_date(-4713, 11, 24), 0);
    EXPECT_EQ(lunari::day_number_of_date(1, 1, 1, both), 1721424);
    for (long long day = -400000; day < 3000000; day += 41) {
        const lunari::CivilTime date = lunari::date_of_day_number(day, both);
        ASSERT_EQ(lunari::day_number_of_date(date.year, date.month, date.day, both), day);
    }
}

// The UTC second a zone's clock names: the earlier of two when the clock is
// set back, the offset before the change when the reading is skipped.
TEST(Calendar, UtcOfClock) {
    struct Change {
        long long at;  // UTC second of the change
        long before, after;
    };
    static const Change kBack{1000000, 7200, 3600};     // the clock set back an hour
    static const Change kForward{2000000, 3600, 7200};  // and forward
    const auto rule = [](const Change* c) {
        return lunari::ZoneRule{
            [](long long utc, const void* context) {
                const Change* change = static_cast<const Change*>(context);
                return lunari::UtcOffset{utc < change->at ? change->before : change->after, {}};
            },
            c};
    };
    const lunari::ZoneRule back = rule(&kBack), forward = rule(&kForward);
    // Read twice: 00:30 after the change is also 01:30 before it.
    EXPECT_EQ(lunari::utc_of_clock(kBack.at + 3600 + 1800, back), kBack.at - 1800);
    EXPECT_EQ(lunari::utc_of_clock(kBack.at + 7200 + 600, back), kBack.at + 600 + 3600);
    EXPECT_EQ(lunari::utc_of_clock(kBack.at - 86400, back), kBack.at - 86400 - 7200);
    // Skipped: read with the offset before the change.
    EXPECT_EQ(lunari::utc_of_clock(kForward.at + 3600 + 1800, forward), kForward.at + 1800);
    EXPECT_EQ(lunari::utc_of_clock(kForward.at + 86400, forward), kForward.at + 86400 - 7200);
}

// One range check, half-open: a window may end where the years end, and
// the Moon is refused where a phase either side of it is not served.
TEST(RangeCheck, HalfOpenWindowsAndTheMoonsNeighbours) {
    const auto last_days =
        lunari::phases(tt(lunari::kPreciseEndJd - 30), tt(lunari::kPreciseEndJd));
    ASSERT_TRUE(last_days);
    EXPECT_GE(last_days.value.size(), 3u);
    const auto eclipses_to_end =
        lunari::eclipses(tt(lunari::kPreciseEndJd - 400), tt(lunari::kPreciseEndJd));
    EXPECT_TRUE(eclipses_to_end);
    const auto past =
        lunari::phases(tt(lunari::kPreciseEndJd - 30), tt(lunari::kPreciseEndJd + 1e-3));
    EXPECT_EQ(past.status, Status::kOutOfRange);
    // The last phase served: the Moon just before it has it as `next`; just
    // after it, the next phase lies past the years.
    const auto last = lunari::previous_phase(tt(lunari::kPreciseEndJd - 1e-6));
    ASSERT_TRUE(last);
    const double last_tt = last.value.time.tt();
    EXPECT_TRUE(lunari::moon_at(tt(last_tt - 1e-3)));
    EXPECT_EQ(lunari::moon_at(tt(last_tt + 1e-3)).status, Status::kOutOfRange);
    // And the first: just before it, the previous phase lies before them.
    const auto first = lunari::next_phase(tt(lunari::kPreciseFirstJd));
    ASSERT_TRUE(first);
    const double first_tt = first.value.time.tt();
    EXPECT_EQ(lunari::moon_at(tt(first_tt - 1e-3)).status, Status::kOutOfRange);
    const auto moon = lunari::moon_at(tt(first_tt + 1e-3));
    ASSERT_TRUE(moon);
    EXPECT_GE(moon.value.previous.time.tt(), lunari::kPreciseFirstJd);
}

TEST(Calendar, DayNumbersShiftsAndJulianDays) {
    using lunari::Calendar;
    using lunari::CivilTime;
    const auto same = [](const CivilTime& a, const CivilTime& b) {
        return std::vector<int>{a.year, a.month, a.day, a.hour, a.minute, a.second} ==
               std::vector<int>{b.year, b.month, b.day, b.hour, b.minute, b.second};
    };
    EXPECT_TRUE(same(lunari::date_of_day_number(2440588, Calendar::kJulianGregorian),
                     CivilTime{1970, 1, 1, 0, 0, 0}));
    // The Gregorian reform: 4 October 1582 (Julian) is followed by the 15th.
    EXPECT_TRUE(same(lunari::date_of_day_number(2299160, Calendar::kJulianGregorian),
                     CivilTime{1582, 10, 4, 0, 0, 0}));
    EXPECT_TRUE(same(lunari::date_of_day_number(2299161, Calendar::kJulianGregorian),
                     CivilTime{1582, 10, 15, 0, 0, 0}));
    EXPECT_TRUE(same(lunari::date_of_day_number(2299160, Calendar::kProlepticGregorian),
                     CivilTime{1582, 10, 14, 0, 0, 0}));
    EXPECT_TRUE(same(lunari::shifted_civil_time(CivilTime{1970, 1, 1, 23, 30, 0}, 2440588, 3600,
                                                Calendar::kProlepticGregorian),
                     CivilTime{1970, 1, 2, 0, 30, 0}));
    EXPECT_TRUE(same(lunari::shifted_civil_time(CivilTime{2000, 1, 1, 0, 10, 0}, 2451545, -900,
                                                Calendar::kProlepticGregorian),
                     CivilTime{1999, 12, 31, 23, 55, 0}));
    EXPECT_TRUE(same(lunari::gregorian_time_of(2451545.0), CivilTime{2000, 1, 1, 12, 0, 0}));
    EXPECT_TRUE(same(lunari::gregorian_time_of(2299160.5), CivilTime{1582, 10, 15, 0, 0, 0}));
}

TEST(CInterface, NextPhaseIsStrictlyAfter) {
    const Phase& p = century()[500];
    lunari_phase out{};
    ASSERT_EQ(lunari_next_phase(p.time.ut(), LUNARI_ANY_PHASE, &out), LUNARI_OK);
    EXPECT_EQ(out.jd_ut, century()[501].time.ut());
    EXPECT_EQ(out.jd_tt, century()[501].time.tt());
    EXPECT_EQ(out.kind, static_cast<int>(century()[501].kind));
    EXPECT_EQ(out.lunation, century()[501].lunation);
    EXPECT_EQ(out.jd_utc, century()[501].time.utc());
    ASSERT_EQ(lunari_next_phase(std::nextafter(p.time.ut(), 0.0), LUNARI_ANY_PHASE, &out),
              LUNARI_OK);
    EXPECT_EQ(out.jd_ut, p.time.ut());
    ASSERT_EQ(lunari_next_phase(p.time.ut(), static_cast<int>(p.kind), &out), LUNARI_OK);
    EXPECT_EQ(out.jd_ut, century()[504].time.ut());
    ASSERT_EQ(lunari_previous_phase(p.time.ut(), LUNARI_ANY_PHASE, &out), LUNARI_OK);
    EXPECT_EQ(out.jd_ut, century()[499].time.ut());
}

// UTC to TT from calendar fields: consecutive seconds one second of TT
// apart across the leap second that ended 2016 (23:59:60 among them), a
// fraction added in TT, UT before 1972, and every field's domain.
TEST(CInterface, TtOfUtc) {
    const double second = 1.0 / 86400.0;
    double before = 0, leap = 0, after = 0;
    ASSERT_EQ(lunari_tt_of_utc(2016, 12, 31, 23, 59, 59, &before), LUNARI_OK);
    ASSERT_EQ(lunari_tt_of_utc(2016, 12, 31, 23, 59, 60, &leap), LUNARI_OK);
    ASSERT_EQ(lunari_tt_of_utc(2017, 1, 1, 0, 0, 0, &after), LUNARI_OK);
    EXPECT_NEAR((leap - before) / second, 1.0, 1e-4);
    EXPECT_NEAR((after - leap) / second, 1.0, 1e-4);
    // 2017-01-01T00:00:00Z is TT 00:01:09.184: TAI - UTC = 37 s.
    EXPECT_NEAR((after - 2457754.5) / second, 69.184, 1e-4);
    double utc = 0;
    ASSERT_EQ(lunari_utc_of_tt(after, &utc), LUNARI_OK);
    EXPECT_NEAR((utc - 2457754.5) / second, 0.0, 1e-4);
    double half = 0;
    ASSERT_EQ(lunari_tt_of_utc(2016, 12, 31, 23, 59, 60.5, &half), LUNARI_OK);
    EXPECT_NEAR((half - leap) / second, 0.5, 1e-4);
    // Before 1972 the clock is UT.
    double jd_1960 = 0;
    ASSERT_EQ(lunari_tt_of_utc(1960, 6, 1, 12, 0, 0, &jd_1960), LUNARI_OK);
    EXPECT_EQ(jd_1960, lunari::Instant::from_ut(2437087.0).value.tt());
    // The C++ instant is the same.
    const auto at = lunari::Instant::from_utc(2016, 12, 31, 23, 59, 60);
    ASSERT_TRUE(at);
    EXPECT_EQ(at.value.tt(), leap);
    EXPECT_EQ(at.value.iso8601(), "2016-12-31T23:59:60Z");
    const struct {
        int year, month, day, hour, minute;
        double second;
        int status;
    } cases[] = {
        {2016, 12, 30, 23, 59, 60, LUNARI_EINVAL},  // no leap second that day
        {2016, 12, 31, 23, 58, 60, LUNARI_EINVAL},  // nor that minute
        {2017, 6, 30, 23, 59, 60, LUNARI_EINVAL},   {2015, 6, 30, 23, 59, 60, LUNARI_OK},
        {1971, 12, 31, 23, 59, 60, LUNARI_EINVAL},  // UT: no leap seconds
        {2016, 12, 31, 23, 59, 61, LUNARI_EINVAL},  {2016, 12, 31, 23, 59, -0.5, LUNARI_EINVAL},
        {2016, 12, 31, 23, 59, NAN, LUNARI_EINVAL}, {2024, 2, 29, 0, 0, 0, LUNARI_OK},
        {2023, 2, 29, 0, 0, 0, LUNARI_EINVAL},      {2023, 4, 31, 0, 0, 0, LUNARI_EINVAL},
        {2023, 4, 0, 0, 0, 0, LUNARI_EINVAL},       {2023, 13, 1, 0, 0, 0, LUNARI_EINVAL},
        {2023, 0, 1, 0, 0, 0, LUNARI_EINVAL},       {2023, 1, 1, 24, 0, 0, LUNARI_EINVAL},
        {2023, 1, 1, 0, 60, 0, LUNARI_EINVAL},      {-5000, 1, 1, 0, 0, 0, LUNARI_ERANGE},
        {4000, 1, 1, 0, 0, 0, LUNARI_ERANGE},       {2000000000, 1, 1, 0, 0, 0, LUNARI_EINVAL},
    };
    for (const auto& c : cases) {
        double jd = 0;
        EXPECT_EQ(lunari_tt_of_utc(c.year, c.month, c.day, c.hour, c.minute, c.second, &jd),
                  c.status)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
            << c.second;
    }
    EXPECT_EQ(lunari_tt_of_utc(2025, 1, 1, 0, 0, 0, nullptr), LUNARI_EINVAL);
}

TEST(CInterface, Statuses) {
    lunari_phase out{};
    struct Case {
        double jd_ut;
        int kind;
        lunari_phase* out;
        int status;
    };
    const Case cases[] = {
        {2451545.0, 4, &out, LUNARI_EINVAL},
        {2451545.0, -2, &out, LUNARI_EINVAL},
        {2451545.0, 0, nullptr, LUNARI_EINVAL},
        {NAN, 0, &out, LUNARI_ERANGE},
        {1e9, 0, &out, LUNARI_ERANGE},
        {LUNARI_PRECISE_FIRST_JD - 100, 0, &out, LUNARI_ERANGE},
        {LUNARI_PRECISE_END_JD - 1, 2, &out, LUNARI_ERANGE},
        {2451545.0, 3, &out, LUNARI_OK},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lunari_next_phase(c.jd_ut, c.kind, c.out), c.status) << c.jd_ut << " " << c.kind;
    }
    for (int status = LUNARI_OK; status <= LUNARI_ENOMEM; ++status) {
        EXPECT_STRNE(lunari_strerror(status), lunari_strerror(-1)) << status;
    }
    EXPECT_STREQ(lunari_strerror(99), "unknown status");
    EXPECT_STREQ(lunari_version(), "2.0.0");
    double seconds = 0;
    EXPECT_EQ(lunari_delta_t(2451545.0, &seconds), LUNARI_OK);
    EXPECT_EQ(seconds, tt(2451545.0).delta_t());
    EXPECT_EQ(lunari_delta_t(2451545.0, nullptr), LUNARI_EINVAL);
    EXPECT_EQ(lunari_delta_t(0.0, &seconds), LUNARI_ERANGE);
}

TEST(CInterface, PhasesIntoTheCallersArray) {
    size_t count = 0;
    ASSERT_EQ(lunari_phases(kJd2000, kJd2100, 1, nullptr, 0, &count), LUNARI_ESPACE);
    ASSERT_EQ(count, century().size());
    std::vector<lunari_phase> all(count);
    ASSERT_EQ(lunari_phases(kJd2000, kJd2100, 1, all.data(), all.size(), &count), LUNARI_OK);
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(all[i].jd_ut, century()[i].time.ut());
    }
    lunari_phase few[3];
    EXPECT_EQ(lunari_phases(kJd2000, kJd2100, 1, few, 3, &count), LUNARI_ESPACE);
    EXPECT_EQ(few[2].jd_ut, century()[2].time.ut());
    EXPECT_EQ(lunari_phases(kJd2000, kJd2100, 1, nullptr, 3, &count), LUNARI_EINVAL);
    EXPECT_EQ(lunari_phases(kJd2000, kJd2100, 1, few, 3, nullptr), LUNARI_EINVAL);
    EXPECT_EQ(lunari_phases(kJd2100, kJd2000, 1, few, 3, &count), LUNARI_EINVAL);
    EXPECT_EQ(lunari_phases(kJd2000, kJd2000 + 40, 0, few, 3, &count), LUNARI_ESPACE);
    EXPECT_EQ(count, 5u);
}

}  // namespace
