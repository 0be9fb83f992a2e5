// SPDX-License-Identifier: MIT
// The astronomical Easter against the Swiss Ephemeris, 1600-2400.
//
// The truth: the March equinox (the Sun's apparent geocentric longitude,
// SEFLG_SWIEPH, true equinox of date, reaching 0 degrees, by Newton's
// method), the first full moon after it (swe_truth::true_phase at 180
// degrees), the full moon's day in Jerusalem's mean time (UT + 8455.13 s,
// 35°13'47" E; UT from TT by lunari's Delta T, the one clock both share)
// and the Sunday after that day.
// Goal: every year's date as the truth gives it, where the truth's full
// moon lies 60 s or more from Jerusalem's midnight and from the equinox
// (closer years are listed, not judged).
#include <swephexp.h>

#include <cmath>
#include <cstdio>

#include "accuracy/swe_fallback.hpp"
#include "accuracy/swe_truth.hpp"
#include "lunari/calendars.hpp"
#include "lunari/listing.hpp"
#include "time/delta_t.hpp"

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kJerusalemSeconds = (35.0 + 13.0 / 60.0 + 47.0 / 3600.0) * 240.0;
constexpr double kCloseSeconds = 60.0;

double sun_longitude(double tt) {
    double x[6];
    if (!swe_truth::from_files(tt, SE_SUN, x)) swe_fallback::count_fallback();
    return x[0];
}

// The TT of the March equinox of `year`.
double march_equinox(int year) {
    double t = swe_julday(year, 3, 20, 12.0, SE_GREG_CAL);
    for (int step = 0; step < 20; ++step) {
        const double f = std::remainder(sun_longitude(t), 360.0);
        const double dt = f / 0.98564736;
        t -= dt;
        if (std::fabs(dt) < 1e-10) break;
    }
    return t;
}

bool judge_years(int first, int last) {
    int judged = 0, wrong = 0, close = 0;
    for (int year = first; year <= last; ++year) {
        const double equinox = march_equinox(year);
        // The first full moon after it: from a guess a little after the
        // equinox, stepped back or on by a lunation.
        double full = swe_truth::true_phase(equinox + 14.0, 180.0);
        while (full > equinox + 29.6) full = swe_truth::true_phase(full - 29.53, 180.0);
        while (full < equinox) full = swe_truth::true_phase(full + 29.53, 180.0);
        if (swe_truth::g_fallbacks > 0) swe_fallback::count_fallback();
        const double ut = full - lunari::delta_t_seconds(full) / kSecondsPerDay;
        const double local = ut + 0.5 + kJerusalemSeconds / kSecondsPerDay;
        const double day = std::floor(local);
        const double from_midnight = std::fmin(local - day, day + 1.0 - local) * kSecondsPerDay;
        const double from_equinox = (full - equinox) * kSecondsPerDay;
        const auto full_day = static_cast<long long>(day);
        const long long expected = full_day + 7 - ((full_day + 1) % 7 + 7) % 7;
        const long long jan1 =
            lunari::day_number_of_date(year, 1, 1, lunari::Calendar::kProlepticGregorian);
        const auto found = lunari::feasts(jan1 + 59, jan1 + 130);
        long long got = -1;
        if (found) {
            for (const lunari::FeastDay& f : found.value) {
                if (f.feast == lunari::Feast::kAstronomicalEaster) got = f.day;
            }
        }
        if (from_midnight < kCloseSeconds || from_equinox < kCloseSeconds) {
            ++close;
            std::printf(
                "not judged: %d, full moon %.0f s from midnight, %.0f s after the "
                "equinox\n",
                year, from_midnight, from_equinox);
            continue;
        }
        ++judged;
        if (got != expected) {
            ++wrong;
            std::printf("FAIL: %d: lunari day %lld, the truth's %lld\n", year, got, expected);
        }
    }
    std::printf("%d-%d: %d years judged, %d on another day (goal 0), %d not judged\n", first, last,
                judged, wrong, close);
    return judged > 0 && wrong == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) swe_set_ephe_path(argv[1]);
    swe_fallback::Verdict verdict;
    verdict.span("1600-1999", [] { return judge_years(1600, 1999); });
    verdict.span("2000-2400", [] { return judge_years(2000, 2400); });
    swe_close();
    return verdict.exit_status();
}
