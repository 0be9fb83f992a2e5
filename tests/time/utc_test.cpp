// SPDX-License-Identifier: MIT
// UTC from TT and the leap-second table.
#include "time/utc.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calendar/civil_calendar.hpp"
#include "listing/phase_listing.hpp"
#include "support/reference_calendar.hpp"
#include "time/delta_t.hpp"
#include "time/leap_second_forecast.hpp"
#include "time/leap_second_table.hpp"

namespace {

using lunari::Calendar;
using lunari::Model;
using lunari::Scale;

using lunari::kSecondsPerDay;

// POSIX seconds of a proleptic Gregorian date at 00:00:00 UTC (by the
// tests' reference calendar, independent of the calendar code).
long long posix_day_start(int year, int month, int day) {
    return reference::gregorian_days_since_1970(year, month, day) * 86400LL;
}

// The table as generated: 1972-01-01 first, 10 s; each later entry on the
// first of January or July at a whole second more (every leap second so
// far inserted); the file vouched for past its last entry.
TEST(LeapSecondTable, StepsAreInsertedSecondsOnHalfYears) {
    const lunari::LeapSecondTable& t = lunari::kLeapSeconds;
    ASSERT_GE(t.count, 28U);
    EXPECT_EQ(t.entries[0].utc_seconds, posix_day_start(1972, 1, 1));
    EXPECT_EQ(t.entries[0].tai_minus_utc, 10);
    for (std::size_t i = 1; i < t.count; ++i) {
        EXPECT_EQ(t.entries[i].tai_minus_utc, t.entries[i - 1].tai_minus_utc + 1) << i;
        EXPECT_GT(t.entries[i].utc_seconds, t.entries[i - 1].utc_seconds) << i;
        const long long s = t.entries[i].utc_seconds;
        bool on_half_year = false;
        for (int year = 1972; year <= 2100 && !on_half_year; ++year) {
            on_half_year = s == posix_day_start(year, 1, 1) || s == posix_day_start(year, 7, 1);
        }
        EXPECT_TRUE(on_half_year) << i << ": " << s;
    }
    EXPECT_EQ(t.entries[t.count - 1].tai_minus_utc, 37);  // since 2017-01-01
    EXPECT_GT(lunari::kLeapSecondTableExpires, t.entries[t.count - 1].utc_seconds);
}

// The printed UTC clock of an instant given as UTC fields plus a fraction
// of a second, taken to TT by adding 32.184 s and the published TAI - UTC
// (values from the IERS Bulletin C series, as listed in leap-seconds.list).
struct UtcCase {
    const char* what;
    int year, month, day, hour, minute, second;  // UTC; second 60 for a leap second
    int tai_minus_utc;                           // in force at that instant
    int want_day, want_hour, want_minute, want_second;
};

TEST(Utc, FromTerrestrialTimeAndTheTable) {
    const UtcCase kCases[] = {
        {"first UTC second", 1972, 1, 1, 0, 0, 0, 10, 1, 0, 0, 0},
        {"before the first leap second", 1972, 6, 30, 23, 59, 59, 10, 30, 23, 59, 59},
        {"the first leap second: 23:59:59 again", 1972, 6, 30, 23, 59, 60, 10, 30, 23, 59, 59},
        {"after it", 1972, 7, 1, 0, 0, 0, 11, 1, 0, 0, 0},
        {"1999", 1999, 1, 17, 15, 46, 3, 32, 17, 15, 46, 3},
        {"before the last leap second", 2016, 12, 31, 23, 59, 59, 36, 31, 23, 59, 59},
        {"the last leap second", 2016, 12, 31, 23, 59, 60, 36, 31, 23, 59, 59},
        {"after it", 2017, 1, 1, 0, 0, 0, 37, 1, 0, 0, 0},
        {"37 s until the first foretold leap second", 2062, 12, 31, 23, 59, 59, 37, 31, 23, 59, 59},
        {"the first foretold leap second", 2062, 12, 31, 23, 59, 60, 37, 31, 23, 59, 59},
        {"after it", 2063, 1, 1, 0, 0, 0, 38, 1, 0, 0, 0},
    };
    for (const UtcCase& c : kCases) {
        // Half a second into the printed second, so that truncation is
        // clear of the rounding of a Julian day.
        const long long posix =
            posix_day_start(c.year, c.month, c.day) + c.hour * 3600LL + c.minute * 60LL + c.second;
        const double tt_seconds = static_cast<double>(posix) + 0.5 + c.tai_minus_utc + 32.184;
        const double jd_tt = lunari::kUnixEpochJd + tt_seconds / kSecondsPerDay;
        const lunari::CivilInstant utc = lunari::utc_of_tt(jd_tt);
        EXPECT_TRUE(utc.utc) << c.what;
        // Inside a leap second, and only there, the second that follows it.
        EXPECT_EQ(utc.leap_second_end,
                  c.second == 60 ? posix_day_start(c.year, c.month, c.day) + 86400 : 0)
            << c.what;
        const lunari::CivilTime w = lunari::gregorian_calendar_of(utc.jd);
        EXPECT_EQ(w.day, c.want_day) << c.what;
        EXPECT_EQ(w.hour * 3600 + w.minute * 60 + w.second,
                  c.want_hour * 3600 + c.want_minute * 60 + c.want_second)
            << c.what << ": " << w.hour << ":" << w.minute << ":" << w.second;
    }
}

// Before 1972, UT; across 1972-01-01 the clock moves by less than a tenth
// of a second (UT1 - UTC was a few hundredths of a second then), never by a
// leap.
TEST(Utc, BeforeNineteenSeventyTwoIsUniversalTime) {
    const double first_utc_tt =
        lunari::kUnixEpochJd +
        (static_cast<double>(posix_day_start(1972, 1, 1)) + 42.184) / kSecondsPerDay;
    for (const double days : {-36500.0, -1.0, -1e-5}) {
        const double jd_tt = first_utc_tt + days;
        const lunari::CivilInstant ut = lunari::utc_of_tt(jd_tt);
        EXPECT_FALSE(ut.utc) << days;
        EXPECT_EQ(ut.jd, jd_tt - lunari::delta_t_seconds(jd_tt) / kSecondsPerDay) << days;
    }
    const lunari::CivilInstant before = lunari::utc_of_tt(first_utc_tt - 1e-5);
    const lunari::CivilInstant after = lunari::utc_of_tt(first_utc_tt + 1e-5);
    EXPECT_TRUE(after.utc);
    EXPECT_NEAR((after.jd - before.jd) * kSecondsPerDay, 2e-5 * kSecondsPerDay, 0.1);
}

// A zone is asked about the POSIX second of the printed UTC clock.
TEST(Utc, ZoneIsAskedAboutPosixSeconds) {
    struct Seen {
        std::vector<long long> seconds;
    };
    static Seen seen;
    const lunari::ZoneRule recorder{[](long long clock_seconds, const void*) {
                                        seen.seconds.push_back(clock_seconds);
                                        return lunari::UtcOffset{3600, "REC"};
                                    },
                                    nullptr};
    const lunari::ListingRule zoned{Model::kPrecise, Scale::kUtc, &recorder,
                                    Calendar::kProlepticGregorian};
    const lunari::ListingRule plain{Model::kPrecise, Scale::kUtc, nullptr,
                                    Calendar::kProlepticGregorian};
    std::vector<lunari::ListedPhase> a(40), b(40);
    const int n = lunari::list_phases(1, 2017, 3, zoned, a.data(), 40);
    const int m = lunari::list_phases(12, 2016, 5, plain, b.data(), 40);
    ASSERT_GT(n, 8);
    for (int i = 0; i < n; ++i) {
        const lunari::ListedPhase& p = a[static_cast<size_t>(i)];
        const lunari::ListedPhase* same = nullptr;
        for (int j = 0; j < m; ++j) {
            if (b[static_cast<size_t>(j)].k == p.k) same = &b[static_cast<size_t>(j)];
        }
        ASSERT_NE(same, nullptr);
        EXPECT_TRUE(p.utc && same->utc);
        EXPECT_EQ(p.jd, same->jd);
        const lunari::CivilTime& w = same->when;
        const long long posix =
            posix_day_start(w.year, w.month, w.day) + w.hour * 3600LL + w.minute * 60LL + w.second;
        bool asked = false;
        for (const long long s : seen.seconds) asked = asked || s == posix;
        EXPECT_TRUE(asked) << p.k;
        EXPECT_EQ(p.utc_offset, 3600);
    }
}

}  // namespace

