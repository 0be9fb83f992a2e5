// SPDX-License-Identifier: MIT
// The precise phase instant against the Swiss Ephemeris.
//
// The truth: the TT instant at which the Moon's apparent geocentric
// longitude minus the Sun's (SEFLG_SWIEPH, the compressed JPL ephemeris
// files, true equinox of date) is 0, 90, 180 or 270 degrees, solved by
// Newton's method to about ten microseconds.
//
// Every phase from 1900 to 2100: error RMS <= 0.05 s, |error| <= 0.2 s,
// the printed (truncated) second the truth's for at least 95 % of the
// phases and never more than one second off. The phases of the first year
// of every century from kPreciseFirstYear to kPreciseLastYear: |error| <= 5 s.
// In UT (lunari's Delta T against the truth's): 1955-2024, where Delta T is
// measured, the printed second the truth's for at least 90 % of the phases
// and never more than one second off; 1900-1954 never more than two seconds
// off.
//
//   lunari_precise_accuracy_test [EPHEMERIS_DIR]
//
// Prints the figures. Exits 77 (skipped) when the ephemeris files cannot
// serve a position at J2000 (swe-data missing), before anything is
// measured; 1 when a goal is missed, whatever served the positions; 1 as
// well when some position came from the library's fallback instead of the
// files, since the goals were then measured against a weaker truth.
#include <swephexp.h>

#include <cmath>
#include <cstdio>

#include "accuracy/swe_truth.hpp"
#include "calendar/calendar_of.hpp"
#include "ephemeris/classic/phase_instant.hpp"
#include "events/precise_phase.hpp"
#include "time/delta_t.hpp"

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kLunationsPerYear = 12.3685;

// Goals, seconds.
constexpr double kModernRmsLimit = 0.05;
constexpr double kModernMaxLimit = 0.2;
constexpr double kIdenticalSecondShare = 0.95;
constexpr double kCenturyMaxLimit = 5.0;
constexpr double kMeasuredDeltaTIdenticalShare = 0.90;
constexpr double kMeasuredDeltaTMaxPrintedOff = 1.0;
constexpr double kEarlyDeltaTMaxPrintedOff = 2.0;

using swe_truth::from_files;
using swe_truth::true_phase;

struct Stats {
    int n = 0;
    int identical = 0;
    int off_more_than_one = 0;
    double max_printed_off = 0;  // seconds between the printed seconds
    double sum = 0, sum_squares = 0, max_abs = 0;
    void add(double error, double computed, double truth) {
        ++n;
        sum += error;
        sum_squares += error * error;
        max_abs = std::fmax(max_abs, std::fabs(error));
        const lunari::CivilTime a = lunari::calendar_of(computed);
        const lunari::CivilTime b = lunari::calendar_of(truth);
        if (a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
            a.minute == b.minute && a.second == b.second) {
            ++identical;
        }
        const double printed_a = std::floor(computed * kSecondsPerDay + 0.5 * kSecondsPerDay);
        const double printed_b = std::floor(truth * kSecondsPerDay + 0.5 * kSecondsPerDay);
        if (std::fabs(printed_a - printed_b) > 1.0) ++off_more_than_one;
        max_printed_off = std::fmax(max_printed_off, std::fabs(printed_a - printed_b));
    }
    double rms() const { return n > 0 ? std::sqrt(sum_squares / n) : 0.0; }
    double mean() const { return n > 0 ? sum / n : 0.0; }
};

// The truth's UT of a TT instant: TT - Delta T, Delta T taken at UT.
double true_ut(double tt) {
    char error[256];
    double ut = tt - swe_deltat_ex(tt, SEFLG_SWIEPH, error);
    ut = tt - swe_deltat_ex(ut, SEFLG_SWIEPH, error);
    return ut;
}

