// SPDX-License-Identifier: MIT
// UTC from TT and the leap-second table.
#include "time/utc.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calendar/civil_calendar.hpp"
#include "listing/phase_listing.hpp"
#include "time/delta_t.hpp"
#include "time/leap_second_table.hpp"

namespace {

using lunari::Calendar;
using lunari::Model;
using lunari::Scale;

constexpr double kSecondsPerDay = 86400.0;

// POSIX seconds of a proleptic Gregorian date at 00:00:00 UTC (the civil
// days-from-date count, written here independently of the calendar code).
long long posix_day_start(int year, int month, int day) {
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return (era * 146097LL + doe - 719468) * 86400LL;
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
        {"the last value holds", 2950, 3, 1, 12, 0, 0, 37, 1, 12, 0, 0},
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
