// SPDX-License-Identifier: MIT
// How far the listing's instants are from the true phases.
//
// The true phase is the instant at which the geocentric apparent ecliptic
// longitude of the Moon minus that of the Sun is 0, 90, 180 or 270 degrees,
// found from the Swiss Ephemeris (its compressed JPL ephemeris files) and
// solved to about a millisecond. The series gives dynamical time (TT); the
// listing prints that time labelled UT, so beside the error against TT the
// error against the true UT instant (TT - Delta T) is shown, and how many
// printed dates fall on another UT day than the true instant.
//
// Every phase from 1900 to 2100, and the phases of the first year of every
// century from -1000 to 4000.
//
//   lunari_accuracy [EPHEMERIS_DIR] [POINTS_FILE]
//
// POINTS_FILE receives one line per phase: year, kind, error against TT
// and against UT in minutes (for the plot).
//
// After the classic series' tables, the same phases from the precise
// instant (precise_phase_instant, within its years) beside the series,
// against TT.
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "calendar/calendar_of.hpp"
#include "ephemeris/classic/phase_instant.hpp"
#include "events/precise_phase.hpp"
#include "listing/phase_listing.hpp"  // estimated_start_lunation
#include "time/delta_t.hpp"

namespace {

using lunari::kSecondsPerDay;
constexpr double kSolveToleranceDays = 1e-8;  // about a millisecond
constexpr int kMaxSolveSteps = 30;

int g_fallbacks = 0;  // calls the files could not serve

double elongation(double tt) {
    double moon[6], sun[6];
    char error[256];
    const int flags = SEFLG_SWIEPH;
    if ((swe_calc(tt, SE_MOON, flags, moon, error) & SEFLG_SWIEPH) == 0) ++g_fallbacks;
    if ((swe_calc(tt, SE_SUN, flags, sun, error) & SEFLG_SWIEPH) == 0) ++g_fallbacks;
    return moon[0] - sun[0];
}

// The TT instant nearest `guess` at which the elongation is `target`
// degrees.
double true_phase(double guess, double target) {
    auto offset = [target](double tt) { return std::remainder(elongation(tt) - target, 360.0); };
    double t = guess;
    for (int step = 0; step < kMaxSolveSteps; ++step) {
        const double f = offset(t);
        const double rate = (offset(t + 1e-4) - f) / 1e-4;  // degrees a day, about 12
        const double dt = f / rate;
        t -= dt;
        if (std::fabs(dt) < kSolveToleranceDays) break;
    }
    return t;
}

double ut_of(double tt) {
    char error[256];
    double ut = tt - swe_deltat_ex(tt, SEFLG_SWIEPH, error);
    ut = tt - swe_deltat_ex(ut, SEFLG_SWIEPH, error);
    return ut;
}

struct Stats {
    int n = 0;
    double sum = 0, sum_squares = 0, max_abs = 0;
    void add(double x) {
        ++n;
        sum += x;
        sum_squares += x * x;
        max_abs = std::fmax(max_abs, std::fabs(x));
    }
};

struct Tally {
    Stats tt[5], ut[5];  // by kind, then all
    int other_day = 0;
    Stats series_tt[5], precise_tt[5];  // the phases within the precise instant's years
    int precise_identical_second = 0;
};

void measure(double k, Tally& tally, std::FILE* points) {
    const double series = lunari::phase_instant(k);
    const int kind = lunari::phase_kind_of(k);
    const double true_tt = true_phase(series, 90.0 * kind);
    const double true_ut = ut_of(true_tt);
    const double error_tt = (series - true_tt) * kSecondsPerDay;
    const double error_ut = (series - true_ut) * kSecondsPerDay;
    for (int slot : {kind, 4}) {
        tally.tt[slot].add(error_tt);
        tally.ut[slot].add(error_ut);
    }
    const lunari::CivilTime truth_tt = lunari::calendar_of(true_tt);
    double precise_error_tt = NAN, precise_error_ut = NAN;  // outside the precise years
    if (truth_tt.year >= lunari::kPreciseFirstYear && truth_tt.year <= lunari::kPreciseLastYear) {
        const double precise = lunari::precise_phase_instant(k);
        precise_error_tt = (precise - true_tt) * kSecondsPerDay;
        precise_error_ut = (precise - lunari::delta_t_seconds(precise) / kSecondsPerDay - true_ut) *
                           kSecondsPerDay;
        for (int slot : {kind, 4}) {
            tally.series_tt[slot].add(error_tt);
            tally.precise_tt[slot].add((precise - true_tt) * kSecondsPerDay);
        }
        const lunari::CivilTime p = lunari::calendar_of(precise);
        if (p.year == truth_tt.year && p.month == truth_tt.month && p.day == truth_tt.day &&
            p.hour == truth_tt.hour && p.minute == truth_tt.minute && p.second == truth_tt.second) {
            ++tally.precise_identical_second;
        }
    }
    const lunari::CivilTime printed = lunari::calendar_of(series);
    const lunari::CivilTime real = lunari::calendar_of(true_ut);
    if (printed.day != real.day || printed.month != real.month || printed.year != real.year) {
        ++tally.other_day;
    }
    if (points != nullptr) {
        // year, kind, series against TT and UT (minutes), precise against
        // TT and UT (seconds; NaN outside the precise years)
        std::fprintf(points, "%.3f %d %.3f %.3f %.4f %.4f\n",
                     printed.year + (printed.month - 0.5) / 12.0, kind, error_tt / 60,
                     error_ut / 60, precise_error_tt, precise_error_ut);
    }
}

void report(const char* title, const Tally& tally) {
    const char* names[5] = {"New moon", "First quarter", "Full moon", "Third quarter", "All"};
    std::printf("\n%s\n\n", title);
    std::printf(
        "| phase | n | TT mean s | TT RMS s | TT max s | UT mean s | UT RMS s | UT max s |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (int i = 0; i < 5; ++i) {
        const Stats& a = tally.tt[i];
        const Stats& b = tally.ut[i];
        std::printf("| %s | %d | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f |\n", names[i], a.n,
                    a.sum / a.n, std::sqrt(a.sum_squares / a.n), a.max_abs, b.sum / b.n,
                    std::sqrt(b.sum_squares / b.n), b.max_abs);
    }
    std::printf("\nprinted dates on another UT day than the true instant: %d of %d\n",
                tally.other_day, tally.tt[4].n);
}

void report_side_by_side(const char* title, const Tally& tally) {
    const char* names[5] = {"New moon", "First quarter", "Full moon", "Third quarter", "All"};
    std::printf("\n%s, years %d to %d: classic series and precise instant against TT\n\n", title,
                lunari::kPreciseFirstYear, lunari::kPreciseLastYear);
    std::printf(
        "| phase | n | series mean s | series RMS s | series max s | precise mean s | precise RMS "
        "s "
        "| precise max s |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (int i = 0; i < 5; ++i) {
        const Stats& a = tally.series_tt[i];
        const Stats& b = tally.precise_tt[i];
        if (a.n == 0) continue;
        std::printf("| %s | %d | %.0f | %.0f | %.0f | %.4f | %.4f | %.4f |\n", names[i], a.n,
                    a.sum / a.n, std::sqrt(a.sum_squares / a.n), a.max_abs, b.sum / b.n,
                    std::sqrt(b.sum_squares / b.n), b.max_abs);
    }
    std::printf("\nprecise instants printed at the true TT second: %d of %d\n",
                tally.precise_identical_second, tally.precise_tt[4].n);
}

}  // namespace

