// SPDX-License-Identifier: MIT
// eclipses: every eclipse whose greatest eclipse falls in a window, for the
// API.
//
// The walk visits the new and full moons around the window, half a
// lunation at a time, and asks syzygy_eclipse about each: the one entry
// the command's listing asks too, so the eclipses and their figures are
// the command's. Greatest eclipse lies within a few hours of its syzygy,
// and the classical series within an hour of the true syzygy, so syzygies
// whose series instant lies more than kSeriesMargin days outside the
// window are passed over without the theories.
#include <cmath>
#include <vector>

#include "api/eclipse_value.hpp"
#include "api/phase_search.hpp"
#include "eclipse/lunar_eclipse.hpp"
#include "eclipse/solar_eclipse.hpp"
#include "eclipse/syzygy_eclipse.hpp"
#include "ephemeris/classic/phase_instant.hpp"
#include "lunari/lunari.hpp"
#include "numerics_guard.hpp"

namespace lunari {

Eclipse eclipse_value(const SyzygyEclipse& found, ShadowRule rule) {
    Eclipse e;
    e.greatest = Instant::from_tt(found.greatest_tt).value;
    e.saros = found.saros;
    e.body = found.body;
    if (found.body == EclipseBody::kSolar) {
        const SolarEclipse& s = found.solar;
        e.type = s.type;
        e.magnitude = s.magnitude;
        e.gamma = s.gamma;
        e.central = s.central;
        e.latitude_deg = s.latitude_deg;
        e.longitude_deg = s.longitude_deg;
        e.central_duration_s = s.central_duration_s;
        return e;
    }
    const LunarEclipse& l = found.lunar;
    e.type = l.type;
    e.magnitude = l.umbral_magnitude;
    e.gamma = l.gamma;
    e.penumbral_magnitude = l.penumbral_magnitude;
    e.penumbral_duration_s = l.penumbral_duration_s;
    e.partial_duration_s = l.partial_duration_s;
    e.total_duration_s = l.total_duration_s;
    e.shadow_rule = rule;
    return e;
}

namespace {

// Every eclipse with greatest eclipse in [from, to), in time order, each
// passed to `take` with the search's own record of it.
template <class Take>
Status walk_eclipses(const Instant& from, const Instant& to, ShadowRule shadow_rule, Take take) {
    if (!window_served(from.tt(), to.tt(), kPreciseFirstJd, kPreciseEndJd)) {
        return Status::kOutOfRange;
    }
    if (to < from) return Status::kInvalidArgument;
    // Syzygies as half lunations: k = half / 2 is exact. The quarter before
    // the mean phase lies a lunation before the window.
    long long half = static_cast<long long>(std::floor(mean_quarter_before(from.tt()) / 2.0));
    const long long most = static_cast<long long>((to.tt() - from.tt()) / 14.0) + 8;
    for (long long step = 0; step < most; ++step, ++half) {
        const double k = static_cast<double>(half) * 0.5;
        const double series_tt = phase_instant(k);
        if (series_tt + kSeriesMargin < from.tt()) continue;
        if (series_tt - kSeriesMargin >= to.tt()) break;
        const SyzygyEclipse found = syzygy_eclipse(k, shadow_rule, std::nan(""));
        if (!found.found) continue;
        Eclipse e = eclipse_value(found, shadow_rule);
        if (e.greatest < from || !(e.greatest < to)) continue;
        take(found, e);
    }
    return Status::kOk;
}

}  // namespace

Result<std::vector<Eclipse>> eclipses(const Instant& from, const Instant& to,
                                      ShadowRule shadow_rule) {
    Result<std::vector<Eclipse>> result;
    result.status = walk_eclipses(from, to, shadow_rule, [&](const SyzygyEclipse&, Eclipse& e) {
        result.value.push_back(e);
    });
    if (!result.ok()) result.value.clear();
    return result;
}

Result<std::vector<Eclipse>> eclipses(const Instant& from, const Instant& to, const Place& place,
                                      ShadowRule shadow_rule) {
    if (!valid_place(place)) return {Status::kInvalidArgument, {}};
    Result<std::vector<Eclipse>> result;
    result.status =
        walk_eclipses(from, to, shadow_rule, [&](const SyzygyEclipse& found, Eclipse& e) {
            e.local = local_eclipse_value(found, place);
            result.value.push_back(e);
        });
    if (!result.ok()) result.value.clear();
    return result;
}

}  // namespace lunari
