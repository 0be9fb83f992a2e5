// SPDX-License-Identifier: MIT
// The instant of --at: every accepted form read to the right second, and
// every malformed text refused with the right reason. The seconds of the
// accepted cases were worked out independently (Python's datetime for the
// years 1-9999, whole 400-year cycles of 146097 days beyond).
#include "cli/instant_argument.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using lunari::InstantForm;
using lunari::InstantProblem;

struct Accepted {
    const char* text;
    InstantForm form;
    // Counted from 1970-01-01T00:00. For a text without Z or offset it is the clock reading
    // counted as though it were UTC, with no zone applied.
    long long seconds;
    // The year as written, not that of the seconds: 2017-01-01T00:59:60+01:00 gives 2017 though
    // its seconds fall in 2016. For the @ form it comes from the seconds.
    int year;
    bool leap_second = false;  // second 60, read as second 59
};

TEST(InstantArgument, ReadsEveryForm) {
    // The offset is subtracted: 07:58+01:00 and 01:28-05:30 both give 06:58 UTC. That is day 20161
    // after the epoch, and 20161 * 86400 + 25080 = 1741935480. The pair around @-93724128000 lies
    // on either side of a year's start, so the year of negative seconds must be rounded down.
    const Accepted cases[] = {
        {"2025-03-14T06:58:00Z", InstantForm::kUtc, 1741935480, 2025},
        {"2025-03-14T06:58Z", InstantForm::kUtc, 1741935480, 2025},
        {"2025-03-14t06:58z", InstantForm::kUtc, 1741935480, 2025},
        {"2025-03-14 06:58:00Z", InstantForm::kUtc, 1741935480, 2025},
        {"2025-03-14T07:58+01:00", InstantForm::kUtc, 1741935480, 2025},
        {"2025-03-14T07:58+0100", InstantForm::kUtc, 1741935480, 2025},
        {"2025-03-14T07:58+01", InstantForm::kUtc, 1741935480, 2025},
        {"2025-03-14T01:28:00-05:30", InstantForm::kUtc, 1741935480, 2025},
        {"2025-03-14T06:58:00", InstantForm::kClock, 1741935480, 2025},
        {"1970-01-01T00:00Z", InstantForm::kUtc, 0, 1970},
        {"1969-12-31T23:59:59Z", InstantForm::kUtc, -1, 1969},
        {"2024-02-29T12:00Z", InstantForm::kUtc, 1709208000, 2024},
        {"2000-02-29T00:00Z", InstantForm::kUtc, 951782400, 2000},
        {"0000-02-29T00:00Z", InstantForm::kUtc, -62162121600, 0},  // year 0 is a leap year
        {"-001000-01-01T00:00Z", InstantForm::kUtc, -93724128000, -1000},
        {"-1000-01-01T00:00Z", InstantForm::kUtc, -93724128000, -1000},
        {"+3000-12-31T23:59:59Z", InstantForm::kUtc, 32535215999, 3000},
        {"@0", InstantForm::kUtc, 0, 1970},
        {"@1741935480", InstantForm::kUtc, 1741935480, 2025},
        {"@+86400", InstantForm::kUtc, 86400, 1970},
        {"@-1", InstantForm::kUtc, -1, 1969},
        {"@-93724128000", InstantForm::kUtc, -93724128000, -1000},
        {"@-93724128001", InstantForm::kUtc, -93724128001, -1001},
        // Second 60 names a leap second: read as second 59, marked; whether
        // UTC has that leap second is the caller's to judge.
        {"2016-12-31T23:59:60Z", InstantForm::kUtc, 1483228799, 2016, true},
        {"2017-01-01T00:59:60+01:00", InstantForm::kUtc, 1483228799, 2017, true},
        {"2016-12-31T23:59:60", InstantForm::kClock, 1483228799, 2016, true},
        {"2025-03-14T06:58:60Z", InstantForm::kUtc, 1741935539, 2025, true},
    };
    // The fields are checked separately, so a failure shows whether the form, the seconds or the
    // year went wrong.
    for (const Accepted& c : cases) {
        const lunari::InstantText got = lunari::read_instant_text(c.text);
        EXPECT_EQ(got.problem, InstantProblem::kNone) << c.text;
        EXPECT_EQ(got.form, c.form) << c.text;
        EXPECT_EQ(got.seconds, c.seconds) << c.text;
        EXPECT_EQ(got.year, c.year) << c.text;
        EXPECT_EQ(got.leap_second, c.leap_second) << c.text;
    }
}

struct Refused {
    // A string rather than a pointer, because two rows are built at run time.
    std::string text;
    InstantProblem problem;
};

