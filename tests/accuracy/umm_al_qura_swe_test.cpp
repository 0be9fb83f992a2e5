// SPDX-License-Identifier: MIT
// The Umm al-Qura months against the Swiss Ephemeris: every evening that
// decided a month of 1423-1500 AH, judged again on the reference.
//
// For each month, the 29th day of the month before: the conjunction (the
// truth's new moon, swe_truth::true_phase), the sunset and the moonset at
// Mecca (21.4225 N, 39.8262 E, sea level) by swe_rise_trans_true_hor with
// SE_BIT_NO_REFRACTION, the upper limb at -34' (lunari's convention), the
// Swiss Ephemeris given lunari's Delta T so that both turn the Earth alike;
// the moonset the one nearest the sunset. From these, the rule's verdict
// and the margin, by the same definitions.
// Goals (printed with the measured figures):
//   every month whose reference margin is 5 s or more begins on the day the
//   reference's verdict gives;
//   the margins agree within 1 s (the events' and new moons' stated error).
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "accuracy/swe_fallback.hpp"
#include "accuracy/swe_truth.hpp"
#include "lunari/calendars.hpp"
#include "time/delta_t.hpp"

namespace {

constexpr double kGoalSeconds = 5.0;
constexpr double kMarginGoalSeconds = 1.0;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kMecca[3] = {39.8262, 21.4225, 0.0};  // longitude, latitude, height

// The first set of `body` after jd_ut, UT; 0 if none.
double swe_set_after(int body, double jd_ut) {
    swe_set_delta_t_userdef(lunari::delta_t_seconds(jd_ut) / kSecondsPerDay);
    double tret = 0.0;
    char error[256];
    const int r = swe_rise_trans_true_hor(
        jd_ut, body, nullptr, SEFLG_SWIEPH, SE_CALC_SET | SE_BIT_NO_REFRACTION,
        const_cast<double*>(kMecca), 0.0, 0.0, -34.0 / 60.0, &tret, error);
    if (r == ERR) swe_fallback::count_fallback();
    return r == 0 ? tret : 0.0;
}

struct Truth {
    bool ends_month;
    double margin_s;
};

// The evening of day number `day` against the conjunction near guess_tt.
Truth judge_evening(long long day, double guess_tt) {
    const double conjunction_tt = swe_truth::true_phase(guess_tt, 0.0);
    if (swe_truth::g_fallbacks > 0) swe_fallback::count_fallback();
    const double sunset_ut = swe_set_after(SE_SUN, static_cast<double>(day) - 0.25);
    const double first = swe_set_after(SE_MOON, sunset_ut - 0.5);
    const double second = swe_set_after(SE_MOON, first + 0.01);
    const double moonset_ut =
        std::fabs(first - sunset_ut) < std::fabs(second - sunset_ut) ? first : second;
    const double sunset_tt = sunset_ut + lunari::delta_t_seconds(sunset_ut) / kSecondsPerDay;
    const double conjunction_s = (sunset_tt - conjunction_tt) * kSecondsPerDay;
    const double lag_s = (moonset_ut - sunset_ut) * kSecondsPerDay;
    const bool before = conjunction_s > 0, after = lag_s > 0;
    Truth t{before && after, 0.0};
    if (t.ends_month) {
        t.margin_s = std::fmin(conjunction_s, lag_s);
    } else if (!before && !after) {
        t.margin_s = std::fmax(-conjunction_s, -lag_s);
    } else {
        t.margin_s = before ? -lag_s : -conjunction_s;
    }
    return t;
}

bool judge(const std::vector<lunari::LunarMonth>& months) {
    int judged = 0, wrong = 0, close = 0;
    double worst_margin = 0;
    for (std::size_t i = 1; i < months.size(); ++i) {
        const lunari::LunarMonth& before = months[i - 1];
        const lunari::LunarMonth& m = months[i];
        const long long evening = before.first_day + 28;
        const Truth t = judge_evening(evening, m.new_moon.tt());
        const long long expected = before.first_day + (t.ends_month ? 29 : 30);
        if (t.margin_s < kGoalSeconds) {
            ++close;
            std::printf("not judged: %d-%02d, reference margin %.1f s (lunari %.1f s)\n", m.year,
                        m.month, t.margin_s, m.margin_s);
            continue;
        }
        ++judged;
        worst_margin = std::max(worst_margin, std::fabs(t.margin_s - m.margin_s));
        if (expected != m.first_day) {
            ++wrong;
            std::printf("FAIL: %d-%02d begins on day %lld, the reference's verdict on day %lld\n",
                        m.year, m.month, m.first_day, expected);
        }
    }
    std::printf(
        "%d months judged, %d begin on another day than the reference's (goal 0); %d within "
        "%.0f s not judged; margins within %.2f s (goal %.0f)\n",
        judged, wrong, close, kGoalSeconds, worst_margin, kMarginGoalSeconds);
    return judged > 900 && wrong == 0 && worst_margin <= kMarginGoalSeconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) swe_set_ephe_path(argv[1]);
    // 1 Muharram 1423 (15 March 2002) to the end of 1500 AH (2077).
    const auto months = lunari::calendar_months(lunari::LunarCalendar::kHijri, 2452349, 2480000);
    if (!months) {
        std::printf("FAIL: calendar_months: status %d\n", static_cast<int>(months.status));
        return 1;
    }
    std::vector<lunari::LunarMonth> wanted;
    for (const lunari::LunarMonth& m : months.value) {
        if (m.year <= 1500) wanted.push_back(m);
    }
    swe_fallback::Verdict verdict;
    verdict.span("1423-1500 AH", [&] { return judge(wanted); });
    swe_close();
    return verdict.exit_status();
}
