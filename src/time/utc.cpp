// SPDX-License-Identifier: MIT
#include "time/utc.hpp"

#include <cstddef>

#include "astronomical_constants.hpp"
#include "numerics_guard.hpp"
#include "time/delta_t.hpp"
#include "time/leap_second_table.hpp"

namespace lunari {

namespace {

// An inserted leap second's Julian day stays this far before the second's
// end (POSIX seconds have no number for the leap second itself).
constexpr double kLeapSecondMargin = 1e-4;

// The published table and the foretold one after it, as one sequence.
struct Steps {
    std::size_t count() const { return kLeapSeconds.count + kForetoldLeapSeconds.count; }
    const LeapSecondEntry& operator[](std::size_t i) const {
        return i < kLeapSeconds.count ? kLeapSeconds.entries[i]
                                      : kForetoldLeapSeconds.entries[i - kLeapSeconds.count];
    }
};

// The last entry whose `start` (a function of the entry's index) is at or
// before `t`, by bisection; count when there is none.
template <class Start>
std::size_t last_at_or_before(const Steps& steps, double t, Start start) {
    if (t < start(0)) return steps.count();
    std::size_t low = 0, high = steps.count();  // the answer is below high
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (start(middle) <= t) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low;
}

// The last entry with utc_seconds <= posix, or count.
std::size_t entry_at_utc(const Steps& steps, double posix) {
    return last_at_or_before(steps, posix, [&steps](std::size_t i) {
        return static_cast<double>(steps[i].utc_seconds);
    });
}

// The instant of TAI (seconds since 1970-01-01 00:00:00 TAI) at which
// entry i takes over: its leap second begins at the UTC instant
// utc_seconds - 1 s of the old count, when TAI = utc_seconds + the old
// value (a removed second: TAI = utc_seconds - 1 + the old value).
double tai_of_entry(const Steps& steps, std::size_t i) {
    const LeapSecondEntry& entry = steps[i];
    if (i == 0) return static_cast<double>(entry.utc_seconds + entry.tai_minus_utc);
    const int before = steps[i - 1].tai_minus_utc;
    return static_cast<double>(entry.utc_seconds +
                               (entry.tai_minus_utc > before ? before : before - 1));
}

// The last entry in force at the TAI instant, or count before the first.
std::size_t entry_at_tai(const Steps& steps, double tai_seconds) {
    return last_at_or_before(steps, tai_seconds,
                             [&steps](std::size_t i) { return tai_of_entry(steps, i); });
}

}  // namespace

int tai_minus_utc_at_tai(double tai_seconds) {
    const Steps steps;
    const std::size_t i = entry_at_tai(steps, tai_seconds);
    return i == steps.count() ? 0 : steps[i].tai_minus_utc;
}

CivilInstant utc_of_tt(double jd_tt) {
    const double tai_seconds = (jd_tt - kUnixEpochJd) * kSecondsPerDay - kTtMinusTaiSeconds;
    const Steps steps;
    const std::size_t i = entry_at_tai(steps, tai_seconds);
    const LeapSecondEntry& first = steps[0];
    if (i == steps.count()) {
        // UTC begins with no leap second before it: judge its first instant
        // by the UTC day itself, so that 1972-01-01T00:00:00 (which
        // tt_of_utc maps to TT) comes back as UTC and not as UT, whichever
        // way the seconds above were rounded.
        const double utc = jd_tt - (kTtMinusTaiSeconds + first.tai_minus_utc) / kSecondsPerDay;
        if (utc < kUnixEpochJd + static_cast<double>(first.utc_seconds) / kSecondsPerDay) {
            return CivilInstant{ut_of_tt(jd_tt), false, 0};
        }
        return CivilInstant{utc, true, 0};
    }
    const LeapSecondEntry& entry = steps[i];
    CivilInstant civil{jd_tt - (kTtMinusTaiSeconds + entry.tai_minus_utc) / kSecondsPerDay, true,
                       0};
    // Inside the leap second that begins entry i: the second before
    // entry.utc_seconds in the new count. Its last 100 microseconds are
    // dated at the next day's 00:00:00 instead, so that a Julian day of
    // that 00:00:00 comes back bit for bit whichever way TT was rounded.
    if (i > 0 && entry.tai_minus_utc > steps[i - 1].tai_minus_utc &&
        tai_seconds < tai_of_entry(steps, i) + 1.0) {
        const double end = kUnixEpochJd + static_cast<double>(entry.utc_seconds) / kSecondsPerDay;
        if (tai_seconds < tai_of_entry(steps, i) + 1.0 - kLeapSecondMargin) {
            civil.leap_second_end = entry.utc_seconds;
            const double latest =
                kUnixEpochJd +
                (static_cast<double>(entry.utc_seconds) - kLeapSecondMargin) / kSecondsPerDay;
            if (civil.jd > latest) civil.jd = latest;
        } else {
            civil.jd = end;
        }
    }
    return civil;
}

TerrestrialInstant tt_of_utc(double jd_utc) {
    const double utc_seconds = (jd_utc - kUnixEpochJd) * kSecondsPerDay;
    const Steps steps;
    const std::size_t i = entry_at_utc(steps, utc_seconds);
    if (i == steps.count()) return TerrestrialInstant{0.0, false};
    return TerrestrialInstant{
        jd_utc + (kTtMinusTaiSeconds + steps[i].tai_minus_utc) / kSecondsPerDay, true};
}

}  // namespace lunari
