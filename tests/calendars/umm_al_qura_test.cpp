// SPDX-License-Identifier: MIT
// The Umm al-Qura months: the chain is the same whatever window it is
// reckoned for, and it carries the published anchor dates.
#include <gtest/gtest.h>

#include <vector>

#include "lunari/calendars.hpp"

namespace {

using lunari::LunarCalendar;
using lunari::LunarMonth;

std::vector<LunarMonth> months_of(long long first, long long last) {
    const auto found = lunari::calendar_months(LunarCalendar::kHijri, first, last);
    EXPECT_TRUE(found) << first << " .. " << last;
    return found.value;
}

// One window of 120 years, and windows of a year that begin on other days
// (each seeded anew), give the same months, a chain without gaps.
TEST(UmmAlQura, WindowsAgreeWithOneLongChain) {
    constexpr long long kFirst = 2452349;  // 1 Muharram 1423
    const std::vector<LunarMonth> whole = months_of(kFirst, kFirst + 43829);
    ASSERT_GT(whole.size(), 1400U);
    for (std::size_t i = 0; i + 1 < whole.size(); ++i) {
        const LunarMonth& a = whole[i];
        const LunarMonth& b = whole[i + 1];
        ASSERT_TRUE(a.days == 29 || a.days == 30) << a.year << "-" << a.month;
        ASSERT_EQ(a.first_day + a.days, b.first_day) << a.year << "-" << a.month;
        ASSERT_EQ(a.month % 12 + 1, b.month) << a.year << "-" << a.month;
        ASSERT_EQ(a.year + (a.month == 12 ? 1 : 0), b.year) << a.year << "-" << a.month;
    }
    std::size_t at = 0;
    for (long long first = kFirst + 17; first + 400 < kFirst + 43829; first += 383) {
        const std::vector<LunarMonth> part = months_of(first, first + 365);
        while (at < whole.size() && whole[at].first_day < first) ++at;
        ASSERT_FALSE(part.empty());
        for (std::size_t k = 0; k < part.size(); ++k) {
            const LunarMonth& w = whole[at + k];
            ASSERT_EQ(part[k].first_day, w.first_day) << w.year << "-" << w.month;
            ASSERT_EQ(part[k].days, w.days) << w.year << "-" << w.month;
            ASSERT_EQ(part[k].month, w.month);
            ASSERT_EQ(part[k].year, w.year);
            ASSERT_EQ(part[k].margin_s, w.margin_s);
        }
    }
}

// Days the rule is known to give: the epoch of the chain, Saudi Arabia's
// announced Ramadan and Eid of 1446 (which the rule met), and the first day
// served.
TEST(UmmAlQura, AnchorDates) {
    struct Case {
        long long day;
        int year, month, day_of_month;
    };
    const Case cases[] = {
        {2452349, 1423, 1, 1},                        // 15 March 2002
        {2460736, 1446, 9, 1},                        // 1 March 2025
        {2460765, 1446, 10, 1},                       // 30 March 2025
        {2460774, 1446, 10, 10}, {1948439, 1, 1, 1},  // 15 July 622 (Julian)
    };
    for (const Case& c : cases) {
        const auto date = lunari::calendar_date(LunarCalendar::kHijri, c.day);
        ASSERT_TRUE(date) << c.day;
        EXPECT_EQ(date.value.year, c.year) << c.day;
        EXPECT_EQ(date.value.month, c.month) << c.day;
        EXPECT_EQ(date.value.day, c.day_of_month) << c.day;
    }
    const auto served = lunari::calendar_days(LunarCalendar::kHijri);
    ASSERT_TRUE(served);
    EXPECT_EQ(served.value.first, 1948439);
    EXPECT_FALSE(lunari::calendar_date(LunarCalendar::kHijri, 1948438));
    EXPECT_FALSE(lunari::calendar_date(LunarCalendar::kHijri, served.value.last + 1));
    EXPECT_TRUE(lunari::calendar_date(LunarCalendar::kHijri, served.value.last));
}

}  // namespace
