// SPDX-License-Identifier: MIT
// The precise ISO 8601 instants in UTC against the Swiss Ephemeris.
//
// The truth: each phase's true TT instant (swe_truth.hpp) taken to UTC by
// the Swiss Ephemeris' own leap-second table (swe_jdet_to_utc), which is
// independent of lunari's. For every phase whose ISO instant lunari dates
// in 1972-2024: the printed second (seconds are truncated) is the truth's
// for at least 95 % of the phases, and never more than one second off.
// For comparison it prints the same share for the UT1 instants under the
// same "Z", as lunari printed them before it knew UTC, and for the classic
// series' TT under "Z", the machine formats' former default.
//
//   lunari_utc_swe_test [EPHEMERIS_DIR]
//
// Exits 1 when a goal is missed, 77 when the ephemeris files cannot serve
// the positions.
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "accuracy/swe_truth.hpp"
#include "ephemeris/classic/phase_instant.hpp"
#include "listing/phase_listing.hpp"
#include "output/formats.hpp"
#include "support/reference_calendar.hpp"

namespace {

constexpr int kFirstYear = 1972;
constexpr int kLastYear = 2024;
constexpr double kIdenticalShare = 0.95;

// POSIX-like seconds of printed fields, for the distance between two
// printed instants.
long long seconds_of(int year, int month, int day, int hour, int minute, double second) {
    const long long days = reference::gregorian_days_since_1970(year, month, day);
    return days * 86400 + hour * 3600 + minute * 60 + static_cast<long long>(std::floor(second));
}

struct Share {
    int n = 0, identical = 0;
    long long max_apart = 0;
};

Share measure(lunari::Model model, lunari::Scale scale) {
    const int months = (kLastYear - kFirstYear + 1) * 12;
    const lunari::ListingRule rule{model, scale, nullptr, lunari::Calendar::kProlepticGregorian};
    std::vector<lunari::ListedPhase> phases(
        static_cast<std::size_t>(lunari::listed_phase_capacity(months)));
    const int count = lunari::list_phases(1, kFirstYear, months, rule, phases.data(),
                                          static_cast<int>(phases.size()));
    const lunari::FormatContext context{lunari::Scale::kUtc, false, false, true, 0, ""};
    Share share;
    for (int i = 0; i < count; ++i) {
        const lunari::ListedPhase& p = phases[static_cast<std::size_t>(i)];
        const double tt =
            swe_truth::true_phase(lunari::phase_instant(p.k), 90.0 * static_cast<int>(p.kind));
        int year = 0, month = 0, day = 0, hour = 0, minute = 0;
        double second = 0;
        swe_jdet_to_utc(tt, SE_GREG_CAL, &year, &month, &day, &hour, &minute, &second);
        char truth[64], printed[96];
        (void)std::snprintf(truth, sizeof truth, "%04d-%02d-%02dT%02d:%02d:%02dZ", year, month, day,
                            hour, minute, static_cast<int>(second));
        lunari::MonthPhase shown{};
        shown.when = p.when;
        shown.jd = p.jd;
        shown.utc = p.utc;
        lunari::format_iso_instant(shown, context, printed, sizeof printed);
        ++share.n;
        if (std::strcmp(truth, printed) == 0) ++share.identical;
        const lunari::CivilTime& w = p.when;
        const long long apart =
            std::llabs(seconds_of(w.year, w.month, w.day, w.hour, w.minute, w.second) -
                       seconds_of(year, month, day, hour, minute, second));
        if (apart > share.max_apart) share.max_apart = apart;
    }
    return share;
}

}  // namespace

int main(int argc, char* argv[]) {
    swe_set_ephe_path(argc > 1 ? argv[1] : "/usr/share/libswe/ephe");
    double probe[6];
    if (!swe_truth::from_files(2451545.0, SE_MOON, probe)) {
        std::printf("skipped: the ephemeris files (Debian swe-data) cannot serve the Moon\n");
        swe_close();
        return 77;
    }
    const Share utc = measure(lunari::Model::kPrecise, lunari::Scale::kUtc);
    const Share ut1 = measure(lunari::Model::kPrecise, lunari::Scale::kUniversal);
    const Share series = measure(lunari::Model::kClassic, lunari::Scale::kTerrestrial);
    swe_close();
    std::printf("Precise ISO instants of %d-%d against the true UTC second:\n", kFirstYear,
                kLastYear);
    std::printf(
        "  in UTC (leap-second table): %d of %d, %.1f %%, printed seconds at most %lld apart\n",
        utc.identical, utc.n, 100.0 * utc.identical / utc.n, utc.max_apart);
    std::printf(
        "  in UT1 under the same Z:    %d of %d, %.1f %%, printed seconds at most %lld apart\n",
        ut1.identical, ut1.n, 100.0 * ut1.identical / ut1.n, ut1.max_apart);
    std::printf(
        "  the classic series' TT under Z: %d of %d, %.1f %%, printed seconds at most %lld apart\n",
        series.identical, series.n, 100.0 * series.identical / series.n, series.max_apart);
    if (swe_truth::g_fallbacks > 0) {
        std::printf("FAIL: %d positions did not come from the ephemeris files\n",
                    swe_truth::g_fallbacks);
        return 1;
    }
    if (utc.n == 0 || utc.identical < kIdenticalShare * utc.n || utc.max_apart > 1) {
        std::printf("FAIL: UTC misses its goals (%.0f %% identical, at most 1 s apart)\n",
                    100.0 * kIdenticalShare);
        return 1;
    }
    return 0;
}
