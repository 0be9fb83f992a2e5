// SPDX-License-Identifier: MIT
// Reading the instant of --at.
//
// Four forms are accepted, and nothing else:
//   YYYY-MM-DDTHH:MM[:SS]Z         an ISO 8601 instant in UTC ('Z' or 'z');
//   YYYY-MM-DDTHH:MM[:SS]+HH:MM    with an offset from UTC (also -HH:MM,
//                                  +HHMM, +HH), at most 23:59 either way;
//   YYYY-MM-DDTHH:MM[:SS]          a date and time without an offset: a
//                                  clock reading, placed by the caller
//                                  (in a zone, in UTC or in TT);
//   @SECONDS                       seconds since 1970-01-01T00:00:00Z, an
//                                  optional sign and 1 to 13 digits.
// The date is proleptic Gregorian with astronomical years: four digits, or
// a sign and four to six digits (-001000, +2025, -0044). 'T' may be 't'
// or a single space. Each field has its exact width and range: months 1-12,
// the days of that month, hours 0-23, minutes 0-59, seconds 0-60. Second
// 60 names an inserted leap second: it is read here as second 59 with
// leap_second set, and the caller accepts it only where UTC has one,
// judging the UTC label whatever the offset or zone it was written in
// (2017-01-01T00:59:60+01:00 is 2016-12-31T23:59:60Z), never in TT,
// which has no leap seconds.
#ifndef LUNARI_CLI_INSTANT_ARGUMENT_HPP
#define LUNARI_CLI_INSTANT_ARGUMENT_HPP

namespace lunari {

// Longer arguments are refused before they are read.
inline constexpr int kMaxInstantText = 40;

enum class InstantProblem {
    kNone,
    kTooLong,       // more than kMaxInstantText characters
    kNotPrintable,  // a control character, or a byte outside printable ASCII
    kForm,          // a field missing, extra or of the wrong width
    kMonth,
    kDay,
    kHour,
    kMinute,
    kSecond,
    kOffset,
};

enum class InstantForm {
    kUtc,    // 'Z', an offset, or @SECONDS: `seconds` counts UTC seconds
    kClock,  // no offset: `seconds` counts the clock reading as if it were UTC
};

struct InstantText {
    InstantProblem problem;
    InstantForm form;
    long long seconds;  // since 1970-01-01T00:00:00 (see form)
    int year;           // the year written, or the year of @SECONDS in UTC
    bool leap_second;   // second 60 was written: `seconds` counts it as second 59
};

// Pure. text: a NUL-terminated string.
InstantText read_instant_text(const char* text);

// What is wrong, for a message ("the month is not 1 to 12"). Pure.
const char* instant_problem_text(InstantProblem what);

// The proleptic Gregorian year (astronomical) of a count of seconds since
// 1970-01-01T00:00:00. Pure.
int gregorian_year_of_seconds(long long seconds);

// Days from 1970-01-01 to the proleptic Gregorian date (astronomical
// year). Pure. Precondition: |year| < 1e6, month 1..12, day 1..31.
long long days_since_epoch(int year, int month, int day);

}  // namespace lunari

#endif
