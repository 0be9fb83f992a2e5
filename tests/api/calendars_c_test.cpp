// SPDX-License-Identifier: MIT
// The C interface of the calendars holds what the C++ one gives: the same
// months, dates and feasts, the same faults.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "lunari/calendars.hpp"
#include "lunari/lunari.h"

namespace {

// Days are whole numbers, the Julian day at noon: 00:00 of 1 January 2025 is JD 2460676.5, so the
// day is 2460677.
constexpr long long kJan2025 = 2460677;  // 2025-01-01
constexpr long long kDec2025 = 2461040;  // 2025-12-31

// Both interfaces are asked the same window and compared field by field. Doubles are compared
// exactly, since the C side has to hand over the C++ value and not a recomputed one.
TEST(CalendarsC, MonthsAndDatesAreTheLibrarys) {
    // The C constant is cast straight to the C++ enum, so the two must number the calendars alike;
    // a calendar added between these bounds is covered without a change here.
    for (int c = LUNARI_CALENDAR_CHINESE; c <= LUNARI_CALENDAR_HEBREW; ++c) {
        const auto calendar = static_cast<lunari::LunarCalendar>(c);
        const auto want = lunari::calendar_months(calendar, kJan2025, kDec2025);
        ASSERT_TRUE(want) << c;
        // A window of about a year touches some 13 lunar months, so 20 slots leave room; too few
        // would end in LUNARI_ESPACE.
        std::vector<lunari_lunar_month> got(20);
        size_t count = 0;
        ASSERT_EQ(lunari_calendar_months(c, kJan2025, kDec2025, got.data(), got.size(), &count),
                  LUNARI_OK);
        ASSERT_EQ(count, want.value.size()) << c;
        for (size_t i = 0; i < count; ++i) {
            const lunari::LunarMonth& w = want.value[i];
            const lunari_lunar_month& g = got[i];
            EXPECT_EQ(g.calendar, c);
            EXPECT_EQ(g.year, w.year);
            EXPECT_EQ(g.month, w.month);
            EXPECT_EQ(g.leap != 0, w.leap);
            EXPECT_STREQ(g.name, w.name);
            EXPECT_EQ(g.first_day, w.first_day);
            EXPECT_EQ(g.days, w.days);
            EXPECT_EQ(g.molad_parts, w.molad_parts);
            EXPECT_EQ(g.has_new_moon != 0, w.has_new_moon);
            // A month without a new moon has to carry 0.0 here, and the C++ instant is read only
            // where has_new_moon says there is one.
            EXPECT_EQ(g.new_moon_jd_tt, w.has_new_moon ? w.new_moon.tt() : 0.0);
            EXPECT_EQ(g.margin_s, w.margin_s);
            EXPECT_EQ(g.uncertain != 0, w.uncertain);
        }
        lunari_lunar_date date{};
        // 2460677 + 88 is 30 March 2025, a day inside the window and away from its edges.
        ASSERT_EQ(lunari_calendar_date(c, kJan2025 + 88, &date), LUNARI_OK);
        const auto want_date = lunari::calendar_date(calendar, kJan2025 + 88);
        ASSERT_TRUE(want_date);
        EXPECT_EQ(date.year, want_date.value.year);
        EXPECT_EQ(date.month, want_date.value.month);
        EXPECT_EQ(date.day, want_date.value.day);
        EXPECT_STREQ(date.name, want_date.value.name);
    }
}

TEST(CalendarsC, FeastsAreTheLibrarys) {
    // The rule chooses which Islamic calendar dates the feasts; the Hebrew calendar in this place
    // is refused, as Faults checks.
    for (const int rule : {LUNARI_CALENDAR_HIJRI, LUNARI_CALENDAR_HIJRI_CIVIL}) {
        const auto want =
            lunari::feasts(kJan2025, kDec2025, static_cast<lunari::LunarCalendar>(rule));
        ASSERT_TRUE(want);
        std::vector<lunari_feast_day> got(40);
        size_t count = 0;
        ASSERT_EQ(lunari_feasts(kJan2025, kDec2025, rule, got.data(), got.size(), &count),
                  LUNARI_OK);
        ASSERT_EQ(count, want.value.size());
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(got[i].feast, static_cast<int>(want.value[i].feast));
            // The C struct carries the name itself, while in C++ it is looked up from the feast's
            // number.
            EXPECT_STREQ(got[i].name, lunari::feast_name(want.value[i].feast));
            EXPECT_STREQ(got[i].calendar, want.value[i].calendar);
            EXPECT_EQ(got[i].day, want.value[i].day);
            EXPECT_EQ(got[i].differs_from_western != 0, want.value[i].differs_from_western);
        }
    }
}

TEST(CalendarsC, Faults) {
    lunari_lunar_month months[2];
    lunari_lunar_date date{};
    lunari_feast_day days[2];
    size_t count = 0;
    // Holds a call's result, not its arguments: the calls run in order while the array is built,
    // sharing the buffers and count.
    struct Case {
        int status;
        int expected;
    };
    const Case cases[] = {
        {lunari_calendar_months(7, kJan2025, kDec2025, months, 2, &count), LUNARI_EINVAL},
        {lunari_calendar_months(0, kJan2025, kDec2025, months, 2, nullptr), LUNARI_EINVAL},
        {lunari_calendar_months(0, kDec2025, kJan2025, months, 2, &count), LUNARI_EINVAL},
        {lunari_calendar_months(LUNARI_CALENDAR_HIJRI, 2817200, 2817300, months, 2, &count),
         LUNARI_ERANGE},
        {lunari_calendar_months(LUNARI_CALENDAR_HEBREW, kJan2025, kDec2025, months, 2, &count),
         LUNARI_ESPACE},
        {lunari_calendar_date(LUNARI_CALENDAR_CHINESE, 2000000, &date), LUNARI_ERANGE},
        {lunari_calendar_date(-1, kJan2025, &date), LUNARI_EINVAL},
        {lunari_calendar_date(0, kJan2025, nullptr), LUNARI_EINVAL},
        {lunari_feasts(kJan2025, kDec2025, LUNARI_CALENDAR_HEBREW, days, 2, &count), LUNARI_EINVAL},
        {lunari_feasts(kJan2025, kDec2025, LUNARI_CALENDAR_HIJRI, days, 2, &count), LUNARI_ESPACE},
    };
    // The statuses are already stored, so only the index in the failure message tells which call
    // went wrong.
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        EXPECT_EQ(cases[i].status, cases[i].expected) << "case " << i;
    }
    // ESPACE says how many there are and writes the first ones.
    ASSERT_EQ(lunari_calendar_months(LUNARI_CALENDAR_HEBREW, kJan2025, kDec2025, months, 2, &count),
              LUNARI_ESPACE);
    // The count is the full number of months although only two fit in the buffer, so a caller can
    // size the next call from it.
    EXPECT_EQ(count, 13U);  // 1 Tevet 5785 to 1 Tevet 5786
    EXPECT_STREQ(months[0].name, "Tevet");
}

}  // namespace
