// SPDX-License-Identifier: MIT
// The command line's words: strict numbers, month names, keywords and
// their abbreviations, POSIX TZ rules; and, in process with a fixed clock,
// the month listed when none is named.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/arguments.hpp"
#include "cli/driver.hpp"
#include "cli/time_zone.hpp"

namespace {

TEST(StrictInteger, OnlyWholeDecimalNumbersWithinTheRange) {
    struct Case {
        const char* text;
        bool accepted;
        // Read only for accepted rows; refused rows carry 0 as a filler.
        int value;
    };
    // All rows are read with the range -50 to 12, so 13 and -51 are the nearest refused numbers.
    // 18446744073709551617 is 2^64 + 1 and would wrap to 1, inside the range, if the digits were
    // gathered in 64 bits without a check.
    const Case cases[] = {
        {"1", true, 1},
        {"+12", true, 12},
        {"-44", true, -44},
        {"0009", true, 9},
        {"-0", true, 0},
        {"0", true, 0},
        {"13", false, 0},
        {"-51", false, 0},
        {"", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {" 1", false, 0},
        {"1 ", false, 0},
        {"3rd", false, 0},
        {"x1", false, 0},
        {"1.0", false, 0},
        {"0x1", false, 0},
        {"+-1", false, 0},
        {"--1", false, 0},
        {"1e1", false, 0},
        {"\t1", false, 0},
        // Digit strings too long for any integer type are out of range,
        // not wrapped into it.
        {"123456789012345678901234567890", false, 0},
        {"-123456789012345678901234567890", false, 0},
        {"18446744073709551617", false, 0},
    };
    for (const Case& c : cases) {
        // -999 lies outside the range, so finding it afterwards proves that a refused text leaves
        // the caller's variable untouched.
        int value = -999;
        EXPECT_EQ(lunari::read_strict_integer(c.text, -50, 12, &value), c.accepted) << c.text;
        EXPECT_EQ(value, c.accepted ? c.value : -999) << c.text;
    }
    int value = 0;
    // Both ends of the range are inclusive, and one step beyond is refused.
    EXPECT_TRUE(lunari::read_strict_integer("-999999", -999999, 9999, &value));
    EXPECT_EQ(value, -999999);
    EXPECT_FALSE(lunari::read_strict_integer("-1000000", -999999, 9999, &value));
    EXPECT_TRUE(lunari::read_strict_integer("2147483647", INT_MIN, INT_MAX, &value));
    EXPECT_EQ(value, INT_MAX);
    // The digits 2147483648 do not fit a positive int, so a reader that collects them in an int
    // and negates at the end would overflow on this valid number.
    EXPECT_TRUE(lunari::read_strict_integer("-2147483648", INT_MIN, INT_MAX, &value));
    EXPECT_EQ(value, INT_MIN);
    EXPECT_FALSE(lunari::read_strict_integer("2147483648", INT_MIN, INT_MAX, &value));
}

TEST(MonthNames, FullNamesAndThreeLettersInAnyCase) {
    const char* const full[12] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};
    // Four letters are accepted only where they are the whole name: "May" (cut at its three
    // letters), "June" and "July" give their month, while "Janu" gives 0.
    for (int m = 1; m <= 12; ++m) {
        std::string name = full[m - 1];
        std::string upper = name, lower = name;
        // Upper and lower case ASCII letters are 32 apart; doing the sum here keeps the test free
        // of the locale.
        for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        for (const std::string& text :
             {name, upper, lower, name.substr(0, 3), upper.substr(0, 3), lower.substr(0, 3)}) {
            EXPECT_EQ(lunari::month_named(text.c_str()), m) << text;
        }
        // Neither a longer abbreviation nor a shorter one, nor more after the name.
        EXPECT_EQ(lunari::month_named(name.substr(0, 4).c_str()), name.size() <= 4 ? m : 0) << name;
        // Two letters are refused even where only one month begins with them, as "Fe" does, unlike
        // the keywords below, which accept any unambiguous beginning.
        EXPECT_EQ(lunari::month_named(name.substr(0, 2).c_str()), 0) << name;
        EXPECT_EQ(lunari::month_named((name + "x").c_str()), 0) << name;
        EXPECT_EQ(lunari::month_named((" " + name).c_str()), 0) << name;
    }
    // Digits are no month name either: "1" gives 0 here and has to be read as a number.
    for (const char* text : {"", "1", "sept", "Janvier", "j", "ja", "mai", "Jan.", "jan "}) {
        EXPECT_EQ(lunari::month_named(text), 0) << text;
    }
}

TEST(Keywords, FullWordsAndUnambiguousBeginnings) {
    // A match is reported as the index in this table, so the order of the words decides the
    // expected results.
    const char* const formats[] = {"classic", "iso", "json", "ics"};
    // A table where one keyword begins another, as coreutils' tables have.
    const char* const nested[] = {"long", "longer", "short"};
    struct Case {
        const char* const* table;
        int count;
        const char* text;
        // An index into the table, or one of the two codes for no match and for several.
        int result;
    };
    // "i" begins both iso and ics and is ambiguous; one more letter settles it. Matching respects
    // case, so "ISO" fails, and the empty text counts as no keyword although it begins all of
    // them.
    const Case cases[] = {
        {formats, 4, "classic", 0},
        {formats, 4, "c", 0},
        {formats, 4, "iso", 1},
        {formats, 4, "is", 1},
        {formats, 4, "j", 2},
        {formats, 4, "ic", 3},
        {formats, 4, "i", lunari::kAmbiguousKeyword},
        {formats, 4, "", lunari::kNoKeyword},
        {formats, 4, "xml", lunari::kNoKeyword},
        {formats, 4, "isox", lunari::kNoKeyword},
        {formats, 4, "ISO", lunari::kNoKeyword},
        {formats, 4, "classics", lunari::kNoKeyword},
        {nested, 3, "long", 0},  // spelt out in full: not ambiguous with "longer"
        {nested, 3, "lo", lunari::kAmbiguousKeyword},
        {nested, 3, "longe", 1},
        {nested, 3, "s", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lunari::match_keyword(c.text, c.table, c.count), c.result) << c.text;
    }
}

TEST(Keywords, FailuresNameTheValueAndTheChoices) {
    const char* const formats[] = {"classic", "iso", "json", "ics"};
    char message[160];
    lunari::keyword_failure(lunari::kNoKeyword, "xml", "format", formats, 4, message,
                            sizeof message);
    EXPECT_STREQ(message, "unknown format 'xml': use classic, iso, json or ics");
    lunari::keyword_failure(lunari::kAmbiguousKeyword, "i", "format", formats, 4, message,
                            sizeof message);
    EXPECT_STREQ(message, "ambiguous format 'i': use classic, iso, json or ics");
    const char* const rules[] = {"danjon", "chauvenet"};
    // A control character in the user's word appears as the four visible characters \x1b, so the
    // message cannot send an escape sequence to the terminal.
    lunari::keyword_failure(lunari::kNoKeyword, "\x1b", "shadow rule", rules, 2, message,
                            sizeof message);
    EXPECT_STREQ(message, "unknown shadow rule '\\x1b': use danjon or chauvenet");
    // Sixteen bytes hold fifteen characters and the terminator, exactly "unknown format " with its
    // trailing space: a long message is cut, not written past the end.
    char small[16];
    lunari::keyword_failure(lunari::kNoKeyword, "xml", "format", formats, 4, small, sizeof small);
    EXPECT_STREQ(small, "unknown format ");
}

TEST(PosixTzRules, WhatTheGrammarAllows) {
    // Offsets reach 24 hours, while the time of a change may run from -167 to 167 hours. A comma
    // with nothing after it is accepted.
    for (const char* rule :
         {"UTC0", "JST-9", "EST5EDT", "EST5EDT,M3.2.0,M11.1.0", "CET-1CEST,M3.5.0,M10.5.0/3",
          "<+0330>-3:30", "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", "NZST-12NZDT,M9.5.0,M4.1.0/3",
          "IST-5:30", "ABC+24", "AAA-00:00:00", "EST5EDT4,J60/2,J300/2", "EST5EDT,60,300",
          "EST5EDT,", "WART4WARST,J1/0,J365/25", "XXX3YYY,M3.5.0/-167,M10.5.0/167"}) {
        EXPECT_TRUE(lunari::is_posix_tz_rule(rule)) << rule;
    }
    // Many rows are one step from an accepted rule: 25 hours, minute 60, month 13, week 6, weekday
    // 7, day J0 or J366, hour 168. Names need three characters, also within angle brackets, and a
    // start of summer time needs its end.
    for (const char* text : {"",
                             "UTC",
                             "U0",
                             "UT0",
                             "Mars/Olympus",
                             "JST-9x",
                             "JST-9 ",
                             " JST-9",
                             "JST-25",
                             "JST-9:60",
                             "JST-9:00:60",
                             "<+03>",
                             "<+3>-3",
                             "<+03-3",
                             "EST5EDT,M13.1.0,M11.1.0",
                             "EST5EDT,M3.6.0,M11.1.0",
                             "EST5EDT,M3.2.7,M11.1.0",
                             "EST5EDT,J0,J300",
                             "EST5EDT,J366,J1",
                             "EST5EDT,M3.2.0",
                             "EST5EDT,M3.2.0,",
                             "EST5EDT,M3.2.0,M11.1.0,",
                             "EST5EDT,M3.2.0/168,J1",
                             "/etc/passwd",
                             "Europe/Berlin",
                             "EST5ED",
                             "EST5EDT,,"}) {
        EXPECT_FALSE(lunari::is_posix_tz_rule(text)) << text;
    }
}

// run_lunari in process, with the clock fixed.
struct Ran {
    int status;
    std::string out, err;
};

Ran run(const std::vector<const char*>& args, long long now, const char* tz = nullptr) {
    // The program name takes place 0, as in a real argument vector. No null pointer closes the
    // list, so the callee must go by the count.
    std::vector<const char*> argv = {"lunari"};
    argv.insert(argv.end(), args.begin(), args.end());
    char *out_text = nullptr, *err_text = nullptr;
    std::size_t out_size = 0, err_size = 0;
    // The stream allocates the buffer itself and updates the pointer and size only on a flush or
    // close.
    std::FILE* out = open_memstream(&out_text, &out_size);
    std::FILE* err = open_memstream(&err_text, &err_size);
    const lunari::Environment environment{tz, nullptr, now};
    // The two texts stay empty for now, because their buffers are not final until the streams are
    // closed.
    Ran ran{lunari::run_lunari(static_cast<int>(argv.size()), argv.data(), out, err, environment),
            "", ""};
    // Closing must come before the buffers are read: it writes out what is still pending and sets
    // the final pointers and sizes.
    std::fclose(out);
    std::fclose(err);
    // Copied by size, so a zero byte in the output would not cut the text short.
    ran.out.assign(out_text, out_size);
    ran.err.assign(err_text, err_size);
    // The closed stream leaves its buffer to the caller, who must free it, once the text has been
    // copied.
    std::free(out_text);
    std::free(err_text);
    return ran;
}

// The default month is the month of the zone's civil time: near a month's
// end UTC and the zone may disagree.
TEST(DefaultMonth, TheCurrentMonthOfTheZone) {
    constexpr long long kEndOf2025 = 1767223800;  // 2025-12-31T23:30:00Z
    struct Case {
        // Words that name no month; the row's month and year are appended to them for the second
        // run.
        std::vector<const char*> options;
        const char* tz;
        const char* month;
        const char* year;
    };
    // At 23:30 UTC it is 08:30 on 1 January in Tokyo, so the month and the year both move on, but
    // 18:30 on 31 December in New York. In a POSIX rule the sign is reversed: JST-9 lies nine
    // hours east of Greenwich.
    const Case cases[] = {
        {{"-f", "iso"}, nullptr, "12", "2025"},
        {{"-f", "iso", "-z", "UTC"}, nullptr, "12", "2025"},
        {{"-f", "iso", "-z", "Asia/Tokyo"}, nullptr, "1", "2026"},
        {{"-f", "iso", "-z", "local"}, "JST-9", "1", "2026"},
        {{"-f", "iso", "-z", "America/New_York"}, nullptr, "12", "2025"},
        {{"--tt"}, nullptr, "12", "2025"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> named = c.options;
        named.push_back(c.month);
        named.push_back(c.year);
        // Both runs get the same clock and zone, so naming the month is the only difference
        // between them.
        const Ran got = run(c.options, kEndOf2025, c.tz);
        const Ran want = run(named, kEndOf2025, c.tz);
        EXPECT_EQ(got.status, 0) << c.options.back();
        EXPECT_EQ(got.err, "") << c.options.back();
        EXPECT_EQ(got.out, want.out) << c.options.back();
        // Equal outputs could both be empty or both lack the listing, so the expected year must
        // also appear.
        EXPECT_NE(got.out.find(c.year), std::string::npos) << got.out;
    }
    // A window that leaves --precise's years is refused for the current
    // month as for a named one.
    const Ran late = run({"-p"}, 32503680000LL);  // 3000-01-01T00:00:00Z
    EXPECT_EQ(late.status, 0);
    const Ran later = run({"-p"}, 32535216000LL);  // 3001-01-01T00:00:00Z
    EXPECT_EQ(later.status, 2);
    // Only the beginning of the message is compared, so the years it names may change without
    // touching this test.
    EXPECT_EQ(later.err.rfind("lunari: --precise covers the years", 0), 0u) << later.err;
}

}  // namespace