int main(int argc, char* argv[]) {
    swe_set_ephe_path(argc > 1 ? argv[1] : "/usr/share/libswe/ephe");
    std::FILE* points = argc > 2 ? std::fopen(argv[2], "w") : nullptr;

    Tally modern;
    const double first = lunari::estimated_start_lunation(1, 1900) - 1;
    const double last = lunari::estimated_start_lunation(1, 2101) + 1;
    for (double k = first; k <= last; k += 0.25) {
        const lunari::CivilTime c = lunari::calendar_of(lunari::phase_instant(k));
        if (c.year >= 1900 && c.year <= 2100) measure(k, modern, points);
    }

    Tally centuries;
    for (int year = -1000; year <= 4000; year += 100) {
        const double start = lunari::estimated_start_lunation(1, year) - 2;
        for (double k = start; k < start + 16; k += 0.25) {
            const lunari::CivilTime c = lunari::calendar_of(lunari::phase_instant(k));
            if (c.year == year) measure(k, centuries, points);
        }
    }

    std::printf("Series instant minus true instant, in seconds (positive: the series is late).\n");
    report("Every phase from 1900 to 2100", modern);
    report("The phases of the first year of every century from -1000 to 4000", centuries);
    report_side_by_side("Every phase from 1900 to 2100", modern);
    report_side_by_side("The phases of the first year of every century from -1000 to 4000",
                        centuries);
    if (g_fallbacks > 0) {
        std::printf("\nwarning: %d positions came from the analytical fallback, not the files\n",
                    g_fallbacks);
    }
    if (points != nullptr) std::fclose(points);
    swe_close();
    return g_fallbacks > 0 ? 1 : 0;
}
