// SPDX-License-Identifier: MIT
// The phases in a window, and the phase next to an instant.
#include <cmath>
#include <optional>

#include "api/eclipse_value.hpp"
#include "api/phase_search.hpp"
#include "eclipse/syzygy_eclipse.hpp"
#include "ephemeris/classic/phase_instant.hpp"
#include "listing/phase_listing.hpp"
#include "lunari/lunari.hpp"
#include "numerics_guard.hpp"

namespace lunari {

namespace {

// Whether the model serves the TT instant, and the window.
bool served(double tt, Model model) {
    return model == Model::kPrecise ? instant_served(tt, kPreciseFirstJd, kPreciseEndJd)
                                    : instant_served(tt, kFirstJd, kEndJd);
}
bool served(double from, double to, Model model) {
    return model == Model::kPrecise ? window_served(from, to, kPreciseFirstJd, kPreciseEndJd)
                                    : window_served(from, to, kFirstJd, kEndJd);
}

bool of_kind(double k, std::optional<Phase::Kind> kind) {
    return !kind || static_cast<Phase::Kind>(phase_kind_of(k)) == *kind;
}

// The quarter before the mean phase at a TT instant, as a whole number.
long long first_quarter_before(double tt) {
    return static_cast<long long>(mean_quarter_before(tt));
}

// The lunation number of a quarter: exact, as |quarter| < 2^53.
double k_of(long long quarter) { return static_cast<double>(quarter) * 0.25; }

// A walk visits the quarter before the mean phase, then at most two
// lunations of quarters before it meets a phase of any kind past the
// target.
constexpr int kMaxNeighbourSteps = 24;

}  // namespace

Result<std::vector<Phase>> phases(const Instant& from, const Instant& to,
                                  const PhaseOptions& options) {
    Result<std::vector<Phase>> result;
    if (to < from) return {Status::kInvalidArgument, {}};
    if (!served(from.tt(), to.tt(), options.model) ||
        (options.eclipses && !served(from.tt(), to.tt(), Model::kPrecise))) {
        return {Status::kOutOfRange, {}};
    }
    const ShadowRule rule = options.shadow_rule;
    const double lower = from.jd(options.scale);
    const double upper = to.jd(options.scale);
    // Quarters before the window, judged by the series, are passed over.
    // Consecutive phases lie more than 5.5 days apart, which bounds the walk.
    long long quarter = first_quarter_before(from.tt());
    while (phase_instant(k_of(quarter + 1)) + kSeriesMargin < from.tt()) ++quarter;
    const long long most = static_cast<long long>((to.tt() - from.tt()) / 5.5) + 8;
    result.value.reserve(static_cast<std::size_t>(most));
    for (long long step = 0; step < most; ++step, ++quarter) {
        const double k = k_of(quarter);
        const double tt = phase_tt(k, options.model);
        // The phase's instant gives the scale's Julian day, its UTC worked
        // out once; a phase beyond the instants' years lies outside the
        // window, on the side of its TT.
        const Result<Instant> at = Instant::from_tt(tt);
        if (!at) {
            if (tt < from.tt()) continue;
            break;
        }
        const double jd = at.value.jd(options.scale);
        if (jd >= upper) break;
        if (jd < lower) continue;
        result.value.push_back(make_phase(k, at.value));
        const Phase::Kind kind = result.value.back().kind;
        if (options.eclipses && (kind == Phase::Kind::kNewMoon || kind == Phase::Kind::kFullMoon)) {
            // As the listing asks: the true syzygy when the model has it.
            const SyzygyEclipse found =
                syzygy_eclipse(k, rule, options.model == Model::kPrecise ? tt : std::nan(""));
            if (found.found) {
                result.value.back().eclipse = eclipse_value(found, options.shadow_rule);
            }
        }
    }
    return result;
}

Result<Phase> next_phase(const Instant& after, std::optional<Phase::Kind> kind, Model model) {
    if (!served(after.tt(), model)) return {Status::kOutOfRange, {}};
    const double target = after.ut();
    long long quarter = first_quarter_before(after.tt());
    for (int step = 0; step < kMaxNeighbourSteps; ++step, ++quarter) {
        const double k = k_of(quarter);
        if (!of_kind(k, kind) || phase_instant(k) + kSeriesMargin < after.tt()) continue;
        const double tt = phase_tt(k, model);
        if (jd_in_scale(tt, Scale::kUniversal) <= target) continue;
        if (!served(tt, model)) return {Status::kOutOfRange, {}};
        return {Status::kOk, make_phase(k, tt)};
    }
    return {Status::kOutOfRange, {}};
}

Result<Phase> previous_phase(const Instant& before, std::optional<Phase::Kind> kind, Model model) {
    if (!served(before.tt(), model)) return {Status::kOutOfRange, {}};
    const double target = before.ut();
    // From two lunations past the mean phase downwards.
    long long quarter = first_quarter_before(before.tt()) + 12;
    for (int step = 0; step < kMaxNeighbourSteps; ++step, --quarter) {
        const double k = k_of(quarter);
        if (!of_kind(k, kind) || phase_instant(k) - kSeriesMargin > before.tt()) continue;
        const double tt = phase_tt(k, model);
        if (jd_in_scale(tt, Scale::kUniversal) >= target) continue;
        if (!served(tt, model)) return {Status::kOutOfRange, {}};
        return {Status::kOk, make_phase(k, tt)};
    }
    return {Status::kOutOfRange, {}};
}

}  // namespace lunari
