// SPDX-License-Identifier: MIT
// Instants: TT, UT, UTC and Delta T; the system clock; ISO 8601 text.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "astronomical_constants.hpp"
#include "calendar/civil_calendar.hpp"
#include "lunari/lunari.hpp"
#include "lunari/posix_time.hpp"
#include "numerics_guard.hpp"
#include "time/delta_t.hpp"
#include "time/utc.hpp"

namespace lunari {

namespace {

constexpr double kMicrosecondsPerDay = 86400.0e6;
// Years a UTC date may name: beyond them no instant is served, and the day
// count stays far from overflow.
constexpr int kMostUtcYear = 1000000;
// Steps of TT = UT + Delta T(TT): Delta T changes by well under a second a
// day, so each step gains more than five digits.
constexpr int kFixedPointSteps = 4;

bool in_range(double jd) { return jd >= kFirstJd && jd < kEndJd; }

// TT of a UT Julian day: TT = UT + Delta T(TT), iterated to a fixed point.
double tt_of_ut(double jd_ut) {
    double jd_tt = jd_ut + delta_t_seconds(jd_ut) / kSecondsPerDay;
    for (int step = 0; step < kFixedPointSteps; ++step) {
        const double next = jd_ut + delta_t_seconds(jd_tt) / kSecondsPerDay;
        if (next == jd_tt) break;
        jd_tt = next;
    }
    return jd_tt;
}

}  // namespace

Result<Instant> Instant::from_tt(double jd_tt) {
    if (!in_range(jd_tt)) return {Status::kOutOfRange, {}};
    return {Status::kOk, Instant(jd_tt, ut_of_tt(jd_tt), utc_of_tt(jd_tt).jd)};
}

Result<Instant> Instant::from_ut(double jd_ut) {
    if (!in_range(jd_ut)) return {Status::kOutOfRange, {}};
    const double jd_tt = tt_of_ut(jd_ut);
    if (!in_range(jd_tt)) return {Status::kOutOfRange, {}};
    const CivilInstant civil = utc_of_tt(jd_tt);
    return {Status::kOk, Instant(jd_tt, jd_ut, civil.utc ? civil.jd : jd_ut)};
}

Result<Instant> Instant::from_utc(double jd_utc) {
    if (!in_range(jd_utc)) return {Status::kOutOfRange, {}};
    const TerrestrialInstant civil = tt_of_utc(jd_utc);
    const double jd_tt = civil.utc ? civil.tt : tt_of_ut(jd_utc);
    if (!in_range(jd_tt)) return {Status::kOutOfRange, {}};
    return {Status::kOk, Instant(jd_tt, civil.utc ? ut_of_tt(jd_tt) : jd_utc, jd_utc)};
}

Result<Instant> Instant::from_utc_seconds(long long posix_seconds, bool in_leap_second) {
    const double day = kUnixEpochJd + static_cast<double>(posix_seconds) / kSecondsPerDay;
    const Result<Instant> at = from_utc(day);
    if (!at || !in_leap_second) return at;
    // A leap second follows only where TT runs two seconds from this
    // second to the next day's 00:00:00.
    const Result<Instant> after =
        from_utc(kUnixEpochJd + static_cast<double>(posix_seconds + 1) / kSecondsPerDay);
    if (!after || !tt_of_utc(day).utc ||
        (after.value.tt() - at.value.tt()) * kSecondsPerDay <= 1.5) {
        return {Status::kInvalidArgument, {}};
    }
    return from_tt(at.value.tt() + 1.0 / kSecondsPerDay);
}

Result<Instant> Instant::from_utc(int year, int month, int day, int hour, int minute,
                                  double second) {
    if (year < -kMostUtcYear || year > kMostUtcYear || month < 1 || month > 12 || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || !(second >= 0.0 && second < 61.0)) {
        return {Status::kInvalidArgument, {}};
    }
    const long long day_number = gregorian_day_number(year, month, day);
    int y = 0, m = 0, d = 0;
    date_of_day(day_number, Calendar::kProlepticGregorian, &y, &m, &d);
    if (day < 1 || y != year || m != month || d != day) return {Status::kInvalidArgument, {}};
    const bool leap_second = second >= 60.0;
    const double whole = leap_second ? 59.0 : std::floor(second);
    const double fraction = leap_second ? second - 60.0 : second - whole;
    const long long posix =
        posix_seconds_of(day_number, hour * 3600LL + minute * 60LL + static_cast<long long>(whole));
    const Result<Instant> at = from_utc_seconds(posix, leap_second);
    if (!at || fraction == 0.0) return at;
    return from_tt(at.value.tt() + fraction / kSecondsPerDay);
}

Result<Instant> Instant::from_system_clock(std::chrono::system_clock::time_point t) {
    const auto us =
        std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
    // Whole days and the microseconds of the day, so that the day count is
    // added exactly.
    const long long day = floor_div(us, 86400000000LL);
    const long long of_day = us - day * 86400000000LL;
    return from_utc(kUnixEpochJd + static_cast<double>(day) +
                    static_cast<double>(of_day) / kMicrosecondsPerDay);
}

std::chrono::system_clock::time_point Instant::to_system_clock() const {
    const double days = utc_ - kUnixEpochJd;
    const double whole = std::floor(days);
    const auto us = static_cast<long long>(whole) * 86400000000LL +
                    std::llround((days - whole) * kMicrosecondsPerDay);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::microseconds(us)));
}

std::string Instant::iso8601(Scale scale, int fraction_digits) const {
    const double day = jd(scale);
    CivilTime w = gregorian_calendar_of(day);
    // Inside an inserted leap second UTC reads 23:59:60; the Julian day lies
    // in the second before it, and the fraction below is counted from there.
    const bool leap_second = scale == Scale::kUtc && utc_of_tt(tt_).leap_second_end != 0;
    char year[24];
    if (w.year >= 0 && w.year <= 9999) {
        (void)std::snprintf(year, sizeof year, "%04d", w.year);
    } else {
        (void)std::snprintf(year, sizeof year, "%c%06d", w.year < 0 ? '-' : '+', std::abs(w.year));
    }
    char fraction[16] = "";
    if (fraction_digits > 0) {
        const int digits = fraction_digits > 6 ? 6 : fraction_digits;
        // The microseconds of the second the clock time truncates to.
        const double day_start = std::floor(day + 0.5) - 0.5;
        const double of_day = (day - day_start) * kMicrosecondsPerDay;
        const long long whole_seconds = w.hour * 3600LL + w.minute * 60LL + w.second;
        long long us = static_cast<long long>(std::floor(of_day)) - whole_seconds * 1000000LL;
        if (us < 0) us = 0;
        if (us > 999999) us = 999999;
        long long scaled = us;
        for (int d = digits; d < 6; ++d) scaled /= 10;
        (void)std::snprintf(fraction, sizeof fraction, ".%0*lld", digits, scaled);
    }
    if (leap_second) w.second = 60;
    char text[80];
    (void)std::snprintf(text, sizeof text, "%s-%02d-%02dT%02d:%02d:%02d%s%s", year, w.month, w.day,
                        w.hour, w.minute, w.second, fraction, scale == Scale::kUtc ? "Z" : "");
    return text;
}

double Instant::delta_t() const { return delta_t_seconds(tt_); }

double delta_t(const Instant& t) { return t.delta_t(); }

const char* status_message(Status status) { return lunari_strerror(static_cast<int>(status)); }

}  // namespace lunari
