// SPDX-License-Identifier: MIT
#include "cli/instant_argument.hpp"

#include "lunari/listing.hpp"
#include "lunari/posix_time.hpp"

namespace lunari {

namespace {

constexpr auto kDay = static_cast<long long>(kSecondsPerDay);
constexpr int kMaxEpochDigits = 13;  // about 300,000 years either side of 1970

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A cursor over the text: each reader takes exactly what it names or
// leaves the cursor where it was and says no.
struct Cursor {
    const char* at;

    bool take(char c) {
        if (*at != c) return false;
        ++at;
        return true;
    }

    // Exactly `width` digits.
    bool digits(int width, int* value) {
        int v = 0;
        for (int i = 0; i < width; ++i) {
            if (!is_digit(at[i])) return false;
            v = v * 10 + (at[i] - '0');
        }
        at += width;
        *value = v;
        return true;
    }

    // As many digits as there are, up to `most`; at least `least`.
    int run_of_digits(int least, int most, long long* value) {
        long long v = 0;
        int n = 0;
        while (n < most && is_digit(at[n])) {
            v = v * 10 + (at[n] - '0');
            ++n;
        }
        if (n < least || is_digit(at[n])) return 0;
        at += n;
        *value = v;
        return n;
    }
};

// Whether the day is one of the month's, in the proleptic Gregorian
// calendar. Precondition: month 1..12, |year| < 1e6.
bool day_of_month(int year, int month, int day) {
    if (day < 1) return false;
    const CivilTime date =
        date_of_day_number(day_number_of_date(year, month, day), Calendar::kProlepticGregorian);
    return date.year == year && date.month == month && date.day == day;
}

InstantText problem(InstantProblem what) {
    return InstantText{what, InstantForm::kUtc, 0, 0, false};
}

}  // namespace

int gregorian_year_of_seconds(long long seconds) {
    return date_of_day_number(floor_div(seconds, kDay) + kUnixEpochDay,
                              Calendar::kProlepticGregorian)
        .year;
}

namespace {

InstantText read_epoch_seconds(Cursor c) {
    const bool negative = c.take('-');
    if (!negative) (void)c.take('+');
    long long value = 0;
    if (c.run_of_digits(1, kMaxEpochDigits, &value) == 0 || *c.at != '\0') {
        return problem(InstantProblem::kForm);
    }
    const long long seconds = negative ? -value : value;
    return InstantText{InstantProblem::kNone, InstantForm::kUtc, seconds,
                       gregorian_year_of_seconds(seconds), false};
}

// The offset after the clock: Z, or +HH:MM, +HHMM, +HH (either sign).
InstantProblem read_offset(Cursor& c, InstantForm* form, long long* offset_seconds) {
    *offset_seconds = 0;
    if (*c.at == '\0') {
        *form = InstantForm::kClock;
        return InstantProblem::kNone;
    }
    *form = InstantForm::kUtc;
    if (c.take('Z') || c.take('z')) return InstantProblem::kNone;
    const bool negative = *c.at == '-';
    if (!c.take('+') && !c.take('-')) return InstantProblem::kForm;
    int hours = 0, minutes = 0;
    if (!c.digits(2, &hours)) return InstantProblem::kForm;
    if (*c.at != '\0') {
        (void)c.take(':');
        if (!c.digits(2, &minutes)) return InstantProblem::kForm;
    }
    if (hours > 23 || minutes > 59) return InstantProblem::kOffset;
    const long long offset = hours * 3600LL + minutes * 60LL;
    *offset_seconds = negative ? -offset : offset;
    return InstantProblem::kNone;
}

}  // namespace

long long days_since_epoch(int year, int month, int day) {
    return day_number_of_date(year, month, day) - kUnixEpochDay;
}

InstantText read_instant_text(const char* text) {
    int length = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (++length > kMaxInstantText) return problem(InstantProblem::kTooLong);
    }
    for (const char* p = text; *p != '\0'; ++p) {
        const unsigned char b = static_cast<unsigned char>(*p);
        if (b < 0x20 || b >= 0x7f) return problem(InstantProblem::kNotPrintable);
    }
    Cursor c{text};
    if (c.take('@')) return read_epoch_seconds(c);

    // The year: four digits, or a sign and four to six.
    long long year_digits = 0;
    const bool signed_year = *c.at == '+' || *c.at == '-';
    const bool negative_year = *c.at == '-';
    if (signed_year) ++c.at;
    if (c.run_of_digits(4, signed_year ? 6 : 4, &year_digits) == 0) {
        return problem(InstantProblem::kForm);
    }
    const int year = static_cast<int>(negative_year ? -year_digits : year_digits);
    int month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!c.take('-') || !c.digits(2, &month) || !c.take('-') || !c.digits(2, &day)) {
        return problem(InstantProblem::kForm);
    }
    if (!c.take('T') && !c.take('t') && !c.take(' ')) return problem(InstantProblem::kForm);
    if (!c.digits(2, &hour) || !c.take(':') || !c.digits(2, &minute)) {
        return problem(InstantProblem::kForm);
    }
    if (c.take(':') && !c.digits(2, &second)) return problem(InstantProblem::kForm);
    InstantForm form = InstantForm::kUtc;
    long long offset = 0;
    const InstantProblem offset_problem = read_offset(c, &form, &offset);
    if (offset_problem != InstantProblem::kNone) return problem(offset_problem);
    if (*c.at != '\0') return problem(InstantProblem::kForm);

    if (month < 1 || month > 12) return problem(InstantProblem::kMonth);
    if (!day_of_month(year, month, day)) return problem(InstantProblem::kDay);
    if (hour > 23) return problem(InstantProblem::kHour);
    if (minute > 59) return problem(InstantProblem::kMinute);
    if (second > 60) return problem(InstantProblem::kSecond);
    const bool leap_second = second == 60;
    if (leap_second) second = 59;
    const long long clock =
        days_since_epoch(year, month, day) * kDay + hour * 3600LL + minute * 60LL + second;
    return InstantText{InstantProblem::kNone, form, clock - offset, year, leap_second};
}

const char* instant_problem_text(InstantProblem what) {
    switch (what) {
        case InstantProblem::kNone: return "";
        case InstantProblem::kTooLong: return "too long to be an instant";
        case InstantProblem::kNotPrintable: return "holds a character that is not printable ASCII";
        case InstantProblem::kForm:
            return "not YYYY-MM-DDTHH:MM[:SS] with Z, an offset or none, or @SECONDS";
        case InstantProblem::kMonth: return "the month is not 01 to 12";
        case InstantProblem::kDay: return "that month has no such day";
        case InstantProblem::kHour: return "the hour is not 00 to 23";
        case InstantProblem::kMinute: return "the minute is not 00 to 59";
        case InstantProblem::kSecond: return "the second is not 00 to 60";
        case InstantProblem::kOffset: return "the offset is not within 23:59 of UTC";
    }
    return "";
}

}  // namespace lunari
