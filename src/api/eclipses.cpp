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

namespace {

Eclipse::Type solar_type(SolarEclipseType type) {
    switch (type) {
        case SolarEclipseType::kAnnular: return Eclipse::Type::kAnnular;
        case SolarEclipseType::kTotal: return Eclipse::Type::kTotal;
        case SolarEclipseType::kHybrid: return Eclipse::Type::kHybrid;
        case SolarEclipseType::kPartial: break;
    }
    return Eclipse::Type::kPartial;
}

Eclipse::Type lunar_type(LunarEclipseType type) {
    switch (type) {
        case LunarEclipseType::kPartial: return Eclipse::Type::kPartial;
        case LunarEclipseType::kTotal: return Eclipse::Type::kTotal;
        case LunarEclipseType::kPenumbral: break;
    }
    return Eclipse::Type::kPenumbral;
}

}  // namespace

ShadowRule shadow_rule_of(Eclipse::ShadowRule rule) {
    return rule == Eclipse::ShadowRule::kChauvenet ? ShadowRule::kChauvenet : ShadowRule::kDanjon;
}

Eclipse eclipse_value(const SyzygyEclipse& found, Eclipse::ShadowRule rule) {
    Eclipse e;
    e.greatest = Instant::from_tt(found.greatest_tt).value;
    e.saros = found.saros;
    if (found.kind == EclipseKind::kSolar) {
        const SolarEclipse& s = found.solar;
        e.body = Eclipse::Body::kSolar;
        e.type = solar_type(s.type);
        e.magnitude = s.magnitude;
        e.gamma = s.gamma;
        e.central = s.central;
        e.latitude_deg = s.latitude_deg;
        e.longitude_deg = s.longitude_deg;
        e.central_duration_s = s.central_duration_s;
        return e;
    }
    const LunarEclipse& l = found.lunar;
    e.body = Eclipse::Body::kLunar;
    e.type = lunar_type(l.type);
    e.magnitude = l.umbral_magnitude;
    e.gamma = l.gamma;
    e.penumbral_magnitude = l.penumbral_magnitude;
    e.penumbral_duration_s = l.penumbral_duration_s;
    e.partial_duration_s = l.partial_duration_s;
    e.total_duration_s = l.total_duration_s;
    e.shadow_rule = rule;
    return e;
}

const char* eclipse_body_name(Eclipse::Body body) {
    return body == Eclipse::Body::kSolar ? "solar" : "lunar";
}

const char* eclipse_type_name(Eclipse::Type type) {
    switch (type) {
        case Eclipse::Type::kPartial: return "partial";
        case Eclipse::Type::kAnnular: return "annular";
        case Eclipse::Type::kTotal: return "total";
        case Eclipse::Type::kHybrid: return "hybrid";
        case Eclipse::Type::kPenumbral: return "penumbral";
    }
    return "";
}

const char* shadow_rule_name(Eclipse::ShadowRule rule) {
    return shadow_rule_name(shadow_rule_of(rule));
}

namespace {

// Every eclipse with greatest eclipse in [from, to), in time order, each
// passed to `take` with the search's own record of it.
template <class Take>
Status walk_eclipses(const Instant& from, const Instant& to, Eclipse::ShadowRule shadow_rule,
                     Take take) {
    if (!eclipses_served(from.tt()) || !eclipses_served(to.tt())) return Status::kOutOfRange;
    if (to < from) return Status::kInvalidArgument;
    const ShadowRule rule = shadow_rule_of(shadow_rule);
    // Syzygies as half lunations: k = half / 2 is exact. The quarter before
    // the mean phase lies a lunation before the window.
    long long half = static_cast<long long>(std::floor(mean_quarter_before(from.tt()) / 2.0));
    const long long most = static_cast<long long>((to.tt() - from.tt()) / 14.0) + 8;
    for (long long step = 0; step < most; ++step, ++half) {
        const double k = static_cast<double>(half) * 0.5;
        const double series_tt = phase_instant(k);
        if (series_tt + kSeriesMargin < from.tt()) continue;
        if (series_tt - kSeriesMargin >= to.tt()) break;
        const SyzygyEclipse found = syzygy_eclipse(k, rule, std::nan(""));
        if (found.kind == EclipseKind::kNone) continue;
        const Eclipse e = eclipse_value(found, shadow_rule);
        if (e.greatest < from || !(e.greatest < to)) continue;
        take(found, e);
    }
    return Status::kOk;
}

}  // namespace

Result<std::vector<Eclipse>> eclipses(const Instant& from, const Instant& to,
                                      Eclipse::ShadowRule shadow_rule) {
    Result<std::vector<Eclipse>> result;
    result.status =
        walk_eclipses(from, to, shadow_rule,
                      [&](const SyzygyEclipse&, const Eclipse& e) { result.value.push_back(e); });
    if (!result.ok()) result.value.clear();
    return result;
}

Result<std::vector<EclipseAtPlace>> eclipses(const Instant& from, const Instant& to,
                                             const Place& place, Eclipse::ShadowRule shadow_rule) {
    Result<std::vector<EclipseAtPlace>> result;
    if (!valid_place(place)) return {Status::kInvalidArgument, {}};
    result.status =
        walk_eclipses(from, to, shadow_rule, [&](const SyzygyEclipse& found, const Eclipse& e) {
            result.value.push_back({e, local_eclipse_value(found, e.type, place)});
        });
    if (!result.ok()) result.value.clear();
    return result;
}

}  // namespace lunari
