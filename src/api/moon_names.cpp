// SPDX-License-Identifier: MIT
#include "api/moon_names.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "api/phase_search.hpp"
#include "events/precise_phase.hpp"
#include "lunari/lunari.hpp"
#include "lunari/sun.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

const char* const kMonthNames[12] = {
    "Wolf Moon", "Snow Moon",     "Worm Moon", "Pink Moon",     "Flower Moon", "Strawberry Moon",
    "Buck Moon", "Sturgeon Moon", "Corn Moon", "Hunter's Moon", "Beaver Moon", "Cold Moon"};
const char kHarvestMoon[] = "Harvest Moon";
const char kHuntersMoon[] = "Hunter's Moon";

// A season and the more than four syzygies of a kind it may hold: four
// months' margin either side of the listing reaches every season that
// holds one of its phases, and every syzygy of those seasons.
constexpr double kMarginDays = 130.0;

struct Syzygy {
    double k;
    double tt;
};

// The syzygies of one kind (k's fraction: 0 new, 0.5 full) in [first, end).
std::vector<Syzygy> syzygies(double first, double end, double fraction) {
    std::vector<Syzygy> found;
    // A lunation before the mean phase that precedes `first`.
    const double k0 = std::floor(mean_quarter_before(first) / 4.0) - 1.0 + fraction;
    for (int lunation = 0;; ++lunation) {
        const double k = k0 + lunation;
        const double tt = precise_phase_instant(k);
        if (tt >= end) break;
        if (tt >= first) found.push_back(Syzygy{k, tt});
    }
    return found;
}

}  // namespace

void name_moons(bool southern, ListingPhase* out, int n) {
    for (int i = 0; i < n; ++i) {
        out[i].full_moon_name = nullptr;
        out[i].monthly_second = false;
        out[i].seasonal_third = false;
    }
    if (n == 0) return;
    double first = 0, last = 0;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        const PhaseKind kind = out[i].phase.kind;
        if (kind != PhaseKind::kNewMoon && kind != PhaseKind::kFullMoon) continue;
        const double tt = precise_phase_instant(out[i].phase.k);
        if (!any || tt < first) first = tt;
        if (!any || tt > last) last = tt;
        any = true;
    }
    if (!any) return;
    const Instant from = Instant::from_tt(first - kMarginDays).value;
    const Instant to = Instant::from_tt(last + kMarginDays).value;
    const std::vector<Season> seasons_found = seasons(from, to).value;
    const std::vector<Syzygy> full = syzygies(from.tt(), to.tt(), 0.5);
    const std::vector<Syzygy> fresh = syzygies(from.tt(), to.tt(), 0.0);

    // Harvest and Hunter's: by k, from each deciding equinox.
    const SeasonKind decider = southern ? SeasonKind::kMarchEquinox : SeasonKind::kSeptemberEquinox;
    std::vector<Syzygy> harvest;  // (not a std::vector<double>: its growth would be exported)
    for (const Season& s : seasons_found) {
        if (s.kind != decider) continue;
        const double e = s.time.tt();
        const auto nearest =
            std::min_element(full.begin(), full.end(), [e](const Syzygy& a, const Syzygy& b) {
                return std::fabs(a.tt - e) < std::fabs(b.tt - e);
            });
        if (nearest != full.end()) harvest.push_back(*nearest);
    }

    // The seasonal third of four: among the syzygies of a kind in
    // [season, next season), the third when there are four.
    const auto seasonal_third = [&seasons_found](const std::vector<Syzygy>& all, double k) {
        for (std::size_t s = 0; s + 1 < seasons_found.size(); ++s) {
            const double begin = seasons_found[s].time.tt(), end = seasons_found[s + 1].time.tt();
            int count = 0, index = -1;
            for (const Syzygy& z : all) {
                if (z.tt < begin || z.tt >= end) continue;
                if (z.k == k) index = count;
                ++count;
            }
            if (index >= 0) return count == 4 && index == 2;
        }
        return false;
    };

    for (int i = 0; i < n; ++i) {
        ListingPhase& line = out[i];
        const PhaseKind kind = line.phase.kind;
        if (kind != PhaseKind::kNewMoon && kind != PhaseKind::kFullMoon) continue;
        const bool is_full = kind == PhaseKind::kFullMoon;
        // The monthly second: an earlier line of the kind in the same month.
        for (int j = i - 1; j >= 0; --j) {
            const CivilTime& a = out[j].phase.when;
            const CivilTime& b = line.phase.when;
            if (a.year != b.year || a.month != b.month) break;
            if (out[j].phase.kind == kind) {
                line.monthly_second = true;
                break;
            }
        }
        line.seasonal_third = seasonal_third(is_full ? full : fresh, line.phase.k);
        if (!is_full) continue;
        line.full_moon_name = kMonthNames[(line.phase.when.month - 1) % 12];
        for (const Syzygy& h : harvest) {
            if (line.phase.k == h.k) line.full_moon_name = kHarvestMoon;
            if (line.phase.k == h.k + 1.0) line.full_moon_name = kHuntersMoon;
        }
    }
}

}  // namespace lunari
