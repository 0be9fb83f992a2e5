// SPDX-License-Identifier: MIT
#include "time/leap_second_forecast.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "calendar/civil_calendar.hpp"
#include "lunari/posix_time.hpp"
#include "numerics_guard.hpp"
#include "time/utc.hpp"

namespace lunari {

namespace {

constexpr double kLimitSeconds = 0.9;  // |UT1 - UTC| kept within

// A month end: the POSIX second that begins the next month, and how much
// the IERS prefers it (1: June and December, 2: March and September, 3:
// any other month).
struct MonthEnd {
    long long next_month;
    int preference;
};

// UT1 - UTC in seconds at the POSIX second `posix` of UTC, TAI - UTC being
// `step`.
double ut1_minus_utc(double (*delta_t)(double), long long posix, int step) {
    const double jd_tt =
        kUnixEpochJd + (static_cast<double>(posix) + step + kTtMinusTaiSeconds) / kSecondsPerDay;
    return step + kTtMinusTaiSeconds - delta_t(jd_tt);
}

// Every month end after `after` whose next month begins before end_jd_tt.
std::vector<MonthEnd> month_ends(long long after, int step, double end_jd_tt) {
    std::vector<MonthEnd> ends;
    const long long first_day = posix_day(after).day + 1;
    for (long long day = first_day;; ++day) {
        const long long posix = posix_seconds_of(day);
        // TAI - UTC stays within a few hours of `step`: far below a day.
        const double jd_tt = kUnixEpochJd + static_cast<double>(posix) / kSecondsPerDay;
        if (jd_tt + (step + kTtMinusTaiSeconds) / kSecondsPerDay >= end_jd_tt) break;
        int year = 0, month = 0, day_of_month = 0;
        date_of_day(day, Calendar::kProlepticGregorian, &year, &month, &day_of_month);
        if (day_of_month != 1) continue;
        // The month that ended: that before `month`.
        const int ended = month == 1 ? 12 : month - 1;
        const int preference = ended % 6 == 0 ? 1 : ended % 3 == 0 ? 2 : 3;
        ends.push_back(MonthEnd{posix, preference});
    }
    return ends;
}

}  // namespace

std::vector<LeapSecondEntry> foretell_leap_seconds(double (*delta_t)(double jd_tt), long long after,
                                                   int tai_minus_utc, double end_jd_tt) {
    std::vector<LeapSecondEntry> steps;
    const std::vector<MonthEnd> ends = month_ends(after, tai_minus_utc, end_jd_tt);
    int step = tai_minus_utc;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // The last second of the month, before any step.
        const double now = ut1_minus_utc(delta_t, ends[i].next_month - 1, step);
        // Whether |UT1 - UTC| leaves the limit before the next month end
        // of this preference or a better one, without a step here.
        int needed = 0;
        if (std::fabs(now) > kLimitSeconds) needed = now < 0 ? 1 : -1;
        for (std::size_t j = i + 1; j < ends.size() && needed == 0; ++j) {
            const double later = ut1_minus_utc(delta_t, ends[j].next_month - 1, step);
            if (std::fabs(later) > kLimitSeconds) needed = later < 0 ? 1 : -1;
            if (ends[j].preference <= ends[i].preference) break;
        }
        if (needed == 0) continue;
        // A step that would itself leave the limit waits for a later month
        // end, unless the limit is already left.
        if (std::fabs(now + needed) > kLimitSeconds && std::fabs(now) <= kLimitSeconds) continue;
        step += needed;
        steps.push_back(LeapSecondEntry{ends[i].next_month, step});
    }
    return steps;
}

}  // namespace lunari
