// SPDX-License-Identifier: MIT
// local_eclipse_value: the public LocalEclipse from the local
// circumstances of eclipse/local_eclipse, the instants made Instants and
// the angles degrees.
#include <cmath>

#include "api/eclipse_value.hpp"
#include "astronomical_constants.hpp"
#include "eclipse/local_eclipse.hpp"
#include "numerics_guard.hpp"
#include "time/delta_t_uncertainty.hpp"

namespace lunari {

namespace {

std::optional<EclipseContact> contact_value(const LocalContact& c) {
    if (std::isnan(c.tt)) return std::nullopt;
    return EclipseContact{Instant::from_tt(c.tt).value, c.altitude * kDegreesPerRadian,
                          c.azimuth * kDegreesPerRadian};
}

std::optional<Instant> instant_value(double tt) {
    if (std::isnan(tt)) return std::nullopt;
    return Instant::from_tt(tt).value;
}

}  // namespace

LocalEclipse local_eclipse_value(const SyzygyEclipse& found, const Place& place) {
    const ObserverFrame observer = observer_frame(place);
    LocalEclipse local;
    const double uncertainty = delta_t_uncertainty_seconds(found.greatest_tt);
    if (!std::isnan(uncertainty)) local.delta_t_uncertainty_s = uncertainty;
    if (found.body == EclipseBody::kSolar) {
        const LocalSolarEclipse s = local_solar_eclipse(found.solar, found.solar_samples, observer);
        local.eclipsed = s.eclipsed;
        if (!s.eclipsed) return local;
        local.type = s.type;
        local.magnitude = s.magnitude;
        local.obscuration = s.obscuration;
        local.diameter_ratio = s.diameter_ratio;
        local.c1 = contact_value(s.c1);
        local.c2 = contact_value(s.c2);
        local.c3 = contact_value(s.c3);
        local.c4 = contact_value(s.c4);
        local.maximum = contact_value(s.maximum);
        local.visible = s.visible;
        local.sunrise = instant_value(s.sunrise_tt);
        local.sunset = instant_value(s.sunset_tt);
        if (!std::isnan(s.visible_maximum.tt)) {
            local.visible_maximum =
                LocalEclipse::VisibleMaximum{Instant::from_tt(s.visible_maximum.tt).value,
                                             s.visible_magnitude, s.visible_obscuration};
        }
        return local;
    }
    const LocalLunarEclipse l = local_lunar_eclipse(found.lunar, found.lunar_samples, observer);
    local.eclipsed = true;
    local.type = found.lunar.type;
    std::optional<EclipseContact>* slots[7] = {&local.p1, &local.u1, &local.u2, &local.maximum,
                                               &local.u3, &local.u4, &local.p4};
    for (int i = 0; i < 7; ++i) *slots[i] = contact_value(l.contacts[i]);
    local.visible = l.visible;
    local.moonrise = instant_value(l.moonrise_tt);
    local.moonset = instant_value(l.moonset_tt);
    return local;
}

}  // namespace lunari
