// SPDX-License-Identifier: MIT
#include <cmath>

#include "events/moon_state.hpp"

namespace lunari {

MoonName moon_phase_name(double tt, const PrincipalPhase& previous, const PrincipalPhase& next) {
    // Principal names by PhaseKind, and the name of the span after each.
    constexpr MoonName kPrincipal[4] = {MoonName::kNewMoon, MoonName::kFirstQuarter,
                                        MoonName::kFullMoon, MoonName::kThirdQuarter};
    constexpr MoonName kAfter[4] = {MoonName::kWaxingCrescent, MoonName::kWaxingGibbous,
                                    MoonName::kWaningGibbous, MoonName::kWaningCrescent};
    const double since = tt - previous.tt;
    const double until = next.tt - tt;
    // Consecutive phases are more than five days apart, so at most one of
    // the two is near; of two equally near, the earlier holds.
    if (since <= kPrincipalNameHalfWidthDays && since <= until)
        return kPrincipal[previous.kind & 3];
    if (until <= kPrincipalNameHalfWidthDays) return kPrincipal[next.kind & 3];
    return kAfter[previous.kind & 3];
}

}  // namespace lunari