TEST(InstantArgument, RefusesMalformedText) {
    // The shape is judged before the values: "24:61" has no date and is a wrong form, not a wrong
    // hour. Length and unprintable characters come earlier still, so 5000 digits are too long and
    // an escape sequence is not printable, though neither has the form of an instant. A year of
    // more than four digits needs a sign, and seven digits are refused even with one.
    const Refused cases[] = {
        {"2025-13-01T00:00Z", InstantProblem::kMonth},
        {"2025-00-01T00:00Z", InstantProblem::kMonth},
        {"2025-02-30T00:00Z", InstantProblem::kDay},
        {"2025-02-29T00:00Z", InstantProblem::kDay},
        {"1900-02-29T00:00Z", InstantProblem::kDay},
        {"2025-04-31T00:00Z", InstantProblem::kDay},
        {"2025-04-00T00:00Z", InstantProblem::kDay},
        {"2025-03-14T24:00Z", InstantProblem::kHour},
        {"2025-03-14T23:60Z", InstantProblem::kMinute},
        {"2025-03-14T23:59:61Z", InstantProblem::kSecond},
        {"2025-03-14T12:00+24:00", InstantProblem::kOffset},
        {"2025-03-14T12:00+01:60", InstantProblem::kOffset},
        {"24:61", InstantProblem::kForm},
        {"yesterday", InstantProblem::kForm},
        {"", InstantProblem::kForm},
        {"@", InstantProblem::kForm},
        {"@12x", InstantProblem::kForm},
        {"@--1", InstantProblem::kForm},
        {"@12345678901234", InstantProblem::kForm},  // fourteen digits
        {"2025-03-14", InstantProblem::kForm},       // no time
        {"2025-03-14T06Z", InstantProblem::kForm},   // no minutes
        {"2025-03T06:58Z", InstantProblem::kForm},   // no day
        {"2025-03-14T06:58:00:00Z", InstantProblem::kForm},
        {"2025-03-14T06:58:00.5Z", InstantProblem::kForm},
        {"2025-03-14T06:58:00ZZ", InstantProblem::kForm},
        {"2025-03-14T06:58:00+01:00:00", InstantProblem::kForm},
        {"2025-03-14T06:58+1", InstantProblem::kForm},
        {"2025-3-14T06:58Z", InstantProblem::kForm},
        {"25-03-14T06:58Z", InstantProblem::kForm},
        {"02025-03-14T06:58Z", InstantProblem::kForm},
        {"+0002025-03-14T06:58Z", InstantProblem::kForm},
        {"2025-03-14T6:58Z", InstantProblem::kForm},
        {"2025-03-14  06:58Z", InstantProblem::kForm},
        {" 2025-03-14T06:58Z", InstantProblem::kForm},
        {"2025-03-14T06:58Z ", InstantProblem::kForm},
        {"2025/03/14T06:58Z", InstantProblem::kForm},
        {std::string(5000, '1'), InstantProblem::kTooLong},
        {"2025-03-14T06:58:00Z" + std::string(30, '0'), InstantProblem::kTooLong},
        {"2025-03-14T06:58\tZ", InstantProblem::kNotPrintable},
        {"2025-03-14T06:58\x7fZ", InstantProblem::kNotPrintable},
        {"2025-03-14T06:58\xc3\xa9Z", InstantProblem::kNotPrintable},
        {"\x1b[2J", InstantProblem::kNotPrintable},
    };
    for (const Refused& c : cases) {
        EXPECT_EQ(lunari::read_instant_text(c.text.c_str()).problem, c.problem)
            << c.text.substr(0, 60);
    }
}

// Every day of two 400-year cycles, across the Gregorian cycle's leap
// rules: the day count steps by one from day to day, and the year of a
// day's seconds is the year it was written in.
TEST(InstantArgument, DayCountIsContinuous) {
    // The first cycle lies wholly before year 0 and before the epoch, so its counts are negative;
    // the second runs from 1600 to 1999 and crosses from negative to positive at 1970.
    for (const int first_year : {-1000, 1600}) {
        // Taken from the last day of the year before, so that the first day read also tests the
        // step over the new year.
        long long expected = lunari::days_since_epoch(first_year - 1, 12, 31) + 1;
        for (int year = first_year; year < first_year + 400; ++year) {
            for (int month = 1; month <= 12; ++month) {
                // All months are tried up to 31 and the reader decides which days exist.
                for (int day = 1; day <= 31; ++day) {
                    char text[40];
                    // The sign is printed apart from the digits because %04d counts a minus in its
                    // width: -601 would come out as "-601", with three digits, where the reader
                    // needs "-0601".
                    std::snprintf(text, sizeof text, "%s%04d-%02d-%02dT12:00Z", year < 0 ? "-" : "",
                                  year < 0 ? -year : year, month, day);
                    const lunari::InstantText got = lunari::read_instant_text(text);
                    // A refused day does not advance the count. If a real day were refused, or 30
                    // February accepted, the next day's seconds would no longer agree with it.
                    if (got.problem == InstantProblem::kDay) continue;
                    ASSERT_EQ(got.problem, InstantProblem::kNone) << text;
                    // The text names noon, 43200 seconds into the day, so the seconds must be a
                    // whole number of days plus that half.
                    ASSERT_EQ(got.seconds, expected * 86400 + 43200) << text;
                    // The way back from seconds to year is tested on the same day, which covers
                    // both ends of each year, where a wrong leap rule would show first.
                    ASSERT_EQ(lunari::gregorian_year_of_seconds(got.seconds), year) << text;
                    ++expected;
                }
            }
        }
        // 400 years of 365 days plus 97 leap days make 146097. This also catches a refusal of the
        // very last day, which has no following day to expose it.
        EXPECT_EQ(expected - lunari::days_since_epoch(first_year, 1, 1), 146097);
    }
}

}  // namespace