// Every phase whose true instant falls in years first..last (TT); with
// `ut`, both instants are compared in UT.
Stats measure_years(int first, int last, bool ut = false) {
    Stats stats;
    const double k_first = std::floor((first - 1900) * kLunationsPerYear) - 2;
    const double k_last = std::ceil((last + 1 - 1900) * kLunationsPerYear) + 2;
    for (double k = k_first; k <= k_last; k += 0.25) {
        const double truth = true_phase(lunari::phase_instant(k), 90.0 * lunari::phase_kind_of(k));
        const int year = lunari::calendar_of(truth).year;
        if (year < first || year > last) continue;
        const double computed = lunari::precise_phase_instant(k);
        if (ut) {
            const double computed_ut =
                computed - lunari::delta_t_seconds(computed) / kSecondsPerDay;
            const double truth_ut = true_ut(truth);
            stats.add((computed_ut - truth_ut) * kSecondsPerDay, computed_ut, truth_ut);
        } else {
            stats.add((computed - truth) * kSecondsPerDay, computed, truth);
        }
    }
    return stats;
}

}  // namespace

int main(int argc, char* argv[]) {
    swe_set_ephe_path(argc > 1 ? argv[1] : "/usr/share/libswe/ephe");
    double probe[6];
    if (!from_files(2451545.0, SE_MOON, probe)) {
        std::printf("skipped: the ephemeris files (Debian swe-data) cannot serve the Moon\n");
        swe_close();
        return 77;
    }
    bool ok = true;

    const Stats modern = measure_years(1900, 2100);
    std::printf("Precise instant minus true instant (TT), seconds.\n\n");
    std::printf(
        "1900-2100: %d phases, mean %+.4f, RMS %.4f, max %.4f, printed second "
        "identical %.2f %%, more than 1 s off: %d\n",
        modern.n, modern.mean(), modern.rms(), modern.max_abs, 100.0 * modern.identical / modern.n,
        modern.off_more_than_one);
    if (modern.rms() > kModernRmsLimit || modern.max_abs > kModernMaxLimit ||
        modern.identical < kIdenticalSecondShare * modern.n || modern.off_more_than_one > 0) {
        std::printf("FAIL: 1900-2100 misses its goals\n");
        ok = false;
    }

    const Stats measured = measure_years(1955, 2024, true);
    const Stats early = measure_years(1900, 1954, true);
    std::printf(
        "\nIn UT, 1955-2024: %d phases, RMS %.4f, max %.4f, printed second identical %.2f %%, "
        "printed seconds at most %.0f apart\n",
        measured.n, measured.rms(), measured.max_abs, 100.0 * measured.identical / measured.n,
        measured.max_printed_off);
    std::printf(
        "In UT, 1900-1954: %d phases, RMS %.4f, max %.4f, printed second identical %.2f %%, "
        "printed seconds at most %.0f apart\n",
        early.n, early.rms(), early.max_abs, 100.0 * early.identical / early.n,
        early.max_printed_off);
    if (measured.identical < kMeasuredDeltaTIdenticalShare * measured.n ||
        measured.max_printed_off > kMeasuredDeltaTMaxPrintedOff ||
        early.max_printed_off > kEarlyDeltaTMaxPrintedOff) {
        std::printf("FAIL: UT misses its goals\n");
        ok = false;
    }

    std::printf("\n| century's first year | n | mean s | RMS s | max s |\n|---|---|---|---|---|\n");
    for (int year = lunari::kPreciseFirstYear; year <= lunari::kPreciseLastYear; year += 100) {
        const Stats c = measure_years(year, year);
        std::printf("| %d | %d | %+.3f | %.3f | %.3f |\n", year, c.n, c.mean(), c.rms(), c.max_abs);
        if (c.max_abs > kCenturyMaxLimit) {
            std::printf("FAIL: %d misses its goal\n", year);
            ok = false;
        }
    }
    swe_close();
    if (swe_truth::g_fallbacks > 0) {
        std::printf("FAIL: %d positions did not come from the ephemeris files\n",
                    swe_truth::g_fallbacks);
        ok = false;
    }
    return ok ? 0 : 1;
}
