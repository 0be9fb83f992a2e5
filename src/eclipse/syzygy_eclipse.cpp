// SPDX-License-Identifier: MIT
#include "eclipse/syzygy_eclipse.hpp"

#include <cmath>

#include "astronomical_constants.hpp"
#include "eclipse/lunar_eclipse.hpp"
#include "eclipse/saros.hpp"
#include "eclipse/solar_eclipse.hpp"
#include "events/precise_phase.hpp"
#include "numerics_guard.hpp"
#include "time/delta_t.hpp"

namespace lunari {

namespace {

constexpr double kLunationOf2000 = 1237;  // k of the new moon of 2000 January 6
constexpr double kLunationsPerCentury = 1236.85;
constexpr double kMostSineOfF = 0.36;

}  // namespace

bool may_eclipse(double k) {
    const double k2000 = k - kLunationOf2000;
    const double t = k2000 / kLunationsPerCentury;
    const double f = 160.7108 + 390.67050284 * k2000 - 0.0016118 * t * t - 0.00000227 * t * t * t +
                     0.000000011 * t * t * t * t;
    return std::fabs(std::sin(std::fmod(f, 360.0) * kDegree)) <= kMostSineOfF;
}

SyzygyEclipse syzygy_eclipse(double k, ShadowRule rule, double true_tt) {
    SyzygyEclipse e{};
    e.found = false;
    if (!may_eclipse(k)) return e;
    const double tt = std::isnan(true_tt) ? precise_phase_instant(k) : true_tt;
    if (k == std::floor(k)) {
        if (!solar_eclipse_sampled(tt, delta_t_seconds(tt), &e.solar, &e.solar_samples)) return e;
        e.found = true;
        e.body = EclipseBody::kSolar;
        e.greatest_tt = e.solar.greatest_tt;
    } else {
        if (!lunar_eclipse_at(tt, rule, &e.lunar, &e.lunar_samples)) return e;
        e.found = true;
        e.body = EclipseBody::kLunar;
        e.greatest_tt = e.lunar.greatest_tt;
    }
    e.saros = saros_series(k);
    return e;
}

}  // namespace lunari