namespace {

// The end of the instants served: Julian year 3101.0 of TT.
constexpr double kEndJdTt = 2853685.25;

// UT1 - UTC in seconds at the Julian day of TT, from the model.
double ut1_minus_utc(double jd_tt) {
    const double ut1 = jd_tt - lunari::delta_t_seconds(jd_tt) / kSecondsPerDay;
    return (ut1 - lunari::utc_of_tt(jd_tt).jd) * kSecondsPerDay;
}

// The committed table is what the generator's rule gives from the Delta T
// model today: a change of the model, or of the published table, without
// tools/generate_foretold_leap_seconds run again fails here.
TEST(LeapSecondForecast, TableIsTheForecast) {
    const lunari::LeapSecondTable& published = lunari::kLeapSeconds;
    const std::vector<lunari::LeapSecondEntry> steps = lunari::foretell_leap_seconds(
        lunari::delta_t_seconds, lunari::kLeapSecondTableExpires,
        published.entries[published.count - 1].tai_minus_utc, kEndJdTt);
    const lunari::LeapSecondTable& foretold = lunari::kForetoldLeapSeconds;
    ASSERT_EQ(steps.size(), foretold.count);
    for (std::size_t i = 0; i < foretold.count; ++i) {
        EXPECT_EQ(steps[i].utc_seconds, foretold.entries[i].utc_seconds) << i;
        EXPECT_EQ(steps[i].tai_minus_utc, foretold.entries[i].tai_minus_utc) << i;
    }
    EXPECT_GT(foretold.entries[0].utc_seconds, lunari::kLeapSecondTableExpires);
}

// Every day from 1972 to 3100: UTC a whole number of seconds from TAI, in
// steps of one second at the first of a month; never going back; and
// within 0.9 s of the model's UT1 after the published table (the IERS kept
// the real UT1 within 0.9 s before it, and the model's UT1 follows the
// measured one to hundredths of a second, a little more over the
// extrapolated years to 2027), so that UT1 and UTC differ by at most one
// in the printed second.
TEST(LeapSecondForecast, UtcStaysWithinNineTenthsOfASecondOfUt1) {
    const double first = lunari::kUnixEpochJd + 730.0 + 1.0;  // 1972-01-02
    const double expiry = lunari::kUnixEpochJd +
                          static_cast<double>(lunari::kLeapSecondTableExpires) / kSecondsPerDay;
    double worst_published = 0.0, worst_foretold = 0.0;
    double previous_utc = 0.0;
    int previous_step = 0;
    for (double jd_tt = first; jd_tt < kEndJdTt - 1.0; jd_tt += 1.0) {
        const lunari::CivilInstant utc = lunari::utc_of_tt(jd_tt);
        ASSERT_TRUE(utc.utc);
        const double tai_minus_utc = (jd_tt - utc.jd) * kSecondsPerDay - lunari::kTtMinusTaiSeconds;
        const int step = static_cast<int>(std::lround(tai_minus_utc));
        ASSERT_NEAR(tai_minus_utc, step, 1e-4) << jd_tt;
        if (previous_step != 0) {
            ASSERT_LE(std::abs(step - previous_step), 1) << jd_tt;
        }
        ASSERT_GT(utc.jd, previous_utc) << jd_tt;
        previous_utc = utc.jd;
        previous_step = step;
        const double gap = std::fabs(ut1_minus_utc(jd_tt));
        (jd_tt < expiry ? worst_published : worst_foretold) =
            std::max(gap, jd_tt < expiry ? worst_published : worst_foretold);
    }
    EXPECT_LT(worst_published, 0.9);
    EXPECT_LE(worst_foretold, 0.9);
    // The foretold steps: each one second, on the first of a month; where
    // the model's rate allows (below 1.6 s a year, to about 2290), only on 1 January
    // and 1 July, as the IERS has always chosen.
    const lunari::LeapSecondTable& foretold = lunari::kForetoldLeapSeconds;
    for (std::size_t i = 0; i < foretold.count; ++i) {
        const lunari::CivilTime w = lunari::gregorian_calendar_of(
            lunari::kUnixEpochJd +
            static_cast<double>(foretold.entries[i].utc_seconds) / kSecondsPerDay + 1e-6);
        EXPECT_EQ(w.day, 1) << i;
        EXPECT_EQ(w.hour * 3600 + w.minute * 60 + w.second, 0) << i;
        if (w.year < 2280) {
            EXPECT_TRUE(w.month == 1 || w.month == 7) << i << ": " << w.year;
        }
        const int before =
            i == 0 ? lunari::kLeapSeconds.entries[lunari::kLeapSeconds.count - 1].tai_minus_utc
                   : foretold.entries[i - 1].tai_minus_utc;
        EXPECT_EQ(std::abs(foretold.entries[i].tai_minus_utc - before), 1) << i;
    }
}

// A falling Delta T takes seconds out, and a fast-growing one takes a
// second at the end of months other than June and December when those
// alone cannot keep up: the rule on made-up models.
// Both start at UT1 = UTC on 2027-06-28 (JD 2461584.5), TAI - UTC 37 s.
double falling_delta_t(double jd_tt) { return 69.184 - (jd_tt - 2461584.5) / 365.25 * 0.7; }
double racing_delta_t(double jd_tt) { return 69.184 + (jd_tt - 2461584.5) / 365.25 * 5.0; }

TEST(LeapSecondForecast, RemovesSecondsWhereDeltaTFallsAndStepsMonthlyWhereItRaces) {
    const long long after = 1814227200;  // 2027-06-28
    const double end = 2461584.5 + 40 * 365.25;
    for (const auto model : {falling_delta_t, racing_delta_t}) {
        const std::vector<lunari::LeapSecondEntry> steps =
            lunari::foretell_leap_seconds(model, after, 37, end);
        ASSERT_GT(steps.size(), 10U);
        int step = 37;
        std::size_t next = 0;
        int off_season = 0;
        // Every month end's last second, before its step: within 0.9 s.
        for (long long day = after / 86400 + 1; day < after / 86400 + 40 * 365 - 40; ++day) {
            const long long posix = day * 86400;
            if (next < steps.size() && steps[next].utc_seconds == posix) {
                const lunari::CivilTime w = lunari::gregorian_calendar_of(
                    lunari::kUnixEpochJd + static_cast<double>(posix) / kSecondsPerDay + 1e-6);
                if (w.month != 1 && w.month != 7) ++off_season;
                EXPECT_EQ(steps[next].tai_minus_utc, step + (model == falling_delta_t ? -1 : 1));
                step = steps[next++].tai_minus_utc;
            }
            const double jd_tt =
                lunari::kUnixEpochJd +
                (static_cast<double>(posix + step) + lunari::kTtMinusTaiSeconds) / kSecondsPerDay;
            EXPECT_LE(std::fabs(step + lunari::kTtMinusTaiSeconds - model(jd_tt)), 0.9) << posix;
        }
        EXPECT_EQ(next, steps.size());
        if (model == falling_delta_t) {
            EXPECT_EQ(off_season, 0);
        } else {
            EXPECT_GT(off_season, 0);
        }
    }
}

}  // namespace
