// SPDX-License-Identifier: MIT
#include "api/phase_search.hpp"

#include <cmath>

#include "ephemeris/classic/phase_instant.hpp"
#include "events/precise_phase.hpp"
#include "listing/phase_listing.hpp"
#include "numerics_guard.hpp"
#include "time/delta_t.hpp"
#include "time/utc.hpp"

namespace lunari {

// The classical series inverted by its own mean lunation.
double mean_quarter_before(double jd_tt) {
    return std::floor(4.0 * (jd_tt - kClassicMeanNewMoonTt) / kClassicSynodicMonthDays) - 4.0;
}

double phase_tt(double k, Model model) {
    return model == Model::kPrecise ? precise_phase_instant(k) : phase_instant(k);
}

double jd_in_scale(double tt, Scale scale) {
    switch (scale) {
        case Scale::kUniversal: return tt - delta_t_seconds(tt) / 86400.0;
        case Scale::kUtc: return utc_of_tt(tt).jd;
        case Scale::kTerrestrial: break;
    }
    return tt;
}

int brown_lunation_of(double k) { return static_cast<int>(std::floor(k)) - 284; }

Phase make_phase(double k, const Instant& at) {
    return Phase{static_cast<Phase::Kind>(phase_kind_of(k)), at, brown_lunation_of(k), k,
                 std::nullopt};
}

Phase make_phase(double k, double tt) { return make_phase(k, Instant::from_tt(tt).value); }

}  // namespace lunari
