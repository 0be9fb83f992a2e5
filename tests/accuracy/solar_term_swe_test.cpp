// SPDX-License-Identifier: MIT
// The equinoxes, solstices and solar terms against the Swiss Ephemeris:
// the TT instant at which the Sun's apparent geocentric longitude of date
// (swe_calc, SEFLG_SWIEPH, the compressed JPL ephemeris files, true
// equinox of date) reaches each multiple of 15 degrees, solved by Newton's
// method, beside solar_term_crossings' instant of the same term. Both in
// TT, so Delta T plays no part.
//
// Spans and goals (printed with the measured figures):
//   1900-2100, every term      99 % within 1 s, all within 2 s, as found
//                              (the Sun's place turned from VSOP87's frame
//                              to FK5's; the mean error is printed)
//   -1000..3000, the terms of every 25th year   all within 60 s (the
//                              precession models part far from J2000:
//                              lunari's IAU 2006 and the reference's
//                              Vondrak 2011 by 29 s at -1000)
// and no term missed or invented: each span's terms are the reference's
// count, 24 a year, in order.
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "accuracy/swe_fallback.hpp"
#include "events/solar_term_search.hpp"

namespace {

constexpr double kSecond = 1.0 / 86400.0;

double julian_day_of_year(int year) {
    // 1 January 0h TT of a Gregorian year (Julian before 1582 as the
    // reference counts it; only the span matters here).
    return swe_julday(year, 1, 1, 0.0, year < 1583 ? SE_JUL_CAL : SE_GREG_CAL);
}

double reference_longitude(double tt) {
    double x[6];
    char error[256];
    const int flags = swe_calc(tt, SE_SUN, SEFLG_SWIEPH, x, error);
    if (flags < 0 || (flags & SEFLG_SWIEPH) == 0) swe_fallback::count_fallback();
    return x[0];
}

double reference_term(double guess, double target_deg) {
    double t = guess;
    for (int step = 0; step < 20; ++step) {
        const double f = std::remainder(reference_longitude(t) - target_deg, 360.0);
        const double rate =
            (std::remainder(reference_longitude(t + 1e-4) - reference_longitude(t - 1e-4), 360.0)) /
            2e-4;
        const double dt = f / rate;
        t -= dt;
        if (std::fabs(dt) < 1e-10) break;
    }
    return t;
}

struct Span {
    const char* name;
    int first_year, last_year, year_step;
    double within_1s_share;  // of the terms, at least
    double worst_s;          // every term within
};

bool judge(const Span& span) {
    std::vector<double> errors;
    double signed_sum = 0;
    int missed = 0;
    for (int year = span.first_year; year <= span.last_year; year += span.year_step) {
        const double from = julian_day_of_year(year);
        const double to = julian_day_of_year(year + 1);
        const std::vector<lunari::SolarTermCrossing> found = lunari::solar_term_crossings(from, to);
        // The reference's count: the terms between its longitudes at the
        // two ends (23, 24 or 25 in a year of 365 or 366 days).
        const int first = static_cast<int>(std::floor(reference_longitude(from) / 15.0));
        const int last = static_cast<int>(std::floor(reference_longitude(to) / 15.0));
        const int turn = ((last - first) % 24 + 24) % 24;
        const std::size_t expected = static_cast<std::size_t>(turn >= 12 ? turn : 24 + turn);
        if (found.size() != expected) {
            std::printf("  %d: %zu terms found, %zu expected\n", year, found.size(), expected);
            ++missed;
            continue;
        }
        for (std::size_t k = 0; k < found.size(); ++k) {
            if (k > 0 && found[k].index != (found[k - 1].index + 1) % 24) ++missed;
            const double truth = reference_term(found[k].tt, 15.0 * found[k].index);
            errors.push_back((found[k].tt - truth) / kSecond);
            signed_sum += (found[k].tt - truth) / kSecond;
        }
    }
    const double n = static_cast<double>(errors.size());
    const double mean = errors.empty() ? 0.0 : signed_sum / n;
    std::vector<double> sorted;
    sorted.reserve(errors.size());
    for (double e : errors) sorted.push_back(std::fabs(e));
    std::sort(sorted.begin(), sorted.end());
    const double within = static_cast<double>(std::count_if(sorted.begin(), sorted.end(),
                                                            [](double e) { return e <= 1.0; })) /
                          n;
    const double worst = sorted.empty() ? 0.0 : sorted.back();
    const double median = sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    double sum = 0;
    for (double e : sorted) sum += e * e;
    std::printf(
        "%s: %zu terms; mean lunari - reference %+.3f s; as found: median %.3f s, RMS %.3f s,"
        " worst %.3f s; %.2f %% within 1 s (goals: %.0f %% within 1 s, all within %.0f s);"
        " %d missed or out of order\n",
        span.name, sorted.size(), mean, median, std::sqrt(sum / n), worst, 100.0 * within,
        100.0 * span.within_1s_share, span.worst_s, missed);
    return missed == 0 && within >= span.within_1s_share && worst <= span.worst_s;
}

}  // namespace

int main(int argc, char** argv) {
    swe_set_ephe_path(argc > 1 ? argv[1] : const_cast<char*>("/usr/share/libswe/ephe"));
    const Span spans[] = {
        {"1900-2100", 1900, 2100, 1, 0.99, 2.0},
        {"-1000..3000, every 25th year", -1000, 2999, 25, 0.0, 60.0},
    };
    swe_fallback::Verdict verdict;
    for (const Span& s : spans) verdict.span(s.name, [&] { return judge(s); });
    swe_close();
    return verdict.exit_status();
}
