// SPDX-License-Identifier: MIT
// Instants and the statuses of liblunari: Status and Result, the one
// return of every call that can fail; Instant, one moment in TT, UT1 and
// UTC; Delta T. (lunari/lunari.hpp tells the errors, the threads and the
// time scales of the whole API.)
#ifndef LUNARI_INSTANT_HPP
#define LUNARI_INSTANT_HPP

#include <chrono>
#include <string>

#include "lunari/export.h"
#include "lunari/lunari.h"
#include "lunari/vocabulary.hpp"

namespace lunari {

// Why a call failed. The numbers are those of LUNARI_OK ... in lunari.h.
enum class Status : int {
    kOk = LUNARI_OK,
    kOutOfRange = LUNARI_ERANGE,       // an instant or window outside the years served
    kInvalidArgument = LUNARI_EINVAL,  // an argument outside its domain
    kNotAvailable = LUNARI_ENOTAVAIL,  // not computed by this version of the library
};

// The text lunari_strerror gives for the status. A static string.
LUNARI_API const char* status_message(Status status);

// A value and the status of the call that made it. `value` is meaningful
// only when `status` is kOk (it is then value-initialised otherwise).
template <class T>
struct Result {
    Status status = Status::kOk;
    T value{};

    bool ok() const { return status == Status::kOk; }
    explicit operator bool() const { return ok(); }
};

// Julian years of TT (2000 + (jd_tt - 2451545) / 365.25) over which an
// Instant can be made: those of the Delta T model.
inline constexpr double kFirstJd = 990910.25;  // Julian year -1999.0
inline constexpr double kEndJd = 2853685.25;   // Julian year 3101.0

// An instant, in TT, UT and UTC. Made only through the from_ functions, which
// check the range; a default Instant is J2000.0 (2000-01-01 12:00 TT).
class Instant {
   public:
    // J2000.0: 2000-01-01 12:00 TT, as from_tt(2451545.0) makes it: UT and
    // UTC written out (Delta T 63.83 s, TAI - UTC 32 s there), so that a
    // default instant, and an array of structs that hold one, costs nothing
    // to make (a test holds the two equal).
    constexpr Instant() : tt_(2451545.0), ut_(2451544.9992612381), utc_(2451544.9992571296) {}

    // From a Julian day of TT; UT = TT - delta_t(TT) / 86400.
    // kOutOfRange unless kFirstJd <= jd_tt < kEndJd (and finite).
    LUNARI_API static Result<Instant> from_tt(double jd_tt);

    // From a Julian day of UT; TT found by iterating TT = UT + Delta T(TT)
    // (at most five evaluations of Delta T; the last steps change TT by
    // nanoseconds or nothing); ut() is then exactly jd_ut. kOutOfRange as
    // from_tt.
    LUNARI_API static Result<Instant> from_ut(double jd_ut);

    // From a Julian day of UTC: from 1972 on, TT = UTC + 32.184 s + (TAI -
    // UTC); a second repeated by a leap second is read as the first of the
    // two. Before 1972 the day is UT, as from_ut. utc() is then exactly
    // jd_utc. kOutOfRange as from_tt.
    LUNARI_API static Result<Instant> from_utc(double jd_utc);

    // From a UTC clock: `posix_seconds` whole seconds since 1970-01-01
    // 00:00:00 UTC as POSIX counts them (days of 86400 s), and, with
    // in_leap_second, the inserted leap second that follows that second
    // (which must then be 23:59:59 of a day that ends with one: else
    // kInvalidArgument). The instant is from_utc's of the second, and a
    // leap second begins one second of TT after the 23:59:59 before it.
    // Before 1972 the clock is UT (and there are no leap seconds). This is
    // how lunari --at reads an instant. kOutOfRange as from_tt.
    LUNARI_API static Result<Instant> from_utc_seconds(long long posix_seconds,
                                                       bool in_leap_second = false);

    // From a UTC date and time in the proleptic Gregorian calendar
    // (astronomical years): second in [0, 61), 60 and above only within an
    // inserted leap second (2016-12-31 23:59:60). The whole second as
    // from_utc_seconds, the fraction added in TT. kInvalidArgument for a
    // field outside its domain, kOutOfRange as from_tt.
    LUNARI_API static Result<Instant> from_utc(int year, int month, int day, int hour, int minute,
                                               double second);

    // From the system clock, whose POSIX time is UTC, to the microsecond.
    // (A system_clock of nanoseconds spans the years 1678 to 2262; beyond
    // them, make the instant with from_utc.)
    LUNARI_API static Result<Instant> from_system_clock(std::chrono::system_clock::time_point t);

    // Julian day of TT, of UT (UT1) and of UTC.
    double tt() const { return tt_; }
    double ut() const { return ut_; }
    double utc() const { return utc_; }

    // Delta T = TT - UT in seconds, from the model at tt() (see delta_t).
    LUNARI_API double delta_t() const;

    // The instant in `scale`.
    double jd(Scale scale) const {
        return scale == Scale::kTerrestrial ? tt_ : scale == Scale::kUtc ? utc_ : ut_;
    }

    // The UTC instant as a system-clock time point, to the nearest
    // microsecond (a Julian day near the present resolves about 40
    // microseconds). Precondition: within the system clock's years.
    LUNARI_API std::chrono::system_clock::time_point to_system_clock() const;

    // ISO 8601 text in the proleptic Gregorian calendar: in UTC with a "Z"
    // ("2025-01-13T22:26:54Z"), in UT1 and in TT without a designator (ISO
    // 8601 has none for them; the caller knows the scale). Seconds are
    // truncated as the command truncates them; fraction_digits (0 to 6)
    // adds that many truncated decimals. Years outside 0000-9999 are
    // expanded to a sign and six digits.
    LUNARI_API std::string iso8601(Scale scale = Scale::kUtc, int fraction_digits = 0) const;

    friend bool operator==(const Instant& a, const Instant& b) {
        return a.tt_ == b.tt_ && a.ut_ == b.ut_ && a.utc_ == b.utc_;
    }
    friend bool operator!=(const Instant& a, const Instant& b) { return !(a == b); }
    friend bool operator<(const Instant& a, const Instant& b) { return a.tt_ < b.tt_; }

   private:
    Instant(double tt, double ut, double utc) : tt_(tt), ut_(ut), utc_(utc) {}
    double tt_;
    double ut_;
    double utc_;
};

// Julian days of TT of the years the precise model serves: Julian years
// -1000.0 to 3001.0, as kFirstJd counts them.
inline constexpr double kPreciseFirstJd = LUNARI_PRECISE_FIRST_JD;
inline constexpr double kPreciseEndJd = LUNARI_PRECISE_END_JD;

// Delta T = TT - UT in seconds at the instant: t.delta_t(). Uncertainty:
// a few hundredths of a second where monthly values exist (1974 to the
// last measured month), about a second in the 18th and 19th centuries,
// minutes before 1600; after the last measured month it grows by roughly
// a second a year.
LUNARI_API double delta_t(const Instant& t);

}  // namespace lunari

#endif
